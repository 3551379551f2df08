/*
 * Drives whole file exchanges between in-process participants joined by a Wire that the tests step
 * by hand, then checks the message codes each side sent, the bytes that landed in the receiver's
 * folder and the events each side reported. Each test offers with sendFilesTo, lets the offer
 * cross with one step, accepts with acceptLastOffer and then runs the wire; the fixture's helpers
 * pack that order. A filter on the wire holds, drops or watches chosen messages, and that is how
 * cancels, changed sources and lost messages are placed in the middle of a file. The last test
 * moves the same traffic on a separate thread while the send managers' own threads run.
 */
#include "tests/filetransfer/transfertesting.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Keeps the low eight bits of one generated value per byte, so the same size and seed always give
// the same content; the default seed 7 serves tests that need only one file.
QByteArray randomBytes(qint64 size, quint32 seed = 7) {
    QRandomGenerator generator(seed);
    QByteArray bytes(static_cast<int>(size), Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(generator.generate() & 0xff);
    return bytes;
}

// Returns the path so the result can go straight into an offer list; an empty string means the
// file could not be opened, and the write itself is not checked.
QString writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(content);
    return path;
}

// A missing or unreadable file yields the marker "<missing>" rather than an empty array, so a
// comparison with expected bytes fails instead of matching an empty file.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Copies the paths, in order, into the Array type that sendFilesTo takes.
Array<QString, int> list(const QStringList& paths) {
    Array<QString, int> files;
    for (const QString& path : paths)
        files.append(path);
    return files;
}

class FileExchangeTest : public ::testing::Test {
protected:
    // Participants 1 and 2 exist in every test of the fixture; a test that needs a third adds it
    // itself.
    FileExchangeTest() {
        wire.add(1);
        wire.add(2);
    }
    Participant& a() { return wire[1]; }
    Participant& b() { return wire[2]; }
    // `from` offers the files to `to`, which accepts them into its folder; nothing else moves.
    void offerAndAccept(int from, int to, const QStringList& paths) {
        // One step carries the offer across, so the receiver holds it when acceptLastOffer runs;
        // the data only moves in the test's later run.
        wire[from].send->sendFilesTo(to, list(paths));
        wire.step();
        wire[to].acceptLastOffer();
    }
    // Sources are always written into participant 1's folder; a file sent the other way is written
    // with writeFile directly, as the both-directions test does.
    QString source(const QString& name, const QByteArray& content) {
        return writeFile(a().folder + "/" + name, content);
    }

    Wire wire;
};

// 40,000 bytes make two full chunks of 20,000, so participant 1 sends the offer, START, two DATA
// and END, while participant 2 answers OK and acknowledges START, each DATA and END: four ACKs.
// "offer 1 1" names the sender and the count of files offered.
TEST_F(FileExchangeTest, AFileOfTwoFullChunksTakesStartTwoDataEndAndFourAcks) {
    const QByteArray content = randomBytes(40000);
    offerAndAccept(1, 2, {source("f.bin", content)});
    wire.run();
    EXPECT_EQ(wire.codes(1), (QList<unsigned char>{MM_REQ_FILE_SEND, MM_FILE_SEND_START,
                                                   MM_FILE_SEND_DATA, MM_FILE_SEND_DATA,
                                                   MM_FILE_SEND_END}));
    EXPECT_EQ(wire.codes(2),
              (QList<unsigned char>{MM_RESP_FILE_SEND_OK, MM_FILE_SEND_ACK, MM_FILE_SEND_ACK,
                                    MM_FILE_SEND_ACK, MM_FILE_SEND_ACK}));
    EXPECT_EQ(readFile(b().folder + "/f.bin"), content);
    EXPECT_EQ(b().folderEntries(), QStringList{"f.bin"});
    EXPECT_EQ(a().events.all(), QStringList{"completed 2"});
    EXPECT_EQ(b().events.all(), (QStringList{"offer 1 1", "completed 1"}));
    // Progress peaks at 100 for the whole offer and for the current file, and afterwards neither
    // manager may hold a transfer.
    EXPECT_EQ(b().events.maxTotal, 100);
    EXPECT_EQ(b().events.maxCurrent, 100);
    EXPECT_EQ(a().events.maxTotal, 100);
    EXPECT_FALSE(a().send->haveActiveTransfers(-1));
    EXPECT_FALSE(b().receive->haveActiveTransfers(-1));
}

