// pandello-sessionpeer: one participant in a process of its own, for the tests that run a
// presenter and a viewer as two processes. It creates or joins a session through the given
// web-service URLs and prints one line per event on standard output:
//     CREATED <key>, JOINED, RELAY, PASSWORD_ASKED, WAITING, FAILED <what>, CANCELLED, LEFT,
//     ID <own participant id> (after CREATED and JOINED), and for every module message received
//     MODULE <code> <sender> <payload in hexadecimal>
//     SYSMODULE <code> <sender> <payload in hexadecimal> (the codes the session routes itself)
//     CONTROL <packet in hexadecimal> (once a control packet was sent: each one received)
//     ENDED
// Commands on standard input script a participant the tools do not play:
//     control <packet in hexadecimal>             a packet on the control channel
//     module <code> presenter|<id> <hexadecimal>  a module message
// It leaves the session and ends when its standard input closes (or reads "quit").
//
//     pandello-sessionpeer create|join --url <url>... --pool <folder> [--key <key>]
//         [--password <session password>] [--ask-password <answer>] [--name <screen name>]
//         [--user <account>] [--user-password <password>]
#include "net/proxy/proxymanager.h"
#include "session/pdata.h"
#include "session/sessioncommunicator.h"
#include "tests/support/toolmain.h"

#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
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
               "[--user <account>] [--user-password <pw>]\n",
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
    QString pool, key, password, name = QStringLiteral("Peer"), user, userPassword;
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
        else
            return usage();
    }
    if (urls.isEmpty() || pool.isEmpty())
        return usage();

    ProxyManager::Instance()->initializeProxyConfigurationsPool(
        pool, QStringLiteral("connections.ini"), urls.value(0), urls.value(1));
    {
        SessionCommunicator session;
        listener.session = &session;
        session.setEventListener(&listener);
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
        std::string line;
        while (std::getline(std::cin, line) && line != "quit") {
            if (!line.empty() && !runCommand(session, reader, QString::fromStdString(line)))
                say(QStringLiteral("FAILED command ") + QString::fromStdString(line));
        }
        reader.stop();
        session.leaveSession();
        // The server confirms the leave; the relay loop then goes idle.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (session.getConnectionState() != SessionCommunicator::CS_IDLE &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        session.stop(true);
        session.setEventListener(nullptr);
    }
    ProxyManager::Delete();
    return 0;
}
