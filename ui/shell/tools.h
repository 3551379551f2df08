#pragma once

#include <QString>

// Small helpers of the user interface.
class Tools {
public:
    // The name the user logged on with, from the session's environment ("USER", then
    // "LOGNAME"); empty when neither is set.
    static QString getOSLogonName();
};
