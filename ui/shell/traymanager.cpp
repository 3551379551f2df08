/*
 * Runs the application's tray icon. It rebuilds the icon's context menu for the current session
 * state, picks the icon picture and tool tip, shows notices, and blinks the icon while the
 * connection is lost. TrayManager learns about the session through the Hooks table of optional
 * std::function members and acts through it as well, so each hook is tested before it is called
 * and a missing one counts as false, zero or empty. VESKTray is the icon itself: its one-second
 * timer asks the manager about expiry notices and about a pending automatic start or join. Menus
 * and the icon exist only after createTrayManager(); until then notices are held and rebuilds
 * return early. For state(), 0 means no session, 2 selects the viewer menu and any other value the
 * presenter menu.
 */
#include "ui/shell/traymanager.h"

#include "model/participantinfo.h"
#include "platform/desktopnotifier.h"
#include "platform/windowhelpers.h"
#include "runtime/log.h"
#include "runtime/sessiontools.h"
#include "ui/shell/mainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QMenu>
#include <QThread>
#include <utility>

namespace {

// The expiry notices, tightest last.
struct ExpiryMark {
    // Time left, in seconds, at or below which the notice is due; checkExpiry walks the array from
    // its start, so the values must fall from entry to entry.
    int seconds;
    const char* text;
};
// Example: with 250 s left, the index passes 600 and 300 and stops before 60, because 250 is not
// at or below 60.
const ExpiryMark kExpiryMarks[] = {
    {600, QT_TRANSLATE_NOOP("TrayManager", "Session will expire in\n10 minutes.")},
    {300, QT_TRANSLATE_NOOP("TrayManager", "Session will expire in\n5 minutes.")},
    {60, QT_TRANSLATE_NOOP("TrayManager", "Session will expire in\none minute.")},
};
// Bounds the index that checkExpiry keeps in marksShown.
constexpr int kMarkCount = 3;

// Looks a picture up in the Qt resource system, e.g. "ti_active" becomes
// ":/images/tray/ti_active.png"; Q_ASSERT checks the name only in debug builds.
QIcon trayPicture(const QString& name) {
    // A name outside the list would have no picture behind it: the list is what the resource
    // test checks.
    Q_ASSERT(TrayManager::pictureNames().contains(name));
    return QIcon(QStringLiteral(":/images/tray/%1.png").arg(name));
}

// Milliseconds since the first call, from a function-local static timer that C++ initializes once,
// even across threads; unlike the wall clock it never goes backwards.
qint64 systemMonotonicMs() {
    static QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

} // namespace

// Every name that setIcon and blinkStep may pass to trayPicture.
QStringList TrayManager::pictureNames() {
    return {QStringLiteral("vesk_icon"),         QStringLiteral("ti_connecting"),
            QStringLiteral("ti_active"),         QStringLiteral("ti_viewers"),
            QStringLiteral("ti_viewer"),         QStringLiteral("ti_paused"),
            QStringLiteral("ti_remote_control"), QStringLiteral("ti_switching_presenter"),
            QStringLiteral("ti_blank")};
}

// ---- VESKTray ----

VESKTray::VESKTray(TrayManager& manager) : manager(manager) {
    // Lets signals that carry a time_t, such as checkExpiredTime, travel through queued
    // connections.
    qRegisterMetaType<time_t>("time_t");
    setObjectName(QStringLiteral("m_trayIcon"));
    // Runs for as long as the icon exists; each tick may check expiry and always checks the
    // automatic connection.
    secondTimer.setInterval(1000);
    connect(&secondTimer, &QTimer::timeout, this, &VESKTray::onSecondTick);
    secondTimer.start();
}

// Expiry counts only while the presenter-role hook returns true; without that hook it is never
// checked.
void VESKTray::onSecondTick() {
    const TrayManager::Hooks& hooks = manager.hooks();
    if (hooks.isPresenterRole && hooks.isPresenterRole())
        checkExpiry();
    checkAutomaticConnect();
}

void VESKTray::checkExpiry() {
    const TrayManager::Hooks& hooks = manager.hooks();
    // A missing hook or a non-positive value means there is no deadline: the value is still
    // emitted for listeners, and the marks are left as they are.
    const time_t expiry = hooks.expiryTime ? hooks.expiryTime() : 0;
    if (expiry <= 0) {
        emit checkExpiredTime(expiry);
        return;
    }
    if (expiry != markedExpiry) {
        // A new expiry (a later notice extends the session): its marks start afresh.
        markedExpiry = expiry;
        marksShown = 0;
    }
    // Uses the manager's wall clock, which setClock can replace. Example: expiry 1000 and now 700
    // give 300 s left.
    const time_t left = expiry - manager.wallSeconds();
    emit checkExpiredTime(left);
    if (left <= 0)
        return;
    // Each mark once, when the time left first reaches it; a late tick that jumped past
    // several marks shows only the tightest one.
    int reached = marksShown;
    // Example: marksShown 0 and 250 s left moves reached to 2, so only the five-minute text shows;
    // the one-minute text follows once, when 60 s or less are left.
    while (reached < kMarkCount && left <= kExpiryMarks[reached].seconds)
        ++reached;
    if (reached > marksShown) {
        marksShown = reached;
        // The tr() context "TrayManager" matches the one the texts were marked with by
        // QT_TRANSLATE_NOOP.
        manager.showNotificator(TrayManager::tr(kExpiryMarks[reached - 1].text));
    }
}

// Makes at most one automatic start or join over the icon's lifetime; until then every tick tries
// again.
void VESKTray::checkAutomaticConnect() {
    if (autoConnectDone)
        return;
    const TrayManager::Hooks& hooks = manager.hooks();
    TrayManager::AutoConnect create;
    TrayManager::AutoConnect join;
    // A start wins: the join hook is not asked once the create hook returns true. Each hook fills
    // the AutoConnect it is given.
    const bool wantsCreate = hooks.autoCreateSession && hooks.autoCreateSession(create);
    const bool wantsJoin = !wantsCreate && hooks.autoJoinSession && hooks.autoJoinSession(join);
    if (!wantsCreate && !wantsJoin)
        return;
    const TrayManager::AutoConnect& wanted = wantsCreate ? create : join;
    // wanted.time is in seconds and is scaled to milliseconds for the comparison, e.g. 5 waits
    // until msSinceStart() reaches 5000.
    if (manager.msSinceStart() < qint64(wanted.time) * 1000)
        return;
    // A running or connecting session only postpones the attempt: autoConnectDone stays false, so
    // a later tick tries again.
    const bool busy = manager.state() != 0 || (hooks.isConnecting && hooks.isConnecting());
    if (busy)
        return;
    // Latched before the signal goes out: from here on every tick returns at once, whatever the
    // start or join leads to.
    autoConnectDone = true;
    logInfo(QStringLiteral("VESKTray: automatic %1 after %2 s")
                .arg(wantsCreate ? QStringLiteral("start") : QStringLiteral("join"))
                .arg(wanted.time));
    if (wantsCreate)
        emit startSessionKey(wanted.key, wanted.password, wanted.screenName, false);
    else
        emit joinSessionKey(wanted.key, wanted.password, wanted.screenName);
    if (hooks.markStartedAsAutoCreated)
        hooks.markStartedAsAutoCreated();
}

// ---- TrayManager ----

TrayManager::TrayManager(QObject* parent) : QObject(parent) {
    // The anchor for msSinceStart(); setClock sets it again, because readings from two different
    // clocks cannot be compared.
    startMs = monotonicMs();
    // The timer is only configured here; checkConnectionLost starts it.
    blinkTimer.setInterval(kBlinkIntervalMs);
    connect(&blinkTimer, &QTimer::timeout, this, &TrayManager::blinkStep);
}

TrayManager::~TrayManager() {
    // The balloon hook's lambda captures this, so an empty function takes its place before the
    // manager goes.
    DesktopNotifier::setBalloonHook({});
    // Qt's D-Bus tray gives each action of a menu it shows an entry of its own, which Qt deletes
    // when the action leaves the menu but not when the menu goes: the menus let their actions go
    // first, submenus after the menu that holds them.
    for (QMenu* menu : {trayMenu.get(), switchMenu.data(), remoteMenu.data()})
        if (menu)
            menu->clear();
}

void TrayManager::setHooks(const Hooks& hooks) {
    // Overwrites the whole table, including anything setExitHandler or setSessionStateSource put
    // there before; call those after this.
    hook = hooks;
}

// Each member of the replacement may be empty, and each empty one falls back to the system clock
// on its own.
void TrayManager::setClock(const Clock& replacement) {
    clock = replacement;
    startMs = monotonicMs();
}

qint64 TrayManager::monotonicMs() const {
    return clock.monotonicMs ? clock.monotonicMs() : systemMonotonicMs();
}

time_t TrayManager::wallSeconds() const {
    return clock.wallSeconds ? clock.wallSeconds() : std::time(nullptr);
}

void TrayManager::setExitHandler(std::function<void()> handler) {
    hook.exit = std::move(handler);
}

void TrayManager::setSessionStateSource(std::function<bool()> sessionRunning) {
    // Only the first wiring uses it; an installed state hook is more precise.
    if (!hook.sessionState && sessionRunning)
        hook.sessionState = [sessionRunning] { return sessionRunning() ? 1 : 0; };
}

// Without a state hook the manager reports 0, so the menus and icon show the no-session state.
int TrayManager::state() const {
    return hook.sessionState ? hook.sessionState() : 0;
}

QList<QSharedPointer<ParticipantInfo>> TrayManager::participantList() const {
    return hook.participants ? hook.participants() : QList<QSharedPointer<ParticipantInfo>>();
}

// The first listed participant with remoteControlStatus set holds control; the result is null when
// there is none, and callers test it as a bool.
QSharedPointer<ParticipantInfo> TrayManager::holder() const {
    for (const auto& participant : participantList())
        if (participant && participant->remoteControlStatus)
            return participant;
    return {};
}

// Tried in order: the panels hook, then the main window's panel manager, then an empty list.
QList<QSharedPointer<Panel>> TrayManager::panelList() const {
    if (hook.panels)
        return hook.panels();
    if (MainWindow::exists())
        return MainWindow::Instance()->getPanelsManager()->getPanels();
    return {};
}

// Builds only once; later calls return at once. switchMenu and remoteMenu are Qt children of
// presenterMenu and are deleted with it.
void TrayManager::createTrayManager() {
    if (tray)
        return;
    mainMenu = std::make_unique<QMenu>();
    mainMenu->setObjectName(QStringLiteral("m_trayMenu"));
    viewerMenu = std::make_unique<QMenu>();
    viewerMenu->setObjectName(QStringLiteral("m_trayViewerMenu"));
    presenterMenu = std::make_unique<QMenu>();
    presenterMenu->setObjectName(QStringLiteral("m_trayPresenterMenu"));
    waitingMenu = std::make_unique<QMenu>();
    waitingMenu->setObjectName(QStringLiteral("m_trayWaitingMenu"));
    trayMenu = std::make_unique<QMenu>();
    trayMenu->setObjectName(QStringLiteral("m_trayIconMenu"));
    switchMenu = new QMenu(tr("Switch Presenter"), presenterMenu.get());
    switchMenu->setObjectName(QStringLiteral("m_menuSwitchPresenter"));
    remoteMenu = new QMenu(tr("Give Control"), presenterMenu.get());
    remoteMenu->setObjectName(QStringLiteral("m_menuRemoteControl"));

    // The icon keeps a reference to the manager and reads its hooks on every tick.
    tray = std::make_unique<VESKTray>(*this);
    tray->setIcon(trayPicture(QStringLiteral("vesk_icon")));
    tray->setToolTip(tr("Pandello+"));
    connect(tray.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Only a plain click (Trigger) toggles the main window; other activation reasons
                // do nothing here.
                if (reason == QSystemTrayIcon::Trigger)
                    onTrayIconClick();
            });
    // Without a notification service the notice goes to the icon's balloon, when the desktop
    // has a tray to show it; with neither only the log line remains.
    DesktopNotifier::setBalloonHook([this](const QString& text, const QString& title) {
        // balloonShown is emitted even when no balloon could be shown.
        if (tray && tray->isVisible() && QSystemTrayIcon::isSystemTrayAvailable())
            tray->showMessage(title, text);
        emit balloonShown(text);
    });
    // Shown once the caller has made the icon visible, as every later notice is.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // std::exchange leaves the list empty, so each held notice is delivered once, in the
            // order it arrived.
            const QStringList held = std::exchange(heldNotices, {});
            for (const QString& text : held)
                platform::macNotificationMessage(text, QStringLiteral("Pandello+"));
        },
        Qt::QueuedConnection);
    // Panels shown or hidden from the window's toolbar, or by the program, tick their entries too;
    // the icon's menu holds the state menu's own entries, so ticking those ticks what opens.
    connect(trayMenu.get(), &QMenu::aboutToShow, this, &TrayManager::refreshPanelTicks);
    if (MainWindow::exists())
        connect(MainWindow::Instance().data(), &MainWindow::panelsChanged, this,
                &TrayManager::refreshPanelTicks);
    // Builds the first menu at once, so the icon has a context menu before any state change.
    customizeMenu();
}

