#pragma once

#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <atomic>

// The one worker that starts and joins sessions. Every request arrives as a queued signal and
// runs here, one after the other, so the seconds spent searching for a connection, waiting for
// the profile list and handing the request to the session never block the window.
class SessionWorkerThread : public QObject {
    Q_OBJECT
public:
    SessionWorkerThread();

    void stopSignalled() { stopFlag.store(true); }
    // Throws ThreadStopException once a stop was asked for.
    void checkStopSignal();
    // Sleeps the full time on the worker's own condition.
    void usleep(unsigned long ms);

signals:
    void panelStartStateSessionSetPassword();
    void panelStartStateSessionLoading();
    void panelSchedulerHide();
    void closeSchedulerSessionsList();

public slots:
    void onStarted();
    void onFinished();
    void onStartSessionScheduled(QString sessionKey, QString sessionPassword, QString screenName,
                                 QString callinfo, bool haveCallInfo);
    void onStartSessionKey(QString sessionKey, QString sessionPassword, QString screenName,
                           bool strictKey = false);
    void onStartSessionFreeAccount();
    void onStartSessionUseProfile(bool useStandardProfile = false);
    void onStartSessionViewingDirection(QString sessionKey, QString sessionPassword,
                                        QString screenName, int viewDirection);
    void onJoinSessionKey(QString sessionKey, QString sessionPassword, QString screenName);
    void onStartTodaySession(int profileId, QString sessionKey, QString sessionPassword,
                             QString screenName, QString callinfo, bool haveCallInfo);

private:
    // The checks before a start or join; each failing one has told the user already.
    bool permissionGranted();
    bool connectionAvailable();
    bool noSessionRunning();
    // The shared body of the scheduled and today's starts, after the profile choice.
    void startScheduled(const QString& sessionKey, const QString& sessionPassword,
                        const QString& screenName, const QString& callinfo, bool haveCallInfo);
    void notice(const char* source);

    QMutex mutex;
    QWaitCondition condition;
    std::atomic<bool> stopFlag{false};
};

// Owns the worker's thread. Exists from its first use until the application releases it.
class SessionWorkerThreadController : public QObject {
    Q_OBJECT
public:
    static QSharedPointer<SessionWorkerThreadController> Instance();
    // The instance when one exists, else null; never creates one.
    static QSharedPointer<SessionWorkerThreadController> existingInstance();
    static void Delete();
    ~SessionWorkerThreadController() override;

    SessionWorkerThread* getWorker() const { return worker.data(); }
    QThread& getThread() { return thread; }
    void start();
    void stop(bool wait);

private:
    SessionWorkerThreadController();

    QThread thread;
    QSharedPointer<SessionWorkerThread> worker;
};
