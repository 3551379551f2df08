#pragma once

#include "runtime/xmlitem.h"

#include <QDateTime>
#include <QDialog>
#include <QPixmap>
#include <functional>

class QCustomTextEdit;
class QFrame;
class QLabel;

// The window a viewer sees after joining a scheduled session whose organizer has not started
// it: the session's picture, topic, organizer, own name, start, time zone, duration and id, the
// wait notice, and the conference-call information once the dial-in list came. Closing it
// leaves the session. Built once by the controller, hidden at first. GUI thread.
//
// The picture is kept in a cache of downloaded copies in the bin folder: "wl_<name>.bin" per
// picture and the list "wlurls.txt" of the address each copy came from.
class WaitingLoungeDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 622;
    static constexpr int FORM_HEIGHT = 592;
    static constexpr int TELCO_RETRY_DELAY_MS = 1000;
    static constexpr int TELCO_RETRIES = 10;
    static const char* const DEFAULT_PICTURE;
    static const char* const LIST_FILE_NAME;
    // Limits of what the cache reads back.
    static constexpr qint64 MAX_LIST_FILE = 1 << 20;
    static constexpr qint64 MAX_PICTURE_FILE = 16 << 20;
    static constexpr int MAX_PICTURE_SIDE = 4096;

    // The texts the information update shows, from the session information alone.
    struct Texts {
        QString topic;
        QString organizer;
        QString participant;
        QString start;
        QString timeZone;
        QString duration;
        QString sessionId;
        QString callText;
        bool includeCallInfo = false;
        bool useExternalCallInfo = false;
    };

    explicit WaitingLoungeDialog(QWidget* parent = nullptr);

    // Replaces the session information by the parsed text; null or empty changes nothing.
    void setSessionInfo(const char* xml);
    void setSessionInfo(const QString& xml);
    const XMLItem& sessionInfo() const { return m_sessionInfo; }

    // The picture, then the texts.
    void update();
    void updateInfo();
    // The session key without its "-" for the dial-in list request.
    QString retrieveSessionKeyForTelcoListRequest() const;
    int getRetryCount() const { return m_telcoRetryCount; }
    void setRetryCount(int count) { m_telcoRetryCount = count; }
    // Replies to the dial-in list request (62).
    void onCommThreadResponse(int code, XMLItem& reply);
    void onCommThreadError(int code);
    // Shows or hides the conference-call section by the dialog's height.
    void showCallInfo(bool show);

    // The picture: see the class comment.
    void updateImage();
    // The cache file's path, recomputed (null without a usable address).
    QString& getFilePath();
    bool usesDefaultPicture() const { return m_useDefaultPicture; }
    // The download manager saved a copy: the next update may show it.
    void setUseDefaultPicture(bool use) { m_useDefaultPicture = use; }
    const QPixmap& picture() const { return m_picture; }

    // Text functions of the information update, free of widgets.
    static QString getDurationStr(int minutes);
    static QDateTime parseSessionTime(const QString& text);
    static QString parseSessionTimeZone(const QString& text);
    static QString parseSessionUTCdelay(const QString& text);
    static QString getDateStr(const char* text);
    // The key in three groups joined by "-" (see the information update); " " when empty.
    static QString sessionIdText(const QString& key);
    // At most 20 characters, longer ones cut with "..." after the twentieth.
    static QString shortened(const QString& text);
    // The date, time and clock of a start: "yyyy-MM-dd hh:mm PM" or "yyyy-MM-dd HH:mm".
    static QString startText(const QDateTime& start, bool twelveHourClock);
    static Texts describe(const XMLItem& info, const QString& participant, bool twelveHourClock,
                          const QString& telcoAddress);
    // The web address of the partner's telephone page with the interface language.
    static QString telcoAddress();

    // Picture addresses: only http and https without blanks or control characters, whose base
    // name is usable, count as an address.
    static bool isUsableWlUrl(const QString& url);
    // Between the last "/" and the last ".", letters, digits, ".", "_" and "-" kept, the rest
    // "_".
    static QString pictureBaseName(const QString& url);
    static bool activeWlUrl(const QString& url);

    // Whether a 12-hour clock is in use; tests set the question (empty: the system's).
    static void setClockFormatQuery(std::function<bool()> query);
    static bool twelveHourClock();

    void retranslate();
    void setupObjectsWithScaleFactorDPI();
    void setMacLabelProperties();

public slots:
    void onTimerGetTelcoListForWaitingLounge();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString item(const char* name) const;
    void setHeightWithCallInfo(bool show);
    void constructFilePath();
    void verifyWlUrl(const QString& url);
    // Reads the list file (created empty, owner only, when missing) up to its limit.
    void loadFile(const QString& path, QByteArray& data);
    // The cache file as a picture, or a null one when it is too big, of another kind or too
    // large to decode.
    static QPixmap loadCachedPicture(const QString& path);
    void bestFitImage();
    // The wl_url item when it is a usable address, else empty.
    QString usableWlUrl() const;

    QPixmap m_picture;
    XMLItem m_sessionInfo;
    QString m_filePath;
    QString m_listFilePath;
    bool m_useDefaultPicture = true;
    int m_telcoRetryCount = 0;

    QLabel* m_lblPicture;
    QFrame* m_frSessionInformation;
    QLabel* m_lblTopic;
    QLabel* m_lblOrganizer;
    QLabel* m_lblParticipant;
    QLabel* m_lblStart;
    QLabel* m_lblTimeZone;
    QLabel* m_lblDuration;
    QLabel* m_lblSessionID;
    QLabel* m_lblTopicVar;
    QLabel* m_lblOrganizerVar;
    QLabel* m_lblParticipantVar;
    QLabel* m_lblStartVar;
    QLabel* m_lblTimeZoneVar;
    QLabel* m_lblDurationVar;
    QLabel* m_lblSessionIDVar;
    QLabel* m_lblPleaseWait;
    QLabel* m_lblSessionNotStarted;
    QLabel* m_lblInformation;
    QLabel* m_lblConfereneceCallInfo;
    QFrame* m_frameCallInfo;
    QCustomTextEdit* m_editCallInfo;
};
