// The request catalogue against the catalogue service: every request code as the web service
// receives it, item by item, in one golden table; the GET targets as received.
#include "config/registrationdata.h"
#include "model/reservationdata.h"
#include "runtime/text.h"
#include "tests/config/configtestsupport.h"
#include "tests/support/catalogueservice.h"
#include "tests/support/fakewebservice.h"
#include "tests/webservice/wstestkit.h"
#include "webservice/commthreadcontroller.h"

#include <QSettings>
#include <gtest/gtest.h>

#include <cctype>
#include <ctime>

namespace {

using namespace wstest;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Runs a UTF-8 literal through Text::encode, so expected field values are in the same encoded form
// the client sends, rather than spelled out by hand.
std::string wire(const char* utf8) {
    return Text::encode(QString::fromUtf8(utf8)).toStdString();
}

// Sets TZ for the test's life; the readings of a reservation must not follow it.
class ZoneGuard {
public:
    // Records whether TZ was set, and its old value, before overwriting it, so the destructor can
    // put back exactly what was there; tzset() makes the C time functions pick up the new zone at
    // once.
    explicit ZoneGuard(const char* zone)
        : wasSet(qEnvironmentVariableIsSet("TZ")), saved(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    // Unsets TZ when it was unset before, rather than writing back an empty value, which the C
    // library could read differently from no TZ at all; tzset() again so later tests see the
    // restored zone.
    ~ZoneGuard() {
        if (wasSet)
            qputenv("TZ", saved);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool wasSet;
    QByteArray saved;
};

// Every test gets a fresh temporary home and settings file, a fake web service with the catalogue
// service on top, and a client bound to a recording host; the worker thread starts only when a
// test calls startThread.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // All four service addresses in the settings file point at the fake service; sync() writes
        // the file before the client is created from settings.
        QSettings file(home.settingsFile(), QSettings::IniFormat);
        file.setValue(QStringLiteral("AddressOfWebDb"), service.url());
        file.setValue(QStringLiteral("AddressOfWebDb2"), service.url());
        file.setValue(QStringLiteral("AddressOfSignUp"), service.address(QString()));
        file.setValue(QStringLiteral("AddressOfUpdates"), service.address(QString()));
        file.sync();
        // Canned answers for the update-check path and the logo picture;
        // TheGetRequestsReachTheirTargets compares the downloaded bytes with the logo bytes set
        // here.
        service.setGetAnswer(QString::fromLatin1(CatalogueService::UPDATE_PATH),
                             QByteArrayLiteral("<versions/>"));
        service.setGetAnswer(QStringLiteral("/pictures/logo.png"), QByteArrayLiteral("\x89PNG"));
        client = QSharedPointer<CommThread>::create(settings);
        client->setHost(&host);
        // Account "abc" is what the uid field of most rows below expects, through wire("abc").
        host.account = QStringLiteral("abc");
    }
    // Destroys the controller first, so the worker thread is gone before the service and host it
    // talks to are destroyed.
    void TearDown() override { controller.reset(); }

    void startThread() {
        controller.reset(new CommThreadController(client));
        controller->start();
    }

