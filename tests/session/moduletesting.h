/*
 * Test support for module-message and moderation tests that runs a SessionCommunicator with no
 * connection and records what it does. The session's control channel is suspended, so its outgoing
 * packets reach the attached recorder, which keeps each one as bytes. Both file managers write one
 * line per transfer call into a shared, locked list. OfflineSession wires the recorder, listener
 * and managers together, feeds control packets in through receive(), and builds module-message
 * envelopes for them.
 */
#pragma once
// Shared pieces of the module-message and moderation tests: a session that keeps every packet it
// sends and every call it makes to its file managers, while its connection is away.

#include "tests/session/sessiontesting.h"

#include <QStringList>

#include <memory>
#include <mutex>

// Keeps each control packet handed to the recorder, as hexadecimal text.
class SentPackets : public NullSessionRecorder {
public:
    // Copies each packet into its own QByteArray under the lock, so the test can read packets()
    // from another thread.
    bool onControlData(const unsigned char* data, int length, unsigned short) override {
        std::lock_guard<std::mutex> lock(mutex);
        sent.append(QByteArray(reinterpret_cast<const char*>(data), length));
        return true;
    }
    // Only the sample count and channel count are kept, for example "cap 480 2".
    bool onAudioDataCap(const unsigned char*, int count, int channels, unsigned short) override {
        std::lock_guard<std::mutex> lock(mutex);
        audio.append(QStringLiteral("cap %1 %2").arg(count).arg(channels));
        return true;
    }
    bool onAudioDataSpk(const unsigned char*, int count, int channels, unsigned short) override {
        std::lock_guard<std::mutex> lock(mutex);
        audio.append(QStringLiteral("spk %1 %2").arg(count).arg(channels));
        return true;
    }
    QList<QByteArray> packets() const {
        // Returns a copy taken under the lock.
        std::lock_guard<std::mutex> lock(mutex);
        return sent;
    }
    QStringList hex() const {
        // Each packet becomes space-separated hex pairs, for example "28 05 31 00".
        QStringList out;
        for (const QByteArray& packet : packets())
            out.append(QString::fromLatin1(packet.toHex(' ')));
        return out;
    }
    QStringList audio;

private:
    mutable std::mutex mutex;
    QList<QByteArray> sent;
};

// One log line per call of either manager, "send ..." or "receive ...".
class ManagerCalls {
public:
    // Both managers of a session share one ManagerCalls, so their lines appear in a single order
    // of calls.
    void add(const QString& line) {
        std::lock_guard<std::mutex> lock(mutex);
        lines.append(line);
    }
    QStringList all() const {
        std::lock_guard<std::mutex> lock(mutex);
        return lines;
    }

private:
    mutable std::mutex mutex;
    QStringList lines;
};

inline QString bytesText(const unsigned char* data, int length) {
    // Latin-1 maps each byte to one character, so binary payload bytes survive as text.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data), length));
}

class LoggingSendManager : public IFileSendManager {
public:
    // The referenced ManagerCalls must outlive the manager.
    explicit LoggingSendManager(ManagerCalls& calls) : calls(calls) {}
    void initialize(SessionCommunicator*) override {}
    void setListener(IFileSend*) override {}
    void startThread() override {}
    void stopThread() override {}
    void sendFilesTo(int user, const Array<QString, int>& files) override {
        // For example, two files offered to user 7 give "send offer 7 2".
        calls.add(QStringLiteral("send offer %1 %2").arg(user).arg(files.getCount()));
    }
    void sendFilesTo(const Array<int, int>& users, const Array<QString, int>& files) override {
        calls.add(
            QStringLiteral("send offer list %1 %2").arg(users.getCount()).arg(files.getCount()));
    }
    void sendFile(int user, const QString& path, const QString& saveName) override {
        // The path and save name are filled in together by the two-argument arg.
        calls.add(QStringLiteral("send file %1 %2 %3").arg(user).arg(path, saveName));
    }
    void onAck(int user, const unsigned char* data, int length) override {
        calls.add(QStringLiteral("send ack %1 %2").arg(user).arg(bytesText(data, length)));
    }
    void onResume(int user, const unsigned char* data, int length) override {
        calls.add(QStringLiteral("send resume %1 %2").arg(user).arg(bytesText(data, length)));
    }
    void onSendFileDeclined(int user, const QString& path, const QString& screenName) override {
        calls.add(QStringLiteral("send declined %1 %2 %3").arg(user).arg(path, screenName));
    }
    void cancelUserTransfers(int user) override {
        calls.add(QStringLiteral("send cancel %1").arg(user));
    }
    void cancelAllTransfers() override { calls.add(QStringLiteral("send cancel all")); }
    void onSessionReconnected() override {}
    ManagerCalls& calls;
};

