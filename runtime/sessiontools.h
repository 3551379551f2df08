#pragma once

#include <QString>

// The session key: nine decimal digits, shown as three groups of three joined by "-" and sent
// without the dashes.
class SessionTools {
public:
    // Display form: every "-" removed, then one inserted before the seventh and the fourth digit.
    static QString getGUIKey(const QString& key);
    // System form: every "-" removed.
    static QString getSysKey(const QString& key);
    // True when the key is exactly nine ASCII digits once every "-" is removed.
    static bool isValidSessionKey(QString key);
};
