/*
 * Builds the session tool bar: a panel decides which state buttons (pause, record, lock, zoom) the
 * current role and settings allow, and a widget holds them as QActions on a transparent tool bar
 * laid over a background picture. Actions are found by the integer id kept in their data, not by
 * position, and a click returns to the panel as onButtonClick(id) through the widget's listener. A
 * change of state goes setState, rebuildWidget, createToolbarActions, which fills a fresh strip,
 * and then updateGUI adds or removes single buttons when rights change, guided by the m_*Allowed
 * flags. Each button's picture and tooltip for a given state come from lookOf, and a language
 * change rebuilds the whole strip.
 */
#include "ui/session/panels/sessiontoolbarpanel.h"

#include "config/presenterfeatures.h"
#include "config/sessionsettings.h"
#include "config/userfeatures.h"
#include "config/viewerfeatures.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QToolBar>

namespace {

// Every picture of the strip, by its name in pictureNames().
QString picturePath(const QString& name) {
    // Q_ASSERT is compiled only into debug builds; a release build forms the path for any name.
    Q_ASSERT(SessionToolbarPanel::pictureNames().contains(name));
    return QStringLiteral(":/images/session_toolbar/%1.png").arg(name);
}

// The picture is scaled by the width DPI factor in both directions, through the panel's
// resizeToolbarPixmap.
QPixmap toolbarPicture(const char* name) {
    return SessionToolbarPanel::resizeToolbarPixmap(QPixmap(picturePath(QLatin1String(name))));
}

// The product is truncated toward zero: 30 at a factor of 1.25 gives 37.5, which becomes 37.
int scaledByWidth(int value) {
    return int(value * DPITools::getWScaleFactorDPI());
}

} // namespace

// ---- The widget ----

SessionToolbarWidget::SessionToolbarWidget(Panel* panel, QWidget* parent)
    : IPanelWidget(parent), m_panel(panel), m_toolBar(new QToolBar),
      m_lblBackground(new QLabel(this)) {
    setObjectName(QStringLiteral("SessionToolbarWidget"));
    m_lblBackground->setObjectName(QStringLiteral("m_lblBackground"));
    m_toolBar->setObjectName(QStringLiteral("m_toolBar"));
    // The height is scaled by the width factor as well, so the strip keeps its proportions to the
    // window width.
    const int width = scaledByWidth(MainWindow::WINDOW_WIDTH);
    const int height = scaledByWidth(FORM_HEIGHT);
    setFixedSize(width, height);
    m_toolBar->setFixedSize(width, height);
    m_toolBar->setIconSize(QSize(scaledByWidth(ICON_SIZE), scaledByWidth(ICON_SIZE)));
    // The tool bar is made without a parent and reparented here, after which this widget owns it
    // and deletes it.
    m_toolBar->setParent(this);
    m_toolBar->show();
    m_lblBackground->setGeometry(0, 0, width, height);
    m_lblBackground->setScaledContents(true);
    m_lblBackground->setPixmap(QPixmap(picturePath(QStringLiteral("background"))));
    // The pictures lie on the background, which shows through the tool bar.
    m_toolBar->setStyleSheet(QStringLiteral("QToolBar { background: transparent; border: 0; "
                                            "spacing: 4px; padding-left: 4px; }"));
    // Keeps the tool bar above the background label, so clicks reach the actions and the picture
    // only shows through.
    m_toolBar->raise();
    originalHeight = height;
    labelHeight = 0;
    currentHeight = height;
    // Every action's click reaches onActionClicked, which turns it back into an id.
    connect(m_toolBar, &QToolBar::actionTriggered, this, &SessionToolbarWidget::onActionClicked);
    // The zoom source is optional. The string-based connect is needed because the viewer is known
    // only as a QObject here; if it has no such signal, Qt warns at run time and zoom changes are
    // not reflected.
    if (const auto& source = SessionPanelsHost::current().zoomSource)
        if (QObject* viewer = source())
            connect(viewer, SIGNAL(zoomChanged(bool)), this, SLOT(onZoomChanged(bool)));
    retranslate();
}

// The id in the action's data is the key for every later lookup. The text is empty, so only the
// icon shows.
QAction* SessionToolbarWidget::makeAction(const QPixmap& picture, int id, const QString& tooltip) {
    auto* action = new QAction(QIcon(picture), QString(), this);
    action->setData(id);
    action->setToolTip(tooltip);
    action->setObjectName(QStringLiteral("m_action%1").arg(id));
    return action;
}

