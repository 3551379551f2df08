// pandello-localservice: the web service's session lookup and request catalogue and a session
// server on 127.0.0.1 in one process, so that the program and the tools can create and join sessions on one machine.
// README.md beside this file says what it serves and how a client is pointed at it.
//
//     pandello-localservice [--web-port N] [--session-port N] [--account NAME:PASSWORD]...
//                           [--update-version VERSION] [--welcome-picture FILE]
//                           [--welcome-time SECONDS] [--voice-password TEXT]
//
// With --welcome-picture the accounts' welcome-screen address names that picture, shown to the
// viewers of a session for --welcome-time seconds (10 unless given) after they join.
// It also runs the loopback voice server, whose clients log in with --voice-password (empty unless
// given), and answers the voice-credentials request with its address, port, maximum and the
// password's lower-case MD5 digest.
// It prints the web-service, session-server and voice-server addresses, one line each, then one
// line per create, join and leave, one per voice client that joins ("join <id> <nickname>") and
// quits ("quit <id> <nickname>: <quit message>"), and on reading "stats" the bytes the session server sent each
// participant; "hold-quits" makes the voice server take quits without answering them until
// "answer-quits". "reserve <key>" makes joins of that key wait for their organizer (the waiting
// lounge); "inject <party> <hex>" sends that participant a control packet. It ends on SIGINT,
// SIGTERM, "quit" or the end of its standard input.
#include "runtime/exception.h"
#include "tests/support/catalogueservice.h"
#include "tests/support/fakewebservice.h"
#include "tests/support/lookupservice.h"
#include "tests/support/sessionserver.h"
#include "tests/support/toolmain.h"
#ifdef PANDELLO_LOCAL_VOICE_SERVER
#include "tests/support/voiceserver.h"
#endif

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

using toolmain::say;

int usage(const char* why) {
    std::fprintf(stderr,
                 "pandello-localservice: %s\n"
                 "usage: pandello-localservice [--web-port N] [--session-port N] "
                 "[--account NAME:PASSWORD]... [--update-version VERSION] "
                 "[--welcome-picture FILE] [--welcome-time SECONDS] [--voice-password TEXT]\n",
                 why);
    return 2;
}

bool parsePort(const QString& text, uint16_t& port) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || value > 65535)
        return false;
    port = static_cast<uint16_t>(value);
    return true;
}

void printStats(const SessionServer& server) {
    const auto counts = server.bytesSent();
    say(QStringLiteral("stats %1").arg(counts.size()));
    for (const auto& entry : counts)
        say(QStringLiteral("sent %1 %2 %3")
                .arg(entry.first)
                .arg(entry.second)
                .arg(server.screenName(entry.first)));
}

