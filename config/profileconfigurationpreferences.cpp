/*
 * Maps the three start-up switches to their XML children through one table; the table order is the
 * order of the written children, and each name is what readers of the element look for, so
 * renaming one stops them finding it.
 */
#include "config/profileconfigurationpreferences.h"

namespace {
const char kProfileConfigurationPreferencesElement[] = "ProfileConfigurationPreferences";
}

const XMLRecord::Switch<ProfileConfigurationPreferences>
    ProfileConfigurationPreferences::xmlSwitches[3] = {
        {"InstantScreenBuildup", &ProfileConfigurationPreferences::instantScreenBuildup},
        {"SessionPassword", &ProfileConfigurationPreferences::sessionPassword},
        {"AutomaticallyStartRecording",
         &ProfileConfigurationPreferences::automaticallyStartRecording},
};

XMLItem ProfileConfigurationPreferences::asXmlItem() const {
    return XMLRecord::write(kProfileConfigurationPreferencesElement, *this, xmlSwitches);
}

void ProfileConfigurationPreferences::load(const XMLItem& item) {
    XMLRecord::read(item, kProfileConfigurationPreferencesElement, *this, xmlSwitches);
}
