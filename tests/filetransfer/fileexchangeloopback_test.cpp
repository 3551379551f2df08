// Files between two real sessions through the loopback session server: real sockets, the
// sessions' own threads, channel drops and the resume exchange that follows them.
#include "tests/filetransfer/filecontent.h"
#include "tests/filetransfer/transfertesting.h"
#include "tests/session/sessiontesting.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// One participant: a session with real file managers and a folder of its own.
struct Side {
    // The member is built with a callback that installs real send and receive managers and routes
    // both listeners to events; events is declared before member, so it is constructed first and
    // is destroyed only after member.
    explicit Side(const SessionServer& server)
        : member(server, [this](SessionCommunicator& session) {
              session.setFileManagers(std::make_unique<FileSendManager>(),
                                      std::make_unique<FileReceiveManager>());
              session.setFileSendListener(&events);
              session.setFileReceiveListener(&events);
          }) {
        // The canonical form of the folder matches the form in which offers name folders; "out"
        // holds sources and "in" takes accepted files, so received lists only what arrived.
        folder = QDir(dir.path()).canonicalPath();
        QDir(folder).mkdir("out");
        QDir(folder).mkdir("in");
    }
    ~Side() {
        // Stops the session first and then detaches both listeners, before events is destroyed
        // along with the other members.
        member.session.stop(true);
        member.session.setFileSendListener(nullptr);
        member.session.setFileReceiveListener(nullptr);
    }
    QString write(const QString& name, const QByteArray& content) {
        QFile file(folder + "/out/" + name);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }
    QStringList received() const {
        // Sorted by name and including hidden and system entries, so a leftover temporary file
        // would show up in the comparison.
        return QDir(folder + "/in")
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }
    bool waitFor(const QString& line, int times = 1) {
        // Waits up to 60 seconds for the line to be reported at least times times.
        return eventually([&] { return events.all().count(line) >= times; }, 60000);
    }
    // Accepts the next offer into this side's "in" folder once it has come.
    bool acceptOffer(int from) {
        if (!eventually([&] {
                // lastOfferFrom is read under the events mutex because the session's threads write
                // it.
                std::lock_guard<std::mutex> lock(events.mutex);
                return events.lastOfferFrom == from;
            }))
            return false;
        Array<FileRequestInfo, int> files;
        {
            std::lock_guard<std::mutex> lock(events.mutex);
            // The offer is copied under the lock, and the acceptance is made after the lock is
            // released.
            files = events.lastOffer;
        }
        member.session.acceptFileTransfer(from, QStringLiteral("me"), folder + "/in", files,
                                          true);
        return true;
    }

    QTemporaryDir dir;
    QString folder;
    TransferEvents events;
    Member member;
};

class FileExchangeLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A creates the session and B joins it; both must be bound to the server before their ids
        // are read.
        a.member.create(server);
        ASSERT_TRUE(a.member.listener.waitFor("onSessionCreated"));
        ASSERT_TRUE(a.member.bound(server));
        b.member.join(server, QStringLiteral("B"));
        ASSERT_TRUE(b.member.listener.waitFor("onJoinSuccess"));
        ASSERT_TRUE(b.member.bound(server));
        idA = a.member.id();
        idB = b.member.id();
    }
    static Array<QString, int> list(const QStringList& paths) {
        Array<QString, int> files;
        for (const QString& path : paths)
            files.append(path);
        return files;
    }

    // Members are built in declaration order, so the server exists before either Side takes it and
    // is destroyed after them.
    ProxyPoolFolder pool;
    SessionServer server;
    Side a{server};
    Side b{server};
    int idA = 0, idB = 0;
};

