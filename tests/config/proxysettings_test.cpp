/*
 * Tests how ConfigurationManager reads the proxy entries under LAST_CONFIG_SETTINGS in the
 * application settings into a ProxyInfo, and how it writes a ProxyInfo back. Reading tests write
 * settings text with proxyFile and putFileText into a TempHome's settings file, then call
 * getProxyInfo. Writing tests pass a configuration() result to setProxyInfo, then check the file
 * text or single entries through getAppSettingString and getAppSettingInt. Source numbers 0, 1, 2
 * and 3 map to auto, script, OS settings and manual, and credentials reach the file only in
 * encoded form. PasswordsKeyTexts runs each case in a process of its own.
 */
#include "configtestsupport.h"

#include "net/http/internettools.h"
#include "net/proxy/proxyinfo.h"

#include <cstdlib>

using AP = ConfigurationManager::ApplicationSettings;

namespace {

// The proxy subgroup's entries as the settings file holds them.
QByteArray proxyFile(const QByteArray& entries) {
    // Each non-empty line becomes a key of the LAST_CONFIG_SETTINGS subgroup. In the C++ literal
    // "\\" is one backslash, so "WEB_PROXY_HOST=h\n" becomes
    // "[APPLICATION_SETTINGS]\nLAST_CONFIG_SETTINGS\WEB_PROXY_HOST=h\n".
    QByteArray text = "[APPLICATION_SETTINGS]\n";
    // Splitting text that ends in '\n' yields a trailing empty piece, and the isEmpty check drops
    // it.
    for (const QByteArray& line : entries.split('\n'))
        if (!line.isEmpty())
            text += "LAST_CONFIG_SETTINGS\\" + line + "\n";
    return text;
}

// Arguments follow the ProxyInfo constructor's order: type, source, host, port, name, password,
// domain, script.
QSharedPointer<ProxyInfo> configuration(ProxyInfo::ProxyType type, ProxyInfo::ProxySource source,
                                        const QString& host, quint16 port, const QString& name,
                                        const QString& password, const QString& domain,
                                        const QString& script) {
    return QSharedPointer<ProxyInfo>(
        new ProxyInfo(type, source, host, port, name, password, domain, script));
}

} // namespace

// No settings file is written, so every proxy field comes from the defaults.
TEST(ProxySettings, AFreshFileGivesAnAutomaticConfiguration) {
    TempHome home;
    ConfigurationManager store;
    QSharedPointer<ProxyInfo> info = store.getProxyInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->type, ProxyInfo::PT_UNDEFINED);
    EXPECT_EQ(info->source, ProxyInfo::PS_AUTO);
    EXPECT_EQ(info->host, QString());
    EXPECT_EQ(info->port, 0);
    EXPECT_EQ(info->script, QString());
    EXPECT_FALSE(info->isNull);
    EXPECT_FALSE(info->requiresDomain);
    EXPECT_EQ(info->parent(), nullptr);
    EXPECT_TRUE(store.isProxySourceIsAuto());
    // Each call builds a configuration of its own.
    EXPECT_NE(store.getProxyInfo().data(), info.data());
}

