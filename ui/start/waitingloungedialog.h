#pragma once

#include <QDialog>

class QLabel;

// The waiting lounge shown to viewers before the presenter arrives.
class WaitingLoungeDialog : public QDialog {
    Q_OBJECT
public:
    explicit WaitingLoungeDialog(QWidget* parent = nullptr);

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
    QLabel* labelSession;
    QString sessionKey;
    int retryCount = 0;
};
