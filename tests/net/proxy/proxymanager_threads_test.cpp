// Detection runs from several threads: serialised whole, each with the settings it began with,
// and the GUI thread kept serving its events while it waits.
#include "net/proxy/proxymanager.h"

#include "tests/support/logcapture.h"
#include "tests/support/recordingvalidator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using P = ProxyInfo;

// Waits on the calling thread, serving its events, until `done` or about 20 s.
template <class Done> bool serveUntil(Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 20000) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    return done();
}

class ManagerThreads : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        manager.setValidatorForTests(&recorder);
        manager.initializeProxyConfigurationsPool(dir.path(), QStringLiteral("connections.ini"),
                                                  QStringLiteral("http://primary/x"),
                                                  QStringLiteral("http://mirror/x"));
    }
    // An automatic run over an empty pool where nothing works: the direct connection, then
    // detection, so two validations per run.
    bool automaticRun(bool channel) {
        ConfigurationsPool::Walk walk = manager.m_configurationsPool.walk();
        int errorCode = -1;
        return manager.getLastWorkingConnectionConfiguration(QSharedPointer<ProxyInfo>::create(),
                                                             QString(), false, {}, errorCode,
                                                             channel, true, walk);
    }

    QTemporaryDir dir;
    ProxyManager manager;
    RecordingValidator recorder;
};

TEST_F(ManagerThreads, RunsOnTwoThreadsNeitherOverlapNorMix) {
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    recorder.during = [&] {
        if (inside.fetch_add(1) != 0)
            overlaps.fetch_add(1);
        QThread::usleep(300);
        inside.fetch_sub(1);
    };
    constexpr int RUNS = 40;
    auto worker = [&](const QString& server, bool channel) {
        for (int i = 0; i < RUNS; ++i) {
            manager.setSessionSwitchingServer(server, channel ? 1 : 2, QString());
            manager.setSessionAccountInfo(server, QString());
            automaticRun(channel);
        }
    };
    std::atomic<bool> stop{false};
    // And a third thread that writes new settings all the time.
    std::thread setter([&] {
        for (int n = 0; !stop.load(); ++n)
            manager.setSessionSwitchingServer(QStringLiteral("c%1").arg(n), n, QString());
    });
    std::thread first(worker, QStringLiteral("a"), true);
    std::thread second(worker, QStringLiteral("b"), false);
    first.join();
    second.join();
    stop.store(true);
    setter.join();
    EXPECT_EQ(overlaps.load(), 0);

    const QList<RecordingValidator::Call> calls = recorder.calls();
    ASSERT_EQ(calls.size(), 2 * 2 * RUNS);
    // The two validations of a run come from one thread, one after the other, with one set of
    // settings, though other threads write new ones all the while.
    for (int i = 0; i < calls.size(); i += 2) {
        SCOPED_TRACE(i);
        const RecordingValidator::Call& a = calls[i];
        const RecordingValidator::Call& b = calls[i + 1];
        EXPECT_EQ(a.thread, b.thread);
        EXPECT_EQ(a.checkChannel, b.checkChannel);
        EXPECT_EQ(a.serverHost, b.serverHost);
        EXPECT_EQ(a.serverPort, b.serverPort);
        EXPECT_EQ(a.accountUser, b.accountUser);
    }
}

