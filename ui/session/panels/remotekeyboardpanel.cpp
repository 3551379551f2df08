/*
 * Builds the remote keyboard panel and its widget. The widget has three buttons, each of which
 * packs a fixed combination code into four bytes and sends it to the current presenter through
 * SessionPanelsHost::send. The panel creates the widget once and hands it the main window's
 * registered panel, so the title's close and roll buttons reach that panel. The panel is offered
 * only when the application state, viewer features, this participant's remote control status and
 * viewer role all agree. setRemotePlatform sets captions and enabled state, and grows the form
 * when a caption wraps. changeEvent applies it again after each change event.
 */
#include "ui/session/panels/remotekeyboardpanel.h"

#include "config/configurationmanager.h"
#include "config/sessionsettings.h"
#include "config/viewerfeatures.h"
#include "model/participantsmanager.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/shell/balloontooltip.h"
#include "ui/shell/controlfit.h"
#include "ui/shell/formscale.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/paneltitle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

// Kept untranslated here. getTranslatedText translates it when it is used and turns each [newline]
// marker into a line break.
const char* const RemoteKeyboardWidget::BALLOON_TEXT_REMOTEKEYBOARD =
    QT_TR_NOOP("You are remotely controlling a Linux computer.The remote keyboard combinations "
               "are not yet supported for Linux.[newline][newline]");

namespace {

// Message type passed as the first argument of SessionPanelsHost::send for every key event this
// widget sends.
constexpr unsigned char kRemoteKeyboardCombination = 70;

QPushButton* makeButton(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

// ---- The widget ----

RemoteKeyboardWidget::RemoteKeyboardWidget(QSharedPointer<Panel> panel, QWidget* parent)
    : IPanelWidget(parent), m_panel(std::move(panel)), m_frTitle(new PanelTitle(this)),
      m_btnCtrlShiftEsc(makeButton(this, "m_btnCtrlShiftEsc")),
      m_btnAltEsc(makeButton(this, "m_btnAltEsc")), m_btnWinE(makeButton(this, "m_btnWinE")) {
    // The same name serves as the translation context in retranslate, so translated captions are
    // looked up under it.
    setObjectName(QStringLiteral("RemoteKeyboardWndClass"));
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);

    // Positions are given in design units of a 250 x 60 form and converted by FormScale.
    const FormScale scale;
    setFixedSize(scale.x(250), scale.y(60));
    m_frTitle->move(0, 0);
    scale.placeTitle(m_frTitle, 250, 23);
    scale.place(m_btnCtrlShiftEsc, 2, 27, 101, 23);
    scale.place(m_btnAltEsc, 105, 27, 70, 23);
    scale.place(m_btnWinE, 177, 27, 70, 23);
    // The design height and button rectangles are recorded after placement. setRemotePlatform
    // starts from them each time, so growth from an earlier language never adds up.
    setOriginalHeight(height());
    designHeight = height();
    buttonDesigns[0] = m_btnCtrlShiftEsc->geometry();
    buttonDesigns[1] = m_btnAltEsc->geometry();
    buttonDesigns[2] = m_btnWinE->geometry();
    labelHeight = m_frTitle->height();

    connect(m_btnCtrlShiftEsc, &QPushButton::clicked, this,
            &RemoteKeyboardWidget::onBtnCtrlShiftEsc);
    connect(m_btnAltEsc, &QPushButton::clicked, this, &RemoteKeyboardWidget::onBtnAltEsc);
    connect(m_btnWinE, &QPushButton::clicked, this, &RemoteKeyboardWidget::onBtnWinE);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &RemoteKeyboardWidget::onBtnClose);
    // Without a panel, the roll button stays unconnected and onBtnClose does nothing.
    if (m_panel)
        connect(m_frTitle, &PanelTitle::btnRollPanel, m_panel.data(), &Panel::onBtnRollPanel);
    // retranslate sets the Windows captions. m_platform starts as "w", so these match until
    // setRemotePlatform says otherwise.
    retranslateBalloon();
    retranslate();
}

void RemoteKeyboardWidget::retranslate() {
    m_btnCtrlShiftEsc->setText(QCoreApplication::translate("RemoteKeyboardWndClass",
                                                           "Ctrl+Shift+Esc"));
    m_btnAltEsc->setText(QCoreApplication::translate("RemoteKeyboardWndClass", "Alt+Esc"));
    m_btnWinE->setText(QCoreApplication::translate("RemoteKeyboardWndClass", "Win+E"));
    m_frTitle->setTitle(tr("Remote Keyboard Combinations"));
}

// A platform letter not in the table leaves enabled false: all buttons are disabled and keep their
// current captions.
void RemoteKeyboardWidget::setRemotePlatform(const QString& platform) {
    m_platform = platform;
    const struct {
        const char* letter;
        const char* captions[3];
    } captions[] = {
        {"w", {QT_TR_NOOP("Ctrl+Shift+Esc"), QT_TR_NOOP("Alt+Esc"), QT_TR_NOOP("Win+E")}},
        {"m", {QT_TR_NOOP("Cmd+K"), QT_TR_NOOP("Cmd+Tab"), QT_TR_NOOP("Cmd+N")}},
        {"l", {QT_TR_NOOP("n/a"), QT_TR_NOOP("n/a"), QT_TR_NOOP("n/a")}},
    };
    QPushButton* const buttons[] = {m_btnCtrlShiftEsc, m_btnAltEsc, m_btnWinE};
    bool enabled = false;
    for (const auto& c : captions) {
        if (platform != QLatin1String(c.letter))
            continue;
        for (int i = 0; i < 3; ++i)
            buttons[i]->setText(tr(c.captions[i]));
        // Only the "w" and "m" rows enable the buttons; "l" shows "n/a" on disabled buttons.
        enabled = platform != QLatin1String("l");
    }
    for (QPushButton* button : buttons)
        button->setEnabled(enabled);
    // Until the constructor has stored the design, only captions and enabled state change.
    if (designHeight == 0)
        return;
    // Each caption within its own button's span: the buttons stand side by side.
    int growth = 0;
    // Each button is reset to its design rectangle, then widened text may add height. The largest
    // growth is taken so all three share one height. For example, if only the first caption needs
    // 14 more pixels, every button becomes design height plus 14.
    for (int i = 0; i < 3; ++i) {
        const QRect& design = buttonDesigns[i];
        buttons[i]->setGeometry(design);
        growth = qMax(growth, ControlFit::showTextWhole(buttons[i], design.width(),
                                                        design.height(),
                                                        {design.left(), design.right() + 1}));
    }
    for (int i = 0; i < 3; ++i)
        buttons[i]->setFixedHeight(buttonDesigns[i].height() + growth);
    // Captions wrapped in a new language lengthen the panel: the panels below it move with it.
    changeFullHeight(m_panel, designHeight + growth);
}

