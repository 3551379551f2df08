// Shows the proxy manager choosing the way to a session server on 127.0.0.1: the remembered
// configuration (a proxy that no longer answers) fails, the direct connection passes the
// server's channel check, and the pool file then holds the direct way first.
#include "net/proxy/proxydetect.h"
#include "net/proxy/proxymanager.h"
#include "runtime/socketsystem.h"
#include "tests/support/loopback.h"
#include "tests/support/sessionserver.h"
#include "tools/driver/driverstep.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void run() {
    SocketSystem::initialize();
    ProxyDetect detect;
    detect.fillConfigurations();
    std::printf("candidates found here: %d (direct, then the local tunnel)\n",
                static_cast<int>(detect.getConfigurations().size()));

    QTemporaryDir folder;
    // A port nothing listens on, for the proxy that was remembered.
    const int deadPort = closedLoopbackPort().getPort();
    {
        QFile file(folder.filePath("connections.ini"));
        file.open(QIODevice::WriteOnly);
        file.write(QString("type=3;source=0;host=127.0.0.1;port=%1\n").arg(deadPort).toUtf8());
    }

    SessionServer service;
    ProxyManager manager;
    manager.initializeProxyConfigurationsPool(folder.path(), "connections.ini", QString(),
                                              QString());
    manager.setSessionSwitchingServer("127.0.0.1", service.port(), QString());
    QSharedPointer<ProxyInfo> way = QSharedPointer<ProxyInfo>::create();
    ConfigurationsPool::Walk walk = manager.m_configurationsPool.walk();
    int errorCode = -1;
    const bool found = manager.getLastWorkingConnectionConfiguration(
        way, QString("http://127.0.0.1:%1").arg(service.port()), false, {}, errorCode, true, false,
        walk);
    std::printf("way to the session server: %s (type %d, code %d)\n", found ? "found" : "none",
                static_cast<int>(way->type), errorCode);

    QFile file(folder.filePath("connections.ini"));
    file.open(QIODevice::ReadOnly);
    std::printf("connections.ini now:\n%s", file.readAll().constData());
}

DriverStep step("40-proxy", run);

} // namespace
