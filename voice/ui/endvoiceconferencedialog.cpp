#include "voice/ui/endvoiceconferencedialog.h"

#include "ui/shell/tools.h"
#include "voice/ui/voiceform.h"

#include "ui_endvoiceconferencedialog.h"

#include <QEvent>

EndVoiceConferenceDialog::EndVoiceConferenceDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui_EndVoiceConferenceDialog>()) {
    ui->setupUi(this);
    voiceform::fixSize(this, 291, 121);
    for (QWidget* control :
         {static_cast<QWidget*>(ui->m_lblJoinMessage), static_cast<QWidget*>(ui->m_btnYes),
          static_cast<QWidget*>(ui->m_btnCancel)})
        voiceform::scale(control);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(ui->m_btnYes, &QPushButton::clicked, this, &EndVoiceConferenceDialog::onBtnEndAudio);
    connect(ui->m_btnCancel, &QPushButton::clicked, this, &EndVoiceConferenceDialog::onBtnCancel);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    Tools::centerWidget(this, true, true);
    retranslate();
}

EndVoiceConferenceDialog::~EndVoiceConferenceDialog() = default;

void EndVoiceConferenceDialog::onBtnEndAudio() {
    accept();
}

void EndVoiceConferenceDialog::onBtnCancel() {
    reject();
}

void EndVoiceConferenceDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void EndVoiceConferenceDialog::retranslate() {
    ui->retranslateUi(this);
    setWindowTitle(Tools::withAppName(windowTitle()));
}
