#include "tests/support/sessionserver.h"

#include "net/proxy/channelprobe.h"
#include "runtime/base64.h"
#include "runtime/convert.h"
#include "runtime/sockaddress.h"
#include "runtime/socketsystem.h"
#include "runtime/stagetrace.h"
#include "runtime/string.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "runtime/xpacketzipaes.h"
#include "tests/support/loopback.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <chrono>
#include <cstring>
#include <sys/socket.h>

namespace {

// The sequence byte of a pull or an answer (0 without one).
char sequenceOf(const QByteArray& bytes);
// A role notice (64 organizer, 65 presenter) naming `party`.
QByteArray roleInfo(unsigned char code, int party);

ByteArray randomBytes(int count) {
    ByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<unsigned char>(QRandomGenerator::system()->bounded(256)));
    return bytes;
}

String base64(const ByteArray& bytes) {
    String text;
    Base64::encode(bytes.items, bytes.getCount(), text);
    return text;
}

// Reads exactly `count` bytes within `ms`; false when the peer closed or the time ran out.
bool readExactly(int socket, unsigned char* buffer, int count, int ms) {
    int got = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (got < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            return false;
        try {
            const int n =
                SocketSystem::receive(socket, buffer + got, count - got, static_cast<int>(left));
            got += n;
        } catch (Exception&) {
            return false;
        }
    }
    return true;
}

QByteArray payloadOf(const ByteArray& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.items), bytes.getCount());
}

// The XML text of a handshake payload: after the leading code byte, up to the zero byte.
bool parseRequest(const ByteArray& payload, unsigned char code, XMLItem& out) {
    if (payload.getCount() < 1 || payload.items[0] != code)
        return false;
    int end = 1;
    while (end < payload.getCount() && payload.items[end] != 0)
        ++end;
    const String text(reinterpret_cast<const char*>(payload.items + 1), end - 1);
    return out.parse(text.c_str());
}

// The first handshake request is checked byte for byte against the form the client must write:
// the code 5, the root "xml" in the one-line form with its three attributes in this order and
// closed by "/>" (it has no element children), then one zero byte ending the payload. A parse
// would take other forms alike, and a server that compares the bytes would not.
bool isFirstRequestShape(const ByteArray& payload) {
    const QRegularExpression shape(
        QStringLiteral("\\A\\x05<xml session_key=\"(?:[^\"<>&]|&(?:amp|lt|gt|apos|quot);)*\" "
                       "session_id=\"-?[0-9]+\" reconnecting=\"(?:yes|no)\"/>\\x00\\z"));
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char*>(payload.items), payload.getCount());
    return shape.match(text).hasMatch();
}

// Ends a channel's connection, which wakes its relay. A connection the participant has already
// closed or reset is not connected any more: that is what ending it is for, not an error.
void endConnection(int socket) {
    ::shutdown(socket, SHUT_RDWR);
}

void add(XMLItem& parent, const char* name, const String& value) {
    parent.subItems.append(new XMLItem(name, value.c_str()));
}

} // namespace

