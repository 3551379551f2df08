#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class FakeWebService;
class SessionServer;
class XMLItem;

// The web service's session-server lookup, installed as handlers on a FakeWebService: creates
// and joins are answered with the loopback SessionServer as the session's server, a retry
// ("GET_ANOTHER_SERVER") like the create or join it repeats, and a withdrawal ("CLEAR_SESSION")
// marks the session cleared. Every lookup request is kept for the tests' assertions.
// README.md says which of it is protocol and which is test policy.
class LookupService {
public:
    // One lookup request as received: its command and its elements in order.
    struct Request {
        std::string cmd;
        std::vector<std::pair<std::string, std::string>> fields;
        // The value of the first element of that name ("" when missing).
        std::string field(const std::string& name) const;
        std::vector<std::string> names() const;
    };
    // One session the service made.
    struct Session {
        QString key;
        int id = 0;
        // The session password as the create sent it, in its wire-text form.
        QByteArray passwordWire;
        bool cleared = false;
    };

    LookupService(FakeWebService& web, SessionServer& server);
    LookupService(const LookupService&) = delete;
    LookupService& operator=(const LookupService&) = delete;

    // Joins of this key are answered "reserved" (err_code 4) until a create takes the key. The
    // reply's "session" element carries the waiting lounge's items of a sample scheduled session
    // (the topic "Quarterly review", the organizer "Anna Berg", 90 minutes, starting 2026-12-14
    // 15:30 in "Berlin", the key, the call information asked for), with `pictureUrl` as its
    // picture address when one is given.
    void reserve(const QString& key, const QString& pictureUrl = QString());
    // A session made on the server without the service (a presenter of the test's own that
    // connects directly): joins of its key are answered as for one the service made.
    void adopt(const QString& key, int id, const QByteArray& passwordWire = QByteArray());
    // The next `count` lookups are answered with this error code and reason.
    void failNext(int errorCode, const QString& reason, int count = 1);
    // The next `count` create or join answers name this server instead of the loopback one
    // (a dead or refusing server).
    void pointNextAt(const QString& host, int port, int count = 1);

    // Told of each session a create makes, on the web service's thread with the lookup's lock
    // held (it must not call back). Set it before the first request.
    void setCreateObserver(std::function<void(const Session&)> callback) {
        createObserver = std::move(callback);
    }

    std::vector<Request> requests() const;
    int count(const std::string& cmd) const;
    std::vector<Session> sessions() const;

private:
    void answer(const XMLItem& request, XMLItem& reply, bool create);
    void clear(const XMLItem& request, XMLItem& reply);
    void record(const XMLItem& request);
    // The loopback server's address, or the next scripted one; the caller holds the lock.
    std::pair<QString, int> serverLocked();

    SessionServer& server;
    mutable std::mutex lock;
    std::vector<Request> received;
    std::vector<Session> made;
    // Reserved keys with their picture addresses.
    std::map<QString, QString> reserved;
    std::vector<std::pair<int, QString>> failures;
    std::vector<std::pair<QString, int>> servers;
    int nextId = 5001;
    std::function<void(const Session&)> createObserver;
};
