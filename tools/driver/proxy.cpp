// Shows the proxy manager choosing the way to a session server on 127.0.0.1: the remembered
// configuration (a proxy that no longer answers) fails, the direct connection passes the
// server's channel check, and the pool file then holds the direct way first.
#include "net/proxy/channelprobe.h"
#include "net/proxy/proxydetect.h"
#include "net/proxy/proxymanager.h"
#include "runtime/sockaddress.h"
#include "runtime/socketsystem.h"
#include "runtime/tcpsocket.h"
#include "tools/driver/driverstep.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <thread>

namespace {

// A session server's check service for one connection: selector, probe line, answer.
class CheckService {
public:
    CheckService() {
        listener.create();
        SockAddress address;
        address.setHostName("127.0.0.1", 0);
        SocketSystem::bind(listener.getSocket(), address);
        SocketSystem::listen(listener.getSocket(), 4);
        port = SocketSystem::getLocalPort(listener.getSocket());
        worker = std::thread([this] { serve(); });
    }
    ~CheckService() { worker.join(); }

    int port = 0;

private:
    void serve() {
        SockAddress peer;
        TCPSocket connection;
        connection.setSocket(SocketSystem::accept(listener.getSocket(), peer, 5000));
        if (connection.getSocket() <= 0)
            return;
        unsigned char probe[1 + ChannelProbe::LINE_LENGTH] = {};
        int held = 0;
        try {
            while (held < static_cast<int>(sizeof probe)) {
                const int n = SocketSystem::receive(connection.getSocket(), probe + held,
                                                    static_cast<int>(sizeof probe) - held, 5000);
                if (n <= 0)
                    return;
                held += n;
            }
            if (probe[0] == ChannelProbe::SELECTOR &&
                std::memcmp(probe + 1, ChannelProbe::LINE, ChannelProbe::LINE_LENGTH) == 0)
                SocketSystem::send(connection.getSocket(),
                                   reinterpret_cast<const unsigned char*>(ChannelProbe::ANSWER),
                                   ChannelProbe::ANSWER_LENGTH);
            unsigned char rest[16];
            SocketSystem::receive(connection.getSocket(), rest, sizeof rest, 2000);
        } catch (Exception&) {
        }
    }

    TCPSocket listener;
    std::thread worker;
};

void run() {
    SocketSystem::initialize();
    ProxyDetect detect;
    detect.fillConfigurations();
    std::printf("candidates found here: %d (direct, then the local tunnel)\n",
                static_cast<int>(detect.getConfigurations().size()));

    QTemporaryDir folder;
    // A port nothing listens on, for the proxy that was remembered.
    TCPSocket closed;
    closed.create();
    SockAddress any;
    any.setHostName("127.0.0.1", 0);
    SocketSystem::bind(closed.getSocket(), any);
    const int deadPort = SocketSystem::getLocalPort(closed.getSocket());
    closed.close();
    {
        QFile file(folder.filePath("connections.ini"));
        file.open(QIODevice::WriteOnly);
        file.write(QString("type=3;source=0;host=127.0.0.1;port=%1\n").arg(deadPort).toUtf8());
    }

    CheckService service;
    ProxyManager manager;
    manager.initializeProxyConfigurationsPool(folder.path(), "connections.ini", QString(),
                                              QString());
    manager.setSessionSwitchingServer("127.0.0.1", service.port, QString());
    QSharedPointer<ProxyInfo> way = QSharedPointer<ProxyInfo>::create();
    ConfigurationsPool::Walk walk = manager.m_configurationsPool.walk();
    int errorCode = -1;
    const bool found = manager.getLastWorkingConnectionConfiguration(
        way, QString("http://127.0.0.1:%1").arg(service.port), false, {}, errorCode, true, false,
        walk);
    std::printf("way to the session server: %s (type %d, code %d)\n", found ? "found" : "none",
                static_cast<int>(way->type), errorCode);

    QFile file(folder.filePath("connections.ini"));
    file.open(QIODevice::ReadOnly);
    std::printf("connections.ini now:\n%s", file.readAll().constData());
}

DriverStep step("40-proxy", run);

} // namespace
