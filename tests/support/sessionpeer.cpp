// pandello-sessionpeer: one participant in a process of its own, for the tests that run a
// presenter and a viewer as two processes. It creates or joins a session through the given
// web-service URLs and prints one line per event on standard output:
//     CREATED <key>, JOINED, RELAY, PASSWORD_ASKED, WAITING, FAILED <what>, CANCELLED, LEFT,
//     ID <own participant id> (after CREATED and JOINED), and for every module message received
//     MODULE <code> <sender> <payload in hexadecimal>
//     SYSMODULE <code> <sender> <payload in hexadecimal> (the codes the session routes itself,
//     file transfer's aside)
//     CONTROL <packet in hexadecimal> (once a control packet was sent: each one received)
//     ENDED
// and for file transfer, with the real managers (`send` or `receive` names the side, <peer> the
// other participant):
//     FILE OFFER <sender> <count of files>      an offer came (accepted with --accept-into,
//                                               declined without it)
//     FILE STARTED send|receive <peer>
//     FILE PROGRESS send|receive <peer> <total percent>   (when the percentage changes)
//     FILE COMPLETED send|receive <peer>
//     FILE CANCELLED send|receive <peer>        the transfers with that peer ended unfinished
//     FILE DECLINED <screen name>               that participant declined our offer
// Commands on standard input script a participant the tools do not play:
//     control <packet in hexadecimal>             a packet on the control channel
//     module <code> presenter|<id> <hexadecimal>  a module message
//     offer presenter|<id> <path>...              offers files (paths without spaces)
//     cancel presenter|<id>|all                   cancels the transfers with one or all
// It leaves the session and ends when its standard input closes (or reads "quit").
//
//     pandello-sessionpeer create|join --url <url>... --pool <folder> [--key <key>]
//         [--password <session password>] [--ask-password <answer>] [--name <screen name>]
//         [--user <account>] [--user-password <password>] [--accept-into <folder>]
#include "filetransfer/filereceivemanager.h"
#include "filetransfer/filesendmanager.h"
#include "net/proxy/proxymanager.h"
#include "session/pdata.h"
#include "session/sessioncommands.h"
#include "session/sessioncommunicator.h"
#include "tests/support/toolmain.h"

#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace {

using toolmain::say;

class PeerListener : public NullSessionEventListener {
public:
    SessionCommunicator* session = nullptr;
    QString passwordAnswer;
    bool answerPassword = false;

    void onSessionCreated(const QString& key, int, int) override {
        say(QStringLiteral("CREATED ") + key);
        sayId();
        say(QStringLiteral("RELAY"));
    }
    void onJoinSuccess() override {
        say(QStringLiteral("JOINED"));
        sayId();
        say(QStringLiteral("RELAY"));
    }
    void onModuleMessage(int sender, unsigned char code, const unsigned char* data,
                         int length) override {
        const QByteArray payload(reinterpret_cast<const char*>(data), data ? length : 0);
        say(QStringLiteral("MODULE %1 %2 %3")
                .arg(code)
                .arg(sender)
                .arg(QString::fromLatin1(payload.toHex())));
    }
    void onSysModuleMessage(int sender, unsigned char code, const unsigned char* data,
                            int length) override {
        // The file managers handle these; their own lines say what happened.
        if (code >= MM_REQ_FILE_SEND && code <= MM_FILE_SEND_RESUME_RESP)
            return;
        const QByteArray payload(reinterpret_cast<const char*>(data), data ? length : 0);
        say(QStringLiteral("SYSMODULE %1 %2 %3")
                .arg(code)
                .arg(sender)
                .arg(QString::fromLatin1(payload.toHex())));
    }
    void sayId() { say(QStringLiteral("ID %1").arg(session->partyId.load())); }
    void onJoinFailed(int code, const QString& reason) override {
        say(QStringLiteral("FAILED join %1 %2").arg(code).arg(reason));
    }
    void onJoinCancelled() override { say(QStringLiteral("CANCELLED")); }
    void onServerUnreachable() override { say(QStringLiteral("FAILED unreachable")); }
    void onUnableToCommunicate() override { say(QStringLiteral("FAILED communication")); }
    void onDistributedServersError(int code) override {
        say(QStringLiteral("FAILED service %1").arg(code));
    }
    void onWaitingOrganizer(const char*) override { say(QStringLiteral("WAITING")); }
    void onPasswordProtectedSession() override {
        say(QStringLiteral("PASSWORD_ASKED"));
        if (answerPassword)
            session->supplyPassword(passwordAnswer);
        else
            session->leaveSession();
    }
    void onSessionLeft() override { say(QStringLiteral("LEFT")); }
    void onSessionEnded() override { say(QStringLiteral("ENDED")); }
};

