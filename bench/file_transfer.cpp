// A file between two participants through the loopback session server, beside a plain loopback
// socket copy of the same file (read, send, receive, write): MB/s of each and their ratio. The
// transfer is stop-and-wait with 20,000-byte chunks, so the gap to the plain copy is the price of
// one round trip through the server per chunk: the microseconds of one chunk's round trip are
// printed beside those of a bare packet's round trip through the server (a participant's control
// ping, which the server answers itself), the least a chunk could take. Also the allocations each
// side makes per chunk.
// PANDELLO_BENCH_FILE_MB sets the file size (64 MiB unless given).
#include "filetransfer/filereceivemanager.h"
#include "filetransfer/filesendmanager.h"
#include "bench/countingnew.h"
#include "session/sessioncommands.h"
#include "tests/session/sessiontesting.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <netinet/in.h>
#include <new>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

int64_t fileSize() {
    const int mb = qEnvironmentVariableIntValue("PANDELLO_BENCH_FILE_MB");
    return int64_t(mb > 0 ? mb : 64) * 1024 * 1024;
}

QString makeSource(const QString& folder, int64_t size) {
    const QString path = folder + "/source.bin";
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QRandomGenerator generator(11);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (int64_t left = size; left > 0; left -= block.size()) {
        generator.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        file.write(block.constData(), std::min<int64_t>(left, block.size()));
    }
    return path;
}

class Events : public IFileSend, public IFileReceive {
public:
    void onSendFileDeclined(const QString&) override {}
    void onTransferStarted(int) override {}
    void onFilesCanceledForUser(int) override { canceled = true; }
    void onTotalProgressUpdate(int, int, const QString&, int, int, int) override {}
    void onTransferCompleted(int) override { ++completed; }
    void onFileRequest(int user, const Array<FileRequestInfo, int>& files) override {
        std::lock_guard<std::mutex> lock(mutex);
        offer = files;
        offerFrom = user;
    }
    std::mutex mutex;
    Array<FileRequestInfo, int> offer;
    std::atomic<int> offerFrom{0};
    std::atomic<int> completed{0};
    std::atomic<bool> canceled{false};
};

// One participant. Its relay threads' part is played by a thread that takes every received control
// packet off its list, as a presenter's or viewer's relays do in the program, so packets do not pile
// up.
struct Side {
    explicit Side(const SessionServer& server)
        : member(server, [this](SessionCommunicator& session) {
              session.setFileManagers(std::make_unique<FileSendManager>(),
                                      std::make_unique<FileReceiveManager>());
              session.setFileSendListener(&events);
              session.setFileReceiveListener(&events);
          }),
          drain([this] {
              QSharedPointer<PData> packet;
              // The screen channel carries only pings here.
              while (!stopping)
                  if (member.session.receiveControl(packet, 100) > 0 &&
                      packet->data.items[0] == RESP_CONTROL_PONG) {
                      std::lock_guard<std::mutex> lock(pongMutex);
                      ++pongs;
                      pongArrived.notify_all();
                  }
          }) {}
    ~Side() {
        stopping = true;
        drain.join();
        member.session.stop(true);
        member.session.setFileSendListener(nullptr);
        member.session.setFileReceiveListener(nullptr);
    }
    Events events;
    Member member;
    std::atomic<bool> stopping{false};
    std::mutex pongMutex;
    std::condition_variable pongArrived;
    int pongs = 0;
    std::thread drain;
};

// The median round trip in microseconds of `count` control pings, one at a time, from `side`
// through the server, which answers them itself; 0 when an answer did not come. The median, as a
// few pings caught behind another process's turn on the processor would swing a mean.
double pingRoundTripMicros(Side& side, int count) {
    std::vector<double> trips;
    for (int i = 0; i < count; ++i) {
        std::unique_lock<std::mutex> lock(side.pongMutex);
        const int before = side.pongs;
        const auto started = std::chrono::steady_clock::now();
        side.member.session.sendControlPing();
        if (!side.pongArrived.wait_for(lock, std::chrono::seconds(5),
                                       [&] { return side.pongs > before; }))
            return 0;
        trips.push_back(std::chrono::duration<double, std::micro>(
                            std::chrono::steady_clock::now() - started)
                            .count());
    }
    std::nth_element(trips.begin(), trips.begin() + count / 2, trips.end());
    return trips[count / 2];
}

void writeAll(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0)
            return;
        data += n;
        size -= n;
    }
}

