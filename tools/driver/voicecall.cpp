// "pandello-driver voice": the caller's side of the voice client in a process of its own, as the
// controller drives it, so two drivers hold a call through a voice server.
//
//     pandello-driver voice --port N [--address A] [--password TEXT] [--id N] --channel NAME
//         [--channel-password TEXT] [--max N] [--mode null|pulse] [--playback ID]
//         [--capture ID] [--tap FILE] [--list]
//
// It prints every signal of the voice client as one line, "devices <playback id> <capture id>"
// once its devices are open, and with --list only the devices of both directions with the
// defaults. It leaves (with the quit message "Leaving") when its standard input ends.
// Step 85-voice-call runs a server and two drivers in null mode and prints the call's figures.
#include "tests/support/toolprocess.h"
#include "tests/voicesdk/toneanalysis.h"
#include "tools/driver/driverstep.h"
#include "voice/audioclient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <mutex>

#include <unistd.h>

using tools::ts3sdk::AUDIOClient;

namespace {

// Serializes whole lines on standard output, so if say is called from more than one thread, their
// lines never interleave.
std::mutex outputMutex;

// Adds the newline, converts to the local 8-bit encoding and flushes at once, so a process reading
// this one's output line by line sees each event as soon as it happens.
void say(const QString& line) {
    std::lock_guard<std::mutex> lock(outputMutex);
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

// Fields of an output line are separated by '|', so {"a", "", "c"} becomes "a||c" and empty fields
// stay countable.
QString joined(const QStringList& parts) {
    return parts.join(QLatin1Char('|'));
}
QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Every client signal as one line.
void printSignals(AUDIOClient* c, QObject* context) {
    using C = AUDIOClient;
    // Each connection is owned by context, so every lambda is disconnected when context is
    // destroyed.
    QObject::connect(c, &C::ts3client_disconnected, context, [] { say("disconnected"); });
    QObject::connect(c, &C::ts3client_connecting, context, [] { say("connecting"); });
    QObject::connect(c, &C::ts3client_connected, context, [] { say("connected"); });
    QObject::connect(c, &C::ts3client_connection_establishing, context,
                     [] { say("establishing"); });
    QObject::connect(c, &C::ts3client_connection_established, context, [] { say("established"); });
    // qOverload selects the overload with exactly these parameter types, since the name alone
    // would be ambiguous.
    QObject::connect(c, qOverload<QString, QString>(&C::ts3client_onNewChannel_Event), context,
                     [](QString n, QString p) {
                         say("newChannel " + joined({n, p}));
                     });
    QObject::connect(c,
                     qOverload<QString, QString, QString>(&C::ts3client_onNewChannelCreated_Event),
                     context, [](QString n, QString p, QString i) {
                         say("created " + joined({n, p, i}));
                     });
    QObject::connect(c, qOverload<QString, QString>(&C::ts3client_onDelChannel_Event), context,
                     [](QString n, QString i) {
                         say("deleted " + joined({n, i}));
                     });
    QObject::connect(c, qOverload<QString, QString, QString>(&C::ts3client_onChannelMove_Event),
                     context, [](QString n, QString p, QString i) {
                         say("channelMove " + joined({n, p, i}));
                     });
    QObject::connect(c,
                     qOverload<QString, QString, QString, bool>(&C::ts3client_onClientMove_Event),
                     context, [](QString who, QString from, QString to, bool local) {
                         say("move " + joined({who, from, to, flag(local)}));
                     });
    using Six = void (C::*)(QString, QString, QString, QString, QString, bool);
    // Builds one printing lambda per label; the captured name is a string literal, so it outlives
    // every call.
    const auto six = [](const char* name) {
        return [name](QString a, QString b, QString d, QString e, QString f, bool local) {
            say(QString::fromLatin1(name) + QLatin1Char(' ') +
                joined({a, b, d, e, f, flag(local)}));
        };
    };
    // static_cast to the Six member-pointer type picks the overload taking five strings and a
    // bool, as qOverload does above.
    QObject::connect(c, static_cast<Six>(&C::ts3client_onClientMoveMoved_Event), context,
                     six("moved"));
    QObject::connect(c, static_cast<Six>(&C::ts3client_onClientKickFromChannel_Event), context,
                     six("kickChannel"));
    QObject::connect(c, static_cast<Six>(&C::ts3client_onClientKickFromServer_Event), context,
                     six("kickServer"));
    QObject::connect(
        c, qOverload<QString, bool, int, bool>(&C::ts3client_onTalkStatusChange_Event), context,
        [](QString who, bool talking, int whisper, bool local) {
            // The "talk " prefix is what step 85-voice-call waits for to know the listener hears
            // the talker.
            say("talk " + joined({who, flag(talking), QString::number(whisper), flag(local)}));
        });
    QObject::connect(c, qOverload<bool>(&C::ts3client_onUpdateChannel_Event), context,
                     [](bool local) { say("updated " + flag(local)); });
    QObject::connect(c, qOverload<bool>(&C::ts3client_onUpdateChannelEdited_Event), context,
                     [](bool local) { say("edited " + flag(local)); });
    QObject::connect(c, qOverload<QString>(&C::ts3client_onServerStop_Event), context,
                     [](QString message) { say("serverStop " + message); });
    QObject::connect(c, &C::ts3client_onSoundDeviceListChanged_Signal, context,
                     [](int playOrCap) { say("devicesChanged " + QString::number(playOrCap)); });
}

// Returns the word after the first occurrence of name, else fallback: {"--port", "9987"} gives
// "9987", while {"--port"} alone, with nothing after it, gives fallback.
QString option(const QStringList& args, const QString& name, const QString& fallback = QString()) {
    const int at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : fallback;
}

// Returns 2 for bad arguments, 1 when setup fails and 0 after the event loop ends normally.
int runVoice(const QStringList& args) {
    const QString mode = option(args, "--mode", "null");
    if (mode != QLatin1String("null") && mode != QLatin1String("pulse")) {
        std::fprintf(stderr, "pandello-driver voice: --mode is null or pulse\n");
        return 2;
    }
    // Exported before the client is created, overwriting any inherited value.
    setenv("PVSDK_SOUND_MODES", mode.toLatin1().constData(), 1);
    bool portOk = false;
    const uint port = option(args, "--port").toUInt(&portOk);
    const QString channel = option(args, "--channel");
    // toUInt fails on text such as "abc", and 0 or anything above 65535 is no usable port, so all
    // of these are rejected with the missing channel.
    if (!portOk || port == 0 || port > 65535 || channel.isEmpty()) {
        std::fprintf(stderr, "pandello-driver voice: --port and --channel are needed\n");
        return 2;
    }
    const QString address = option(args, "--address", "127.0.0.1");
    const QString password = option(args, "--password");
    const QString channelPassword = option(args, "--channel-password");
    // Without --id the process id serves as nickname, so two drivers on one machine still differ.
    const QString nickname = option(args, "--id", QString::number(::getpid()));
    // A non-numeric --max gives 0 through toInt.
    const int maxClients = option(args, "--max", "16").toInt();
    const QString tapPath = option(args, "--tap");
    const bool listOnly = args.contains(QStringLiteral("--list"));

    // The identity lives in a private folder of this run only.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // Only the owner may read, write or enter the folder holding the identity.
    QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    AUDIOClient* client = AUDIOClient::Instance();
    QObject context;
    // Connected before Initialise and connectServer, so signals emitted during setup are printed
    // too.
    printSignals(client, &context);

    std::unique_ptr<QFile> tap;
    std::mutex tapMutex;
    if (!tapPath.isEmpty()) {
        tap = std::make_unique<QFile>(tapPath);
        if (!tap->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "pandello-driver voice: cannot write %s\n",
                         tapPath.toLocal8Bit().constData());
            return 1;
        }
        // A direct connection runs the lambda on whichever thread emits the signal, so tapMutex
        // keeps writes whole; bytes counts two bytes per sample per channel, e.g. 480 samples in
        // stereo give 1920 bytes, and a null or shorter buffer is skipped.
        QObject::connect(
            client, &AUDIOClient::ts3client_onEditMixedPlaybackVoiceDataEvent_Signal, &context,
            [&](QSharedPointer<QByteArray> buffer, int samples, int channels) {
                std::lock_guard<std::mutex> lock(tapMutex);
                const qint64 bytes = qint64(samples) * channels * 2;
                if (buffer && bytes <= buffer->size())
                    tap->write(buffer->constData(), bytes);
            },
            Qt::DirectConnection);
    }

    bool ok = false;
    // Initialise reports success through ok and returns the identity, which is then kept in the
    // private folder.
    const QString identity = client->Initialise(QString(), home.path() + "/audio", ok);
    if (!ok) {
        say("FAILED initialise");
        return 1;
    }
    QFile identityFile(home.path() + "/identity");
    if (identityFile.open(QIODevice::WriteOnly))
        identityFile.write(identity.toUtf8());
    identityFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner);