// No WEB_PROXY_SOURCE is stored here. Kinds 1 to 4 read as a manual proxy (source 3) with host,
// port and credentials. Kinds -1, 0, 5 and 6 read as automatic with every field left empty.
TEST(ProxySettings, AStoredProxyKindWithoutASourceWasEnteredByTheUser) {
    struct Case {
        int type;
        int source;
    } cases[] = {{-1, 0}, {0, 0}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 0}, {6, 0}};
    for (const Case& c : cases) {
        // Each case gets a fresh home and store, so no entry carries over from an earlier case.
        TempHome home;
        ConfigurationManager store;
        // Credentials are written through encodePassword, matching the stored form, and the reads
        // below expect them decoded.
        putFileText(home.settingsFile(),
                    proxyFile("WEB_PROXY_TYPE=" + QByteArray::number(c.type) +
                              "\nWEB_PROXY_HOST=proxy.lan\nWEB_PROXY_PORT=3128\n"
                              "WEB_PROXY_USERNAME=" +
                              InternetTools::encodePassword("anna").toLatin1() +
                              "\nWEB_PROXY_PASSWORD=" +
                              InternetTools::encodePassword("pw").toLatin1() + "\n"));
        QSharedPointer<ProxyInfo> info = store.getProxyInfo();
        EXPECT_EQ(info->source, c.source) << c.type;
        if (c.source == ProxyInfo::PS_MANUAL) {
            EXPECT_EQ(info->type, c.type);
            EXPECT_EQ(info->host, "proxy.lan");
            EXPECT_EQ(info->port, 3128);
            EXPECT_EQ(info->name, "anna");
            EXPECT_EQ(info->password, "pw");
            EXPECT_FALSE(store.isProxySourceIsAuto());
        } else {
            EXPECT_EQ(info->type, ProxyInfo::PT_UNDEFINED) << c.type;
            EXPECT_EQ(info->host, QString());
            EXPECT_EQ(info->port, 0);
            EXPECT_EQ(info->name, QString());
            EXPECT_TRUE(store.isProxySourceIsAuto());
        }
    }
}

// stored holds both the manual fields and a script address, so only WEB_PROXY_SOURCE decides which
// of them are read.
TEST(ProxySettings, EachSourceReadsOnlyItsOwnFields) {
    TempHome home;
    ConfigurationManager store;
    const QByteArray stored = "WEB_PROXY_TYPE=1\nWEB_PROXY_HOST=old.lan\nWEB_PROXY_PORT=8080\n"
                              "WEB_PROXY_SCRIPT=http://wpad.lan/proxy.pac\n";

    // Source 1 reads only the script; type, host and port come back empty even though they are
    // stored.
    putFileText(home.settingsFile(), proxyFile(stored + "WEB_PROXY_SOURCE=1\n"));
    QSharedPointer<ProxyInfo> info = store.getProxyInfo();
    EXPECT_EQ(info->type, ProxyInfo::PT_UNDEFINED);
    EXPECT_EQ(info->source, ProxyInfo::PS_SCRIPT);
    EXPECT_EQ(info->host, QString());
    EXPECT_EQ(info->port, 0);
    EXPECT_EQ(info->script, "http://wpad.lan/proxy.pac");
    EXPECT_FALSE(store.isProxySourceIsAuto());

    // The same store returns the rewritten file's values, so getProxyInfo reads the file on each
    // call. Source 3 reads kind 1 as PT_HTTPS and drops the script.
    putFileText(home.settingsFile(), proxyFile(stored + "WEB_PROXY_SOURCE=3\n"));
    info = store.getProxyInfo();
    EXPECT_EQ(info->type, ProxyInfo::PT_HTTPS);
    EXPECT_EQ(info->host, "old.lan");
    EXPECT_EQ(info->port, 8080);
    EXPECT_EQ(info->script, QString());

    // Source 2 is passed through; sources and kinds that do not exist read as not set.
    struct Case {
        const char* source;
        ProxyInfo::ProxySource expected;
    } others[] = {{"0", ProxyInfo::PS_AUTO},
                  {"2", ProxyInfo::PS_OS_SETTINGS},
                  {"7", ProxyInfo::PS_AUTO},
                  {"-3", ProxyInfo::PS_AUTO},
                  {"script", ProxyInfo::PS_AUTO}};
    // Source 2 yields PS_OS_SETTINGS and yet isProxySourceIsAuto stays true for it. No source
    // other than 1 or 3 reads a type, host or script.
    for (const Case& c : others) {
        putFileText(home.settingsFile(),
                    proxyFile(stored + "WEB_PROXY_SOURCE=" + QByteArray(c.source) + "\n"));
        info = store.getProxyInfo();
        EXPECT_EQ(info->source, c.expected) << c.source;
        EXPECT_EQ(info->type, ProxyInfo::PT_UNDEFINED) << c.source;
        EXPECT_EQ(info->host, QString()) << c.source;
        EXPECT_EQ(info->script, QString()) << c.source;
        EXPECT_TRUE(store.isProxySourceIsAuto()) << c.source;
    }
    // Kind 99 is unknown and reads as PT_UNDEFINED, but the manual host is still read.
    putFileText(home.settingsFile(),
                proxyFile("WEB_PROXY_SOURCE=3\nWEB_PROXY_TYPE=99\nWEB_PROXY_HOST=h\n"));
    info = store.getProxyInfo();
    EXPECT_EQ(info->source, ProxyInfo::PS_MANUAL);
    EXPECT_EQ(info->type, ProxyInfo::PT_UNDEFINED);
    EXPECT_EQ(info->host, "h");
}

