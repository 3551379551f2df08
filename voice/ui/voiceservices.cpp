/*
 * Keeps one process-wide set of controller hooks, replaced whole by install, and wraps each hook
 * in a static call that copes with the hook being absent. Beside them it maps device descriptors
 * for storage and reads and writes the audio group of the settings store. Every wrapper looks the
 * hook up at call time, so installing or emptying the set takes effect on the next call.
 */
#include "voice/ui/voiceservices.h"

#include "config/configurationmanager.h"
#include "ui/shell/mainwindow.h"
#include "voice/audioclient.h"

#include <QCoreApplication>

using tools::ts3sdk::AUDIOClient;

namespace {

// Default-constructed with every hook empty until the controller installs its own.
VoiceServices& services() {
    static VoiceServices installed;
    return installed;
}

const QString& group() {
    return ConfigurationManager::ApplicationSettings::GROUP_AUDIO_CONFIG_SETTINGS;
}

} // namespace

void VoiceServices::install(VoiceServices installed) {
    services() = std::move(installed);
}

const VoiceServices& VoiceServices::installed() {
    return services();
}

// Three outcomes. No client instance gives null without a notice. An initialised client is
// returned at once. Otherwise the controller's initializer runs, with a missing one counting as
// failure, and the result rests on the client's own state afterwards, not on what the initializer
// returned.
AUDIOClient* VoiceServices::readyClient(const char* context, bool notify) {
    AUDIOClient* client = AUDIOClient::Instance();
    if (!client)
        return nullptr;
    if (client->isInitialised())
        return client;
    const bool loaded =
        services().initializeAudioClientLib && services().initializeAudioClientLib();
    if (!loaded && notify && services().showNotificator)
        services().showNotificator(QCoreApplication::translate(
            context, "The audio resource\n is currently not available."));
    return client->isInitialised() ? client : nullptr;
}

// Missing hooks read as false, and a missing session key as an empty string.
bool VoiceServices::sessionCreator() {
    return services().isSessionCreator && services().isSessionCreator();
}

bool VoiceServices::voipEnabled() {
    return services().isVoipEnabled && services().isVoipEnabled();
}

bool VoiceServices::telcoEnabled() {
    return services().isTelcoEnabled && services().isTelcoEnabled();
}

QString VoiceServices::currentSessionKey() {
    return services().sessionKey ? services().sessionKey() : QString();
}

void VoiceServices::closeAudioFAQDialog() {
    if (services().rejectAudioFAQDialog)
        services().rejectAudioFAQDialog();
}

// Unlike the hooks above, a missing hook here answers true.
bool VoiceServices::inVoiceConference() {
    return !services().isInVoiceConference || services().isInVoiceConference();
}

bool VoiceServices::deviceOpen(bool playback) {
    return !services().isDeviceOpen || services().isDeviceOpen(playback);
}

void VoiceServices::noteDevice(bool playback, bool open) {
    if (services().setDeviceOpen)
        services().setDeviceOpen(playback, open);
}

void VoiceServices::notify(const QString& text) {
    if (services().showNotificator)
        services().showNotificator(text);
}

// Taken by value, so replace changes the copy only; every occurrence is swapped, so "ts3.a"
// becomes "audiodummya" and descriptorFromStore turns it back.
QString VoiceServices::descriptorToStore(QString descriptor) {
    return descriptor.replace(QLatin1String("ts3."), QLatin1String("audiodummy"));
}

QString VoiceServices::descriptorFromStore(QString stored) {
    return stored.replace(QLatin1String("audiodummy"), QLatin1String("ts3."));
}

ConfigurationManager* VoiceServices::store() {
    return MainWindow::settingsStore();
}

// Without a store the fallback is returned, and the storeValue overloads below write nothing.
QString VoiceServices::storedText(const QString& key, const QString& fallback) {
    ConfigurationManager* settings = store();
    return settings ? settings->getAppSettingString(key, fallback, group()) : fallback;
}

int VoiceServices::storedInt(const QString& key, int fallback) {
    ConfigurationManager* settings = store();
    return settings ? settings->getAppSettingInt(key, fallback, group()) : fallback;
}

void VoiceServices::storeValue(const QString& key, const QString& value) {
    if (ConfigurationManager* settings = store())
        settings->setAppSetting(key, value, group());
}

void VoiceServices::storeValue(const QString& key, int value) {
    if (ConfigurationManager* settings = store())
        settings->setAppSetting(key, value, group());
}
