/*
 * Serves HTTP tunnels for tests. ScriptedProxy hands each connection it accepts to
 * serveConnection, which reads requests one after another and answers them through serve. A POST
 * whose query names host or port creates a tunnel: a loopback TCP connection with a reader thread
 * that buffers what the target sends. Any other POST relays frames both ways, each a type byte, an
 * id and a length, all big-endian. The test queues refusals, bodies, faults and closes that later
 * requests use up one at a time, and it reads counters and recorded requests. All of this state is
 * shared under `lock`.
 */
#include "tests/support/tunnelserver.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Bytes of one tunnel an answer carries at most.
constexpr size_t kMaxFrameData = 1 << 20;
// A Content-Length above 64 MiB ends the connection without an answer.
constexpr size_t kMaxBody = 64u << 20;

// Lowers ASCII letters only; other bytes pass unchanged.
std::string lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Strips every byte up to 0x20 from both ends, so spaces, tabs and CR all go.
std::string trimmed(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 0x20)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 0x20)
        --end;
    return text.substr(begin, end - begin);
}

// The value of the first header of that name (any case), or "".
std::string header(const std::string& head, const std::string& name) {
    const std::string wanted = lowered(name);
    // Starts after the first CRLF, which skips the request line, and takes each line between two
    // CRLFs. For "POST / HTTP/1.1\r\nContent-Length: 5\r\n\r\n" this gives "5". The final empty
    // line has no colon and matches nothing.
    size_t at = head.find("\r\n");
    while (at != std::string::npos) {
        const size_t next = head.find("\r\n", at + 2);
        if (next == std::string::npos)
            break;
        const std::string line = head.substr(at + 2, next - at - 2);
        const size_t colon = line.find(':');
        if (colon != std::string::npos && lowered(trimmed(line.substr(0, colon))) == wanted)
            return trimmed(line.substr(colon + 1));
        at = next;
    }
    return std::string();
}

// "a%20b+c" decodes to "a b c". A '%' without two hex digits after it, as in "ab%4" or "%4g", is
// kept as it is.
std::string percentDecoded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const std::string hex = text.substr(i + 1, 2);
            char* end = nullptr;
            const long value = std::strtol(hex.c_str(), &end, 16);
            if (hex.size() == 2 && end == hex.c_str() + 2) {
                out += static_cast<char>(value);
                i += 2;
                continue;
            }
        }
        out += text[i] == '+' ? ' ' : text[i];
    }
    return out;
}

// Splits at '&'. Pairs without '=' are dropped, keys are not decoded, and a later duplicate
// overwrites an earlier one. For "a=1&" the empty pair after the '&' is skipped and the loop ends.
// An empty query gives an empty map.
std::map<std::string, std::string> parameters(const std::string& query) {
    std::map<std::string, std::string> values;
    size_t at = 0;
    while (at <= query.size() && !query.empty()) {
        size_t end = query.find('&', at);
        if (end == std::string::npos)
            end = query.size();
        const std::string pair = query.substr(at, end - at);
        const size_t equals = pair.find('=');
        if (equals != std::string::npos)
            values[pair.substr(0, equals)] = percentDecoded(pair.substr(equals + 1));
        at = end + 1;
    }
    return values;
}

// Content-Length is always sent, so a client on a kept-open connection knows where the body ends.
std::string answer(int status, const char* reason, const std::string& body, bool keepOpen) {
    std::string text = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
    text += "Content-Type: application/octet-stream\r\n";
    if (!keepOpen)
        text += "Connection: close\r\n";
    text += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    return text + body;
}

// Four bytes, most significant first.
void putBigEndian(std::string& out, uint32_t value) {
    out += static_cast<char>(value >> 24);
    out += static_cast<char>(value >> 16);
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value);
}

// The caller must guarantee four bytes from `at`.
uint32_t getBigEndian(const std::string& in, size_t at) {
    return (uint32_t(static_cast<unsigned char>(in[at])) << 24) |
           (uint32_t(static_cast<unsigned char>(in[at + 1])) << 16) |
           (uint32_t(static_cast<unsigned char>(in[at + 2])) << 8) |
           uint32_t(static_cast<unsigned char>(in[at + 3]));
}