    // Declaration order matters: catalogue is built from a reference to service, so service must
    // be constructed before it.
    TempHome home;
    ConfigurationManager settings;
    FakeWebService service;
    CatalogueService catalogue{service};
    WsHost host;
    QSharedPointer<CommThread> client;
    std::unique_ptr<CommThreadController> controller;
};

TEST_F(CatalogueTest, EveryRequestCodeAsTheServiceReceivesIt) {
    // With TZ forced, the expected UTC start times come only from each record's own offset: 14:00
    // at (UTC+01:00) gives start_time 13:00, and 14:00 at (UTC-05:00) gives 19:00.
    ZoneGuard berlin("Europe/Berlin");
    ReservationData plusOne;
    plusOne.key = QStringLiteral("123456789");
    plusOne.password = QString::fromUtf8("é");
    plusOne.startLocal = QDateTime(QDate(2026, 3, 15), QTime(14, 0), Qt::UTC);
    plusOne.utcDelay = QStringLiteral("(UTC+01:00)");
    plusOne.timeZone = QStringLiteral("Central Europe");
    plusOne.topic = QStringLiteral("abc");
    plusOne.organizer = QString::fromUtf8("Zoë");
    plusOne.duration = 45;
    plusOne.recurrence = 2;
    plusOne.profile = 7;
    plusOne.includeCallInfo = true;
    plusOne.callInfo = QStringLiteral("x");
    plusOne.remindEmail = QStringLiteral("a@b.example");
    // minusFive starts as a copy, so every field not changed here is expected to match plusOne's
    // values in the update row.
    ReservationData minusFive = plusOne;
    minusFive.utcDelay = QStringLiteral("(UTC-05:00)");
    minusFive.timeZone = QString();
    minusFive.includeCallInfo = false;
    minusFive.useExternalCallInfo = true;
    minusFive.remindMe = true;
    // Only the key is set, and the delete row expects only session_key beyond cmd, rcmd and uid.
    ReservationData gone;
    gone.key = QStringLiteral("987654321");

    // Profile 7 must exist in the settings so that the save row finds it and sends its name and
    // options.
    Profile saved;
    saved.setID(7);
    saved.setName(QStringLiteral("Sales"));
    settings.insertProfile(saved);
    RegistrationData registration;
    registration.firstName = Text::encode(QStringLiteral("Ann"));
    registration.lastName = Text::encode(QString::fromUtf8("Bäck"));
    registration.email = Text::encode(QStringLiteral("ann@example.org"));
    registration.password = Text::encode(QStringLiteral("pw"));
    registration.language = QStringLiteral("en");

    // Each row gives the request kind the outcome must carry, the call that queues it, and the
    // cmd, sub and fields the catalogue must see; fields is compared as an ordered vector, so
    // field order is part of the check.
    struct Row {
        int code;
        std::function<void()> call;
        std::string cmd;
        std::string sub;
        Fields fields;
    };
    const std::string abc = wire("abc");
    // Builds the expected options value the way the service reads it. The cast to unsigned char
    // keeps std::isspace defined for bytes above 127.
    const std::string options = [&] {
        // As the service reads it: trailing white space is not part of a value.
        const String text = saved.asXmlItem().getSubItem("options").value;
        std::string value(text.c_str(), text.length);
        while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
            value.pop_back();
        return value;
    }();
    // Rows run in order and share host state: row 10 clears the account and sets free, so rows 11
    // and 12 expect uid "", until row 50 sets the account back.
    const std::vector<Row> rows = {
        {0, [&] { client->requestSchedulerList(); }, "reservations", "list",
         {{"cmd", "reservations"}, {"rcmd", "list"}, {"uid", "006100620063"}}},
        {1, [&] { client->requestSchedulerNew(&plusOne); }, "reservations", "new",
         {{"cmd", "reservations"},
          {"rcmd", "new"},
          {"uid", abc},
          {"session_key", "123456789"},
          {"session_password", "00E9"},
          {"start_time", "20260315130000"},
          {"start_local_time", "20260315140000 (UTC+01:00)_Central_EuropeUTC+01"},
          {"topic", abc},
          {"organizer", wire("Zoë")},
          {"duration", "45"},
          {"recurrence", "2"},
          {"profile", "7"},
          {"include_call_info", "1"},
          {"use_external_call_info", "0"},
          {"call_info", wire("x")},
          {"remind_me", "0"},
          {"remind_email", "a@b.example"}}},
        {2, [&] { client->requestSchedulerUpdate(&minusFive); }, "reservations", "update",
         {{"cmd", "reservations"},
          {"rcmd", "update"},
          {"uid", abc},
          {"session_key", "123456789"},
          {"session_password", "00E9"},
          {"start_time", "20260315190000"},
          {"start_local_time", "20260315140000 (UTC+00:00)"},
          {"topic", abc},
          {"organizer", wire("Zoë")},
          {"duration", "45"},
          {"recurrence", "2"},
          {"profile", "7"},
          {"include_call_info", "0"},
          {"use_external_call_info", "1"},
          {"call_info", wire("x")},
          {"remind_me", "1"},
          {"remind_email", "a@b.example"}}},
        {3, [&] { client->requestSchedulerDelete(&gone); }, "reservations", "delete",
         {{"cmd", "reservations"}, {"rcmd", "delete"}, {"uid", abc}, {"session_key", "987654321"}}},
        // The free account: "dovix" for the list only.
        {10,
         [&] {
             // An empty account with free set is expected to send uid "dovix" for this profile
             // load.
             host.account = QString();
             host.free = true;
             client->requestLoadProfiles();
         },
         "PROFILES", "load", {{"cmd", "PROFILES"}, {"pcmd", "load"}, {"uid", wire("dovix")}}},
        {11,
         [&] {
             // Profile 99 does not exist; if it queued anything, the loop's check for exactly one
             // new outcome and one new catalogue request would fail.
             client->requestSaveProfile(99); // no such profile: nothing is queued
             client->requestSaveProfile(7);
         },
         "PROFILES", "save",
         {{"name", wire("Sales")},
          {"standard", "no"},
          {"options", options},
          {"cmd", "PROFILES"},
          {"pcmd", "save"},
          {"uid", ""},
          {"id", "7"}}},
        {12, [&] { client->requestDeleteProfile(5); }, "PROFILES", "delete",
         {{"cmd", "PROFILES"}, {"pcmd", "delete"}, {"uid", ""}, {"id", "5"}}},
        {50,
         [&] {
             // Restores the paid account and sets a screen name before the audio request; its
             // expected uid is not wire("abc").
             host.account = QStringLiteral("abc");
             host.free = false;
             host.screenName = QString::fromUtf8("Zoë");
             client->requestAudioInitInfo(4711, 12, QStringLiteral("5.3.0"), 3);
         },
         "audio", "credentials",
         {{"cmd", "audio"},
          {"rcmd", "credentials"},
          {"uid", "005A006F00EB"},
          {"session_id", "4711"},
          {"application_version_number", "5.3.0"},
          {"retry", "3"}}},
        {60, [&] { client->requestTelcoList(4711, 12, 0); }, "telco", "credentials",
         {{"cmd", "telco"},
          {"rcmd", "credentials"},
          {"uid", "12"},
          {"session_id", "4711"},
          {"retry", "0"}}},
        {61, [&] { client->requestTelcoListOffline(4); }, "telco", "offlineList",
         {{"cmd", "telco"}, {"rcmd", "offlineList"}, {"uid", abc}, {"retry", "4"}}},
        {62, [&] { client->requestTelcoListForWaitingLounge(QStringLiteral("123456789"), 2); },
         "telco", "waitingLoungeList",
         {{"cmd", "telco"},
          {"rcmd", "waitingLoungeList"},
          {"session_key", "123456789"},
          {"retry", "2"}}},
    };

    // The thread starts only after the rows are built, because the row lambdas refer to the
    // records and host above by reference.
    startThread();
    for (const Row& row : rows) {
        // Tags every failure inside the loop with the row's request kind.
        SCOPED_TRACE(row.code);
        // Counts taken before the call let each row demand exactly one new outcome and one new
        // recorded request.
        const int before = host.outcomeCount();
        const size_t seen = catalogue.requests().size();
        row.call();
        ASSERT_TRUE(serveUntil([&] { return host.outcomeCount() == before + 1; }, 20000));
        // taken() holds all outcomes so far, so the last one belongs to the current row.
        const WsHost::Outcome outcome = host.taken().last();
        EXPECT_EQ(outcome.request->kind, row.code);
        EXPECT_EQ(outcome.code, CommThread::SUCCESS);
        const auto received = catalogue.requests();
        ASSERT_EQ(received.size(), seen + 1);
        EXPECT_EQ(received.back().cmd, row.cmd);
        EXPECT_EQ(received.back().sub, row.sub);
        EXPECT_EQ(received.back().fields, row.fields);
    }
    // The record is the context of requests 1 to 3 and comes back untouched.
    const QList<WsHost::Outcome> outcomes = host.taken();
    // Outcome indices follow row order: 1 is the new-reservation row and 3 the delete, which carry
    // their record's address as value; 0, 4 and 7 are the list, profile load and audio rows, which
    // carry 0.
    EXPECT_EQ(outcomes.at(1).request->value,
              static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&plusOne)));
    EXPECT_EQ(outcomes.at(3).request->value,
              static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&gone)));
    for (int i : {0, 4, 7})
        EXPECT_EQ(outcomes.at(i).request->value, 0u);
}

