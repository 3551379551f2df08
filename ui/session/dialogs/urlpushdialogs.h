#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The presenter's side of a pushed address: the address, the recipients ("All" or one
// participant holding the URL-push right) and Send, one message per recipient.
class PushUrlDialog : public QDialog {
    Q_OBJECT
public:
    explicit PushUrlDialog(QWidget* parent);
    // Fills the recipients; only the presenting user pushing from the presenter's row may choose.
    void initialize(int participantId);
    void retranslate();

public slots:
    void onBtnSend();

protected:
    void changeEvent(QEvent* event) override;

private:
    QLineEdit* m_leditUrl;
    QLabel* m_lblTo;
    QComboBox* m_cmbParticipants;
    QPushButton* m_btnSend;
};

// A viewer's question whether to open an address the presenter pushed. Deletes itself on close.
class UrlPushOpenDialog : public QDialog {
    Q_OBJECT
public:
    explicit UrlPushOpenDialog(QWidget* parent = nullptr);
    void setUrl(const QString& url);
    void retranslate();
    // The URL a typed or pushed text stands for.
    static QUrl guessUrlFromString(const QString& text);
    // Only web and ftp addresses are opened from a pushed text.
    static bool isOpenable(const QUrl& url);

public slots:
    void onBtnYes();
    void onBtnNo();
    void onLinkActivated(const QString& link);

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateUrlLabel();
    void openAddress(const QString& text);

    QString m_url;
    QLabel* m_lblInfo;
    QLabel* m_lblLink;
    QPushButton* m_btnYes;
    QPushButton* m_btnNo;
};
