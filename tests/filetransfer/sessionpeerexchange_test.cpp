// Files between two participants in processes of their own (pandello-sessionpeer), meeting
// through the fake web service and the loopback session server of this process: every size both
// ways at once, and a connection dropped in the middle of a file.
#include "session/sessioncommands.h"
#include "tests/filetransfer/filecontent.h"
#include "tests/support/fakewebservice.h"
#include "tests/support/lookupservice.h"
#include "tests/support/sessionserver.h"
#include "tests/support/toolprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One participant process with a folder of its own: "out" holds what it offers, "in" what it
// accepts.
struct PeerSide {
    // Without `accepting` it declines every offer.
    PeerSide(const QString& pool, const QStringList& session, bool accepting = true)
        : folder(QDir(dir.path()).canonicalPath()),
          process(QStringLiteral("pandello-sessionpeer"),
                  session + QStringList{QStringLiteral("--pool"), pool} +
                      (accepting ? QStringList{QStringLiteral("--accept-into"), inFolder()}
                                 : QStringList())) {
        QDir(folder).mkdir(QStringLiteral("out"));
        inFolder();
    }
    QString inFolder() {
        QDir(folder).mkdir(QStringLiteral("in"));
        return folder + QStringLiteral("/in");
    }
    QString write(const QString& name, const QByteArray& content) {
        QFile file(folder + QStringLiteral("/out/") + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }
    // Everything in "in", hidden entries (a temporary file of an unfinished transfer) too.
    QStringList received() const {
        return QDir(folder + QStringLiteral("/in"))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }
    int id() {
        const QString line = process.waitForLine(QStringLiteral("ID "));
        return line.isEmpty() ? 0 : line.section(QLatin1Char(' '), 1).toInt();
    }
    // How the transfers of one side with `peer` ended so far, in order: "COMPLETED" or
    // "CANCELLED" each.
    QStringList ends(const char* side, int peer) const {
        QStringList out;
        for (const QString& line : process.lines) {
            const QStringList words = line.split(QLatin1Char(' '));
            if (words.size() == 4 && words[0] == QLatin1String("FILE") &&
                (words[1] == QLatin1String("COMPLETED") || words[1] == QLatin1String("CANCELLED")) &&
                words[2] == QLatin1String(side) && words[3].toInt() == peer)
                out << words[1];
        }
        return out;
    }
    // Waits until that side's transfers with `peer` have ended `n` times; false when they did
    // not within `ms` or the process ended.
    bool waitForEnds(const char* side, int peer, int n, int ms = 120000) {
        QElapsedTimer timer;
        timer.start();
        while (ends(side, peer).size() < n) {
            if (timer.elapsed() > ms || process.process.state() == QProcess::NotRunning)
                return false;
            // Reads what came meanwhile; no line begins with this.
            process.waitForLine(QStringLiteral("\x01"), 200);
        }
        return true;
    }

    QTemporaryDir dir;
    QTemporaryDir pool;
    QString folder;
    ToolProcess process;
};

class SessionPeerExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        lookup = std::make_unique<LookupService>(web, server);
        web.addAccount(QStringLiteral("anna"), QStringLiteral("konto"));
        a.reset(new PeerSide(poolA.path(),
                             {QStringLiteral("create"), QStringLiteral("--url"), web.url(),
                              QStringLiteral("--user"), QStringLiteral("anna"),
                              QStringLiteral("--user-password"), QStringLiteral("konto"),
                              QStringLiteral("--name"), QStringLiteral("Anna")}));
        const QString created = a->process.waitForLine(QStringLiteral("CREATED "));
        ASSERT_FALSE(created.isEmpty()) << a->process.output().toStdString();
        idA = a->id();
        ASSERT_NE(idA, 0) << a->process.output().toStdString();
        b.reset(new PeerSide(poolB.path(),
                             {QStringLiteral("join"), QStringLiteral("--url"), web.url(),
                              QStringLiteral("--key"), created.section(QLatin1Char(' '), 1),
                              QStringLiteral("--name"), QStringLiteral("Bo")}));
        key = created.section(QLatin1Char(' '), 1);
        idB = b->id();
        ASSERT_NE(idB, 0) << b->process.output().toStdString();
        ASSERT_FALSE(b->process.waitForLine(QStringLiteral("RELAY")).isEmpty())
            << b->process.output().toStdString();
        ASSERT_TRUE(server.waitUntil(
            [](const std::map<int, SessionServer::Participant>& all) {
                int bound = 0;
                for (const auto& p : all)
                    bound += p.second.connected[0] && p.second.connected[1] ? 1 : 0;
                return bound == 2;
            },
            10000));
    }
    void TearDown() override {
        if (b) {
            EXPECT_EQ(b->process.finish(), 0);
        }
        if (a) {
            EXPECT_EQ(a->process.finish(), 0);
        }
    }
    static QString line(const char* what, const char* side, int peer) {
        return QStringLiteral("FILE %1 %2 %3").arg(QLatin1String(what), QLatin1String(side)).arg(peer);
    }

    // Made in SetUp and gone after the web service and the session server, whose threads call it.
    std::unique_ptr<LookupService> lookup;
    FakeWebService web;
    SessionServer server;
    QTemporaryDir poolA, poolB;
    std::unique_ptr<PeerSide> a, b;
    int idA = 0, idB = 0;
    QString key;
};

