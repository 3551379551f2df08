/*
 * Checks Permissions, which keeps a granted flag and a data string for each feature, indexed by
 * the Feature values. Features are granted by exact name through setItemValue, directly or through
 * load from the children of a features element, and cleared together by disableAll. grantedOf
 * reads both arrays back in index order. It also requires that a feature not granted carries no
 * data.
 */
#include "config/permissions.h"
#include "recordtestsupport.h"

#include <QStringList>
#include <iterator>

namespace {

// The granted features as "name=data".
QStringList grantedOf(const Permissions& permissions) {
    // The result follows Feature order, not the order of granting: the third list case gives
    // record before lock although lock comes first in the element.
    QStringList granted;
    for (int i = 0; i < Permissions::FEATURE_COUNT; ++i) {
        // A feature not granted must hold empty data, so clearing a grant has to clear its string
        // as well as its flag.
        if (permissions.granted[i])
            granted.append(QString::fromLatin1(Permissions::featureNames[i]) + "=" +
                           permissions.data[i]);
        else
            EXPECT_TRUE(permissions.data[i].isEmpty()) << Permissions::featureNames[i];
    }
    return granted;
}

} // namespace

// Pins the count, the order and the spelling of the names, since each Feature's index and its name
// must line up with the service's list. Setting one name with data d must grant that feature and
// no other.
TEST(Permissions, TheTwentyNineFeaturesCarryTheServicesNamesInItsOrder) {
    // The service's names in the order of its list, each with the feature the program reads.
    const struct {
        Permissions::Feature feature;
        const char* name;
    } expected[] = {
        {Permissions::PAUSE, "pause"},
        {Permissions::WHITEBOARD, "whiteboard"},
        {Permissions::CHANGE_PRESENTER, "change_presenter"},
        {Permissions::REMOTE_CONTROL, "remote_control"},
        {Permissions::CHAT, "chat"},
        {Permissions::STATUS_SIGNS, "status_signs"},
        {Permissions::SEND_URL, "send_url"},
        {Permissions::APPLICATION_SELECTION, "application_selection"},
        {Permissions::FILE_TRANSFER, "file_transfer"},
        {Permissions::RECORD, "record"},
        {Permissions::SPEED_CONTROL, "speed_control"},
        {Permissions::POINTER, "pointer"},
        {Permissions::CUSTOM_SERVICE, "custom_service"},
        {Permissions::ALLOW_COMPANY_LOGO_CUSTOMIZATION, "allow_company_logo_customization"},
        {Permissions::ALLOW_WELCOME_SCREEN_CUSTOMIZATION, "allow_welcome_screen_customization"},
        {Permissions::ALLOW_WAITING_LOUNGE_IMAGE, "allow_waiting_lounge_image"},
        {Permissions::INITIAL_VIEWING_DIRECTION, "initial_viewing_direction"},
        {Permissions::REMOTE_KEYBOARD_COMBINATIONS, "remote_keyboard_combinations"},
        {Permissions::LOCK, "lock"},
        {Permissions::SCHEDULER, "scheduler"},
        {Permissions::HIDE_FREE_VERSION_NOTIFICATION, "hide_free_version_notification"},
        {Permissions::HIDE_ACCOUNT_REGISTRATION_WINDOW, "hide_account_registration_window"},
        {Permissions::HIDE_SHARE_BUTTON, "hide_share_button"},
        {Permissions::ALLOW_SESSION_LOGIN_URL_CUSTOMIZATION,
         "allow_session_login_url_customization"},
        {Permissions::INTEGRATION_PHONE_SERVICE, "integration_phone_service"},
        {Permissions::INTEGRATED_VOIP_SERVICE, "integrated_voip_service"},
        {Permissions::PREMIUM_SUPPORT, "premium_support"},
        {Permissions::PROFILE_MANAGER, "profile_manager"},
        {Permissions::HIDE_SESSIONEND_MARKETING_INFO, "hide_sessionend_marketing_info"},
    };
    // Both counts are checked before the loop so it cannot read past either array.
    ASSERT_EQ(Permissions::FEATURE_COUNT, 29);
    ASSERT_EQ(std::size(expected), static_cast<size_t>(Permissions::FEATURE_COUNT));
    for (int i = 0; i < Permissions::FEATURE_COUNT; ++i) {
        const auto& one = expected[i];
        EXPECT_EQ(static_cast<int>(one.feature), i) << one.name;
        EXPECT_STREQ(Permissions::featureNames[one.feature], one.name) << i;
        // The name grants that feature and no other.
        Permissions permissions;
        permissions.setItemValue(QString::fromLatin1(one.name), QStringLiteral("d"));
        EXPECT_TRUE(permissions.granted[one.feature]) << one.name;
        // Comparing the whole granted list also catches a name that grants a second feature.
        EXPECT_EQ(grantedOf(permissions), QStringList{QString::fromLatin1(one.name) + "=d"});
    }
}

