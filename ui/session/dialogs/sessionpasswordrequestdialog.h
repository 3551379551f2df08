#pragma once

#include <QDialog>

class QCustomLineEdit;
class QLabel;
class QPushButton;

// Asks a joining viewer for the password of a protected session: the session ID read-only and a
// masked password field. "Join Session" (or Return) accepts, also with an empty password;
// closing the window or Escape rejects. The controller centres and runs it.
class SessionPasswordRequestDialog : public QDialog {
    Q_OBJECT
public:
    SessionPasswordRequestDialog(const QString& sessionId, QWidget* parent);

    QString getPassword() const;
    void setupObjectsWithScaleFactorDPI();
    // The form's texts again.
    void retranslate();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();

    QLabel* label;
    QLabel* label_2;
    QLabel* label_3;
    QLabel* label_4;
    QCustomLineEdit* m_txtSessionID;
    QCustomLineEdit* m_txtPassword;
    QPushButton* m_btnJoinSession;
};