void TrayManager::retranslate() {
    if (!tray)
        return;
    // The submenu titles and the tool tip are set again here; customizeMenu recreates every entry
    // through tr(), so their texts follow the new language.
    switchMenu->setTitle(tr("Switch Presenter"));
    remoteMenu->setTitle(tr("Give Control"));
    tray->setToolTip(currentToolTip());
    customizeMenu();
}

void TrayManager::setTrayVisible(bool visible) {
    if (tray)
        tray->setVisible(visible);
}

// ---- Notices ----

void TrayManager::showNotificator(QString text) {
    // An empty text is dropped before the log line; a non-empty one is logged at once on the
    // calling thread, and only the showing is queued.
    if (text.isEmpty())
        return;
    logInfo(QStringLiteral("TrayManager::showNotificator: %1").arg(text));
    // Widget and bus work belong to the GUI thread: whoever calls, the notice is shown there.
    QMetaObject::invokeMethod(
        this, [this, text] { showOnGuiThread(text); }, Qt::QueuedConnection);
}

// The composer runs later on the manager's thread, so it sees the state at delivery; an empty
// result is dropped without a log line.
void TrayManager::showNotificator(std::function<QString()> compose) {
    QMetaObject::invokeMethod(
        this,
        [this, compose = std::move(compose)] {
            const QString text = compose();
            if (text.isEmpty())
                return;
            logInfo(QStringLiteral("TrayManager::showNotificator: %1").arg(text));
            showOnGuiThread(text);
        },
        Qt::QueuedConnection);
}

