#include "config/profileconfigurationpreferences.h"

namespace {
const char kElement[] = "ProfileConfigurationPreferences";
}

const XMLRecord::Switch<ProfileConfigurationPreferences>
    ProfileConfigurationPreferences::xmlSwitches[3] = {
        {"InstantScreenBuildup", &ProfileConfigurationPreferences::instantScreenBuildup},
        {"SessionPassword", &ProfileConfigurationPreferences::sessionPassword},
        {"AutomaticallyStartRecording",
         &ProfileConfigurationPreferences::automaticallyStartRecording},
};

XMLItem ProfileConfigurationPreferences::asXmlItem() const {
    return XMLRecord::write(kElement, *this, xmlSwitches);
}

void ProfileConfigurationPreferences::load(const XMLItem& item) {
    XMLRecord::read(item, kElement, *this, xmlSwitches);
}
