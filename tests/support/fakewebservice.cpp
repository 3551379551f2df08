/*
 * Runs a scripted HTTP/1.1 service for tests on a loopback listener. The Acceptor thread polls for
 * connections and starts one Connection thread for each. Each Connection splits its byte stream
 * into requests and hands them to serve, which dispatches by method and query to the key request,
 * post and GET answers and then records the request. All tables, counters and scripted faults sit
 * behind `lock`, which is held only for short copies so that handlers run without it. Handler
 * calls hold `handlerCalls` shared, so removing a handler can wait for them.
 */
#include "tests/support/fakewebservice.h"

#include "net/http/httprequest.h"
#include "runtime/aes.h"
#include "runtime/base64.h"
#include "runtime/convert.h"
#include "runtime/exception.h"
#include "runtime/sockaddress.h"
#include "runtime/socketsystem.h"
#include "runtime/tcpsocket.h"
#include "runtime/text.h"
#include "runtime/thread.h"
#include "runtime/xpacketfilterzipaes.h"
#include "tests/support/loopback.h"

#include <QRandomGenerator>

#include <cstring>

namespace {

// Wait limit of each receive and accept call; both loops check for a stop request between waits.
constexpr int POLL_MS = 100;
// Name of the session cookie that a key answer sets and that each post's Cookie header is searched
// for.
constexpr const char* SESSION_COOKIE = "FWSSESSION";

// The service's tables are keyed by the Latin-1 bytes of the given names.
std::string latin1(const QString& text) {
    return text.toLatin1().toStdString();
}

// Content-Length is always set, so a keep-alive client can find the end; e.g. status "404 Not
// Found" with no headers or body gives "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n".
std::string answerWith(const char* status, const std::string& extraHeaders,
                       const std::string& body) {
    std::string answer = "HTTP/1.1 ";
    answer += status;
    answer += "\r\n";
    answer += extraHeaders;
    answer += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    answer += body;
    return answer;
}

// The query parameters of an origin-form target (path and query), in order.
FakeWebService::Query orderedQueryOf(const String& url) {
    FakeWebService::Query parameters;
    // A target without '?' has no parameters.
    const int question = url.find("?", 0);
    if (question < 0)
        return parameters;
    Array<String, int> pairs;
    String(url.c_str() + question + 1).split('&', pairs, false);
    for (const String& pair : pairs) {
        // A pair without '=' is a name with an empty value; names are kept as sent and only values
        // are URL-decoded.
        const int equals = pair.find("=", 0);
        const std::string name(pair.c_str(), equals < 0 ? pair.length : equals);
        const String value = equals < 0 ? String() : Convert::urlDecode(pair.c_str() + equals + 1);
        parameters.emplace_back(name, std::string(value.c_str(), value.length));
    }
    return parameters;
}

// The same, by name (the first of each name).
std::map<std::string, std::string> queryOf(const FakeWebService::Query& ordered) {
    std::map<std::string, std::string> parameters;
    // emplace keeps an existing entry, so for "a=1&a=2" the map holds a → "1".
    for (const auto& parameter : ordered)
        parameters.emplace(parameter.first, parameter.second);
    return parameters;
}

// The AES key of a post comes from the session's random key and the account password taken as raw
// bytes.
Array<unsigned char, int> channelKey(const Array<unsigned char, int>& randomKey,
                                     const QByteArray& password) {
    return XPacketFilterZipAes::makeChannelKey(randomKey,
                                               String(password.constData(), password.size()));
}

} // namespace

// Serves one accepted connection until the peer closes, an answer closes it, or the service ends.
class FakeWebService::Connection : public Thread {
public:
    // Takes over the accepted descriptor; `index` is this connection's place in the acceptor's
    // list and is stored with each request.
    Connection(FakeWebService& service, int descriptor, int index)
        : service(service), index(index) {
        socket.setSocket(descriptor);
    }

