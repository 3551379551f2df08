// The controller's connection handling: the credential hand-over to the user, the connection
// choice before a session, detection for requests, the failure dialog and the notices.
#include "app/controller/applicationstate.h"
#include "app/controller/vesk.h"
#include "app/sessionevents/customevent.h"
#include "net/proxy/proxymanager.h"
#include "tests/app/dialoguser.h"
#include "tests/config/configtestsupport.h"
#include "tests/support/logcapture.h"
#include "tests/support/recordingvalidator.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/tools.h"
#include "ui/shell/traymanager.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <thread>

#include <unistd.h>

namespace {

using namespace dialoguser;

// Whether the thread `id` of this process is asleep (waiting on a lock or a condition), as the
// kernel reports it; false for no thread.
bool threadSleeps(pid_t id) {
    if (id == 0)
        return false;
    // The file lists each thread of this process under its kernel thread id, which is what gettid
    // returns. Any failure to open it, for example an exited thread, counts as not asleep.
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(id));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "id (name) state ...": the name may hold spaces and parentheses, the state follows the last.
    const QByteArray text = stat.readAll();
    // Example: for "812 (a (b) c) S 1 ..." the last ')' is the one after "c"; two bytes further on
    // is the state letter "S". If there is no ')', lastIndexOf gives -1, and the nameEnd > 0 test
    // rejects it.
    const int nameEnd = text.lastIndexOf(')');
    return nameEnd > 0 && text.mid(nameEnd + 2, 1) == "S";
}
using AP = ConfigurationManager::ApplicationSettings;

// The three buffers an asker got back, each read up to its first zero byte.
struct Asked {
    QByteArray user;
    QByteArray password;
    QByteArray domain;
};

// Each test gets a fresh Vesk singleton, a temporary home and a temporary pool directory. The
// ProxyManager singleton outlives the tests, so SetUp and TearDown reset its pool and its
// validator.
class VeskConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        controller = Vesk::Instance();
        // Points the manager's pool at connections.ini in the temporary directory, with both web
        // service addresses taken from the controller's store.
        ProxyManager::Instance()->initializeProxyConfigurationsPool(
            pool.path(), QStringLiteral("connections.ini"), store().getAddressOfWebDb(),
            store().getAddressOfWebDb2());
        // Emptied so every test starts from a pool holding only what the test itself adds.
        ProxyManager::Instance()->m_configurationsPool.clear();
        // Tests decide what counts as working through validator.works, hook into a try through
        // validator.during, and read back validator.calls() and tried().
        ProxyManager::Instance()->setValidatorForTests(&validator);
        controller->connectProxyHandling();
    }
    // The validator pointer is dropped before the fixture's RecordingValidator member is
    // destroyed. Without this, the manager would keep a pointer into a destroyed object for the
    // next test.
    void TearDown() override {
        ProxyManager::Instance()->setValidatorForTests(nullptr);
        ProxyManager::Instance()->m_configurationsPool.clear();
        // Drops the fixture's own reference first, so Vesk::Delete is not left with a second owner
        // still alive.
        controller.clear();
        Vesk::Delete();
        MainWindow::Delete();
    }
    // The controller's own configuration store, the one it reads and writes the proxy settings
    // through.
    ConfigurationManager& store() { return controller->getConfigurationManager(); }

    // Asks on a thread of its own, as the web-service thread does; the GUI thread serves events
    // until the answer came back.
    Asked askFromWorker(const QString& host, quint16 port, bool withDomain, int size = 512) {
        Asked asked;
        std::atomic<bool> done{false};
        // The buffers hold 513 zeroed bytes, so any size up to 512 still leaves a terminating zero
        // after what is written. A question without a domain passes a null buffer and a size of 0.
        std::thread worker([&] {
            char user[513] = {};
            char password[513] = {};
            char domain[513] = {};
            controller->onAskProxyAuthenticationInfo(host, port, ProxyInfo::PT_HTTPS, user, size,
                                                     password, size, withDomain ? domain : nullptr,
                                                     withDomain ? size : 0);
            // Each QByteArray is built from a char array and stops at the first zero byte.
            asked = Asked{user, password, domain};
            done = true;
        });
        // The dialog is shown on this thread, so this thread must keep serving events. Joining
        // straight away would block the very thread the worker's answer depends on.
        serveUntil([&] { return done.load(); });
        // Reached only once done is set, so the worker has already returned from the call.
        worker.join();
        return asked;
    }

    TempHome home;
    QTemporaryDir pool;
    RecordingValidator validator;
    QSharedPointer<Vesk> controller;
};

