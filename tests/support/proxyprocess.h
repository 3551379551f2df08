#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

// A real proxy server started by a test: tinyproxy, squid or microsocks, listening on
// 127.0.0.1 at a free port of its own (never the proxies' usual ports), with a configuration
// the fixture writes into a temporary folder. The process is ended when the object goes.
class ProxyProcess {
public:
    ProxyProcess();
    ~ProxyProcess();
    ProxyProcess(const ProxyProcess&) = delete;
    ProxyProcess& operator=(const ProxyProcess&) = delete;

    // Whether the program is installed; tests say so and skip when it is not.
    static bool haveTinyproxy();
    static bool haveSquid();
    static bool haveMicrosocks();

    // tinyproxy; with a user, Basic authentication for that user and password.
    bool startTinyproxy(const QString& user = QString(), const QString& password = QString());
    // squid with Digest authentication (realm "R") for one user, checked by its file helper.
    bool startSquidDigest(const QString& user, const QString& password);
    // squid with NTLM through its fake helper, which takes any credentials; with `onlyUser`,
    // every other user is asked again (407) after a complete exchange, as a refusal.
    bool startSquidNtlm(const QString& onlyUser = QString());
    // microsocks; with a user, SOCKS5 user and password authentication.
    bool startMicrosocks(const QString& user = QString(), const QString& password = QString());

    uint16_t port() const { return listenPort; }
    // Why a start failed, then the proxy's own output and log, for failure messages.
    QString diagnostics() const;

private:
    bool startSquid(const QString& authentication, const QString& onlyUser = QString());
    bool launch(const QString& program, const QStringList& arguments);
    void stop();

    QTemporaryDir folder;
    std::unique_ptr<QProcess> process;
    uint16_t listenPort = 0;
    // Why the last start failed, first in the diagnostics.
    QString failure;
};