    // The acceptor owns each Connection through a unique_ptr, so the thread object must not delete
    // itself.
    bool autoDelete() override { return false; }

    void run() override {
        // The socket is closed however serving ended.
        serveRequests();
        socket.close();
    }

private:
    void serveRequests() {
        std::string pending;
        // `pending` keeps bytes past the current request, so a pipelined request is served on the
        // next pass without another receive.
        while (!isStopRequested()) {
            const size_t end = pending.find("\r\n\r\n");
            // No blank line yet means the head is incomplete, so more bytes are read.
            if (end == std::string::npos) {
                if (!fill(pending))
                    return;
                continue;
            }
            Request request;
            request.connection = index;
            // The head includes the blank line: for "GET / HTTP/1.1\r\n\r\n", end is 14 and the
            // head is all 18 bytes.
            request.head = pending.substr(0, end + 4);
            HttpRequest parsed;
            size_t length = 0;
            try {
                parsed.addData(reinterpret_cast<const unsigned char*>(request.head.data()),
                               static_cast<int>(request.head.size()));
                // Without a Content-Length the body is taken as empty.
                length =
                    parsed.hasContentLength == 1 ? static_cast<size_t>(parsed.contentLength) : 0;
            } catch (Exception&) {
                // An unparsable head leaves no way to find where the next request starts, so the
                // connection is answered 400 and closed.
                send(answerWith("400 Bad Request", "Connection: close\r\n", std::string()));
                return;
            }
            // The request is served only once its whole body has arrived.
            while (pending.size() < end + 4 + length)
                if (!fill(pending))
                    return;
            request.body = pending.substr(end + 4, length);
            // Removes exactly this request's bytes and keeps anything that followed.
            pending.erase(0, end + 4 + length);

            const std::string line = request.head.substr(0, request.head.find("\r\n"));
            const size_t first = line.find(' ');
            const size_t second = line.find(' ', first + 1);
            request.method = line.substr(0, first);
            // For "GET /a?x=1 HTTP/1.1", first is 3 and second is 10, giving the target "/a?x=1".
            request.target = first == std::string::npos
                                 ? std::string()
                                 : line.substr(first + 1, second - first - 1);
            int cookieIndex = parsed.headers.getHeaderIndex("Cookie", 0);
            const std::string cookie =
                cookieIndex < 0 ? std::string() : parsed.headers.at(cookieIndex).value.c_str();
            int connectionIndex = parsed.headers.getHeaderIndex("Connection", 0);
            // A client's "Connection: close", in any letter case, ends the connection after the
            // answer.
            const bool closeAsked =
                connectionIndex >= 0 &&
                QByteArray(parsed.headers.at(connectionIndex).value.c_str()).toLower() == "close";

            std::string answer;
            const bool keepOpen = service.serve(request, cookie, answer);
            // A scripted Close fault leaves the answer empty, so nothing is sent before closing.
            if (!answer.empty())
                send(answer);
            if (!keepOpen || closeAsked)
                return;
        }
    }

    // Polls in POLL_MS steps until some bytes arrive, and a wait without bytes just polls again.
    // It returns false on a stop request or a throwing receive, and the caller then ends the
    // connection.
    bool fill(std::string& pending) {
        unsigned char buffer[4096];
        for (;;) {
            if (isStopRequested())
                return false;
            try {
                const int count =
                    SocketSystem::receive(socket.getSocket(), buffer, sizeof buffer, POLL_MS);
                if (count > 0) {
                    pending.append(reinterpret_cast<const char*>(buffer),
                                   static_cast<size_t>(count));
                    return true;
                }
            } catch (Exception&) {
                return false;
            }
        }
    }

    // Send failures are ignored and the connection goes on to its next read.
    void send(const std::string& bytes) {
        try {
            SocketSystem::send(socket.getSocket(),
                               reinterpret_cast<const unsigned char*>(bytes.data()),
                               static_cast<int>(bytes.size()));
        } catch (Exception&) {
        }
    }

