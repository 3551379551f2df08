#pragma once

#include <QSharedPointer>
#include <QString>

class ConfigurationManager;
class Profile;

// The controller's working copy of the program preferences that shape a session on this machine:
// eight values from the settings file and two from the selected profile. Reloaded at every
// session creation and join; the setters change the copy in memory only, until the next load.
class ConfigurationPreferences {
public:
    ConfigurationPreferences() = default;

    bool isDisableAero() const { return disableAero; }
    void setIsDisabledAero(bool on) { disableAero = on; }
    bool isPanelAlwaysOnTop() const { return panelAlwaysOnTop; }
    void setPanelAlwaysOnTop(bool on) { panelAlwaysOnTop = on; }
    bool isStartProgramAtStartupEnabled() const { return startProgramAtStartup; }
    void setStartProgramAtStartup(bool on) { startProgramAtStartup = on; }
    bool isShowBaloonTooltipEnabled() const { return showBalloonTooltip; }
    void setShowBaloonTooltip(bool on) { showBalloonTooltip = on; }
    bool canCreateConnectionLog() const { return createConnectionLog; }
    void setCreateConnectionLog(bool on) { createConnectionLog = on; }
    bool isInstantScreenBuildupEnabled() const { return instantScreenBuildup; }
    void setInstantScreenBuildupEnabled(bool on) { instantScreenBuildup = on; }
    int getPictureQuality() const { return pictureQuality; }
    void setPictureQuality(int quality) { pictureQuality = quality; }
    // The presenter's screen scale in percent.
    int getZoomPercent() const { return zoomPercent; }
    void setZoomPercent(int percent) { zoomPercent = percent; }
    QString getWelcomeScreenFileName() const { return welcomeScreenFileName; }
    // A NUL-ended file name in the local 8-bit encoding; null reads as empty.
    void setWelcomeScreenFileName(const char* fileName);
    int getWelcomeScreenTimeToShow() const { return welcomeScreenTimeToShow; }
    void setWelcomeScreenTimeToShow(int seconds) { welcomeScreenTimeToShow = seconds; }

    // The selected profile's two values (kept when no profile is selected), then the settings.
    void load(ConfigurationManager& configuration);
    // The profile's instant build-up flag and picture quality; a null profile changes nothing.
    void loadFromProfile(const QSharedPointer<Profile>& profile);
    // The eight settings, each with its default.
    void loadFromConfig(ConfigurationManager& configuration);

private:
    bool disableAero = true;
    bool panelAlwaysOnTop = true;
    bool startProgramAtStartup = true;
    bool showBalloonTooltip = true;
    bool createConnectionLog = false;
    bool instantScreenBuildup = false;
    int pictureQuality = 3;
    int zoomPercent = 100;
    QString welcomeScreenFileName;
    int welcomeScreenTimeToShow = 0;
};
