// A third participant whose module messages are written byte by byte: whatever it sends, nothing
// is read or written outside the chosen folder and nothing is sent that was not offered.
#include "tests/filetransfer/transfertesting.h"

#include "runtime/convert.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "tests/support/logcapture.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// No participant with this id is ever added to a wire, so messages addressed to it are logged by
// Wire::step but delivered to no one.
constexpr int HOSTILE = 3;

// One child per pair under `root`. Values are encoded with Text::encodeBytes, or with `encoded`
// false go in as raw Latin-1 text, so a test can write a value such as a bare position or a cancel
// type exactly as given.
QByteArray xml(const QList<QPair<const char*, QString>>& children, bool encoded = true,
               const char* root = "xml") {
    XMLItem tree(root);
    for (const auto& child : children)
        tree.addSubItem(child.first, encoded ? Text::encodeBytes(child.second)
                                             : String(child.second.toLatin1().constData()));
    const String text = tree.generate(-1, true);
    return QByteArray(text.c_str(), text.length);
}

// An 8-byte big-endian offset followed by `size` fill bytes. For example, offset 1 gives seven
// zero bytes then 0x01, and offset -1 gives eight 0xFF bytes, because the cast to uint64_t keeps
// the two's complement bits.
QByteArray chunk(int64_t offset, int size, char fill = 'x') {
    QByteArray bytes(8, '\0');
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<char>(static_cast<uint64_t>(offset) >> (56 - 8 * i));
    return bytes + QByteArray(size, fill);
}

QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    // A missing file yields a marker that differs from any content a test expects, the empty file
    // included.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class HostilePeerTest : public ::testing::Test {
protected:
    // Participants 1 and 2 share the fixture's wire. `outside` is a separate folder that transfers
    // must never touch. `inside` is "in" under the receiver's folder and is not created here.
    HostilePeerTest() {
        wire.add(1);
        wire.add(2);
        outside = QDir(outsideDir.path()).canonicalPath();
        inside = wire[2].folder + "/in";
    }
    Participant& sender() { return wire[1]; }
    Participant& receiver() { return wire[2]; }
    // A module message of the hostile participant, delivered at once.
    void say(Participant& to, unsigned char code, const QByteArray& payload) {
        // The header matches what Wire::describe reads: byte 40, the code at byte 1, then the
        // hostile sender and the recipient id, each ending in a null, then one more null before
        // the payload.
        QByteArray bytes(1, char(40));
        bytes.append(char(code));
        bytes.append(QByteArray::number(HOSTILE)).append('\0');
        bytes.append(QByteArray::number(to.id)).append('\0').append('\0');
        to.receivePacket(bytes + payload);
        // The forged message goes straight to the recipient and is not itself logged; the step
        // logs only what the recipient said back.
        wire.step();
    }
    // The hostile participant offers a file of `size` bytes under `name`; the receiver accepts
    // it into `inside`.
    void offerToReceiver(const QString& name, int64_t size) {
        // Built by hand, not through xml(), because an offer nests a "file" item inside "files"
        // under the default root.
        XMLItem tree;
        auto* files = new XMLItem("files");
        tree.subItems.append(files);
        auto* file = new XMLItem("file");
        file->addSubItem("name", Text::encodeBytes(name));
        file->addSubItem("path", Text::encodeBytes(QStringLiteral("/far")));
        file->addSubItem("size", Convert::int642str(size, 10));
        file->addSubItem("time", Convert::time2str(0));
        files->subItems.append(file);
        const String text = tree.generate(-1, true);
        say(receiver(), MM_REQ_FILE_SEND, QByteArray(text.c_str(), text.length));
        // acceptLastOffer uses the offer the listener just recorded. The following step logs the
        // receiver's answer, an OK carrying the proposed save name or a refusal.
        receiver().acceptLastOffer(inside);
        wire.step();
    }
    QString lastSaveName() const {
        // Scans from the newest message back, so the name comes from the most recent acceptance;
        // it is empty when nothing was accepted.
        for (int i = wire.log.size() - 1; i >= 0; --i)
            if (wire.log[i].code == MM_RESP_FILE_SEND_OK) {
                XMLItem tree;
                tree.parse(wire.log[i].payload().constData());
                return Text::decode(tree.getSubItem("save_file_name").value);
            }
        return QString();
    }
    void start(const QString& saveName) {
        say(receiver(), MM_FILE_SEND_START, xml({{"save_file_name", saveName}}));
    }
    // What the receiver or the sender said to the hostile participant.
    QList<unsigned char> toHostile(int from) const {
        QList<unsigned char> codes;
        for (const WireMessage& message : wire.log)
            if (message.from == from && message.to == HOSTILE)
                codes.append(message.code);
        return codes;
    }
    QStringList insideEntries() const {
        // Hidden and system entries are listed too, so a leftover temporary file would count.
        return QDir(inside).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot);
    }
    // The receiver's own folder holds nothing but the chosen folder (if that was made at all);
    // nothing lands outside.
    void expectNothingOutside() {
        const QStringList entries = receiver().folderEntries();
        EXPECT_TRUE(entries.isEmpty() || entries == QStringList{"in"}) << entries.join(' ').toStdString();
        // At most one entry is allowed outside, because the link test places its "target" file
        // there.
        EXPECT_TRUE(QDir(outside).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size() <= 1);
    }

    Wire wire;
    QTemporaryDir outsideDir;
    QString outside;
    QString inside;
};