TEST_F(FileExchangeLoopbackTest, FilesOfEverySizeCrossBothWaysAtOnce) {
    QStringList fromA, fromB, names;
    int seed = 1;
    // Sizes run from an empty file up to 8 MiB; odd seeds go to A and even seeds to B, so the two
    // files of one name differ.
    for (int size : {0, 1, 19999, 20000, 20001, 40000, 8 * 1024 * 1024}) {
        const QString name = QStringLiteral("f%1").arg(size);
        names.append(name);
        fromA.append(a.write(name, randomBytes(size, seed++)));
        fromB.append(b.write(name, randomBytes(size, seed++)));
    }
    // received lists entries by name, so the expected names are sorted too.
    names.sort();
    a.member.session.sendFilesTo(idB, list(fromA));
    b.member.session.sendFilesTo(idA, list(fromB));
    ASSERT_TRUE(b.acceptOffer(idA));
    ASSERT_TRUE(a.acceptOffer(idB));
    // Each side reports the other's id twice: once as receiver and once as sender.
    ASSERT_TRUE(b.waitFor(QStringLiteral("completed %1").arg(idA), 2));
    ASSERT_TRUE(a.waitFor(QStringLiteral("completed %1").arg(idB), 2));
    EXPECT_EQ(b.received(), names);
    EXPECT_EQ(a.received(), names);
    for (int i = 0; i < fromA.size(); ++i) {
        const QString name = QFileInfo(fromA[i]).fileName();
        EXPECT_EQ(hashOf(b.folder + "/in/" + name), hashOf(fromA[i])) << name.toStdString();
        EXPECT_EQ(hashOf(a.folder + "/in/" + name), hashOf(fromB[i])) << name.toStdString();
    }
    // Chunks and their acknowledgements are the session thread's alone: no relay thread was
    // handed one (nothing took from the lists here), while the offers did reach the lists.
    for (Side* side : {&a, &b}) {
        int offers = 0;
        QSharedPointer<PData> packet;
        // Drains the control list without waiting; among module messages, DATA and ACK must never
        // appear and the offer must appear once.
        while (side->member.session.receiveControl(packet, 0) > 0) {
            if (packet->data.getCount() < 2 || packet->data.items[0] != CMD_MODULE_MESSAGE)
                continue;
            const unsigned char code = packet->data.items[1];
            EXPECT_NE(code, MM_FILE_SEND_DATA);
            EXPECT_NE(code, MM_FILE_SEND_ACK);
            offers += code == MM_REQ_FILE_SEND;
        }
        EXPECT_EQ(offers, 1);
    }
}

// The CONTROL channel of one side drops right after the 100th chunk; the session reconnects and
// the resume exchange carries the file on from where the receiver stands.
TEST_F(FileExchangeLoopbackTest, AChannelDroppedMidFileResumesAndTheFileArrivesIdentical) {
    for (bool dropReceiver : {true, false}) {
        SCOPED_TRACE(dropReceiver ? "receiver" : "sender");
        const QString name = dropReceiver ? "r" : "s";
        const QString path = a.write(name, randomBytes(3000000, dropReceiver ? 5 : 6));
        // The dropped channel is B's when dropReceiver is true and A's otherwise.
        server.dropAfterModuleMessage(dropReceiver ? idB : idA, SessionServer::CONTROL,
                                      MM_FILE_SEND_DATA, 100);
        const int reconnectsBefore = b.member.listener.count("onSessionReconnected") +
                                     a.member.listener.count("onSessionReconnected");
        a.member.session.sendFilesTo(idB, list({path}));
        ASSERT_TRUE(b.acceptOffer(idA));
        // The count is 1 on the first pass and 2 on the second, because B's events still hold the
        // first pass's completion.
        ASSERT_TRUE(b.waitFor(QStringLiteral("completed %1").arg(idA), dropReceiver ? 1 : 2));
        EXPECT_EQ(hashOf(b.folder + "/in/" + name), hashOf(path));
        EXPECT_GT(b.member.listener.count("onSessionReconnected") +
                      a.member.listener.count("onSessionReconnected"),
                  reconnectsBefore);
        {
            std::lock_guard<std::mutex> lock(b.events.mutex);
            // Resetting this makes the next acceptOffer wait for a new offer instead of taking the
            // previous one.
            b.events.lastOfferFrom = 0;
        }
    }
    // Each pass sent a differently named file, so both stay side by side in B's folder.
    EXPECT_EQ(b.received(), (QStringList{"r", "s"}));
}

} // namespace
