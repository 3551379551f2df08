/*
 * Checks Profile and the option records it owns: reading a profile as the web service lists it,
 * writing it back, copying it and sorting lists of profiles. The quality, viewing direction and
 * preference records are also tested on their own. A listed profile has an id, an encoded name, a
 * standard flag and its options as one document carried as text. load reads each of these;
 * asXmlItem writes name, standard and options but no id. kOptions differs from the defaults in
 * every record, so expectFixtureOptions can tell whether options came from it.
 */
#include "config/initialviewingdirection.h"
#include "config/picturequality.h"
#include "config/profile.h"
#include "recordtestsupport.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"

namespace {

// The options document of a profile that differs from the defaults in every record.
const char kOptions[] = R"(<options>
    <picture_quality>1</picture_quality>
    <initial_viewing_direction>2</initial_viewing_direction>
    <ApplicationSelectionPreferences>
        <NewApplicationsAreVisible>no</NewApplicationsAreVisible>
        <DesktopIsVisible>yes</DesktopIsVisible>
        <TaskbarAndSystemAreVisible>no</TaskbarAndSystemAreVisible>
        <WallpaperIsVisible>yes</WallpaperIsVisible>
        <CorvantaIsVisible>no</CorvantaIsVisible>
    </ApplicationSelectionPreferences>
    <ProfileConfigurationPreferences>
        <InstantScreenBuildup>yes</InstantScreenBuildup>
        <SessionPassword>no</SessionPassword>
        <AutomaticallyStartRecording>yes</AutomaticallyStartRecording>
    </ProfileConfigurationPreferences>
    <PresenterFeatures>
        <FileTransfer>yes</FileTransfer>
        <Whiteboard>no</Whiteboard>
        <Recording>yes</Recording>
        <Notifications>no</Notifications>
        <Chat>yes</Chat>
    </PresenterFeatures>
    <ViewerFeatures>
        <FileTransfer>no</FileTransfer>
        <ParticipantList>yes</ParticipantList>
        <Recording>no</Recording>
        <Notifications>yes</Notifications>
        <Pointer>no</Pointer>
        <RemoteKeys>yes</RemoteKeys>
    </ViewerFeatures>
</options>)";

// A profile as the web service lists it: the options travel as escaped text.
XMLItem listedProfile(const char* id, const QString& name, const char* standard,
                      const char* options) {
    // Built child by child, so a test can leave out the id or the options by passing null.
    XMLItem item("profile");
    if (id)
        item.subItems.append(new XMLItem("id", id));
    // The name is encoded with Text::encode as the service sends it, so load must decode it; one
    // test uses a non-ASCII letter to check it survives.
    const QByteArray wireName = Text::encode(name).toLatin1();
    item.subItems.append(new XMLItem("name", wireName.constData()));
    item.subItems.append(new XMLItem("standard", standard));
    // The options go in as the element's text value, not as sub-items. An empty string still adds
    // the element.
    if (options)
        item.subItems.append(new XMLItem("options", options));
    return item;
}

// Expects exactly the values in kOptions, several of which differ from a new profile's, so a pass
// shows each option was read or kept.
void expectFixtureOptions(Profile& profile) {
    EXPECT_EQ(profile.getPictureQuality(), 1);
    EXPECT_EQ(profile.getInitialViewingDirection(), 2);
    const ApplicationSelectionPreferences* shown = profile.getApplicationSelectionPreferences();
    EXPECT_FALSE(shown->showNewApps());
    EXPECT_TRUE(shown->isDesktopVisible());
    EXPECT_FALSE(shown->areTaskbarAndSystemVisible());
    EXPECT_TRUE(shown->isWallpaperVisible());
    EXPECT_FALSE(shown->isCorvantaVisible());
    const ProfileConfigurationPreferences* start = profile.getProfileConfigurationPreferences();
    EXPECT_TRUE(start->isInstantScreenBuildupEnabled());
    EXPECT_FALSE(start->isSessionPasswordEnabled());
    EXPECT_TRUE(start->isAutomaticallyStartRecordingEnabled());
    const PresenterFeatures* presenter = profile.getPresenterFeatures();
    EXPECT_TRUE(presenter->isFileTransferAllowed());
    EXPECT_FALSE(presenter->isWhiteboardAllowed());
    EXPECT_TRUE(presenter->isRecordingAllowed());
    EXPECT_FALSE(presenter->areNotificationsAllowed());
    EXPECT_TRUE(presenter->isChatAllowed());
    ViewerFeatures* viewer = profile.getViewerFeatures();
    EXPECT_FALSE(viewer->isFileTransferAllowed());
    EXPECT_TRUE(viewer->isParticipantListAllowed());
    EXPECT_FALSE(viewer->isRecordingAllowed());
    EXPECT_TRUE(viewer->areNotificationsAllowed());
    EXPECT_FALSE(viewer->isPointerAllowed());
    EXPECT_TRUE(viewer->isRemoteKeysAllowed());
}

} // namespace