struct SessionServer::Channel {
    explicit Channel(int socket) : socket(socket) { sender.socket = socket; }
    int socket;
    std::mutex sendMutex;
    XPacketZipAes sender;
    // The participant's count once the channel is bound; until then its own.
    std::shared_ptr<std::atomic<int64_t>> sentCount;
    int64_t sentUnbound = 0;
    void send(const QByteArray& bytes) {
        std::lock_guard<std::mutex> lock(sendMutex);
        sendLocked(bytes);
    }
    // Under `sendMutex`.
    void sendLocked(const QByteArray& bytes) {
        sender.timeout = 5000;
        try {
            const int written = sender.send(
                reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
            if (sentCount)
                *sentCount += written;
            else
                sentUnbound += written;
        } catch (Exception&) {
        }
    }
    void countInto(const std::shared_ptr<std::atomic<int64_t>>& count) {
        std::lock_guard<std::mutex> lock(sendMutex);
        *count += sentUnbound;
        sentUnbound = 0;
        sentCount = count;
    }
    void key(ByteArray& bytes) {
        std::lock_guard<std::mutex> lock(sendMutex);
        keyLocked(bytes);
    }
    // Under `sendMutex`.
    void keyLocked(ByteArray& bytes) {
        // Keyed, the channel frames as the participants' session channels do: zlib, not the
        // frame codec's LZO, which leaves a small screen answer half as large again.
        sender.zipAesFilter.setCompressionMethod(XPacketFilterZipAes::ZLIB_DEFAULT);
        sender.zipAesFilter.enabled = true;
        sender.zipAesFilter.aes.makeKey(bytes.items, bytes.getCount(), 16, nullptr);
    }
};

SessionServer::SessionServer(uint16_t port) {
    SocketSystem::initialize();
    listener = std::make_unique<LoopbackListener>(16, port);
    acceptor = std::thread([this] { acceptLoop(); });
}

SessionServer::~SessionServer() {
    {
        // Under the lock, so that no waiting worker misses it.
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    acceptor.join();
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (auto& map : channels)
            for (auto& entry : map)
                endConnection(entry.second->socket);
    }
    // Connections that end meanwhile may still add a worker; join until none is left.
    for (;;) {
        cond.notify_all();
        std::vector<std::thread> running;
        {
            std::lock_guard<std::mutex> lock(mutex);
            running.swap(workers);
        }
        if (running.empty())
            break;
        for (auto& worker : running)
            worker.join();
    }
}

uint16_t SessionServer::port() const {
    return static_cast<uint16_t>(listener->address.getPort());
}

void SessionServer::setSessionPassword(const QString& value) {
    std::lock_guard<std::mutex> lock(mutex);
    password = value;
}

void SessionServer::setSession(const QString& sessionKey, int sessionId, const QString& value) {
    std::vector<std::shared_ptr<Channel>> ending[2];
    {
        std::lock_guard<std::mutex> lock(mutex);
        const bool replaced = sessionKey != key || sessionId != id;
        key = sessionKey;
        id = sessionId;
        password = value;
        if (!replaced)
            return;
        // The last session ends with everybody in it: its participants, roles, lock, control
        // holder and pending pulls are none of the new one's.
        for (int type : {CONTROL, SCREEN}) {
            for (auto& entry : channels[type])
                ending[type].push_back(entry.second);
            channels[type].clear();
        }
        while (!participants.empty())
            departLocked(participants.begin());
        locked = false;
        presenterParty = -1;
        stopAsker = 0;
        startAskers.clear();
        flushAsker = 0;
        mouseAskers.clear();
        batchAskers.clear();
        controlHolder = 0;
        outstandingPull = Pull();
        pendingPull = Pull();
        streamViewers.clear();
        heldPulls.clear();
    }
    changed();
    for (const auto& channel : ending[CONTROL])
        channel->send(QByteArray(1, char(9)));
    for (const auto& list : ending)
        for (const auto& channel : list)
            endConnection(channel->socket);
}

void SessionServer::refuseNext(int stage, int code, const QString& reason) {
    std::lock_guard<std::mutex> lock(mutex);
    refuseStage = stage;
    refuseCode = code;
    refuseReason = reason;
}

void SessionServer::setNextSessionKeyText(const QByteArray& text) {
    std::lock_guard<std::mutex> lock(mutex);
    nextKeyText = text;
}

void SessionServer::acceptLoop() {
    while (!stopping) {
        SockAddress peer;
        int client = 0;
        try {
            client = SocketSystem::accept(listener->socket.getSocket(), peer, 100);
        } catch (Exception&) {
            continue;
        }
        if (client <= 0)
            continue;
        // An answer is relayed as several packets, each its own write: with Nagle's wait the last
        // one waited for the viewer's delayed acknowledgement, about 40 ms. The participants'
        // own channels send without that wait too.
        try {
            SocketSystem::setTCPNoDelay(client, true);
        } catch (Exception&) {
        }
        std::lock_guard<std::mutex> lock(mutex);
        workers.emplace_back([this, client] {
            serve(client);
            SocketSystem::close(client);
        });
    }
}

void SessionServer::serve(int socket) {
    unsigned char selector = 0;
    if (!readExactly(socket, &selector, 1, 5000))
        return;
    if (selector == ChannelProbe::SELECTOR) {
        unsigned char line[ChannelProbe::LINE_LENGTH];
        if (readExactly(socket, line, ChannelProbe::LINE_LENGTH, 5000) &&
            std::memcmp(line, ChannelProbe::LINE, ChannelProbe::LINE_LENGTH) == 0) {
            ++probes; // counted before the answer, which the client may act on at once
            SocketSystem::send(socket, reinterpret_cast<const unsigned char*>(ChannelProbe::ANSWER),
                               ChannelProbe::ANSWER_LENGTH, 5000);
        }
        return;
    }
    if (selector == '#')
        serveChannel(socket);
}

void SessionServer::serveChannel(int socket) {
    if (silentMode) {
        unsigned char sink[256];
        while (!stopping) {
            try {
                SocketSystem::receive(socket, sink, sizeof sink, 100);
            } catch (Exception&) {
                return;
            }
        }
        return;
    }
    auto channel = std::make_shared<Channel>(socket);
    XPacketZipAes reader(socket);
    reader.timeout = 5000;
    channel->sender.zipAesFilter.enabled = false;
    const auto answerBytes = [&](XMLItem& tree) {
        String text = tree.generate(-1, true);
        QByteArray bytes(text.c_str(), text.length);
        if (trailingZero)
            bytes.append('\0');
        return bytes;
    };
    const auto answer = [&](XMLItem& tree) { channel->send(answerBytes(tree)); };
    const auto refuse = [&](int code, const QByteArray& reason) {
        XMLItem tree;
        add(tree, "status", "0");
        add(tree, "reason_code", Convert::int2str(code, 10));
        add(tree, "reason", reason.constData());
        answer(tree);
    };
    const auto refuseAt = [&](int stage) {
        std::unique_lock<std::mutex> lock(mutex);
        if (refuseStage != stage)
            return false;
        const int code = refuseCode;
        const QByteArray reason = refuseReason.toLocal8Bit();
        refuseStage = 0;
        lock.unlock();
        refuse(code, reason);
        ++refusalCount;
        return true;
    };

    ByteArray payload;
    XMLItem request;
    try {
        reader.read(payload);
    } catch (Exception&) {
        return;
    }
    if (!parseRequest(payload, 5, request))
        return;
    const QByteArray firstRequest = payloadOf(payload);
    if (!isFirstRequestShape(payload)) {
        ++malformedCount;
        refuse(100, "malformed request");
        return;
    }
    if (refuseAt(1))
        return;
    const bool keyMatches =
        QString::fromLocal8Bit(request.getSubItem("session_key").value.c_str()) == key &&
        Convert::str2int(request.getSubItem("session_id").value) == id;
    if (!keyMatches) {
        refuse(101, "unknown session");
        return;
    }
    const ByteArray randomKey = randomBytes(16);
    XMLItem tree;
    add(tree, "status", "1");
    add(tree, "random_key", base64(randomKey));
    answer(tree);

    QString passwordNow;
    {
        std::lock_guard<std::mutex> lock(mutex);
        passwordNow = password;
    }
    ByteArray channelKey = XPacketFilterZipAes::makeChannelKey(
        randomKey, String(Text::encode(passwordNow).toLocal8Bit().constData()));
    reader.zipAesFilter.aes.makeKey(channelKey.items, channelKey.getCount(), 16, nullptr);
    channel->key(channelKey);
    bool readable = true;
    try {
        reader.read(payload);
    } catch (Exception&) {
        readable = false;
    }
    // Under another session password the request decrypts to noise, and noise may still parse as
    // an empty tree: a request without its root or channel type is refused before anybody is
    // admitted, in a plain frame, since the joiner cannot read one under this key.
    if (!readable || !parseRequest(payload, 1, request) ||
        std::string(request.name.c_str()) != "xml" ||
        request.getSubItem("channel_type").value.length == 0) {
        {
            std::lock_guard<std::mutex> sending(channel->sendMutex);
            channel->sender.zipAesFilter.enabled = false;
        }
        refuse(kWrongPassword, "Wrong session password.");
        ++refusalCount;
        return;
    }
    if (refuseAt(2))
        return;
    const int type = Convert::str2int(request.getSubItem("channel_type").value);
    const int askedParty = Convert::str2int(request.getSubItem("party_id").value);
    const bool reconnecting = Convert::str2bool(request.getSubItem("reconnecting").value);
    if (type != CONTROL && type != SCREEN)
        return;
    bool newcomer = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        newcomer = type == CONTROL && !participants.count(askedParty);
    }
    if (newcomer && locked) {
        refuse(kLocked, "The session is locked.");
        ++refusalCount;
        return;
    }

