/*
 * Exercises ConfigurationManager against a throwaway home from TempHome, using fileText and
 * putFileText to read config.ini and to edit it as a user would. The account tests cover the
 * save-account switch. While it is on, username, password and display name are written to the file
 * and read back from it. While it is off, they are held in memory only, erased from the file, and
 * file entries are ignored. ControllerProbe records what the store passes to the controller. The
 * other tests pin each named setting's group, key and default, and show that file entries override
 * the server addresses.
 */
#include "configtestsupport.h"

#include <QUrl>

using AP = ConfigurationManager::ApplicationSettings;
using BT = ConfigurationManager::BalloonTooltips;

TEST(AccountSettings, SavedAccountIsKeptInTheFileAndReadFromIt) {
    // Created before the store, so the environment already points into the temporary folder when
    // the store is constructed.
    TempHome home;
    ConfigurationManager store;
    // Saving account details starts on, and all three account values start empty.
    EXPECT_TRUE(store.getSaveAccountInfo());
    EXPECT_EQ(store.getAccountUsername(), QString());
    EXPECT_EQ(store.getAccountPassword(), QString());
    EXPECT_EQ(store.getAccountDisplayName(), QString());

    store.setAccountUsername(QStringLiteral("alice@example.org"));
    store.setAccountPassword(QStringLiteral("0c9669ec677a29edba9daea8a68227df"));
    EXPECT_EQ(store.getAccountUsername(), "alice@example.org");
    EXPECT_EQ(store.getAccountPassword(), "0c9669ec677a29edba9daea8a68227df");
    // Right after the two setters the file holds both values under [ACCOUNT_INFORMATION], so each
    // set writes through without a separate save call.
    const QByteArray text = fileText(home.settingsFile());
    EXPECT_TRUE(text.contains("[ACCOUNT_INFORMATION]\n")) << text.data();
    EXPECT_TRUE(text.contains("\nusername=alice@example.org\n")) << text.data();
    // The password is kept as the views give it (they pass a digest).
    EXPECT_TRUE(text.contains("\npassword=0c9669ec677a29edba9daea8a68227df\n")) << text.data();

    // The file is the copy that counts while saving is on.
    putFileText(home.settingsFile(), "[ACCOUNT_INFORMATION]\nusername=bob\npassword=d\n");
    // After the hand edit the getters return the file's values, not the ones set earlier in this
    // run.
    EXPECT_EQ(store.getAccountUsername(), "bob");
    EXPECT_EQ(store.getAccountPassword(), "d");
}

TEST(AccountSettings, SwitchingSavingOffErasesTheStoredAccountAndKeepsItInMemory) {
    TempHome home;
    ConfigurationManager store;
    store.setAccountUsername(QStringLiteral("alice"));
    store.setAccountPassword(QStringLiteral("digest-a"));
    store.setAccountDisplayName(QStringLiteral("Alice"));
    // A setting outside the account group, which must survive when the account entries are erased.
    store.setAppSetting(AP::ITEM_LANGUAGE, QStringLiteral("de"), QString());

    // Turning saving off writes SAVE_ACCOUNT_INFO=false and removes all three account values from
    // the file, while the language entry stays.
    store.setSaveAccountInfo(false);
    EXPECT_FALSE(store.getSaveAccountInfo());
    const QByteArray text = fileText(home.settingsFile());
    EXPECT_TRUE(text.contains("\nSAVE_ACCOUNT_INFO=false\n")) << text.data();
    EXPECT_FALSE(text.contains("alice")) << text.data();
    EXPECT_FALSE(text.contains("digest-a")) << text.data();
    EXPECT_FALSE(text.contains("Alice")) << text.data();
    EXPECT_TRUE(text.contains("\nLANGUAGE=de\n")) << text.data();

    // The signed-in account stays usable for this run.
    EXPECT_EQ(store.getAccountUsername(), "alice");
    EXPECT_EQ(store.getAccountPassword(), "digest-a");
    // Unlike username and password, the display name is not held in memory and reads empty once
    // saving is off.
    EXPECT_EQ(store.getAccountDisplayName(), QString());
}