    // Runs once the driver is in its channel; a custom device that fails to initialise falls back
    // to the default one, and the line ends in " FAILED" if either open failed.
    auto openDevices = [&] {
        const QString playbackId = option(args, "--playback");
        const QString captureId = option(args, "--capture");
        if (!client->initialiseCustomDevicePlayBack(playbackId))
            client->initialiseDefaultDevicePlayBack();
        if (!client->initialiseCustomDeviceCapture(captureId))
            client->initialiseDefaultDeviceCapture();
        const bool played = playbackId.isEmpty() ? client->openDefaultDevicePlayBack()
                                                 : client->openCustomDevicePlayBack(playbackId);
        // The stored settings' defaults.
        const QString echo = "true", denoise = "true", vad = "-20.0";
        const bool captured = captureId.isEmpty()
                                  ? client->openDefaultDeviceCapture(echo, denoise, vad)
                                  : client->openCustomDeviceCapture(captureId, echo, denoise, vad);
        // Step 85-voice-call waits for this "devices " line before it goes on.
        say(QStringLiteral("devices %1 %2%3")
                .arg(client->getSelectedDevicePlayBackDescriptor(),
                     client->getSelectedDeviceCaptureDescriptor(),
                     played && captured ? QString() : QStringLiteral(" FAILED")));
    };

