/*
 * Implements the loopback script server: the constructor binds a listening socket and starts an
 * accept thread, which wraps each accepted socket in a shared Connection and runs the script on a
 * new worker thread. Reads go through receive(), which appends arrivals to `pending`, consumed by
 * reads, and to `received`, kept for the test. The destructor stops accepting, wakes every
 * connection with a shutdown and joins the workers. `lock` guards the connection and worker lists
 * and the count of ended scripts.
 */
#include "tests/support/scriptedproxy.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

ScriptedProxy::Connection::~Connection() {
    close();
}

std::string ScriptedProxy::Connection::receivedBytes() const {
    std::lock_guard<std::mutex> guard(data);
    return received;
}

// The descriptor is copied under the lock but polled without it, so close() and abort() on other
// threads are not held up by a waiting read. A poll that times out or fails gives Nothing; a recv
// of zero or an error gives Closed, as after abort().
ScriptedProxy::Connection::Arrival ScriptedProxy::Connection::receive(int ms) {
    int descriptor;
    {
        std::lock_guard<std::mutex> guard(data);
        descriptor = socket;
    }
    if (descriptor < 0)
        return Arrival::Closed;
    pollfd entry{descriptor, POLLIN, 0};
    if (::poll(&entry, 1, ms) <= 0)
        return Arrival::Nothing;
    char buffer[4096];
    const ssize_t count = ::recv(descriptor, buffer, sizeof buffer, 0);
    if (count <= 0)
        return Arrival::Closed;
    std::lock_guard<std::mutex> guard(data);
    pending.append(buffer, static_cast<size_t>(count));
    received.append(buffer, static_cast<size_t>(count));
    return Arrival::Bytes;
}

bool ScriptedProxy::Connection::fill(int ms) {
    return receive(ms) == Arrival::Bytes;
}

// The head ends after the four bytes of the empty line, and bytes past it stay in `pending` for
// read(). On time-out or close the partial head is returned and `pending` emptied.
std::string ScriptedProxy::Connection::readHead() {
    const int64_t deadline = nowMs() + timeoutMs;
    for (;;) {
        const size_t end = pending.find("\r\n\r\n");
        if (end != std::string::npos) {
            std::string head = pending.substr(0, end + 4);
            pending.erase(0, end + 4);
            return head;
        }
        const int64_t left = deadline - nowMs();
        if (left <= 0 || !fill(static_cast<int>(left))) {
            std::string partial;
            partial.swap(pending);
            return partial;
        }
    }
}

// One deadline covers every fill: with 6 bytes pending, read(10) after a fill of 8 bytes returns
// 10 and leaves 4 pending.
std::string ScriptedProxy::Connection::read(size_t count) {
    const int64_t deadline = nowMs() + timeoutMs;
    while (pending.size() < count) {
        const int64_t left = deadline - nowMs();
        if (left <= 0 || !fill(static_cast<int>(left)))
            break;
    }
    std::string bytes = pending.substr(0, count);
    pending.erase(0, bytes.size());
    return bytes;
}

// Reads until `ms` have passed since the call or the peer closes, then hands over everything
// pending, including bytes earlier reads left.
std::string ScriptedProxy::Connection::readAll(int ms) {
    const int64_t deadline = nowMs() + ms;
    for (;;) {
        const int64_t left = deadline - nowMs();
        if (left <= 0 || !fill(static_cast<int>(left)))
            break;
    }
    std::string bytes;
    bytes.swap(pending);
    return bytes;
}

// The descriptor is reread before each send, so a close meanwhile stops the loop. MSG_NOSIGNAL
// makes a send to a closed peer return an error instead of raising SIGPIPE, and short sends
// continue from `sent`.
void ScriptedProxy::Connection::write(const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        int descriptor;
        {
            std::lock_guard<std::mutex> guard(data);
            descriptor = socket;
        }
        if (descriptor < 0)
            return;
        const ssize_t n =
            ::send(descriptor, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<size_t>(n);
    }
}