// Work for the main thread, in order: the command lines read from standard input and the
// answers to offers (the managers report on the session's threads with their locks held, so an
// answer is never given from inside a report).
class Jobs {
public:
    void push(std::function<void()> job) {
        std::lock_guard<std::mutex> lock(mutex);
        queue.push_back(std::move(job));
        wake.notify_one();
    }
    void close() {
        std::lock_guard<std::mutex> lock(mutex);
        closed = true;
        wake.notify_one();
    }
    // The next job; false once closed and nothing is left.
    bool next(std::function<void()>& job) {
        std::unique_lock<std::mutex> lock(mutex);
        wake.wait(lock, [this] { return closed || !queue.empty(); });
        if (queue.empty())
            return false;
        job = std::move(queue.front());
        queue.pop_front();
        return true;
    }

private:
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    bool closed = false;
};

// The lines of one side of file transfer, for either manager's reports; progress only when a
// peer's percentage changes.
template <class Reports>
class TransferLines : public Reports {
public:
    explicit TransferLines(const char* side) : side(QString::fromLatin1(side)) {}
    void onTransferStarted(int user) override { event("STARTED", user); }
    void onFilesCanceledForUser(int user) override {
        forget(user);
        event("CANCELLED", user);
    }
    void onTotalProgressUpdate(int user, int, const QString&, int, int totalPercent,
                               int) override {
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto last = lastPercent.find(user);
            if (last != lastPercent.end() && last->second == totalPercent)
                return;
            lastPercent[user] = totalPercent;
        }
        say(QStringLiteral("FILE PROGRESS %1 %2 %3").arg(side).arg(user).arg(totalPercent));
    }
    void onTransferCompleted(int user) override {
        forget(user);
        event("COMPLETED", user);
    }

private:
    void event(const char* what, int peer) {
        say(QStringLiteral("FILE %1 %2 %3").arg(QLatin1String(what), side).arg(peer));
    }
    void forget(int peer) {
        std::lock_guard<std::mutex> lock(mutex);
        lastPercent.erase(peer);
    }

    const QString side;
    std::mutex mutex;
    std::map<int, int> lastPercent;
};

class SendLines : public TransferLines<IFileSend> {
public:
    SendLines() : TransferLines("send") {}
    void onSendFileDeclined(const QString& screenName) override {
        say(QStringLiteral("FILE DECLINED ") + screenName);
    }
};

class ReceiveLines : public TransferLines<IFileReceive> {
public:
    ReceiveLines(SessionCommunicator& session, Jobs& jobs)
        : TransferLines("receive"), session(session), jobs(jobs) {}
    // Offers are accepted into this folder; declined while it is empty.
    QString acceptInto;
    // The screen name the answers carry.
    QString ownName;

    void onFileRequest(int user, const Array<FileRequestInfo, int>& files) override {
        say(QStringLiteral("FILE OFFER %1 %2").arg(user).arg(files.getCount()));
        const QString folder = acceptInto;
        Array<FileRequestInfo, int> offer = files;
        jobs.push([this, user, offer, folder]() mutable {
            session.acceptFileTransfer(user, ownName, folder, offer, !folder.isEmpty());
        });
    }

private:
    SessionCommunicator& session;
    Jobs& jobs;
};

// Prints every control packet received until stopped.
class ControlReader {
public:
    explicit ControlReader(SessionCommunicator& session) : session(session) {}
    ~ControlReader() { stop(); }
    void start() {
        if (!thread.joinable())
            thread = std::thread([this] { run(); });
    }
    void stop() {
        stopping = true;
        if (thread.joinable())
            thread.join();
    }

private:
    void run() {
        while (!stopping) {
            QSharedPointer<PData> packet;
            if (session.receiveControl(packet) > 0 && packet)
                say(QStringLiteral("CONTROL ") +
                    QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(packet->data.items),
                                                   packet->data.count)
                                            .toHex()));
        }
    }

    SessionCommunicator& session;
    std::atomic<bool> stopping{false};
    std::thread thread;
};