// The waiting lounge's picture of a reserved session: a plain gradient, drawn without fonts.
QByteArray loungePicture() {
    QImage picture(480, 240, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(40 + x / 4, 90 + y / 4, 150));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// Reads commands until the input ends or a signal asks to stop; `voiceCommand` takes the voice
// server's, and says whether it knew the command.
void serveCommands(SessionServer& server, LookupService& lookup, FakeWebService& web, int stopFd,
                   const std::function<bool(const QString&)>& voiceCommand) {
    std::string pending;
    for (;;) {
        pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {stopFd, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0)
            continue;
        if (watched[1].revents & POLLIN) {
            signalfd_siginfo info;
            if (::read(stopFd, &info, sizeof info) == sizeof info)
                say(QStringLiteral("stopping on signal %1").arg(info.ssi_signo));
            return;
        }
        if (!(watched[0].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            say(QStringLiteral("stopping at the end of the input"));
            return;
        }
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const QString command = QString::fromLocal8Bit(pending.data(), static_cast<int>(end))
                                        .trimmed();
            pending.erase(0, end + 1);
            if (command == QLatin1String("stats")) {
                printStats(server);
            } else if (command.startsWith(QLatin1String("reserve "))) {
                const QString key = command.mid(8).trimmed().remove(QLatin1Char('-'));
                if (key.size() != 9 || !std::all_of(key.begin(), key.end(),
                                                    [](QChar c) { return c.isDigit(); })) {
                    say(QStringLiteral("reserve needs a 9-digit session key"));
                    continue;
                }
                web.setGetAnswer(QStringLiteral("/lounge.png"), loungePicture());
                lookup.reserve(key, web.address(QStringLiteral("/lounge.png?1:lounge")));
                say(QStringLiteral("reserved %1").arg(key));
            } else if (command.startsWith(QLatin1String("inject "))) {
                // A control packet as the server would relay it, for a peer that cannot make
                // its program send it.
                const QStringList parts = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                bool ok = parts.size() == 3;
                const int party = ok ? parts[1].toInt(&ok) : 0;
                const QByteArray packet = QByteArray::fromHex(parts.value(2).toLatin1());
                if (!ok || party <= 0 || packet.isEmpty() ||
                    packet.toHex() != parts.value(2).toLatin1().toLower()) {
                    say(QStringLiteral("inject needs a participant and the packet in hex"));
                    continue;
                }
                say(server.inject(party, SessionServer::CONTROL, packet)
                        ? QStringLiteral("injected %1").arg(party)
                        : QStringLiteral("not injected %1").arg(party));
            } else if (command == QLatin1String("quit")) {
                say(QStringLiteral("stopping on quit"));
                return;
            } else if (!command.isEmpty() && !voiceCommand(command)) {
                say(QStringLiteral("unknown command: %1 (stats, reserve <key>, inject <party> <hex>, "
                                   "hold-quits, answer-quits, quit)")
                        .arg(command));
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // Blocked before any thread starts, so every thread inherits the mask and the stopFd wait
    // for the command loop; broken connections of the services must not end the process.
    const int stopFd = toolmain::blockStopSignals();

    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    uint16_t webPort = 0;
    uint16_t sessionPort = 0;
    std::vector<std::pair<QString, QString>> accounts;
    // The update file names the program's own version: its start-up check finds nothing newer.
    QString updateVersion = QString::fromLatin1(CatalogueService::PROGRAM_VERSION);
    QByteArray welcomePicture;
    int welcomeSeconds = 10;
    QString voicePassword;
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--help") || option == QLatin1String("-h"))
            return usage("the local web service and session server");
        if (args.isEmpty())
            return usage("an option without its value");
        const QString value = args.takeFirst();
        if (option == QLatin1String("--web-port")) {
            if (!parsePort(value, webPort))
                return usage("--web-port needs a port number (0 to 65535)");
        } else if (option == QLatin1String("--session-port")) {
            if (!parsePort(value, sessionPort))
                return usage("--session-port needs a port number (0 to 65535)");
        } else if (option == QLatin1String("--account")) {
            const int colon = value.indexOf(QLatin1Char(':'));
            if (colon <= 0)
                return usage("--account needs NAME:PASSWORD");
            accounts.emplace_back(value.left(colon), value.mid(colon + 1));
        } else if (option == QLatin1String("--update-version")) {
            if (value.isEmpty())
                return usage("--update-version needs a version text");
            updateVersion = value;
        } else if (option == QLatin1String("--welcome-picture")) {
            QFile file(value);
            if (!file.open(QIODevice::ReadOnly))
                return usage("--welcome-picture needs a readable picture file");
            welcomePicture = file.readAll();
        } else if (option == QLatin1String("--welcome-time")) {
            bool ok = false;
            welcomeSeconds = value.toInt(&ok);
            if (!ok || welcomeSeconds < 0)
                return usage("--welcome-time needs a number of seconds");
        } else if (option == QLatin1String("--voice-password")) {
            voicePassword = value;
        } else {
            return usage("unknown option");
        }
    }
    if (accounts.empty())
        accounts.emplace_back(QStringLiteral("demo"), QStringLiteral("demo"));

    std::unique_ptr<FakeWebService> web;
    std::unique_ptr<SessionServer> server;
    try {
        server = std::make_unique<SessionServer>(sessionPort);
        web = std::make_unique<FakeWebService>(webPort);
    } catch (Exception&) {
        std::fprintf(stderr,
                     "pandello-localservice: cannot listen on 127.0.0.1 port %d or %d "
                     "(in use?)\n",
                     webPort, sessionPort);
        return 1;
    }
    // A service that runs for hours must not keep every packet a participant sends.
    server->setKeepPackets(false);
    server->setObserver([](const char* event, int party, const QString& name) {
        say(QStringLiteral("%1 %2 %3").arg(QLatin1String(event)).arg(party).arg(name));
    });
    LookupService lookup(*web, *server);
    lookup.setCreateObserver([](const LookupService::Session& session) {
        say(QStringLiteral("create %1 id %2%3")
                .arg(session.key)
                .arg(session.id)
                .arg(session.passwordWire.isEmpty() ? QString()
                                                    : QStringLiteral(" password-protected")));
    });
    // Every other request of the program (profiles, scheduled sessions, voice and telephone
    // credentials, dial-in lists, the sign-up page) gets the catalogue's answer.
    auto catalogue = std::make_unique<CatalogueService>(*web);
    catalogue->serveUpdateFile(updateVersion);
    for (const auto& account : accounts)
        web->addAccount(account.first, account.second);
    if (!welcomePicture.isEmpty()) {
        // The time travels in the address, after the last colon of its query.
        web->setGetAnswer(QStringLiteral("/welcome.png"), welcomePicture);
        catalogue->setPicturePaths(QString(),
                                   QStringLiteral("/welcome.png?1:%1").arg(welcomeSeconds),
                                   QString());
    }

#ifdef PANDELLO_LOCAL_VOICE_SERVER
    std::unique_ptr<LoopbackVoiceServer> voice;
    try {
        LoopbackVoiceServer::Options options;
        options.password = voicePassword.toStdString();
        options.report = [](const std::string& line) { say(line); };
        voice = std::make_unique<LoopbackVoiceServer>(options);
    } catch (std::exception& error) {
        std::fprintf(stderr, "pandello-localservice: no voice server: %s\n", error.what());
        return 1;
    }
    // The service hands out the digest; the program compares it with its own setting.
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(voicePassword.toUtf8(), QCryptographicHash::Md5).toHex());
    catalogue->setVoiceCredentials(QStringLiteral("127.0.0.1"), digest, voice->port(), 32);
#else
    if (!voicePassword.isEmpty())
        return usage("--voice-password needs the voice library, which this build leaves out");
#endif

    say(QStringLiteral("web service: %1").arg(web->url()));
    say(QStringLiteral("session server: 127.0.0.1:%1").arg(server->port()));
#ifdef PANDELLO_LOCAL_VOICE_SERVER
    say(QStringLiteral("voice server: 127.0.0.1:%1").arg(voice->port()));
#endif
    std::function<bool(const QString&)> voiceCommand = [](const QString&) { return false; };
#ifdef PANDELLO_LOCAL_VOICE_SERVER
    // Quits taken but not answered until told: a test makes a voice client wait for the answer.
    voiceCommand = [&voice](const QString& command) {
        const bool hold = command == QLatin1String("hold-quits");
        if (!hold && command != QLatin1String("answer-quits"))
            return false;
        voice->holdQuitAnswers(hold);
        say(hold ? QStringLiteral("holding quits") : QStringLiteral("answering quits"));
        return true;
    };
#endif
    serveCommands(*server, lookup, *web, stopFd, voiceCommand);
#ifdef PANDELLO_LOCAL_VOICE_SERVER
    voice.reset();
#endif
    // The catalogue takes its handlers off the web service, which must still be there.
    catalogue.reset();
    web.reset();
    server.reset();
    ::close(stopFd);
    return 0;
}
