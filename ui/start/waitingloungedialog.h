#pragma once

#include <QDialog>

class QLabel;

// The waiting lounge shown to viewers before the presenter arrives: the session waited for, the
// dial-in list's request, and the lounge picture (where its cached copy lies, shown once there).
class WaitingLoungeDialog : public QDialog {
    Q_OBJECT
public:
    explicit WaitingLoungeDialog(QWidget* parent = nullptr);

    // The folder cached pictures live in and the lounge picture's address from the session
    // information (empty: the session has no lounge picture).
    void setPictureSource(const QString& binFolder, const QString& pictureUrl);
    // The cached picture's path: the bin folder, "wl_", the address's file name without its
    // extension, and ".bin"; empty without a picture address.
    QString getFilePath() const;
    // Shows the cached picture; nothing while there is none.
    void updateImage();
    // A download of the picture is in progress.
    bool isPicturePending() const { return picturePending; }
    void setPicturePending(bool pending) { picturePending = pending; }
    // Whether a picture is shown.
    bool hasImage() const;

    // The key of the session waited for, as the lounge's session information gives it.
    void setSessionKey(const QString& key);
    // The session key to ask the dial-in list for.
    QString retrieveSessionKeyForTelcoListRequest() const;
    // Requests of the dial-in list made again after a failure; 0 when the lounge opens.
    int getRetryCount() const { return retryCount; }
    void setRetryCount(int count) { retryCount = count; }
    // Refreshes the lounge from its session information.
    void update();

private:
    QString binFolder;
    QString pictureUrl;
    bool picturePending = false;
    QLabel* picture;
    QLabel* labelSession;
    QString sessionKey;
    int retryCount = 0;
};
