#pragma once

#include "net/proxy/proxyclient.h"
#include "runtime/exception.h"
#include "runtime/sockaddress.h"
#include "runtime/socketsystem.h"
#include "runtime/tcpsocket.h"
#include "tests/support/scriptedproxy.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

// Shared by the proxy client's tests: a name service that knows only the test's names, and
// small helpers around sockets and configurations.
namespace proxytesting {

// "target.test" and "proxy.test" are 127.0.0.1; dotted addresses are themselves; every other
// name is unknown, as the SOCKS4a fall-back and the failures need.
inline unsigned long testResolver(const char* host) {
    unsigned long address = 0;
    if (SockAddress::parseIPString(host, address))
        return address;
    const std::string name(host);
    if (name == "target.test" || name == "proxy.test")
        return SocketSystem::hostToNetworkOrder(0x7F000001);
    throw UnknownHostException();
}

// Installs the test name service for the test's duration.
class ProxyClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        SocketSystem::initialize();
        ProxyClient::setResolver(&testResolver);
    }
    void TearDown() override {
        ProxyClient::setResolver(nullptr);
        ProxyClient::setTunnelListenerFactory(nullptr);
    }
};

inline ProxyInfo configuration(ProxyInfo::ProxyType type, quint16 port, const QString& user = {},
                               const QString& password = {}, const QString& domain = {}) {
    return ProxyInfo(type, ProxyInfo::PS_MANUAL, "127.0.0.1", port, user, password, domain, {});
}

// Connects and tells what went wrong, for failure messages: "" on success, else the exception's
// sender and the client's last error.
inline std::string tryConnect(ProxyClient& client, TCPSocket& socket, const QString& host, int port,
                              const ProxyInfo& info) {
    try {
        client.connect(socket, host, port, info);
        return std::string();
    } catch (const Exception& e) {
        return (e.getErrorSender() + ": " + client.lastError).toStdString();
    }
}

// Reads `count` bytes from the socket within a few seconds.
inline std::string receive(TCPSocket& socket, size_t count, int ms = 5000) {
    std::string bytes;
    while (bytes.size() < count) {
        unsigned char buffer[4096];
        const int wanted = static_cast<int>(std::min(count - bytes.size(), sizeof buffer));
        const int n = SocketSystem::receive(socket.getSocket(), buffer, wanted, ms);
        if (n <= 0)
            break;
        bytes.append(reinterpret_cast<char*>(buffer), n);
    }
    return bytes;
}

inline void send(TCPSocket& socket, const std::string& bytes) {
    SocketSystem::send(socket.getSocket(), reinterpret_cast<const unsigned char*>(bytes.data()),
                       static_cast<int>(bytes.size()));
}

// A web proxy's answer that grants a CONNECT.
constexpr char kGranted[] = "HTTP/1.0 200 Connection established\r\n\r\n";

inline std::string bytes(std::initializer_list<int> values) {
    std::string text;
    for (int v : values)
        text += static_cast<char>(v);
    return text;
}

// The headers of a request head, "Name: value" lines in order.
inline std::vector<std::string> headerLines(const std::string& head) {
    std::vector<std::string> lines;
    size_t at = head.find("\r\n");
    while (at != std::string::npos) {
        const size_t next = head.find("\r\n", at + 2);
        if (next == std::string::npos || next == at + 2)
            break;
        lines.push_back(head.substr(at + 2, next - at - 2));
        at = next;
    }
    return lines;
}

// The value of the first header of that name in a request head ("" when there is none).
inline std::string headerValue(const std::string& head, const std::string& name) {
    for (const std::string& line : headerLines(head))
        if (line.compare(0, name.size() + 2, name + ": ") == 0)
            return line.substr(name.size() + 2);
    return std::string();
}

} // namespace proxytesting