TEST_F(VeskConnectionTest, CredentialQuestionReachesTheDialogOnTheGuiThreadAndTheAnswerThePool) {
    // A manual HTTPS entry for the same host and port, with empty credentials. The typed answer is
    // expected to end up in this entry.
    ProxyManager::Instance()->m_configurationsPool.add(QSharedPointer<ProxyInfo>::create(
        ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, QStringLiteral("proxy.test"), 3128, QString(),
        QString(), QString(), QString()));
    LogCapture log;
    // Set inside the dialog callback and compared with this test thread's id, which is the GUI
    // thread.
    Qt::HANDLE dialogThread = nullptr;
    QString shownText;
    // Starts true, so the check that the domain field was hidden can pass only if the callback
    // really ran.
    bool domainShown = true;
    DialogUser user(QStringLiteral("ProxyAuthenticationRequestDialog"), [&](QDialog& d) {
        dialogThread = QThread::currentThreadId();
        shownText = d.findChild<QLabel*>(QStringLiteral("m_lblProxyInfo"))->text();
        domainShown = d.findChild<QLineEdit*>(QStringLiteral("m_editDomain"))->isVisibleTo(&d);
        type(d, "m_editProxyUsername", QStringLiteral("annika7"));
        type(d, "m_editProxyPassword", QStringLiteral("s3cret"));
        press(d, "m_btnOk");
    });
    // No domain buffer, so the domain field should stay hidden.
    const Asked asked = askFromWorker(QStringLiteral("proxy.test"), 3128, false);
    EXPECT_EQ(asked.user, "annika7");
    EXPECT_EQ(asked.password, "s3cret");
    EXPECT_EQ(user.shown(), 1);
    EXPECT_EQ(dialogThread, QThread::currentThreadId());
    EXPECT_TRUE(shownText.contains(QStringLiteral("proxy.test : 3128")));
    EXPECT_FALSE(domainShown);
    // The entry added at the start of the test; the answer is written into it.
    const QSharedPointer<ProxyInfo> stored = ProxyManager::Instance()->m_configurationsPool.first();
    EXPECT_EQ(stored->name, QStringLiteral("annika7"));
    EXPECT_EQ(stored->password, QStringLiteral("s3cret"));
    // Neither the typed user name nor the password reaches a log line.
    for (const QString& line : log.messages()) {
        EXPECT_FALSE(line.contains(QLatin1String("annika7"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1String("s3cret"))) << line.toStdString();
    }
}

TEST_F(VeskConnectionTest, CancelledQuestionAnswersEmptyAndAnNtlmQuestionShowsTheDomain) {
    // Starts false, so the check that the domain was shown needs the callback to have run.
    bool domainShown = false;
    DialogUser user(QStringLiteral("ProxyAuthenticationRequestDialog"), [&](QDialog& d) {
        domainShown = d.findChild<QLineEdit*>(QStringLiteral("m_editDomain"))->isVisibleTo(&d);
        // A name typed before Cancel must still not reach the asker.
        type(d, "m_editProxyUsername", QStringLiteral("typed"));
        press(d, "m_btnCancel");
    });
    const Asked asked = askFromWorker(QStringLiteral("ntlm.test"), 8080, true);
    EXPECT_TRUE(domainShown);
    EXPECT_EQ(asked.user, "");
    EXPECT_EQ(asked.password, "");
    EXPECT_EQ(asked.domain, "");
}

TEST_F(VeskConnectionTest, AnswersFollowTheCopyRuleWithinTheAskersSize) {
    DialogUser user(QStringLiteral("ProxyAuthenticationRequestDialog"), [&](QDialog& d) {
        type(d, "m_editProxyUsername", QString::fromUtf8("J\xc3\xbcrgen"));
        type(d, "m_editProxyPassword", QStringLiteral("abcdefgh"));
        type(d, "m_editDomain", QStringLiteral("DOM"));
        press(d, "m_btnOk");
    });
    // "Jü" is three bytes: a size of 2 keeps "J" rather than half a letter.
    const Asked asked = askFromWorker(QStringLiteral("p"), 1, true, 2);
    // Each field keeps at most size bytes: two of "abcdefgh" and two of "DOM". The zeroed buffers
    // supply the terminator after them.
    EXPECT_EQ(asked.user, "J");
    EXPECT_EQ(asked.password, "ab");
    EXPECT_EQ(asked.domain, "DO");
}

TEST_F(VeskConnectionTest, TwoAskersGetOneQuestionEachInTurn) {
    QStringList texts;
    // Counts the dialogs, so each typed name shows which dialog answered it.
    int answers = 0;
    DialogUser user(QStringLiteral("ProxyAuthenticationRequestDialog"), [&](QDialog& d) {
        texts.append(d.findChild<QLabel*>(QStringLiteral("m_lblProxyInfo"))->text());
        ++answers;
        type(d, "m_editProxyUsername", QStringLiteral("user%1").arg(answers));
        type(d, "m_editProxyPassword", QStringLiteral("pw"));
        press(d, "m_btnOk");
    });
    QByteArray first, second;
    std::atomic<int> done{0};
    // Asks without a domain. Each thread writes only into its own QByteArray.
    auto ask = [&](const QString& host, QByteArray& into) {
        char name[513] = {};
        char password[513] = {};
        controller->onAskProxyAuthenticationInfo(host, 1, ProxyInfo::PT_HTTPS, name, 512, password,
                                                 512);
        into = name;
        ++done;
    };
    std::thread a([&] { ask(QStringLiteral("first.test"), first); });
    std::thread b([&] { ask(QStringLiteral("second.test"), second); });
    serveUntil([&] { return done.load() == 2; });
    a.join();
    b.join();
    ASSERT_EQ(texts.size(), 2);
    // Each asker got the answer to its own question.
    const bool firstAskedFirst = texts.at(0).contains(QStringLiteral("first.test"));
    EXPECT_EQ(first, firstAskedFirst ? "user1" : "user2");
    EXPECT_EQ(second, firstAskedFirst ? "user2" : "user1");
}

TEST_F(VeskConnectionTest, QuittingAnswersAQuestionEmptyAndWakesAWaitingAsker) {
    std::atomic<int> done{0};
    // Filled by each asker with its gettid value. Until then it is 0, which threadSleeps treats as
    // not asleep, so the quit cannot come before both askers exist.
    std::atomic<pid_t> askerThreads[2] = {{0}, {0}};
    QByteArray names[2];
    // Expected to reach only 1: the quit ends the second asker's wait before its dialog would be
    // shown.
    int shown = 0;
    // The first question's dialog stays open; the quit answers both askers. It comes once both
    // wait, one for the dialog's answer and the other for its turn, however long a loaded machine
    // takes to start them (or after half a minute). A press a second later still ends a dialog
    // the quit left open, with an answer that must reach neither asker.
    DialogUser user(QStringLiteral("ProxyAuthenticationRequestDialog"), [&](QDialog& d) {
        ++shown;
        type(d, "m_editProxyUsername", QStringLiteral("late"));
        type(d, "m_editProxyPassword", QStringLiteral("pw"));
        QElapsedTimer since;
        since.start();
        whenReady(
            d,
            [since, &askerThreads] {
                return (threadSleeps(askerThreads[0]) && threadSleeps(askerThreads[1])) ||
                       since.elapsed() >= 30000;
            },
            [this, &d] {
                // The quit, run while the first dialog is still open.
                controller->onMenuExit();
                // The timer uses the dialog as its context, so Qt drops the late press if the
                // dialog is gone by then.
                QTimer::singleShot(1000, &d, [&d] { press(d, "m_btnOk"); });
            });
    });
    std::thread askers[2];
    for (int i = 0; i < 2; ++i)
        askers[i] = std::thread([&, i] {
            askerThreads[i] = gettid();
            char name[513] = {};
            char password[513] = {};
            controller->onAskProxyAuthenticationInfo(QStringLiteral("q%1").arg(i), 1,
                                                     ProxyInfo::PT_HTTPS, name, 512, password, 512);
            names[i] = name;
            ++done;
        });
    // Beyond the poll's own limit: the askers are joined only once the quit has released them.
    serveUntil([&] { return done.load() == 2; }, 120000);
    for (std::thread& t : askers)
        t.join();
    // A condition that never holds just serves events for 500 ms, so queued work after the quit
    // runs before the checks.
    serveUntil([] { return false; }, 500);
    EXPECT_EQ(done.load(), 2);
    EXPECT_EQ(names[0], "");
    EXPECT_EQ(names[1], "");
    EXPECT_EQ(shown, 1);
    // A question asked after the quit is answered at once.
    char name[513] = {'x', 0};
    char password[513] = {};
    controller->onAskProxyAuthenticationInfo(QStringLiteral("q"), 1, ProxyInfo::PT_HTTPS, name,
                                             512, password, 512);
    EXPECT_EQ(QByteArray(name), "");
}

TEST_F(VeskConnectionTest, AQuestionEventWithoutAWaitingAskerShowsNothing) {
    DialogUser user(QStringLiteral("ProxyAuthenticationRequestDialog"),
                    [&](QDialog& d) { press(d, "m_btnCancel"); });
    // Posts the question event directly, with no asker waiting behind it.
    QCoreApplication::postEvent(controller.data(),
                                new CustomEvent(CustomEvent::PROXY_AUTHENTICATION_REQUIRED));
    // Serves events for 100 ms, long enough for the posted event to be handled.
    serveUntil([] { return false; }, 100);
    EXPECT_EQ(user.shown(), 0);
}

TEST(VeskCustomEvent, APayloadGoesWithTheEventHandledOrNot) {
    // liveCount counts the CustomEvent objects that exist. The later checks compare against this
    // starting value.
    const int before = CustomEvent::liveCount();
    {
        // withPayload(type, data, size): value2 holds the size and value1 the payload's address as
        // an integer. This is the address-and-size pair onNewParticipantColor takes in the colours
        // test.
        std::unique_ptr<CustomEvent> event(CustomEvent::withPayload(200, "abc", 3));
        EXPECT_EQ(event->getValue2(), 3u);
        EXPECT_EQ(QByteArray(event->payload(), 3), "abc");
        EXPECT_EQ(event->getValue1(),
                  static_cast<quint64>(reinterpret_cast<uintptr_t>(event->payload())));
    }
    QObject plain;
    // A plain QObject ignores the event. Qt deletes posted events after delivery, so the count
    // returning to its start shows the payload went with the event even though nothing handled it.
    QCoreApplication::postEvent(&plain, CustomEvent::withPayload(201, "xyz", 3));
    QCoreApplication::sendPostedEvents(&plain, 0);
    EXPECT_EQ(CustomEvent::liveCount(), before);
    // With no payload, value1 is 0 and the sender is -1 when none is given.
    std::unique_ptr<CustomEvent> none(CustomEvent::withPayload(7, nullptr, 0));
    EXPECT_EQ(none->getValue1(), 0u);
    EXPECT_EQ(none->payload(), nullptr);
    EXPECT_EQ(none->getSender(), -1);
    // The optional fourth argument becomes the sender.
    std::unique_ptr<CustomEvent> sent(CustomEvent::withPayload(7, "q", 1, 42));
    EXPECT_EQ(sent->getSender(), 42);
}

TEST_F(VeskConnectionTest, EventsPostedFromAnotherThreadAreHandledAndFreed) {
    // Proxy questions without a waiting asker show nothing; each posted event is taken and freed.
    const int before = CustomEvent::liveCount();
    // Three posts from a thread other than the controller's.
    std::thread poster([&] {
        for (int i = 0; i < 3; ++i)
            controller->postEvent(CustomEvent::PROXY_AUTHENTICATION_REQUIRED, 0, 0);
    });
    poster.join();
    // The GUI thread serves events until all three events are gone again, giving up after 2 s.
    serveUntil([&] { return CustomEvent::liveCount() == before; }, 2000);
    EXPECT_EQ(CustomEvent::liveCount(), before);
}

TEST_F(VeskConnectionTest, SettingsChangedOrNoPoolFileTriesTheSettingsAndAddsTheAddressesOnce) {
    // Only a direct configuration passes validation.
    validator.works = [](const ProxyInfo& p) { return p.type == ProxyInfo::PT_DIRECT; };
    // Run twice; the check below needs the two addresses to appear exactly once, not repeated by
    // the second run.
    for (int run = 0; run < 2; ++run)
        controller->setProxySettingsForCommunicator();
    EXPECT_EQ(controller->getSessionCommunicator().getServerUrls(),
              (QStringList{store().getAddressOfWebDb(), store().getAddressOfWebDb2()}));
    EXPECT_FALSE(validator.calls().isEmpty());
    // Trying the settings left a pool file on disk.
    EXPECT_TRUE(ProxyManager::Instance()->configurationsPoolFileExists());
}

TEST_F(VeskConnectionTest, StartParametersWithANewestDirectConfigurationStartWithoutATest) {
    // Saved to the pool file, so it is the newest remembered configuration.
    ProxyManager::Instance()->m_configurationsPool.add(QSharedPointer<ProxyInfo>::create(
        ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTO, QString(), 0, QString(), QString(), QString(),
        QString()));
    ProxyManager::Instance()->m_configurationsPool.save();
    controller->setStartParameters(true);
    controller->setProxySettingsForCommunicator();
    // No validation at all: the saved direct configuration is used as it is.
    EXPECT_TRUE(validator.calls().isEmpty());
    EXPECT_EQ(controller->getSessionCommunicator().getServerUrls().size(), 2);
}

TEST_F(VeskConnectionTest, AFailingManualSourceShowsTheDialogWithoutTryingRememberedOnes) {
    // A remembered configuration that must not be tried at all.
    ProxyManager::Instance()->m_configurationsPool.add(QSharedPointer<ProxyInfo>::create(
        ProxyInfo::PT_SOCKS5, ProxyInfo::PS_AUTO, QStringLiteral("remembered"), 1080, QString(),
        QString(), QString(), QString()));
    ProxyManager::Instance()->m_configurationsPool.save();
    // The last settings name host "manual" on port 3128 as the source to use.
    store().setAppSetting(AP::ITEM_WEB_PROXY_SOURCE, 3, AP::GROUP_LAST_CONFIG_SETTINGS);
    store().setAppSetting(AP::ITEM_WEB_PROXY_TYPE, 1, AP::GROUP_LAST_CONFIG_SETTINGS);
    store().setAppSetting(AP::ITEM_WEB_PROXY_HOST, QStringLiteral("manual"),
                          AP::GROUP_LAST_CONFIG_SETTINGS);
    store().setAppSetting(AP::ITEM_WEB_PROXY_PORT, 3128, AP::GROUP_LAST_CONFIG_SETTINGS);
    // Nothing works, so the failure dialog has to appear.
    validator.works = [](const ProxyInfo&) { return false; };
    DialogUser user(QStringLiteral("ConnectionFailureNotificationDialog"),
                    [&](QDialog& d) { press(d, "m_btnCancel"); });
    controller->setProxySettingsForCommunicator();
    EXPECT_EQ(user.shown(), 1);
    // After Cancel, the communicator gets no server addresses.
    EXPECT_TRUE(controller->getSessionCommunicator().getServerUrls().isEmpty());
    // Every validation attempt is recorded; none of them may name the remembered host.
    for (const QString& tried : validator.tried())
        EXPECT_FALSE(tried.contains(QStringLiteral("remembered"))) << tried.toStdString();
}

TEST_F(VeskConnectionTest, OkInTheFailureDialogStoresTheChoiceAndTriesAgain) {
    store().setAppSetting(AP::ITEM_WEB_PROXY_SOURCE, 1, AP::GROUP_LAST_CONFIG_SETTINGS);
    store().setAppSetting(AP::ITEM_WEB_PROXY_SCRIPT, QStringLiteral("http://127.0.0.1:1/none.pac"),
                          AP::GROUP_LAST_CONFIG_SETTINGS);
    // Only the HTTPS proxy typed into the dialog passes validation.
    validator.works = [](const ProxyInfo& p) {
        return p.type == ProxyInfo::PT_HTTPS && p.host == QLatin1String("chosen");
    };
    QSignalSpy cleared(controller.data(), &Vesk::clearProxyBlacklists);
    DialogUser user(QStringLiteral("ConnectionFailureNotificationDialog"), [&](QDialog& d) {
        d.findChild<QRadioButton*>(QStringLiteral("m_radioButtonUseManualProxy"))
            ->setChecked(true);
        d.findChild<QComboBox*>(QStringLiteral("m_comboProxyType"))->setCurrentIndex(2);
        type(d, "m_editProxyAddress", QStringLiteral("chosen"));
        type(d, "m_editProxyPort", QStringLiteral("3128"));
        press(d, "m_btnOk");
    });
    controller->setProxySettingsForCommunicator();
    EXPECT_EQ(user.shown(), 1);
    // At least once, since clearing may also happen on other paths.
    EXPECT_GE(cleared.count(), 1);
    // The retry after OK worked, so both server addresses are set.
    EXPECT_EQ(controller->getSessionCommunicator().getServerUrls().size(), 2);
    const QSharedPointer<ProxyInfo> stored = store().getProxyInfo();
    EXPECT_EQ(stored->source, ProxyInfo::PS_MANUAL);
    EXPECT_EQ(stored->host, QStringLiteral("chosen"));
    EXPECT_EQ(stored->port, 3128);
}

// Only OK writes: its write raises the store's proxy flag and the validator's blacklists are
// cleared before the dialog's result comes back; the controller shows the dialog centred and on
// top.
TEST_F(VeskConnectionTest, OnlyOkInTheFailureDialogWritesAndClearsTheBlacklists) {
    // Each case gives the dialog action, the expected dialog result and whether settings get
    // written.
    const struct {
        const char* name;
        std::function<void(QDialog&)> act;
        int result;
        bool written;
    } cases[] = {
        {"OK with automatic detection", [](QDialog& d) { press(d, "m_btnOk"); }, 1, true},
        {"OK with a proxy of the user's",
         [](QDialog& d) {
             d.findChild<QRadioButton*>(QStringLiteral("m_radioButtonUseManualProxy"))
                 ->setChecked(true);
             type(d, "m_editProxyAddress", QStringLiteral("typed.test"));
             type(d, "m_editProxyPort", QStringLiteral("8080"));
             press(d, "m_btnOk");
         },
         1, true},
        {"Cancel", [](QDialog& d) { press(d, "m_btnCancel"); }, 0, false},
        {"closing", [](QDialog& d) { d.close(); }, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, so the flag reflects only this case's write.
        store().onClearFlagIsProxySettingsChanged();
        LogCapture log;
        bool onTop = false;
        // x and expectedX start unequal, so they match only if the callback measured them.
        int x = -1;
        int expectedX = -2;
        DialogUser user(QStringLiteral("ConnectionFailureNotificationDialog"), [&](QDialog& d) {
            onTop = d.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            x = d.x();
            // Computed while the dialog is shown, from the primary screen and the dialog's current
            // position.
            expectedX = Tools::centeredPosition(QGuiApplication::primaryScreen()->availableGeometry(),
                                                QSize(298, 660), d.pos(), true, true)
                            .x();
            c.act(d);
        });
        EXPECT_EQ(controller->showConnectionFailureDialog(), c.result);
        EXPECT_EQ(user.shown(), 1);
        EXPECT_TRUE(onTop);
        EXPECT_EQ(x, expectedX);
        // The blacklist-clearing log line appears exactly in the cases that write.
        EXPECT_EQ(log.contains(QStringLiteral("ProxyValidate::onClearProxyBlacklists()")),
                  c.written);
        EXPECT_EQ(store().isFlagIsProxySettingsChanged(), c.written);
    }
    // Cancel and closing come after the manual case and write nothing, so its host and port remain
    // stored.
    EXPECT_EQ(store().getProxyInfo()->host, QStringLiteral("typed.test"));
    EXPECT_EQ(store().getProxyInfo()->port, 8080);
}

TEST_F(VeskConnectionTest, DetectionForARequest) {
    LogCapture log;
    // A null pointer: the call fails and leaves the valid flag as it was.
    QSharedPointer<ProxyInfo> none;
    controller->setLastConnectionValid(true);
    EXPECT_FALSE(controller->getLastWorkingConnectionConfiguration(none, QStringLiteral("u")));
    EXPECT_TRUE(controller->isLastConnectionValid());

    // The fast path: the newest remembered configuration, untested.
    ProxyManager::Instance()->m_configurationsPool.add(QSharedPointer<ProxyInfo>::create(
        ProxyInfo::PT_HTTPS, ProxyInfo::PS_AUTO, QStringLiteral("fast"), 8080, QString(),
        QString(), QString(), QString()));
    auto filled = QSharedPointer<ProxyInfo>::create();
    // With the last connection marked valid, the newest pool entry is copied into the pointer
    // without consulting the validator.
    EXPECT_TRUE(controller->getLastWorkingConnectionConfiguration(filled, QStringLiteral("u")));
    EXPECT_EQ(filled->host, QStringLiteral("fast"));
    EXPECT_TRUE(validator.calls().isEmpty());

    // A full detection sets the flag to its result.
    controller->setLastConnectionValid(false);
    validator.works = [](const ProxyInfo&) { return false; };
    EXPECT_FALSE(controller->getLastWorkingConnectionConfiguration(
        QSharedPointer<ProxyInfo>::create(), QStringLiteral("u")));
    EXPECT_FALSE(controller->isLastConnectionValid());
    EXPECT_FALSE(validator.calls().isEmpty());
}

TEST_F(VeskConnectionTest, TheGuiThreadServesEventsWhileAnotherThreadDetects) {
    std::atomic<bool> detecting{false};
    std::atomic<int> ticks{0};
    const Qt::HANDLE gui = QThread::currentThreadId();
    // Hooked into every validation; calls made on the GUI thread pass straight through.
    validator.during = [&] {
        if (QThread::currentThreadId() == gui)
            return;
        detecting = true;
        // Held until the waiting GUI thread has served its timer twice; a GUI thread that
        // blocked instead lets it go only at the cap, and the count below says so.
        const QDeadlineTimer cap(30000);
        while (ticks.load() < 2 && !cap.hasExpired())
            QThread::msleep(5);
    };
    validator.works = [](const ProxyInfo&) { return true; };
    // This detection starts first and is held inside the validator.
    std::thread worker([&] {
        controller->getLastWorkingConnectionConfiguration(QSharedPointer<ProxyInfo>::create(),
                                                          QStringLiteral("u"));
    });
    // Waits until the worker is inside its detection, so the GUI thread's request below has to
    // wait for it.
    serveUntil([&] { return detecting.load(); });
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    // This request waits for the worker's detection to finish. The ticker can count only if events
    // are served while it waits.
    controller->getLastWorkingConnectionConfiguration(QSharedPointer<ProxyInfo>::create(),
                                                      QStringLiteral("u"));
    worker.join();
    // Served between the 100 ms tries for the lock.
    EXPECT_GE(ticks.load(), 2);
}

TEST_F(VeskConnectionTest, AFailureRequestWhileTheDialogIsOpenGetsThatDialogsResult) {
    // -1 means the worker has no result yet.
    std::atomic<int> workerResult{-1};
    std::atomic<bool> requestMetTheDialog{false};
    std::thread* worker = nullptr;
    DialogUser user(QStringLiteral("ConnectionFailureNotificationDialog"), [&](QDialog& d) {
        // A second failure request, made from another thread while this dialog is open.
        worker = new std::thread(
            [&] { workerResult = controller->showConnectionFailureDialog(); });
        // OK once the worker's request has met the open dialog, however long its thread takes
        // to start.
        whenReady(
            d, [&requestMetTheDialog] { return requestMetTheDialog.load(); },
            [&d] { press(d, "m_btnOk"); });
    });
    // A request from the worker thread blocks until the GUI thread's slot has run. Only after that
    // does the next connection below mark it.
    QObject::connect(controller.data(), &Vesk::connectionFailureDialog, controller.data(),
                     &Vesk::onConnectionFailureDialog, Qt::BlockingQueuedConnection);
    // On the asking thread, once the slot above has returned to it.
    QObject::connect(
        controller.data(), &Vesk::connectionFailureDialog, controller.data(),
        [&requestMetTheDialog] { requestMetTheDialog = true; }, Qt::DirectConnection);
    // The GUI thread's own request shows the dialog and gets 1 once OK is pressed.
    EXPECT_EQ(controller->showConnectionFailureDialog(), 1);
    serveUntil([&] { return workerResult.load() != -1; });
    ASSERT_TRUE(worker);
    worker->join();
    delete worker;
    EXPECT_EQ(workerResult.load(), 1);
    // Shown once: the worker's request got the open dialog's result instead of a dialog of its
    // own.
    EXPECT_EQ(user.shown(), 1);
}

TEST_F(VeskConnectionTest, ManualConfigurationsThatWorkedAreSavedToTheSettings) {
    // Turned on so the credentials of a configuration that worked are kept.
    store().setSaveAccountInfo(true);
    // Builds a configuration whose two trailing fields are left empty.
    const auto info = [](ProxyInfo::ProxyType type, ProxyInfo::ProxySource source,
                         const char* host, quint16 port, const char* name, const char* password) {
        return QSharedPointer<ProxyInfo>::create(type, source, QString::fromLatin1(host), port,
                                                 QString::fromLatin1(name),
                                                 QString::fromLatin1(password), QString(),
                                                 QString());
    };
    const auto chosenWeb = [&] {
        return info(ProxyInfo::PT_HTTP_WEB, ProxyInfo::PS_MANUAL, "web.test", 8080, "old", "old");
    };
    struct Case {
        const char* name;
        // What the settings held before, if anything, and what worked.
        QSharedPointer<ProxyInfo> before;
        QSharedPointer<ProxyInfo> worked;
        // What the settings hold afterwards.
        ProxyInfo::ProxyType type;
        const char* host;
        const char* user;
        const char* password;
    };
    const Case cases[] = {
        {"an automatic one is not the user's choice", chosenWeb(),
         info(ProxyInfo::PT_HTTPS, ProxyInfo::PS_AUTO, "auto.test", 1, "", ""),
         ProxyInfo::PT_HTTP_WEB, "web.test", "old", "old"},
        {"a manual one with new credentials", nullptr,
         info(ProxyInfo::PT_HTTP_WEB, ProxyInfo::PS_MANUAL, "web.test", 8080, "wu", "wp"),
         ProxyInfo::PT_HTTP_WEB, "web.test", "wu", "wp"},
        // The local tunnel through the chosen web proxy is what worked: the settings page knows
        // no tunnel, so the chosen kind stays, with the new credentials.
        {"the tunnel form of the chosen web proxy", chosenWeb(),
         info(ProxyInfo::PT_HTTP_TUNNEL, ProxyInfo::PS_MANUAL, "web.test", 8080, "wu", "wp"),
         ProxyInfo::PT_HTTP_WEB, "web.test", "wu", "wp"},
    };
    // The cases run in order, and each one starts from whatever the previous one left in the
    // settings.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before)
            store().setProxyInfo(c.before);
        ProxyManager::Instance()->saveConnectionConfiguration(c.worked);
        const QSharedPointer<ProxyInfo> stored = store().getProxyInfo();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->type, c.type);
        EXPECT_EQ(stored->host, QLatin1String(c.host));
        // Port 8080 in every case: in the first case the chosen proxy stays, and auto.test's port
        // 1 is not taken over.
        EXPECT_EQ(stored->port, 8080);
        EXPECT_EQ(stored->name, QLatin1String(c.user));
        EXPECT_EQ(stored->password, QLatin1String(c.password));
    }
}