    int party = 0;
    bool joined = false;
    bool rejoined = false;
    QByteArray keyText;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto known = participants.find(askedParty);
        if (known != participants.end()) {
            party = askedParty;
            // A returning control channel is announced also where its old one's end is still
            // to be noticed (a loaded server notices late; that end is then passed over).
            rejoined = type == CONTROL && reconnecting;
        } else if (type == CONTROL) {
            party = nextParty++;
            Participant& p = participants[party];
            p.id = party;
            p.organizer = participants.size() == 1;
            joined = true;
        } else {
            return;
        }
        Participant& p = participants[party];
        p.screenName = Text::decode(request.getSubItem("screen_name").value);
        screenNames[party] = p.screenName;
        // The others learn the rights this participant announced, as it announced them.
        if (type == CONTROL) {
            const XMLItem& announced = request.getSubItem("features");
            p.features = announced.name.length > 0
                             ? QByteArray(announced.generate(-1, true).c_str())
                             : QByteArray("<features/>");
        }
        if (reconnecting)
            ++p.reconnects[type];
        p.proxyType[type] = Convert::str2int(request.getSubItem("proxy_type").value);
        p.firstRequest[type] = firstRequest;
        keyText = nextKeyText;
        nextKeyText.clear();
    }
    ByteArray sessionKey = randomBytes(32);
    XMLItem reply;
    add(reply, "status", "1");
    add(reply, "session_encryption_key",
        keyText.isEmpty() ? base64(sessionKey) : String(keyText.constData()));
    auto* params = new XMLItem("params");
    add(*params, "party_id", Convert::int2str(party, 10));
    reply.subItems.append(params);
    if (!keyText.isEmpty()) {
        answer(reply);
        return;
    }
    for (int i = 0; i < sessionKey.getCount() && i < channelKey.getCount(); ++i)
        channelKey.items[i] = sessionKey.items[i];
    reader.zipAesFilter.aes.makeKey(channelKey.items, channelKey.getCount(), 16, nullptr);

    // The channel is bound before the participant has its answer, and under the channel's send
    // lock together with the answer and the new key: what another relay sends it once the answer
    // is out (the session's end, a notification) finds it bound, and waits behind the answer and
    // the key. Bound after the answer, a participant could act on its join before the others'
    // relays could reach it.
    std::map<int, Participant> others;
    std::shared_ptr<std::atomic<int64_t>> sentCount;
    bool bound = false;
    {
        std::lock_guard<std::mutex> sending(channel->sendMutex);
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto& count = sentCounts[party];
            if (!count)
                count = std::make_shared<std::atomic<int64_t>>(0);
            sentCount = count;
            auto self = participants.find(party);
            // Gone meanwhile (a new session replaced this one): answered, but nothing binds.
            if (self != participants.end()) {
                channels[type][party] = channel;
                self->second.connected[type] = true;
                others = participants;
                bound = true;
            }
        }
        // Counted before the answer: a participant holding its answer, or a test seeing the
        // channel bound, finds the handshake counted.
        ++handshakeCount;
        channel->sendLocked(answerBytes(reply));
        channel->keyLocked(channelKey);
    }
    if (!bound)
        return;
    channel->countInto(sentCount);
    changed();
    if (joined) {
        const Participant self = others[party];
        tell("join", self);
        int presenting = 0;
        {
            std::lock_guard<std::mutex> lock(mutex);
            presenting = presenterLocked();
        }
        for (auto& entry : others)
            if (entry.second.organizer)
                channel->send(roleInfo(64, entry.first));
        // The newcomer hears who presents now, which after a hand-over is not the organizer.
        if (presenting)
            channel->send(roleInfo(65, presenting));
        for (auto& entry : others)
            channel->send(notification(60, entry.second, true));
        notifyOthers(party, notification(60, self, true));
    } else if (rejoined) {
        notifyOthers(party, notification(63, others[party], true));
    }
    relay(channel, reader, party, type);
}