// With no bytes there is no DATA: START is followed directly by END, the receiver acknowledges
// both, and the file still appears with size 0.
TEST_F(FileExchangeTest, EmptyFileTakesStartEndAndTwoAcks) {
    offerAndAccept(1, 2, {source("empty", QByteArray())});
    wire.run();
    EXPECT_EQ(wire.codes(1), (QList<unsigned char>{MM_REQ_FILE_SEND, MM_FILE_SEND_START,
                                                   MM_FILE_SEND_END}));
    EXPECT_EQ(wire.count(MM_FILE_SEND_ACK, 2), 2);
    EXPECT_TRUE(QFileInfo(b().folder + "/empty").isFile());
    EXPECT_EQ(QFileInfo(b().folder + "/empty").size(), 0);
    EXPECT_EQ(b().folderEntries(), QStringList{"empty"});
    EXPECT_EQ(b().events.all(), (QStringList{"offer 1 1", "completed 1"}));
}

TEST_F(FileExchangeTest, SizesAroundTheChunkArriveWhole) {
    QStringList paths;
    QList<QByteArray> contents;
    // Sizes 1, 19,999, 20,000 and 20,001 leave the last chunk partial, exactly full, or holding a
    // single byte; each file is seeded with its size so no two contents match.
    for (int size : {1, 19999, 20000, 20001}) {
        contents.append(randomBytes(size, static_cast<quint32>(size)));
        paths.append(source(QStringLiteral("s%1").arg(size), contents.last()));
    }
    offerAndAccept(1, 2, paths);
    wire.run();
    for (int i = 0; i < paths.size(); ++i)
        EXPECT_EQ(readFile(b().folder + "/" + QFileInfo(paths[i]).fileName()), contents[i]);
    // folderEntries also shows temporary files, so equality with the four names proves none were
    // left behind.
    EXPECT_EQ(b().folderEntries(), (QStringList{"s1", "s19999", "s20000", "s20001"}));
    // One completion when the last file of the peer is done.
    EXPECT_EQ(b().events.all(), (QStringList{"offer 1 4", "completed 1"}));
    EXPECT_EQ(a().events.all(), QStringList{"completed 2"});
}

TEST_F(FileExchangeTest, TwoPeersAndBothDirectionsAtOnce) {
    // Participant 1 offers two files to 2 and one of them to 3, and 2 offers a file back to 1, all
    // before a single run, so the transfers interleave on the wire.
    wire.add(3);
    const QByteArray one = randomBytes(50000, 1);
    const QByteArray two = randomBytes(30000, 2);
    const QByteArray back = randomBytes(45000, 3);
    const QString p1 = source("one", one);
    const QString p2 = source("two", two);
    offerAndAccept(1, 2, {p1, p2});
    offerAndAccept(1, 3, {p1});
    offerAndAccept(2, 1, {writeFile(b().folder + "/back", back)});
    wire.run();
    EXPECT_EQ(readFile(b().folder + "/one"), one);
    EXPECT_EQ(readFile(b().folder + "/two"), two);
    EXPECT_EQ(readFile(wire[3].folder + "/one"), one);
    EXPECT_EQ(readFile(a().folder + "/back"), back);
    // "back" is in participant 2's folder because its source was written there.
    EXPECT_EQ(b().folderEntries(), (QStringList{"back", "one", "two"}));
    EXPECT_EQ(wire[3].folderEntries(), QStringList{"one"});
    EXPECT_EQ(a().events.all().count("completed 2"), 2); // as sender and as receiver
    EXPECT_EQ(a().events.all().count("completed 3"), 1);
}

