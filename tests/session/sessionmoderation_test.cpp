/*
 * Tests how a SessionCommunicator behaves in moderation, run against an OfflineSession that
 * records what it sends as hex packets, audio hand-offs and file-manager calls. The cases cover
 * the control requests, parsing and following the order to move to another server, passing voice
 * samples to the recorder, answering file offers with code 231 or 232, reducing offered file names
 * to a safe last component, and the order in which cancels and offers reach the managers. Each
 * case builds a fresh session, so recorded packets, logs and manager calls never carry over from
 * one case to the next.
 */
#include "tests/session/moduletesting.h"

#include "runtime/convert.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "session/moduleenvelope.h"
#include "session/sessioncommands.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// --- Control requests ---

TEST(ModerationRequests, EachRequestIsOneRecordedControlPacket) {
    // One row per request: the call to make, the hex of the single packet it must send, and a
    // debug line that must be logged, where nullptr means the log is not checked.
    struct Case {
        std::function<void(SessionCommunicator&)> call;
        const char* bytes;
        const char* log;
    };
    // Arguments are sent as ASCII text ended by a zero: disconnectViewer(57) gives 0x20 then '5'
    // (0x35), '7' (0x37) and 00, and sendStartPresenterRequest(-3) gives '-' (0x2d), '3' and 00.
    const Case cases[] = {
        {[](SessionCommunicator& s) { s.sendInitOrganizerRequest(); }, "03", nullptr},
        {[](SessionCommunicator& s) { s.lockSession(); }, "1e", "SessionCommunicator::lockSession"},
        {[](SessionCommunicator& s) { s.unlockSession(); }, "1f",
         "SessionCommunicator::unlockSession"},
        {[](SessionCommunicator& s) { s.disconnectViewer(57); }, "20 35 37 00",
         "SessionCommunicator::disconnectViewer: viewer_id: 57"},
        {[](SessionCommunicator& s) { s.sendSwitchOrganizer(0); }, "43 30 00",
         "SessionCommunicator::sendSwitchOrganizer: viewer_id 0"},
        {[](SessionCommunicator& s) { s.sendStopPresenterRequest(); }, "4a", nullptr},
        {[](SessionCommunicator& s) { s.sendStopPresenterOK(); }, "4b", nullptr},
        {[](SessionCommunicator& s) { s.sendStartPresenterRequest(-3); }, "4c 2d 33 00", nullptr},
        {[](SessionCommunicator& s) { s.sendStartPresenterOK(); }, "4d", nullptr},
        {[](SessionCommunicator& s) { s.sendStartPresenterFail(); }, "4e", nullptr},
    };
    for (const Case& c : cases) {
        // The capture and session are created inside the loop so each row sees only its own
        // messages and packet.
        LogCapture log;
        OfflineSession s;
        c.call(s.session);
        // Comparing against a one-element list proves that exactly one packet was sent, not merely
        // that this one was among them.
        EXPECT_EQ(s.sent.hex(), QStringList{QString::fromLatin1(c.bytes)}) << c.bytes;
        // The packet also stays queued on the control channel, so it went out through that
        // channel.
        EXPECT_TRUE(s.session.controlChannel.hasDataToSend());
        if (c.log) {
            EXPECT_TRUE(log.messages(LOG_LEVEL_DEBUG).contains(QString::fromLatin1(c.log)))
                << c.log;
        }
    }
}

TEST(ModerationRequests, LockThenUnlockLeavesTheSessionUnlocked) {
    OfflineSession s;
    // The sender's own flag changes at once, without waiting for any answer.
    s.session.lockSession();
    EXPECT_TRUE(s.session.sessionLocked);
    s.session.unlockSession();
    EXPECT_FALSE(s.session.sessionLocked);
    EXPECT_EQ(s.sent.hex(), (QStringList{"1e", "1f"}));
}

// --- The order to move to another server ---

