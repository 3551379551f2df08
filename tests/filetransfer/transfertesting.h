#pragma once
// Participants with real file-transfer managers in one process, joined by a hand-driven wire:
// every module message a session sends is kept until the test delivers it, so a test can count,
// drop, repeat or forge messages at any point of an exchange.

#include "filetransfer/filereceivemanager.h"
#include "filetransfer/filesendmanager.h"
#include "session/moduleenvelope.h"
#include "session/sessioncommands.h"
#include "session/sessioncommunicator.h"
#include "tests/session/moduletesting.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <mutex>

// Every listener call of both managers of one participant, as text lines.
class TransferEvents : public IFileSend, public IFileReceive {
public:
    void onSendFileDeclined(const QString& name) override { add("send declined " + name); }
    void onTransferStarted(int) override {}
    void onFilesCanceledForUser(int user) override { add(QStringLiteral("canceled %1").arg(user)); }
    void onTotalProgressUpdate(int user, int, const QString&, int, int total, int current) override {
        std::lock_guard<std::mutex> lock(mutex);
        lastTotal[user] = total;
        maxCurrent = std::max(maxCurrent, current);
        maxTotal = std::max(maxTotal, total);
    }
    void onTransferCompleted(int user) override { add(QStringLiteral("completed %1").arg(user)); }
    void onFileRequest(int user, const Array<FileRequestInfo, int>& files) override {
        std::lock_guard<std::mutex> lock(mutex);
        lines.append(QStringLiteral("offer %1 %2").arg(user).arg(files.getCount()));
        lastOffer = files;
        lastOfferFrom = user;
    }
    void add(const QString& line) {
        std::lock_guard<std::mutex> lock(mutex);
        lines.append(line);
    }
    QStringList all() const {
        std::lock_guard<std::mutex> lock(mutex);
        return lines;
    }
    // The send listener's started calls are left out: they repeat for every file and START.
    mutable std::mutex mutex;
    QStringList lines;
    std::map<int, int> lastTotal;
    int maxCurrent = 0;
    int maxTotal = 0;
    Array<FileRequestInfo, int> lastOffer;
    int lastOfferFrom = 0;
};

// Keeps the module messages a participant sends. The recorder sees received packets too: those
// carry another participant as their sender.
class SentModuleMessages : public NullSessionRecorder {
public:
    explicit SentModuleMessages(int self) : self(self) {}
    bool onControlData(const unsigned char* data, int length, unsigned short) override {
        ModuleEnvelope envelope;
        if (envelope.parse(data, length) && envelope.sender == self) {
            std::lock_guard<std::mutex> lock(mutex);
            sent.append(QByteArray(reinterpret_cast<const char*>(data), length));
        }
        return true;
    }
    QList<QByteArray> packets() const {
        std::lock_guard<std::mutex> lock(mutex);
        return sent;
    }

private:
    const int self;
    mutable std::mutex mutex;
    QList<QByteArray> sent;
};

class Participant {
public:
    explicit Participant(int id) : id(id), sent(id) {
        auto sendManager = std::make_unique<FileSendManager>();
        auto receiveManager = std::make_unique<FileReceiveManager>();
        send = sendManager.get();
        receive = receiveManager.get();
        session.setFileManagers(std::move(sendManager), std::move(receiveManager));
        // Its connection is away and being made again: what it says waits in the control
        // channel, and the recorder sees it.
        session.controlChannel.suspend();
        session.setRecorder(&sent);
        session.setFileSendListener(&events);
        session.setFileReceiveListener(&events);
        session.partyId = id;
        folder = QDir(dir.path()).canonicalPath();
    }
    ~Participant() { session.setRecorder(nullptr); }
    // Accepts the last offer into `into` (this participant's folder when empty).
    void acceptLastOffer(const QString& into = QString()) {
        Array<FileRequestInfo, int> files = events.lastOffer;
        session.acceptFileTransfer(events.lastOfferFrom, QStringLiteral("P%1").arg(id),
                                   into.isEmpty() ? folder : into, files, true);
    }
    void receivePacket(const QByteArray& bytes) {
        session.onControlData(QSharedPointer<PData>::create(
            reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size()));
    }
    QStringList folderEntries() const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                          QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    int id;
    QTemporaryDir dir;
    QString folder;
    TransferEvents events;
    SentModuleMessages sent;
    SessionCommunicator session;
    FileSendManager* send = nullptr;
    FileReceiveManager* receive = nullptr;
    int delivered = 0;
};

// One module message on the wire.
struct WireMessage {
    int from = 0;
    int to = 0;
    unsigned char code = 0;
    QByteArray packet;
    QByteArray payload() const {
        ModuleEnvelope envelope;
        if (!envelope.parse(reinterpret_cast<const unsigned char*>(packet.constData()),
                            packet.size()))
            return QByteArray();
        return QByteArray(reinterpret_cast<const char*>(envelope.payload),
                          envelope.payloadLength);
    }
};

// Joins participants; delivers what they send, in order, when the test says.
class Wire {
public:
    Participant& add(int id) {
        auto participant = std::make_unique<Participant>(id);
        Participant& added = *participant;
        participants[id] = std::move(participant);
        return added;
    }
    Participant& operator[](int id) { return *participants.at(id); }

    // Decides what becomes of a message: true delivers it, false drops it.
    std::function<bool(const WireMessage&)> filter;
    QList<WireMessage> log;

    // Delivers everything sent so far; true when something was sent.
    bool step() {
        bool any = false;
        for (auto& entry : participants) {
            Participant& from = *entry.second;
            const QList<QByteArray> packets = from.sent.packets();
            for (; from.delivered < packets.size(); ++from.delivered) {
                any = true;
                WireMessage message = describe(from.id, packets[from.delivered]);
                log.append(message);
                if (qEnvironmentVariableIsSet("WIRE_DEBUG"))
                    qInfo("%d -> %d code %d len %d", message.from, message.to, message.code,
                          message.packet.size());
                if (filter && !filter(message))
                    continue;
                auto to = participants.find(message.to);
                if (to != participants.end())
                    to->second->receivePacket(message.packet);
            }
        }
        return any;
    }
    // Runs the exchange until nothing moves: messages are delivered and every send manager
    // makes its passes, as its thread would.
    void run(int limit = 100000) {
        for (int i = 0; i < limit; ++i) {
            if (step())
                continue;
            for (auto& entry : participants)
                entry.second->send->processPass();
            if (!step())
                return;
        }
    }
    int count(unsigned char code, int from = 0) const {
        int n = 0;
        for (const WireMessage& message : log)
            if (message.code == code && (from == 0 || message.from == from))
                ++n;
        return n;
    }
    QList<unsigned char> codes(int from = 0) const {
        QList<unsigned char> out;
        for (const WireMessage& message : log)
            if (from == 0 || message.from == from)
                out.append(message.code);
        return out;
    }

    static WireMessage describe(int from, const QByteArray& packet) {
        WireMessage message;
        message.from = from;
        message.packet = packet;
        if (packet.size() > 2) {
            message.code = static_cast<unsigned char>(packet[1]);
            const int senderEnd = packet.indexOf('\0', 2);
            if (senderEnd > 0)
                message.to = packet.mid(senderEnd + 1, packet.indexOf('\0', senderEnd + 1) -
                                                           senderEnd - 1)
                                 .toInt();
        }
        return message;
    }

    std::map<int, std::unique_ptr<Participant>> participants;
};