// Only port text from 0 to 65535 is kept. Values out of range, negative values, words and empty
// text all read as port 0.
TEST(ProxySettings, APortOutsideTheRangeIsNoPort) {
    struct Case {
        const char* stored;
        quint16 port;
    } cases[] = {{"8080", 8080}, {"0", 0},      {"65535", 65535}, {"65536", 0}, {"70000", 0},
                 {"-1", 0},      {"-65535", 0}, {"proxy", 0},     {"", 0}};
    // One home and store serve every case, because each case rewrites the whole file before
    // reading.
    TempHome home;
    ConfigurationManager store;
    for (const Case& c : cases) {
        putFileText(home.settingsFile(),
                    proxyFile("WEB_PROXY_SOURCE=3\nWEB_PROXY_TYPE=3\nWEB_PROXY_HOST=socks.lan\n"
                              "WEB_PROXY_PORT=" +
                              QByteArray(c.stored) + "\n"));
        EXPECT_EQ(store.getProxyInfo()->port, c.port) << c.stored;
    }
}

TEST(ProxySettings, AnEnteredProxyRoundTripsWithItsCredentialsInStoredForm) {
    TempHome home;
    ConfigurationManager store;
    // The script "ignored" goes with a manual source, and the checks below expect it stored
    // nowhere.
    store.setProxyInfo(configuration(ProxyInfo::PT_HTTP_WEB, ProxyInfo::PS_MANUAL,
                                     QStringLiteral("proxy.corp"), 8080, QStringLiteral("anna"),
                                     QString::fromUtf8("pässwörd 1"), QStringLiteral("CORP"),
                                     QStringLiteral("ignored")));
    QSharedPointer<ProxyInfo> info = store.getProxyInfo();
    EXPECT_EQ(info->type, ProxyInfo::PT_HTTP_WEB);
    EXPECT_EQ(info->source, ProxyInfo::PS_MANUAL);
    EXPECT_EQ(info->host, "proxy.corp");
    EXPECT_EQ(info->port, 8080);
    EXPECT_EQ(info->name, "anna");
    EXPECT_EQ(info->password, QString::fromUtf8("pässwörd 1"));
    EXPECT_EQ(info->domain, "CORP");
    // requiresDomain comes out true here with domain "CORP", and false in the later
    // credential-free case.
    EXPECT_TRUE(info->requiresDomain);
    EXPECT_EQ(info->script, QString());

    // The plain username, password, domain and script must not appear anywhere in the file text.
    // The password is searched for as its UTF-8 bytes.
    const QByteArray text = fileText(home.settingsFile());
    EXPECT_FALSE(text.contains("anna")) << text.data();
    EXPECT_FALSE(text.contains(QString::fromUtf8("pässwörd").toUtf8())) << text.data();
    EXPECT_FALSE(text.contains("CORP")) << text.data();
    EXPECT_FALSE(text.contains("ignored")) << text.data();
    // Each expected line starts and ends with '\n' so that it matches a whole entry. PT_HTTP_WEB
    // is stored as kind 4.
    for (const char* line : {"\nLAST_CONFIG_SETTINGS\\WEB_PROXY_TYPE=4\n",
                             "\nLAST_CONFIG_SETTINGS\\WEB_PROXY_SOURCE=3\n",
                             "\nLAST_CONFIG_SETTINGS\\WEB_PROXY_HOST=proxy.corp\n"})
        EXPECT_TRUE(text.contains(line)) << line << " in\n" << text.data();
    // The settings page reads the port as the text typed there.
    EXPECT_EQ(store.getAppSettingString(AP::ITEM_WEB_PROXY_PORT, QString(),
                                        AP::GROUP_LAST_CONFIG_SETTINGS),
              "8080");
    // Encoding the same text again in this process gives exactly the stored password.
    EXPECT_EQ(store.getAppSettingString(AP::ITEM_WEB_PROXY_PASSWORD, QString(),
                                        AP::GROUP_LAST_CONFIG_SETTINGS),
              InternetTools::encodePassword(QString::fromUtf8("pässwörd 1")));

    // Without credentials nothing is stored for them.
    store.setProxyInfo(configuration(ProxyInfo::PT_SOCKS5, ProxyInfo::PS_MANUAL,
                                     QStringLiteral("socks.lan"), 1080, QString(), QString(),
                                     QString(), QString()));
    info = store.getProxyInfo();
    EXPECT_EQ(info->name, QString());
    EXPECT_FALSE(info->requiresDomain);
    // The default "absent" does not come back, so the username key is present with an empty value
    // rather than missing.
    EXPECT_EQ(store.getAppSettingString(AP::ITEM_WEB_PROXY_USERNAME, "absent",
                                        AP::GROUP_LAST_CONFIG_SETTINGS),
              QString());
}