class LoggingReceiveManager : public IFileReceiveManager {
public:
    explicit LoggingReceiveManager(ManagerCalls& calls) : calls(calls) {}
    void initialize(SessionCommunicator*) override {}
    void setListener(IFileReceive*) override {}
    void setOfferPolicy(FileOfferPolicy) override {}
    // Each file becomes name|path|size|time, for example "receive offer 3
    // [a.txt|/tmp/a.txt|12|0]".
    void onFileRequest(int user, const Array<FileRequestInfo, int>& files) override {
        QStringList described;
        for (int i = 0; i < files.getCount(); ++i)
            described.append(QStringLiteral("%1|%2|%3|%4")
                                 .arg(files.items[i].name, files.items[i].path)
                                 .arg(files.items[i].size)
                                 .arg(files.items[i].time));
        calls.add(QStringLiteral("receive offer %1 [%2]").arg(user).arg(described.join(", ")));
    }
    void onFileAccepted(int user, const QString& name, long long size, const QString& savePath,
                        unsigned long long time) override {
        // The line has the user, name, size, save path and time, separated by spaces.
        calls.add(QStringLiteral("receive accepted %1 %2 %3 %4 %5")
                      .arg(user)
                      .arg(name)
                      .arg(size)
                      .arg(savePath)
                      .arg(time));
    }
    void onFileStart(int user, const unsigned char* data, int length) override {
        calls.add(QStringLiteral("receive start %1 %2").arg(user).arg(bytesText(data, length)));
    }
    void onFileData(int user, const unsigned char* data, int length) override {
        calls.add(QStringLiteral("receive data %1 %2").arg(user).arg(bytesText(data, length)));
    }
    void onFileEnd(int user, const unsigned char* data, int length) override {
        calls.add(QStringLiteral("receive end %1 %2").arg(user).arg(bytesText(data, length)));
    }
    void onResumeRequest(int user, const unsigned char* data, int length) override {
        calls.add(QStringLiteral("receive resume %1 %2").arg(user).arg(bytesText(data, length)));
    }
    void cancelUserTransfers(int user) override {
        calls.add(QStringLiteral("receive cancel %1").arg(user));
    }
    void cancelAllTransfers() override { calls.add(QStringLiteral("receive cancel all")); }
    void onSessionReconnected() override {}
    ManagerCalls& calls;
};

// A session without a connection whose sent packets, listener calls and manager calls are kept.
class OfflineSession {
public:
    OfflineSession() {
        // Its connection is away and being made again: what it says waits in the control
        // channel, and the recorder sees it.
        session.controlChannel.suspend();
        // The listener and the recorder are members declared before session, so they already exist
        // when they are attached.
        session.setEventListener(&listener);
        session.setRecorder(&sent);
        // The session owns both managers; each logs into this object's managers member.
        session.setFileManagers(std::make_unique<LoggingSendManager>(managers),
                                std::make_unique<LoggingReceiveManager>(managers));
    }
    // Detaches the recorder before anything is torn down, so nothing the session does from here on
    // reaches it.
    ~OfflineSession() { session.setRecorder(nullptr); }
    // Hands a received control packet to the dispatch.
    void receive(const QByteArray& bytes) {
        // Wraps the bytes in a PData and passes it to the same handler that control data from the
        // connection reaches.
        session.onControlData(QSharedPointer<PData>::create(
            reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size()));
    }
    // The envelope of a received module message (the server has stamped the sender).
    static QByteArray envelope(unsigned char code, int sender, const QList<int>& recipients,
                               const QByteArray& payload = QByteArray()) {
        // Layout: the byte 40, the module code, the sender as decimal text ending in NUL, each
        // recipient the same way, one more NUL to end the list, then the payload. For code 5,
        // sender 2 and recipients {3}, the bytes are 40, 5, "2", 0, "3", 0, 0, followed by the
        // payload.
        QByteArray bytes(1, char(40));
        bytes.append(char(code));
        bytes.append(QByteArray::number(sender)).append('\0');
        for (int recipient : recipients)
            bytes.append(QByteArray::number(recipient)).append('\0');
        bytes.append('\0');
        return bytes + payload;
    }

    // Declared before session so they are constructed before it and destroyed after it, since the
    // session holds references to all three.
    ManagerCalls managers;
    RecordingListener listener;
    SentPackets sent;
    SessionCommunicator session;
};