void SessionServer::relay(const std::shared_ptr<Channel>& channel, XPacketZipAes& reader, int party,
                          int type) {
    reader.timeout = 100;
    ByteArray payload;
    while (!stopping) {
        try {
            reader.read(payload);
        } catch (TimeoutException&) {
            continue;
        } catch (Exception&) {
            break;
        }
        const QByteArray bytes = payloadOf(payload);
        uint64_t serial = 0;
        if (keepPackets) {
            std::lock_guard<std::mutex> lock(mutex);
            auto found = participants.find(party);
            if (found != participants.end()) {
                serial = ++packetSerial;
                found->second.received.push_back({type, bytes, false, serial});
            }
        }
        changed();
        // A test that waits for this packet waits for what the server made of it too.
        const MarkHandled marker{*this, party, serial};
        if (bytes.isEmpty())
            continue;
        const unsigned char code = static_cast<unsigned char>(bytes[0]);
        if (type == CONTROL && code == 1 && answerPings) {
            QByteArray pong = bytes;
            pong[0] = char(2);
            channel->send(pong);
        } else if (type == SCREEN && code == 224 && answerPings) {
            QByteArray pong = bytes;
            pong[0] = char(225);
            channel->send(pong);
        } else if (type == CONTROL && code == 6) {
            if (!answerLeaves)
                continue;
            channel->send(QByteArray(1, char(7)));
            onLeave(party);
        } else if (type == CONTROL && code == 8) {
            std::vector<int> everyone = participantIds();
            for (int other : everyone)
                sendTo(other, CONTROL, QByteArray(1, char(9)));
        } else {
            serveRequest(party, type, bytes);
        }
    }
    if (lossesHeld) {
        std::unique_lock<std::mutex> lock(mutex);
        cond.wait(lock, [this] { return !lossesHeld || stopping; });
    }
    onChannelLost(channel, party, type);
    ++lossCount;
}

void SessionServer::onLeave(int party) {
    Participant left;
    std::pair<QByteArray, std::vector<int>> gone;
    {
        std::lock_guard<std::mutex> lock(mutex);
        gone = presenterGoneLocked(party, true);
        if (!takeOutLocked(party, left))
            return;
    }
    changed();
    tell("leave", left);
    notifyOthers(party, notification(61, left, false));
    sendPresenterGone(gone);
}

std::pair<QByteArray, std::vector<int>> SessionServer::presenterGoneLocked(int party, bool left) {
    if (!participants.count(party) || party != presenterLocked())
        return {};
    std::pair<QByteArray, std::vector<int>> notice;
    // A pause of kind "2", nobody presents, with the server's text in its wire form.
    notice.first = QByteArray(1, char(238));
    notice.first.append(sequenceOf(outstandingPull.bytes));
    notice.first.append('2');
    notice.first.append(
        Text::encode(QStringLiteral("The presenter has left the session.")).toLatin1());
    notice.first.append('\0');
    for (int viewer : streamViewers)
        if (viewer != party && participants.count(viewer))
            notice.second.push_back(viewer);
    if (left) {
        presenterParty = 0;
        // Whoever waited for the presenter's answer waits for the next presenter's.
        for (const Pull* pull : {&outstandingPull, &pendingPull})
            if (pull->party && pull->party != party)
                heldPulls[pull->party] = pull->bytes;
        outstandingPull = Pull();
        pendingPull = Pull();
    }
    return notice;
}