TEST(AccountSettings, WhileSavingIsOffWhatIsSetIsWhatIsReadAndNothingIsStored) {
    TempHome home;
    ConfigurationManager store;
    ControllerProbe controller;
    // The callbacks are installed before any account change, so the probe would see any screen
    // name passed on.
    store.setControllerCallbacks(controller.callbacks());
    store.setSaveAccountInfo(false);
    // A snapshot taken just after saving was switched off, to show that the following setters
    // write nothing.
    const QByteArray before = fileText(home.settingsFile());

    store.setAccountUsername(QStringLiteral("carol"));
    store.setAccountPassword(QStringLiteral("digest-c"));
    store.setAccountDisplayName(QStringLiteral("Carol"));
    EXPECT_EQ(store.getAccountUsername(), "carol");
    EXPECT_EQ(store.getAccountPassword(), "digest-c");
    EXPECT_EQ(fileText(home.settingsFile()), before);
    // The display name is the controller's only while it is saved.
    EXPECT_TRUE(controller.screenNames.isEmpty());
    EXPECT_EQ(store.getAccountDisplayName(), QString());

    // Account keys put into the file by hand while saving is off are not taken for the account.
    putFileText(home.settingsFile(), before + "\n[ACCOUNT_INFORMATION]\nusername=mallory\n");
    // While saving is off the in-memory value wins over the file.
    EXPECT_EQ(store.getAccountUsername(), "carol");

    // Switched on again, the file counts once more; nothing was written behind the user's back.
    store.setSaveAccountInfo(true);
    // With saving back on, the hand-edited username is read, and the password reads empty because
    // the in-memory one was never written out.
    EXPECT_EQ(store.getAccountUsername(), "mallory");
    EXPECT_EQ(store.getAccountPassword(), QString());
    store.setAccountPassword(QStringLiteral("digest-m"));
    // Setters write to the file again once saving is on.
    EXPECT_TRUE(fileText(home.settingsFile()).contains("\npassword=digest-m\n"));
}

TEST(AccountSettings, DisplayNameIsStoredWholeReadShortAndGivenToTheControllerWhole) {
    TempHome home;
    ConfigurationManager store;
    ControllerProbe controller;
    store.setControllerCallbacks(controller.callbacks());
    const QString thirty = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    // Thirty characters, more than the 25 the getter returns; the assertion guards the literal's
    // length.
    ASSERT_EQ(thirty.size(), 30);
    store.setAccountDisplayName(thirty);
    // The file keeps all 30 characters, UTF-8 encoded, and the controller is handed the whole name
    // once.
    EXPECT_TRUE(fileText(home.settingsFile()).contains("\ndisplay_name=" + thirty.toUtf8() + "\n"));
    EXPECT_EQ(store.getAccountDisplayName(), thirty.left(25));
    EXPECT_EQ(controller.screenNames, QStringList{thirty});

    // A three-character name with a non-ASCII letter is under the limit and comes back unchanged;
    // the controller receives a second name.
    store.setAccountDisplayName(QString::fromUtf8("Zoë"));
    EXPECT_EQ(store.getAccountDisplayName(), QString::fromUtf8("Zoë"));
    EXPECT_EQ(controller.screenNames.size(), 2);
}

TEST(AccountSettings, AccountWritesLeaveTheProxyFlagAlone) {
    TempHome home;
    ConfigurationManager store;
    store.setSaveAccountInfo(true);
    store.setAccountUsername(QStringLiteral("u"));
    store.setAccountPassword(QStringLiteral("p"));
    store.setAccountDisplayName(QStringLiteral("d"));
    store.setBalloonSetting(BT::ITEM_SHOW_SCHEDULER, false);
    store.setWhiteboardFolder(QStringLiteral("/w"));
    store.setPauseText(QStringLiteral("BACK SOON"));
    // None of these writes, account or otherwise, may raise the flag that marks proxy settings as
    // changed.
    EXPECT_FALSE(store.isFlagIsProxySettingsChanged());
}