void TrayManager::showOnGuiThread(const QString& text) {
    // In a session a notice needs the notificationsAllowed hook to return true, and without that
    // hook it is dropped; in state 0 every notice passes.
    if (state() != 0 && !(hook.notificationsAllowed && hook.notificationsAllowed())) {
        logDebug("TrayManager: the session's features forbid notices");
        return;
    }
    // Before createTrayManager the notice goes to heldNotices, which the call queued there
    // delivers; notificatorShown is emitted either way.
    if (!tray) {
        logDebug("TrayManager: the notice waits for the icon");
        heldNotices.append(text);
    } else {
        platform::macNotificationMessage(text, QStringLiteral("Pandello+"));
    }
    emit notificatorShown(text);
}

// ---- Icon and tool tip ----

void TrayManager::setAppropriateIconAndTooltip(bool force) {
    Q_UNUSED(force)
    if (QThread::currentThread() == thread()) {
        refreshIconAndTooltip();
        return;
    }
    QMetaObject::invokeMethod(
        this, [this] { refreshIconAndTooltip(); }, Qt::QueuedConnection);
}

// The name is kept even without an icon, so blinkStep and shownIconName can bring it back.
void TrayManager::setIcon(const QString& name) {
    iconName = name;
    if (tray)
        tray->setIcon(trayPicture(name));
}

