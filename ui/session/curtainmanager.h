#pragma once

#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <cstdint>

// The presenter's list of shareable items (new applications, desktop, taskbar and system,
// wallpaper, own windows) and what is shown of them.
class CurtainManager : public QObject {
    Q_OBJECT
public:
    // A receiver of the preview pictures and item changes while it is registered.
    class EventListener {
    public:
        virtual ~EventListener() = default;
    };

    explicit CurtainManager(QObject* parent = nullptr) : QObject(parent) {}

    // Registers a receiver once; a second registration of the same one changes nothing.
    void addEventListener(EventListener* listener) {
        QMutexLocker hold(&listenerLock);
        if (listener && !listeners.contains(listener))
            listeners.append(listener);
    }
    void removeEventListener(EventListener* listener) {
        QMutexLocker hold(&listenerLock);
        listeners.removeAll(listener);
    }
    bool hasEventListener(EventListener* listener) const {
        QMutexLocker hold(&listenerLock);
        return listeners.contains(listener);
    }

    // Prepares the list of shared applications.
    void initialize() { initialised = true; }
    bool isInitialized() const { return initialised; }
    // The colour hidden items are painted with, packed ARGB: opaque white.
    uint32_t getCurtainColor() const { return 0xFFFFFFFFu; }
    // Items: 0 new applications, 1 desktop, 2 taskbar and system, 3 wallpaper, 4 own windows.
    enum Item { NewApplications, Desktop, TaskbarAndSystem, Wallpaper, OwnWindows, ItemCount };
    // Sets whether an item is shown and tells the listeners; an unknown item changes nothing.
    void setItemState(int item, bool shown) {
        if (item < 0 || item >= ItemCount)
            return;
        itemStates[item] = shown;
        emit itemStateChanged(item, shown);
    }
    bool getItemState(int item) const {
        return item >= 0 && item < ItemCount ? itemStates[item] : false;
    }
    // The whiteboard's overlay, kept out of the shared picture's curtain, and its click-through
    // pointer; the window manager here needs neither, so these do nothing.
    static void registerWhiteboardWindow(quintptr) {}
    static void registerViewerClickPointer(quintptr) {}
    static void unregisterViewerClickPointer(quintptr) {}
    // Whether layered windows are covered; nothing to cover on this platform.
    void setCoverLayeredWindows(bool) {}
    // The participants changed; the shared windows' list follows.
    void onUpdateParticipantList() {}
    // The interface language changed: the shareable items' labels follow. None are listed yet.
    void retranslate() { ++retranslations; }
    int retranslationCount() const { return retranslations; }

signals:
    void itemStateChanged(int item, bool shown);

private:
    bool itemStates[ItemCount] = {true, true, true, true, true};
    mutable QRecursiveMutex listenerLock;
    QList<EventListener*> listeners;
    bool initialised = false;
    int retranslations = 0;
};