TEST(ServerSwitch, AddressTextIsHostColonPortWithAPortInRange) {
    struct Case {
        QByteArray text;
        bool valid;
        const char* host;
        int port;
    };
    // A valid address needs a colon, a non-empty host and a port of plain digits from 1 to 65535,
    // and a zero byte ends the text. Host and port are still written when the address is invalid:
    // "h:65536" gives 65536, "h:abc" and "h:" give 0, and "h:+443" gives 443.
    const Case cases[] = {
        {"server.example:443", true, "server.example", 443},
        {"10.0.0.1:1", true, "10.0.0.1", 1},
        {"h:65535", true, "h", 65535},
        {QByteArray("h:8080\0junk", 11), true, "h", 8080},
        {":443", false, "", 443},
        {"h:0", false, "h", 0},
        {"h:65536", false, "h", 65536},
        {"h:123456", false, "h", 123456},
        {"h:abc", false, "h", 0},
        {"h:", false, "h", 0},
        {"h:+443", false, "h", 443},
        {"h: 443", false, "h", 443},
        {"h:443x", false, "h", 443},
        {"h:-1", false, "h", -1},
        // No colon: nothing is a port, not even leading digits.
        {"443", false, "443", 0},
        {"host", false, "host", 0},
        {"", false, "", 0},
    };
    for (const Case& c : cases) {
        QString host;
        // The -99 start value shows that the parser writes the port on every path, even when it
        // fails.
        int port = -99;
        const bool valid = SessionCommunicator::parseServerAddress(
            reinterpret_cast<const unsigned char*>(c.text.constData()), c.text.size(), host, port);
        EXPECT_EQ(valid, c.valid) << c.text.constData();
        EXPECT_EQ(host, QString::fromLatin1(c.host)) << c.text.constData();
        EXPECT_EQ(port, c.port) << c.text.constData();
    }
}

TEST(ServerSwitch, ValidOrderStoresTheAddressAndMovesToReconnecting) {
    OfflineSession s;
    s.session.sessionServerHost = QStringLiteral("old");
    s.session.sessionServerPort = 1;
    // A one-byte packet is queued first so the test can show that the switch throws it away.
    s.session.controlChannel.send(QSharedPointer<PData>::create(static_cast<unsigned char>(1)));
    s.receive(QByteArray("\x50"
                         "next.example:443"));
    EXPECT_EQ(s.session.sessionServerHost, QStringLiteral("next.example"));
    EXPECT_EQ(s.session.sessionServerPort, 443);
    // A valid order both stores the new address and starts a reconnect.
    EXPECT_EQ(s.session.getConnectionState(), SessionCommunicator::CS_RECONNECTING);
    // Closing the channels discarded what was queued.
    EXPECT_FALSE(s.session.controlChannel.hasDataToSend());
}

TEST(ServerSwitch, InvalidOrderIsLoggedAndChangesNothing) {
    // Each order fails in a different way: empty host, port 0, a port that is not a number, a port
    // out of range, no address text, and no colon.
    for (const QByteArray& order :
         {QByteArray("\x50:443"), QByteArray("\x50h:0"), QByteArray("\x50h:x"),
          QByteArray("\x50h:70000"), QByteArray("\x50"), QByteArray("\x50h")}) {
        LogCapture log;
        OfflineSession s;
        s.session.sessionServerHost = QStringLiteral("old");
        s.session.sessionServerPort = 1;
        s.receive(order);
        EXPECT_EQ(s.session.sessionServerHost, QStringLiteral("old"));
        EXPECT_EQ(s.session.sessionServerPort, 1);
        // The state stays CS_IDLE, so no reconnect was started.
        EXPECT_EQ(s.session.getConnectionState(), SessionCommunicator::CS_IDLE);
        // A count of exactly one shows that each bad order is logged once.
        EXPECT_EQ(log.count("SessionCommunicator::onRequestChangeServer: Invalid Server address: "),
                  1)
            << order.constData();
    }
    LogCapture log;
    OfflineSession s;
    s.receive(QByteArray("\x50:443"));
    // The log line ends with the rejected address text.
    EXPECT_TRUE(log.contains("Invalid Server address: :443"));
}

// --- Voice handed to the recorder ---