void TrayManager::refreshIconAndTooltip() {
    // A refresh ends the connection-lost blink of the icon (the viewer window's goes on).
    iconBlinking = false;
    // Reset so that shownIconName reports the real picture after the refresh.
    blankShown = false;
    const int current = state();
    QString name = QStringLiteral("vesk_icon");
    // Priority: connecting first; in state 1 a pending switch, then pause, then a control holder,
    // then more than one listed participant, else active; state 2 gets the viewer picture.
    // Example: a presenter with two participants and no holder gets ti_viewers.
    if (hook.isConnecting && hook.isConnecting())
        name = QStringLiteral("ti_connecting");
    else if (current == 1) {
        if (switchPending)
            name = QStringLiteral("ti_switching_presenter");
        else if (hook.isPaused && hook.isPaused())
            name = QStringLiteral("ti_paused");
        else if (holder())
            name = QStringLiteral("ti_remote_control");
        else if (participantList().size() > 1)
            name = QStringLiteral("ti_viewers");
        else
            name = QStringLiteral("ti_active");
    } else if (current == 2) {
        name = QStringLiteral("ti_viewer");
    }
    setIcon(name);
    if (tray)
        tray->setToolTip(currentToolTip());
    customizeMenu();
    // true for any state other than 0.
    emit iconAndTooltipRefreshed(current != 0);
}

QString TrayManager::currentToolTip() const {
    QString tip = tr("Pandello+");
    const QString key = hook.sessionKey ? hook.sessionKey() : QString();
    // The session ID line appears only in a session with a non-empty key, formatted by
    // SessionTools::getGUIKey.
    if (state() != 0 && !key.isEmpty())
        tip += QLatin1Char('\n') + tr("Session ID: %1").arg(SessionTools::getGUIKey(key));
    if (switchPending)
        tip += QLatin1Char('\n') + tr("Switching the presenter to %1").arg(candidateName);
    return tip;
}

// ---- Menus ----

QAction* TrayManager::addAction(QMenu* menu, const char* name, const QString& text,
                                std::function<void()> run) {
    // The entry's callable runs between raising and lowering inAction. A customizeMenu call made
    // meanwhile only queues a rebuild, because clearing the menu would delete the QAction whose
    // triggered signal is still being delivered.
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, run = std::move(run)] {
        // Only the outermost of nested triggers lowers the flag again.
        const bool outer = !inAction;
        inAction = true;
        if (run)
            run();
        if (outer)
            inAction = false;
    });
    return action;
}

// e.g. hookCall(&Hooks::leaveSession) gives a callable that reads hook.leaveSession through the
// member pointer when triggered, and does nothing if it is empty.
std::function<void()> TrayManager::hookCall(std::function<void()> Hooks::*member) {
    // Read when chosen, so that hooks installed after the menu was built are the ones run.
    return [this, member] {
        if (hook.*member)
            (hook.*member)();
    };
}

QMenu* TrayManager::currentMenu() const {
    return shownMenu;
}

// During the blank phase of a blink this reports "ti_blank" rather than the remembered name.
QString TrayManager::shownIconName() const {
    return blankShown ? QStringLiteral("ti_blank") : iconName;
}