void SessionServer::sendPresenterGone(const std::pair<QByteArray, std::vector<int>>& notice) {
    for (int viewer : notice.second)
        sendTo(viewer, SCREEN, notice.first);
}

bool SessionServer::takeOutLocked(int party, Participant& out) {
    auto found = participants.find(party);
    if (found == participants.end())
        return false;
    out = found->second;
    departLocked(found);
    return true;
}

void SessionServer::departLocked(std::map<int, Participant>::iterator found) {
    // What it sent stays for the tests' assertions; a long-running service keeps nothing.
    if (keepPackets) {
        Participant& record = departed[found->first];
        record = std::move(found->second);
        record.connected[CONTROL] = record.connected[SCREEN] = false;
    }
    participants.erase(found);
}

void SessionServer::onChannelLost(const std::shared_ptr<Channel>& channel, int party, int type) {
    Participant dropped;
    std::pair<QByteArray, std::vector<int>> gone;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A relay may see its end only after the participant has come back on a new channel:
        // that one stays bound, and the others hear of no loss.
        auto bound = channels[type].find(party);
        if (bound == channels[type].end() || bound->second != channel)
            return;
        channels[type].erase(bound);
        auto found = participants.find(party);
        if (found == participants.end())
            return;
        Participant& p = found->second;
        p.connected[type] = false;
        if (type != CONTROL || stopping)
            return;
        dropped = p;
        // Its viewers are told at once; it keeps the role should it come back in time.
        gone = presenterGoneLocked(party, false);
    }
    changed();
    notifyOthers(party, notification(62, dropped, false));
    sendPresenterGone(gone);
    const int window = reconnectWindow.load();
    std::lock_guard<std::mutex> lock(mutex);
    if (stopping)
        return;
    workers.emplace_back([this, party, window] {
        std::unique_lock<std::mutex> wait(mutex);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(window);
        // Back, left or replaced with its session meanwhile: nothing more to do.
        const auto settled = [&] {
            auto found = participants.find(party);
            return found == participants.end() || found->second.connected[CONTROL];
        };
        cond.wait_until(wait, until, [&] { return stopping.load() || settled(); });
        Participant p;
        if (stopping || settled())
            return;
        presenterGoneLocked(party, true);
        if (!takeOutLocked(party, p))
            return;
        wait.unlock();
        changed();
        tell("leave", p);
        notifyOthers(party, notification(61, p, false));
    });
}

QByteArray SessionServer::notification(unsigned char code, const Participant& p,
                                       bool withFeatures) const {
    QByteArray packet(1, char(code));
    packet.append(char(p.organizer ? 0x80 : 0x00));
    packet.append(QByteArray::number(p.id)).append('\0');
    packet.append(Text::encode(p.screenName).toLatin1()).append('\0');
    if (withFeatures)
        packet.append(p.features).append('\0');
    return packet;
}

bool SessionServer::sendTo(int party, int type, const QByteArray& packet) {
    std::shared_ptr<Channel> channel;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto found = channels[type].find(party);
        if (found == channels[type].end())
            return false;
        channel = found->second;
    }
    channel->send(packet);
    return true;
}

void SessionServer::notifyOthers(int party, const QByteArray& packet) {
    for (int other : participantIds())
        if (other != party)
            sendTo(other, CONTROL, packet);
}

void SessionServer::dropChannel(int party, int type) {
    std::lock_guard<std::mutex> lock(mutex);
    auto found = channels[type].find(party);
    if (found != channels[type].end())
        endConnection(found->second->socket);
}

bool SessionServer::inject(int party, int type, const QByteArray& packet) {
    return sendTo(party, type, packet);
}

bool SessionServer::answerLeave(int party) {
    if (!sendTo(party, CONTROL, QByteArray(1, char(7))))
        return false;
    onLeave(party);
    return true;
}

std::vector<int> SessionServer::participantIds() const {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<int> ids;
    for (const auto& entry : participants)
        ids.push_back(entry.first);
    return ids;
}

SessionServer::Participant SessionServer::participant(int party) const {
    std::lock_guard<std::mutex> lock(mutex);
    const Participant* found = recordLocked(party);
    return found ? *found : Participant();
}

QString SessionServer::screenName(int party) const {
    std::lock_guard<std::mutex> lock(mutex);
    auto found = screenNames.find(party);
    return found == screenNames.end() ? QString() : found->second;
}