// Cancels from either side, and a departure, in the middle of a file.
TEST_F(FileExchangeTest, CancelMidFileRemovesThePartialFileAndTellsBothSides) {
    struct Case {
        const char* name;
        std::function<void(Wire&)> cancel;
    };
    const QList<Case> cases = {
        {"receiver", [](Wire& w) { w[2].session.cancelAllFileTransfers(1); }},
        {"sender", [](Wire& w) { w[1].session.cancelAllFileTransfers(2); }},
        {"receiver all", [](Wire& w) { w[2].session.cancelAllFileTransfers(); }},
        {"sender all", [](Wire& w) { w[1].session.cancelAllFileTransfers(); }},
        // The sender learns the receiver left; the receiver's session ends.
        {"receiver leaves",
         [](Wire& w) {
             // The sender cancels only for participant 2 while the receiver cancels everything,
             // which is what both sides do when 2 departs.
             w[1].session.cancelAllFileTransfers(2);
             w[2].session.cancelAllFileTransfers();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wire w;
        w.add(1);
        w.add(2);
        const QString path = writeFile(w[1].folder + "/big", randomBytes(100000));
        w[1].send->sendFilesTo(2, list({path}));
        w.step();
        w[2].acceptLastOffer();
        // Hold the wire after the second chunk.
        int data = 0;
        // DATA messages past the second are refused: the third raises data to 3 and is held, and
        // the assertion shows that no further DATA reached the filter.
        w.filter = [&](const WireMessage& m) {
            return m.code != MM_FILE_SEND_DATA || ++data <= 2;
        };
        w.run();
        ASSERT_EQ(data, 3);
        // Mid-file the receiver holds a temporary file but nothing under the final name.
        EXPECT_EQ(w[2].folderEntries().size(), 1); // the temporary file
        EXPECT_FALSE(w[2].folderEntries().contains("big"));
        w.filter = nullptr;
        c.cancel(w);
        w.run();
        EXPECT_TRUE(w[2].folderEntries().isEmpty());
        EXPECT_TRUE(w[1].events.all().contains("canceled 2"));
        // The receiver reports "canceled 1" only when the cancel names participant 1 or comes from
        // the sender; a receiver that cancels everything gets no such event.
        EXPECT_EQ(w[2].events.all().contains("canceled 1"),
                  QString(c.name) != "receiver all" && QString(c.name) != "receiver leaves");
        EXPECT_FALSE(w[1].send->haveActiveTransfers(-1));
        EXPECT_FALSE(w[2].receive->haveActiveTransfers(-1));
        // Nothing waits: another pass sends nothing.
        const int before = w.log.size();
        w.run();
        EXPECT_EQ(w.log.size(), before);
    }
}

TEST_F(FileExchangeTest, ChangedSourcesFailOnBothSidesAndAGrownOneArrivesAtItsOfferedSize) {
    struct Case {
        const char* name;
        // What happens to the source after the offer; `atChunk` > 0 waits for that chunk.
        int atChunk;
        std::function<void(const QString&)> change;
        bool arrives;
    };
    // Deleting the source, rewriting it at 60,001 bytes or shrinking it to 30,000 fails the
    // transfer on both sides; only growth past the offered 60,000 still lets the file arrive.
    const QList<Case> cases = {
        {"deleted before acceptance", 0, [](const QString& p) { QFile::remove(p); }, false},
        {"resized before acceptance", 0,
         [](const QString& p) { writeFile(p, randomBytes(60001)); }, false},
        {"shrunk while sent", 1, [](const QString& p) { QFile(p).resize(30000); }, false},
        {"grew while sent", 1,
         [](const QString& p) {
             QFile file(p);
             file.open(QIODevice::Append);
             file.write(randomBytes(50000, 9));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wire w;
        w.add(1);
        w.add(2);
        const QByteArray content = randomBytes(60000);
        const QString path = writeFile(w[1].folder + "/f", content);
        w[1].send->sendFilesTo(2, list({path}));
        w.step();
        // A case with atChunk 0 changes the source after the offer has crossed but before it is
        // accepted.
        if (c.atChunk == 0)
            c.change(path);
        w[2].acceptLastOffer();
        int data = 0;
        if (c.atChunk > 0) {
            // The filter passes every message and only watches it; when the atChunk-th DATA goes
            // through, the source is changed, so the rest of the file is read from the changed
            // source.
            w.filter = [&](const WireMessage& m) {
                if (m.code == MM_FILE_SEND_DATA && ++data == c.atChunk)
                    c.change(path);
                return true;
            };
        }
        w.run();
        if (c.arrives) {
            // After growth the receiver holds exactly the original 60,000 bytes, the size the
            // offer named, although 50,000 more were appended.
            EXPECT_EQ(readFile(w[2].folder + "/f"), content);
            EXPECT_EQ(w[2].events.all(), (QStringList{"offer 1 1", "completed 1"}));
        } else {
            EXPECT_TRUE(w[2].folderEntries().isEmpty());
            EXPECT_TRUE(w[1].events.all().contains("canceled 2"));
            EXPECT_TRUE(w[2].events.all().contains("canceled 1"));
            EXPECT_FALSE(w[2].events.all().contains("completed 1"));
        }
        EXPECT_FALSE(w[1].send->haveActiveTransfers(-1));
        EXPECT_FALSE(w[2].receive->haveActiveTransfers(-1));
    }
}

// After a reconnection both resume messages may arrive: the 239 the receiver sends unasked and
// its answer to the 238. Either way the file arrives identical.
TEST_F(FileExchangeTest, ResumeAfterLostMessagesKeepsTheFileIdentical) {
    // A message of a kind is lost, the victim-th of it, as in a dropped channel. The fifth
    // acknowledgement is the last chunk's (70,000 bytes go in four chunks after the START's): the
    // receiver then holds every byte and asks to resume at the file's size.
    struct Loss {
        unsigned char code;
        // victim counts from 1 among messages of that code alone.
        int victim;
    };
    const Loss losses[] = {
        {MM_FILE_SEND_DATA, 2}, {MM_FILE_SEND_ACK, 2}, {MM_FILE_SEND_START, 1}, {MM_FILE_SEND_ACK, 5}};
    for (const Loss& loss : losses) {
        // With bothResumes the receiver is also told of the reconnection, so both resume messages
        // cross the wire.
        for (bool bothResumes : {false, true}) {
            SCOPED_TRACE(QStringLiteral("lost %1 #%2, both resumes %3")
                             .arg(loss.code)
                             .arg(loss.victim)
                             .arg(bothResumes)
                             .toStdString());
            Wire w;
            w.add(1);
            w.add(2);
            const QByteArray content = randomBytes(70000);
            w[1].send->sendFilesTo(2, list({writeFile(w[1].folder + "/f", content)}));
            w.step();
            w[2].acceptLastOffer();
            int seen = 0;
            // seen counts only messages of the chosen code, and only the victim-th of them is
            // dropped.
            w.filter = [&](const WireMessage& m) {
                return m.code != loss.code || ++seen != loss.victim;
            };
            w.run();
            // A lost message leaves the first run short of a completed file under its final name.
            EXPECT_FALSE(QFileInfo(w[2].folder + "/f").exists());
            w[1].send->onSessionReconnected();
            if (bothResumes)
                w[2].receive->onSessionReconnected();
            w.run();
            EXPECT_EQ(readFile(w[2].folder + "/f"), content);
            EXPECT_EQ(w[2].folderEntries(), QStringList{"f"});
            // Even when both resume messages arrive, each side reports completion exactly once.
            EXPECT_EQ(w[2].events.all().count("completed 1"), 1);
            EXPECT_EQ(w[1].events.all().count("completed 2"), 1);
            EXPECT_EQ(w[2].events.maxTotal, 100);
            EXPECT_FALSE(w[1].send->haveActiveTransfers(-1));
        }
    }
}

} // namespace

namespace {

// The threads as in a session: the send managers' own threads start files, another thread
// carries the messages (the session's), and the GUI thread offers, accepts and asks for
// progress meanwhile.
TEST(FileExchangeThreads, ManagersThreadsAndTheSessionThreadShareTheTransfers) {
    Wire wire;
    Participant& a = wire.add(1);
    Participant& b = wire.add(2);
    const QByteArray content = randomBytes(300000);
    const QString path = writeFile(a.folder + "/f", content);
    const QString pathBack = writeFile(b.folder + "/g", randomBytes(200000, 3));
    a.send->startThread();
    b.send->startThread();
    a.send->sendFilesTo(2, list({path}));
    b.send->sendFilesTo(1, list({pathBack}));
    // stop is atomic because this thread sets it while the carrier reads it.
    std::atomic<bool> stop{false};
    // wireMutex keeps the carrier's steps apart from the accepts, which reach the wire from this
    // thread.
    std::mutex wireMutex;
    std::thread carrier([&] {
        while (!stop.load()) {
            std::lock_guard<std::mutex> lock(wireMutex);
            // When step returns false the carrier sleeps before trying again instead of spinning.
            if (!wire.step())
                Thread::sleep(1);
        }
    });
    // A single deadline bounds every wait; once it passes the loops give up, and the final
    // comparisons fail rather than hang.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Each side completes twice: once sending, once receiving.
    auto waitFor = [&](Participant& p, const QString& line) {
        while (p.events.all().count(line) < 2 && std::chrono::steady_clock::now() < until) {
            int files, active, total, current;
            QString name;
            // The results are discarded: these calls read both managers' progress from this thread
            // while the other threads change it.
            p.send->getGeneralProgressInfo(-1, files, name, active, total, current);
            p.receive->getGeneralProgressInfo(-1, files, name, active, total, current);
            Thread::sleep(2);
        }
    };
    auto waitForOffer = [&](Participant& p) {
        while (p.events.all().isEmpty() && std::chrono::steady_clock::now() < until)
            Thread::sleep(2);
    };
    // Any first event is taken as the offer, and accepting has to wait for it.
    waitForOffer(b);
    waitForOffer(a);
    {
        std::lock_guard<std::mutex> lock(wireMutex);
        b.acceptLastOffer();
        a.acceptLastOffer();
    }
    waitFor(b, "completed 1");
    waitFor(a, "completed 2");
    stop = true;
    // The carrier is joined before the managers' threads are stopped.
    carrier.join();
    a.send->stopThread();
    b.send->stopThread();
    EXPECT_EQ(readFile(b.folder + "/f"), content);
    EXPECT_EQ(readFile(a.folder + "/g"), readFile(pathBack));
}

} // namespace
