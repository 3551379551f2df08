// Shows the session layer's pieces: command names, two channels exchanging encrypted frames over
// loopback, a cursor shape on the wire and a short recording.
#include "runtime/datetime.h"
#include "runtime/socketsystem.h"
#include "session/pdata.h"
#include "session/sessionchannel.h"
#include "session/sessioncommands.h"
#include "session/sessionrecorder.h"
#include "session/veskcursor.h"
#include "tests/support/loopback.h"
#include "tools/driver/driverstep.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The packet is the module-message command, then the chat-send byte, then three texts ("7", "9"
// and the message), appended in that order.
QSharedPointer<PData> chatMessage(const char* text) {
    QSharedPointer<PData> packet = QSharedPointer<PData>::create(CMD_MODULE_MESSAGE);
    packet->append(static_cast<unsigned char>(MM_CHAT_DATA_SEND));
    packet->append("7");
    packet->append("9");
    packet->append(text);
    return packet;
}

void channels() {
    SocketSystem::initialize();
    LoopbackPair pair;

    ByteArray key;
    // The key is the 32 bytes 0 to 31, and both channels get the same one.
    for (int i = 0; i < 32; ++i)
        key.append(static_cast<unsigned char>(i));
    SessionChannel control;
    SessionChannel remote;
    control.attach(pair.client.getSocket(), key, false);
    remote.attach(pair.server.getSocket(), key, true);
    // The pair's sockets are set to 0 so the pair no longer refers to the sockets that the
    // channels now use.
    pair.client.setSocket(0);
    pair.server.setSocket(0);

    const QSharedPointer<PData> sent = chatMessage("Hello from the control channel");
    control.send(sent);
    // sendQueue() is called until it returns false, and between calls the loop waits up to 10 for
    // the socket to become writable.
    while (control.sendQueue())
        SocketSystem::canWrite(control.getSocket(), 10);
    QSharedPointer<PData> read;
    // The loop tries up to 100 times, waiting up to 20 each time, and stops at the first packet
    // that readIntoQueue returns.
    for (int turn = 0; turn < 100 && !read; ++turn)
        if (SocketSystem::canRead(remote.getSocket(), 20))
            read = remote.readIntoQueue();
    if (read)
        remote.putIntoReceiveQueue(read);
    // receive() is drained until it returns null, so any packet the channel queued itself, such as
    // a reconnect marker, is printed as well.
    for (QSharedPointer<PData> packet = remote.receive(); packet; packet = remote.receive()) {
        // The reconnect marker is the channel's own, named in the module table.
        const QString name = packet->data.items[0] == CHANNEL_RECONNECTED
                                 ? SessionCommands::getMsgCmdModule(CHANNEL_RECONNECTED)
                                 : SessionCommands::getMsgCmdControl(packet);
        std::printf("  received %-40s %d bytes\n", name.toLatin1().constData(), packet->data.count);
    }
}

void cursor() {
    QImage image(128, 128, QImage::Format_ARGB32);
    image.fill(qRgba(255, 255, 255, 200));
    // The image is 128 by 128, uniformly white with alpha 200, with the hot spot in its middle;
    // the printout shows the size and hot spot after serializing, which may differ from these.
    VeskCursor big(&image, 64, 64);
    QByteArray wire;
    big.serialize(wire);
    VeskCursor read;
    read.deserialize(reinterpret_cast<const unsigned char*>(wire.constData()), wire.size());
    std::printf("  cursor 128x128 hot (64,64) goes out as %dx%d hot (%d,%d): %d bytes\n",
                read.getWidth(), read.getHeight(), read.getHotX(), read.getHotY(), wire.size());
}

void recording() {
    QTemporaryDir folder;
    SessionRecorder recorder;
    recorder.setFolder(folder.path());
    recorder.setSessionKey("123-456-789");
    recorder.start();
    const unsigned char info[] = {RESP_SCREEN_INFO, 0x07, 0x80, 0x04, 0x38, 1, 100};
    // The mouse record is the response byte followed by two zero-terminated texts, "10" and "20".
    const unsigned char mouse[] = {RESP_MOUSE_INFO, '1', '0', 0, '2', '0', 0};
    recorder.onScreenData(info, sizeof info, 0);
    recorder.onControlData(mouse, sizeof mouse, 0);
    // The recording is stopped before the folder is listed, so the sizes printed are the files'
    // sizes after stopping.
    recorder.stop(false);
    for (const QFileInfo& file : QDir(folder.path()).entryInfoList(QDir::Files))
        std::printf("  recording %s: %lld bytes\n", file.fileName().toLatin1().constData(),
                    static_cast<long long>(file.size()));
}

void run() {
    std::printf("  codes: 40/61 is %s, screen 238 is %s\n",
                SessionCommands::getMsgCmdControl(chatMessage("")).toLatin1().constData(),
                SessionCommands::screenName(RESP_SCREEN_PAUSE));
    channels();
    cursor();
    recording();
}

// The name shares the "40" prefix with the proxy step, so the argument "40" runs both.
DriverStep step("40-session-channels", run);

} // namespace
