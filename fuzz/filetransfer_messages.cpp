// File-transfer module messages from participants, routed by a session into real managers that
// write into a temporary folder. Input: records of a code (taken modulo the ten codes), a sender
// (one of three participants), a 16-bit big-endian length and the payload. Before each input the
// receiving side has accepted two files from participant 5 and the sending side has offered a
// file to participant 6, so that the exchanges can go deep.
#include "filetransfer/filereceivemanager.h"
#include "filetransfer/filesendmanager.h"
#include "session/sessioncommands.h"
#include "session/sessioncommunicator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return 0;
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).canonicalPath();
    QDir(folder).mkdir("out");
    QDir(folder).mkdir("in");
    QFile source(folder + "/out/source");
    source.open(QIODevice::WriteOnly);
    source.write(QByteArray(30000, 's'));
    source.close();

    SessionCommunicator session;
    session.setFileManagers(std::make_unique<FileSendManager>(),
                            std::make_unique<FileReceiveManager>());
    session.partyId = 1;
    Array<QString, int> offered;
    offered.append(folder + "/out/source");
    session.sendFilesTo(6, offered);
    Array<FileRequestInfo, int> files;
    files.append(FileRequestInfo{QStringLiteral("a"), QStringLiteral("/far"), 25000, 0});
    files.append(FileRequestInfo{QStringLiteral("b"), QStringLiteral("/far"), 0, 0});
    session.acceptFileTransfer(5, QStringLiteral("me"), folder + "/in", files, true);

    static const int senders[] = {5, 6, 7};
    size_t at = 0;
    while (at + 4 <= size) {
        const unsigned char code = static_cast<unsigned char>(MM_REQ_FILE_SEND + data[at] % 10);
        const int sender = senders[data[at + 1] % 3];
        const size_t length = std::min<size_t>((data[at + 2] << 8) | data[at + 3], size - at - 4);
        at += 4;
        QByteArray packet(1, char(40));
        packet.append(char(code));
        packet.append(QByteArray::number(sender)).append('\0');
        packet.append("1").append('\0').append('\0');
        packet.append(reinterpret_cast<const char*>(data + at), static_cast<int>(length));
        at += length;
        session.onControlData(QSharedPointer<PData>::create(
            reinterpret_cast<const unsigned char*>(packet.constData()), packet.size()));
        // The send manager's thread would start accepted files between messages.
        static_cast<FileSendManager&>(session.getFileSendManager()).processPass();
    }
    // Nothing may land outside the chosen folder.
    const QStringList top = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                   QDir::Hidden | QDir::System);
    if (top != QStringList({"in", "out"}))
        abort();
    session.cancelAllFileTransfers();
    session.controlChannel.close();
    return 0;
}