// With no presenter in the participant list, nothing is sent.
void RemoteKeyboardWidget::sendRemoteKeyEvent(unsigned code) {
    const QSharedPointer<ParticipantInfo> presenter =
        ParticipantsManager::participantsManager.getPresenter();
    if (!presenter)
        return;
    // Big-endian packing: CmdK, which is 3, becomes the bytes {0, 0, 0, 3}.
    const unsigned char bytes[4] = {static_cast<unsigned char>(code >> 24),
                                    static_cast<unsigned char>(code >> 16),
                                    static_cast<unsigned char>(code >> 8),
                                    static_cast<unsigned char>(code)};
    SessionPanelsHost::send(kRemoteKeyboardCombination, presenter->id, bytes, 4);
}

// Whatever the captions read on any platform, the first, second and third buttons send codes 3, 1
// and 2.
void RemoteKeyboardWidget::onBtnCtrlShiftEsc() {
    sendRemoteKeyEvent(CmdK);
}

void RemoteKeyboardWidget::onBtnAltEsc() {
    sendRemoteKeyEvent(CmdTab);
}

void RemoteKeyboardWidget::onBtnWinE() {
    sendRemoteKeyEvent(CmdN);
}

// No button on this form is connected to this slot; it sends code 4 when called from outside.
void RemoteKeyboardWidget::onBtnAltF4() {
    sendRemoteKeyEvent(AltF4);
}

void RemoteKeyboardWidget::onBtnClose() {
    if (m_panel)
        m_panel->hidePanel();
}

// A language change first restores the Windows captions through retranslate. The setRemotePlatform
// call below then puts the kept platform's captions back.
void RemoteKeyboardWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        retranslateBalloon();
    }
    // The form's texts are the Windows captions: the kept platform's come back over them.
    if (m_btnWinE)
        setRemotePlatform(m_platform);
    // The base class handles the event after the captions are settled.
    IPanelWidget::changeEvent(event);
}

QString RemoteKeyboardWidget::getBalloonConfigItem() {
    return ConfigurationManager::BalloonTooltips::ITEM_SHOW_REMOTE_KEYBOARD;
}

QString RemoteKeyboardWidget::getTranslatedText() {
    QString text = tr(BALLOON_TEXT_REMOTEKEYBOARD);
    text.replace(QLatin1String("[newline]"), QLatin1String("<br/>"));
    return text;
}

void RemoteKeyboardWidget::retranslateBalloon() {
    // A new balloon is built from the current translation each time.
    setBalloon(new BalloonTooltip(getTranslatedText(), this, this));
}

BalloonTooltip* RemoteKeyboardWidget::getBalloon() {
    // For any platform other than "l", no balloon is offered.
    return m_platform == QLatin1String("l") ? balloon.data() : nullptr;
}

// ---- The panel ----

RemoteKeyboardPanel::RemoteKeyboardPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelRemoteKeyboard"));
    initializeToolbarButton();
}

QString RemoteKeyboardPanel::getToolbarTooltip() {
    return QObject::tr("Remote Keyboard");
}

// False when this program's own id is not in the participant list.
bool RemoteKeyboardPanel::getRemoteControlStatus() {
    const QSharedPointer<ParticipantInfo> own =
        ParticipantsManager::participantsManager.getParticipantById(SessionPanelsHost::own());
    return own && own->remoteControlStatus;
}

bool RemoteKeyboardPanel::canShowInMainWindow() {
    // The host stands for the controller: without it nothing answers.
    if (!SessionPanelsHost::current().ownId)
        return false;
    // The tray menu uses the same test through canShowInTrayMenu. The state must be 1 or 2,
    // settings must exist, remote keys must be allowed, this participant must hold remote control,
    // and the role must be viewer.
    const int state = SessionPanelsHost::number(&SessionPanelsHost::applicationState);
    SessionSettings* settings = SessionPanelsHost::settings();
    return (state == 1 || state == 2) && settings &&
           settings->getViewerFeatures()->isRemoteKeysAllowed() && getRemoteControlStatus() &&
           SessionPanelsHost::flag(&SessionPanelsHost::isViewerRole);
}

// The widget is built only once. QPointer clears itself if the widget is destroyed, so the next
// call builds a new one. Without a main window the widget gets a null panel.
IPanelWidget* RemoteKeyboardPanel::createWidget(QWidget* parent) {
    if (!widget) {
        QSharedPointer<Panel> self =
            MainWindow::exists() ? MainWindow::Instance()->getPanel(getID()) : nullptr;
        widget = new RemoteKeyboardWidget(self, parent);
    }
    return widget.data();
}