TEST_F(VeskConnectionTest, FreeAccountQuestion) {
    // The start pages' services, as the program installs them: the dialog is centred through them.
    controller->installSessionPanelServices();
    // Runs once answering Yes and once answering No, with fresh spies each time.
    for (const bool yes : {true, false}) {
        QSignalSpy freeStart(controller.data(), &Vesk::startSessionFreeAccount);
        QSignalSpy loading(controller.data(), &Vesk::setPanelStartStateSessionLoading);
        QSignalSpy instant(controller.data(), &Vesk::setPanelStartStateInstantSessions);
        DialogUser user(QStringLiteral("StartFreeAccountSessionDialog"), [&](QDialog& d) {
            // Centred and kept on top, as the other centred questions.
            EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            press(d, yes ? "m_btnYes" : "m_btnNo");
        });
        controller->onProviderAuthentificationFailed();
        EXPECT_EQ(user.shown(), 1);
        // Yes starts a free-account session and switches the panel to loading; No switches it to
        // instant sessions.
        EXPECT_EQ(freeStart.count(), yes ? 1 : 0);
        EXPECT_EQ(loading.count(), yes ? 1 : 0);
        EXPECT_EQ(instant.count(), yes ? 0 : 1);
    }
}

TEST_F(VeskConnectionTest, ARefusedProxyGivesTheNoticeOnTheGuiThread) {
    LogCapture log;
    // The failure is reported from a thread other than the GUI thread.
    std::thread worker([&] { controller->onProxyAuthenticationFailed(); });
    worker.join();
    // The notice is logged only once the GUI thread serves events.
    serveUntil([&] {
        return log.contains(
            QStringLiteral("Proxy authentication failed: Username or password is incorrect."));
    });
    EXPECT_TRUE(log.contains(
        QStringLiteral("Proxy authentication failed: Username or password is incorrect.")));
}

