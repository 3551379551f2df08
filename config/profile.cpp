/*
 * Builds and reads the XML form of a profile and orders lists of profiles. asXmlItem turns the six
 * option records into a separate "options" document and stores its generated text as one leaf.
 * load parses that text back and offers every parsed child to every record reader, each of which
 * takes only its own element. sortProfiles swaps shared pointers in place, so every holder sees
 * the same profile objects in the new order.
 */
#include "config/profile.h"

#include "config/initialviewingdirection.h"
#include "config/picturequality.h"
#include "config/xmlrecord.h"
#include "runtime/convert.h"
#include "runtime/log.h"
#include "runtime/text.h"

#include <QObject>

// The name is translated when the profile is constructed, in the language loaded at that moment.
Profile::Profile() : name(getStandardName()) {}

QString Profile::getStandardName() {
    return QObject::tr("Standard Profile");
}

XMLItem Profile::optionsItem() const {
    XMLItem options("options");
    XMLRecord::addElement(options, PictureQuality::asXmlItem(pictureQuality));
    XMLRecord::addElement(options, InitialViewingDirection::asXmlItem(initialViewingDirection));
    XMLRecord::addElement(options, applicationSelectionPreferences.asXmlItem());
    XMLRecord::addElement(options, profileConfigurationPreferences.asXmlItem());
    XMLRecord::addElement(options, presenterFeatures.asXmlItem());
    XMLRecord::addElement(options, viewerFeatures.asXmlItem());
    return options;
}

XMLItem Profile::asXmlItem() const {
    XMLItem item;
    XMLRecord::addItem(item, "name", Text::encode(name));
    XMLRecord::addSwitch(item, "standard", standard);
    XMLRecord::addItem(item, "options", optionsItem().generate(0, true));
    return item;
}

void Profile::load(const XMLItem& item) {
    // The id is read as a 64-bit number and then narrowed to int.
    id = static_cast<int>(Convert::str2int64(XMLRecord::childValue(item, "id")));
    name = Text::decode(XMLRecord::childValue(item, "name"));
    standard = XMLRecord::readSwitch(item, "standard");
    logDebug(QStringLiteral("Profile::load: id:%1, name:%2 isStd:%3")
                 .arg(QString::number(id), name, QString::number(standard ? 1 : 0)));

    // A reference into item, valid while item lives; an empty options text leaves every option
    // record as it was.
    const String& optionsText = XMLRecord::childValue(item, "options");
    if (optionsText.isEmpty())
        return;
    XMLItem options;
    // There is no return after the warning: the loop below still runs over whatever children
    // options holds.
    if (!options.parse(optionsText.c_str()))
        logWarning(QStringLiteral("Profile::load: options of profile %1 do not parse").arg(id));
    // Each reader takes only the element of its own name; a part that failed to parse is missing
    // and so keeps its value.
    for (const XMLItem* child : options.subItems) {
        PictureQuality::load(*child, pictureQuality);
        InitialViewingDirection::load(*child, initialViewingDirection);
        applicationSelectionPreferences.load(*child);
        profileConfigurationPreferences.load(*child);
        presenterFeatures.load(*child);
        viewerFeatures.load(*child);
    }
}

void Profile::sortProfiles(QList<QSharedPointer<Profile>>& profiles, bool ascending) {
    const int n = profiles.size();
    // Adjacent pairs are compared over n-1 passes, each one place shorter; for ascending ["c",
    // "a", "b"] with no standard profile, pass 0 swaps c past a and then past b, giving ["a", "b",
    // "c"].
    for (int pass = 0; pass < n - 1; ++pass) {
        for (int i = 0; i < n - 1 - pass; ++i) {
            const Profile& left = *profiles[i];
            const Profile& right = *profiles[i + 1];
            const int order = QString::compare(left.name, right.name, Qt::CaseInsensitive);
            // Equal names (order 0) never swap in ascending order, and in descending order only
            // when the left one is standard and the right one is not.
            const bool swap = ascending ? order > 0 && !left.standard
                                        : order < 0 || (left.standard && !right.standard);
            if (swap)
                profiles.swapItemsAt(i, i + 1);
        }
    }
}