// setSaveAccountInfo(false) is called before storing. The proxy's address is still kept, but its
// username, password and domain keys hold empty values.
TEST(ProxySettings, WhileTheAccountIsNotSavedProxyCredentialsAreNotEither) {
    TempHome home;
    ConfigurationManager store;
    store.setSaveAccountInfo(false);
    store.setProxyInfo(configuration(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL,
                                     QStringLiteral("proxy.corp"), 3128, QStringLiteral("anna"),
                                     QStringLiteral("secret"), QStringLiteral("CORP"), QString()));
    QSharedPointer<ProxyInfo> info = store.getProxyInfo();
    EXPECT_EQ(info->type, ProxyInfo::PT_HTTPS);
    EXPECT_EQ(info->source, ProxyInfo::PS_MANUAL);
    EXPECT_EQ(info->host, "proxy.corp");
    EXPECT_EQ(info->port, 3128);
    EXPECT_EQ(info->name, QString());
    EXPECT_EQ(info->password, QString());
    EXPECT_EQ(info->domain, QString());
    const QString& group = AP::GROUP_LAST_CONFIG_SETTINGS;
    for (const QString& key :
         {AP::ITEM_WEB_PROXY_USERNAME, AP::ITEM_WEB_PROXY_PASSWORD, AP::ITEM_WEB_PROXY_DOMAIN}) {
        EXPECT_TRUE(store.containsAppSetting(key, group)) << key.toStdString();
        EXPECT_EQ(store.getAppSettingString(key, "absent", group), QString()) << key.toStdString();
    }
}