TEST_F(HostilePeerTest, AcceptanceOfAnythingNotOfferedToItSendsNothing) {
    LogCapture log;
    const QString offered = sender().folder + "/offered";
    const QString secret = sender().folder + "/secret";
    // Both files are created empty; `secret` is never offered to anyone.
    QFile(offered).open(QIODevice::WriteOnly);
    QFile(secret).open(QIODevice::WriteOnly);
    Array<QString, int> files;
    files.append(offered);
    sender().send->sendFilesTo(2, files); // offered to the receiver only
    wire.step();
    // Four acceptances from a participant that was offered nothing, including one with an empty
    // path.
    for (const QString& path : {offered, secret, QStringLiteral("/etc/passwd"), QString()})
        say(sender(), MM_RESP_FILE_SEND_OK,
            xml({{"path_file_name", path}, {"save_file_name", QStringLiteral("x")}}));
    // A refusal of what it was never offered tells the user nothing.
    say(sender(), MM_RESP_FILE_SEND_NO,
        xml({{"path_file_name", offered}, {"screen_name", QStringLiteral("Eve")}}));
    // Running to quiet gives the send manager its passes, so any transfer these acceptances had
    // started would have sent something.
    wire.run();
    EXPECT_TRUE(toHostile(1).isEmpty());
    EXPECT_TRUE(sender().events.all().isEmpty());
    EXPECT_FALSE(sender().send->haveActiveTransfers(-1));

    // Offered to it: taken once, however often it is accepted.
    sender().send->sendFilesTo(HOSTILE, files);
    wire.step();
    for (int i = 0; i < 3; ++i)
        say(sender(), MM_RESP_FILE_SEND_OK,
            xml({{"path_file_name", offered}, {"save_file_name", QStringLiteral("x")}}));
    // One pass of the send work, as the manager's thread would make.
    sender().send->processPass();
    wire.step();
    EXPECT_EQ(toHostile(1), (QList<unsigned char>{MM_REQ_FILE_SEND, MM_FILE_SEND_START}));
}

