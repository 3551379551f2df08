#pragma once

#include "runtime/array.h"
#include "runtime/xmlitem.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

struct LoopbackListener;
class Thread;

// A small web service on 127.0.0.1 (a port the system chooses) that speaks the encrypted XML
// transport, for the tests of the secure web client and of everything that posts through it.
// Threaded HTTP/1.1 built on the runtime's sockets and threads: one thread accepts, one serves
// each connection, with keep-alive. Every answer carries Content-Length; nothing is chunked.
//
// A key request (GET ...?cmd=GET_RANDOM_KEY&uid=...) is answered with Base64 of 32 random bytes
// and a host-only session cookie (no Domain attribute). A post is decrypted with the channel key
// of the session's random key and the password of the session's `uid` (the account table is
// keyed by the Text form; an empty or unknown uid has the empty password), parsed as XML and
// handed by its "cmd" to the handler a test registered. The validator's test request ("cmd"
// "reservations", "rcmd" "list") is answered by default. Absolute-form request lines, as sent
// through a web proxy or the tunnel kinds, are accepted like origin-form ones. Other GETs are
// answered from a table of paths a test registers (a fixed body or a handler), 404 otherwise.
class FakeWebService {
public:
    // Fills `reply` (an element named "xml") for `request`.
    using Handler = std::function<void(const XMLItem& request, XMLItem& reply)>;
    // The query's parameters in order, names as sent, values decoded.
    using Query = std::vector<std::pair<std::string, std::string>>;
    // The body answering a GET of a registered path, given its query.
    using GetHandler = std::function<QByteArray(const Query& query)>;

    // How the next request of a kind fails.
    enum class Fault {
        Http500, // answered "500 Internal Server Error" with an empty body
        Close,   // the connection is closed without an answer
    };
    // Get: a GET of a registered path.
    enum class Stage { KeyRequest, Post, Get };

    // One request as received.
    struct Request {
        std::string method;
        // The request target as sent (absolute form included).
        std::string target;
        std::string head;
        std::string body;
        // The decrypted (or plain) request text of a post.
        std::string requestText;
        int connection = -1;
    };

    // Listens on `port` of 127.0.0.1; 0 lets the system choose.
    explicit FakeWebService(uint16_t port = 0);
    ~FakeWebService();
    FakeWebService(const FakeWebService&) = delete;
    FakeWebService& operator=(const FakeWebService&) = delete;

    uint16_t port() const;
    // "http://127.0.0.1:<port>/service.aspx"
    QString url() const;

    // The password for the user name whose Text form comes as `uid`.
    void addAccount(const QString& user, const QString& password);
    // A null handler removes the entry: once that returns, no call of a handler runs any more,
    // so whatever the removed one used may go.
    void setHandler(const QString& cmd, Handler handler);
    // GETs of `path` (the target's path, without its query) are answered 200 with `body`, or
    // with what `handler` returns; a null handler or a null body removes the entry, waiting for
    // calls in progress as setHandler does.
    void setGetAnswer(const QString& path, const QByteArray& body);
    void setGetHandler(const QString& path, GetHandler handler);
    // "http://127.0.0.1:<port>" followed by `path`.
    QString address(const QString& path) const;

    // Key answers: fresh random 32 bytes (the default), or exactly these bytes; an empty array
    // is the plain mode (the client then posts plain XML), 16 bytes a key the client refuses.
    void useRandomKeys();
    void useFixedKey(const QByteArray& key);
    // Replies to encrypted posts: encrypted (default) or plain XML text.
    void setPlainReplies(bool plain);
    // The next `count` requests of `stage` fail with `fault`.
    void failNext(Stage stage, Fault fault, int count = 1);
    // Replies lack this element (a direct child of the reply), whatever the handler put in.
    void dropReplyField(const QString& name);

    int connectionCount() const;
    int keyRequestCount() const;
    int postCount() const;
    std::vector<Request> requests() const;
    // The random key of the latest key request.
    QByteArray lastRandomKey() const;

private:
    class Acceptor;
    class Connection;
    struct Session {
        Array<unsigned char, int> randomKey;
        QByteArray password;
    };

    // Serves one parsed request; false to close the connection.
    bool serve(Request& request, const std::string& cookie, std::string& answer);
    std::string answerKeyRequest(const std::string& uid, bool& keepOpen);
    std::string answerPost(const std::string& cookie, Request& request, bool& keepOpen);
    std::string answerGet(const std::string& path, const Query& query, bool& keepOpen);
    // Takes the next scripted fault of `stage`, if any: its answer (none for a close) and
    // whether the connection stays open.
    bool takeFault(Stage stage, bool& keepOpen, std::string& answer);
    void record(const Request& request);

    std::unique_ptr<LoopbackListener> listener;
    std::unique_ptr<Acceptor> acceptor;

    // Held shared by every call of a handler and exclusively by a removal, which thereby waits
    // for the calls in progress. A handler must not remove one itself.
    std::shared_mutex handlerCalls;
    mutable std::mutex lock;
    std::map<std::string, QByteArray> accounts;
    std::map<std::string, Handler> handlers;
    std::map<std::string, GetHandler> getAnswers;
    std::map<std::string, Session> sessions;
    bool randomKeys = true;
    QByteArray fixedKey;
    bool plainReplies = false;
    std::vector<std::pair<Stage, Fault>> faults;
    std::vector<std::string> droppedFields;
    std::vector<Request> received;
    int keyRequests = 0;
    int posts = 0;
    QByteArray latestKey;
    int nextSession = 0;

    friend class Acceptor;
    friend class Connection;
};