void TrayManager::customizeMenu() {
    if (!mainMenu)
        return;
    // rebuildQueued folds repeated calls into one queued rebuild; the queued call lowers the flag
    // first, and by then the action's inAction bracket has closed.
    if (inAction) {
        if (!rebuildQueued) {
            rebuildQueued = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    rebuildQueued = false;
                    customizeMenu();
                },
                Qt::QueuedConnection);
        }
        return;
    }
    // First out of the icon's menu: a state menu's clear() then deletes its old entries, which it
    // keeps (and findChild() would find) while another widget still shows them.
    if (trayMenu)
        trayMenu->clear();
    const int current = state();
    // With no hook a default-constructed UserFeatures decides which feature entries appear.
    const UserFeatures features = hook.userFeatures ? hook.userFeatures() : UserFeatures();
    // An empty hook reads as false.
    const auto flag = [](const std::function<bool()>& read) { return read && read(); };
    QMenu* menu = mainMenu.get();

    // Menu by state: state 0 while waiting for a presenter gets waitingMenu with only Leave, the
    // rest of state 0 gets mainMenu, state 2 viewerMenu, and anything else presenterMenu; each is
    // cleared before it is filled.
    if (current == 0 && flag(hook.isWaitingForPresenter)) {
        menu = waitingMenu.get();
        menu->clear();
        addAction(menu, "m_actionLeaveSession", tr("Leave Session"),
                  hookCall(&Hooks::leaveSession));
    } else if (current == 0) {
        menu->clear();
        QAction* join = addAction(menu, "m_actionJoinSession", tr("Join Session"),
                                  [this] { onMenuJoinSession(); });
        join->setCheckable(true);
        // Ticked while the panel is visible and not rolled up; if several panels match, the last
        // one decides.
        for (const auto& panel : panelList())
            if (panel && panel->getID() == Panel::PanelID::JoinSession)
                join->setChecked(panel->isVisible() && !panel->isRolledUp());
        addAction(menu, "m_actionStartSession", tr("Start Session"),
                  [this] { emit startSessionUseProfile(true); });
        // The account and profile entries exist only with their panels.
        for (const auto& panel : panelList()) {
            if (!panel)
                continue;
            QAction* entry = nullptr;
            if (panel->getID() == Panel::PanelID::AccountInformation)
                entry = addAction(menu, "m_actionAccountInformation", tr("Account Information"),
                                  [this] { onMenuAccountInformation(); });
            else if (panel->getID() == Panel::PanelID::ProfileManager)
                entry = addAction(menu, "m_actionProfileManager", tr("Profile Manager"),
                                  [this] { onMenuProfileManager(); });
            if (!entry)
                continue;
            entry->setCheckable(true);
            entry->setChecked(panel->isVisible() && !panel->isRolledUp());
        }
    } else if (current == 2) {
        menu = viewerMenu.get();
        menu->clear();
        // A viewer holding control gets Stop; otherwise Request appears only when the feature is
        // on and nobody holds control.
        if (flag(hook.viewerHoldsControl))
            addAction(menu, "m_actionStopRemoteControl", tr("Stop Remote Control"),
                      hookCall(&Hooks::stopViewerRemoteControl));
        else if (features.isRemoteControlEnabled() && !holder())
            // The presenter is asked; its answer comes back as control given or refused.
            addAction(menu, "m_actionRequestRemoteControl", tr("Request Remote Control"),
                      hookCall(&Hooks::requestRemoteControl));
        // An organizer who views may take the presenter role: its own program asks it, and the
        // presenter is asked to stop once it said yes. While that is under way it may withdraw.
        if (switchPending)
            addCancelSwitchPresenter(menu);
        else if (features.isSwitchPresenterEnabled() && flag(hook.isOrganizer) &&
                 hook.ownParticipantId)
            addAction(menu, "m_actionBecomePresenter", tr("Become Presenter"), [this] {
                // Checked again when triggered, because setHooks may have replaced the table since
                // the menu was built.
                if (hook.switchPresenter && hook.ownParticipantId)
                    hook.switchPresenter(hook.ownParticipantId());
            });
        addAction(menu, "m_actionShowViewerWindow", tr("Show Viewer Window"),
                  hookCall(&Hooks::showViewerWindow));
        if (features.isRecordingEnabled() && flag(hook.recordingAllowed)) {
            QAction* recording = addAction(menu, "m_actionRecording", tr("Recording"),
                                           hookCall(&Hooks::toggleRecording));
            recording->setCheckable(true);
            recording->setChecked(flag(hook.isRecording));
        }
        // Keeps Leave apart from the entries above it.
        menu->addSeparator();
        addAction(menu, "m_actionLeaveSession", tr("Leave Session"),
                  hookCall(&Hooks::leaveSession));
    } else {
        menu = presenterMenu.get();
        menu->clear();
        // Both submenus are refilled on every rebuild so they follow the participant list; addMenu
        // adds the submenu's own menuAction.
        if (features.isSwitchPresenterEnabled()) {
            fillSwitchPresenterMenu();
            menu->addMenu(switchMenu);
        }
        if (features.isRemoteControlEnabled()) {
            fillRemoteControlMenu();
            menu->addMenu(remoteMenu);
        }
        if (features.isLockSessionEnabled()) {
            QAction* lock = addAction(menu, "m_actionLockSession", tr("Lock Session"),
                                      hookCall(&Hooks::lockSession));
            lock->setCheckable(true);
            lock->setChecked(flag(hook.isLocked));
        }
        if (features.isPauseEnabled()) {
            QAction* pause = addAction(menu, "m_actionPauseSession", tr("Pause Session"),
                                       hookCall(&Hooks::pauseSession));
            pause->setCheckable(true);
            pause->setChecked(flag(hook.isPaused));
        }
        if (features.isRecordingEnabled() && flag(hook.recordingAllowed)) {
            QAction* recording = addAction(menu, "m_actionRecording", tr("Recording"),
                                           hookCall(&Hooks::toggleRecording));
            recording->setCheckable(true);
            recording->setChecked(flag(hook.isRecording));
        }
        addAction(menu, "m_actionBackMonitor", tr("Floating Back Monitor"),
                  hookCall(&Hooks::toggleBackMonitor));
        menu->addSeparator();
        addAction(menu, "m_actionEndSession", tr("End Session"), hookCall(&Hooks::endSession));
        addAction(menu, "m_actionLeaveSession", tr("Leave Session"),
                  hookCall(&Hooks::leaveSession));
    }
    // Every state menu ends with the panel entries and Exit.
    addCommonEntries(menu);
    // Remembered for refreshPanelTicks, setEntryChecked and currentMenu().
    shownMenu = menu;
    if (tray && trayMenu) {
        // The tray menu gets the same QAction objects; the state menu still owns them, which is
        // why trayMenu is cleared at the top before any state menu is cleared. The context menu is
        // set only when it is not already the icon's.
        trayMenu->addActions(menu->actions());
        if (tray->contextMenu() != trayMenu.get())
            tray->setContextMenu(trayMenu.get());
    }
    emit menuRebuilt();
}

