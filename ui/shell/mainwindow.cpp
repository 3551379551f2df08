/*
 * Keeps the one main window in a function-local shared pointer and the application's callbacks in
 * a function-local Hooks record, which the static helpers read. initMainWindow builds the panels
 * from the hooks' factories in panelOrder and puts their buttons on the toolbar, and each click
 * goes through updatePanelsDependencyAction. The show, hide and roll methods keep stackHeight as
 * the sum of the stacked widgets' heights. applyHeight then fixes the window's height to the
 * toolbar plus the larger of that sum and the room a shown busy overlay needs. The event filter
 * watches those overlays, and a queued check keeps Qt's active window in step with the focused
 * native window.
 */
#include "ui/shell/mainwindow.h"

#include "config/configurationmanager.h"
#include "model/participantsmanager.h"
#include "platform/windowhelpers.h"
#include "presenter/snappingwidget.h"
#include "ui/shell/companylogopanel.h"
#include "ui/shell/dialogstacking.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/ipanelwidget.h"
#include "ui/shell/waitingdialog.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QIcon>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

// Shared by Instance, exists, Delete and exchangeInstanceForTests; it stays null until Instance
// first runs.
QSharedPointer<MainWindow>& instance() {
    static QSharedPointer<MainWindow> window;
    return window;
}

// Default-built, so every std::function in it is empty until setHooks; each caller tests an entry
// before calling it.
MainWindow::Hooks& installedHooks() {
    static MainWindow::Hooks hooks;
    return hooks;
}

// Compares the running thread with the thread the object belongs to, not with the application's
// main thread.
bool onGuiThread(const QObject* object) {
    return QThread::currentThread() == object->thread();
}

} // namespace

void MainWindow::setHooks(const Hooks& hooks) {
    installedHooks() = hooks;
}

const MainWindow::Hooks& MainWindow::hooks() {
    return installedHooks();
}

// An empty hook answers null, so callers must test the result.
ConfigurationManager* MainWindow::settingsStore() {
    return hooks().settingsStore ? hooks().settingsStore() : nullptr;
}

// An empty hook counts as no session running.
bool MainWindow::isSessionRunning() {
    return hooks().isSessionRunning && hooks().isSessionRunning();
}

const QList<Panel::PanelID>& MainWindow::panelOrder() {
    using ID = Panel::PanelID;
    // The join panel first, then the session information; account, profile, start-session and
    // scheduler panels are not part of this program.
    static const QList<ID> order{ID::JoinSession,      ID::SessionInformation,
                                 ID::Settings,         ID::FileTransfer,
                                 ID::ApplicationSelection, ID::Chat,
                                 ID::RemoteKeyboard,   ID::Whiteboard,
                                 ID::ViewerSettings,   ID::SessionSettings,
                                 ID::SessionToolbar,   ID::CompanyLogo,
                                 ID::VoiceSession};
    return order;
}

// Builds only the frame: the toolbar and the panels come later in initMainWindow.
MainWindow::MainWindow() {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QObject::tr("Pandello+"));
    setWindowIcon(QIcon(QStringLiteral(":/images/icon_48x48.png")));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("m_centralWidget"));
    panelLayout = new QVBoxLayout(central);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    // The stretch is always the layout's last item: showWidget inserts at count() - 1 so that
    // panels stay above it.
    panelLayout->addStretch(1);
    setCentralWidget(central);
    // The busy overlays made over the central widget are watched for their showing.
    central->installEventFilter(this);
    actionExit = new QAction(QObject::tr("Exit"), this);
    actionExit->setObjectName(QStringLiteral("m_actionExit"));
    actionExit->setShortcut(QKeySequence::Quit);
    addAction(actionExit);
    // The hook is read when the action triggers, so hooks installed after construction still take
    // effect.
    connect(actionExit, &QAction::triggered, this, [] {
        if (hooks().exit)
            hooks().exit();
    });
    // The panels hear of every participant who joins or leaves.
    ParticipantsManager::participantsManager.setNotices(&panelsManager);
    // Dialogs open above the window while it stays on top.
    new DialogStacking(this);
    // Deferred with a zero timer so the check runs after the focus change has been handled, not in
    // the middle of it.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (focused && focused == windowHandle())
            QTimer::singleShot(0, this, &MainWindow::matchActivationToFocus);
    });
}

