/*
 * Keeps the list of shareable items, mirrors it to registered listeners, and runs a 300 ms timer
 * that captures the screen for previews. Items live in `items` under itemLock. Each change is made
 * under that lock, which is released before notifyAll walks the listeners under the recursive
 * listenerLock, so a listener may call back in. initialize rebuilds the five fixed items from
 * kIcons at the enum's indices; applications added later go right after them. Each timer tick
 * refreshes the enabled and disabled application ids and, when a preview is wanted, takes or
 * reuses a screen and passes it to the services' filter. Of the items, only the own-windows item
 * reaches the desktop monitor, through enableLayeredWindows.
 */
#include "ui/session/sharedscreen/curtainmanager.h"

#include "codec/videoframe.h"
#include "model/participantsmanager.h"
#include "presenter/desktopdetector.h"
#include "presenter/desktopmonitor.h"
#include "ui/session/sharedscreen/curtainservices.h"

#include <QCoreApplication>

String getProcessFileName(unsigned long pid, const Array<ProcessInfo, int>& list) {
    for (int i = list.getCount() - 1; i >= 0; --i)
        if (list[i].pid == pid)
            return list[i].fileName;
    return String("???");
}

namespace {

// The order must match the Item enum, because initialize adds one item per icon and the enum
// values then serve as their indices.
const char* const kIcons[CurtainManager::ItemCount] = {
    ":/images/app_sel/new_apps.png", ":/images/app_sel/desktop.png",
    ":/images/app_sel/taskbar.png", ":/images/app_sel/wallpaper.png",
    ":/images/tray/ti_viewers.png"};

} // namespace

CurtainManager::CurtainManager(QObject* parent)
    : QObject(parent), desktopMonitor(DesktopMonitor::getInstance(true)) {
    onCreate();
}

// The timer is stopped first so that no tick runs during teardown; this object's reference is
// dropped before the shared instance is released.
CurtainManager::~CurtainManager() {
    timer.stop();
    desktopMonitor.clear();
    DesktopMonitor::releaseInstance();
}

void CurtainManager::onCreate() {
    sasMode = true;
    allShown = false;
    timer.setInterval(300);
    timer.setSingleShot(false);
    // UniqueConnection keeps a repeated onCreate from connecting onTimer twice.
    connect(&timer, &QTimer::timeout, this, &CurtainManager::onTimer, Qt::UniqueConnection);
    timer.start();
}

template <typename Call> void CurtainManager::notifyAll(Call call) {
    std::lock_guard<std::recursive_mutex> hold(listenerLock);
    // A listener may register or unregister from inside its call; a copy keeps the walk safe.
    const Array<EventListener*, int> snapshot = listeners;
    for (EventListener* listener : snapshot)
        call(listener);
}

void CurtainManager::initialize() {
    const auto services = CurtainServices::current();
    // A missing hook counts as hidden, which turns off capture of layered windows below.
    ownWindowsHidden = !services->areOwnWindowsHidden || services->areOwnWindowsHidden();
    if (desktopMonitor)
        desktopMonitor->enableLayeredWindows(!ownWindowsHidden);
    // A missing hook means SAS mode is off.
    sasMode = services->isSASMode && services->isSASMode();
    {
        std::lock_guard<std::mutex> hold(itemLock);
        items.clear();
        runningApplications.clear();
        runningProcesses.clear();
    }
    // Listeners are told only after itemLock is released, because they may read the items from
    // inside their calls.
    notifyListCleared();
    for (const char* icon : kIcons)
        addElement(0, QString(), QString(), QIcon(QString::fromLatin1(icon)), false);
    retranslate();
    fillList();
    // In SAS mode every item is shown, the own windows included, and that turns on layered-window
    // capture.
    if (sasMode) {
        for (int i = 0, n = getItemCount(); i < n; ++i)
            setItemState(i, true);
        allShown = true;
    }
    // Set last, so coverScreen ignores frames until the list is complete.
    initialized = true;
}