// A run on another thread holds the lock and needs the GUI thread (as the credentials question
// does); the GUI thread asks for a run of its own meanwhile and keeps answering.
TEST_F(ManagerThreads, GuiThreadServesEventsWhileItWaits) {
    ASSERT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
    std::mutex handOver;
    std::condition_variable answered;
    bool answer = false;
    std::atomic<bool> workerInside{false};
    std::atomic<bool> workerDone{false};
    const Qt::HANDLE gui = QThread::currentThreadId();
    std::atomic<int> guiCalls{0};
    recorder.during = [&] {
        if (QThread::currentThreadId() == gui) {
            guiCalls.fetch_add(1);
            return;
        }
        if (workerInside.exchange(true))
            return;
        // Like the controller off the GUI thread: post the question, wait for the answer.
        QTimer::singleShot(0, QCoreApplication::instance(), [&] {
            std::lock_guard<std::mutex> hold(handOver);
            answer = true;
            answered.notify_all();
        });
        std::unique_lock<std::mutex> hold(handOver);
        answered.wait(hold, [&] { return answer; });
    };
    std::thread worker([&] {
        automaticRun(true);
        workerDone.store(true);
    });
    ASSERT_TRUE(serveUntil([&] { return workerInside.load(); }));
    // The worker now holds the run lock and waits for this thread.
    EXPECT_FALSE(automaticRun(false));
    EXPECT_EQ(guiCalls.load(), 2);
    worker.join();
    EXPECT_TRUE(workerDone.load());
    // The worker's run went to its end before this thread's began.
    const QList<RecordingValidator::Call> calls = recorder.calls();
    ASSERT_EQ(calls.size(), 4);
    EXPECT_NE(calls[0].thread, gui);
    EXPECT_NE(calls[1].thread, gui);
    EXPECT_EQ(calls[2].thread, gui);
    EXPECT_EQ(calls[3].thread, gui);
}

// Events served inside a run on the GUI thread may ask for another run: it is refused at once.
TEST_F(ManagerThreads, ARunReenteredOnItsThreadIsRefused) {
    bool reentered = false;
    bool refusedResult = true;
    int depth = 0;
    recorder.during = [&] {
        if (depth++ > 0 || reentered)
            return;
        QTimer::singleShot(0, [&] {
            reentered = true;
            int errorCode = -1;
            refusedResult = manager.detectProxyAvailability(
                QSharedPointer<ProxyInfo>::create(P::PT_DIRECT, P::PS_AUTO, QString(), 0, QString(),
                                                  QString(), QString(), QString()),
                QString(), errorCode, false);
        });
        QCoreApplication::processEvents();
        --depth;
    };
    LogCapture log;
    recorder.works = [](const ProxyInfo&) { return true; };
    EXPECT_TRUE(automaticRun(false));
    EXPECT_TRUE(reentered);
    EXPECT_FALSE(refusedResult);
    EXPECT_EQ(recorder.calls().size(), 1);
    EXPECT_TRUE(log.contains(
        QStringLiteral("ProxyManager: a connection detection is already running on this thread")));
    // Afterwards the thread runs again as usual.
    recorder.during = nullptr;
    EXPECT_TRUE(automaticRun(false));
}

// Walks, saves and credential answers from other threads while runs go on.
TEST_F(ManagerThreads, PoolUseBesideRuns) {
    recorder.works = [](const ProxyInfo& p) { return p.type == P::PT_HTTP_TUNNEL; };
    std::atomic<bool> stop{false};
    std::thread runner([&] {
        for (int i = 0; i < 30; ++i)
            automaticRun(i % 2 == 0);
        stop.store(true);
    });
    std::thread other([&] {
        int n = 0;
        while (!stop.load()) {
            manager.saveConnectionConfiguration(QSharedPointer<ProxyInfo>::create(
                P::PT_SOCKS5, P::PS_MANUAL, QStringLiteral("s%1").arg(n++ % 7), 1080, QString(),
                QString(), QString(), QString()));
            manager.updateConnectionConfigurationCredentials(
                ProxyInfo(P::PT_SOCKS5, P::PS_MANUAL, QStringLiteral("s3"), 1080, "u", "p",
                          QString(), QString()));
            ConfigurationsPool::Walk walk = manager.m_configurationsPool.walk();
            while (walk.hasMore())
                walk.next();
            QSharedPointer<ProxyInfo> quick = QSharedPointer<ProxyInfo>::create();
            manager.getLastWorkingConnectionConfigurationWithoutChecks(quick);
        }
    });
    runner.join();
    other.join();
    EXPECT_LE(manager.m_configurationsPool.size(), 5);
}

} // namespace