MainWindow::~MainWindow() {
    // The participants manager holds a pointer to this window's panelsManager; clearing it stops
    // notices reaching a destroyed object.
    ParticipantsManager::participantsManager.setNotices(nullptr);
}

QSharedPointer<MainWindow> MainWindow::Instance() {
    // Built lazily on first use; exists() never reaches this.
    if (!instance())
        instance().reset(new MainWindow());
    return instance();
}

bool MainWindow::exists() {
    return !instance().isNull();
}

void MainWindow::Delete() {
    // The window is destroyed only when no other QSharedPointer copy still holds it.
    instance().reset();
}

QSharedPointer<MainWindow> MainWindow::exchangeInstanceForTests(QSharedPointer<MainWindow> window) {
    QSharedPointer<MainWindow> previous = std::move(instance());
    instance() = std::move(window);
    // Points the participants' notices at the new window's panels, or at none when the new
    // instance is null.
    ParticipantsManager::participantsManager.setNotices(instance() ? &instance()->panelsManager
                                                                   : nullptr);
    return previous;
}

void MainWindow::registerPanel(const QSharedPointer<Panel>& panel) {
    panelsManager.registerPanel(panel);
}

QSharedPointer<Panel> MainWindow::getPanel(Panel::PanelID id) const {
    // Linear search in registration order; with two panels of one id, the first one wins.
    for (const QSharedPointer<Panel>& panel : panelsManager.getPanels())
        if (panel->getID() == id)
            return panel;
    return {};
}

int MainWindow::indexOf(QWidget* widget) const {
    return widget ? panelLayout->indexOf(widget) : -1;
}

void MainWindow::hideAllPanels() {
    for (const QSharedPointer<Panel>& panel : panelsManager.getPanels())
        if (panel->isVisible())
            panel->hidePanel();
}