// A script or OS-settings configuration overwrites only the source and, for a script, the script
// address. The manual entries stay as they were.
TEST(ProxySettings, AScriptOrAnotherSourceStoresOnlyWhatItNeeds) {
    TempHome home;
    ConfigurationManager store;
    store.setProxyInfo(configuration(ProxyInfo::PT_SOCKS4, ProxyInfo::PS_MANUAL,
                                     QStringLiteral("socks.lan"), 1080, QStringLiteral("u"),
                                     QStringLiteral("p"), QString(), QString()));
    const QString& group = AP::GROUP_LAST_CONFIG_SETTINGS;
    // Kept for comparison in encoded form, because the username is stored encoded.
    const QString storedUser = store.getAppSettingString(AP::ITEM_WEB_PROXY_USERNAME, "", group);

    store.setProxyInfo(configuration(ProxyInfo::PT_DIRECT, ProxyInfo::PS_SCRIPT,
                                     QStringLiteral("other.lan"), 9, QStringLiteral("x"),
                                     QStringLiteral("y"), QStringLiteral("z"),
                                     QStringLiteral("http://wpad/proxy.pac")));
    // The script configuration's host other.lan, port 9 and credentials x, y and z are not stored,
    // as the checks below show.
    EXPECT_EQ(store.getAppSettingInt(AP::ITEM_WEB_PROXY_SOURCE, -1, group), 1);
    EXPECT_EQ(store.getAppSettingString(AP::ITEM_WEB_PROXY_SCRIPT, "", group),
              "http://wpad/proxy.pac");
    // The entered proxy is still there for when the user switches back.
    EXPECT_EQ(store.getAppSettingInt(AP::ITEM_WEB_PROXY_TYPE, -1, group), 2);
    EXPECT_EQ(store.getAppSettingString(AP::ITEM_WEB_PROXY_HOST, "", group), "socks.lan");
    EXPECT_EQ(store.getAppSettingInt(AP::ITEM_WEB_PROXY_PORT, -1, group), 1080);
    EXPECT_EQ(store.getAppSettingString(AP::ITEM_WEB_PROXY_USERNAME, "", group), storedUser);

    // An OS-settings source stores neither its script nor its host: the earlier script and
    // socks.lan remain.
    store.setProxyInfo(configuration(ProxyInfo::PT_HTTPS, ProxyInfo::PS_OS_SETTINGS,
                                     QStringLiteral("detected.lan"), 80, QString(), QString(),
                                     QString(), QStringLiteral("other.pac")));
    EXPECT_EQ(store.getAppSettingInt(AP::ITEM_WEB_PROXY_SOURCE, -1, group), 2);
    EXPECT_EQ(store.getAppSettingString(AP::ITEM_WEB_PROXY_SCRIPT, "", group),
              "http://wpad/proxy.pac");
    EXPECT_EQ(store.getAppSettingString(AP::ITEM_WEB_PROXY_HOST, "", group), "socks.lan");
    EXPECT_EQ(store.getProxyInfo()->source, ProxyInfo::PS_OS_SETTINGS);

    store.setProxyInfo(configuration(ProxyInfo::PT_AUTO, ProxyInfo::PS_AUTO, QString(), 0,
                                     QString(), QString(), QString(), QString()));
    // An automatic configuration stores source 0.
    EXPECT_EQ(store.getAppSettingInt(AP::ITEM_WEB_PROXY_SOURCE, -1, group), 0);
    EXPECT_TRUE(store.isProxySourceIsAuto());
}

// ControllerProbe counts calls in forgotten. An automatic store adds one, and the manual store
// after it brings the count to 8.
TEST(ProxySettings, StoringRaisesTheProxyFlagAndANullConfigurationStoresNothing) {
    TempHome home;
    ConfigurationManager store;
    ControllerProbe controller;
    store.setControllerCallbacks(controller.callbacks());
    const QByteArray before = fileText(home.settingsFile());
    // A null pointer leaves the file byte for byte the same, raises no flag and makes no
    // controller call.
    store.setProxyInfo(QSharedPointer<ProxyInfo>());
    EXPECT_EQ(fileText(home.settingsFile()), before);
    EXPECT_FALSE(store.isFlagIsProxySettingsChanged());
    EXPECT_EQ(controller.forgotten, 0);

    store.setProxyInfo(configuration(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTO, QString(), 0,
                                     QString(), QString(), QString(), QString()));
    EXPECT_TRUE(store.isFlagIsProxySettingsChanged());
    EXPECT_EQ(controller.forgotten, 1);
    // The flag is cleared here so that the next check shows the manual store raising it again.
    store.onClearFlagIsProxySettingsChanged();

    store.setProxyInfo(configuration(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, QStringLiteral("h"),
                                     1, QString(), QString(), QString(), QString()));
    EXPECT_TRUE(store.isFlagIsProxySettingsChanged());
    EXPECT_EQ(controller.forgotten, 8);

    // Reading changes nothing.
    store.onClearFlagIsProxySettingsChanged();
    store.getProxyInfo();
    store.isProxySourceIsAuto();
    EXPECT_FALSE(store.isFlagIsProxySettingsChanged());
}