// One scripted command; false for a line it does not understand.
bool runCommand(SessionCommunicator& session, ControlReader& reader, const QString& line) {
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() == 2 && words[0] == QLatin1String("control")) {
        const QByteArray bytes = QByteArray::fromHex(words[1].toLatin1());
        if (bytes.isEmpty())
            return false;
        reader.start();
        session.controlChannel.send(QSharedPointer<PData>::create(
            reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size()));
        return true;
    }
    if (words.size() >= 2 &&
        (words[0] == QLatin1String("offer") || words[0] == QLatin1String("cancel"))) {
        bool idOk = true;
        const bool all = words[1] == QLatin1String("all");
        const int party = words[1] == QLatin1String("presenter") ? session.presenterId.load()
                          : all                                  ? 0
                                                                 : words[1].toInt(&idOk);
        if (!idOk)
            return false;
        if (words[0] == QLatin1String("cancel")) {
            if (words.size() != 2)
                return false;
            if (all)
                session.cancelAllFileTransfers();
            else
                session.cancelAllFileTransfers(party);
            return true;
        }
        if (all || words.size() < 3)
            return false;
        Array<QString, int> paths;
        for (int i = 2; i < words.size(); ++i)
            paths.append(words[i]);
        session.sendFilesTo(party, paths);
        return true;
    }
    if (words.size() >= 3 && words[0] == QLatin1String("module")) {
        bool codeOk = false, idOk = true;
        const int code = words[1].toInt(&codeOk);
        const int recipient = words[2] == QLatin1String("presenter") ? session.presenterId.load()
                                                                      : words[2].toInt(&idOk);
        const QByteArray bytes = QByteArray::fromHex(words.value(3).toLatin1());
        if (!codeOk || !idOk || code < 0 || code > 255)
            return false;
        session.sendModuleMessage(static_cast<unsigned char>(code), recipient,
                                  reinterpret_cast<const unsigned char*>(bytes.constData()),
                                  bytes.size());
        return true;
    }
    return false;
}

int usage() {
    std::fputs("usage: pandello-sessionpeer create|join --url <url>... --pool <folder> "
               "[--key <key>] [--password <pw>] [--ask-password <pw>] [--name <name>] "
               "[--user <account>] [--user-password <pw>] [--accept-into <folder>]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || (args[0] != QLatin1String("create") && args[0] != QLatin1String("join")))
        return usage();
    const bool create = args.takeFirst() == QLatin1String("create");

    QStringList urls;
    QString pool, key, password, name = QStringLiteral("Peer"), user, userPassword, acceptInto;
    PeerListener listener;
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (args.isEmpty())
            return usage();
        const QString value = args.takeFirst();
        if (option == QLatin1String("--url"))
            urls.append(value);
        else if (option == QLatin1String("--pool"))
            pool = value;
        else if (option == QLatin1String("--key"))
            key = value;
        else if (option == QLatin1String("--password"))
            password = value;
        else if (option == QLatin1String("--ask-password")) {
            listener.answerPassword = true;
            listener.passwordAnswer = value;
        } else if (option == QLatin1String("--name"))
            name = value;
        else if (option == QLatin1String("--user"))
            user = value;
        else if (option == QLatin1String("--user-password"))
            userPassword = value;
        else if (option == QLatin1String("--accept-into"))
            acceptInto = value;
        else
            return usage();
    }
    if (urls.isEmpty() || pool.isEmpty())
        return usage();

    ProxyManager::Instance()->initializeProxyConfigurationsPool(
        pool, QStringLiteral("connections.ini"), urls.value(0), urls.value(1));
    {
        SessionCommunicator session;
        Jobs jobs;
        SendLines sendLines;
        ReceiveLines receiveLines(session, jobs);
        receiveLines.acceptInto = acceptInto;
        receiveLines.ownName = name;
        listener.session = &session;
        session.setEventListener(&listener);
        session.setFileManagers(std::make_unique<FileSendManager>(),
                                std::make_unique<FileReceiveManager>());
        session.setFileSendListener(&sendLines);
        session.setFileReceiveListener(&receiveLines);
        session.applicationId = "Pandello+ 5.3.0 MAC [000000]";
        session.setScreenSizeProvider([] { return QSize(1024, 768); });
        for (const QString& url : urls)
            session.addServerUrl(url);
        session.initialize();
        session.start();
        if (create) {
            session.screenName = name;
            session.createSession(user, userPassword, key, password, false, false);
        } else {
            session.joinSession(user, key, password, name, false);
        }

        ControlReader reader(session);
        std::thread input([&] {
            std::string line;
            while (std::getline(std::cin, line) && line != "quit") {
                if (line.empty())
                    continue;
                jobs.push([&session, &reader, line] {
                    if (!runCommand(session, reader, QString::fromStdString(line)))
                        say(QStringLiteral("FAILED command ") + QString::fromStdString(line));
                });
            }
            jobs.close();
        });
        std::function<void()> job;
        while (jobs.next(job))
            job();
        input.join();
        reader.stop();
        session.leaveSession();
        // The server confirms the leave; the relay loop then goes idle.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (session.getConnectionState() != SessionCommunicator::CS_IDLE &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        session.stop(true);
        session.setFileSendListener(nullptr);
        session.setFileReceiveListener(nullptr);
        session.setEventListener(nullptr);
    }
    ProxyManager::Delete();
    return 0;
}