std::map<int, int64_t> SessionServer::bytesSent() const {
    std::lock_guard<std::mutex> lock(mutex);
    std::map<int, int64_t> counts;
    for (const auto& entry : sentCounts)
        counts[entry.first] = entry.second->load();
    return counts;
}

void SessionServer::tell(const char* event, const Participant& p) const {
    if (observer)
        observer(event, p.id, p.screenName);
}

bool SessionServer::waitUntil(
    const std::function<bool(const std::map<int, Participant>&)>& predicate, int ms) const {
    std::unique_lock<std::mutex> lock(mutex);
    return cond.wait_for(lock, std::chrono::milliseconds(ms),
                         [&] { return predicate(participants); });
}

bool SessionServer::waitForPacket(int party, int type, unsigned char code, int ms) const {
    std::unique_lock<std::mutex> lock(mutex);
    return cond.wait_for(lock, std::chrono::milliseconds(ms), [&] {
        const Participant* found = recordLocked(party);
        if (!found)
            return false;
        for (const Packet& packet : found->received)
            if (packet.handled && packet.channel == type && !packet.bytes.isEmpty() &&
                static_cast<unsigned char>(packet.bytes[0]) == code)
                return true;
        return false;
    });
}

void SessionServer::markHandled(int party, uint64_t serial) {
    if (!serial)
        return;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // It may have left meanwhile, by this very packet among others.
        for (auto* records : {&participants, &departed}) {
            auto found = records->find(party);
            if (found == records->end())
                continue;
            auto& received = found->second.received;
            for (auto packet = received.rbegin(); packet != received.rend(); ++packet)
                if (packet->serial == serial)
                    packet->handled = true;
        }
    }
    changed();
}

const SessionServer::Participant* SessionServer::recordLocked(int party) const {
    auto found = participants.find(party);
    if (found != participants.end())
        return &found->second;
    auto gone = departed.find(party);
    return gone == departed.end() ? nullptr : &gone->second;
}

namespace {

// The decimal id text that follows the command byte.
int idAfterCode(const QByteArray& bytes) {
    const int end = bytes.indexOf('\0', 1);
    return bytes.mid(1, end < 0 ? -1 : end - 1).toInt();
}

// Byte 1 of a pull or answer; a pull without one counts as sequence 0.
char sequenceOf(const QByteArray& bytes) {
    return bytes.size() >= 2 ? bytes[1] : char(0);
}

QByteArray roleInfo(unsigned char code, int party) {
    QByteArray packet(1, char(code));
    packet.append(char(0x01));
    packet.append(QByteArray::number(party)).append('\0');
    return packet;
}

} // namespace

bool SessionServer::isOrganizer(int party) const {
    std::lock_guard<std::mutex> lock(mutex);
    auto found = participants.find(party);
    return found != participants.end() && found->second.organizer;
}

int SessionServer::presenterLocked() const {
    if (presenterParty >= 0)
        return presenterParty;
    for (const auto& entry : participants)
        if (entry.second.organizer)
            return entry.first;
    return 0;
}

int SessionServer::presenter() const {
    std::lock_guard<std::mutex> lock(mutex);
    return presenterLocked();
}

int SessionServer::startedPresenter() const {
    std::lock_guard<std::mutex> lock(mutex);
    return presenterParty;
}