// A resume position outside the file fails the exchange; the file's size itself is every byte
// received, and the sender ends the file.
TEST_F(HostilePeerTest, ResumePositionOutsideTheFileFailsTheExchangeAndTheSizeEndsTheFile) {
    struct Case {
        const char* pos;
        unsigned char answer;
    };
    // The file has 50000 bytes. Position 50000 means every byte arrived, so the sender answers
    // END. Negative positions and anything past 50000 answer CANCEL.
    const Case cases[] = {{"-1", MM_FILE_SEND_CANCEL},
                          {"-9223372036854775808", MM_FILE_SEND_CANCEL},
                          {"50000", MM_FILE_SEND_END},
                          {"50001", MM_FILE_SEND_CANCEL},
                          {"1000001", MM_FILE_SEND_CANCEL},
                          {"9223372036854775807", MM_FILE_SEND_CANCEL}};
    for (const Case& c : cases) {
        const char* pos = c.pos;
        SCOPED_TRACE(pos);
        // A fresh wire per case holds only the sender. Its messages go to the hostile id and are
        // just logged, which leaves the test free to call the manager directly.
        Wire w;
        w.add(1);
        const QString path = w[1].folder + "/f";
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(50000, 'a'));
        file.close();
        Array<QString, int> files;
        files.append(path);
        w[1].send->sendFilesTo(HOSTILE, files);
        // The direct calls take the sender through offer, acceptance under save name "x", a pass
        // that sends the first data, an acknowledgement and then the forged resume.
        w[1].send->sendFile(HOSTILE, path, QStringLiteral("x"));
        w[1].send->processPass();
        w[1].send->onAck(HOSTILE, nullptr, 0);
        // Unencoded, so the position reaches the parser as the raw digits of the case.
        const QByteArray resume = xml({{"pos", QString::fromLatin1(pos)}}, false,
                                      "file_transfer_resume_response");
        w[1].send->onResume(HOSTILE, reinterpret_cast<const unsigned char*>(resume.constData()),
                            resume.size());
        w.step();
        QList<unsigned char> codes;
        for (const WireMessage& m : w.log)
            codes.append(m.code);
        EXPECT_EQ(codes, (QList<unsigned char>{MM_REQ_FILE_SEND, MM_FILE_SEND_START,
                                               MM_FILE_SEND_DATA, c.answer}));
        // The listener hears of a cancel only in the cases that answer CANCEL.
        EXPECT_EQ(w[1].events.all().contains(QStringLiteral("canceled %1").arg(HOSTILE)),
                  c.answer == MM_FILE_SEND_CANCEL);
    }
}

TEST_F(HostilePeerTest, CancelOfUnknownTypeChangesNothing) {
    offerToReceiver("f", 10);
    // An unknown type and undecodable bytes both leave the accepted transfer active; only the type
    // "receiving" ends it.
    say(receiver(), MM_FILE_SEND_CANCEL, xml({{"type", "STOP"}}, false));
    say(receiver(), MM_FILE_SEND_CANCEL, QByteArray("\0\1garbage", 9));
    EXPECT_TRUE(receiver().receive->haveActiveTransfers(HOSTILE));
    say(receiver(), MM_FILE_SEND_CANCEL, xml({{"type", "receiving"}}, false));
    EXPECT_FALSE(receiver().receive->haveActiveTransfers(HOSTILE));
}

TEST_F(HostilePeerTest, OfferedNamesLandInsideTheChosenFolderUnderTheirLastComponent) {
    struct Case {
        QString name;
        QString saved; // empty: refused
    };
    // Only the last component is kept, splitting on both slash and backslash, and NUL and control
    // characters are dropped. For example, "a\\..\\y" is saved as y. Names that leave nothing
    // usable are refused. Since "../x" and "/etc/x" both become x, the six accepted cases leave
    // five entries.
    const QList<Case> cases = {
        {"../x", "x"},   {"/etc/x", "x"},          {"a/b", "b"},
        {"..", ""},      {".", ""},                {"", ""},
        {"a\\..\\y", "y"}, {QString::fromLatin1("n\0ul", 4), "nul"}, {"c\001t\nl", "ctl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        offerToReceiver(c.name, 3);
        if (c.saved.isEmpty()) {
            // A refused offer is answered with NO, the last message logged.
            EXPECT_EQ(wire.log.last().code, MM_RESP_FILE_SEND_NO);
            continue;
        }
        EXPECT_EQ(lastSaveName(), inside + "/" + c.saved);
        // The receiver's own proposed name is echoed back; one 3-byte chunk at offset 0 and an END
        // complete the file.
        start(lastSaveName());
        say(receiver(), MM_FILE_SEND_DATA, chunk(0, 3));
        say(receiver(), MM_FILE_SEND_END, QByteArray());
        EXPECT_EQ(readWholeFile(inside + "/" + c.saved), QByteArray("xxx"));
    }
    EXPECT_EQ(insideEntries().size(), 5);
    expectNothingOutside();
    EXPECT_FALSE(receiver().receive->haveActiveTransfers(-1));
}

TEST_F(HostilePeerTest, ALinkAtTheFinalNameIsReplacedNotWrittenThrough) {
    const QString target = outside + "/target";
    QFile file(target);
    file.open(QIODevice::WriteOnly);
    file.write("keep");
    file.close();
    // The folder must exist before the link can be placed in it; ::symlink returns 0 on success.
    QDir().mkpath(inside);
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(),
                        QFile::encodeName(inside + "/x").constData()),
              0);
    offerToReceiver("x", 3);
    start(lastSaveName());
    say(receiver(), MM_FILE_SEND_DATA, chunk(0, 3));
    say(receiver(), MM_FILE_SEND_END, QByteArray());
    // The link's target keeps its content, and the final name becomes a regular file holding the
    // transferred bytes.
    EXPECT_EQ(readWholeFile(target), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo(inside + "/x").isSymLink());
    EXPECT_EQ(readWholeFile(inside + "/x"), QByteArray("xxx"));
}