// Three GET-style requests are queued at once and must end in queue order, as kinds 20, 30 and 40.
TEST_F(CatalogueTest, TheGetRequestsReachTheirTargets) {
    RegistrationData registration;
    registration.firstName = Text::encode(QStringLiteral("Ann"));
    registration.lastName = Text::encode(QString::fromUtf8("Bäck"));
    registration.email = Text::encode(QStringLiteral("ann@example.org"));
    registration.password = Text::encode(QStringLiteral("pw"));
    registration.language = QStringLiteral("en");
    startThread();
    client->requestDownload(service.address(QStringLiteral("/pictures/logo.png")), 2);
    client->requestRegisterUser(&registration);
    client->requestCheckForUpdates();
    ASSERT_TRUE(serveUntil([&] { return host.outcomeCount() == 3; }, 20000));
    const QList<WsHost::Outcome> outcomes = host.taken();
    QList<int> kinds;
    for (const WsHost::Outcome& o : outcomes) {
        kinds.append(o.request->kind);
        EXPECT_EQ(o.code, CommThread::SUCCESS);
    }
    EXPECT_EQ(kinds, (QList<int>{20, 30, 40}));
    // The download's second argument, 2, comes back as the request's value; registration sets the
    // flag and the update check does not.
    EXPECT_EQ(outcomes.at(0).request->value, 2u);
    EXPECT_TRUE(outcomes.at(1).request->flag);
    EXPECT_FALSE(outcomes.at(2).request->flag);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(outcomes.at(0).request->response.begin()),
                         outcomes.at(0).request->response.getCount()),
              QByteArrayLiteral("\x89PNG"));

    // Targets containing GET_RANDOM_KEY are left out, so only the three requests under test are
    // compared.
    std::vector<std::string> targets;
    for (const FakeWebService::Request& r : service.requests())
        if (r.method == "GET" && r.target.find("GET_RANDOM_KEY") == std::string::npos)
            targets.push_back(r.target);
    // The expected sign-up target uses the same encoded values as the registration record, in the
    // order the page reads them.
    const std::string signUp = std::string(CatalogueService::SIGN_UP_PATH) +
                               "?ct=register&firstname=" + wire("Ann") + "&lastname=" +
                               wire("Bäck") + "&email=" + wire("ann@example.org") +
                               "&password=" + wire("pw") + "&language=en&client=true";
    EXPECT_EQ(targets, (std::vector<std::string>{"/pictures/logo.png", signUp,
                                                 CatalogueService::UPDATE_PATH}));
    // The sign-up page read the same items, in order.
    const auto received = catalogue.requests();
    // Of these three requests, only the sign-up is recorded by the catalogue.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].names(), (std::vector<std::string>{"ct", "firstname", "lastname",
                                                             "email", "password", "language",
                                                             "client"}));
}