void SessionServer::serveRequest(int party, int type, const QByteArray& bytes) {
    const unsigned char code = static_cast<unsigned char>(bytes[0]);
    int target = 0;
    if (type == SCREEN) {
        if (code == 241) {
            Pull next;
            {
                std::lock_guard<std::mutex> lock(mutex);
                target = flushAsker;
                // The flushed answer will not end: the next pull goes out.
                if (party == presenterLocked())
                    next = nextPullLocked();
            }
            sendTo(target, SCREEN, bytes);
            if (next.party)
                sendTo(presenter(), SCREEN, next.bytes);
        } else {
            forwardScreen(party, code, bytes);
        }
        return;
    }
    switch (code) {
    case 40:
        relayModuleMessage(party, bytes);
        break;
    case 30:
    case 31:
        if (!isOrganizer(party))
            break;
        locked = code == 30;
        notifyOthers(party, QByteArray(1, char(code)));
        break;
    case 32:
        target = idAfterCode(bytes);
        if (isOrganizer(party) && target != party)
            sendTo(target, CONTROL, QByteArray(1, char(32)));
        break;
    case 67: {
        target = idAfterCode(bytes);
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto found = participants.find(target);
            auto self = participants.find(party);
            if (target == party || found == participants.end() ||
                self == participants.end() || !self->second.organizer)
                break;
            presenterParty = presenterLocked();
            self->second.organizer = false;
            found->second.organizer = true;
        }
        changed();
        sendTo(target, CONTROL, bytes);
        for (int other : participantIds())
            sendTo(other, CONTROL, roleInfo(64, target));
        break;
    }
    case 74: {
        std::lock_guard<std::mutex> lock(mutex);
        stopAsker = party;
        target = presenterLocked();
        // Nobody presents (the presenter left): there is nobody to stop, and the asker may go on.
        if (target == 0)
            stopAsker = 0;
    }
        if (target == 0)
            sendTo(party, CONTROL, QByteArray(1, char(75)));
        else
            sendTo(target, CONTROL, bytes);
        break;
    case 75: {
        std::lock_guard<std::mutex> lock(mutex);
        if (party != presenterLocked())
            break;
        target = stopAsker ? stopAsker : party;
        stopAsker = 0;
        presenterParty = 0;
    }
        changed();
        sendTo(target, CONTROL, bytes);
        break;
    case 76: {
        target = idAfterCode(bytes);
        bool known = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto found = participants.find(target);
            known = found != participants.end();
            if (known)
                startAskers[target] = party;
        }
        if (known)
            sendTo(target, CONTROL, bytes);
        else
            sendTo(party, CONTROL, QByteArray(1, char(78)));
        break;
    }
    case 77:
    case 78: {
        Pull first;
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto asker = startAskers.find(party);
            if (asker == startAskers.end())
                break;
            target = asker->second;
            startAskers.erase(asker);
            if (code == 77) {
                presenterParty = party;
                first = pullForNewPresenterLocked(party);
            }
        }
        changed();
        sendTo(target, CONTROL, bytes);
        if (code == 77)
            for (int other : participantIds())
                sendTo(other, CONTROL, roleInfo(65, party));
        if (first.party)
            sendTo(party, SCREEN, first.bytes);
        break;
    }
    case 81: {
        std::lock_guard<std::mutex> lock(mutex);
        flushAsker = party;
        target = presenterLocked();
    }
        sendTo(target, CONTROL, bytes);
        break;
    case 82: {
        std::lock_guard<std::mutex> lock(mutex);
        target = flushAsker;
    }
        sendTo(target, CONTROL, bytes);
        break;
    default:
        forwardControl(party, code, bytes);
        break;
    }
}

int SessionServer::remoteControlHolder() const {
    std::lock_guard<std::mutex> lock(mutex);
    return controlHolder;
}

void SessionServer::forwardControl(int party, unsigned char code, const QByteArray& bytes) {
    int target = 0;
    QByteArray packet = bytes;
    {
        std::lock_guard<std::mutex> lock(mutex);
        const int presenting = presenterLocked();
        auto takeOldest = [&](std::vector<int>& askers) {
            if (askers.empty())
                return 0;
            const int asker = askers.front();
            askers.erase(askers.begin());
            return asker;
        };
        if (party == presenting) {
            switch (code) {
            case 11: target = takeOldest(mouseAskers); break;
            case 25: target = takeOldest(batchAskers); break;
            case 22:
                target = idAfterCode(bytes);
                controlHolder = target;
                break;
            case 27: target = idAfterCode(bytes); break;
            case 23:
                target = controlHolder;
                controlHolder = 0;
                break;
            default: return;
            }
        } else {
            switch (code) {
            case 10: mouseAskers.push_back(party); break;
            case 24:
                if (party != controlHolder)
                    break;
                batchAskers.push_back(party);
                break;
            case 26:
                packet = QByteArray(1, char(26));
                packet.append(QByteArray::number(party)).append('\0');
                break;
            case 28:
                if (party == controlHolder)
                    controlHolder = 0;
                else
                    party = 0;
                break;
            case 66: break;
            default: return;
            }
            if (party && (code != 24 || party == controlHolder))
                target = presenting;
        }
    }
    if (target == 0 || !sendTo(target, CONTROL, packet))
        ++droppedForwards;
}

SessionServer::Pull SessionServer::nextPullLocked() {
    outstandingPull = Pull();
    Pull next = pendingPull;
    pendingPull = Pull();
    auto found = participants.find(next.party);
    if (!next.party || found == participants.end())
        return Pull();
    outstandingPull = next;
    return next;
}

SessionServer::Pull SessionServer::pullForNewPresenterLocked(int party) {
    // The old presenter will never answer what it was asked: whoever waited for it, or pulled
    // since, waits for the new one, whose first answer is a whole screen for everybody.
    std::vector<Pull> waiting{outstandingPull, pendingPull};
    for (const auto& held : heldPulls)
        waiting.push_back({held.first, held.second});
    outstandingPull = Pull();
    pendingPull = Pull();
    heldPulls.clear();
    streamViewers.erase(party);
    // Nobody holds control of the new presenter's screen, nor waits for its answers to requests
    // made of the old one.
    mouseAskers.clear();
    batchAskers.clear();
    controlHolder = 0;
    Pull first;
    for (const Pull& pull : waiting) {
        if (!pull.party || pull.party == party || !participants.count(pull.party))
            continue;
        streamViewers.insert(pull.party);
        if (!first.party)
            first = pull;
    }
    if (!first.party || first.bytes.isEmpty())
        return Pull();
    // The sequence byte stays: viewers never compare it.
    first.bytes[0] = char(226);
    outstandingPull = first;
    return first;
}

