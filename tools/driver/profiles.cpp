// Shows the session records: a profile as the web service receives it and as it comes back, the
// order of a profile list, the account's features read from a list reply and the session
// settings as the organizer sends them to the other participants.
#include "config/permissions.h"
#include "config/profile.h"
#include "config/sessionsettings.h"
#include "tools/driver/driverstep.h"

#include <cstdio>

namespace {

void run() {
    Profile profile;
    profile.setName(QStringLiteral("Sales"));
    profile.setPictureQuality(1);
    profile.getPresenterFeatures()->setWhiteboardIsAllowed(false);
    // asXmlItem builds the tree that the web service receives, with the changed quality and
    // whiteboard values in it.
    const XMLItem written = profile.asXmlItem();
    std::printf("profile as sent:\n%s", written.generate(0, true).c_str());

    // This is a copy of the sent tree with an id element appended, so load() reads it the way a
    // profile comes back, and the printout compares the id, name, quality and whiteboard with what
    // was set.
    XMLItem listed(written);
    listed.subItems.append(new XMLItem("id", "42"));
    Profile read;
    read.load(listed);
    std::printf("read back: id %d, name %s, quality %d, whiteboard %s\n", read.getID(),
                qPrintable(read.getName()), read.getPictureQuality(),
                read.getPresenterFeatures()->isWhiteboardAllowed() ? "yes" : "no");

    QList<QSharedPointer<Profile>> list;
    for (const char* name : {"zeta", "Standard Profile", "alpha", "Beta"}) {
        auto entry = QSharedPointer<Profile>::create();
        entry->setName(QString::fromLatin1(name));
        // Only an entry whose name equals getStandardName() is marked standard, so if that name
        // differs from "Standard Profile", none of the four is marked.
        entry->setIsStandard(entry->getName() == Profile::getStandardName());
        list.append(entry);
    }
    // The names are mixed in case ("alpha", "Beta", "zeta"), and the asterisk printed below marks
    // the standard entry, so the output shows where it lands and how case is ordered.
    Profile::sortProfiles(list, true);
    std::printf("sorted:");
    for (const auto& entry : list)
        std::printf(" %s%s", qPrintable(entry->getName()), entry->isStandard() ? "*" : "");
    std::printf("\n");

    XMLItem features;
    // Each feature is an i element with a name, and the logo one also carries a data value.
    features.parse("<features><i><name>chat</name></i><i><name>record</name></i>"
                   "<i><name>allow_company_logo_customization</name>"
                   "<data>https://example.org/logo.png</data></i></features>");
    Permissions permissions;
    permissions.load(features);
    std::printf("granted:");
    // featureNames and granted share an index, and FEATURE_COUNT bounds both.
    for (int i = 0; i < Permissions::FEATURE_COUNT; ++i)
        if (permissions.granted[i])
            std::printf(" %s", Permissions::featureNames[i]);
    std::printf("\n");

    SessionSettings settings;
    // The settings take the profile read back from the service, plus the chat and record grants
    // from the feature reply.
    settings.setProfile(read);
    settings.getUserFeatures()->setChatEnabled(permissions.granted[Permissions::CHAT]);
    settings.getUserFeatures()->setRecordingEnabled(permissions.granted[Permissions::RECORD]);
    // A first argument of -1 writes the compact one-line form.
    std::printf("session settings on the wire:\n%s\n",
                settings.asXmlItem().generate(-1, true).c_str());
}

DriverStep step("41-config-profiles", run);

} // namespace
