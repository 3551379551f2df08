#include "config/freeversionpreferences.h"

namespace {
const char kElement[] = "FreeVersionPreferences";
}

const XMLRecord::Switch<FreeVersionPreferences> FreeVersionPreferences::xmlSwitches[2] = {
    {"HideFreeVersionNotification", &FreeVersionPreferences::hideNotification},
    {"HideAccountRegistrationWindow", &FreeVersionPreferences::hideRegistrationWindow},
};

XMLItem FreeVersionPreferences::asXmlItem() const {
    return XMLRecord::write(kElement, *this, xmlSwitches);
}

void FreeVersionPreferences::load(const XMLItem& item) {
    XMLRecord::read(item, kElement, *this, xmlSwitches);
}