// A blocking connection to 127.0.0.1 (or localhost) at `port`; -1 when it cannot be made.
int connectLoopback(const std::string& host, const std::string& port) {
    // Only loopback targets are reached. Any other host, and ports such as "", "80a", "0" or
    // "70000", give -1, which create answers with 404.
    if (host != "127.0.0.1" && host != "localhost")
        return -1;
    char* end = nullptr;
    const long number = std::strtol(port.c_str(), &end, 10);
    if (port.empty() || *end != '\0' || number <= 0 || number > 65535)
        return -1;
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(number));
    if (::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

// MSG_NOSIGNAL keeps a closed target from raising SIGPIPE. An error or a zero-byte send ends the
// write silently.
void writeAll(int socket, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<size_t>(n);
    }
}

} // namespace

TunnelServer::TunnelServer()
    : http(std::make_unique<ScriptedProxy>(
          [this](ScriptedProxy::Connection& connection) { serveConnection(connection); })) {}

TunnelServer::~TunnelServer() {
    // Set first, so that serveConnection loops and the readers' 100 ms polls stop at their next
    // check.
    stopping.store(true);
    http.reset();
    // Hidden tunnels are collected too. Sockets are shut and readers joined outside the lock,
    // because readers take the lock to append.
    std::vector<std::shared_ptr<Tunnel>> all;
    {
        std::lock_guard<std::mutex> guard(lock);
        for (auto& entry : tunnels)
            all.push_back(entry.second);
        all.insert(all.end(), hidden.begin(), hidden.end());
        tunnels.clear();
        hidden.clear();
    }
    for (auto& entry : all) {
        Tunnel& tunnel = *entry;
        ::shutdown(tunnel.socket, SHUT_RDWR);
        if (tunnel.reader.joinable())
            tunnel.reader.join();
        ::close(tunnel.socket);
    }
}

// serve routes by method and query only; the path in the URL is recorded and never checked.
QString TunnelServer::url() const {
    return QString("http://127.0.0.1:%1/tcp").arg(port());
}

// The next tunnel takes this id and later ones count up from it. Repeating an id that is still in
// use hides the earlier tunnel.
void TunnelServer::setNextTunnelId(uint32_t id) {
    std::lock_guard<std::mutex> guard(lock);
    nextId = id;
}

// Each create uses one refusal before any scripted body. Either way it is counted and no tunnel is
// made.
void TunnelServer::refuseNextCreate(int status) {
    std::lock_guard<std::mutex> guard(lock);
    createRefusals.push_back(status);
}

void TunnelServer::answerNextCreate(const std::string& body) {
    std::lock_guard<std::mutex> guard(lock);
    createBodies.push_back(body);
}

// With `onlyWithData`, relays without data pass while this fault is at the front, and any faults
// queued behind it wait as well.
void TunnelServer::failNextRelay(int status, bool onlyWithData) {
    std::lock_guard<std::mutex> guard(lock);
    relayFaults.push_back({status, onlyWithData});
}

// At the next relay a close frame carrying `lastData` is sent and the target is shut down. An id
// with no tunnel is simply dropped at that relay.
void TunnelServer::closeTunnel(uint32_t id, const std::string& lastData) {
    std::lock_guard<std::mutex> guard(lock);
    scriptedCloses[id] = lastData;
}

// Raw bytes added after the frames of the next relay's answer.
void TunnelServer::appendToNextAnswer(const std::string& bytes) {
    std::lock_guard<std::mutex> guard(lock);
    appended += bytes;
}

std::vector<TunnelServer::Request> TunnelServer::requests() const {
    std::lock_guard<std::mutex> guard(lock);
    return received;
}

int TunnelServer::createCount() const {
    std::lock_guard<std::mutex> guard(lock);
    return creates;
}

