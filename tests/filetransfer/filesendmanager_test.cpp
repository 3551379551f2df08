#include "filetransfer/filesendmanager.h"
#include "filetransfer/progressreport.h"

#include "runtime/convert.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "session/moduleenvelope.h"
#include "session/sessioncommands.h"
#include "session/sessioncommunicator.h"
#include "tests/session/moduletesting.h"
#include "tests/support/logcapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>

namespace {

class StartedTransfers : public IFileSend {
public:
    void onTransferStarted(int user) override { started.append(user); }
    void onSendFileDeclined(const QString&) override {}
    void onFilesCanceledForUser(int) override {}
    void onTotalProgressUpdate(int, int, const QString&, int, int, int) override {}
    void onTransferCompleted(int) override {}
    QList<int> started;
};

class FileSendManagerTest : public ::testing::Test {
protected:
    FileSendManagerTest() {
        auto manager = std::make_unique<FileSendManager>();
        send = manager.get();
        session.setFileManagers(std::move(manager), nullptr);
        // Its connection is away and being made again: what it says waits in the control
        // channel, and the recorder sees it.
        session.controlChannel.suspend();
        session.setRecorder(&sent);
        session.setFileSendListener(&transfers);
        session.partyId = 1;
        folder = QDir(dir.path()).canonicalPath();
        write("a.txt", "abc");
        write("b.bin", "12345");
        QDir(folder).mkdir("sub");
    }
    ~FileSendManagerTest() override { session.setRecorder(nullptr); }

    QString write(const QString& name, const QByteArray& content) {
        QFile file(folder + "/" + name);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }
    QString path(const QString& name) const { return folder + "/" + name; }
    static Array<QString, int> list(const QStringList& paths) {
        Array<QString, int> files;
        for (const QString& p : paths)
            files.append(p);
        return files;
    }
    // A received acceptance of `fullName`, as the peer's session writes it.
    void accept(int sender, const QString& fullName) {
        XMLItem tree;
        tree.subItems.append(new XMLItem("file_name", ""));
        tree.subItems.append(
            new XMLItem("path_file_name", Text::encode(fullName).toLatin1().constData()));
        tree.subItems.append(new XMLItem("save_file_name", "0078"));
        const String text = tree.generate(-1, true);
        const QByteArray packet = OfflineSession::envelope(MM_RESP_FILE_SEND_OK, sender, {1},
                                                           QByteArray(text.c_str(), text.length));
        session.onControlData(QSharedPointer<PData>::create(
            reinterpret_cast<const unsigned char*>(packet.constData()), packet.size()));
    }