TEST(RecorderAudio, SamplesAreHandedOnOnlyWhenTheArrayHoldsThem) {
    OfflineSession s;
    // The buffer holds 16 bytes and each sample takes 2 bytes per channel: 4×2×2 and 8×1×2 both
    // fill it exactly, so they are passed on.
    auto samples = QSharedPointer<QByteArray>::create(16, '\0');
    s.session.onAudioDataCapture(samples, 4, 2);
    s.session.onAudioDataSpeaker(samples, 8, 1);
    // 5×2×2 = 20 bytes is more than the buffer holds, so nothing is passed on, and the same goes
    // for a null buffer or a negative count.
    s.session.onAudioDataCapture(samples, 5, 2); // 20 bytes asked of 16
    s.session.onAudioDataSpeaker(nullptr, 1, 1);
    s.session.onAudioDataSpeaker(samples, -1, 2);
    EXPECT_EQ(s.sent.audio, (QStringList{"cap 4 2", "spk 8 1"}));
}

// --- Answering a file offer and cancelling transfers ---

// The 231 or 232 payload as its five fields, decoded.
QStringList answerFields(const QByteArray& packet) {
    // Returns an empty list if the envelope does not parse, so callers that check the field count
    // also catch a missing packet.
    ModuleEnvelope envelope;
    if (!envelope.parse(reinterpret_cast<const unsigned char*>(packet.constData()), packet.size()))
        return {};
    const QByteArray payload(reinterpret_cast<const char*>(envelope.payload),
                             envelope.payloadLength);
    XMLItem tree;
    tree.parse(payload.constData());
    QStringList fields;
    // The fields are the code, four decoded text items and the raw file_time. The "trailing zero"
    // marker is never expected, so a payload must not carry a zero byte.
    fields << QString::number(envelope.code);
    for (const char* name : {"file_name", "path_file_name", "save_file_name", "screen_name"})
        fields << Text::decode(tree.getSubItem(name).value);
    fields << QString::fromLatin1(tree.getSubItem("file_time").value.c_str());
    if (payload.contains('\0'))
        fields << "trailing zero";
    return fields;
}

FileRequestInfo offered(const QString& name, const QString& path, int64_t size = 5,
                        uint64_t time = 1767268800) {
    FileRequestInfo info;
    info.name = name;
    info.path = path;
    info.size = size;
    info.time = time;
    return info;
}

TEST(FileAnswers, AcceptedFilesAreSavedUnderTheFolderAndAnsweredOneByOne) {
    OfflineSession s;
    Array<FileRequestInfo, int> files;
    files.append(offered("a.txt", "/home/p"));
    // The trailing slash here and its absence in the first file show that a separator is added
    // only when the path lacks one, giving "/home/p/b.bin" and "/home/p/a.txt".
    files.append(offered("b.bin", "/home/p/", 7, 0));
    s.session.acceptFileTransfer(9, QStringLiteral("Bo"), QStringLiteral("/dl"), files, true);
    const QString time = QString::fromLatin1(Convert::time2str(1767268800).c_str());
    // Accepting makes one manager call per file, with the sender id, offered name, size, save path
    // and time.
    EXPECT_EQ(s.managers.all(),
              (QStringList{
                  QStringLiteral("receive accepted 9 a.txt 5 /dl/a.txt 1767268800"),
                  "receive accepted 9 b.bin 7 /dl/b.bin 0",
              }));
    const QList<QByteArray> sent = s.sent.packets();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(answerFields(sent[0]),
              (QStringList{"231", "a.txt", "/home/p/a.txt", "/dl/a.txt", "Bo", time}));
    EXPECT_EQ(answerFields(sent[1]),
              (QStringList{"231", "b.bin", "/home/p/b.bin", "/dl/b.bin", "Bo",
                           QString::fromLatin1(Convert::time2str(0).c_str())}));
    // The packet begins with 0x28 and the code byte 0xe7 (231), followed by the zero-ended texts
    // "0" and "9" and an empty field.
    EXPECT_TRUE(sent[0].startsWith(QByteArray("\x28\xe7"
                                              "0\0"
                                              "9\0\0",
                                              7)));
}

