/*
 * Writes and reads the five visibility flags as children of an "ApplicationSelectionPreferences"
 * element. xmlSwitches pairs each child name with a member pointer, and XMLRecord::write and
 * XMLRecord::read walk that table, so asXmlItem and load follow whatever it lists.
 */
#include "config/applicationselectionpreferences.h"

namespace {
const char kApplicationSelectionPreferencesElement[] = "ApplicationSelectionPreferences";
}

// A new flag needs an entry here, and the count 5 here and in the header must grow with it.
const XMLRecord::Switch<ApplicationSelectionPreferences>
    ApplicationSelectionPreferences::xmlSwitches[5] = {
        {"NewApplicationsAreVisible", &ApplicationSelectionPreferences::newApplicationsAreVisible},
        {"DesktopIsVisible", &ApplicationSelectionPreferences::desktopIsVisible},
        {"TaskbarAndSystemAreVisible",
         &ApplicationSelectionPreferences::taskbarAndSystemAreVisible},
        {"WallpaperIsVisible", &ApplicationSelectionPreferences::wallpaperIsVisible},
        {"CorvantaIsVisible", &ApplicationSelectionPreferences::corvantaIsVisible},
};

XMLItem ApplicationSelectionPreferences::asXmlItem() const {
    return XMLRecord::write(kApplicationSelectionPreferencesElement, *this, xmlSwitches);
}

void ApplicationSelectionPreferences::load(const XMLItem& item) {
    XMLRecord::read(item, kApplicationSelectionPreferencesElement, *this, xmlSwitches);
}
