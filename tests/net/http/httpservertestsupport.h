#pragma once

// Helpers of the HTTP client tests: scripted HTTP servers and proxies on 127.0.0.1 (built on the
// shared scripted server), requests read as they arrived, and answers written byte for byte.

#include "net/http/httpclient.h"
#include "runtime/array.h"
#include "tests/support/bytetext.h"
#include "tests/support/scriptedproxy.h"

#include <QByteArray>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace httptest {

using Connection = ScriptedProxy::Connection;

// One request as the server read it.
struct Exchange {
    std::string head;
    std::string body;
    // Counted over all connections of the server, from 0.
    int number = 0;
    // The connection it came on (0 for the server's first).
    int connection = 0;
};

// The value of the first header of that name (ASCII case ignored) in a head; empty when none.
inline std::string headerValue(const std::string& head, const std::string& name) {
    const QByteArray wanted = QByteArray::fromStdString(name).toLower() + ':';
    size_t start = head.find("\r\n");
    while (start != std::string::npos && start + 2 < head.size()) {
        const size_t end = head.find("\r\n", start + 2);
        const std::string line = head.substr(start + 2, end - start - 2);
        if (QByteArray::fromStdString(line).toLower().startsWith(wanted)) {
            std::string value = line.substr(wanted.size());
            const size_t first = value.find_first_not_of(' ');
            return first == std::string::npos ? std::string() : value.substr(first);
        }
        start = end;
    }
    return std::string();
}

// How many headers of that name a head carries.
inline int headerCount(const std::string& head, const std::string& name) {
    const QByteArray wanted = "\r\n" + QByteArray::fromStdString(name).toLower() + ':';
    return QByteArray::fromStdString(head).toLower().count(wanted);
}

// The request line.
inline std::string requestLine(const std::string& head) {
    return head.substr(0, head.find("\r\n"));
}

// Reads one request: its head and the body its Content-Length announces. An empty head when
// the client closed (or sent nothing in time).
inline Exchange readRequest(Connection& c) {
    Exchange exchange;
    exchange.head = c.readHead();
    if (exchange.head.size() < 4 ||
        exchange.head.compare(exchange.head.size() - 4, 4, "\r\n\r\n") != 0) {
        exchange.head.clear();
        return exchange;
    }
    const std::string length = headerValue(exchange.head, "Content-Length");
    if (!length.empty())
        exchange.body = c.read(std::stoul(length));
    exchange.connection = c.index;
    return exchange;
}

// A whole answer with Content-Length.
inline std::string answer(const std::string& status, const std::string& headers,
                          const std::string& body) {
    return "HTTP/1.1 " + status + "\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

inline std::string ok(const std::string& body, const std::string& headers = std::string()) {
    return answer("200 OK", headers, body);
}

// A server that answers every request of every connection with `respond` (an empty answer
// closes the connection instead) and keeps every request it read.
class Server {
public:
    using Respond = std::function<std::string(const Exchange&)>;

    explicit Server(Respond respond)
        : respond(std::move(respond)), proxy([this](Connection& c) { serve(c); }) {}

    uint16_t port() const { return proxy.port(); }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port()) + path;
    }
    int connections() const { return proxy.connectionCount(); }
    int requests() const { return served.load(); }
    std::string received(int connection) const { return proxy.received(connection); }
    // The requests read so far, in the order they were read.
    std::vector<Exchange> exchanges() const {
        std::lock_guard<std::mutex> guard(exchangesLock);
        return kept;
    }

private:
    void serve(Connection& c) {
        for (;;) {
            Exchange exchange = readRequest(c);
            if (exchange.head.empty())
                return;
            exchange.number = served.fetch_add(1);
            {
                std::lock_guard<std::mutex> guard(exchangesLock);
                kept.push_back(exchange);
            }
            const std::string bytes = respond(exchange);
            if (bytes.empty())
                return;
            c.write(bytes);
        }
    }

    Respond respond;
    std::atomic<int> served{0};
    mutable std::mutex exchangesLock;
    std::vector<Exchange> kept;
    ScriptedProxy proxy;
};

// A direct configuration, as every owner gives before its first request.
inline ProxyInfo directConfiguration() {
    ProxyInfo info;
    info.set(ProxyInfo::PT_DIRECT, ProxyInfo::PS_MANUAL, QString(), 0, QString(), QString(),
             QString(), QString());
    return info;
}

inline ProxyInfo proxyConfiguration(ProxyInfo::ProxyType type, uint16_t port,
                                    const QString& user = QString(),
                                    const QString& password = QString(),
                                    const QString& domain = QString()) {
    ProxyInfo info;
    info.set(type, ProxyInfo::PS_MANUAL, QStringLiteral("127.0.0.1"), port, user, password, domain,
             QString());
    return info;
}

} // namespace httptest