// A new profile bears the standard name and the standard id 0, yet isStandard is false, so the
// flag comes only from a load or a setter. Quality defaults to 3 and direction to 0. Every
// application is shown and every start option is off.
TEST(Profile, NewProfileHasTheDefaults) {
    Profile profile;
    EXPECT_EQ(profile.getName(), "Standard Profile");
    EXPECT_EQ(profile.getName(), Profile::getStandardName());
    EXPECT_EQ(Profile::getStandardID(), 0);
    EXPECT_EQ(profile.getID(), 0);
    EXPECT_FALSE(profile.isStandard());
    EXPECT_EQ(profile.getPictureQuality(), 3);
    EXPECT_EQ(profile.getInitialViewingDirection(), 0);
    const ApplicationSelectionPreferences* shown = profile.getApplicationSelectionPreferences();
    EXPECT_TRUE(shown->showNewApps() && shown->isDesktopVisible() &&
                shown->areTaskbarAndSystemVisible() && shown->isWallpaperVisible() &&
                shown->isCorvantaVisible());
    const ProfileConfigurationPreferences* start = profile.getProfileConfigurationPreferences();
    EXPECT_FALSE(start->isInstantScreenBuildupEnabled() || start->isSessionPasswordEnabled() ||
                 start->isAutomaticallyStartRecordingEnabled());
}

// Every child is read: the id as the number 17, the encoded name back to its text, and the options
// document.
TEST(Profile, ListedProfileIsReadWhole) {
    Profile profile;
    profile.load(listedProfile("17", QStringLiteral("Vertrieb \u00e4"), "no", kOptions));
    EXPECT_EQ(profile.getID(), 17);
    EXPECT_EQ(profile.getName(), QStringLiteral("Vertrieb \u00e4"));
    EXPECT_FALSE(profile.isStandard());
    expectFixtureOptions(profile);
}

// The written root is named xml and has exactly name, standard and options, in that order, with no
// id. The name is written in its encoded form, not as plain text. The options form one text value
// that holds the whole document, so generating the request escapes its angle brackets instead of
// nesting elements.
TEST(Profile, WrittenFormHasNameStandardAndTheOptionsAsText) {
    Profile source;
    source.load(listedProfile("17", QStringLiteral("Sales"), "yes", kOptions));
    const XMLItem written = source.asXmlItem();

    EXPECT_EQ(std::string(written.name.c_str()), "xml");
    ASSERT_EQ(written.subItems.getCount(), 3);
    EXPECT_EQ(std::string(written.subItems[0]->name.c_str()), "name");
    EXPECT_EQ(std::string(written.subItems[0]->value.c_str()), "00530061006C00650073");
    EXPECT_EQ(std::string(written.subItems[1]->name.c_str()), "standard");
    EXPECT_EQ(std::string(written.subItems[1]->value.c_str()), "yes");
    EXPECT_EQ(std::string(written.subItems[2]->name.c_str()), "options");
    EXPECT_TRUE(written.subItems[2]->subItems.isEmpty());
    // The options are one document, element for element the list the service keeps.
    EXPECT_EQ(compact(parsed(written.subItems[2]->value.c_str())), compact(parsed(kOptions)));
    // In the request text they are escaped, not nested.
    const std::string text = written.generate(0, true).c_str();
    EXPECT_NE(text.find("<options>&lt;options&gt;"), std::string::npos) << text;
}

// With no id written, reading the written form back gives id 0. The name, the standard flag and
// every option survive, and writing the copy again gives the same element.
TEST(Profile, WrittenAndReadBackGivesTheSameProfileWithoutItsId) {
    Profile source;
    source.load(listedProfile("17", QStringLiteral("Sales"), "yes", kOptions));
    Profile copy;
    copy.load(source.asXmlItem());
    EXPECT_EQ(copy.getID(), 0);
    EXPECT_EQ(copy.getName(), "Sales");
    EXPECT_TRUE(copy.isStandard());
    expectFixtureOptions(copy);
    EXPECT_EQ(compact(copy.asXmlItem()), compact(source.asXmlItem()));
}