// A default record grants nothing. The flag-array constructor grants what it marks, with empty
// data. disableAll clears every flag and datum, including a grant made after construction.
TEST(Permissions, FreshAndDisabledRecordsGrantNothing) {
    Permissions fresh;
    EXPECT_TRUE(grantedOf(fresh).isEmpty());

    std::array<bool, Permissions::FEATURE_COUNT> flags{};
    flags[Permissions::PAUSE] = true;
    flags[Permissions::LOCK] = true;
    Permissions given(flags);
    // pause comes before lock because grantedOf lists features in index order.
    EXPECT_EQ(grantedOf(given), QStringList({"pause=", "lock="}));
    given.setItemValue(QStringLiteral("record"), QStringLiteral("r"));
    given.disableAll();
    EXPECT_TRUE(grantedOf(given).isEmpty());
}

// Every case starts with scheduler granted and no list names scheduler. Each result therefore
// shows that loading a features element withdraws all earlier grants first.
TEST(Permissions, FeaturesListGrantsExactlyWhatItNames) {
    const struct {
        const char* list;
        QStringList granted;
    } cases[] = {
        {"<features><item><name>pause</name><data></data></item>"
         "<item><name>chat</name><data>x</data></item></features>",
         {"pause=", "chat=x"}},
        // Names compare exactly, letter case included; an empty name is skipped.
        {"<features><a><name>Chat</name></a><b><name>CHAT</name></b>"
         "<c><name></name><data>d</data></c><d><data>e</data></d></features>",
         {}},
        // Children are found whatever their own names and letter case; data may be missing.
        {"<features><feature NAME=\"lock\"/><x><Name>record</Name><DATA>r</DATA></x></features>",
         {"record=r", "lock="}},
        // The last item of a feature named twice wins.
        {"<features><i><name>file_transfer</name><data>a</data></i>"
         "<i><name>file_transfer</name><data>b</data></i></features>",
         {"file_transfer=b"}},
        {"<features/>", {}},
        {"<features><i><name>no_such_feature</name><data>z</data></i></features>", {}},
        {"<features><i><name>allow_company_logo_customization</name>"
         "<data>https://example.org/logo.png?x=1</data></i></features>",
         {"allow_company_logo_customization=https://example.org/logo.png?x=1"}},
    };
    for (const auto& c : cases) {
        Permissions permissions;
        permissions.setItemValue(QStringLiteral("scheduler"), QStringLiteral("old"));
        permissions.load(parsed(c.list));
        EXPECT_EQ(grantedOf(permissions), c.granted) << c.list;
    }
}

// Only the exact name grants: leading or trailing spaces, another letter case, a prefix, a
// trailing newline and an empty name grant nothing. A later call for the same name replaces its
// data, and a null string still grants, with empty data.
TEST(Permissions, NamesMatchOnlyExactly) {
    Permissions permissions;
    for (const char* name : {"chat ", " chat", "Chat", "cha", "chat\n", ""})
        permissions.setItemValue(QString::fromLatin1(name), QStringLiteral("x"));
    EXPECT_TRUE(grantedOf(permissions).isEmpty());
    permissions.setItemValue(QStringLiteral("chat"), QStringLiteral("a"));
    permissions.setItemValue(QStringLiteral("chat"), QString());
    EXPECT_EQ(grantedOf(permissions), QStringList({"chat="}));
}

// The single byte after caf comes out as the single character U+00E9, so data bytes are taken one
// to one.
TEST(Permissions, DataIsTakenAsLatin1) {
    Permissions permissions;
    permissions.load(
        parsed("<features><i><name>send_url</name><data>caf\xe9</data></i></features>"));
    EXPECT_EQ(permissions.data[Permissions::SEND_URL], QStringLiteral("caf\u00e9"));
}

// Only an element named exactly features is read: Features and list are both ignored. The earlier
// grant survives both loads, whereas a proper features element would have cleared it.
TEST(Permissions, AnElementOfAnotherNameLeavesThePreviousPermissions) {
    Permissions permissions;
    permissions.setItemValue(QStringLiteral("whiteboard"), QStringLiteral("w"));
    permissions.load(parsed("<Features><i><name>chat</name></i></Features>"));
    permissions.load(parsed("<list/>"));
    EXPECT_EQ(grantedOf(permissions), QStringList({"whiteboard=w"}));
}