TEST(ProxySettings, ACredentialThatCannotBeDecodedReadsEmpty) {
    TempHome home;
    ConfigurationManager store;
    // The username is stored unencoded, and the password and domain hold text that does not
    // decode. All three read as empty while the host is still read.
    putFileText(home.settingsFile(),
                proxyFile("WEB_PROXY_SOURCE=3\nWEB_PROXY_TYPE=1\nWEB_PROXY_HOST=h\n"
                          "WEB_PROXY_USERNAME=plain-user\nWEB_PROXY_PASSWORD=QUJD\n"
                          "WEB_PROXY_DOMAIN=%%%\n"));
    QSharedPointer<ProxyInfo> info = store.getProxyInfo();
    EXPECT_EQ(info->host, "h");
    EXPECT_EQ(info->name, QString());
    EXPECT_EQ(info->password, QString());
    EXPECT_EQ(info->domain, QString());
}

// The key of the stored form is made once per process, so each case runs in a process of its own
// (the thread-safe death-test style starts the test program afresh) and reports through its exit
// status.
class PasswordsKeyTexts : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    // AES-256-ECB, zero padded, under MD5(first) + MD5(second), then Base64; made with python3's
    // hashlib and `openssl enc -aes-256-ecb -nopad -K <key>`.
    static constexpr const char* kFirst = "first text of the passwords key";
    static constexpr const char* kSecond = "the second text";
    // True only when the passwords key in effect was made from kFirst and kSecond, since the
    // expected text was encoded under them.
    static bool codedUnderTestTexts() {
        return InternetTools::encodePassword("proxy-secret") == "vpnCX8c0IE4qMk76L5RdXH==";
    }

    static int storedTextsAreHandedOver() {
        TempHome home;
        ConfigurationManager store;
        // Both texts go under [General], and initialize() must pass them on before anything
        // encodes.
        putFileText(home.settingsFile(), QByteArray("[General]\nPasswordsKeyText1=") + kFirst +
                                             "\nPasswordsKeyText2=" + kSecond + "\n");
        store.initialize();
        // Exit status 0 means pass.
        return codedUnderTestTexts() ? 0 : 1;
    }

    // Only the first text is stored. Exactly one log line must mention the missing text, and texts
    // handed over afterwards must still be accepted. Return codes 1, 2 and 3 show which step
    // failed.
    static int withoutStoredTextsTheKeyIsLeftAlone() {
        TempHome home;
        ConfigurationManager store;
        putFileText(home.settingsFile(), "[General]\nPasswordsKeyText1=only one\n");
        LogCapture log;
        store.initialize();
        if (log.count("needs both of its texts") != 1)
            return 1;
        // Nothing made the key yet, so texts handed over later still count.
        if (!InternetTools::setPasswordsKeyTexts(kFirst, kSecond))
            return 2;
        return codedUnderTestTexts() ? 0 : 3;
    }
};

TEST_F(PasswordsKeyTexts, InitializeHandsTheStoredTextsToTheStoredForm) {
    // EXPECT_EXIT runs the statement in a child process. The empty pattern accepts any stderr, so
    // only the exit code 0 decides.
    EXPECT_EXIT(std::exit(storedTextsAreHandedOver()), ::testing::ExitedWithCode(0), "");
}

TEST_F(PasswordsKeyTexts, WithoutBothStoredTextsTheKeyIsLeftAlone) {
    EXPECT_EXIT(std::exit(withoutStoredTextsTheKeyIsLeftAlone()), ::testing::ExitedWithCode(0), "");
}