TEST_F(SessionPeerExchangeTest, FilesOfEverySizeCrossBothWaysAtOnceAndArriveIdentical) {
    QStringList fromA, fromB, names;
    quint32 seed = 11;
    for (int size : {0, 1, 19999, 20000, 20001, 40000, 8 * 1024 * 1024}) {
        const QString name = QStringLiteral("f%1").arg(size);
        names << name;
        fromA << a->write(name, randomBytes(size, seed++));
        fromB << b->write(name, randomBytes(size, seed++));
    }
    names.sort();
    a->process.send(QStringLiteral("offer %1 %2").arg(idB).arg(fromA.join(QLatin1Char(' '))));
    b->process.send(QStringLiteral("offer %1 %2").arg(idA).arg(fromB.join(QLatin1Char(' '))));
    EXPECT_EQ(b->process.waitForLine(QStringLiteral("FILE OFFER")),
              QStringLiteral("FILE OFFER %1 7").arg(idA));
    EXPECT_EQ(a->process.waitForLine(QStringLiteral("FILE OFFER")),
              QStringLiteral("FILE OFFER %1 7").arg(idB));

    for (PeerSide* side : {a.get(), b.get()}) {
        const int peer = side == a.get() ? idB : idA;
        ASSERT_TRUE(side->waitForEnds("receive", peer, 1)) << side->process.output().toStdString();
        ASSERT_TRUE(side->waitForEnds("send", peer, 1)) << side->process.output().toStdString();
        EXPECT_EQ(side->ends("receive", peer), QStringList{"COMPLETED"});
        EXPECT_EQ(side->ends("send", peer), QStringList{"COMPLETED"});
        EXPECT_TRUE(side->process.lines.contains(line("STARTED", "receive", peer)));
        EXPECT_TRUE(side->process.lines.contains(line("STARTED", "send", peer)));
        EXPECT_TRUE(side->process.lines.contains(
            QStringLiteral("FILE PROGRESS receive %1 100").arg(peer)));
    }
    // Exactly the offered names, no temporary file beside them, each byte for byte as sent.
    EXPECT_EQ(b->received(), names);
    EXPECT_EQ(a->received(), names);
    for (int i = 0; i < names.size(); ++i) {
        const QString name = QFileInfo(fromA[i]).fileName();
        EXPECT_EQ(hashOf(b->folder + "/in/" + name), hashOf(fromA[i])) << name.toStdString();
        EXPECT_EQ(hashOf(a->folder + "/in/" + name), hashOf(fromB[i])) << name.toStdString();
    }
}