void TrayManager::addCommonEntries(QMenu* menu) {
    // The separator is added only before the first qualifying panel, so no stray separator appears
    // when no panel qualifies.
    bool separated = false;
    for (const auto& panel : panelList()) {
        if (!panel || !panel->canShowInTrayMenu())
            continue;
        // These have entries of their own.
        const Panel::PanelID id = panel->getID();
        if (id == Panel::PanelID::JoinSession || id == Panel::PanelID::AccountInformation ||
            id == Panel::PanelID::ProfileManager)
            continue;
        if (!separated) {
            menu->addSeparator();
            separated = true;
        }
        QAction* action =
            addAction(menu, "", panel->getToolbarTooltip(), [this, panel] { togglePanel(panel); });
        // Renamed after creation to the name panelEntryName gives, e.g. id 7 becomes
        // "m_actionPanel7", so refreshPanelTicks can find it.
        action->setObjectName(QStringLiteral("m_actionPanel%1").arg(int(id)));
        action->setCheckable(true);
        action->setChecked(panel->isVisible() && !panel->isRolledUp());
    }
    menu->addSeparator();
    QAction* exit = addAction(menu, "m_actionTrayExit", tr("Exit"), hookCall(&Hooks::exit));
    Q_UNUSED(exit)
}

namespace {

// Must agree with the object names customizeMenu and addCommonEntries give, because
// refreshPanelTicks finds entries by these names.
QString panelEntryName(Panel::PanelID id) {
    switch (id) {
    case Panel::PanelID::JoinSession:
        return QStringLiteral("m_actionJoinSession");
    case Panel::PanelID::AccountInformation:
        return QStringLiteral("m_actionAccountInformation");
    case Panel::PanelID::ProfileManager:
        return QStringLiteral("m_actionProfileManager");
    default:
        return QStringLiteral("m_actionPanel%1").arg(int(id));
    }
}

} // namespace

void TrayManager::togglePanel(const QSharedPointer<Panel>& panel) {
    const QSharedPointer<MainWindow> window =
        MainWindow::exists() ? MainWindow::Instance() : QSharedPointer<MainWindow>();
    // A hidden or minimized window shows none of its panels: the entry brings the panel into
    // view with the window, rather than take away a panel the user cannot see.
    const bool windowShown = !window || (window->isVisible() && !window->isMinimized());
    // Cases: a hidden panel is shown; a rolled-up one is rolled down; an open one is hidden only
    // while the window is shown, and otherwise it stays and the window is brought up below.
    if (!panel->isVisible())
        panel->showPanel();
    else if (panel->isRolledUp())
        panel->rollDownPanel();
    else if (windowShown)
        panel->hidePanel();
    // window is non-null here, because windowShown is true whenever there is no window.
    if (!windowShown && panel->isVisible())
        window->activateMainWindow();
    // Rebuilds so the ticks follow; when called from a menu entry the rebuild is queued.
    customizeMenu();
}

void TrayManager::refreshPanelTicks() {
    // Updates the ticks in place without clearing anything, so it can run while a menu is about to
    // show. Entries are found by object name among shownMenu's children; a panel without an entry
    // finds nothing.
    if (!shownMenu)
        return;
    for (const auto& panel : panelList()) {
        if (!panel)
            continue;
        if (auto* entry = shownMenu->findChild<QAction*>(panelEntryName(panel->getID())))
            entry->setChecked(panel->isVisible() && !panel->isRolledUp());
    }
}

// This and the next two handlers toggle the first panel with their ID; with no such panel they do
// nothing.
void TrayManager::onMenuJoinSession() {
    for (const auto& panel : panelList())
        if (panel && panel->getID() == Panel::PanelID::JoinSession) {
            togglePanel(panel);
            return;
        }
}

void TrayManager::onMenuAccountInformation() {
    for (const auto& panel : panelList())
        if (panel && panel->getID() == Panel::PanelID::AccountInformation) {
            togglePanel(panel);
            return;
        }
}

void TrayManager::onMenuProfileManager() {
    for (const auto& panel : panelList())
        if (panel && panel->getID() == Panel::PanelID::ProfileManager) {
            togglePanel(panel);
            return;
        }
}

void TrayManager::addCancelSwitchPresenter(QMenu* menu) {
    addAction(menu, "m_actionCancelSwitchPresenter", tr("Cancel Presenter Switch"), [this] {
        // The cancel hook is optional; the pending state is cleared locally in any case.
        if (hook.cancelSwitchPresenter)
            hook.cancelSwitchPresenter();
        // A cancelled switch waits for nothing any more.
        onSwitchPresenterFinished();
    });
}