    FakeWebService& service;
    const int index;
    TCPSocket socket;
};

// Accepts connections and gives each its own thread; ends them when the service goes.
class FakeWebService::Acceptor : public Thread {
public:
    explicit Acceptor(FakeWebService& service) : service(service) {}

    // Stops every connection thread before the vector destroys them.
    ~Acceptor() override {
        for (auto& connection : connections)
            connection->stop(true);
    }

    bool autoDelete() override { return false; }

    void run() override {
        while (!isStopRequested()) {
            SockAddress peer;
            int descriptor = 0;
            try {
                // Each wait lasts at most POLL_MS, so the stop request is checked between waits;
                // an accept error ends the acceptor.
                descriptor =
                    SocketSystem::accept(service.listener->socket.getSocket(), peer, POLL_MS);
            } catch (Exception&) {
                return;
            }
            // No connection arrived within the wait.
            if (descriptor <= 0)
                continue;
            std::lock_guard<std::mutex> guard(connectionsLock);
            // Indices follow acceptance order from 0; the lock keeps count() from reading the
            // vector while it grows.
            connections.push_back(std::make_unique<Connection>(
                service, descriptor, static_cast<int>(connections.size())));
            connections.back()->start();
        }
    }

    int count() const {
        std::lock_guard<std::mutex> guard(connectionsLock);
        return static_cast<int>(connections.size());
    }

private:
    FakeWebService& service;
    mutable std::mutex connectionsLock;
    std::vector<std::unique_ptr<Connection>> connections;
};

FakeWebService::FakeWebService(uint16_t port) {
    // The socket system is initialized before the listener opens its socket.
    SocketSystem::initialize();
    listener = std::make_unique<LoopbackListener>(16, port);
    acceptor = std::make_unique<Acceptor>(*this);
    acceptor->start();
}

FakeWebService::~FakeWebService() {
    // Members are destroyed in reverse order of declaration, so without this the mutexes and
    // tables declared after `acceptor` would go while connection threads still use them.
    acceptor->stop(true);
    acceptor.reset();
}

uint16_t FakeWebService::port() const {
    return static_cast<uint16_t>(listener->address.getPort());
}

QString FakeWebService::url() const {
    return QStringLiteral("http://127.0.0.1:%1/service.aspx").arg(port());
}

void FakeWebService::addAccount(const QString& user, const QString& password) {
    std::lock_guard<std::mutex> guard(lock);
    accounts[latin1(Text::encode(user))] = password.toLocal8Bit();
}

void FakeWebService::setHandler(const QString& cmd, Handler handler) {
    // An empty std::function means removal.
    const bool removed = !handler;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (removed)
            handlers.erase(latin1(cmd));
        else
            handlers[latin1(cmd)] = std::move(handler);
    }
    if (removed) {
        // Taking the lock exclusively blocks until every handler call holding it shared has
        // returned; it is released at once at the end of the block, since only the wait matters.
        std::unique_lock<std::shared_mutex> waitForCalls(handlerCalls);
    }
}

void FakeWebService::setGetAnswer(const QString& path, const QByteArray& body) {
    // A null QByteArray removes the path; an empty but non-null one is served as an empty body.
    if (body.isNull()) {
        setGetHandler(path, GetHandler());
        return;
    }
    // The lambda holds its own copy of the body, which serves every later GET of the path.
    setGetHandler(path, [body](const Query&) { return body; });
}

void FakeWebService::setGetHandler(const QString& path, GetHandler handler) {
    const bool removed = !handler;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (removed)
            getAnswers.erase(latin1(path));
        else
            getAnswers[latin1(path)] = std::move(handler);
    }
    if (removed) {
        std::unique_lock<std::shared_mutex> waitForCalls(handlerCalls);
    }
}