// The connection of the receiver, then of the sender, closes right after the 100th data
// message. The transfer resumes and the file arrives whole, or both sides end it with their
// notice and nothing is left under the final name; either way no temporary file stays.
TEST_F(SessionPeerExchangeTest, AConnectionDroppedMidFileResumesOrEndsWithItsNotice) {
    int round = 0;
    for (bool dropReceiver : {true, false}) {
        SCOPED_TRACE(dropReceiver ? "receiver dropped" : "sender dropped");
        ++round;
        const QString name = dropReceiver ? QStringLiteral("r.bin") : QStringLiteral("s.bin");
        const QString path = a->write(name, randomBytes(8 * 1024 * 1024, dropReceiver ? 5 : 6));
        server.dropAfterModuleMessage(dropReceiver ? idB : idA, SessionServer::CONTROL,
                                      MM_FILE_SEND_DATA, 100);
        a->process.send(QStringLiteral("offer %1 %2").arg(idB).arg(path));
        ASSERT_TRUE(b->waitForEnds("receive", idA, round)) << b->process.output().toStdString();
        ASSERT_TRUE(a->waitForEnds("send", idB, round)) << a->process.output().toStdString();
        const QString received = b->ends("receive", idA).value(round - 1);
        EXPECT_EQ(a->ends("send", idB).value(round - 1), received);
        const QString target = b->folder + "/in/" + name;
        if (received == QLatin1String("COMPLETED"))
            EXPECT_EQ(hashOf(target), hashOf(path));
        else
            EXPECT_FALSE(QFileInfo::exists(target));
        for (const QString& entry : b->received())
            EXPECT_FALSE(entry.startsWith(QLatin1Char('.'))) << entry.toStdString();
    }
    // The drops were real: the server closed a connection and the participant came back.
    EXPECT_GT(server.participant(idB).reconnects[SessionServer::CONTROL] +
                  server.participant(idA).reconnects[SessionServer::CONTROL],
              0);
}

// A participant that declines: the offering side hears it once, with the decliner's name, nothing
// arrives and the offer is gone (a later cancel of that participant has nothing to end).
TEST_F(SessionPeerExchangeTest, ADeclinedOfferIsReportedOnceAndNothingArrives) {
    QTemporaryDir poolC;
    PeerSide c(poolC.path(),
               {QStringLiteral("join"), QStringLiteral("--url"), web.url(), QStringLiteral("--key"),
                key, QStringLiteral("--name"), QStringLiteral("Cy")},
               false);
    const int idC = c.id();
    ASSERT_NE(idC, 0) << c.process.output().toStdString();
    ASSERT_FALSE(c.process.waitForLine(QStringLiteral("RELAY")).isEmpty());
    const QString path = a->write(QStringLiteral("d.bin"), randomBytes(50000, 9));
    a->process.send(QStringLiteral("offer %1 %2").arg(idC).arg(path));
    EXPECT_EQ(c.process.waitForLine(QStringLiteral("FILE OFFER")),
              QStringLiteral("FILE OFFER %1 1").arg(idA));
    EXPECT_EQ(a->process.waitForLine(QStringLiteral("FILE DECLINED")),
              QStringLiteral("FILE DECLINED Cy"))
        << a->process.output().toStdString();
    a->process.send(QStringLiteral("cancel %1").arg(idC));
    a->process.send(QStringLiteral("cancel all"));
    a->process.send(QStringLiteral("cancel nobody"));
    EXPECT_FALSE(a->process.waitForLine(QStringLiteral("FAILED command cancel nobody")).isEmpty());
    EXPECT_EQ(a->process.lines.count(QStringLiteral("FILE DECLINED Cy")), 1);
    EXPECT_TRUE(c.received().isEmpty());
    EXPECT_EQ(c.process.finish(), 0);
}

} // namespace