TEST(AutoSessionSettings, GettersReadTheirSubgroupAndDefaultToOff) {
    TempHome home;
    ConfigurationManager store;
    // Without file entries both times read 0 and every string reads empty.
    EXPECT_EQ(store.getAutoCreateSessionTime(), 0);
    EXPECT_EQ(store.getAutoCreateSessionKey(), QString());
    EXPECT_EQ(store.getAutoCreateSessionPassword(), QString());
    EXPECT_EQ(store.autoCreateSessionScreenName(), QString());
    EXPECT_EQ(store.getAutoJoinSessionTime(), 0);
    EXPECT_EQ(store.getAutoJoinSessionKey(), QString());
    EXPECT_EQ(store.getAutoJoinSessionPassword(), QString());
    EXPECT_EQ(store.getAutoJoinSessionScreenName(), QString());

    // A key written as AUTO_CREATE_SESSION\TIME is the ini form of TIME inside the
    // AUTO_CREATE_SESSION subgroup of [APPLICATION_SETTINGS].
    putFileText(home.settingsFile(), "[APPLICATION_SETTINGS]\n"
                                     "AUTO_CREATE_SESSION\\TIME=3600\n"
                                     "AUTO_CREATE_SESSION\\KEY=123456789\n"
                                     "AUTO_CREATE_SESSION\\PASSWORD=pw1\n"
                                     "AUTO_CREATE_SESSION\\SCREEN_NAME=Kiosk\n"
                                     "AUTO_JOIN_SESSION\\TIME=60\n"
                                     "AUTO_JOIN_SESSION\\KEY=987654321\n"
                                     "AUTO_JOIN_SESSION\\PASSWORD=pw2\n"
                                     "AUTO_JOIN_SESSION\\SCREEN_NAME=Wall\n"
                                     // Outside the subgroups: not the auto-session settings.
                                     "TIME=5\nKEY=111111111\n");
    // Each getter reads its own subgroup, so the group-level TIME=5 and KEY=111111111 are never
    // returned.
    EXPECT_EQ(store.getAutoCreateSessionTime(), 3600);
    EXPECT_EQ(store.getAutoCreateSessionKey(), "123456789");
    EXPECT_EQ(store.getAutoCreateSessionPassword(), "pw1");
    EXPECT_EQ(store.autoCreateSessionScreenName(), "Kiosk");
    EXPECT_EQ(store.getAutoJoinSessionTime(), 60);
    EXPECT_EQ(store.getAutoJoinSessionKey(), "987654321");
    EXPECT_EQ(store.getAutoJoinSessionPassword(), "pw2");
    EXPECT_EQ(store.getAutoJoinSessionScreenName(), "Wall");
}

TEST(NamedSettings, EachLivesAtItsPlaceWithItsDefault) {
    TempHome home;
    ConfigurationManager store;
    // Built-in defaults: a fixed pause text, an empty whiteboard folder and reminder address, and
    // for a balloon setting the default the caller passes.
    EXPECT_EQ(store.getPauseText(), "SESSION PAUSED");
    EXPECT_EQ(store.getWhiteboardFolder(), QString());
    EXPECT_EQ(store.getSchedulerRemindEmail(), QString());
    EXPECT_TRUE(store.getBalloonSetting(BT::ITEM_SHOW_WHITEBOARD, true));

    store.setPauseText(QStringLiteral("BACK IN 5"));
    store.setWhiteboardFolder(QStringLiteral("/home/u/Pictures"));
    store.setSchedulerRemindEmail(QStringLiteral("me@example.org"));
    store.setBalloonSetting(BT::ITEM_SHOW_WHITEBOARD, false);
    EXPECT_EQ(store.getPauseText(), "BACK IN 5");
    EXPECT_EQ(store.getWhiteboardFolder(), "/home/u/Pictures");
    EXPECT_EQ(store.getSchedulerRemindEmail(), "me@example.org");
    EXPECT_FALSE(store.getBalloonSetting(BT::ITEM_SHOW_WHITEBOARD, true));
    // A balloon setting that was never set returns the default passed in, true.
    EXPECT_TRUE(store.getBalloonSetting(BT::ITEM_SHOW_FILE_TRANSFER, true));

    const QByteArray text = fileText(home.settingsFile());
    // Each value must appear as the first entry under its own group and key, which pins where each
    // setter stores it.
    for (const char* part : {"[APPLICATION_SETTINGS]\nPAUSE_TEXT=BACK IN 5\n",
                             "[WHITEBOARD_SETTINGS]\nfolder=/home/u/Pictures\n",
                             "[SCHEDULER_SETTINGS]\nscheduler_remind_email=me@example.org\n",
                             "[BALLOON_TOOLTIPS]\nSHOW_WHITEBOARD=false\n"})
        EXPECT_TRUE(text.contains(part)) << part << " in\n" << text.toStdString();
}

