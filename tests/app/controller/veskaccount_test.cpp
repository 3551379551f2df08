// The account requests and sessions go out under.
#include "app/controller/vesk.h"
#include "net/http/internettools.h"
#include "runtime/polimorfevent.h"
#include "tests/app/dialoguser.h"
#include "tests/config/configtestsupport.h"
#include "tests/support/logcapture.h"
#include "ui/shell/mainwindow.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

#include <thread>

namespace {

// Each test gets a fresh controller singleton inside a temporary home. TearDown drops the
// fixture's own reference before Vesk::Delete, so the fixture holds nothing when the singleton
// goes. The main window is deleted last.
class VeskAccountTest : public ::testing::Test {
protected:
    void SetUp() override { controller = Vesk::Instance(); }
    void TearDown() override {
        controller.clear();
        Vesk::Delete();
        MainWindow::Delete();
    }
    // The controller's configuration manager, which the tests read and write directly.
    ConfigurationManager& store() { return controller->getConfigurationManager(); }
    // Computes the expected partner password independently of the controller: the MD5 digest of
    // the UTF-8 access code, in upper-case hex, which is always 32 characters.
    QString partner() {
        return QString::fromLatin1(
            QCryptographicHash::hash(store().getPartnerAccessCode().toUtf8(), QCryptographicHash::Md5)
                .toHex()
                .toUpper());
    }

