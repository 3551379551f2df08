#pragma once

#include "net/proxy/configurationspool.h"
#include "net/proxy/iproxysettings.h"
#include "net/proxy/proxydetect.h"
#include "net/proxy/proxyinfo.h"
#include "net/proxy/proxyvalidate.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <mutex>

// Decides by which way the client reaches its servers and remembers what worked. Candidates come
// in a fixed order: the newest stored configuration, the direct connection, the older stored
// ones, the configuration of the user's proxy settings, automatic detection. Each is validated;
// the first that works fills the caller's configuration and goes to the front of the pool.
//
// One manager per process. Several threads use it (the GUI thread, the session worker, the
// web-service thread, the session thread), so whole detection runs are serialised: a run owns the
// validator, its addresses and the candidate list until it ends. The GUI thread never blocks on
// that: it tries the lock 100 ms at a time and serves its events meanwhile. A run asked for on a
// thread that is already inside one (re-entered through event processing) is refused.
class ProxyManager : public QObject {
    Q_OBJECT
public:
    static QSharedPointer<ProxyManager> Instance();
    // Releases the singleton; it goes when the last holder lets go.
    static void Delete();

    explicit ProxyManager(QObject* parent = nullptr);
    ~ProxyManager() override;

    void initializeProxyConfigurationsPool(const QString& folder, const QString& fileName,
                                           const QString& addressOfWebDb,
                                           const QString& addressOfWebDb2);
    void setSessionAccountInfo(const QString& userName, const QString& password);
    void setSessionSwitchingServer(const QString& host, int port, const QString& tcpHttpUrl);
    // The settings store; not owned. Null until the controller installs it.
    void setProxySettings(IProxySettings* settings);

    // The full decision over the candidates for `url`; true with the working configuration in
    // `proxyInfo`, which is then offered to the pool. The stored configurations are taken
    // through the caller's `walk`, which is left after the last one tried, so the caller can
    // go on from there.
    bool getLastWorkingConnectionConfiguration(QSharedPointer<ProxyInfo> proxyInfo,
                                               const QString& url, bool forceDetection,
                                               QSharedPointer<ProxyInfo> settingsProxy,
                                               int& errorCode, bool checkChannel,
                                               bool proxySourceIsAuto,
                                               ConfigurationsPool::Walk& walk);
    // The same with the user's settings, as the controller's connection check asks: a changed
    // setting or a missing pool file forces detection (and a changed setting empties the
    // validator's blacklists first); web mode. False while no settings are installed.
    bool getLastWorkingConnectionConfiguration(QSharedPointer<ProxyInfo> proxyInfo,
                                               const QString& url, ConfigurationsPool::Walk& walk,
                                               int& errorCode);
    // Copies the newest stored configuration untested; false for a null pointer or empty pool.
    bool getLastWorkingConnectionConfigurationWithoutChecks(QSharedPointer<ProxyInfo> proxyInfo);
    // Validates `proxyInfo` as its source says.
    bool detectProxyAvailability(QSharedPointer<ProxyInfo> proxyInfo, const QString& url,
                                 int& errorCode, bool checkChannel);
    // Automatic detection by the source of `proxyInfo`.
    bool detectAutoProxy(QSharedPointer<ProxyInfo> proxyInfo, const QString& url, int& errorCode,
                         bool checkChannel);
    bool getProxyAutomatically(QSharedPointer<ProxyInfo> proxyInfo, const QString& url,
                               int& errorCode, bool checkChannel);
    // Tries the configuration of the user's settings (`settingsProxy` itself is worked on).
    bool getProxySettingsChanged(QSharedPointer<ProxyInfo> proxyInfo, const QString& url,
                                 QSharedPointer<ProxyInfo> settingsProxy, const QString& script,
                                 int& errorCode, bool checkChannel);
    // Tries the stored configurations in pool order; stores nothing.
    bool getProxyAvailable(QSharedPointer<ProxyInfo> proxyInfo, const QString& url, int& errorCode,
                           bool checkChannel);

