#pragma once

#include "runtime/xmlitem.h"

// Which way the screen is shared when a session starts from a profile: 0 the user presents
// ("Show"), 1 "View", 2 "View && Control", 3 the user is asked at session start. Holds no data;
// it turns the value into its element "initial_viewing_direction" and back.
class InitialViewingDirection {
public:
    static constexpr int SHOW = 0;
    static constexpr int VIEW = 1;
    static constexpr int VIEW_AND_CONTROL = 2;
    static constexpr int SET_AT_SESSION_START = 3;

    static XMLItem asXmlItem(int direction);
    // Stores the element's value, unchecked, and returns true for an element of exactly this name.
    static bool load(const XMLItem& item, int& direction);
};