void CurtainManager::retranslate() {
    setItemText(NewApplications, tr("New Applications"), tr("New Applications"));
    setItemText(Desktop, tr("Desktop"), tr("Desktop"));
    setItemText(TaskbarAndSystem, tr("Taskbar & System Windows"), tr("Taskbar and System windows"));
    setItemText(Wallpaper, tr("Wallpaper"), tr("Wallpaper"));
    const QString name = tr("Pandello+");
    setItemText(OwnWindows, name, name);
}

void CurtainManager::setItemText(int index, const QString& text, const QString& tooltip) {
    QIcon icon;
    {
        std::lock_guard<std::mutex> hold(itemLock);
        // An out-of-range index is ignored without notice. The icon is copied under the lock so
        // that the notification can run unlocked.
        if (index < 0 || index >= items.getCount())
            return;
        items[index].text = text;
        items[index].tooltip = tooltip;
        icon = items[index].icon;
    }
    notifyItemChanged(index, text, tooltip, icon);
}

void CurtainManager::addElement(int id, const QString& text, const QString& tooltip,
                                const QIcon& icon, bool shown) {
    ItemInfo item;
    item.id = id;
    item.shown = shown;
    item.text = text;
    item.tooltip = tooltip;
    item.icon = icon;
    {
        std::lock_guard<std::mutex> hold(itemLock);
        items.append(item);
        // A new application goes in front of the older ones, right after the fixed items.
        if (items.getCount() > ItemCount + 1) {
            // Example: with applications A and B at indices 5 and 6, appending C at 7 and swapping
            // down to index 5 gives C, A, B, so the newest comes first.
            for (int i = items.getCount() - 1; i > ItemCount; --i)
                std::swap(items[i], items[i - 1]);
        }
    }
    notifyItemAdded(id, text, tooltip, icon, shown);
}

void CurtainManager::fillList() {
    // The platform lists no applications, so every application item is stale.
    for (;;) {
        // Each pass removes one stale item. The lock is released before notifyItemRemoved, and the
        // next pass rescans from the first application index.
        int stale = -1;
        {
            std::lock_guard<std::mutex> hold(itemLock);
            for (int i = ItemCount; i < items.getCount(); ++i) {
                bool listed = false;
                for (int pid : runningApplications)
                    listed = listed || pid == items[i].id;
                if (!listed) {
                    stale = i;
                    items.remove(i, 1);
                    break;
                }
            }
        }
        if (stale < 0)
            return;
        notifyItemRemoved(stale);
    }
}

void CurtainManager::update() {
    fillList();
    // applicationLock guards the two id arrays, and getEnabledDisabledApplications takes itemLock
    // inside it; the locks are taken in that order.
    std::lock_guard<std::mutex> hold(applicationLock);
    getEnabledDisabledApplications(enabledApplications, disabledApplications);
}

void CurtainManager::getEnabledDisabledApplications(Array<int, int>& enabled,
                                                    Array<int, int>& disabled) {
    enabled.clear();
    disabled.clear();
    std::lock_guard<std::mutex> hold(itemLock);
    // Only application items are sorted; the fixed items never appear in either array.
    for (int i = ItemCount; i < items.getCount(); ++i)
        (items[i].shown ? enabled : disabled).append(items[i].id);
}

void CurtainManager::setItemState(int index, bool shown) {
    {
        std::lock_guard<std::mutex> hold(itemLock);
        if (index < 0 || index >= items.getCount())
            return;
        items[index].shown = shown;
    }
    // Of the items, only the own-windows one also switches layered-window capture and updates
    // ownWindowsHidden.
    if (index == OwnWindows) {
        ownWindowsHidden = !shown;
        if (desktopMonitor)
            desktopMonitor->enableLayeredWindows(shown);
    }
    notifyItemStateChanged(index, shown);
}