    // Ensures devices are opened only on the first local move into the channel, not on later
    // moves.
    bool inChannel = false;
    QObject::connect(client, &AUDIOClient::ts3client_connection_established, &context, [&] {
        // With --list the driver prints each direction's devices and defaults, then quits without
        // joining; each pair stops at the shorter of the id and name lists.
        if (listOnly) {
            char empty[] = "";
            const QStringList playIds = client->getDevicePlaybackListDescriptors2(empty);
            const QStringList playNames = client->getDevicePlaybackListNames2(empty);
            const QStringList capIds = client->getDeviceCaptureListDescriptors2(empty);
            const QStringList capNames = client->getDeviceCaptureListNames2(empty);
            for (int i = 0; i < playIds.size() && i < playNames.size(); ++i)
                say("playback " + joined({playIds[i], playNames[i]}));
            for (int i = 0; i < capIds.size() && i < capNames.size(); ++i)
                say("capture " + joined({capIds[i], capNames[i]}));
            say("default playback " + client->getDefaultDevicePlayBackDescriptor());
            say("default capture " + client->getDefaultDeviceCaptureDescriptor());
            QCoreApplication::quit();
            return;
        }
        // The channel is created only when its name is not found in the channel list text, using
        // codec and finetune derived from quality bar value 8.
        if (!client->getChannelListAsString().contains(channel)) {
            const int bar = 8;
            if (!client->createChannel(
                    channel, "", "", channelPassword, AUDIOClient::getCodecFromQualityBarValue(bar),
                    AUDIOClient::getFinetuneFromQualityBarValue(bar), maxClients))
                say("FAILED create");
        }
        // The join runs from the event loop 100 ms later and is dropped if context is already
        // gone.
        QTimer::singleShot(100, &context, [&] {
            if (!client->channelJoin(channel, channelPassword))
                say("FAILED join");
        });
    });
    QObject::connect(
        client,
        qOverload<QString, QString, QString, bool>(&AUDIOClient::ts3client_onClientMove_Event),
        &context, [&](QString, QString, QString to, bool local) {
            // Only the local client's own move into the named channel counts; moves of other
            // clients are ignored.
            if (local && to == channel && !inChannel) {
                inChannel = true;
                openDevices();
            }
        });
    QObject::connect(client, &AUDIOClient::ts3client_disconnected, &context, [&] {
        // Quits only when the client reports it is no longer connected.
        if (!client->isConnected())
            QCoreApplication::quit();
    });

