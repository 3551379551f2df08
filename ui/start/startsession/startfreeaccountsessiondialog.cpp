/*
 * A modal yes/no question shown after the account was refused. Yes ends the dialog with result 1
 * and No with 0. Its fixed layout is in scaled units, the host centres it, and retranslate sets
 * every text and the title again on a language change.
 */
#include "ui/start/startsession/startfreeaccountsessiondialog.h"

#include "ui/shell/formscale.h"
#include "ui/start/startpanelshost.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

StartFreeAccountSessionDialog::StartFreeAccountSessionDialog(QWidget* parent)
    : QDialog(parent), m_lblMessage(new QLabel(this)), m_btnYes(new QPushButton(this)),
      m_btnNo(new QPushButton(this)) {
    setObjectName(QStringLiteral("StartFreeAccountSessionDialog"));
    // The minimum is in design units; the fixed scaled size below takes over.
    setMinimumSize(FORM_WIDTH, FORM_HEIGHT);
    m_lblMessage->setObjectName(QStringLiteral("m_lblMessage"));
    // Plain text, so the message is never read as markup.
    m_lblMessage->setTextFormat(Qt::PlainText);
    m_lblMessage->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    m_lblMessage->setWordWrap(true);
    m_btnYes->setObjectName(QStringLiteral("m_btnYes"));
    m_btnNo->setObjectName(QStringLiteral("m_btnNo"));

    const FormScale scale;
    setFixedSize(scale.x(FORM_WIDTH), scale.y(FORM_HEIGHT));
    scale.place(m_lblMessage, 10, 5, 280, 95);
    scale.place(m_btnYes, 65, 100, 80, 24);
    scale.place(m_btnNo, 155, 100, 80, 24);
    retranslate();
    // Removes the context-help button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_btnYes, &QPushButton::clicked, this, &StartFreeAccountSessionDialog::onBtnYes);
    connect(m_btnNo, &QPushButton::clicked, this, &StartFreeAccountSessionDialog::onBtnNo);
    StartPanelsHost::center(this, true, true);
}

void StartFreeAccountSessionDialog::applyTitle() {
    // The translated title may hold the <app_name> placeholder, which is replaced with the
    // translated application name.
    setWindowTitle(tr("<app_name>").replace(QStringLiteral("<app_name>"), QObject::tr("Pandello+")));
}

void StartFreeAccountSessionDialog::retranslate() {
    m_lblMessage->setText(
        tr("The username and/or password that you entered is incorrect. Please verify the "
           "information you entered under Account Information. Alternatively, would you like to "
           "start a session now with basic features using the built-in free account?"));
    m_btnYes->setText(tr("Yes"));
    m_btnYes->setToolTip(tr("Use standard profile"));
    m_btnNo->setText(tr("No"));
    m_btnNo->setToolTip(tr("Cancel"));
    applyTitle();
}

void StartFreeAccountSessionDialog::onBtnYes() {
    done(1);
}

void StartFreeAccountSessionDialog::onBtnNo() {
    done(0);
}

void StartFreeAccountSessionDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // Passed on so the base dialog still handles the event.
    QDialog::changeEvent(event);
}
