/*
 * Provides the join form: session ID and display-name fields, a join button and a red error line
 * below them. Clicking Join or pressing Enter validates both fields and emits joinSessionKey with
 * the ID, the host's current session password and the trimmed name. setShowErrorMessage records an
 * error state, and updatePanelHeight applies it once: it resizes the form between its heights with
 * and without the error line, then clears the pending state. Each show refills the name, focuses
 * the ID field and calls updatePanelHeight again.
 */
#include "ui/start/join/joinsessionwidget.h"

#include "config/configurationmanager.h"
#include "ui/shell/balloontooltip.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/tools.h"
#include "ui/shell/formscale.h"
#include "ui/start/join/joinsessionpanel.h"
#include "ui/start/startpanelshost.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

const char* const JoinSessionWidget::BALLOON_TEXT_JOIN_SESSION =
    QT_TRANSLATE_NOOP("JoinSessionWidget", "To join a session, ask the organizer for the 9-digit "
                                           "session ID and enter it here.");

JoinSessionWidget::JoinSessionWidget(QSharedPointer<Panel> panel, QWidget* parent)
    : IPanelWidget(parent), m_panel(std::move(panel)), m_frTitle(new PanelTitle(this)),
      m_lblSessionId(new QLabel(this)), m_editSessionId(new SessionIdLineEdit(this)),
      m_lblYourName(new QLabel(this)), m_editYourName(new DisplayNameLineEdit(this)),
      m_btnJoinSession(new QPushButton(this)), m_lblErrorMessage(new QLabel(this)) {
    setObjectName(QStringLiteral("m_joinSessionWidget"));
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);
    m_frTitle->titleLabel()->setObjectName(QStringLiteral("m_lblJoinTitle"));
    m_lblSessionId->setObjectName(QStringLiteral("m_lblSessionId"));
    m_lblSessionId->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_editSessionId->setObjectName(QStringLiteral("m_editSessionId"));
    m_lblYourName->setObjectName(QStringLiteral("m_lblYourName"));
    m_lblYourName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_editYourName->setObjectName(QStringLiteral("m_editYourName"));
    m_btnJoinSession->setObjectName(QStringLiteral("m_btnJoinSession"));
    m_btnJoinSession->setDefault(true);
    m_lblErrorMessage->setObjectName(QStringLiteral("m_lblErrorMessage"));
    m_lblErrorMessage->setStyleSheet(QStringLiteral("color: red;"));
    m_lblErrorMessage->setAlignment(Qt::AlignCenter);
    m_lblErrorMessage->setWordWrap(true);
    setTabOrder(m_editSessionId, m_editYourName);
    setTabOrder(m_editYourName, m_btnJoinSession);

    setupObjectsWithScaleFactorDPI();
    m_editYourName->setMaxLength(NAME_MAX_LENGTH);
    labelHeight = m_frTitle->height();
    // The form starts without the error line, so its height stops where that line begins.
    m_errorMessage = QString();
    m_showErrorMessage = false;
    originalHeight = m_heightWithoutError;
    setCurrentHeight(m_heightWithoutError);
    setBalloon(new BalloonTooltip(tr(BALLOON_TEXT_JOIN_SESSION), this, this));
    m_lblErrorMessage->setText(m_errorMessage);
    m_lblErrorMessage->hide();
    // A form built after the profiles came starts with the button the panel remembers.
    bool enabled = false;
    // Reads the flag the panel remembers, because the profile reply may arrive before this form
    // exists. Without a main window or that panel, the button starts disabled.
    if (MainWindow::exists())
        if (auto* join = qobject_cast<JoinSessionPanel*>(
                MainWindow::Instance()->getPanel(Panel::PanelID::JoinSession).data()))
            enabled = join->isJoinButtonEnabled();
    m_btnJoinSession->setEnabled(enabled);
    retranslate();

    connect(m_editSessionId, &QLineEdit::textEdited, this, &JoinSessionWidget::onSessionKeyChanged);
    connect(m_btnJoinSession, &QPushButton::clicked, this, &JoinSessionWidget::onBtnJoinSession);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &JoinSessionWidget::onBtnClose);
    if (m_panel)
        connect(m_frTitle, &PanelTitle::btnRollPanel, m_panel.data(), &Panel::onBtnRollPanel);
}

QString JoinSessionWidget::getBalloonConfigItem() {
    return ConfigurationManager::BalloonTooltips::ITEM_SHOW_JOIN_SESSION;
}

QString JoinSessionWidget::getTranslatedText() {
    return tr(BALLOON_TEXT_JOIN_SESSION);
}

void JoinSessionWidget::setupObjectsWithScaleFactorDPI() {
    const FormScale scale;
    // The full height includes the error line. m_heightWithoutError is that line's scaled top
    // (design y 170), so the short form is cut just above the line.
    m_fullHeight = scale.y(FORM_HEIGHT);
    setFixedWidth(scale.x(FORM_WIDTH));
    scale.placeTitle(m_frTitle, 250, 23);
    scale.place(m_lblSessionId, 10, 32, 150, 16);
    scale.place(m_editSessionId, 10, 51, 100, 20);
    scale.place(m_lblYourName, 10, 82, 170, 16);
    scale.place(m_editYourName, 10, 101, 171, 20);
    scale.place(m_btnJoinSession, 10, 138, 170, 25);
    scale.place(m_lblErrorMessage, 0, 170, 250, 37);
    m_heightWithoutError = m_lblErrorMessage->y();
}

