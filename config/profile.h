#pragma once

#include "config/applicationselectionpreferences.h"
#include "config/presenterfeatures.h"
#include "config/profileconfigurationpreferences.h"
#include "config/viewerfeatures.h"

#include <QList>
#include <QSharedPointer>
#include <QString>

// A named set of session options kept by the web service for the account: the picture quality,
// the way the screen is shared at session start, what the viewers see of the desktop, three
// start-up preferences and the presenter's and viewers' feature switches. When a session is
// created the chosen profile is copied into the session settings.
//
// XML form: an element "xml" with "name" (the Text wire form), "standard" ("yes"/"no") and
// "options", whose value is a whole XML document (the element "options" with the six records) so
// the options travel as escaped text. The written form has no id; the service lists profiles
// with one.
class Profile {
public:
    // Id 0, the translated standard name, not standard, quality 3, direction 0, record defaults.
    Profile();

    // The id that stands for the standard profile in the stored settings.
    static int getStandardID() { return 0; }
    static QString getStandardName();

    // The web service's id; 0 until the profile has been saved there.
    int getID() const { return id; }
    void setID(int profileId) { id = profileId; }
    const QString& getName() const { return name; }
    void setName(const QString& profileName) { name = profileName; }
    bool isStandard() const { return standard; }
    void setIsStandard(bool on) { standard = on; }
    // 0 to 4 (PictureQuality).
    int getPictureQuality() const { return pictureQuality; }
    void setPictureQuality(int quality) { pictureQuality = quality; }
    // 0 to 3 (InitialViewingDirection).
    int getInitialViewingDirection() const { return initialViewingDirection; }
    void setInitialViewingDirection(int direction) { initialViewingDirection = direction; }

    // The records, changed in place by the callers.
    ApplicationSelectionPreferences* getApplicationSelectionPreferences() {
        return &applicationSelectionPreferences;
    }
    const ApplicationSelectionPreferences* getApplicationSelectionPreferences() const {
        return &applicationSelectionPreferences;
    }
    ProfileConfigurationPreferences* getProfileConfigurationPreferences() {
        return &profileConfigurationPreferences;
    }
    const ProfileConfigurationPreferences* getProfileConfigurationPreferences() const {
        return &profileConfigurationPreferences;
    }
    PresenterFeatures* getPresenterFeatures() { return &presenterFeatures; }
    const PresenterFeatures* getPresenterFeatures() const { return &presenterFeatures; }
    ViewerFeatures* getViewerFeatures() { return &viewerFeatures; }
    const ViewerFeatures* getViewerFeatures() const { return &viewerFeatures; }

    XMLItem asXmlItem() const;
    // Fills the profile from one listed profile element: id (0 when missing), name, standard
    // flag, and whatever the options document holds; options it lacks keep their values.
    void load(const XMLItem& item);

    // Bubble sort by name without regard to case; equal names keep their order. Ascending
    // never moves a standard profile backwards past another one, so a standard profile in
    // front stays there; descending moves standard profiles to the back.
    static void sortProfiles(QList<QSharedPointer<Profile>>& profiles, bool ascending);

private:
    XMLItem optionsItem() const;

    int id = 0;
    QString name;
    bool standard = false;
    int pictureQuality = 3;
    int initialViewingDirection = 0;
    ApplicationSelectionPreferences applicationSelectionPreferences;
    ProfileConfigurationPreferences profileConfigurationPreferences;
    PresenterFeatures presenterFeatures;
    ViewerFeatures viewerFeatures;
};
