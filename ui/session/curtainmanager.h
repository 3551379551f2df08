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
    // The participants changed; the shared windows' list follows.
    void onUpdateParticipantList() {}
    // The interface language changed: the shareable items' labels follow. None are listed yet.
    void retranslate() { ++retranslations; }
    int retranslationCount() const { return retranslations; }

private:
    bool initialised = false;
    int retranslations = 0;
};