void SessionServer::forwardScreen(int party, unsigned char code, const QByteArray& bytes) {
    std::vector<int> targets;
    Pull next;
    {
        std::lock_guard<std::mutex> lock(mutex);
        const int presenting = presenterLocked();
        if ((code == 226 || code == 227) && (presenting == 0 || party == presenting)) {
            heldPulls[party] = bytes;
            return;
        }
        if (code == 226 || code == 227) {
            streamViewers.insert(party);
            if (outstandingPull.party) {
                // Every answer reaches every viewer, so one pull stands for all that wait; a
                // full screen asked for wins over updates.
                if (!pendingPull.party || code == 226)
                    pendingPull = {party, bytes};
                return;
            }
            outstandingPull = {party, bytes};
            targets.push_back(presenting);
        } else if (code >= 233 && code <= 238 && party == presenting && outstandingPull.party &&
                   sequenceOf(bytes) == sequenceOf(outstandingPull.bytes)) {
            // The presenter encodes against the one picture it sent last, so each viewer needs
            // every answer: a viewer that missed one would lack its boxes for good.
            for (int viewer : streamViewers) {
                auto found = participants.find(viewer);
                if (found != participants.end())
                    targets.push_back(viewer);
            }
            if (code == 235 || code == 237 || code == 238)
                next = nextPullLocked();
        }
    }
    if (targets.empty())
        ++droppedForwards;
    // With the environment's trace file: who sent which screen packet to whom, so that a
    // presenter's and its viewers' traces meet on the server's hand-overs.
    const bool traced = StageTrace::enabled();
    if (traced && targets.empty())
        StageTrace::count("forward", code, party, 0);
    for (int target : targets) {
        if (!sendTo(target, SCREEN, bytes))
            ++droppedForwards;
        if (traced)
            StageTrace::count("forward", code, party, target);
    }
    if (next.party) {
        sendTo(presenter(), SCREEN, next.bytes);
        if (traced)
            StageTrace::count("forward", static_cast<unsigned char>(next.bytes.at(0)), next.party,
                              presenter());
    }
}

// Read here independently of the program's own reader: 40, the code, the sender's text, the
// recipients' texts, an empty text, the payload.
void SessionServer::relayModuleMessage(int party, const QByteArray& bytes) {
    int position = bytes.size() >= 3 ? bytes.indexOf('\0', 2) : -1;
    const int listStart = position + 1;
    std::vector<int> recipients;
    while (position >= 0) {
        const int end = bytes.indexOf('\0', position + 1);
        if (end == position + 1) {
            position = end;
            break;
        }
        if (end >= 0)
            recipients.push_back(bytes.mid(position + 1, end - position - 1).toInt());
        position = end;
    }
    if (position < 0) {
        ++droppedModules;
        return;
    }
    QByteArray stamped = bytes.left(2);
    stamped.append(QByteArray::number(party)).append('\0');
    stamped.append(bytes.mid(listStart));
    for (int recipient : recipients)
        sendTo(recipient, CONTROL, stamped);
    int dropParty = 0, dropChannelType = 0;
    {
        std::lock_guard<std::mutex> lock(dropMutex);
        if (scriptedDrop.remaining > 0 && static_cast<unsigned char>(bytes[1]) == scriptedDrop.code &&
            --scriptedDrop.remaining == 0) {
            dropParty = scriptedDrop.party;
            dropChannelType = scriptedDrop.channel;
        }
    }
    if (dropParty)
        dropChannel(dropParty, dropChannelType);
}

void SessionServer::holdChannelLosses(bool hold) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        lossesHeld = hold;
    }
    changed();
}

void SessionServer::dropAfterModuleMessage(int party, int channel, unsigned char code, int n) {
    std::lock_guard<std::mutex> lock(dropMutex);
    scriptedDrop = ScriptedDrop{party, channel, code, n};
}

bool SessionServer::orderServerSwitch(int party, const QByteArray& address) {
    return inject(party, CONTROL, QByteArray(1, char(80)) + address);
}

bool SessionServer::moveParticipant(int party, SessionServer& other) {
    Participant moving;
    {
        // Gone without a leave notice: its channels close without 62 or 61 here.
        std::lock_guard<std::mutex> lock(mutex);
        auto found = participants.find(party);
        if (found == participants.end())
            return false;
        moving = found->second;
        departLocked(found);
    }
    other.adopt(moving);
    changed();
    return orderServerSwitch(party, "127.0.0.1:" + QByteArray::number(other.port()));
}

void SessionServer::adopt(const Participant& participant) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        Participant& p = participants[participant.id];
        p = Participant();
        p.id = participant.id;
        p.screenName = participant.screenName;
        p.organizer = participant.organizer;
        p.features = participant.features;
        if (nextParty <= participant.id)
            nextParty = participant.id + 1;
    }
    changed();
}
