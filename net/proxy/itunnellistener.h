#pragma once

#include "net/proxy/proxyinfo.h"
#include "runtime/string.h"

#include <QString>

#include <memory>

// The local HTTP tunnel listener as the proxy client sees it: a thread on 127.0.0.1 that takes
// CONNECT requests and carries each connection over HTTP posts to the session server's tunnel
// address, through its own HTTP client. The tunnel module registers the factory that makes it
// (ProxyClient::setTunnelListenerFactory); without one the tunnel kind cannot connect.
//
// The proxy client calls these on its connecting thread, also while the listener's thread runs,
// so an implementation hands the values over under its own lock.
class ITunnelListener {
public:
    virtual ~ITunnelListener() = default;

    // The configuration the listener's HTTP client goes out with. When it differs from the one
    // the client holds (ProxyInfo::isEqual), the client takes a copy, forgets both of its
    // remembered proxy authorizations and drops its open connection.
    virtual void setProxyConfiguration(const ProxyInfo& info) = 0;
    // The session server's tunnel address.
    virtual void setTunnelUrl(const QString& url) = 0;
    // The only target the listener opens tunnels to: the proxy client names it before every
    // connect through the listener. A listener that admits every target ignores it.
    virtual void setAllowedTarget(const QString& /*host*/, quint16 /*port*/) {}
    // The "Proxy-Authorization" value every CONNECT to the listener must carry, sent with that
    // one request and never remembered; empty when the listener asks for none.
    virtual String getAuthorization() const { return String(); }
    // Starts the listener's thread (once).
    virtual void start() = 0;
    // The loopback port the listener is bound to, in host order.
    virtual quint16 getPort() const = 0;
};

// Makes a listener already bound to a loopback port of the system's choice; throws the socket
// exception of a failed bind or listen.
using TunnelListenerFactory = std::unique_ptr<ITunnelListener> (*)();