// The validator reports the refusal on its thread just before the stored language applies, as at
// a start: the notice, shown after it, is in that language.
TEST_F(VeskConnectionTest, ARefusalReportedBeforeTheLanguageAppliesIsToldInThatLanguage) {
    const char* source = "Proxy authentication failed: Username or password is incorrect.";
    // The translation data must be in place before setLanguage.
    controller->initializeTranslationData();
    LogCapture log;
    QStringList shown;
    QObject::connect(&controller->getTrayManager(), &TrayManager::notificatorShown,
                     [&](const QString& text) { shown << text; });
    // Reported before the language changes, as a validator would during a start.
    std::thread worker([&] { controller->onProxyAuthenticationFailed(); });
    worker.join();
    controller->setLanguage(11);
    const QString german = QCoreApplication::translate("Vesk", source);
    // The source text must have a translation, otherwise this test could not tell the two apart.
    ASSERT_NE(german, QLatin1String(source));
    serveUntil([&] { return !shown.isEmpty(); });
    EXPECT_EQ(shown.join('\n').toStdString(), german.toStdString());
    EXPECT_TRUE(log.contains(QStringLiteral("TrayManager::showNotificator: ") + german));
    // The untranslated text never appears, so the text is chosen when the notice is shown, not
    // when the failure is reported.
    EXPECT_FALSE(log.contains(QLatin1String(source)));
}

