/*
 * Builds a Yes/Cancel confirmation on a 291 by 121 design size, which voiceform::setUpConfirmation
 * scales and wires to accept and reject, and sets its texts and application-named title at
 * construction and on each language change.
 */
#include "voice/ui/endvoiceconferencedialog.h"

#include "ui/shell/tools.h"
#include "voice/ui/voiceform.h"

#include "ui_endvoiceconferencedialog.h"

#include <QEvent>

EndVoiceConferenceDialog::EndVoiceConferenceDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui_EndVoiceConferenceDialog>()) {
    ui->setupUi(this);
    voiceform::setUpConfirmation(this, 291, 121, ui->m_lblJoinMessage, ui->m_btnYes,
                                 ui->m_btnCancel);
    retranslate();
}

EndVoiceConferenceDialog::~EndVoiceConferenceDialog() = default;

void EndVoiceConferenceDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base handler runs after retranslating, so QDialog still sees every change event.
    QDialog::changeEvent(event);
}

void EndVoiceConferenceDialog::retranslate() {
    ui->retranslateUi(this);
    setWindowTitle(Tools::withAppName(windowTitle()));
}
