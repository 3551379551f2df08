/*
 * Builds a fixed-size pop-up frame holding two centred labels, a notice line and a link.
 * retranslateUi puts back the translated texts with their placeholders. retranslate then fills in
 * the program's name and the sign-up address from the settings store. Because the raw texts are
 * restored first, retranslate can run again at any time, as changeEvent does on a language change,
 * without working on text that was already filled.
 */
#include "ui/settings/veskinfodialog.h"

#include "config/configurationmanager.h"
#include "ui/settings/settingsform.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/mainwindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

VESKInfoDialog::VESKInfoDialog(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("VESKInfoDialog"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    // Both labels are placed at design coordinates within the unscaled 250-pixel form width.
    m_label = settingsform::place<QLabel>(this, "m_label", 0, 10, FORM_WIDTH, 21);
    QFont notice = m_label->font();
    notice.setPointSize(10);
    m_label->setFont(notice);
    m_label->setTextFormat(Qt::RichText);
    m_label->setAlignment(Qt::AlignCenter);
    m_lblLink = settingsform::place<QLabel>(this, "m_lblLink", 0, 30, FORM_WIDTH, 20);
    QFont link(QStringLiteral("Microsoft Sans Serif"));
    link.setPointSize(10);
    m_lblLink->setFont(link);
    m_lblLink->setAlignment(Qt::AlignCenter);
    m_lblLink->setOpenExternalLinks(true);

    const double w = DPITools::getWScaleFactorDPI();
    const double h = DPITools::getHScaleFactorDPI();
    // The frame is sized from the design size times the scale factors; with factors 1.5 and 1.25
    // it becomes 375 by 85.
    setFixedSize(static_cast<int>(FORM_WIDTH * w), static_cast<int>(FORM_HEIGHT * h));
    settingsform::scaleControls(this, nullptr, {});
    setWindowOpacity(0.99);
    setWindowFlags(Qt::Popup);
    setProperty("class", QStringLiteral("settings_viewer info"));
    // Fills both labels once, so the frame never shows the bare placeholders.
    retranslate();
}

void VESKInfoDialog::retranslateUi() {
    setWindowTitle(QString());
    m_label->setText(tr("[app_name] is offered to you by"));
    m_lblLink->setText(QStringLiteral("<a href=\"[url]\">[text]</a>"));
}

void VESKInfoDialog::retranslate() {
    retranslateUi();
    m_label->setText(m_label->text().replace(
        QLatin1String("[app_name]"), QCoreApplication::translate("QObject", "Pandello+")));
    ConfigurationManager* settings = MainWindow::settingsStore();
    // Without a settings store the address is empty, so the link has neither a target nor any
    // text.
    const QString address = settings ? settings->getAddressOfSignUp() : QString();
    // The address is shown as the link's text: escaped, so it can only ever read as text.
    m_lblLink->setText(m_lblLink->text()
                           .replace(QLatin1String("[url]"), address.toHtmlEscaped())
                           .replace(QLatin1String("[text]"), address.toHtmlEscaped()));
}

void VESKInfoDialog::changeEvent(QEvent* event) {
    // Unlike the form's first fill, a later language reaches the frame too.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // Passes every event on, including the language change, so the frame's own handling still
    // runs.
    QFrame::changeEvent(event);
}