// Each malformed message fails the exchange: a 237 "SENDING" goes back, the listener hears of
// it and the partial file is gone.
TEST_F(HostilePeerTest, MalformedDataFailsTheExchangeAndLeavesNothing) {
    struct Case {
        const char* name;
        QList<QByteArray> data;
    };
    // Against an offered size of 30000: a hole skips offset 5, 20000 + 10001 bytes exceed 30000,
    // and an END after 5 bytes comes short.
    const QList<Case> cases = {
        {"8 bytes", {chunk(0, 0)}},
        {"20009 bytes", {chunk(0, 20001)}},
        {"negative offset", {chunk(-1, 5)}},
        {"hole", {chunk(0, 5), chunk(6, 5)}},
        {"past the offered size", {chunk(0, 20000), chunk(20000, 10001)}},
        {"end short of the size", {chunk(0, 5), QByteArray()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wire w;
        w.add(2);
        // A fresh receiver for each case is swapped into the fixture's wire, so the helpers act on
        // it; `inside` must then be pointed at its folder.
        wire.participants.swap(w.participants);
        inside = receiver().folder + "/in";
        offerToReceiver("f", 30000);
        start(lastSaveName());
        for (const QByteArray& data : c.data)
            say(receiver(), data.isEmpty() ? MM_FILE_SEND_END : MM_FILE_SEND_DATA, data);
        EXPECT_EQ(toHostile(2).last(), MM_FILE_SEND_CANCEL);
        EXPECT_TRUE(receiver().events.all().contains(QStringLiteral("canceled %1").arg(HOSTILE)));
        EXPECT_TRUE(insideEntries().isEmpty());
        EXPECT_FALSE(receiver().receive->haveActiveTransfers(-1));
        // Swapping back lets `w` destroy this case's receiver, and clearing the log keeps
        // toHostile from seeing earlier cases.
        wire.participants.swap(w.participants);
        wire.log.clear();
    }
}

TEST_F(HostilePeerTest, MessagesWithoutAnAcceptedFileAreNotAcknowledged) {
    // DATA and END from a participant nothing was accepted from.
    say(receiver(), MM_FILE_SEND_DATA, chunk(0, 5));
    say(receiver(), MM_FILE_SEND_END, QByteArray());
    EXPECT_TRUE(toHostile(2).isEmpty());
    // A START naming no accepted file: refused, nothing created.
    offerToReceiver("f", 5);
    start(inside + "/other");
    // The OK answers the offer; the START naming a different file gets CANCEL.
    EXPECT_EQ(toHostile(2), (QList<unsigned char>{MM_RESP_FILE_SEND_OK, MM_FILE_SEND_CANCEL}));
    start("/etc/passwd");
    // `inside` may never have been created, which also passes.
    EXPECT_FALSE(QDir(inside).exists() && !insideEntries().isEmpty());
    expectNothingOutside();
}

TEST_F(HostilePeerTest, AnOfferThePolicyRefusesNeverReachesTheUser) {
    LogCapture log;
    // The policy refuses every offer from the hostile id, so the listener is never called and the
    // refusal is only logged.
    receiver().receive->setOfferPolicy(
        [](int user, const Array<FileRequestInfo, int>&) { return user != HOSTILE; });
    offerToReceiver("f", 5);
    EXPECT_TRUE(receiver().events.all().isEmpty());
    EXPECT_EQ(log.count("refused by policy"), 1);
}

TEST_F(HostilePeerTest, AFolderReplacedByAFileFailsTheExchange) {
    offerToReceiver("f", 5);
    // The folder is replaced after the acceptance and before START; the receiver cancels and
    // leaves the file in place.
    QFile(inside).open(QIODevice::WriteOnly); // the chosen folder is now a file
    start(lastSaveName());
    EXPECT_EQ(toHostile(2).last(), MM_FILE_SEND_CANCEL);
    EXPECT_TRUE(QFileInfo(inside).isFile());
    EXPECT_TRUE(receiver().events.all().contains(QStringLiteral("canceled %1").arg(HOSTILE)));
}

// Failures the real file system will not produce for root, through the file-access seam.
class FailingAccess : public FileAccess {
public:
    // A nonzero flag makes the matching call fail. shortWrite instead writes half of what was
    // asked, e.g. 10000 of 20000 bytes.
    int failOpenRead = 0, failRead = 0, failCreate = 0, failWrite = 0, shortWrite = 0,
        failRename = 0;
    int openForReading(const QString& path) override {
        return failOpenRead ? -1 : FileAccess::openForReading(path);
    }
    ssize_t readAt(int fd, void* buffer, size_t size, int64_t offset) override {
        return failRead ? -1 : FileAccess::readAt(fd, buffer, size, offset);
    }
    int createExclusive(int folderFd, const QByteArray& name) override {
        return failCreate ? -1 : FileAccess::createExclusive(folderFd, name);
    }
    ssize_t writeAt(int fd, const void* data, size_t size, int64_t offset) override {
        if (failWrite)
            return -1;
        return FileAccess::writeAt(fd, data, shortWrite ? size / 2 : size, offset);
    }
    bool replace(int folderFd, const QByteArray& from, const QByteArray& to) override {
        return failRename ? false : FileAccess::replace(folderFd, from, to);
    }
};

TEST(FileAccessFailures, EachFailsTheExchangeOnBothSides) {
    struct Case {
        const char* name;
        // A pointer to member, so each case can switch on one flag of a fresh FailingAccess.
        int FailingAccess::*flag;
    };
    const QList<Case> cases = {
        {"source cannot be opened", &FailingAccess::failOpenRead},
        {"read error", &FailingAccess::failRead},
        {"temporary file cannot be created", &FailingAccess::failCreate},
        {"write error", &FailingAccess::failWrite},
        {"short write", &FailingAccess::shortWrite},
        {"rename fails", &FailingAccess::failRename},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FailingAccess access;
        access.*(c.flag) = 1;
        Wire w;
        w.add(1);
        w.add(2);
        // Both sides share the same access object, so a flag affects whichever side makes that
        // call, reading or writing.
        w[1].send->setFileAccess(&access);
        w[2].receive->setFileAccess(&access);
        const QString path = w[1].folder + "/f";
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(30000, 'z'));
        file.close();
        Array<QString, int> files;
        files.append(path);
        w[1].send->sendFilesTo(2, files);
        w.step();
        // Accepted into the receiver's own folder, which afterwards must hold neither the final
        // file nor a temporary one.
        w[2].acceptLastOffer();
        // Runs until nothing moves. Both sides must then report the cancel and hold no active
        // transfer.
        w.run();
        EXPECT_TRUE(w[2].folderEntries().isEmpty());
        EXPECT_TRUE(w[1].events.all().contains("canceled 2"));
        EXPECT_TRUE(w[2].events.all().contains("canceled 1"));
        EXPECT_FALSE(w[1].send->haveActiveTransfers(-1));
        EXPECT_FALSE(w[2].receive->haveActiveTransfers(-1));
    }
}

} // namespace