QString FakeWebService::address(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void FakeWebService::useRandomKeys() {
    std::lock_guard<std::mutex> guard(lock);
    randomKeys = true;
}

void FakeWebService::useFixedKey(const QByteArray& key) {
    std::lock_guard<std::mutex> guard(lock);
    // With an empty key, key answers carry an empty body and the session's random key is empty, so
    // encrypted posts get 403.
    randomKeys = false;
    fixedKey = key;
}

void FakeWebService::setPlainReplies(bool plain) {
    std::lock_guard<std::mutex> guard(lock);
    plainReplies = plain;
}

void FakeWebService::failNext(Stage stage, Fault fault, int count) {
    std::lock_guard<std::mutex> guard(lock);
    // Faults queue in call order; e.g. failNext(Stage::Post, Fault::Close, 2) makes the next two
    // posts close without an answer.
    for (int i = 0; i < count; ++i)
        faults.emplace_back(stage, fault);
}

void FakeWebService::dropReplyField(const QString& name) {
    std::lock_guard<std::mutex> guard(lock);
    droppedFields.push_back(latin1(name));
}

int FakeWebService::connectionCount() const {
    // Counts every connection accepted so far, ended ones included, since the acceptor never
    // removes entries.
    return acceptor->count();
}

int FakeWebService::keyRequestCount() const {
    std::lock_guard<std::mutex> guard(lock);
    return keyRequests;
}

int FakeWebService::postCount() const {
    std::lock_guard<std::mutex> guard(lock);
    return posts;
}

std::vector<FakeWebService::Request> FakeWebService::requests() const {
    std::lock_guard<std::mutex> guard(lock);
    // Returns a copy, so the caller can read it while connections keep recording.
    return received;
}

QByteArray FakeWebService::lastRandomKey() const {
    std::lock_guard<std::mutex> guard(lock);
    return latestKey;
}

bool FakeWebService::takeFault(Stage stage, bool& keepOpen, std::string& answer) {
    Fault fault;
    {
        std::lock_guard<std::mutex> guard(lock);
        // Takes the oldest fault of this stage and skips those of other stages: with [(Post,
        // Close), (Get, Http500)], a Get takes the second and leaves the first.
        auto it = faults.begin();
        while (it != faults.end() && it->first != stage)
            ++it;
        if (it == faults.end())
            return false;
        fault = it->second;
        faults.erase(it);
    }
    // Close sends nothing and ends the connection; Http500 answers with an empty body and keeps it
    // open.
    keepOpen = fault != Fault::Close;
    answer = keepOpen ? answerWith("500 Internal Server Error", std::string(), std::string())
                      : std::string();
    return true;
}

void FakeWebService::record(const Request& request) {
    std::lock_guard<std::mutex> guard(lock);
    received.push_back(request);
}

bool FakeWebService::serve(Request& request, const std::string& cookie, std::string& answer) {
    bool keepOpen = true;
    HttpRequest target;
    // The target goes through setAbsURL, and its url is what both the query parsing and the path
    // lookup below read.
    target.setAbsURL(request.target.c_str());
    const Query ordered = orderedQueryOf(target.url);
    const auto query = queryOf(ordered);
    auto command = query.find("cmd");
    // Only a GET carrying cmd=GET_RANDOM_KEY is a key request; every POST is a post whatever its
    // path, and other GETs go to the path table.
    if (request.method == "GET" && command != query.end() && command->second == "GET_RANDOM_KEY") {
        auto uid = query.find("uid");
        answer = answerKeyRequest(uid == query.end() ? std::string() : uid->second, keepOpen);
    } else if (request.method == "POST") {
        answer = answerPost(cookie, request, keepOpen);
    } else if (request.method == "GET") {
        const std::string url(target.url.c_str(), target.url.length);
        // The path table is keyed by the path without its query.
        answer = answerGet(url.substr(0, url.find('?')), ordered, keepOpen);
    } else {
        answer = answerWith("404 Not Found", std::string(), std::string());
    }
    // Recorded after answering, so a post's decrypted requestText is included; faulted, refused
    // and 404 requests are recorded too.
    record(request);
    return keepOpen;
}

std::string FakeWebService::answerGet(const std::string& path, const Query& query,
                                      bool& keepOpen) {
    // Held from before the lookup until the handler returns, so a removal of this path waits for
    // the call.
    std::shared_lock<std::shared_mutex> calling(handlerCalls);
    GetHandler handler;
    {
        std::lock_guard<std::mutex> guard(lock);
        auto found = getAnswers.find(path);
        if (found == getAnswers.end())
            return answerWith("404 Not Found", std::string(), std::string());
        handler = found->second;
    }
    std::string faultAnswer;
    if (takeFault(Stage::Get, keepOpen, faultAnswer))
        return faultAnswer;
    // Called with `lock` released, so the handler may call the service's locked accessors.
    const QByteArray body = handler(query);
    return answerWith("200 OK", "Content-Type: application/octet-stream\r\n",
                      std::string(body.constData(), static_cast<size_t>(body.size())));
}

std::string FakeWebService::answerKeyRequest(const std::string& uid, bool& keepOpen) {
    {
        std::lock_guard<std::mutex> guard(lock);
        // Counted before the fault check, so faulted key requests count too.
        ++keyRequests;
    }
    std::string faultAnswer;
    if (takeFault(Stage::KeyRequest, keepOpen, faultAnswer))
        return faultAnswer;
    // Held to the end, so the key, latestKey, the session and the session counter change together.
    std::lock_guard<std::mutex> guard(lock);
    QByteArray key = fixedKey;
    if (randomKeys) {
        // The 32 bytes are filled as eight 32-bit random words.
        key.resize(32);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(key.data()), 8);
    }
    latestKey = key;
    Session session;
    session.randomKey.copy(0, reinterpret_cast<const unsigned char*>(key.constData()), key.size());
    auto account = accounts.find(uid);
    if (account != accounts.end())
        session.password = account->second;
    // Ids join a counter and a random number, e.g. "s1x" followed by digits.
    const std::string id = "s" + std::to_string(++nextSession) + "x" +
                           std::to_string(QRandomGenerator::system()->generate());
    sessions[id] = session;

    String text;
    Base64::encode(reinterpret_cast<const unsigned char*>(key.constData()), key.size(), text);
    return answerWith("200 OK",
                      "Content-Type: text/plain\r\nSet-Cookie: " + std::string(SESSION_COOKIE) +
                          "=" + id + "; path=/\r\n",
                      std::string(text.c_str(), text.length));
}

