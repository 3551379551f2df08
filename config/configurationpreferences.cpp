/*
 * Fills the working copy from two sources: the selected profile supplies the instant build-up flag
 * and the picture quality, then the settings file supplies the other eight values. The two steps
 * set separate fields, so neither overwrites the other, and a missing profile only means the two
 * profile values keep whatever they held before.
 */
#include "config/configurationpreferences.h"

#include "config/configurationmanager.h"
#include "config/profile.h"

void ConfigurationPreferences::setWelcomeScreenFileName(const char* fileName) {
    welcomeScreenFileName = QString::fromLocal8Bit(fileName ? fileName : "");
}

void ConfigurationPreferences::load(ConfigurationManager& configuration) {
    loadFromProfile(configuration.getSelectedProfile());
    loadFromConfig(configuration);
}

void ConfigurationPreferences::loadFromProfile(const QSharedPointer<Profile>& profile) {
    if (!profile)
        return;
    instantScreenBuildup =
        profile->getProfileConfigurationPreferences()->isInstantScreenBuildupEnabled();
    pictureQuality = profile->getPictureQuality();
}

void ConfigurationPreferences::loadFromConfig(ConfigurationManager& configuration) {
    using Keys = ConfigurationManager::ApplicationSettings;
    const QString none;
    // When a key is absent, the defaults are: Aero disabled, panel on top, start at startup and
    // balloon help all on, connection log off, zoom 100 percent, no welcome-screen name and a
    // showing time of 0.
    disableAero = configuration.getAppSettingBool(Keys::ITEM_DISABLE_AERO_EFFECT, true, none);
    panelAlwaysOnTop = configuration.getAppSettingBool(Keys::ITEM_PANELALWAYSONTOP, true, none);
    startProgramAtStartup =
        configuration.getAppSettingBool(Keys::ITEM_STARTONPCSTARTUP, true, none);
    showBalloonTooltip = configuration.getAppSettingBool(Keys::ITEM_SHOWBALLOONHELP, true, none);
    createConnectionLog = configuration.getAppSettingBool(Keys::ITEM_CREATECONNLOG, false, none);
    zoomPercent = configuration.getAppSettingInt(Keys::PRESENTER_SCALE, 100, none);
    // The name is taken as a QString straight from the settings here, without the local 8-bit
    // conversion that setWelcomeScreenFileName applies.
    welcomeScreenFileName =
        configuration.getAppSettingString(Keys::PFN_WELCOME_SCREEN, QString(), none);
    welcomeScreenTimeToShow = configuration.getAppSettingInt(Keys::TTS_WELCOME_SCREEN, 0, none);
}