bool CurtainManager::getItemState(int index) const {
    std::lock_guard<std::mutex> hold(itemLock);
    if (index < 0 || index >= items.getCount())
        return false;
    // For the fixed items the answer does not come from their stored flag: new applications and
    // wallpaper read false, desktop and taskbar read true, and own windows reads ownWindowsHidden.
    // Only application items report their flag.
    switch (index) {
    case NewApplications:
    case Wallpaper:
        return false;
    case Desktop:
    case TaskbarAndSystem:
        return true;
    case OwnWindows:
        return !ownWindowsHidden;
    default:
        return items[index].shown;
    }
}

int CurtainManager::getItemCount() const {
    std::lock_guard<std::mutex> hold(itemLock);
    return items.getCount();
}

// Each item goes through setItemState, so every listener hears of each change before allShown is
// set.
void CurtainManager::showAll() {
    for (int i = 0, n = getItemCount(); i < n; ++i)
        setItemState(i, true);
    allShown = true;
}

void CurtainManager::hideAll() {
    for (int i = 0, n = getItemCount(); i < n; ++i)
        setItemState(i, false);
    allShown = false;
}

// Unlike setItemState, this touches neither ownWindowsHidden nor the desktop monitor. Only the
// upper bound is checked; the callers pass fixed indices.
void CurtainManager::setFixedItemHidden(int index, bool hide) {
    {
        std::lock_guard<std::mutex> hold(itemLock);
        if (items.getCount() <= index)
            return;
        items[index].shown = !hide;
    }
    notifyItemStateChanged(index, !hide);
}

void CurtainManager::setHideDesktop(bool hide) {
    setFixedItemHidden(Desktop, hide);
}

void CurtainManager::setHideTaskbarAndSystem(bool hide) {
    setFixedItemHidden(TaskbarAndSystem, hide);
}

void CurtainManager::setHideWallpaper(bool hide) {
    setFixedItemHidden(Wallpaper, hide);
}

void CurtainManager::setHideLumo2(bool hide) {
    setItemState(OwnWindows, !hide);
    ownWindowsHidden = hide;
}

// The argument is not used; only a properties notification goes out.
void CurtainManager::setShowNewApps(bool) {
    notifyPropertiesUpdated();
}

void CurtainManager::setCurtainColor(int colour) {
    notifyColorChanged(colour);
}

void CurtainManager::updateProperties() {
    notifyPropertiesUpdated();
}

void CurtainManager::onUpdateParticipantList() {
    // Kept atomic because onTimer reads it on each tick.
    viewerCount = ParticipantsManager::participantsManager.getViewersCount();
}

void CurtainManager::addEventListener(EventListener* listener) {
    if (!listener)
        return;
    std::lock_guard<std::recursive_mutex> hold(listenerLock);
    // A listener already registered gets no second registration and no second replay.
    for (EventListener* known : listeners)
        if (known == listener)
            return;
    listeners.append(listener);
    listener->lockGUI();
    Array<ItemInfo, int> snapshot;
    {
        std::lock_guard<std::mutex> items_(itemLock);
        snapshot = items;
    }
    // The fixed items in index order, then the applications in the order they were added.
    const int count = snapshot.getCount();
    for (int i = 0; i < count; ++i) {
        // Applications are stored newest first, so they are read back from the end. Example: with
        // count 7, i = 5 reads index 6 (the oldest) and i = 6 reads index 5.
        const ItemInfo& item = snapshot[i <= OwnWindows ? i : count + OwnWindows - i];
        listener->onItemAdded(item.id, item.text, item.tooltip, QIcon(item.icon), item.shown);
    }
    // -1 is the colour getCurtainColor reports.
    listener->onColorChanged(-1);
    listener->unlockGUI();
}

void CurtainManager::removeEventListener(EventListener* listener) {
    if (!listener)
        return;
    // Waiting on listenerLock means that a walk in progress on another thread, which holds the
    // lock during its calls, finishes before the listener is removed.
    std::lock_guard<std::recursive_mutex> hold(listenerLock);
    for (int i = listeners.getCount() - 1; i >= 0; --i)
        if (listeners[i] == listener)
            listeners.remove(i, 1);
}