TEST_F(VeskConnectionTest, OperationsWithoutACaller) {
    QSignalSpy joins(controller.data(), &Vesk::joinSessionKey);
    controller->setScreenName(QStringLiteral("Tess"));
    // The test connection is a join with the key as the first signal argument and the screen name
    // as the third.
    controller->testConnection();
    ASSERT_EQ(joins.count(), 1);
    EXPECT_EQ(joins.first().at(0).toString(), QStringLiteral("000000000"));
    EXPECT_EQ(joins.first().at(2).toString(), QStringLiteral("Tess"));
    controller->setLastConnectionValid(true);
    // A request timeout while the connection was marked working clears the valid flag.
    controller->onConnectionWasWorkingDuringLastRequestTimeout();
    EXPECT_FALSE(controller->isLastConnectionValid());

    // An unreachable server ends what was under way with one notice and no session.
    LogCapture log;
    ApplicationState::Instance()->setState(ApplicationState::Viewing);
    // Ends the viewing state: no session and connection state 0.
    controller->onServerUnreachable(1, 2);
    EXPECT_EQ(ApplicationState::Instance()->getState(), ApplicationState::NoSession);
    EXPECT_EQ(controller->getSessionCommunicator().getConnectionState(), 0);
    // Exactly one notice, matched against the text as the code emits it.
    EXPECT_EQ(log.count(QStringLiteral("TrayManager::showNotificator: Unable to connect to the "
                                       "serverl")),
              1);
    // Deletes the ApplicationState singleton, so the next test does not start in the state this
    // one left.
    ApplicationState::Delete();
}

} // namespace