TEST(FileAnswers, RefusalAnswersEachFileAndCallsNoManager) {
    OfflineSession s;
    Array<FileRequestInfo, int> files;
    files.append(offered("a.txt", "/p"));
    files.append(offered("b.txt", "/p"));
    // The folder ends in a slash, yet the save path is still "/dl/a.txt" without a doubled
    // separator.
    s.session.acceptFileTransfer(9, QStringLiteral("Bo"), QStringLiteral("/dl/"), files, false);
    // A refusal still answers each file with 232 but starts no receive.
    EXPECT_TRUE(s.managers.all().isEmpty());
    const QList<QByteArray> sent = s.sent.packets();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(answerFields(sent[0]).mid(0, 4),
              (QStringList{"232", "a.txt", "/p/a.txt", "/dl/a.txt"}));
    EXPECT_EQ(answerFields(sent[1]).mid(0, 4),
              (QStringList{"232", "b.txt", "/p/b.txt", "/dl/b.txt"}));

    OfflineSession empty;
    Array<FileRequestInfo, int> none;
    // With an empty file list nothing at all is sent, even when the offer is accepted.
    empty.session.acceptFileTransfer(9, QStringLiteral("Bo"), QStringLiteral("/dl"), none, true);
    EXPECT_TRUE(empty.sent.packets().isEmpty());
}

// The peer names the file; whatever it names, the file lands directly inside the folder or is
// refused.
TEST(FileAnswers, OfferedNamesAreReducedToASafeLastComponent) {
    struct Case {
        QString offered;
        QString safe; // empty: refused
    };
    // Only the text after the last '/' or '\' is kept, and control characters are removed while
    // non-ASCII letters stay. A result that is empty, "." or ".." is refused, while "..." is kept.
    const Case cases[] = {
        {"report.pdf", "report.pdf"},
        {"../../etc/passwd", "passwd"},
        {"..\\..\\windows\\evil.dll", "evil.dll"},
        {"/abs/path/x", "x"},
        {QStringLiteral("bad\x01na\nme\x7f"), "badname"},
        {QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac.txt"),
         QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac.txt")},
        {"...", "..."},
        {"a/..", ""},
        {"..", ""},
        {".", ""},
        {"dir/", ""},
        {"", ""},
        {QStringLiteral("\x01\x02"), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SessionCommunicator::safeFileName(c.offered), c.safe) << c.offered.toStdString();
        LogCapture log;
        OfflineSession s;
        Array<FileRequestInfo, int> files;
        files.append(offered(c.offered, "/p"));
        s.session.acceptFileTransfer(9, QStringLiteral("Bo"), QStringLiteral("/dl"), files, true);
        // value(0) yields an empty array when nothing was sent; answerFields then returns an empty
        // list and the size assertion stops the case.
        const QStringList fields = answerFields(s.sent.packets().value(0));
        ASSERT_GE(fields.size(), 4);
        if (c.safe.isEmpty()) {
            EXPECT_EQ(fields[0], "232") << c.offered.toStdString();
            EXPECT_TRUE(s.managers.all().isEmpty());
            // A refused name is logged so the refusal can be traced.
            EXPECT_TRUE(log.contains("SessionCommunicator::acceptFileTransfer: offered name"));
        } else {
            EXPECT_EQ(fields[0], "231");
            EXPECT_EQ(fields[3], "/dl/" + c.safe);
            // The offering side still knows the file by the name it offered.
            EXPECT_EQ(fields[1], c.offered);
            EXPECT_EQ(fields[2], "/p/" + c.offered);
            // The manager gets the offered name for the peer but the reduced name in the save
            // path.
            EXPECT_EQ(s.managers.all(),
                      QStringList{QStringLiteral("receive accepted 9 %1 5 /dl/%2 1767268800")
                                      .arg(c.offered, c.safe)});
        }
    }
}

TEST(FileAnswers, CancelAndOfferReachTheManagersSendingSideFirst) {
    OfflineSession s;
    s.session.cancelAllFileTransfers(7);
    s.session.cancelAllFileTransfers();
    Array<QString, int> files;
    files.append(QStringLiteral("/tmp/x"));
    s.session.sendFilesTo(3, files);
    Array<int, int> users;
    users.append(3);
    users.append(4);
    s.session.sendFilesTo(users, files);
    // Each cancel reaches the sending manager before the receiving one, and a cancel without an id
    // cancels all. The offers record the peer id and file count ("3 1"), or, for a list, the user
    // count and file count ("2 1").
    EXPECT_EQ(s.managers.all(),
              (QStringList{"send cancel 7", "receive cancel 7", "send cancel all",
                           "receive cancel all", "send offer 3 1", "send offer list 2 1"}));
}

} // namespace
