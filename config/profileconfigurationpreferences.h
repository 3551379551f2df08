#pragma once

#include "config/xmlrecord.h"

// The start-up preferences of a profile, all off by default. Element
// "ProfileConfigurationPreferences".
class ProfileConfigurationPreferences {
public:
    // The presenter communicator's build-up-screen flag.
    bool isInstantScreenBuildupEnabled() const { return instantScreenBuildup; }
    void setInstantScreenBuildupEnabled(bool on) { instantScreenBuildup = on; }
    // Starting a session first asks for a session password.
    bool isSessionPasswordEnabled() const { return sessionPassword; }
    void setSessionPasswordIsEnabled(bool on) { sessionPassword = on; }
    // Recording starts by itself once the session is created.
    bool isAutomaticallyStartRecordingEnabled() const { return automaticallyStartRecording; }
    void setAutomaticallyStartRecordingIsEnabled(bool on) { automaticallyStartRecording = on; }

    XMLItem asXmlItem() const;
    // Every field from an element of exactly the record's name (a missing child reads as off);
    // any other element changes nothing.
    void load(const XMLItem& item);

private:
    static const XMLRecord::Switch<ProfileConfigurationPreferences> xmlSwitches[3];

    bool instantScreenBuildup = false;
    bool sessionPassword = false;
    bool automaticallyStartRecording = false;
};