void JoinSessionWidget::retranslate() {
    m_lblSessionId->setText(tr("Session ID"));
    m_lblYourName->setText(tr("Your Name"));
    m_btnJoinSession->setText(tr("Join Session"));
    // Only the translated default text; updatePanelHeight and onBtnJoinSession overwrite it with
    // m_errorMessage before the line is shown.
    m_lblErrorMessage->setText(tr("Session has been locked."));
    retranslateBalloon();
    m_frTitle->setTitle(tr("Join Session"));
    Tools::setBoldLabelText(m_lblSessionId, m_lblSessionId->text());
    Tools::setBoldLabelText(m_lblYourName, m_lblYourName->text());
}

// A new tooltip is built on each call, so the balloon text follows the current language.
void JoinSessionWidget::retranslateBalloon() {
    setBalloon(new BalloonTooltip(getTranslatedText(), this, this));
}

void JoinSessionWidget::setJoinButtonEnabled(bool enabled) {
    m_btnJoinSession->setEnabled(enabled);
}

// Stores the request and applies it at once. updatePanelHeight then resets it, so the next show
// returns to the short form unless this is called again.
void JoinSessionWidget::setShowErrorMessage(bool show, QString text) {
    m_showErrorMessage = show;
    m_errorMessage = std::move(text);
    updatePanelHeight();
}

void JoinSessionWidget::viewErrorMessage(bool show) {
    m_lblErrorMessage->setText(m_errorMessage);
    m_lblErrorMessage->setVisible(show);
}

// Switches between the two heights and reports the old and new values to the panel. For example, a
// show with no pending error sets the form to m_heightWithoutError and hides the line. The pending
// text and flag are cleared afterwards, so an error stays visible only until the next call, such
// as the next show.
void JoinSessionWidget::updatePanelHeight() {
    const int oldHeight = originalHeight;
    const int newHeight = m_showErrorMessage ? m_fullHeight : m_heightWithoutError;
    originalHeight = newHeight;
    setCurrentHeight(newHeight);
    reportHeightChange(m_panel, oldHeight, newHeight);
    m_lblErrorMessage->setText(m_errorMessage);
    m_lblErrorMessage->setVisible(m_showErrorMessage);
    m_errorMessage = QString();
    m_showErrorMessage = false;
}

// Moves focus to the name field once the ID text reaches 11 characters, placing the cursor at the
// end of the name with nothing selected.
void JoinSessionWidget::onSessionKeyChanged(const QString& text) {
    if (text.size() < 11)
        return;
    m_editYourName->setFocus(Qt::OtherFocusReason);
    m_editYourName->deselect();
    m_editYourName->setCursorPosition(m_editYourName->text().size());
}

void JoinSessionWidget::keyPressEvent(QKeyEvent* event) {
    // Return and Enter start the join from any field instead of passing the key to the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        onBtnJoinSession();
        return;
    }
    IPanelWidget::keyPressEvent(event);
}

// Hides any shown error first. The ID is checked before the name, and a failure in either ends the
// join without emitting anything.
void JoinSessionWidget::onBtnJoinSession() {
    m_lblErrorMessage->setText(m_errorMessage);
    m_lblErrorMessage->hide();
    bool ok = false;
    m_editSessionId->validate(this, ok);
    if (!ok)
        return;
    // A name of blanks only is no name: the join would carry an empty screen name.
    if (m_editYourName->text().trimmed().isEmpty())
        m_editYourName->clear();
    m_editYourName->validateAndNotifyUserOfErrors(this, ok);
    if (!ok)
        return;
    // The name is sent trimmed, so leading and trailing blanks never reach the session. The
    // password comes from the host, not from this form.
    emit joinSessionKey(m_editSessionId->text(), StartPanelsHost::currentSessionPassword(),
                        m_editYourName->text().trimmed());
}

// Runs on every show: the name field is reset to the host's screen name, or to the OS logon name
// when that is empty, so edits from an earlier show are replaced.
void JoinSessionWidget::showEvent(QShowEvent* event) {
    IPanelWidget::showEvent(event);
    m_editSessionId->setCursor(Qt::IBeamCursor);
    m_editSessionId->setCursorPosition(0);
    m_editSessionId->setFocus(Qt::OtherFocusReason);
    QString name = StartPanelsHost::currentScreenName();
    if (name.isEmpty())
        name = Tools::getOSLogonName();
    m_editYourName->setText(name);
    updatePanelHeight();
    m_editSessionId->setFocus(Qt::OtherFocusReason);
}

// Hides through the panel; clearing the flag drops any error that has not yet been applied.
void JoinSessionWidget::onBtnClose() {
    if (m_panel)
        m_panel->hidePanel();
    m_showErrorMessage = false;
}

void JoinSessionWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
