#pragma once

#include <QString>
#include <functional>

// Small helpers of the user interface.
class Tools {
public:
    // The name the user logged on with, from the session's environment ("USER", then
    // "LOGNAME"); empty when neither is set.
    static QString getOSLogonName();
    // The text of the first child called `name` of the root element of `xml`; empty when the XML
    // is empty or does not parse or has no such child.
    static QString getXMLNodeText(const QString& name, const QString& xml);
    // Removes the folder with everything inside it (hidden entries too, subfolders first, depth
    // first), stopping at the first entry that cannot be removed (false). A symbolic link is
    // removed itself, never what it points to. A folder that does not exist gives true.
    static bool removeFolder(const QString& path);
    // Whether the program was started through a separate starter program; never on this platform.
    static bool isLocationStarter() { return false; }

    // Test seam: how removeFolder removes one file, link or emptied folder; empty restores the
    // file system's own removal.
    using RemoveEntry = std::function<bool(const QString& path, bool isFolder)>;
    static void setRemoveEntry(RemoveEntry remove);
};