// Each load replaces the id and the name, but options only as far as the options text names them.
TEST(Profile, OptionsTheTextLacksKeepTheirValues) {
    Profile profile;
    profile.load(listedProfile("3", QStringLiteral("A"), "no", kOptions));

    // No options at all, and empty options: every option stays.
    profile.load(listedProfile("4", QStringLiteral("B"), "no", nullptr));
    EXPECT_EQ(profile.getID(), 4);
    EXPECT_EQ(profile.getName(), "B");
    expectFixtureOptions(profile);
    // An empty options text keeps every option, as a missing one does.
    profile.load(listedProfile("5", QStringLiteral("C"), "no", ""));
    expectFixtureOptions(profile);

    // Only the quality, among unknown and reordered elements: the rest stays.
    profile.load(listedProfile(nullptr, QStringLiteral("D"), "no",
                               "<options><extra>1</extra><ViewerFeatures2/>"
                               "<picture_quality>4</picture_quality></options>"));
    // Without an id child the id becomes 0, while options the text lacks keep their values.
    EXPECT_EQ(profile.getID(), 0);
    EXPECT_EQ(profile.getPictureQuality(), 4);
    EXPECT_EQ(profile.getInitialViewingDirection(), 2);
    EXPECT_TRUE(profile.getProfileConfigurationPreferences()->isInstantScreenBuildupEnabled());
}

// yes, YES, True and 1 make a profile standard. Anything else, including y, an empty value and 2,
// does not.
TEST(Profile, StandardFlagReadsYesTrueOrOneInAnyCase) {
    const struct {
        const char* value;
        bool standard;
    } cases[] = {{"yes", true}, {"YES", true}, {"True", true}, {"1", true},
                 {"y", false},  {"no", false}, {"", false},    {"2", false}};
    for (const auto& c : cases) {
        Profile profile;
        profile.load(listedProfile("1", QStringLiteral("P"), c.value, nullptr));
        EXPECT_EQ(profile.isStandard(), c.standard) << c.value;
    }
}

// A copy and an assignment must own separate option records: changing the source's viewer feature
// and name afterwards leaves both as loaded.
TEST(Profile, CopiesAreIndependent) {
    Profile source;
    source.load(listedProfile("9", QStringLiteral("Nine"), "no", kOptions));
    Profile copy(source);
    Profile assigned;
    assigned = source;
    source.getViewerFeatures()->setPointerIsAllowed(true);
    source.setName(QStringLiteral("changed"));
    for (Profile* p : {&copy, &assigned}) {
        EXPECT_EQ(p->getID(), 9);
        EXPECT_EQ(p->getName(), "Nine");
        expectFixtureOptions(*p);
    }
}

// load returns whether the element was taken. Only its exact name with a value from 0 to 4 is
// taken: a leading space is skipped, and an empty or non-numeric value reads as 0 and is accepted.
// 5, -1 and a number with trailing letters are refused and leave the quality untouched.
TEST(PictureQuality, AcceptsZeroToFourOnlyFromItsOwnElement) {
    const struct {
        const char* name;
        const char* value;
        bool accepted;
        int result;
    } cases[] = {
        {"picture_quality", "0", true, 0},   {"picture_quality", "4", true, 4},
        {"picture_quality", " 2", true, 2},  {"picture_quality", "", true, 0},
        {"picture_quality", "x", true, 0},   {"picture_quality", "5", false, 1},
        {"picture_quality", "-1", false, 1}, {"picture_quality", "7a9", false, 1},
        {"Picture_Quality", "2", false, 1},  {"quality", "2", false, 1},
    };
    for (const auto& c : cases) {
        // No accepted case yields 1, so a 1 after the call shows the value was left alone.
        int quality = 1;
        EXPECT_EQ(PictureQuality::load(XMLItem(c.name, c.value), quality), c.accepted)
            << c.name << "=" << c.value;
        EXPECT_EQ(quality, c.result) << c.name << "=" << c.value;
    }
    const XMLItem written = PictureQuality::asXmlItem(2);
    EXPECT_EQ(compact(written), "<picture_quality>2</picture_quality>");
}

// Unlike the quality, any number is stored, 9 included. An element named in another letter case is
// refused and keeps the previous value.
TEST(InitialViewingDirection, StoresAnyNumberFromItsOwnElement) {
    int direction = 1;
    EXPECT_TRUE(
        InitialViewingDirection::load(XMLItem("initial_viewing_direction", "9"), direction));
    EXPECT_EQ(direction, 9);
    EXPECT_FALSE(
        InitialViewingDirection::load(XMLItem("Initial_Viewing_Direction", "2"), direction));
    EXPECT_EQ(direction, 9);
    EXPECT_EQ(compact(InitialViewingDirection::asXmlItem(3)),
              "<initial_viewing_direction>3</initial_viewing_direction>");
}

