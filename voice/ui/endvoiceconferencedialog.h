#pragma once

#include <QDialog>

#include <memory>

class Ui_EndVoiceConferenceDialog;

// The confirmation before the voice-conference master ends the voice conference for everybody:
// "Yes" accepts, "No", Escape and closing the window reject. GUI thread.
class EndVoiceConferenceDialog : public QDialog {
    Q_OBJECT
public:
    explicit EndVoiceConferenceDialog(QWidget* parent);
    ~EndVoiceConferenceDialog() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    std::unique_ptr<Ui_EndVoiceConferenceDialog> ui;
};
