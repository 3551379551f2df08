#pragma once

#include "config/xmlrecord.h"

// Two account switches of the free version, both off by default. Element "FreeVersionPreferences".
class FreeVersionPreferences {
public:
    // The free-version notice panel stays hidden.
    bool hideFreeVersionNotification() const { return hideNotification; }
    void setHideFreeVersionNotification(bool on) { hideNotification = on; }
    // The account sign-up window closes at once instead of showing.
    bool hideAccountRegistrationWindow() const { return hideRegistrationWindow; }
    void setHideAccountRegistrationWindow(bool on) { hideRegistrationWindow = on; }

    XMLItem asXmlItem() const;
    // Both switches from an element of exactly the record's name (a missing child reads as off);
    // any other element changes nothing.
    void load(const XMLItem& item);

private:
    static const XMLRecord::Switch<FreeVersionPreferences> xmlSwitches[2];

    bool hideNotification = false;
    bool hideRegistrationWindow = false;
};
