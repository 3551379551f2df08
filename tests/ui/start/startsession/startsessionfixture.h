/*
 * Builds a start-session panel inside the main window singleton for each test, backed by its own
 * settings store and a worker object on its own thread. The store's profile-load request only
 * counts calls, so profiles arrive only through loadProfiles or an explicit change notice. Each
 * start signal of the panel reaches the worker through a queued connection. The worker records
 * each request as a string under a mutex and marks any request that ran off its thread, so an
 * exact string match also proves the thread. TearDown stops the thread before it releases the
 * panel, the window and the store.
 */
#pragma once

// The start-session panel registered in a main window with a settings store of its own and a
// recording session worker on a thread of its own.
#include "config/configurationmanager.h"
#include "config/profile.h"
#include "tests/config/configtestsupport.h"
#include "tests/support/serveevents.h"
#include "tests/ui/start/startpagestesting.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/panelsmanager.h"
#include "ui/start/startsession/ssprofilewidget.h"
#include "ui/start/startsession/sstodaywidget.h"
#include "ui/start/startsession/startsessionpanel.h"

#include <QThread>

#include <gtest/gtest.h>

#include <mutex>

// The session worker's stand-in: records each start request, and whether it ran on its thread.
class RecordingStartWorker : public QObject {
    Q_OBJECT
public:
    // The thread that record compares against. It is set in SetUp before the object is moved
    // there.
    QThread* own = nullptr;

    // Returns a copy under the lock, because the worker thread may append while the GUI thread
    // polls.
    QStringList taken() const {
        std::lock_guard<std::mutex> hold(lock);
        return requests;
    }

public slots:
    // The flag prints as a number, so a non-standard start reads "profile 0".
    void onStartSessionUseProfile(bool standard) {
        record(QStringLiteral("profile %1").arg(standard));
    }
    void onStartSessionKey(QString key, QString password, QString name, bool strict) {
        // Brackets keep empty fields visible, as in "key [] [s3cret] [...] 0".
        record(QStringLiteral("key [%1] [%2] [%3] %4").arg(key, password, name).arg(strict));
    }
    void onStartSessionViewingDirection(QString key, QString password, QString name, int view) {
        record(QStringLiteral("direction [%1] [%2] [%3] %4").arg(key, password, name).arg(view));
    }
    void onStartTodaySession(int profile, QString key, QString password, QString name,
                             QString callInfo, bool haveCallInfo) {
        // The chained arg calls fill %1 first, then %2 to %5 from the four strings, then %6.
        record(QStringLiteral("today %1 [%2] [%3] [%4] [%5] %6")
                   .arg(profile)
                   .arg(key, password, name, callInfo)
                   .arg(haveCallInfo));
    }

private:
    // Adds the " (GUI)" suffix whenever the slot runs on a thread other than own, for example
    // through a direct connection.
    void record(const QString& request) {
        std::lock_guard<std::mutex> hold(lock);
        requests << (QThread::currentThread() == own ? request : request + QStringLiteral(" (GUI)"));
    }
    mutable std::mutex lock;
    QStringList requests;
};

class StartSessionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is made before the hooks are set, because the window reaches it only through
        // the settingsStore hook.
        store = std::make_unique<ConfigurationManager>();
        ConfigurationManager::ProfileListCallbacks calls;
        // Only counted, so no reply follows; tests see a request as profileRequests going up.
        calls.requestLoadProfiles = [this] { ++profileRequests; };
        store->setProfileListCallbacks(calls);
        start = QSharedPointer<StartSessionPanel>::create();
        MainWindow::Hooks hooks;
        hooks.settingsStore = [this] { return store.get(); };
        MainWindow::setHooks(hooks);
        window = MainWindow::Instance();
        window->initMainWindow();
        // Not one of the main window's own panels: registered as the program's tests do.
        window->registerPanel(start);
        window->show();
        // The thread starts and own is set before the move, so the first queued request already
        // finds both in place.
        workerThread.start();
        worker.own = &workerThread;
        worker.moveToThread(&workerThread);
        // Queued, so each slot runs on workerThread rather than inside the emitting call on the
        // GUI thread.
        const auto queued = Qt::QueuedConnection;
        QObject::connect(start.data(), &StartSessionPanel::startSessionUseProfile, &worker,
                         &RecordingStartWorker::onStartSessionUseProfile, queued);
        QObject::connect(start.data(), &StartSessionPanel::startSessionKey, &worker,
                         &RecordingStartWorker::onStartSessionKey, queued);
        QObject::connect(start.data(), &StartSessionPanel::startSessionViewingDirection, &worker,
                         &RecordingStartWorker::onStartSessionViewingDirection, queued);
        QObject::connect(start.data(), &StartSessionPanel::startTodaySession, &worker,
                         &RecordingStartWorker::onStartTodaySession, queued);
    }
    void TearDown() override {
        // The thread is stopped and joined first, so no queued request runs while the panel and
        // window are released.
        workerThread.quit();
        workerThread.wait();
        start.clear();
        // The local references are dropped before the singleton is deleted and its hooks cleared.
        window.clear();
        MainWindow::Delete();
        MainWindow::setHooks({});
        store.reset();
    }
    // Profiles by name; "*" before a name marks the standard one.
    void loadProfiles(const QStringList& names) {
        // Non-standard profiles get 10, 20, 30 in list order, and the standard one gets 0 without
        // advancing the counter. For example, {"*Standard", "alpha", "Beta"} gives 0, 10 and 20.
        int id = 1;
        // The loop takes each name by value, because remove changes it in place.
        for (QString name : names) {
            Profile profile;
            const bool standard = name.startsWith('*');
            profile.setIsStandard(standard);
            profile.setID(standard ? 0 : 10 * id++);
            profile.setName(name.remove('*'));
            store->insertProfile(profile);
        }
    }
    void show(int state) {
        start->setWidgetState(state, true);
        // Lets the events posted by the state switch run before the test inspects the page.
        QCoreApplication::processEvents();
    }
    StartSessionInstantSessionsWidget* instantPage() {
        show(StartSessionPanel::InstantSessions);
        return start->instantSessionsPage();
    }
    // Waits until the worker took that many requests.
    QStringList workerRequests(int count) {
        // Polls for at most 2000 ms and then returns whatever was recorded, so a shortfall shows
        // up as a mismatch instead of a hang.
        serveEventsUntil([&] { return worker.taken().size() >= count; }, 2000);
        return worker.taken();
    }
    template <typename T> T* child(QWidget* parent, const char* name) {
        // A null parent gives a null result plus a failed expectation naming the object.
        T* found = parent ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // A page counts as shown only if it is both in the window and visible.
    bool shown(QWidget* page) { return page && window->indexOf(page) >= 0 && page->isVisible(); }

    TempHome home;
    RecordingHost host;
    std::unique_ptr<ConfigurationManager> store;
    int profileRequests = 0;
    QSharedPointer<MainWindow> window;
    QSharedPointer<StartSessionPanel> start;
    QThread workerThread;
    RecordingStartWorker worker;
};