int TunnelServer::relayCount() const {
    std::lock_guard<std::mutex> guard(lock);
    return relays;
}

int TunnelServer::dataRelayCount() const {
    std::lock_guard<std::mutex> guard(lock);
    return dataRelays;
}

// Lists tunnels whose reader has not yet seen the target end, whether or not a close was sent.
std::vector<uint32_t> TunnelServer::openTunnels() const {
    std::lock_guard<std::mutex> guard(lock);
    std::vector<uint32_t> ids;
    for (const auto& entry : tunnels)
        if (!entry.second->targetClosed)
            ids.push_back(entry.first);
    return ids;
}

std::string TunnelServer::targetOf(uint32_t id) const {
    std::lock_guard<std::mutex> guard(lock);
    const auto found = tunnels.find(id);
    return found == tunnels.end() ? std::string() : found->second->target;
}

std::vector<TunnelServer::Frame> TunnelServer::receivedFrames() const {
    std::lock_guard<std::mutex> guard(lock);
    return frames;
}

// The condition is tried at least once, even with `ms` 0, and then every 10 ms until the deadline.
bool TunnelServer::waitUntil(const std::function<bool()>& condition, int ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// frame(1, 7, "hi") gives 01 00000007 00000002 'h' 'i', 11 bytes.
std::string TunnelServer::frame(int type, uint32_t id, const std::string& data) {
    std::string bytes(1, static_cast<char>(type));
    putBigEndian(bytes, id);
    putBigEndian(bytes, static_cast<uint32_t>(data.size()));
    return bytes + data;
}

// Frames read before a fault stay in `out`. The result is false when a length runs past the body
// or fewer than 9 bytes are left over at the end.
bool TunnelServer::parse(const std::string& body, std::vector<Frame>& out) {
    size_t at = 0;
    while (body.size() - at >= 9) {
        const uint32_t length = getBigEndian(body, at + 5);
        if (length > body.size() - at - 9)
            return false;
        out.push_back({static_cast<unsigned char>(body[at]), getBigEndian(body, at + 1),
                       body.substr(at + 9, length)});
        at += 9 + length;
    }
    return at == body.size();
}

// HTTP

void TunnelServer::serveConnection(ScriptedProxy::Connection& connection) {
    // Kept-alive connections may idle between passes; the server's end wakes them.
    connection.timeoutMs = 120000;
    {
        std::lock_guard<std::mutex> guard(lock);
        // relay uses this set to tell a tunnel whose client is still connected from one whose
        // connection has ended.
        openConnections.insert(connection.index);
    }
    // Removes the index on every return path.
    struct Ended {
        TunnelServer* server;
        int index;
        ~Ended() {
            std::lock_guard<std::mutex> guard(server->lock);
            server->openConnections.erase(index);
        }
    } ended{this, connection.index};
    while (!stopping.load()) {
        Request request;
        request.head = connection.readHead();
        // A head that does not end in a blank line, such as a closed or timed-out read, ends the
        // connection.
        if (request.head.size() < 4 ||
            request.head.compare(request.head.size() - 4, 4, "\r\n\r\n") != 0)
            return;
        const std::string length = header(request.head, "Content-Length");
        // Without Content-Length there is no body; a value that is not a number reads as 0.
        const size_t size = length.empty() ? 0 : std::strtoull(length.c_str(), nullptr, 10);
        if (size > kMaxBody)
            return;
        request.body = connection.read(size);
        // A body shorter than announced ends the connection.
        if (request.body.size() != size)
            return;
        request.connection = connection.index;
        bool keepOpen = true;
        connection.write(serve(request, keepOpen));
        if (!keepOpen)
            return;
    }
}

std::string TunnelServer::serve(Request& request, bool& keepOpen) {
    const std::string line = request.head.substr(0, request.head.find("\r\n"));
    const size_t first = line.find(' ');
    const size_t second = line.find(' ', first == std::string::npos ? first : first + 1);
    request.method = line.substr(0, first);
    if (first != std::string::npos)
        request.target = line.substr(first + 1, second == std::string::npos ? std::string::npos
                                                                            : second - first - 1);
    const std::string version = second == std::string::npos ? "" : line.substr(second + 1);

    std::string path = request.target;
    const size_t scheme = path.find("://");
    if (scheme != std::string::npos) {
        const size_t slash = path.find('/', scheme + 3);
        path = slash == std::string::npos ? "/" : path.substr(slash);
    }
    const size_t question = path.find('?');
    request.path = path.substr(0, question);
    request.query = question == std::string::npos ? std::string() : path.substr(question + 1);

    const std::string connectionHeader = lowered(header(request.head, "Connection"));
    // HTTP/1.1 stays open unless "close" is asked for; any other version stays open only with
    // "keep-alive".
    keepOpen =
        version == "HTTP/1.1" ? connectionHeader != "close" : connectionHeader == "keep-alive";
    {
        std::lock_guard<std::mutex> guard(lock);
        // Every request is recorded, including those answered 405.
        received.push_back(request);
    }
    if (request.method != "POST")
        return answer(405, "Method Not Allowed", std::string(), keepOpen);

    const auto values = parameters(request.query);
    // Either name is enough. A missing host or port becomes "", which connectLoopback refuses.
    if (values.count("host") || values.count("port")) {
        const auto host = values.find("host");
        const auto port = values.find("port");
        const Answer reply = create(host == values.end() ? "" : host->second,
                                    port == values.end() ? "" : port->second, request.connection);
        return answer(reply.status, reply.reason, reply.body, keepOpen);
    }
    const Answer reply = relay(request);
    return answer(reply.status, reply.reason, reply.body, keepOpen);
}

// Scripted refusals come before scripted bodies, and both come before a real connection.
TunnelServer::Answer TunnelServer::create(const std::string& host, const std::string& port,
                                          int connection) {
    {
        std::lock_guard<std::mutex> guard(lock);
        ++creates;
        if (!createRefusals.empty()) {
            const int status = createRefusals.front();
            createRefusals.pop_front();
            return {status, "Refused", "refused"};
        }
        if (!createBodies.empty()) {
            const std::string body = createBodies.front();
            createBodies.pop_front();
            return {200, "OK", body};
        }
    }
    // The connection is made outside the lock.
    const int socket = connectLoopback(host, port);
    if (socket < 0)
        return {404, "Not Found", "cannot connect"};

    auto tunnel = std::make_shared<Tunnel>();
    tunnel->socket = socket;
    tunnel->target = host + ":" + port;
    tunnel->owner = connection;
    {
        std::lock_guard<std::mutex> guard(lock);
        // The id is taken under the lock, so two concurrent creates get different ids unless the
        // test scripts a repeat.
        tunnel->id = nextId++;
        // A scripted duplicate id hides the earlier tunnel, which still ends with the server.
        const auto earlier = tunnels.find(tunnel->id);
        if (earlier != tunnels.end())
            hidden.push_back(earlier->second);
        tunnels[tunnel->id] = tunnel;
    }
    // The reader starts only after the tunnel is in the map. Its copy of the shared pointer keeps
    // the tunnel alive while it runs.
    tunnel->reader = std::thread([this, tunnel] { readTarget(tunnel); });
    return {200, "OK", std::to_string(tunnel->id)};
}

// Polls in 100 ms steps so `stopping` is noticed. A hangup or error makes recv return 0 or less,
// which ends the loop. targetClosed is set on every exit, including a stop.
void TunnelServer::readTarget(std::shared_ptr<Tunnel> tunnel) {
    char buffer[65536];
    for (;;) {
        pollfd entry{tunnel->socket, POLLIN, 0};
        if (::poll(&entry, 1, 100) < 0)
            break;
        if (stopping.load())
            break;
        if ((entry.revents & (POLLIN | POLLHUP | POLLERR)) == 0)
            continue;
        const ssize_t count = ::recv(tunnel->socket, buffer, sizeof buffer, 0);
        if (count <= 0)
            break;
        std::lock_guard<std::mutex> guard(lock);
        // Appends under the lock because relay drains `inbound` under it.
        tunnel->inbound.append(buffer, static_cast<size_t>(count));
    }
    std::lock_guard<std::mutex> guard(lock);
    tunnel->targetClosed = true;
}

void TunnelServer::closeTarget(Tunnel& tunnel) {
    // The reader sees the end and marks the tunnel closed; the descriptor goes with the server.
    ::shutdown(tunnel.socket, SHUT_RDWR);
}

// The result of parse is ignored: a malformed body relays the frames read before the fault. A
// relay carries data when any frame other than a close has bytes.
TunnelServer::Answer TunnelServer::relay(const Request& request) {
    std::vector<Frame> incoming;
    parse(request.body, incoming);
    bool carriesData = false;
    for (const Frame& f : incoming)
        carriesData = carriesData || (f.type != 0 && !f.data.empty());

    std::vector<std::pair<std::shared_ptr<Tunnel>, std::string>> writes;
    std::vector<std::shared_ptr<Tunnel>> closes;
    {
        std::lock_guard<std::mutex> guard(lock);
        ++relays;
        if (carriesData)
            ++dataRelays;
        // The relay is counted before a fault is checked. A faulted relay records, writes and
        // closes nothing.
        if (!relayFaults.empty() && (carriesData || !relayFaults.front().onlyWithData)) {
            const int status = relayFaults.front().status;
            relayFaults.pop_front();
            return {status, "Failed", std::string()};
        }
        for (Frame& f : incoming) {
            frames.push_back(f);
            const auto found = tunnels.find(f.id);
            if (found == tunnels.end())
                continue;
            // Type 0 closes a tunnel; other types with data are written to its target. Frames for
            // unknown ids are still recorded.
            if (f.type == 0) {
                found->second->closeSent = true; // the client knows
                closes.push_back(found->second);
            } else if (!f.data.empty()) {
                writes.emplace_back(found->second, f.data);
            }
        }
    }
    // Writes and shutdowns run outside the lock, since send may block.
    for (auto& write : writes)
        writeAll(write.first->socket, write.second);
    for (auto& tunnel : closes)
        closeTarget(*tunnel);

    std::string body;
    std::vector<std::shared_ptr<Tunnel>> scripted;
    {
        std::lock_guard<std::mutex> guard(lock);
        // The map is ordered by id, so the answer's frames come in id order.
        for (auto& entry : tunnels) {
            Tunnel& tunnel = *entry.second;
            // Another client's tunnel waits for that client; one whose client's connection has
            // ended goes to whoever relays next (the client came back on a new connection).
            if (tunnel.owner != request.connection) {
                if (openConnections.count(tunnel.owner))
                    continue;
                tunnel.owner = request.connection;
            }
            if (!tunnel.inbound.empty() && !tunnel.closeSent) {
                // At most 1 MiB per tunnel per answer; 3 MiB buffered takes three relays.
                const size_t take = std::min(tunnel.inbound.size(), kMaxFrameData);
                body += frame(1, tunnel.id, tunnel.inbound.substr(0, take));
                tunnel.inbound.erase(0, take);
            }
            const auto close = scriptedCloses.find(tunnel.id);
            // A scripted close is sent even while data is still buffered; a data frame taken in
            // this pass goes before it.
            if (close != scriptedCloses.end() && !tunnel.closeSent) {
                body += frame(0, tunnel.id, close->second);
                tunnel.closeSent = true;
                scripted.push_back(entry.second);
            } else if (tunnel.targetClosed && tunnel.inbound.empty() && !tunnel.closeSent) {
                body += frame(0, tunnel.id, std::string());
                tunnel.closeSent = true;
            }
        }
        // Scripted closes for ids with no tunnel are dropped here.
        scriptedCloses.clear();
        body += appended;
        appended.clear();
    }
    // Shut down after the lock is released; each reader then marks its tunnel closed.
    for (auto& tunnel : scripted)
        closeTarget(*tunnel);
    return {200, "OK", body};
}