TEST(NamedSettings, ServerLookupAddressesAreBuiltInUnlessTheFileNamesOthers) {
    TempHome home;
    ConfigurationManager store;
    // Both built-in lookup addresses are plain http with the same path, but they name different
    // hosts.
    const QString main = store.getAddressOfWebDb();
    const QString mirror = store.getAddressOfWebDb2();
    for (const QString& address : {main, mirror}) {
        EXPECT_TRUE(address.startsWith("http://")) << address.toStdString();
        EXPECT_TRUE(address.endsWith("/getServer.aspx")) << address.toStdString();
    }
    EXPECT_NE(QUrl(main).host(), QUrl(mirror).host());

    // AddressOfWebDb is read from [General]; an AddressOfWebDb2 under [APPLICATION_SETTINGS] is
    // not where the mirror is looked up, so the mirror keeps its built-in value.
    putFileText(home.settingsFile(),
                "[General]\nAddressOfWebDb=http://127.0.0.1:8080/getServer.aspx\n"
                "[APPLICATION_SETTINGS]\nAddressOfWebDb2=http://ignored/\n");
    EXPECT_EQ(store.getAddressOfWebDb(), "http://127.0.0.1:8080/getServer.aspx");
    EXPECT_EQ(store.getAddressOfWebDb2(), mirror);
}

TEST(NamedSettings, SignUpUpdateAndJoinHostsAreBuiltInUnlessTheFileNamesOthers) {
    TempHome home;
    ConfigurationManager store;
    // Built-in sign-up, update and join addresses; only the update address uses plain http.
    EXPECT_EQ(store.getAddressOfSignUp(), "https://www.pandello.example");
    EXPECT_EQ(store.getAddressOfUpdates(), "http://www.pandello.example");
    EXPECT_EQ(store.getAddressOfJoin(), "https://join.pandello.example");
    putFileText(home.settingsFile(), "[General]\nAddressOfSignUp=http://127.0.0.1:1\n"
                                     "AddressOfUpdates=http://127.0.0.1:2\n"
                                     "AddressOfJoin=https://127.0.0.1:3\n");
    // Keys in [General] override all three addresses.
    EXPECT_EQ(store.getAddressOfSignUp(), "http://127.0.0.1:1");
    EXPECT_EQ(store.getAddressOfUpdates(), "http://127.0.0.1:2");
    EXPECT_EQ(store.getAddressOfJoin(), "https://127.0.0.1:3");
}

TEST(NamedSettings, PlatformSwitchesAndTheInMemoryRecordingFlag) {
    TempHome home;
    ConfigurationManager store;
    putFileText(home.settingsFile(), "[APPLICATION_SETTINGS]\nSTART_ON_PC_STARTUP=false\n");
    // The file says false, yet the getter reports true, and the setter leaves the file byte for
    // byte as it was, so the autorun switch is neither read from nor written to this file.
    EXPECT_TRUE(store.getAutorunMode());
    store.setAutorunMode(false);
    EXPECT_TRUE(store.getAutorunMode());
    EXPECT_EQ(fileText(home.settingsFile()), "[APPLICATION_SETTINGS]\nSTART_ON_PC_STARTUP=false\n");

    // The hide flag lives only in the object: a second store starts false whatever the first one
    // holds.
    EXPECT_FALSE(store.getHideAutoStartRecFlag());
    store.setHideAutostartRecFlag(true);
    EXPECT_TRUE(store.getHideAutoStartRecFlag());
    ConfigurationManager fresh;
    EXPECT_FALSE(fresh.getHideAutoStartRecFlag());
    store.setHideAutostartRecFlag(false);
    EXPECT_FALSE(store.getHideAutoStartRecFlag());
}