void TrayManager::fillSwitchPresenterMenu() {
    if (!switchMenu)
        return;
    switchMenu->clear();
    // While a switch is pending the submenu holds only the cancel entry.
    if (switchPending) {
        addCancelSwitchPresenter(switchMenu);
        return;
    }
    const QList<QSharedPointer<ParticipantInfo>> people = participantList();
    QSharedPointer<ParticipantInfo> presenter;
    int added = 0;
    for (const auto& participant : people) {
        if (!participant)
            continue;
        // The current presenter gets no entry, but is kept to label the placeholder.
        if (participant->presenter) {
            presenter = participant;
            continue;
        }
        const int id = participant->id;
        const QString name = participant->name;
        QAction* action = addAction(switchMenu, "", name, [this, id, name] {
            if (hook.switchPresenter)
                hook.switchPresenter(id);
            // The controller's switch marks it too; without one the entry still shows it.
            onSwitchPresenterAsked(name);
        });
        action->setObjectName(QStringLiteral("m_actionSwitchTo%1").arg(id));
        action->setData(id);
        // Enabled only when at least two participants are listed and the target may present or is
        // an organizer.
        action->setEnabled(people.size() >= 2 &&
                           (participant->canPresenter || participant->organizer));
        ++added;
    }
    // With no candidates a disabled placeholder shows the presenter's name, or the no-viewers text
    // when no presenter is listed.
    if (added == 0) {
        QAction* none = switchMenu->addAction(presenter ? presenter->name : tr("«no viewers»"));
        none->setObjectName(QStringLiteral("m_actionNoViewers"));
        none->setEnabled(false);
    }
}

void TrayManager::fillRemoteControlMenu() {
    if (!remoteMenu)
        return;
    remoteMenu->clear();
    const QSharedPointer<ParticipantInfo> current = holder();
    if (current) {
        // The stop key is Ctrl+Esc on this platform.
        QString text = tr("Disable (Ctrl+F12)");
        // The replacement acts on the translated text, so a translation that does not contain
        // "F12" stays as it is.
        text.replace(QLatin1String("F12"), QLatin1String("ESC"));
        addAction(remoteMenu, "m_actionDisableRemoteControl", text,
                  [this] { stopRemoteControl(); });
        remoteMenu->addSeparator();
    }
    for (const auto& participant : participantList()) {
        if (!participant || participant->presenter)
            continue;
        // Captured by value, so the entry keeps the participant object alive and reads its status
        // when triggered.
        QSharedPointer<ParticipantInfo> chosen = participant;
        QAction* action = addAction(remoteMenu, "", participant->name, [this, chosen] {
            // The checkable entry has just unticked itself; the rebuild restores the ticks from
            // the participants' status.
            if (chosen->remoteControlStatus) {
                // The holder stays the holder; "Disable" takes control back.
                customizeMenu();
                return;
            }
            startRemoteControl(chosen);
        });
        action->setObjectName(QStringLiteral("m_actionControlTo%1").arg(participant->id));
        action->setData(participant->id);
        action->setCheckable(true);
        action->setChecked(participant->remoteControlStatus);
        action->setEnabled(participant->canRemoteControl);
    }
    // The submenu is greyed out when it has no entries at all.
    remoteMenu->setEnabled(!remoteMenu->actions().isEmpty());
}

QMenu* TrayManager::getSwitchPresenterMenu() {
    // Skipped while an entry's action runs, because clearing switchMenu would delete the action
    // being triggered. The returned menu shares switchMenu's actions; without a main window it has
    // no parent, and the caller must delete it.
    if (!inAction)
        fillSwitchPresenterMenu();
    // Same pattern as getSwitchPresenterMenu, over remoteMenu's actions.
    QWidget* parent = MainWindow::exists() ? MainWindow::Instance()->centralWidget() : nullptr;
    auto* menu = new QMenu(parent);
    if (switchMenu)
        menu->addActions(switchMenu->actions());
    return menu;
}

QMenu* TrayManager::getRemoteControlMenu() {
    if (!inAction)
        fillRemoteControlMenu();
    QWidget* parent = MainWindow::exists() ? MainWindow::Instance()->centralWidget() : nullptr;
    auto* menu = new QMenu(parent);
    if (remoteMenu)
        menu->addActions(remoteMenu->actions());
    return menu;
}

// Hides the window when it is shown and not minimized, and otherwise brings it up.
void TrayManager::onTrayIconClick() {
    if (!MainWindow::exists())
        return;
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    if (window->isVisible() && !window->isMinimized())
        window->hideMainWindow();
    else
        window->activateMainWindow();
}

// ---- Remote control ----

void TrayManager::startRemoteControl(QSharedPointer<ParticipantInfo> participant) {
    if (!participant)
        return;
    logInfo(QStringLiteral("startRemoteControl, viewer_id: %1").arg(participant->id));
    // A different earlier holder is first marked and told it lost control; then the new one is
    // granted, marked and told. Choosing the same holder grants it again.
    const QSharedPointer<ParticipantInfo> previous = holder();
    if (previous && previous->id != participant->id) {
        if (hook.setRemoteControlStatus)
            hook.setRemoteControlStatus(previous->id, false);
        if (hook.sendRemoteControlStatus)
            hook.sendRemoteControlStatus(previous->id, false);
    }
    if (hook.grantRemoteControl)
        hook.grantRemoteControl(participant->id);
    if (hook.setRemoteControlStatus)
        hook.setRemoteControlStatus(participant->id, true);
    if (hook.sendRemoteControlStatus)
        hook.sendRemoteControlStatus(participant->id, true);
    // The icon turns to ti_remote_control through holder().
    refreshIconAndTooltip();
}