// A present element sets every switch: children it lacks turn off, and children match whatever
// their letter case. The record's own element name must match exactly; one differing only in case
// leaves the defaults, all on.
TEST(ApplicationSelectionPreferences, PresentElementSetsEveryFieldMissingChildrenOff) {
    ApplicationSelectionPreferences shown;
    shown.load(parsed("<ApplicationSelectionPreferences><desktopisvisible>yes</desktopisvisible>"
                      "</ApplicationSelectionPreferences>"));
    EXPECT_TRUE(shown.isDesktopVisible());
    EXPECT_FALSE(shown.showNewApps() || shown.areTaskbarAndSystemVisible() ||
                 shown.isWallpaperVisible() || shown.isCorvantaVisible());

    // The record's own name counts with its letter case.
    ApplicationSelectionPreferences untouched;
    untouched.load(parsed("<applicationSelectionPreferences/>"));
    EXPECT_TRUE(untouched.showNewApps() && untouched.isDesktopVisible());

    EXPECT_EQ(compact(ApplicationSelectionPreferences().asXmlItem()),
              "<ApplicationSelectionPreferences NewApplicationsAreVisible=\"yes\" "
              "DesktopIsVisible=\"yes\" TaskbarAndSystemAreVisible=\"yes\" "
              "WallpaperIsVisible=\"yes\" CorvantaIsVisible=\"yes\"/>");
}

// The three switches are written as attributes in a fixed order. Loading that element overwrites a
// switch set beforehand. An element whose name differs only in case is ignored, so the values read
// last stay.
TEST(ProfileConfigurationPreferences, RoundTripAndExactElementName) {
    ProfileConfigurationPreferences start;
    start.setSessionPasswordIsEnabled(true);
    EXPECT_EQ(compact(start.asXmlItem()),
              "<ProfileConfigurationPreferences InstantScreenBuildup=\"no\" "
              "SessionPassword=\"yes\" AutomaticallyStartRecording=\"no\"/>");
    ProfileConfigurationPreferences read;
    read.setInstantScreenBuildupEnabled(true);
    read.load(start.asXmlItem());
    EXPECT_FALSE(read.isInstantScreenBuildupEnabled());
    EXPECT_TRUE(read.isSessionPasswordEnabled());
    EXPECT_FALSE(read.isAutomaticallyStartRecordingEnabled());

    read.load(parsed("<PROFILECONFIGURATIONPREFERENCES InstantScreenBuildup=\"yes\"/>"));
    EXPECT_FALSE(read.isInstantScreenBuildupEnabled());
}

namespace {

// A profile with only its name and standard flag set, for the sort tests.
QSharedPointer<Profile> named(const char* name, bool standard = false) {
    auto profile = QSharedPointer<Profile>::create();
    profile->setName(QString::fromLatin1(name));
    profile->setIsStandard(standard);
    return profile;
}

QStringList namesOf(const QList<QSharedPointer<Profile>>& profiles) {
    QStringList names;
    for (const auto& profile : profiles)
        names.append(profile->getName());
    return names;
}

} // namespace

// Names compare without letter case, and equal names keep their order, x before X. A standard
// profile already at the front stays there, though its name sorts after A and b. In the other
// lists it ends where its name sorts: after a in the second, between a and z in the fourth. An
// empty list is left empty.
TEST(Profile, AscendingSortKeepsTheStandardProfileFirst) {
    QList<QSharedPointer<Profile>> list = {named("Standard Profile", true), named("b"), named("A")};
    Profile::sortProfiles(list, true);
    EXPECT_EQ(namesOf(list), QStringList({"Standard Profile", "A", "b"}));

    list = {named("a"), named("Standard Profile", true)};
    Profile::sortProfiles(list, true);
    EXPECT_EQ(namesOf(list), QStringList({"a", "Standard Profile"}));

    // Names equal but for letter case keep their order, either way round.
    list = {named("x"), named("X"), named("c")};
    Profile::sortProfiles(list, true);
    EXPECT_EQ(namesOf(list), QStringList({"c", "x", "X"}));

    // A standard profile further back moves forward only past names greater than its own.
    list = {named("a"), named("z"), named("m", true)};
    Profile::sortProfiles(list, true);
    EXPECT_EQ(namesOf(list), QStringList({"a", "m", "z"}));

    QList<QSharedPointer<Profile>> none;
    Profile::sortProfiles(none, true);
    EXPECT_TRUE(none.isEmpty());
}

// Descending order runs c, b, A, compared without letter case. The standard profile goes last even
// though it started first.
TEST(Profile, DescendingSortPutsStandardProfilesLast) {
    QList<QSharedPointer<Profile>> list = {named("Standard Profile", true), named("b"), named("A"),
                                           named("c")};
    Profile::sortProfiles(list, false);
    EXPECT_EQ(namesOf(list), QStringList({"c", "b", "A", "Standard Profile"}));
}