std::string FakeWebService::answerPost(const std::string& cookie, Request& request,
                                       bool& keepOpen) {
    {
        std::lock_guard<std::mutex> guard(lock);
        // Counted before faults and session checks.
        ++posts;
    }
    std::string faultAnswer;
    if (takeFault(Stage::Post, keepOpen, faultAnswer))
        return faultAnswer;

    Session session;
    bool known = false;
    const std::string prefix = std::string(SESSION_COOKIE) + "=";
    // The cookie value runs from after "FWSSESSION=" to the next ';' or to the end of the header.
    size_t at = cookie.find(prefix);
    {
        std::lock_guard<std::mutex> guard(lock);
        if (at != std::string::npos) {
            size_t end = cookie.find(';', at);
            auto found = sessions.find(cookie.substr(at + prefix.size(), end - at - prefix.size()));
            if (found != sessions.end()) {
                session = found->second;
                known = true;
            }
        }
    }

    const std::string& body = request.body;
    // Plain XML starts with '<'; any other non-empty body is taken as encrypted: a 4-byte
    // big-endian length of the plain text, then whole 16-byte blocks.
    const bool encrypted = !body.empty() && body[0] != '<';
    Array<unsigned char, int> key;
    AES cipher;
    if (encrypted) {
        // An encrypted post needs a session from a key request and a non-empty random key.
        if (!known || session.randomKey.getCount() == 0)
            return answerWith("403 Forbidden", std::string(), std::string());
        key = channelKey(session.randomKey, session.password);
        cipher.makeKey(key.items, key.getCount(), 16, nullptr);
        // For a 36-byte body the cipher part is 32 bytes, two blocks; a 35-byte body gets 400.
        const int cipherLength = static_cast<int>(body.size()) - 4;
        if (cipherLength < 0 || cipherLength % 16 != 0)
            return answerWith("400 Bad Request", std::string(), std::string());
        const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
        // Bytes 00 00 00 1B give 27, and only the first 27 decrypted bytes become the request
        // text, which drops the padding of the last block.
        const unsigned int plainLength = (static_cast<unsigned int>(bytes[0]) << 24) |
                                         (static_cast<unsigned int>(bytes[1]) << 16) |
                                         (static_cast<unsigned int>(bytes[2]) << 8) | bytes[3];
        Array<unsigned char, int> plain;
        // A body of just the 4 length bytes decrypts nothing, so only a length of 0 passes the
        // check below.
        if (cipherLength > 0 && !cipher.decrypt(bytes + 4, cipherLength, plain))
            return answerWith("400 Bad Request", std::string(), std::string());
        if (plainLength > static_cast<unsigned int>(plain.getCount()))
            return answerWith("400 Bad Request", std::string(), std::string());
        request.requestText.assign(reinterpret_cast<const char*>(plain.items), plainLength);
    } else {
        request.requestText = body;
    }

    XMLItem parsed;
    parsed.parse(request.requestText.c_str());
    const std::string cmd = parsed.getSubItem("cmd").value.c_str();
    // Held until the handler returns, so a removal by setHandler waits for this call.
    std::shared_lock<std::shared_mutex> calling(handlerCalls);
    Handler handler;
    bool plainReply;
    std::vector<std::string> dropped;
    {
        // The handler and reply settings are copied out so the handler runs without `lock`.
        std::lock_guard<std::mutex> guard(lock);
        auto found = handlers.find(cmd);
        if (found != handlers.end())
            handler = found->second;
        plainReply = plainReplies;
        dropped = droppedFields;
    }
    XMLItem reply;
    if (handler) {
        handler(parsed, reply);
    } else if (cmd == "reservations") {
        reply.subItems.append(new XMLItem("cmd", "reservations"));
        reply.subItems.append(new XMLItem("reservations", ""));
    } else {
        reply.subItems.append(new XMLItem("error", "unknown command"));
    }
    for (const std::string& name : dropped) {
        // Removes every direct child with that name, looking it up again after each removal
        // because indices shift.
        for (int index = reply.getSubItemIndex(name.c_str()); index >= 0;
             index = reply.getSubItemIndex(name.c_str()))
            reply.removeSubItem(reply.subItems[index]);
    }
    const String text = reply.generate(0, true);

    // Plain posts always get plain replies, and encrypted ones do too after setPlainReplies(true).
    if (!encrypted || plainReply)
        return answerWith("200 OK", "Content-Type: text/xml\r\n",
                          std::string(text.c_str(), text.length));
    Array<unsigned char, int> ciphertext;
    cipher.encrypt(reinterpret_cast<const unsigned char*>(text.c_str()), text.length, ciphertext);
    // The reply uses the request's format: the text length in 4 big-endian bytes, then the
    // ciphertext.
    std::string answer(4, '\0');
    const auto length = static_cast<unsigned int>(text.length);
    answer[0] = static_cast<char>(length >> 24);
    answer[1] = static_cast<char>(length >> 16);
    answer[2] = static_cast<char>(length >> 8);
    answer[3] = static_cast<char>(length);
    if (ciphertext.getCount() > 0)
        answer.append(reinterpret_cast<const char*>(ciphertext.items),
                      static_cast<size_t>(ciphertext.getCount()));
    return answerWith("200 OK", "Content-Type: application/octet-stream\r\n", answer);
}