void TrayManager::stopRemoteControl() {
    const QSharedPointer<ParticipantInfo> current = holder();
    if (!current)
        return;
    logInfo(QStringLiteral("stopRemoteControl, viewer_id: %1").arg(current->id));
    // Revoking takes no ID; the status is set and sent for the holder found above.
    if (hook.revokeRemoteControl)
        hook.revokeRemoteControl();
    if (hook.setRemoteControlStatus)
        hook.setRemoteControlStatus(current->id, false);
    if (hook.sendRemoteControlStatus)
        hook.sendRemoteControlStatus(current->id, false);
    refreshIconAndTooltip();
}

void TrayManager::onSwitchPresenterAsked(const QString& candidate) {
    // Asking again for the same candidate does nothing; a new name replaces the old one and
    // refreshes the icon and tool tip.
    if (switchPending && candidateName == candidate)
        return;
    switchPending = true;
    candidateName = candidate;
    refreshIconAndTooltip();
}

void TrayManager::onSwitchPresenterFinished() {
    if (!switchPending)
        return;
    switchPending = false;
    refreshIconAndTooltip();
}

// ---- Connection lost ----

void TrayManager::onConnectionLost() {
    // Only the first loss starts the delay; later calls are ignored until onConnectionRestored
    // clears the flag.
    if (connectionLost)
        return;
    connectionLost = true;
    lostAtMs = monotonicMs();
    // If the connection comes back before the delay ends, the flag is already cleared and the
    // check returns.
    QTimer::singleShot(kConnectionLostDelayMs, this, &TrayManager::checkConnectionLost);
}

void TrayManager::checkConnectionLost() {
    if (!connectionLost || blinkTimer.isActive())
        return;
    // Measured on the manager's clock, which may run apart from the timer's; e.g. if the delay is
    // 400 ms short, another check is set 400 ms later.
    if (monotonicMs() - lostAtMs < kConnectionLostDelayMs) {
        // Early (a test's clock, or a timer that fired soon): look again when it is due.
        QTimer::singleShot(int(kConnectionLostDelayMs - (monotonicMs() - lostAtMs)), this,
                           &TrayManager::checkConnectionLost);
        return;
    }
    showNotificator(tr("Connection to the session was lost. Reconnecting..."));
    if (state() == 2 && hook.setViewerOverlay)
        hook.setViewerOverlay(true);
    iconBlinking = true;
    phase = 0;
    blinkTimer.start();
    // One step at once, so the first blank and phase appear without waiting a whole interval.
    blinkStep();
}

void TrayManager::blinkStep() {
    if (!connectionLost)
        return;
    // Cycles 1, 2, 3, 4, 1: from 0 the next phase is 1 and from 4 it is 1; 0 stays reserved for no
    // blink.
    phase = phase % 4 + 1;
    if (hook.setViewerBlinkPhase)
        hook.setViewerBlinkPhase(phase);
    if (iconBlinking && tray) {
        // Each step alternates between the blank and the remembered picture; after a refresh
        // lowers iconBlinking the icon stays put while the viewer phase goes on.
        blankShown = !blankShown;
        tray->setIcon(trayPicture(blankShown ? QStringLiteral("ti_blank") : iconName));
    }
}

void TrayManager::onConnectionRestored() {
    // Read before stop(): only a blink that actually ran needs the icon refreshed, and a restore
    // during the delay just clears the flag.
    const bool wasBlinking = blinkTimer.isActive();
    connectionLost = false;
    blinkTimer.stop();
    phase = 0;
    if (hook.setViewerOverlay)
        hook.setViewerOverlay(false);
    if (hook.setViewerBlinkPhase)
        hook.setViewerBlinkPhase(0);
    if (wasBlinking)
        refreshIconAndTooltip();
}

void TrayManager::onSessionCleared() {
    // No refresh of its own; onConnectionRestored refreshes only when a blink was running.
    switchPending = false;
    candidateName.clear();
    onConnectionRestored();
}

// ---- State shown elsewhere ----

void TrayManager::setEntryChecked(const char* name, const std::function<bool()>& state) {
    // At once, even while the entry's own action runs (its rebuild then waits): a checkable
    // entry has toggled itself, whatever the outcome was.
    if (shownMenu)
        if (QAction* entry = shownMenu->findChild<QAction*>(QLatin1String(name)))
            entry->setChecked(state && state());
    // The rebuild then reads the same hooks, or is queued while an action runs.
    customizeMenu();
}

void TrayManager::updateRecordingState() {
    // The entry is ticked first, and then the state is handed on through passRecordingState, as
    // updateLockedState does for the lock.
    setEntryChecked("m_actionRecording", hook.isRecording);
    if (hook.passRecordingState)
        hook.passRecordingState();
}

void TrayManager::updateLockedState() {
    setEntryChecked("m_actionLockSession", hook.isLocked);
    if (hook.passLockedState)
        hook.passLockedState();
}
