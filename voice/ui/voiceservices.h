#pragma once

#include <QString>

#include <functional>

class ConfigurationManager;

namespace tools {
namespace ts3sdk {
class AUDIOClient;
}
} // namespace tools

// What the voice views need of the controller, installed once by it and emptied when it goes, so
// the views never link the controller. GUI thread.
struct VoiceServices {
    // Loads and initialises the voice library; whether that worked.
    std::function<bool()> initializeAudioClientLib;
    // A tray notice.
    std::function<void(const QString&)> showNotificator;
    // This program created the current session (the voice conference's master).
    std::function<bool()> isSessionCreator;
    // The account's two kinds of conference call, from the session settings.
    std::function<bool()> isVoipEnabled;
    std::function<bool()> isTelcoEnabled;
    // The current session's key, as the participants dial it as access code.
    std::function<QString()> sessionKey;
    // Closes the voice-connection help dialog, when one is open.
    std::function<void()> rejectAudioFAQDialog;
    // The controller's record of the sound devices opened for the voice conference, which its
    // leave and its end close: whether this participant is in the conference (joined or
    // joining, not left), whether a direction's device is open, and a device the views opened
    // or closed. Playback when `playback` is true, else capture.
    std::function<bool()> isInVoiceConference;
    std::function<bool(bool playback)> isDeviceOpen;
    std::function<void(bool playback, bool open)> setDeviceOpen;

    static void install(VoiceServices services);
    static const VoiceServices& installed();

    // The voice client when its library is initialised, else null. A client not yet initialised
    // is initialised through the controller first; when that fails the tray notice "The audio
    // resource is currently not available." (translated in the caller's `context`) is shown,
    // unless `notify` is false.
    static tools::ts3sdk::AUDIOClient* readyClient(const char* context, bool notify = true);
    static bool sessionCreator();
    static bool voipEnabled();
    static bool telcoEnabled();
    static QString currentSessionKey();
    static void closeAudioFAQDialog();
    // Without a controller the views keep no conference of their own: they act as asked, and
    // take every device for open.
    static bool inVoiceConference();
    static bool deviceOpen(bool playback);
    static void noteDevice(bool playback, bool open);
    // A tray notice, when the controller is there to show it.
    static void notify(const QString& text);

    // Device descriptors as stored: every "ts3." written as "audiodummy", and back.
    static QString descriptorToStore(QString descriptor);
    static QString descriptorFromStore(QString stored);

    // The settings store, or null.
    static ConfigurationManager* store();
    // A value of the group "AUDIO_CONFIG_SETTINGS".
    static QString storedText(const QString& key, const QString& fallback);
    static int storedInt(const QString& key, int fallback);
    static void storeValue(const QString& key, const QString& value);
    static void storeValue(const QString& key, int value);
};