    // Declared before controller, so the temporary home exists before SetUp runs and is destroyed
    // after the controller reference.
    TempHome home;
    QSharedPointer<Vesk> controller;
};

// The password is not cached: after the settings file is rewritten and synced behind the
// configuration manager's back, the next call already returns the digest of the new code.
TEST_F(VeskAccountTest, PartnerPasswordIsTheUpperCaseDigestOfTheAccessCodeSetting) {
    EXPECT_EQ(store().getPartnerAccessCode().size(), 19);
    EXPECT_EQ(controller->getPartnerPassword(), partner());
    EXPECT_EQ(controller->getPartnerPassword().size(), 32);
    QSettings file(home.settingsFile(), QSettings::IniFormat);
    file.setValue(QStringLiteral("PartnerAccessCode"), QStringLiteral("OTHERCODE1234567890"));
    file.sync();
    EXPECT_EQ(controller->getPartnerPassword(),
              QString::fromLatin1(QCryptographicHash::hash("OTHERCODE1234567890",
                                                           QCryptographicHash::Md5)
                                      .toHex()
                                      .toUpper()));
}

// Worked rows: an empty account falls back to the free account, sending "dovix" with the partner
// password. The user "dovix" with the partner password is still free but counts as account
// information. An empty user with the partner password is neither free nor information, and sends
// an empty user.
TEST_F(VeskAccountTest, WhichAccountRequestsGoOutUnder) {
    struct Row {
        QString user;
        QString password; // "P" stands for the partner password
        bool free;
        bool hasInformation;
        QString sentUser;
    };
    const QList<Row> rows = {
        {"", "", true, false, "dovix"},
        {"dovix", "P", true, true, "dovix"},
        {"dovix", "other", false, true, "dovix"},
        {"ann", "", false, false, "ann"},
        {"", "P", false, false, ""},
        {"ann", "pw", false, true, "ann"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.user.toStdString() + "/" + row.password.toStdString());
        // "P" in a row is replaced here by the digest computed from the live setting.
        const QString password = row.password == QLatin1String("P") ? partner() : row.password;
        controller->setAccount(row.user, password);
        EXPECT_EQ(controller->haveToUseFreeAccount(), row.free);
        EXPECT_EQ(controller->hasAccountInformation(), row.hasInformation);
        QString user, sent;
        controller->requestAccount(user, sent);
        EXPECT_EQ(user, row.sentUser);
        // Whenever the free account is used, the partner password is sent, whatever password the
        // row set.
        EXPECT_EQ(sent, row.free ? partner() : password);
    }
}

// Creating needs both a user name and a display name; a password alone is not enough.
TEST_F(VeskAccountTest, CreatingNeedsAUserNameAndADisplayName) {
    controller->setAccount(QStringLiteral("ann"), QStringLiteral("pw"));
    controller->setDisplayName(QString());
    EXPECT_FALSE(controller->canCreateSession());
    controller->setDisplayName(QStringLiteral("Ann"));
    EXPECT_TRUE(controller->canCreateSession());
    controller->setAccount(QString(), QStringLiteral("pw"));
    EXPECT_FALSE(controller->canCreateSession());
}

// With a stored account and no profile list loaded yet, getValidTempAccount parks the account: the
// user name goes blank and the free account is used until restoreInvalidAccount puts back both the
// user and the password.
TEST_F(VeskAccountTest, AJoinBeforeTheProfileListParksTheAccountAndLeavingRestoresIt) {
    store().setSaveAccountInfo(true);
    store().setAccountUsername(QStringLiteral("ann"));
    store().setAccountPassword(QStringLiteral("pw"));
    // saveAccountInfo is on, so the stored user and password are loaded into the controller.
    controller->getAccountParametersFromConfig();
    EXPECT_EQ(controller->getAccountUserName(), QStringLiteral("ann"));
    // Precondition for parking: no profile list has been loaded yet.
    ASSERT_FALSE(store().isProfileLoaded());
    controller->getValidTempAccount();
    EXPECT_TRUE(controller->isAccountParked());
    EXPECT_TRUE(controller->getAccountUserName().isEmpty());
    EXPECT_TRUE(controller->haveToUseFreeAccount());
    controller->restoreInvalidAccount();
    EXPECT_FALSE(controller->isAccountParked());
    EXPECT_EQ(controller->getAccountUserName(), QStringLiteral("ann"));
    EXPECT_EQ(controller->getAccountPassword(), QStringLiteral("pw"));

    // An account other than the stored one is parked too.
    controller->setAccount(QStringLiteral("bob"), QStringLiteral("x"));
    controller->getValidTempAccount();
    EXPECT_TRUE(controller->isAccountParked());
    controller->restoreInvalidAccount();
    EXPECT_EQ(controller->getAccountUserName(), QStringLiteral("bob"));
}

// Only files ending in .cfg in the user's folder count. The expected result comes from b.cfg, the
// only .cfg file that holds both a user and an encoded password. c.txt is never read.
TEST_F(VeskAccountTest, OldConfigurationFilesAreReadOnlyFromTheUsersFolderAndOnlyWithoutAnAccount) {
    store().setSaveAccountInfo(true);
    const QDir folder(store().getUserConfigDir());
    auto write = [&](const QString& name, const QByteArray& text) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(QStringLiteral("a.cfg"), "<config><username>half</username></config>");
    // The stored password is encoded with InternetTools::encodePassword, and the import is
    // expected to decode it back to "oldpw".
    write(QStringLiteral("b.cfg"), "<config><username>old</username><password>" +
                                       InternetTools::encodePassword(QStringLiteral("oldpw")).toUtf8() +
                                       "</password></config>");
    write(QStringLiteral("c.txt"), "<config><username>no</username><password>no</password></config>");

    // An account user is already set, so the old files must leave it untouched.
    store().setAccountUsername(QStringLiteral("kept"));
    controller->checkOldConfigParameters();
    EXPECT_EQ(store().getAccountUsername(), QStringLiteral("kept"));

    store().setAccountUsername(QString());
    controller->checkOldConfigParameters();
    EXPECT_EQ(store().getAccountUsername(), QStringLiteral("old"));
    EXPECT_EQ(store().getAccountPassword(), QStringLiteral("oldpw"));
}

// A worker thread blocks in waitForProfileLoad until the GUI thread marks the profiles loaded.
// While it waits, it must not run events queued to the worker itself. A second call after loading
// returns at once and writes no log line.
TEST_F(VeskAccountTest, WaitingForProfilesRunsNoneOfTheWaitingThreadsEvents) {
    LogCapture log;
    // Loaded already: at once, without a log line.
    QThread worker;
    QObject onWorker;
    // Moving onWorker to the worker thread makes every queued invokeMethod on it run on that
    // thread.
    onWorker.moveToThread(&worker);
    worker.start();
    std::atomic<bool> queuedRan{false};
    std::atomic<bool> waitReturned{false};
    std::atomic<bool> ranInsideWait{false};
    // Marked for the thread checker, which cannot see Qt's queue between the two threads.
    PolimorfEvent::handOver();
    QMetaObject::invokeMethod(&onWorker, [&] {
        PolimorfEvent::takeOver();
        // Queued behind the running lambda, so it can only run early if the wait below pumps the
        // worker's event loop. ranInsideWait records exactly that case.
        QMetaObject::invokeMethod(&onWorker, [&] {
            queuedRan = true;
            if (!waitReturned.load())
                ranInsideWait = true;
        }, Qt::QueuedConnection);
        controller->waitForProfileLoad();
        waitReturned = true;
    }, Qt::QueuedConnection);
    // Gives a wrongly early return 300 ms to show up before any reply exists.
    QThread::msleep(300);
    EXPECT_FALSE(waitReturned.load());
    // The reply arrives on the GUI thread.
    XMLItem reply;
    reply.setSubItem("err_code", "-1");
    // A reply with err_code -1 is handed to the configuration manager on the GUI thread; the test
    // expects this to end the wait with the status Loaded.
    store().onCommThreadResponse(10, reply, 0);
    // Serves GUI events for at most 3000 ms until the worker's queued lambda has run.
    ASSERT_TRUE(dialoguser::serveUntil([&] { return queuedRan.load(); }, 3000));
    EXPECT_TRUE(waitReturned.load());
    EXPECT_FALSE(ranInsideWait.load());
    EXPECT_TRUE(log.contains(QStringLiteral("Vesk::waitForProfileLoad: Waited Profiles Status: Loaded")));
    log.clear();
    controller->waitForProfileLoad();
    EXPECT_FALSE(log.contains(QStringLiteral("Vesk::waitForProfileLoad")));
    // The worker's event loop is stopped and joined before the stack objects it uses go away.
    worker.quit();
    worker.wait();
}

} // namespace
