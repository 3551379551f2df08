// Start parameters in the controller: which source wins at start-up, what the controller is
// armed with, the armed start or join fired by the first profile list, addresses opened while
// running, the settings' automatic connect times and the address plausibility test.
#include "app/controller/applicationstate.h"
#include "app/controller/vesk.h"
#include "tests/app/webservicerig.h"
#include "tests/support/catalogueservice.h"
#include "tests/support/logcapture.h"
#include "tests/support/serveevents.h"
#include "ui/shell/messageprompt.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

// Used as argv[0] and as the default program path; its file name carries no start parameters,
// unlike the longer paths in some rows.
const QString kInstalledProgram = QStringLiteral("/opt/x/pandello");

// The prompt's answers, and what it was asked.
struct PromptLog {
    QStringList texts;
};

// Tests run against the rig's local web service. Each test starts in NoSession, with every prompt
// answered No, so an unexpected prompt can start nothing.
class AutoJoinControllerTest : public WebServiceRig {
protected:
    void SetUp() override {
        WebServiceRig::SetUp();
        // Opened addresses start nothing during a session (see the Viewing case below), so every
        // test begins outside one.
        ApplicationState::Instance()->setState(ApplicationState::NoSession);
        answerPrompts(QMessageBox::No);
    }
    void TearDown() override {
        // Clears the answerer so no later test calls a lambda that still captures this fixture.
        MessagePrompt::setAnswerer({});
        ApplicationState::Delete();
        WebServiceRig::TearDown();
    }
    void answerPrompts(QMessageBox::StandardButton answer) {
        // Records each prompt's text and checks on every prompt that the default button is No.
        MessagePrompt::setAnswerer([this, answer](QMessageBox& box) {
            prompts.append(box.text());
            // Enter alone must not share the screen.
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
            return answer;
        });
    }
    void writeParameters(const QByteArray& content) {
        QFile file(folder.filePath(QStringLiteral("parameters.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The argument list gets the program path in front, as argv does. The folder is where
    // parameters.xml is looked up. The program path is passed separately because its file name can
    // carry parameters too.
    void check(const QStringList& arguments, const QString& program = kInstalledProgram) {
        controller->checkForAutoJoinFrom(folder.path(), QStringList{kInstalledProgram} + arguments, program);
    }
    // A fresh controller, as at the next start.
    void restart() {
        controller.clear();
        Vesk::Delete();
        controller = Vesk::Instance();
    }
    // One profile list asked for and handled: without a logo address every handled list tells
    // the logo panel that there is no logo to wait for.
    void loadProfiles() {
        QSignalSpy handled(&controller->getDownloadManager(), &DownloadManager::companyLogoReady);
        store().loadProfiles();
        // Serves events for up to 30 s until one list has been handled.
        ASSERT_TRUE(serveEventsUntil([&handled] { return handled.count() > 0; }, 30000));
    }
    // The catalogue is built only once the service is running and the direct connection has been
    // remembered.
    void startService() {
        start(service.url(), service.url(), controller.data());
        rememberDirect();
        catalogue.reset(new CatalogueService(service));
    }

    QTemporaryDir folder;
    QStringList prompts;
    // Lives until the web-service thread has stopped.
    std::unique_ptr<CatalogueService> catalogue;
};

// Builds a parameters.xml body. For example, parameters("0", "111111111", "File_Name", "filepw")
// gives a session with cr="0" and that id, name and password. In the first row, cr="0" arms a join
// rather than a create.
QByteArray parameters(const char* cr, const char* sid, const char* sn, const char* pw) {
    return QByteArray("<parameters ver=\"1.0\"><session cr=\"") + cr + "\"><sid>" + sid +
           "</sid><sn>" + sn + "</sn><pw>" + pw + "</pw></session></parameters>";
}

// The sources are tried in order: parameters file, address argument, command-line options, then
// program file name. Row 2 shows the order: the file's eight-digit id is invalid, so the address
// wins, and its name loses the underscore. In row 4 only the file name is left; it arms a create
// and marks an address start, and it keeps the underscore. In the last row every id is too short,
// so nothing is armed and "Before" stays.
TEST_F(AutoJoinControllerTest, TheFirstSourceWithAValidIdWinsAndNothingOfALoserRemains) {
    const struct {
        const char* name;
        QByteArray file;
        QStringList arguments;
        QString program;
        QString key;
        QString password;
        QString screenName;
        bool create;
        bool join;
        bool fromAddress;
    } rows[] = {
        {"file over command line", parameters("0", "111111111", "File_Name", "filepw"),
         {"-s", "222222222", "-n", "Cmd_Name", "-c"}, kInstalledProgram,
         "111111111", "filepw", "File_Name", false, true, false},
        {"address over an invalid file", parameters("1", "12345678", "File_Name", "filepw"),
         {"pandello://session?sid=333-333-333/sn=Anna_Smith"}, kInstalledProgram,
         "333-333-333", QString(), "Anna Smith", false, true, false},
        {"command line over file name", QByteArray(),
         {"-s", "222222222", "-n", "Anna_Smith", "-c", "-p", "pw2"}, "/opt/x/pandello_444444444",
         "222222222", "pw2", "Anna Smith", true, false, false},
        {"file name last, its underscore kept", QByteArray(), {},
         "/opt/x/pandello_444444444_-00416E6E615F536D697468_pw4_c_uri",
         "444444444", "pw4", "Anna_Smith", true, false, true},
        {"an address flag on the command line", QByteArray(), {"-u", "-s", "555555555"}, kInstalledProgram,
         "555555555", QString(), QStringLiteral("Before"), false, true, true},
        {"nothing valid anywhere", parameters("1", "1", "File_Name", "filepw"),
         {"-s", "12345", "-n", "Anna"}, "/opt/x/pandello_1234",
         QString(), QString(), QStringLiteral("Before"), false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a fresh controller with no parameters file left by an earlier row.
        restart();
        QFile::remove(folder.filePath(QStringLiteral("parameters.xml")));
        if (!row.file.isEmpty())
            writeParameters(row.file);
        // Preset to "Before", so the rows whose sources give no name can show that the name was
        // left alone.
        controller->setScreenName(QStringLiteral("Before"));
        controller->setDisplayName(QStringLiteral("Before"));
        check(row.arguments, row.program);

        EXPECT_EQ(controller->getCurrentSessionKey(), row.key);
        EXPECT_EQ(controller->getCurrentSessionPassword(), row.password);
        EXPECT_EQ(controller->getScreenName(), row.screenName);
        // The screen name is the display name from now on.
        EXPECT_EQ(controller->getDisplayName(), row.screenName);
        EXPECT_EQ(controller->isAutoCreateArmed(), row.create);
        EXPECT_EQ(controller->isAutoJoinArmed(), row.join);
        EXPECT_EQ(controller->isStartedFromAddress(), row.fromAddress);
        EXPECT_EQ(controller->hasStartParameters(), row.create || row.join || row.fromAddress);
        SessionCommunicator& session = controller->getSessionCommunicator();
        // A taken key marks the password as supplied even when it is empty, as in rows 2 and 5.
        EXPECT_EQ(session.isPasswordSupplied(), !row.key.isEmpty());
        EXPECT_EQ(session.sessionPassword, row.password);
    }
}

// The join armed from the command line fires on the first handled profile list only, with the
// underscore in the name turned into a blank. A join never prompts.
TEST_F(AutoJoinControllerTest, TheFirstProfileListFiresTheArmedJoinOnce) {
    startService();
    check({"-s", "123456789", "-p", "pw1", "-n", "Anna_Smith"});
    QSignalSpy joins(controller.data(), &Vesk::joinSessionKey);
    QSignalSpy starts(controller.data(), &Vesk::startSessionKey);
    loadProfiles();
    ASSERT_EQ(joins.count(), 1);
    EXPECT_EQ(joins[0][0].toString(), QStringLiteral("123456789"));
    EXPECT_EQ(joins[0][1].toString(), QStringLiteral("pw1"));
    EXPECT_EQ(joins[0][2].toString(), QStringLiteral("Anna Smith"));
    EXPECT_EQ(starts.count(), 0);
    EXPECT_FALSE(controller->isAutoJoinArmed());
    // The start parameters stay known to the views.
    EXPECT_TRUE(controller->hasStartParameters());

    // A second list must not fire again, because the first one disarmed the join.
    loadProfiles();
    EXPECT_EQ(joins.count(), 1);
    EXPECT_TRUE(prompts.isEmpty());
}

// A create armed by -c starts without a prompt. The screen name is read when the start fires, so
// "Alice", set after check(), is the one sent.
TEST_F(AutoJoinControllerTest, AnArmedCreateFromTheCommandLineStartsWithoutAQuestion) {
    startService();
    check({"-c", "-s", "123-456-789", "-p", "pw1"});
    controller->setScreenName(QStringLiteral("Alice"));
    QSignalSpy starts(controller.data(), &Vesk::startSessionKey);
    loadProfiles();
    ASSERT_EQ(starts.count(), 1);
    EXPECT_EQ(starts[0][0].toString(), QStringLiteral("123-456-789"));
    EXPECT_EQ(starts[0][1].toString(), QStringLiteral("pw1"));
    EXPECT_EQ(starts[0][2].toString(), QStringLiteral("Alice"));
    EXPECT_FALSE(starts[0][3].toBool());
    EXPECT_TRUE(prompts.isEmpty());
    loadProfiles();
    EXPECT_EQ(starts.count(), 1);
}

// A create armed from an address asks first. The prompt shows the key with dashes (123-456-789)
// and warns that the screen will be shared. Only Yes starts the session, and either answer uses up
// the armed create.
TEST_F(AutoJoinControllerTest, AnArmedCreateFromAnAddressAsksFirst) {
    startService();
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "yes" : "no");
        prompts.clear();
        answerPrompts(answer);
        check({"pandello://session?sid=123456789/cr=1/pw=pw1"});
        QSignalSpy starts(controller.data(), &Vesk::startSessionKey);
        loadProfiles();
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_TRUE(prompts[0].contains(QLatin1String("123-456-789")));
        EXPECT_TRUE(prompts[0].contains(QLatin1String("shares your screen")));
        EXPECT_EQ(starts.count(), answer == QMessageBox::Yes ? 1 : 0);
        // Asked once: the next list fires nothing.
        loadProfiles();
        EXPECT_EQ(prompts.size(), 1);
    }
}

// The number after the last colon of the welcome picture's query is stored. A query with no number
// stores 0, as "show:soon" does. No query, or a query without a colon, leaves the setting
// unchanged.
TEST_F(AutoJoinControllerTest, WelcomeScreenTimeFromTheAddressQuery) {
    const struct {
        const char* path;
        int stored;
    } rows[] = {
        {"/welcome.png?show:15", 15},
        {"/welcome.png?a:b:7", 7},
        {"/welcome.png?show:soon", 0},
        {"/welcome.png", -1},
        {"/welcome.png?show", -1},
    };
    startService();
    service.setGetAnswer(QStringLiteral("/welcome.png"), QByteArray("picture"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        // The setting is reset to -1 before each row and read back with a default of -2, so "not
        // written" and "written" can be told apart.
        store().setAppSetting(QStringLiteral("WELCOME_SCREEN_TIME_TO_SHOW"), -1, QString());
        catalogue->setPicturePaths(QString(), QString::fromLatin1(row.path), QString());
        loadProfiles();
        EXPECT_EQ(store().getAppSettingInt(QStringLiteral("WELCOME_SCREEN_TIME_TO_SHOW"), -2,
                                           QString()),
                  row.stored);
    }
}

// An address opened while running joins at once, with no prompt, and keeps its underscore. A
// create from an address asks first. When the create is accepted, the earlier screen name
// "Anna_Smith" is sent, because this address names none.
TEST_F(AutoJoinControllerTest, AnOpenedAddressJoinsOrAsksBeforeCreating) {
    QSignalSpy joins(controller.data(), &Vesk::joinSessionKey);
    QSignalSpy starts(controller.data(), &Vesk::startSessionKey);
    controller->loadURL(QUrl(QStringLiteral("pandello://session?sid=123456789/sn=Anna_Smith/pw=x1")));
    ASSERT_EQ(joins.count(), 1);
    EXPECT_EQ(joins[0][0].toString(), QStringLiteral("123456789"));
    EXPECT_EQ(joins[0][1].toString(), QStringLiteral("x1"));
    // No blank for the underscore of an opened address.
    EXPECT_EQ(joins[0][2].toString(), QStringLiteral("Anna_Smith"));
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_FALSE(controller->isAutoJoinArmed());

    controller->loadURL(QUrl(QStringLiteral("pandello://session?sid=987654321/cr=1")));
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_EQ(starts.count(), 0);
    // Declined, the values stay stored.
    EXPECT_EQ(controller->getCurrentSessionKey(), QStringLiteral("987654321"));

    answerPrompts(QMessageBox::Yes);
    controller->loadURL(QUrl(QStringLiteral("pandello://session?sid=987654321/cr=1")));
    ASSERT_EQ(starts.count(), 1);
    EXPECT_EQ(starts[0][0].toString(), QStringLiteral("987654321"));
    EXPECT_EQ(starts[0][2].toString(), QStringLiteral("Anna_Smith"));
    EXPECT_FALSE(starts[0][3].toBool());
    EXPECT_EQ(joins.count(), 1);
}

// The first join sets a known key. The four addresses that follow are all rejected (upper-case
// SID, a repeated sid, a different host, a different scheme) and leave that key as it was.
TEST_F(AutoJoinControllerTest, AnOpenedAddressWithoutAValidIdOrDuringASessionStartsNothing) {
    answerPrompts(QMessageBox::Yes);
    QSignalSpy joins(controller.data(), &Vesk::joinSessionKey);
    QSignalSpy starts(controller.data(), &Vesk::startSessionKey);
    controller->loadURL(QUrl(QStringLiteral("pandello://session?sid=111111111")));
    ASSERT_EQ(joins.count(), 1);

    for (const char* address : {"pandello://session?SID=222222222/cr=1",
                                "pandello://session?sid=222222222/sid=1/cr=1",
                                "pandello://meeting?sid=222222222/cr=1", "other://x"}) {
        SCOPED_TRACE(address);
        controller->loadURL(QUrl(QString::fromLatin1(address)));
        EXPECT_EQ(controller->getCurrentSessionKey(), QStringLiteral("111111111"));
    }
    EXPECT_EQ(joins.count(), 1);
    EXPECT_EQ(starts.count(), 0);
    EXPECT_TRUE(prompts.isEmpty());

    // During a session an address is stored (key, password, name) but starts nothing and asks
    // nothing.
    ApplicationState::Instance()->setState(ApplicationState::Viewing);
    controller->loadURL(QUrl(QStringLiteral("pandello://session?sid=333333333/sn=Bob/pw=p3/cr=1")));
    EXPECT_EQ(controller->getCurrentSessionKey(), QStringLiteral("333333333"));
    EXPECT_EQ(controller->getCurrentSessionPassword(), QStringLiteral("p3"));
    EXPECT_EQ(controller->getScreenName(), QStringLiteral("Bob"));
    EXPECT_EQ(joins.count(), 1);
    EXPECT_EQ(starts.count(), 0);
    EXPECT_TRUE(prompts.isEmpty());

    // Nor once the session is over: the address stays stored, and that is all.
    controller->leaveSession();
    controller->onSessionLeft(0, 0);
    // Serves events for 300 ms so any queued start would have the chance to fire.
    serveEventsUntil([] { return false; }, 300);
    EXPECT_EQ(ApplicationState::Instance()->getState(), ApplicationState::NoSession);
    EXPECT_EQ(controller->getCurrentSessionKey(), QStringLiteral("333333333"));
    EXPECT_EQ(joins.count(), 1);
    EXPECT_EQ(starts.count(), 0);
    EXPECT_TRUE(prompts.isEmpty());
}

// An address or session id that names no valid session is not dropped silently: one log line and
// one tray notice, and the session or the armed start the user has stays as it was.
TEST_F(AutoJoinControllerTest, AnUnreadableAddressOrIdIsToldOnceAndChangesNothing) {
    // The exact tray notice, expected once per row.
    const QString notice = QStringLiteral(
        "TrayManager::showNotificator: The session address could not be read: it names no valid "
        "session id.");
    const struct {
        const char* name;
        QStringList arguments;
        const char* handedOver;
        ApplicationState::State state;
        const char* logged;
    } rows[] = {
        {"an address at start", {"pandello://garbage"}, nullptr, ApplicationState::NoSession,
         "Vesk::checkForAutoJoin: the address holds no valid session: pandello://garbage"},
        {"an address with a password at start", {"pandello://session?sid=12ab/pw=hidden1"},
         nullptr, ApplicationState::NoSession,
         "Vesk::checkForAutoJoin: the address holds no valid session: "
         "pandello://session?sid=12ab/pw=********"},
        {"an id at start", {"-s", "12ab", "-n", "Anna"}, nullptr, ApplicationState::NoSession,
         "Vesk::checkForAutoJoin: the option -s gives no valid session id"},
        {"an address handed over", {}, "pandello://garbage", ApplicationState::NoSession,
         "Vesk::loadURL: the address holds no valid session: pandello://garbage"},
        {"an address handed over during a session", {}, "pandello://session?sid=1-2-3/pw=hidden2",
         ApplicationState::Viewing,
         "Vesk::loadURL: the address holds no valid session: pandello://session?sid=1-2-3/pw=********"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        restart();
        LogCapture log;
        ApplicationState::Instance()->setState(row.state);
        // A known current session, so each row can check that the bad input left it in place.
        controller->setCurrentSession(QStringLiteral("555666777"), QString(), QStringLiteral("Bo"));
        QSignalSpy joins(controller.data(), &Vesk::joinSessionKey);
        QSignalSpy starts(controller.data(), &Vesk::startSessionKey);
        check(row.arguments);
        if (row.handedOver)
            controller->loadURL(QUrl(QString::fromLatin1(row.handedOver)));
        // Each row logs its line exactly once, with any password in the address replaced by
        // asterisks, so "hidden" never appears.
        EXPECT_EQ(log.count(QString::fromLatin1(row.logged)), 1) << log.messages().join('\n').toStdString();
        EXPECT_EQ(log.count(notice), 1);
        EXPECT_FALSE(log.messages().join('\n').contains(QLatin1String("hidden")));
        EXPECT_EQ(ApplicationState::Instance()->getState(), row.state);
        EXPECT_EQ(controller->getCurrentSessionKey(), QStringLiteral("555666777"));
        EXPECT_FALSE(controller->isAutoJoinArmed() || controller->isAutoCreateArmed());
        EXPECT_EQ(joins.count() + starts.count(), 0);
    }
    // A start without any address or id tells nothing.
    restart();
    LogCapture quiet;
    // A start option that names no session produces no notice.
    check({QStringLiteral("-asp")});
    EXPECT_EQ(quiet.count(notice), 0);
}

// Passwords from the parameters file, the command line, a start address and an opened address must
// never appear in any log message.
TEST_F(AutoJoinControllerTest, NoSessionPasswordReachesTheLog) {
    LogCapture log;
    writeParameters(parameters("0", "111111111", "Anna", "filesecret"));
    check({"-s", "222222222", "-p", "cmdsecret"});
    restart();
    check({"pandello://session?sid=333333333/pw=addresssecret"});
    controller->loadURL(QUrl(QStringLiteral("pandello://session?sid=444444444/pw=urlsecret")));
    ASSERT_FALSE(log.messages().isEmpty());
    for (const QString& message : log.messages())
        EXPECT_FALSE(message.contains(QLatin1String("secret"))) << message.toStdString();
}

// Both automatic connects are off with a time of 0 until a TIME value is set under their own
// setting group; once set, that value is also the returned time.
TEST_F(AutoJoinControllerTest, AutomaticConnectTimesFromTheSettings) {
    EXPECT_FALSE(controller->autoJoinSession());
    EXPECT_EQ(controller->getAutoJoinSessionTime(), 0);
    EXPECT_FALSE(controller->autoCreateSession());
    EXPECT_EQ(controller->getAutoCreateSessionTime(), 0);

    store().setAppSetting(QStringLiteral("TIME"), 5, QStringLiteral("AUTO_JOIN_SESSION"));
    store().setAppSetting(QStringLiteral("TIME"), 7, QStringLiteral("AUTO_CREATE_SESSION"));
    EXPECT_TRUE(controller->autoJoinSession());
    EXPECT_EQ(controller->getAutoJoinSessionTime(), 5);
    EXPECT_TRUE(controller->autoCreateSession());
    EXPECT_EQ(controller->getAutoCreateSessionTime(), 7);
}

// Empty text and host names pass. Text shaped like a dotted address must have exactly four parts,
// each a number from 0 to 255, with none of them empty or negative.
TEST(ControllerAddressCheck, PlausibleIPv4) {
    const struct {
        const char* text;
        bool plausible;
    } rows[] = {
        {"", true},          {"proxy.example", true}, {"10.0.0.1", true},
        {"255.255.255.255", true}, {"0.0.0.0", true}, {"256.1.1.1", false},
        {"1.2.3", false},    {"1.2.3.4.5", false},    {"1..2.3", false},
        {"1.2.3.x", false},  {"1.2.3.-1", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Vesk::isPlausibleIPv4(QString::fromLatin1(row.text)), row.plausible);
    }
}

} // namespace