// With `ms` at 0 each poll returns at once, so only a close that has already happened is reported.
bool ScriptedProxy::Connection::waitForClose(int ms) {
    const int64_t deadline = nowMs() + ms;
    for (;;) {
        // Bytes that arrive while waiting stay readable: the echo peers poll for the close
        // between their reads.
        switch (receive(static_cast<int>(std::max<int64_t>(deadline - nowMs(), 0)))) {
        case Arrival::Closed:
            return true;
        case Arrival::Nothing:
            return false;
        case Arrival::Bytes:
            break;
        }
    }
}

void ScriptedProxy::Connection::close() {
    std::lock_guard<std::mutex> guard(data);
    if (socket >= 0) {
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        socket = -1;
    }
}

// Only shuts the socket down: the descriptor stays open, the worker's poll wakes and its recv
// returns zero, and the worker's own close() releases it.
void ScriptedProxy::Connection::abort() {
    std::lock_guard<std::mutex> guard(data);
    if (socket >= 0)
        ::shutdown(socket, SHUT_RDWR);
}

// Port 0 lets the system choose, and getsockname reads back the port it chose. The accept thread
// starts last, once listenPort is set.
ScriptedProxy::ScriptedProxy(Script script) : script(std::move(script)) {
    listenSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenSocket < 0)
        throw std::runtime_error("ScriptedProxy: socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (::bind(listenSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenSocket, 16) != 0 ||
        ::getsockname(listenSocket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(listenSocket);
        throw std::runtime_error("ScriptedProxy: bind");
    }
    listenPort = ntohs(address.sin_port);
    acceptor = std::thread([this] { acceptLoop(); });
}

// Accepting stops first, so no worker is added during teardown. Workers are joined outside the
// lock because each takes it to count its end.
ScriptedProxy::~ScriptedProxy() {
    stopping.store(true);
    acceptor.join();
    ::close(listenSocket);
    std::vector<std::thread> running;
    {
        std::lock_guard<std::mutex> guard(lock);
        for (auto& connection : connections)
            connection->abort();
        running.swap(workers);
    }
    for (auto& worker : running)
        worker.join();
}

void ScriptedProxy::acceptLoop() {
    while (!stopping.load()) {
        pollfd entry{listenSocket, POLLIN, 0};
        // The 50 ms poll makes the loop check `stopping` at least that often.
        if (::poll(&entry, 1, 50) <= 0)
            continue;
        const int client = ::accept4(listenSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        // fetch_add hands out 0, 1, 2 in accept order, matching positions in `connections`.
        auto connection = std::make_shared<Connection>(client, accepted.fetch_add(1));
        std::lock_guard<std::mutex> guard(lock);
        connections.push_back(connection);
        workers.emplace_back([this, connection] {
            // A script that throws still closes its connection and counts as ended, so
            // waitForScripts sees it.
            try {
                script(*connection);
            } catch (...) {
            }
            connection->close();
            std::lock_guard<std::mutex> guardEnded(lock);
            ++this->ended;
            scriptEnded.notify_all();
        });
    }
}

std::string ScriptedProxy::received(int index) const {
    std::lock_guard<std::mutex> guard(lock);
    if (index < 0 || index >= static_cast<int>(connections.size()))
        return std::string();
    return connections[index]->receivedBytes();
}

bool ScriptedProxy::waitForScripts(int count, int ms) const {
    std::unique_lock<std::mutex> guard(lock);
    return scriptEnded.wait_for(guard, std::chrono::milliseconds(ms),
                                [&] { return ended >= count; });
}

ScriptedProxy::Script ScriptedProxy::echo() {
    return greetThenEcho(std::string());
}

// An empty greeting sends nothing. Each pass echoes what came in 50 ms; when nothing came,
// waitForClose(0) checks for a close without waiting. The script stops once more than 64 MiB
// (67,108,864 bytes) have been received.
ScriptedProxy::Script ScriptedProxy::greetThenEcho(const std::string& greeting) {
    return [greeting](Connection& c) {
        if (!greeting.empty())
            c.write(greeting);
        for (;;) {
            std::string bytes = c.readAll(50);
            if (!bytes.empty())
                c.write(bytes);
            else if (c.waitForClose(0))
                return;
            if (c.receivedBytes().size() > (64u << 20))
                return;
        }
    };
}

// Returns after 60 s, at the peer's close, or when the destructor's abort wakes it.
ScriptedProxy::Script ScriptedProxy::silent() {
    return [](Connection& c) { c.waitForClose(60000); };
}
