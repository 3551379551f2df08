// Reads arbitrary bytes as the XML a peer or the web service sends about a session: the session
// settings message, a profile-list reply's features and profiles, and writes each record again.
#include "config/permissions.h"
#include "config/profile.h"
#include "config/sessionsettings.h"
#include "runtime/xmlitem.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    XMLItem item;
    item.parse(text.c_str());

    SessionSettings settings;
    settings.load(item);
    XMLItem again;
    again.parse(settings.asXmlItem().generate(-1, true).c_str());
    settings.load(again);

    Permissions permissions;
    permissions.load(item);
    permissions.load(item.getSubItem("features"));

    Profile profile;
    profile.load(item);
    for (const XMLItem* listed : item.getSubItem("profiles_list").subItems) {
        Profile one;
        one.load(*listed);
        one.asXmlItem().generate(0, true);
    }
    return 0;
}
