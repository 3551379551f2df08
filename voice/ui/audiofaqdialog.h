#pragma once

#include <QDialog>

#include <memory>

class Ui_AudioFAQDialog;

// Shown when joining the voice conference failed or its connection was lost: "Try again"
// accepts, "Cancel", Escape and closing the window reject. The message links to the help page.
// GUI thread.
class AudioFAQDialog : public QDialog {
    Q_OBJECT
public:
    explicit AudioFAQDialog(QWidget* parent);
    ~AudioFAQDialog() override;

    void retranslate();
    // The message's rich text as `retranslate` sets it.
    QString messageText() const;
    // One blank on each side of the link, whatever blanks a translation put there.
    static QString spaceAroundLink(QString text);

public slots:
    void onBtnFAQ_OK() { accept(); }
    void onBtnFAQ_Cancel() { reject(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui_AudioFAQDialog> ui;
};