bool CurtainManager::hasEventListener(EventListener* listener) const {
    std::lock_guard<std::recursive_mutex> hold(listenerLock);
    for (EventListener* known : listeners)
        if (known == listener)
            return true;
    return false;
}

void CurtainManager::coverScreen(VideoFrame*) {
    // allShown becomes true only when every item, fixed ones included, is shown; an empty list
    // also gives true.
    if (!initialized.load() || !DesktopDetector::checkDesktop())
        return;
    bool all = true;
    {
        std::lock_guard<std::mutex> hold(itemLock);
        for (const ItemInfo& item : items)
            all = all && item.shown;
    }
    allShown = all;
}

int CurtainManager::hitTest(int x, int y) const {
    std::lock_guard<std::mutex> hold(hitTestLock);
    return hitTestForTests ? hitTestForTests(x, y) : 1;
}

void CurtainManager::setHitTestForTests(std::function<int(int x, int y)> answer) {
    std::lock_guard<std::mutex> hold(hitTestLock);
    hitTestForTests = std::move(answer);
}

void CurtainManager::notifyPreviewUpdated(VideoFrame* frame) {
    notifyAll([frame](EventListener* listener) {
        // Only visible listeners get the frame, and the call runs under listenerLock, so a removal
        // waits for it to finish.
        if (listener->isVisible())
            listener->onPreviewUpdated(frame);
    });
}

void CurtainManager::onTimer() {
    // The application lists are refreshed on every tick, even when no preview follows.
    update();
    const auto services = CurtainServices::current();
    const bool presenter = services->isSessionCreator && services->isSessionCreator();
    const bool linkUp = services->isLinkUp && services->isLinkUp();
    // In the creator's own session, with the link up and at least one viewer, the tick ends after
    // the refresh.
    if (presenter && linkUp && viewerCount.load() != 0)
        return;
    // The lock is held through the capture, so no listener can be removed while a frame is taken.
    std::lock_guard<std::recursive_mutex> hold(listenerLock);
    bool anyVisible = false;
    for (EventListener* listener : listeners)
        anyVisible = anyVisible || listener->isVisible();
    if (!anyVisible || !desktopMonitor)
        return;
    // While paused, the last captured screen is reused instead of a new capture.
    const bool paused = services->isPausedForPreview();
    desktopMonitor->checkScreenResolution();
    VideoFrame* frame =
        paused ? desktopMonitor->getLastScreen() : desktopMonitor->captureScreen(nullptr, 0);
    // No picture this time: the previews keep the last one.
    if (!frame || frame->width <= 0 || frame->height <= 0)
        return;
    if (services->filterScreen)
        services->filterScreen(frame, dirtyRects);
}

void CurtainManager::notifyItemAdded(int id, const QString& text, const QString& tooltip,
                                     const QIcon& icon, bool shown) {
    // Capturing by reference is enough because notifyAll makes its calls before it returns.
    notifyAll([&](EventListener* listener) {
        listener->onItemAdded(id, text, tooltip, QIcon(icon), shown);
    });
}

void CurtainManager::notifyItemRemoved(int index) {
    notifyAll([index](EventListener* listener) { listener->onItemRemoved(index); });
}

void CurtainManager::notifyItemChanged(int index, const QString& text, const QString& tooltip,
                                       const QIcon& icon) {
    notifyAll([&](EventListener* listener) { listener->onItemChanged(index, text, tooltip, icon); });
}

void CurtainManager::notifyItemStateChanged(int index, bool shown) {
    notifyAll([=](EventListener* listener) { listener->onItemStateChanged(index, shown); });
}

void CurtainManager::notifyListCleared() {
    notifyAll([](EventListener* listener) { listener->onListCleared(); });
}

void CurtainManager::notifyPropertiesUpdated() {
    notifyAll([](EventListener* listener) { listener->onPropertiesUpdated(); });
}

void CurtainManager::notifyColorChanged(int colour) {
    notifyAll([colour](EventListener* listener) { listener->onColorChanged(colour); });
}