void MainWindow::initMainWindow() {
    // The flag is set before any work, so a nested or repeated call returns at once.
    if (initialised)
        return;
    initialised = true;
    toolbar = addToolBar(QObject::tr("Panels"));
    toolbar->setObjectName(QStringLiteral("m_toolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    // A panel is built only when a non-empty factory exists for its id; a factory that returns
    // null is skipped. The company logo falls back to the window's own panel only when no factory
    // is given for it.
    for (Panel::PanelID id : panelOrder()) {
        const auto factory = hooks().panelFactories.find(id);
        if (factory != hooks().panelFactories.end() && factory->second) {
            if (QSharedPointer<Panel> panel = factory->second())
                registerPanel(panel);
        } else if (id == Panel::PanelID::CompanyLogo) {
            registerPanel(QSharedPointer<CompanyLogoPanel>::create());
        }
    }
    for (const QSharedPointer<Panel>& panel : panelsManager.getPanels()) {
        QPushButton* button = panel->getToolbarButton();
        // The company logo shows by itself, without a button, as do panels that want none.
        if (!button || !panel->hasButton() || panel->getID() == Panel::PanelID::CompanyLogo)
            continue;
        panel->setToolbarAction(toolbar->addWidget(button));
        const Panel::PanelID id = panel->getID();
        // Captures the id, not the panel, and looks the panel up again at click time.
        connect(button, &QPushButton::clicked, this,
                [this, id] { updatePanelsDependencyAction(getPanel(id)); });
    }
    if (ConfigurationManager* settings = settingsStore())
        connect(settings, &ConfigurationManager::updateActionButtons, this,
                &MainWindow::onUpdateActionButtons, Qt::DirectConnection);
    if (hooks().connectPanels)
        hooks().connectPanels(*this);

    // Windows the user drags stick to the screens' edges.
    SnappingWidget::addDefaultScreenAxes();
    SnappingWidget::setSnapMargin(10);

    // Fixed width scales the design width, e.g. 250 at a factor of 1.5 gives 375 pixels.
    setFixedWidth(int(WINDOW_WIDTH * DPITools::getWScaleFactorDPI()));
    applyHeight();
    onUpdateActionButtons();
}

void MainWindow::activatePanel(Panel::PanelID id) {
    if (const QSharedPointer<Panel> panel = getPanel(id))
        panel->showPanel();
}

void MainWindow::showJoinSessionPanel() {
    if (hooks().startParametersPending && hooks().startParametersPending())
        return;
    activatePanel(Panel::PanelID::JoinSession);
}

void MainWindow::initAudioPanel() {
    if (QSharedPointer<Panel> panel = getPanel(Panel::PanelID::VoiceSession))
        if (!panel->getWidget())
            panel->createWidget(centralWidget());
}

void MainWindow::disableButtons() {
    if (!toolbar)
        return;
    // Only actions that were enabled are recorded, so enableButtons leaves alone those disabled
    // for other reasons; a second call records nothing new.
    for (QAction* action : toolbar->actions()) {
        if (!action->isEnabled())
            continue;
        disabledActions.append(action);
        action->setEnabled(false);
    }
}

void MainWindow::enableButtons() {
    // QPointer turns null when an action is deleted, so deleted actions are skipped rather than
    // touched.
    for (const QPointer<QAction>& action : disabledActions)
        if (action)
            action->setEnabled(true);
    disabledActions.clear();
}

void MainWindow::reapplyWindowFlags(Qt::WindowFlags flags) {
    // Changing the flags hides a window; put it back where it was.
    const bool wasVisible = isVisible();
    const bool wasActive = isActiveWindow();
    // Geometry is taken before setWindowFlags, because the new flags can move the window; a hidden
    // window only gets its place back.
    const QRect place = geometry();
    setWindowFlags(flags);
    setGeometry(place);
    if (!wasVisible)
        return;
    show();
    if (wasActive)
        activateWindow();
    QTimer::singleShot(0, this, &MainWindow::matchActivationToFocus);
}

void MainWindow::matchActivationToFocus() {
    // A new native window (new flags) may get the input focus from the window manager before Qt
    // counts the widget as shown: Qt then keeps the window focused but no widget window active.
    // Keys still reach the fields, but no field hears that it gained or lost the focus, so the
    // settings fields, saved when they are left, were never saved.
    QWindow* focused = QGuiApplication::focusWindow();
    // Acts only while this window holds the focus, is visible and Qt has a different active
    // window, so repeated calls change nothing.
    if (focused && focused == windowHandle() && isVisible() && QApplication::activeWindow() != this)
        QApplication::setActiveWindow(this);
}

void MainWindow::setMainWndAlwaysOnTop(bool onTop) {
    const Qt::WindowFlags flags = windowFlags();
    // Returns early when the flag already matches, because reapplying flags hides and re-creates
    // the native window.
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    reapplyWindowFlags(onTop ? flags | Qt::WindowStaysOnTopHint
                             : flags & ~Qt::WindowFlags(Qt::WindowStaysOnTopHint));
}

void MainWindow::setShowInSystemTrayEnabled(bool enabled) {
    // Atomic so any thread may write while the GUI thread reads.
    showInSystemTray.store(enabled);
}

void MainWindow::onUpdateActionButtons() {
    if (!onGuiThread(this)) {
        // Re-posts the call to the window's own thread and returns, so toolbar actions are only
        // touched there.
        QMetaObject::invokeMethod(this, &MainWindow::onUpdateActionButtons, Qt::QueuedConnection);
        return;
    }
    for (const QSharedPointer<Panel>& panel : panelsManager.getPanels())
        if (QAction* action = panel->getToolbarAction())
            action->setVisible(panel->canShowInMainWindow());
    emit actionButtonsUpdated();
}

void MainWindow::updatePanelsDependencyAction(QSharedPointer<Panel> panel) {
    if (!panel)
        return;
    if (hooks().stopBlinking)
        hooks().stopBlinking(panel->getToolbarButton());
    // A hidden panel shows only if preshow() agrees; otherwise nothing is shown, but the button
    // state below is still corrected.
    if (!panel->isVisible()) {
        if (panel->preshow()) {
            Panel* previous = lastShown.data();
            // Outside a session one panel shows at a time: the last shown one hides unless it is
            // this panel or already hidden.
            if (!isSessionRunning() && previous && previous != panel.data() &&
                previous->isVisible())
                previous->hidePanel();
            panel->showPanel();
        }
    } else if (panel->isRolledUp()) {
        panel->rollDownPanel();
    } else {
        panel->rollUpPanel();
    }
    // The click toggled the button by itself; it follows the panel instead.
    panel->setButtonState(panel->isVisible() && !panel->isRolledUp());
}

void MainWindow::forgetLastShownPanel(Panel* panel) {
    // Only clears the record when it names this panel, so forgetting a panel that was not the last
    // shown one changes nothing.
    if (lastShown == panel)
        lastShown = nullptr;
}

int MainWindow::heightOf(QWidget* widget) const {
    // A panel widget reports its own current (possibly rolled) height; a widget with equal minimum
    // and maximum height has that fixed height; any other widget falls back to its size hint.
    if (auto* panelWidget = qobject_cast<IPanelWidget*>(widget))
        return panelWidget->getCurrentHeight();
    if (widget->minimumHeight() == widget->maximumHeight())
        return widget->minimumHeight();
    return widget->sizeHint().height();
}

void MainWindow::applyHeight() {
    const int toolbarHeight = toolbar && !toolbar->isHidden() ? toolbar->sizeHint().height() : 0;
    // For example, a 30-pixel toolbar, an empty stack and a shown overlay with an 80-pixel hint at
    // factor 1.0 give max(0, 96) + 30 = 126.
    setFixedHeight(toolbarHeight + std::max(stackHeight, busyRoom()));
}

int MainWindow::busyRoom() const {
    // The overlay covers whatever panels show; with none shown (the start hides the join form,
    // the exit every panel) the window opens below its toolbar for it, or the wait would look
    // like an empty window.
    constexpr int kLeastRoom = 96;
    int room = 0;
    if (const QWidget* central = centralWidget())
        for (const WaitingDialog* overlay :
             central->findChildren<WaitingDialog*>(QString(), Qt::FindDirectChildrenOnly))
            if (!overlay->isHidden())
                room = std::max({room, overlay->sizeHint().height(),
                                 int(kLeastRoom * DPITools::getHScaleFactorDPI())});
    return room;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The overlay gets this filter when it is polished, so its first Show event already reaches
    // the filter.
    if (watched == centralWidget() && type == QEvent::ChildPolished) {
        // Polished on its first showing, before its show event: fully made by then.
        if (auto* overlay = qobject_cast<WaitingDialog*>(static_cast<QChildEvent*>(event)->child()))
            overlay->installEventFilter(this);
    } else if ((type == QEvent::Show || type == QEvent::Hide) &&
               qobject_cast<WaitingDialog*>(watched)) {
        // Any overlay showing or hiding recomputes the height, because busyRoom depends on which
        // overlays are shown.
        applyHeight();
    }
    // Never swallows an event; the base class still sees each one.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::onPanelHeightChanged(QSharedPointer<Panel> panel, int oldHeight, int newHeight) {
    // While a panel rolls, rollUp and rollDown adjust stackHeight themselves, and a rolled-up
    // panel's height is not meant to change, so these reports are ignored here.
    if (!panel || panel->isProcessing() || panel->isRolledUp())
        return;
    stackHeight += newHeight - oldHeight;
    applyHeight();
    // Activates the layout at once so the widgets take the new height without waiting for a
    // deferred layout pass.
    centralWidget()->layout()->activate();
}

void MainWindow::correctHeight(int delta) {
    // Does not call applyHeight; the window keeps its size until the next height change.
    stackHeight += delta;
}

void MainWindow::showWidget(QWidget* widget, bool atTop) {
    if (!widget || indexOf(widget) >= 0)
        return;
    const int height = heightOf(widget);
    widget->setFixedHeight(height);
    // The stretch at the end keeps the widgets at the top.
    panelLayout->insertWidget(atTop ? 0 : panelLayout->count() - 1, widget);
    stackHeight += height;
    applyHeight();
    widget->show();
    emit panelsChanged();
}

void MainWindow::hideWidget(QWidget* widget, bool hide) {
    if (!widget || indexOf(widget) < 0)
        return;
    panelLayout->removeWidget(widget);
    // Measured after removal but before hiding, with the widget's current height, so a rolled-up
    // widget subtracts only its title-bar height.
    stackHeight -= heightOf(widget);
    applyHeight();
    if (hide)
        widget->hide();
    emit panelsChanged();
}

void MainWindow::showInstant(Panel* panel) {
    IPanelWidget* widget = panel ? panel->getWidget() : nullptr;
    if (!widget)
        return;
    const bool wasRolledUp = panel->isRolledUp();
    // Reset to full height first, so heightOf (which reads the current height) adds the full
    // height to stackHeight.
    widget->setCurrentHeight(widget->getOriginalHeight());
    showWidget(widget, false);
    panel->setRolledUp(false);
    panel->setLabelSized(false);
    // Again, now that the panel no longer counts as rolled up.
    emit panelsChanged();
    // The balloon is offered only when the panel was not rolled up before this call.
    if (!wasRolledUp)
        widget->offerBalloon();
}

void MainWindow::hideInstant(Panel* panel) {
    IPanelWidget* widget = panel ? panel->getWidget() : nullptr;
    if (!widget)
        return;
    widget->hideBalloon();
    hideWidget(widget, true);
}

void MainWindow::rollUp(Panel* panel) {
    IPanelWidget* widget = panel ? panel->getWidget() : nullptr;
    if (!widget)
        return;
    widget->hideBalloon();
    panel->setProcessing(true);
    // Runs at least one step; each step shrinks stackHeight by what the widget lost and resizes
    // the window, until the widget clears its step flag.
    do {
        stackHeight -= widget->decrementHeight(IPanelWidget::AppearanceLabel);
        applyHeight();
    } while (widget->getStepFlag());
    panel->setProcessing(false);
    panel->setRolledUp(true);
    panel->setLabelSized(true);
    panel->setFullSizeFlag(false);
    emit panelsChanged();
}

void MainWindow::rollDown(Panel* panel) {
    IPanelWidget* widget = panel ? panel->getWidget() : nullptr;
    if (!widget)
        return;
    panel->setProcessing(true);
    do {
        // Mirror of rollUp: each step adds what the widget gained.
        stackHeight += widget->incrementHeight();
        applyHeight();
    } while (widget->getStepFlag());
    panel->setProcessing(false);
    panel->setRolledUp(false);
    panel->setLabelSized(false);
    panel->setFullSizeFlag(true);
    emit panelsChanged();
}

void MainWindow::updateMacActivationPolicy() {
    // Regular outside a session; during one, prohibited while a full-screen presentation is
    // detected, otherwise accessory.
    int policy = platform::getMacActivationPolicyRegular();
    if (isSessionRunning())
        policy = platform::mac_detectProhibitedFullScreen()
                     ? platform::getMacActivationPolicyProhibited()
                     : platform::getMacActivationPolicyAccessory();
    platform::setMacActivationPolicy(policy);
}

void MainWindow::activateMainWindow() {
    // A minimized window is restored first, since show() alone does not restore it.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    // A presentation shown full screen keeps the front.
    if (!platform::mac_detectProhibitedFullScreen())
        platform::mac_bringToFront(winId());
}

void MainWindow::hideMainWindow() {
    hide();
}

void MainWindow::retranslate() {
    setWindowTitle(QObject::tr("Pandello+"));
    actionExit->setText(QObject::tr("Exit"));
    // Panels keep their own tooltips; the hook then covers the controller's texts before the
    // signal tells listeners.
    for (const QSharedPointer<Panel>& panel : panelsManager.getPanels())
        panel->retranslateToolbarTooltip();
    if (hooks().retranslate)
        hooks().retranslate();
    emit retranslated();
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange)
        emit activationChanged(isActiveWindow());
    else if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base class still handles every change event after this one.
    QMainWindow::changeEvent(event);
}

void MainWindow::customEvent(QEvent* event) {
    // An event the dispatcher does not handle goes on to the base class.
    if (!PolimorfEvent::dispatch(event))
        QMainWindow::customEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // With a tray icon to bring it back, closing only hides the window; without one the user
    // would have no way back, so closing quits.
    event->ignore();
    if (QSystemTrayIcon::isSystemTrayAvailable())
        hide();
    else if (hooks().exit)
        hooks().exit();
}

void FullScreenStatusEvent::executeEvent() {
    // Checks existence first, so the event never creates the window.
    if (MainWindow::exists())
        MainWindow::Instance()->updateMacActivationPolicy();
}
