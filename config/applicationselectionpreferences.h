#pragma once

#include "config/xmlrecord.h"

// What the viewers see of the presenter's desktop: the five items of the presenter's screen
// curtain, in this order. Everything is shown by default. Element
// "ApplicationSelectionPreferences".
class ApplicationSelectionPreferences {
public:
    bool showNewApps() const { return newApplicationsAreVisible; }
    void setShowNewApps(bool on) { newApplicationsAreVisible = on; }
    bool isDesktopVisible() const { return desktopIsVisible; }
    void setDesktopIsVisible(bool on) { desktopIsVisible = on; }
    bool areTaskbarAndSystemVisible() const { return taskbarAndSystemAreVisible; }
    void setTaskbarAndSystemAreVisible(bool on) { taskbarAndSystemAreVisible = on; }
    bool isWallpaperVisible() const { return wallpaperIsVisible; }
    void setWallpaperIsVisible(bool on) { wallpaperIsVisible = on; }
    // This program's own windows.
    bool isCorvantaVisible() const { return corvantaIsVisible; }
    void setCorvantaIsVisible(bool on) { corvantaIsVisible = on; }

    XMLItem asXmlItem() const;
    // Every field from an element of exactly the record's name (a missing child reads as off);
    // any other element changes nothing.
    void load(const XMLItem& item);

private:
    static const XMLRecord::Switch<ApplicationSelectionPreferences> xmlSwitches[5];

    bool newApplicationsAreVisible = true;
    bool desktopIsVisible = true;
    bool taskbarAndSystemAreVisible = true;
    bool wallpaperIsVisible = true;
    bool corvantaIsVisible = true;
};
