/*
 * Assembles the session settings from a profile and converts them to and from the element the
 * organizer sends; every member record writes and reads itself, and this file only groups them.
 */
#include "config/sessionsettings.h"

#include "config/profile.h"

namespace {
const char kSessionSettingsElement[] = "SessionSettings";
}

void SessionSettings::setProfile(const Profile& profile) {
    // Plain copy assignment, not load, so no panel button blinks here; the profile's initial
    // viewing direction is not copied.
    presenterFeatures = *profile.getPresenterFeatures();
    viewerFeatures = *profile.getViewerFeatures();
    profileConfigurationPreferences = *profile.getProfileConfigurationPreferences();
    applicationSelectionPreferences = *profile.getApplicationSelectionPreferences();
    pictureQualityValue = profile.getPictureQuality();
}

XMLItem SessionSettings::asXmlItem() const {
    // Each addElement appends a heap copy of the record's element, so the temporaries built below
    // need not outlive this call.
    XMLItem item(kSessionSettingsElement);
    XMLRecord::addElement(item, presenterFeatures.asXmlItem());
    XMLRecord::addElement(item, viewerFeatures.asXmlItem());
    XMLRecord::addElement(item, profileConfigurationPreferences.asXmlItem());
    XMLRecord::addElement(item, applicationSelectionPreferences.asXmlItem());
    XMLRecord::addElement(item, PictureQuality::asXmlItem(pictureQualityValue));
    XMLRecord::addElement(item, freeVersionPreferences.asXmlItem());
    XMLRecord::addElement(item, userFeatures.asXmlItem());
    return item;
}

void SessionSettings::load(const XMLItem& item) {
    if (!XMLRecord::isNamed(item, kSessionSettingsElement))
        return;
    // Seven readers look at every child, so a record's element that appears twice is read twice
    // and the later one wins.
    for (const XMLItem* child : item.subItems) {
        presenterFeatures.load(*child);
        viewerFeatures.load(*child);
        profileConfigurationPreferences.load(*child);
        applicationSelectionPreferences.load(*child);
        PictureQuality::load(*child, pictureQualityValue);
        freeVersionPreferences.load(*child);
        userFeatures.load(*child);
    }
}
