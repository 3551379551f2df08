#pragma once

#include <QObject>
#include <cstdint>

// The presenter's list of shareable items (new applications, desktop, taskbar and system,
// wallpaper, own windows) and what is shown of them.
class CurtainManager : public QObject {
    Q_OBJECT
public:
    explicit CurtainManager(QObject* parent = nullptr) : QObject(parent) {}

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
    // The participants changed; the shared windows' list follows.
    void onUpdateParticipantList() {}
    // The interface language changed: the shareable items' labels follow. None are listed yet.
    void retranslate() { ++retranslations; }
    int retranslationCount() const { return retranslations; }

signals:
    void itemStateChanged(int item, bool shown);

private:
    bool itemStates[ItemCount] = {true, true, true, true, true};
    bool initialised = false;
    int retranslations = 0;
};