void SessionToolbarWidget::addAction(const QPixmap& picture, int id, const QString& tooltip) {
    m_toolBar->addAction(makeAction(picture, id, tooltip));
}

// `before` is an action id, not a position; when no action carries that id, the new action is
// appended at the end.
void SessionToolbarWidget::insertActionAt(const QPixmap& picture, int id, const QString& tooltip,
                                          int before) {
    QAction* next = getActionByIndex(before);
    QAction* action = makeAction(picture, id, tooltip);
    if (next)
        m_toolBar->insertAction(next, action);
    else
        m_toolBar->addAction(action);
}

// Matches the id kept in each action's data rather than a position, and the first match wins.
QAction* SessionToolbarWidget::getActionByIndex(int id) const {
    for (QAction* action : m_toolBar->actions())
        if (action->data().toInt() == id)
            return action;
    return nullptr;
}

void SessionToolbarWidget::setAction(const QPixmap& picture, int id, const QString& tooltip) {
    if (QAction* action = getActionByIndex(id)) {
        action->setIcon(QIcon(picture));
        action->setToolTip(tooltip);
    }
}

void SessionToolbarWidget::removeAction(int id) {
    if (QAction* action = getActionByIndex(id)) {
        m_toolBar->removeAction(action);
        // deleteLater rather than delete, because the action may be the one whose triggered signal
        // is still being delivered.
        action->deleteLater();
    }
}

void SessionToolbarWidget::removeAllActions() {
    // actions() returns a list copy, so removing inside the loop does not disturb the iteration.
    for (QAction* action : m_toolBar->actions()) {
        m_toolBar->removeAction(action);
        action->deleteLater();
    }
}

QList<int> SessionToolbarWidget::actionIds() const {
    QList<int> ids;
    for (QAction* action : m_toolBar->actions())
        ids << action->data().toInt();
    return ids;
}

void SessionToolbarWidget::onActionClicked(QAction* action) {
    // With no listener set, which rebuildWidget arranges for an old strip, a click is dropped.
    if (action && m_listener)
        m_listener->onButtonClick(action->data().toInt());
}

void SessionToolbarWidget::onZoomChanged(bool fit) {
    // The cast yields null when the panel is gone or is not a SessionToolbarPanel, and the change
    // is then ignored.
    if (auto* toolbar = qobject_cast<SessionToolbarPanel*>(m_panel.data()))
        toolbar->updateZoomState(fit);
}

void SessionToolbarWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}

void SessionToolbarWidget::retranslate() {
    // The form has no texts of its own: its title and label are empty.
    setWindowTitle(QString());
}

// ---- The panel ----

SessionToolbarPanel::SessionToolbarPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelSessionToolbar"));
    // Tooltip texts must exist before any action is built from them.
    initTooltipsText();
    initializeToolbarButton();
    if (MainWindow::exists())
        followLanguageChanges();
    retranslateGUI();
}

// Qt::UniqueConnection lets both the constructor and createWidget call this without connecting
// twice.
void SessionToolbarPanel::followLanguageChanges() {
    // A panel made before its main window (or kept across a new one) would otherwise keep the
    // tooltips of the language its strip was built in.
    connect(MainWindow::Instance().data(), &MainWindow::retranslated, this,
            &SessionToolbarPanel::retranslateGUI, Qt::UniqueConnection);
}

SessionToolbarPanel::~SessionToolbarPanel() = default;

QString SessionToolbarPanel::getToolbarTooltip() {
    return QObject::tr("Session Toolbar");
}

void SessionToolbarPanel::initTooltipsText() {
    m_pauseTooltip = tr("Pause Screen Sharing");
    m_resumeTooltip = tr("Resume Screen Sharing");
    m_startRecordingTooltip = tr("Start Recording");
    m_stopRecordingTooltip = tr("Stop Recording");
    m_lockTooltip = tr("Lock Session");
    m_unlockTooltip = tr("Unlock Session");
    m_zoomOnTooltip = tr("Zoom On");
    m_zoomOffTooltip = tr("Zoom Off");
    m_endTooltip = tr("End Session");
    m_quitTooltip = tr("Quit Session");
}

bool SessionToolbarPanel::canShowInMainWindow() {
    return MainWindow::isSessionRunning();
}

