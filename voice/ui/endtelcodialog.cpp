/*
 * Builds a fixed-size, always-on-top Yes/Cancel confirmation through voiceform::setUpConfirmation,
 * and sets its texts and application-named title at construction and again on every language
 * change.
 */
#include "voice/ui/endtelcodialog.h"

#include "ui/shell/tools.h"
#include "voice/ui/voiceform.h"

#include "ui_endtelcodialog.h"

#include <QEvent>

EndTelcoDialog::EndTelcoDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui_EndTelcoDialog>()) {
    ui->setupUi(this);
    voiceform::setUpConfirmation(this, 291, 151, ui->m_lblJoinMessage, ui->m_btnYes,
                                 ui->m_btnCancel);
    retranslate();
}

EndTelcoDialog::~EndTelcoDialog() = default;

void EndTelcoDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void EndTelcoDialog::retranslate() {
    ui->retranslateUi(this);
    // The application name is added after retranslateUi, so it wraps the freshly translated title.
    setWindowTitle(Tools::withAppName(windowTitle()));
}