// One plain copy over a loopback socket: read, send, receive, write. Its seconds.
double plainCopy(const QString& source, const QByteArray& target) {
    const auto started = std::chrono::steady_clock::now();
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener, 1);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::thread receiver([&] {
        const int connection = ::accept(listener, nullptr, nullptr);
        const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<char> buffer(20000);
        ssize_t n;
        while ((n = ::read(connection, buffer.data(), buffer.size())) > 0)
            writeAll(out, buffer.data(), n);
        ::close(out);
        ::close(connection);
    });
    const int sender = ::socket(AF_INET, SOCK_STREAM, 0);
    ::connect(sender, reinterpret_cast<sockaddr*>(&address), sizeof address);
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY);
    std::vector<char> buffer(20000);
    ssize_t n;
    while ((n = ::read(in, buffer.data(), buffer.size())) > 0)
        writeAll(sender, buffer.data(), n);
    ::close(in);
    ::close(sender);
    receiver.join();
    ::close(listener);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void BM_SessionTransfer(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).canonicalPath();
    const int64_t size = fileSize();
    const QString source = makeSource(folder, size);
    QDir(folder).mkdir("in");
    ProxyPoolFolder pool;
    SessionServer server;
    // A long run: the server relays and forgets, as a real one does.
    server.setKeepPackets(false);
    Side a(server), b(server);
    a.member.create(server);
    b.member.join(server, QStringLiteral("B"));
    if (!a.member.listener.waitFor("onSessionCreated") || !a.member.bound(server) ||
        !b.member.listener.waitFor("onJoinSuccess") || !b.member.bound(server)) {
        state.SkipWithError("the sessions did not meet");
        return;
    }
    const int idA = a.member.id(), idB = b.member.id();
    double seconds = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        b.events.offerFrom = 0;
        const int before = b.events.completed;
        Array<QString, int> files;
        files.append(source);
        a.member.session.sendFilesTo(idB, files);
        if (!eventually([&] { return b.events.offerFrom == idA; })) {
            state.SkipWithError("no offer");
            return;
        }
        Array<FileRequestInfo, int> offer;
        {
            std::lock_guard<std::mutex> lock(b.events.mutex);
            offer = b.events.offer;
        }
        b.member.session.acceptFileTransfer(idA, QStringLiteral("B"), folder + "/in", offer,
                                            true);
        if (!eventually([&] { return b.events.completed > before; }, 600000)) {
            state.SkipWithError("the transfer did not complete");
            return;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started)
                       .count();
    }
    state.SetBytesProcessed(state.iterations() * size);
    const double chunks = double(state.iterations()) *
                          double((size + FileSendManager::CHUNK - 1) / FileSendManager::CHUNK);
    state.counters["chunk_round_trip_us"] = seconds * 1e6 / chunks;
    const double bare = pingRoundTripMicros(a, 500);
    state.counters["bare_round_trip_us"] = bare;
    state.counters["chunk_to_bare"] = bare > 0 ? seconds * 1e6 / chunks / bare : 0;
    const double plainSeconds = plainCopy(source, QFile::encodeName(folder + "/copy.bin"));
    const double mb = double(size) / (1024 * 1024);
    const double sessionRate = mb * state.iterations() / seconds;
    const double plainRate = mb / plainSeconds;
    state.counters["session_MBps"] = sessionRate;
    state.counters["plain_socket_MBps"] = plainRate;
    state.counters["session_to_plain"] = sessionRate / plainRate;
}

// Allocations per chunk on each side, counted around the managers' own handling of a chunk
// (the session's packet for the message included), without the wire in between.
void BM_AllocationsPerChunk(benchmark::State& state) {
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).canonicalPath();
    constexpr int chunks = 200;
    const QString source = makeSource(folder, int64_t(chunks) * FileSendManager::CHUNK);
    double sendPerChunk = 0, receivePerChunk = 0;
    for (auto _ : state) {
        SessionCommunicator a, b;
        auto* send = new FileSendManager();
        auto* receive = new FileReceiveManager();
        a.setFileManagers(std::unique_ptr<FileSendManager>(send), nullptr);
        b.setFileManagers(nullptr, std::unique_ptr<FileReceiveManager>(receive));
        a.partyId = 1;
        b.partyId = 2;
        Array<QString, int> files;
        files.append(source);
        send->sendFilesTo(2, files);
        send->sendFile(2, source, folder + "/in/x");
        send->processPass();
        receive->onFileAccepted(1, "x", int64_t(chunks) * FileSendManager::CHUNK,
                                folder + "/in/x", 0);
        QDir(folder).mkdir("in");
        std::vector<unsigned char> data(8 + FileSendManager::CHUNK, 'd');
        long long sendCount = 0, receiveCount = 0;
        for (int i = 0; i < chunks; ++i) {
            long long before = benchalloc::newCalls.load();
            send->onAck(2, nullptr, 0);
            sendCount += benchalloc::newCalls.load() - before;
            const uint64_t offset = uint64_t(i) * FileSendManager::CHUNK;
            for (int k = 0; k < 8; ++k)
                data[k] = static_cast<unsigned char>(offset >> (56 - 8 * k));
            before = benchalloc::newCalls.load();
            receive->onFileData(1, data.data(), static_cast<int>(data.size()));
            receiveCount += benchalloc::newCalls.load() - before;
            a.controlChannel.close();
            b.controlChannel.close();
        }
        sendPerChunk = double(sendCount) / chunks;
        receivePerChunk = double(receiveCount) / chunks;
        b.cancelAllFileTransfers();
        a.cancelAllFileTransfers();
    }
    state.counters["send_allocs_per_chunk"] = sendPerChunk;
    state.counters["receive_allocs_per_chunk"] = receivePerChunk;
}

} // namespace

BENCHMARK(BM_SessionTransfer)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_AllocationsPerChunk)->Iterations(1);