IPanelWidget* SessionToolbarPanel::createWidget(QWidget* parent) {
    // The widget is made once per rebuild and reused until then; the listener is set on every
    // call, so a new widget is wired to this panel.
    if (!m_widget) {
        m_widget = new SessionToolbarWidget(this, parent);
        if (MainWindow::exists())
            followLanguageChanges();
    }
    m_widget->setToolBarListener(this);
    return m_widget.data();
}

// Both sides use the width factor: a 24 by 24 picture at 1.5 becomes 36 by 36.
QPixmap SessionToolbarPanel::resizeToolbarPixmap(const QPixmap& picture) {
    const double w = DPITools::getWScaleFactorDPI();
    return picture.scaled(int(picture.width() * w), int(picture.height() * w),
                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QStringList SessionToolbarPanel::pictureNames() {
    return {QStringLiteral("background"),   QStringLiteral("pause_on"),
            QStringLiteral("pause_off"),    QStringLiteral("recorder_on"),
            QStringLiteral("recorder_off"), QStringLiteral("lock_on"),
            QStringLiteral("lock_off"),     QStringLiteral("zoom_on"),
            QStringLiteral("zoom_off")};
}

// For example, Pause with state true shows "pause_off" and the resume tooltip, while Zoom with
// state true (fit) shows "zoom_off" with the "Zoom On" tooltip. An unknown id returns an empty
// Look, whose empty tooltip setPictureAction uses to skip it.
SessionToolbarPanel::Look SessionToolbarPanel::lookOf(int id, bool state) const {
    // Per action: the picture and tooltip of state false, then of state true.
    const char* picture = nullptr;
    const QString* tooltip = nullptr;
    switch (id) {
    case PauseAction:
        picture = state ? "pause_off" : "pause_on";
        tooltip = state ? &m_resumeTooltip : &m_pauseTooltip;
        break;
    case RecordAction:
        picture = state ? "recorder_on" : "recorder_off";
        tooltip = state ? &m_stopRecordingTooltip : &m_startRecordingTooltip;
        break;
    case LockAction:
        picture = state ? "lock_on" : "lock_off";
        tooltip = state ? &m_unlockTooltip : &m_lockTooltip;
        break;
    case ZoomAction:
        picture = state ? "zoom_off" : "zoom_on";
        tooltip = state ? &m_zoomOnTooltip : &m_zoomOffTooltip;
        break;
    default:
        return {};
    }
    // The picture is loaded and scaled afresh on every call.
    return {toolbarPicture(picture), *tooltip};
}

void SessionToolbarPanel::addStateAction(int id, bool state) {
    // m_widget must exist; both callers run only after their own null check.
    const Look look = lookOf(id, state);
    m_widget->addAction(look.picture, id, look.tooltip);
}

void SessionToolbarPanel::insertStateAction(int id, bool state, int before) {
    const Look look = lookOf(id, state);
    m_widget->insertActionAt(look.picture, id, look.tooltip, before);
}

void SessionToolbarPanel::setPictureAction(int id, bool state) {
    const Look look = lookOf(id, state);
    // Ids without a look and calls made before the widget exists are ignored.
    if (m_widget && !look.tooltip.isEmpty())
        m_widget->setAction(look.picture, id, look.tooltip);
}

namespace {

// The session settings' three feature records, all off without settings.
struct Features {
    bool pause = false, recording = false, lock = false, presenterRecords = false,
         viewerRecords = false;
};

// Read afresh on each call; without settings every flag stays false, so no optional button is
// offered.
Features features() {
    Features f;
    if (SessionSettings* settings = SessionPanelsHost::settings()) {
        f.pause = settings->getUserFeatures()->isPauseEnabled();
        f.recording = settings->getUserFeatures()->isRecordingEnabled();
        f.lock = settings->getUserFeatures()->isLockSessionEnabled();
        f.presenterRecords = settings->getPresenterFeatures()->isRecordingAllowed();
        f.viewerRecords = settings->getViewerFeatures()->isRecordingAllowed();
    }
    return f;
}

// A recording is offered to the organizer at once and to others once they confirmed the
// presenter's settings, whose rights it follows.
bool recordingOffered(const Features& f, bool viewerRole) {
    return f.recording && (viewerRole ? f.viewerRecords : f.presenterRecords) &&
           (SessionPanelsHost::flag(&SessionPanelsHost::isOrganizer) ||
            SessionPanelsHost::flag(&SessionPanelsHost::settingsConfirmed));
}

} // namespace

// Runs on a freshly rebuilt, empty strip. The tooltips are read again so a rebuilt strip carries
// the current language. The presenter set is ordered pause, record, lock; the viewer set starts
// with zoom in its fit look.
void SessionToolbarPanel::createToolbarActions() {
    if (!m_widget)
        return;
    initTooltipsText();
    const Features f = features();
    switch (m_toolbarState) {
    case PresenterButtons:
        m_pauseAllowed = f.pause;
        if (m_pauseAllowed)
            addStateAction(PauseAction, false);
        m_recordingAllowed = recordingOffered(f, false);
        if (m_recordingAllowed)
            addStateAction(RecordAction, false);
        m_lockAllowed = f.lock;
        if (m_lockAllowed)
            addStateAction(LockAction, false);
        break;
    case ViewerButtons:
        // Zoom starts in its state-true look; retranslateGUI later sets the real fit mode.
        addStateAction(ZoomAction, true);
        m_recordingAllowed = recordingOffered(f, true);
        if (m_recordingAllowed)
            addStateAction(RecordAction, false);
        // Neither is on the viewer's set: updateGUI adds the lock for an organizer.
        m_pauseAllowed = false;
        m_lockAllowed = false;
        break;
    case NoButtons:
        break;
    }
}

// Compares what is wanted now with the m_*Allowed flags and touches only the buttons whose right
// changed. Inserts name the id of the following button, so record goes before lock and pause
// before record; when that button is absent, the insert appends at the end.
void SessionToolbarPanel::updateGUI() {
    if (!m_widget)
        return;
    const Features f = features();
    const bool viewerRole = SessionPanelsHost::flag(&SessionPanelsHost::isViewerRole);
    const bool presenterRole = SessionPanelsHost::flag(&SessionPanelsHost::isPresenterRole);
    const bool organizer = SessionPanelsHost::flag(&SessionPanelsHost::isOrganizer);
    const bool noSet = m_toolbarState == NoButtons;

    // NoButtons forces every right off, so any button still present is removed.
    const bool record = !noSet && recordingOffered(f, viewerRole);
    if (record != m_recordingAllowed) {
        m_recordingAllowed = record;
        if (record) {
            insertStateAction(RecordAction,
                              SessionPanelsHost::flag(&SessionPanelsHost::isRecording), LockAction);
        } else {
            m_widget->removeAction(RecordAction);
        }
    }
    const bool pause = !noSet && presenterRole && f.pause;
    if (pause != m_pauseAllowed) {
        m_pauseAllowed = pause;
        if (pause)
            insertStateAction(PauseAction, SessionPanelsHost::flag(&SessionPanelsHost::isPaused),
                              RecordAction);
        else
            m_widget->removeAction(PauseAction);
    }
    // Unlike pause, the lock is also offered to an organizer in a viewer role. Its own id is the
    // insert target and is absent at that point, so the lock is appended at the end.
    const bool lock = !noSet && (organizer || presenterRole) && f.lock;
    if (lock != m_lockAllowed) {
        m_lockAllowed = lock;
        if (lock) {
            insertStateAction(LockAction,
                              SessionPanelsHost::flag(&SessionPanelsHost::isSessionLocked),
                              LockAction);
        } else {
            m_widget->removeAction(LockAction);
        }
    }
}

void SessionToolbarPanel::rebuildWidget() {
    // The panel hides before its widget is replaced, so the main window never shows a strip that
    // is about to go.
    hidePanel();
    if (SessionToolbarWidget* old = m_widget.data()) {
        // A click of the old strip may be what brought us here (leaving the session): it goes
        // once that click has returned.
        old->removeAllActions();
        // Clearing the listener keeps late clicks of the old strip from reaching the panel.
        old->setToolBarListener(nullptr);
        old->hide();
        old->deleteLater();
        m_widget.clear();
    }
    // The new strip is parented to the main window's central widget and then filled for the
    // current state.
    createWidget(MainWindow::Instance()->centralWidget());
    createToolbarActions();
}

void SessionToolbarPanel::setState(ToolbarState newState) {
    // Only a real state change rebuilds the strip; the same state just refreshes the rights
    // through updateGUI.
    if (newState != m_toolbarState) {
        m_toolbarState = newState;
        rebuildWidget();
    }
    updateGUI();
}

void SessionToolbarPanel::resetPanel() {
    // NoButtons rebuilds to an empty strip and takes every right away.
    setState(NoButtons);
}

void SessionToolbarPanel::onUpdateParticipantList() {
    if (!canShowInMainWindow())
        return;
    setState(SessionPanelsHost::flag(&SessionPanelsHost::isViewerRole) ? ViewerButtons
                                                                        : PresenterButtons);
}

void SessionToolbarPanel::showPanel() {
    if (!canShowInMainWindow())
        return;
    // Asked before the first notice of the session: the set of the role held now.
    if (m_toolbarState == NoButtons)
        onUpdateParticipantList();
    if (!m_widget)
        return;
    setVisibleFlag(true);
    MainWindow::Instance()->showWidget(m_widget.data(), true);
}

void SessionToolbarPanel::hidePanel() {
    setVisibleFlag(false);
    if (m_widget && MainWindow::exists())
        MainWindow::Instance()->hideWidget(m_widget.data(), true);
}

// Tooltips are fixed into the actions, so a language change rebuilds the strip. The pictures are
// then set back to the live states, because createToolbarActions adds them in their default looks.
// Nothing happens outside a running session.
void SessionToolbarPanel::retranslateGUI() {
    if (!MainWindow::isSessionRunning())
        return;
    rebuildWidget();
    updateGUI();
    showPanel();
    if (m_toolbarState == PresenterButtons) {
        updatePauseState(SessionPanelsHost::flag(&SessionPanelsHost::isPaused));
        updateRecordingState(SessionPanelsHost::flag(&SessionPanelsHost::isRecording));
        updateLockState(SessionPanelsHost::flag(&SessionPanelsHost::isSessionLocked));
    } else if (m_toolbarState == ViewerButtons) {
        updateZoomState(SessionPanelsHost::flag(&SessionPanelsHost::isFitMode));
        updateRecordingState(SessionPanelsHost::flag(&SessionPanelsHost::isRecording));
    }
}

void SessionToolbarPanel::updateRecordingState(bool recording) {
    setPictureAction(RecordAction, recording);
}

void SessionToolbarPanel::updatePauseState(bool paused) {
    setPictureAction(PauseAction, paused);
}

void SessionToolbarPanel::updateLockState(bool locked) {
    setPictureAction(LockAction, locked);
}

void SessionToolbarPanel::updateZoomState(bool fit) {
    setPictureAction(ZoomAction, fit);
}

void SessionToolbarPanel::onButtonClick(int id) {
    switch (id) {
    case PauseAction:
        SessionPanelsHost::run(&SessionPanelsHost::pauseSession);
        break;
    case RecordAction:
        SessionPanelsHost::run(&SessionPanelsHost::doRecording);
        // Only recording refreshes its picture here, from the host's state after the call.
        updateRecordingState(SessionPanelsHost::flag(&SessionPanelsHost::isRecording));
        break;
    case LockAction:
        SessionPanelsHost::run(&SessionPanelsHost::lockSession);
        break;
    case ZoomAction:
        onZoom();
        break;
    case EndAction:
        onEndSession();
        break;
    default:
        break;
    }
}

// Fit mode is read again after the call, so when the window does not change mode the picture keeps
// its look.
void SessionToolbarPanel::onZoom() {
    // The window decides: before a first screen it does not zoom, and the action stays.
    const bool fit = SessionPanelsHost::flag(&SessionPanelsHost::isFitMode);
    if (const auto& zoom = SessionPanelsHost::current().zoom)
        zoom(!fit, -1, -1);
    updateZoomState(SessionPanelsHost::flag(&SessionPanelsHost::isFitMode));
}

void SessionToolbarPanel::onEndSession() {
    // A presenter ends the session and others only leave it; any answer but Yes, including closing
    // the prompt, does nothing.
    const bool presenter = m_toolbarState == PresenterButtons;
    QWidget* parent = MainWindow::exists() ? MainWindow::Instance()->centralWidget() : nullptr;
    const QString text = presenter ? tr("Are you sure you want to end the session?")
                                   : tr("Are you sure you want to quit the session?");
    const QMessageBox::StandardButton answer =
        MessagePrompt::ask(parent, QObject::tr("Pandello+"), text, QMessageBox::Information,
                           QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    SessionPanelsHost::run(presenter ? &SessionPanelsHost::endSession
                                     : &SessionPanelsHost::leaveSession);
}