    QTemporaryDir dir;
    QString folder;
    SentPackets sent;
    StartedTransfers transfers;
    SessionCommunicator session;
    FileSendManager* send = nullptr;
};

TEST_F(FileSendManagerTest, OfferListsTheExistingFilesWithTheirCanonicalFolders) {
    // The folder named through a detour and a missing file: the offer names the canonical
    // folder and leaves the missing file out.
    send->sendFilesTo(5, list({path("sub/../a.txt"), path("missing"), path("b.bin")}));
    const QList<QByteArray> packets = sent.packets();
    ASSERT_EQ(packets.size(), 1);
    ModuleEnvelope envelope;
    ASSERT_TRUE(envelope.parse(reinterpret_cast<const unsigned char*>(packets[0].constData()),
                               packets[0].size()));
    EXPECT_EQ(envelope.code, MM_REQ_FILE_SEND);
    EXPECT_EQ(envelope.sender, 1);
    XMLItem tree;
    ASSERT_TRUE(tree.parse(
        QByteArray(reinterpret_cast<const char*>(envelope.payload), envelope.payloadLength)
            .constData()));
    const XMLItem& files = tree.getSubItem("files");
    ASSERT_EQ(files.subItems.getCount(), 2);
    const XMLItem& first = *files.subItems.items[0];
    EXPECT_EQ(std::string(first.name.c_str()), "file");
    EXPECT_EQ(Text::decode(first.getSubItem("name").value), QStringLiteral("a.txt"));
    EXPECT_EQ(Text::decode(first.getSubItem("path").value), folder);
    EXPECT_EQ(Convert::str2int64(first.getSubItem("size").value), 3);
    EXPECT_EQ(Convert::str2time(first.getSubItem("time").value),
              QFileInfo(path("a.txt")).lastModified().toSecsSinceEpoch());
    EXPECT_EQ(Text::decode(files.subItems.items[1]->getSubItem("name").value),
              QStringLiteral("b.bin"));

    // The list form sends the same offer to each participant.
    Array<int, int> users;
    users.append(6);
    users.append(7);
    send->sendFilesTo(users, list({path("a.txt")}));
    ASSERT_EQ(sent.packets().size(), 3);
    EXPECT_TRUE(sent.packets()[1].startsWith(QByteArray("\x28\xe6"
                                                        "1\0"
                                                        "6\0\0",
                                                        7)));
    EXPECT_TRUE(sent.packets()[2].startsWith(QByteArray("\x28\xe6"
                                                        "1\0"
                                                        "7\0\0",
                                                        7)));
}

// A peer's acceptance names a path on this side: only a file offered to that very peer is
// queued, and each offer is taken once.
TEST_F(FileSendManagerTest, AcceptanceIsHonouredOnlyForAFileOfferedToThatPeerAndOnlyOnce) {
    LogCapture log;
    const QString secret = write("secret.txt", "top");
    send->sendFilesTo(5, list({path("a.txt")}));
    Array<int, int> users;
    users.append(6);
    users.append(7);
    send->sendFilesTo(users, list({path("b.bin")}));

    send->sendFile(6, path("a.txt"), "x"); // offered to 5, not to 6
    send->sendFile(5, secret, "x");        // never offered
    send->sendFile(5, "/etc/passwd", "x");
    send->sendFile(5, path("sub/../secret.txt"), "x");
    send->sendFile(5, QString(), "x");
    EXPECT_TRUE(transfers.started.isEmpty());
    EXPECT_EQ(log.count("FileSendManager::sendFile:"), 5);

    // The same file named another way is the offered one.
    QString backslashed = path("sub/../a.txt");
    backslashed.replace('/', '\\');
    send->sendFile(5, backslashed, "x");
    EXPECT_EQ(transfers.started, QList<int>{5});
    send->sendFile(5, path("a.txt"), "x");
    EXPECT_EQ(transfers.started, QList<int>{5});

    // Each recipient of a list offer may take it once.
    send->sendFile(7, path("b.bin"), "x");
    send->sendFile(6, path("b.bin"), "x");
    send->sendFile(6, path("b.bin"), "x");
    EXPECT_EQ(transfers.started, (QList<int>{5, 7, 6}));
}

TEST_F(FileSendManagerTest, ReceivedAcceptancesGoThroughTheSameCheck) {
    const QString secret = write("secret.txt", "top");
    send->sendFilesTo(5, list({path("a.txt")}));
    accept(5, secret);
    accept(6, path("a.txt"));
    EXPECT_TRUE(transfers.started.isEmpty());
    accept(5, path("a.txt"));
    EXPECT_EQ(transfers.started, QList<int>{5});
}

TEST_F(FileSendManagerTest, FileGoneSinceTheOfferIsIgnoredAndTheOfferUsedUp) {
    send->sendFilesTo(5, list({path("a.txt")}));
    QFile::remove(path("a.txt"));
    send->sendFile(5, path("a.txt"), "x");
    EXPECT_TRUE(transfers.started.isEmpty());
    write("a.txt", "again");
    send->sendFile(5, path("a.txt"), "x");
    EXPECT_TRUE(transfers.started.isEmpty());
}

} // namespace

namespace {

// Offers do not outlive their participant or the session: an acceptance that comes after the
// cancel starts nothing.
TEST_F(FileSendManagerTest, OffersEndWithTheirParticipantAndWithTheSession) {
    struct Case {
        bool all;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.all);
        LogCapture log;
        transfers.started.clear();
        send->sendFilesTo(5, list({path("a.txt")}));
        send->sendFilesTo(6, list({path("a.txt")}));
        if (c.all)
            send->cancelAllTransfers();
        else
            send->cancelUserTransfers(5);
        send->sendFile(5, path("a.txt"), "x");
        EXPECT_TRUE(transfers.started.isEmpty());
        EXPECT_EQ(log.count("was not offered"), 1);
        EXPECT_FALSE(send->haveActiveTransfers(-1));
        // Another participant's offer stays unless the session's all went.
        send->sendFile(6, path("a.txt"), "x");
        EXPECT_EQ(transfers.started, c.all ? QList<int>{} : QList<int>{6});
        send->cancelAllTransfers();
    }
}

} // namespace

// Both sides tell their progress through one percentage: a count outside the file's size (a
// length read before the size, a size that shrank) stays within 0 to 100.
TEST(TransferPercent, CountsOutsideTheSizeStayWithinAWholeHundred) {
    struct Case {
        int64_t done, total;
        int percent;
    };
    const Case cases[] = {{0, 100, 0},   {50, 100, 50},  {99, 100, 99},       {100, 100, 100},
                          {150, 100, 100}, {-5, 100, 0}, {1, 3, 33},          {5, 0, 0},
                          {5, -1, 0},    {int64_t(1) << 40, int64_t(1) << 41, 50}};
    for (const Case& c : cases)
        EXPECT_EQ(percentOf(c.done, c.total), c.percent) << c.done << " of " << c.total;
}
