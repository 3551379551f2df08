/*
 * Saves the two free-version switches as one element and reads them back, both through XMLRecord
 * and driven by the switch table below.
 */
#include "config/freeversionpreferences.h"

namespace {
const char kFreeVersionPreferencesElement[] = "FreeVersionPreferences";
}

// Each row pairs a child element name with the member it fills, so adding a switch means adding a
// row here and raising the array size.
const XMLRecord::Switch<FreeVersionPreferences> FreeVersionPreferences::xmlSwitches[2] = {
    {"HideFreeVersionNotification", &FreeVersionPreferences::hideNotification},
    {"HideAccountRegistrationWindow", &FreeVersionPreferences::hideRegistrationWindow},
};

XMLItem FreeVersionPreferences::asXmlItem() const {
    return XMLRecord::write(kFreeVersionPreferencesElement, *this, xmlSwitches);
}

void FreeVersionPreferences::load(const XMLItem& item) {
    XMLRecord::read(item, kFreeVersionPreferencesElement, *this, xmlSwitches);
}