    // The end of standard input (or "quit") ends the call; read on this thread, so no other
    // thread posts to the event loop.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    // Input accumulates in pending, so "quit\n" is found even when split across reads; a read of 0
    // or less (end of input or error) also ends the run, and disabling the notifier stops further
    // activations at end of input.
    QObject::connect(&input, &QSocketNotifier::activated, &context, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n > 0)
            pending.append(buffer, int(n));
        if (n <= 0 || pending.contains("quit\n")) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });

    QString defaultChannelPassword;
    // On failure the client is deleted here, since the normal teardown after exec is never
    // reached.
    if (!client->connectServer(address, nickname, password, defaultChannelPassword, port)) {
        say("FAILED connect");
        AUDIOClient::Delete();
        return 1;
    }
    QCoreApplication::exec();
    // Devices are closed only if openDevices ran.
    if (inChannel) {
        client->closeCustomDevicePlayBack(QString());
        client->closeCustomDeviceCapture(QString());
    }
    // Destroying the client leaves the server with "Leaving".
    AUDIOClient::Delete();
    return 0;
}

} // namespace

// argv[0] is the program and argv[1] the subcommand, so options start at index 2.
int runVoiceCommand(int argc, char** argv) {
    QStringList args;
    for (int i = 2; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return runVoice(args);
}

static DriverStep step("85-voice-call", [] {
    // Set in this process so the server and both drivers it starts inherit null sound mode.
    setenv("PVSDK_SOUND_MODES", "null", 1);
    ToolProcess server(QStringLiteral("pandello-voiceserver"),
                       {QStringLiteral("--password"), QStringLiteral("call-secret")});
    // The server's line reads "port N"; mid(5) keeps only N.
    const QString portLine = server.waitForLine(QStringLiteral("port "));
    if (portLine.isEmpty()) {
        std::printf("voice server FAILED to start\n");
        return;
    }
    QTemporaryDir dir;
    const QString tapPath = dir.filePath(QStringLiteral("listener.tap"));
    const QStringList common{
        "voice",     "--port", portLine.mid(5),      "--password", "call-secret",
        "--channel", "4711",   "--channel-password", "room",       "--max",
        "4"};
    // The talker captures a test tone and must have its devices open before the listener starts,
    // so it is already in the channel.
    ToolProcess talker(QStringLiteral("pandello-driver"),
                       common + QStringList{"--id", "1001", "--capture", "test_tone"});
    if (talker.waitForLine(QStringLiteral("devices ")).isEmpty()) {
        std::printf("talker FAILED to open its devices\n");
        return;
    }
    ToolProcess listener(QStringLiteral("pandello-driver"),
                         common + QStringList{"--id", "1002", "--tap", tapPath});
    const QString devices = listener.waitForLine(QStringLiteral("devices "));
    std::printf("listener %s\n", devices.toLocal8Bit().constData());
    // After the listener's first "talk " line, 1.5 s of audio is left to reach the listener's tap.
    listener.waitForLine(QStringLiteral("talk "));
    QThread::msleep(1500);
    talker.finish();
    // The next "move " line the listener prints is reported as what it saw after the talker
    // finished.
    const QString left = listener.waitForLine(QStringLiteral("move "));
    std::printf("listener saw: %s\n", left.toLocal8Bit().constData());
    listener.finish();
    server.waitForLine(QStringLiteral("quit "));
    server.finish();
    // Waits up to 2000 for the server's packet count after it is finished.
    const QString packets = server.waitForLine(QStringLiteral("voice packets"), 2000);
    // Fits the test tone to the left channel of the listener's raw tap, giving correlation, lag in
    // milliseconds and frequency.
    const ToneFit fit = fitTestTone(leftChannel(readRawSamples(tapPath.toStdString())));
    std::printf("server: %s\n", packets.toLocal8Bit().constData());
    std::printf("tone in the listener's tap: correlation %.3f at lag %.1f ms, %.2f Hz\n",
                fit.correlation, fit.lagMs, fit.hz);
});