    // Stores a working configuration; emits connectionConfigurationSaved when it was stored.
    bool saveConnectionConfiguration(QSharedPointer<ProxyInfo> proxyInfo);
    // Gives entries without credentials those of the newest stored configuration of the same
    // proxy (same host and port, basically the same type).
    void pushCachedPasswords(QList<QSharedPointer<ProxyInfo>>& list);
    bool updateConnectionConfigurationCredentials(const ProxyInfo& info);
    bool configurationsPoolFileExists() const;
    // True for a host name (a text that does not begin with a digit) and for a dotted address of
    // four parts of 0-255.
    static bool isPlausibleIPv4(const QString& text);

    // The validator, for the controller's signal connections.
    ProxyValidate& getProxyValidate() { return *validator; }
    // Test seam: validations go to `replacement` (not owned) instead; null restores the own one.
    void setValidatorForTests(ProxyValidate* replacement);

    // The stored working configurations, newest first.
    ConfigurationsPool m_configurationsPool;

signals:
    // The configuration of the user's settings has been tried.
    void clearFlagIsProxySettingsChanged();
    // A working configuration has just been stored.
    void connectionConfigurationSaved(QSharedPointer<ProxyInfo> proxyInfo);

private:
    class RunLock;

    bool lockRun();
    bool tryRunLockFor(int milliseconds);
    void unlockRun();

    // The runs themselves; the caller holds the run lock.
    bool lastWorking(const QSharedPointer<ProxyInfo>& proxyInfo, const QString& url,
                     bool forceDetection, const QSharedPointer<ProxyInfo>& settingsProxy,
                     int& errorCode, bool checkChannel, bool proxySourceIsAuto,
                     ConfigurationsPool::Walk& walk);
    bool availability(const QSharedPointer<ProxyInfo>& proxyInfo, const QString& url,
                      int& errorCode, bool checkChannel);
    bool autoProxy(const QSharedPointer<ProxyInfo>& proxyInfo, const QString& url, int& errorCode,
                   bool checkChannel);
    // Writes addresses, session server and account into the validator; the run's test request.
    QSharedPointer<SessionRequest> prepareValidator();
    void prepareDetection(const QString& url);
    // A validation whose failure is logged at CRIT with `failure` and host, port, type of `shown`.
    bool validate(const QList<QSharedPointer<ProxyInfo>>& candidates,
                  const QSharedPointer<ProxyInfo>& target,
                  const QSharedPointer<SessionRequest>& request, int& errorCode, bool checkChannel,
                  const QString& failure, const ProxyInfo& shown);
    // Stored credentials for a configuration that has none; false when none fit.
    bool takeCachedCredentials(ProxyInfo& p) const;

    static QSharedPointer<ProxyManager> singleton;
    static std::mutex singletonMutex;

    // What a run hands the validator, as it was when the run began.
    struct RunSettings {
        QString userName;
        QString password;
        QString addressOfWebDb;
        QString addressOfWebDb2;
        QString serverHost;
        int serverPort = 0;
        QString tcpHttpUrl;
    };

    // What the next run hands the validator; written by any thread.
    mutable std::mutex settingsMutex;
    QString m_sessionUserName;
    QString m_sessionPassword;
    QString m_addressOfWebDb;
    QString m_addressOfWebDb2;
    QString m_sessionSwitchingServerHost;
    int m_sessionSwitchingServerPort = 0;
    QString m_tcpHttpUrl;
    std::atomic<IProxySettings*> proxySettings{nullptr};

    // Owned by the run in progress.
    ProxyDetect m_proxyDetect;
    ProxyValidate m_proxyValidate;
    ProxyValidate* validator = &m_proxyValidate;

    std::mutex runMutex;
    std::atomic<Qt::HANDLE> runOwner{nullptr};
    RunSettings runSettings;
};
