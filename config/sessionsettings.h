#pragma once

#include "config/applicationselectionpreferences.h"
#include "config/freeversionpreferences.h"
#include "config/picturequality.h"
#include "config/presenterfeatures.h"
#include "config/profileconfigurationpreferences.h"
#include "config/userfeatures.h"
#include "config/viewerfeatures.h"

class Profile;

// The switches that govern one session: the presenter's and viewers' features and the
// preferences copied from the chosen profile, the picture quality, and the two account records.
// The organizer sends it to every other participant as the element "SessionSettings" in the
// compact text form (leaf children as attributes), where it is loaded again. No lock of its own:
// the controller writes and reads it on the GUI thread.
class SessionSettings {
public:
    SessionSettings() = default;

    // Copies the profile's four records and its picture quality; the account records stay.
    void setProfile(const Profile& profile);

    PresenterFeatures* getPresenterFeatures() { return &presenterFeatures; }
    ViewerFeatures* getViewerFeatures() { return &viewerFeatures; }
    ProfileConfigurationPreferences* getProfileConfigurationPreferences() {
        return &profileConfigurationPreferences;
    }
    ApplicationSelectionPreferences* getApplicationSelectionPreferences() {
        return &applicationSelectionPreferences;
    }
    FreeVersionPreferences* getFreeVersionPreferences() { return &freeVersionPreferences; }
    UserFeatures* getUserFeatures() { return &userFeatures; }
    PictureQuality* getPictureQuality() { return &pictureQuality; }
    int getPictureQualityValue() const { return pictureQualityValue; }
    void setPictureQualityValue(int quality) { pictureQualityValue = quality; }

    // "SessionSettings" with the presenter features, viewer features, profile configuration
    // preferences, application selection preferences, "picture_quality", free-version
    // preferences and user features, in that order.
    XMLItem asXmlItem() const;
    // From an element of exactly this name: each child goes to the member of its name, in any
    // order; other children are ignored, a member whose element is missing keeps its values and
    // a picture quality outside 0 to 4 is ignored. Any other element changes nothing.
    void load(const XMLItem& item);

private:
    PresenterFeatures presenterFeatures;
    ViewerFeatures viewerFeatures;
    ProfileConfigurationPreferences profileConfigurationPreferences;
    ApplicationSelectionPreferences applicationSelectionPreferences;
    PictureQuality pictureQuality;
    // A profile's default until one is applied or received.
    int pictureQualityValue = PictureQuality::COLOR_15_BIT;
    FreeVersionPreferences freeVersionPreferences;
    UserFeatures userFeatures;
};
