#pragma once

#include <QDate>
#include <QSharedPointer>
#include <QString>
#include <QTime>
#include <QWidget>

class Panel;
class PanelTitle;
class QCheckBox;
class QComboBox;
class QCustomLineEdit;
class QCustomTextEdit;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class ReservationData;
class SchedulerSessionsList;

// Minutes of the duration list's entries, in their order.
extern const int DURATIONS[17];
// The entry at `index`; 15 minutes for an index outside the list.
int getDuration(int index);
// The first entry not below `minutes`; the longest one above it.
int getDurationIdx(int minutes);
// One "@" with something before it, a "." at least two characters after it and two or more
// characters after the last "."; the first character a letter or a digit.
bool validateEmailAddress(const QString& address);

// The form's controls, built in code at their design positions.
struct Ui_ScheduledSessionEdit {
    PanelTitle* m_frTitle;
    QLabel* m_lblTopic;
    QCustomLineEdit* m_Topic;
    QDateEdit* m_Date;
    QTimeEdit* m_Time;
    QComboBox* m_AMPM;
    QLabel* m_lblLocalTimeZone;
    QLineEdit* m_LocalTimeZone;
    QLabel* m_lblDuration;
    QComboBox* m_ExpectedDuration;
    QLabel* m_lblRecurrence;
    QComboBox* m_RecurrencePattern;
    QLabel* m_lblYourName;
    QCustomLineEdit* m_Name;
    QLabel* m_lblSessionPassword;
    QCustomLineEdit* m_SessionPassword;
    QCheckBox* m_IncludeConferenceCallInformation;
    QLabel* m_IncludePhoneConferenceInformation;
    QRadioButton* m_UseVeskConferenceCallService;
    QRadioButton* m_UseOwnConferenceCallService;
    QCustomTextEdit* m_OwnConferenceCallInformation;
    QPushButton* m_SetAsDefault;
    QPushButton* m_LoadDefault;
    QPushButton* m_Reset;
    QCheckBox* m_RemindMe;
    QLabel* m_lblEmailAddress;
    QCustomLineEdit* m_EmailAddress;
    QPushButton* m_Save;
    QPushButton* m_Cancel;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};

// The form in which a scheduled session is created or changed. It lies over the list's frame
// while it is open, writes the form into the record it was given on Save and hands the record
// back to the list, which sends the request; Cancel hands it back unchanged. It never frees the
// record. GUI thread.
class ScheduledSessionEdit : public QWidget {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 435;

    ScheduledSessionEdit(QSharedPointer<Panel> panel, QWidget* parent);
    ~ScheduledSessionEdit() override;

    void createNewReservation(ReservationData* data);
    void editReservation(ReservationData* data);
    bool doUseExtCallInfo() const { return useExtCallInfo; }
    // The record the editor holds, given up: the editor forgets it.
    ReservationData* takeRecord();
    bool isEditMode() const { return editMode; }

    // Where the default conference-call text is kept: "call_info.txt" in the program's data
    // folder.
    static QString callInfoFilePath();
    // The telephone-conference page with the interface language.
    static QString telcoPageAddress();

public slots:
    void saveChangesAndClose();
    void discardChangesAndClose();
    void enableEmailReminder(bool isEnabled);
    void includeCallInfoAndEnableCallInfoSection(bool isCallInfoIncluded);
    void disableExtCallInfoAndEnableCallInfoSection();
    void enableExtCallInfoAndEnableCallInfoSection();
    void onBtnResetCallInfo();
    void onBtnSetAsDefaultCallInfo();
    void onBtnLoadDefaultCallInfo();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void resetControls();
    void retranslate();
    void initializeFields();
    void updateData();
    void getData();
    void enableCallInfoSection();
    void setUseExtCallInfo(bool on);
    void saveDefaultCustomCallInfo(const QString& text);
    bool loadDefaultCustomCallInfo(QString& unused);
    bool loadResetCallInfo(QString& unused);
    void setupObjectsWithScaleFactorDPI();
    // The default call information with its page address filled in.
    static QString defaultCallInfo();
    bool telcoPermitted() const;
    // Hands the record back to the list: saved, or left as it was.
    void handBack(bool saved);

    Ui_ScheduledSessionEdit ui;

    bool includeCallInfo = false;
    int durationIdx = 2;
    QDate date;
    QTime time;
    QString utcDelay;
    QString customCallInfo;
    QString organizer;
    QString password;
    QString topic;
    int profile = -1;
    int recurrence = -1;
    bool useExtCallInfo = false;
    bool remindMe = false;
    QString remindEmail;
    QString zoneText;
    QSharedPointer<Panel> panel;
    SchedulerSessionsList* list = nullptr;
    bool editMode = false;
    ReservationData* record = nullptr;
};