// The thread is never started, so each call only queues, and all four stay queued. Retry counts 0,
// 9 and 1 leave the pending flag set and 10 clears it, so each call overwrites the flag set by the
// one before.
TEST_F(CatalogueTest, VoiceRequestsSetTheWatchdogFlagByTheirRetryCount) {
    // Queued only: the flag follows the last request's retry count.
    client->requestAudioInitInfo(1, 2, QStringLiteral("5.3.0"), 0);
    EXPECT_TRUE(client->isAudioInitInfoPending());
    client->requestAudioInitInfo(1, 2, QStringLiteral("5.3.0"), 9);
    EXPECT_TRUE(client->isAudioInitInfoPending());
    client->requestAudioInitInfo(1, 2, QStringLiteral("5.3.0"), 10);
    EXPECT_FALSE(client->isAudioInitInfoPending());
    client->requestAudioInitInfo(1, 2, QStringLiteral("5.3.0"), 1);
    EXPECT_TRUE(client->isAudioInitInfoPending());
    EXPECT_EQ(client->queuedCount(), 4);
}

} // namespace

namespace {

// Two scripted HTTP 500 faults apply to GETs. The missing picture and the first logo download
// fail, and the second logo download succeeds once the faults are used up.
TEST_F(CatalogueTest, UnregisteredPathsAreNotFoundAndScriptedFaultsReachGetsToo) {
    // A bad answer is tried once more against the same address: both attempts fail.
    service.failNext(FakeWebService::Stage::Get, FakeWebService::Fault::Http500, 2);
    startThread();
    client->requestDownload(service.address(QStringLiteral("/pictures/none.png")), 1);
    client->requestDownload(service.address(QStringLiteral("/pictures/logo.png")), 2);
    client->requestDownload(service.address(QStringLiteral("/pictures/logo.png")), 2);
    // Allows 30 s because failed downloads are tried again before their outcome is reported.
    ASSERT_TRUE(serveUntil([&] { return host.outcomeCount() == 3; }, 30000));
    const QList<WsHost::Outcome> outcomes = host.taken();
    EXPECT_NE(outcomes.at(0).code, CommThread::SUCCESS);
    EXPECT_NE(outcomes.at(1).code, CommThread::SUCCESS);
    EXPECT_EQ(outcomes.at(2).code, CommThread::SUCCESS);
    int notFound = 0;
    // Counts with EXPECT_GE, so the test passes however many attempts reached the unregistered
    // path.
    for (const FakeWebService::Request& r : service.requests())
        notFound += r.target == "/pictures/none.png";
    EXPECT_GE(notFound, 1);
}

} // namespace
