/*
 * Tests for the session recorder, driven through a `Recorder` subclass that runs on a settable
 * fake clock, writes into its own temporary folder and keeps every notice it sends itself. Each
 * test feeds control, screen and audio packets through the recorder's entry points, then reads the
 * finished file back with `Recording::read`. The checks cover the bytes written, the state after
 * each call and the notices sent. `unit` and `fileHeader` rebuild by hand the file layout the
 * recorder is expected to produce, so the expected bytes can be compared with what is on disk.
 */
#include "recordingreader.h"
#include "session/sessioncommands.h"
#include "session/sessionrecorder.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <array>
#include <atomic>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

// Atomic because the concurrent test reads the clock from several writer threads at once.
std::atomic<int64_t> fakeNow{0};
int64_t fakeClock() {
    return fakeNow.load();
}

// A recorder in a fresh folder on the test clock, keeping the notices it gives itself.
class Recorder : public SessionRecorder {
public:
    // One notice the recorder gave itself: the text as Latin-1 and its numeric code.
    struct Info {
        QString text;
        int code;
    };

    // The clock is set first and the fake time moved to 1000000 so that stamps never start at
    // zero. This also shows that recorded times count from the first picture and not from the
    // clock's origin. Every screen-init request the recorder raises is counted in `screenInits`.
    Recorder() {
        setClock(fakeClock);
        fakeNow = 1000000;
        setFolder(dir.path());
        connect(this, &ISessionRecorder::forceScreenInit, [this] { ++screenInits; });
    }

    // Keeps a copy under a lock, because notices arrive from the pausing thread and the control
    // thread at once, then passes the notice on to the real handler.
    bool onInfoData(const char* text, unsigned short code) override {
        std::lock_guard<std::mutex> hold(infoLock);
        infos.push_back(Info{QString::fromLatin1(text), code});
        return SessionRecorder::onInfoData(text, code);
    }

    // Swaps the list out under the lock, so each call returns only the notices that arrived since
    // the previous call.
    std::vector<Info> takeInfos() {
        std::lock_guard<std::mutex> hold(infoLock);
        std::vector<Info> all;
        all.swap(infos);
        return all;
    }

    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files); }
    // An empty path when the folder holds no file or more than one, so a test whose recorder left
    // extra files fails its later checks.
    QString onlyFile() const {
        const QStringList all = files();
        return all.size() == 1 ? dir.filePath(all.first()) : QString();
    }

    // Takes the vector by value so a brace list can be passed straight in; the pointer stays valid
    // for the length of the call.
    bool control(std::vector<unsigned char> bytes, unsigned short tag = 0) {
        return onControlData(bytes.data(), static_cast<int>(bytes.size()), tag);
    }
    bool screen(std::vector<unsigned char> bytes, unsigned short tag = 0) {
        return onScreenData(bytes.data(), static_cast<int>(bytes.size()), tag);
    }

    QTemporaryDir dir;
    std::atomic<int> screenInits{0};

private:
    std::mutex infoLock;
    std::vector<Info> infos;
};

const std::vector<unsigned char> kCursorShape = {
    CMD_MODULE_MESSAGE, RESP_MOUSE_CURSOR, 0, 0, 0, 7, 2, 0, 1, 0, 1, 0, 0, 0, 0, 0, 4, 1, 2, 3, 4};
const std::vector<unsigned char> kOtherShape = {CMD_MODULE_MESSAGE, RESP_MOUSE_CURSOR, 0, 0, 0, 8};
const std::vector<unsigned char> kScreenInfo = {RESP_SCREEN_INFO, 0, 4, 0, 3, 1, 100};
const std::vector<unsigned char> kMouseInfo = {RESP_MOUSE_INFO, '1', '0', 0, '2', '0', 0};

QByteArray bytes(const std::vector<unsigned char>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<int>(v.size()));
}

// The file form of one unit with an uncompressed payload, written out by hand.
QByteArray unit(int type, int tag, uint64_t stamp, const QByteArray& payload) {
    QByteArray out(24, '\0');
    out[0] = static_cast<char>(type);
    out[4] = static_cast<char>(tag);
    out[5] = static_cast<char>(tag >> 8);
    for (int i = 0; i < 8; ++i) {
        out[8 + i] = static_cast<char>(stamp >> (8 * i));
        out[16 + i] = static_cast<char>(static_cast<uint64_t>(payload.size()) >> (8 * i));
    }
    return out + payload;
}

// 32 bytes: the four magic bytes, the duration as little-endian at offset 8, and the key's
// characters from offset 16. Everything else stays zero.
QByteArray fileHeader(uint64_t duration, const char* key) {
    QByteArray out(32, '\0');
    const unsigned char magic[] = {0xEF, 0xCD, 0xAB, 0x77};
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>(magic[i]);
    for (int i = 0; i < 8; ++i)
        out[8 + i] = static_cast<char>(duration >> (8 * i));
    for (int i = 0; key[i]; ++i)
        out[16 + i] = key[i];
    return out;
}

// A run of one repeated byte after the packet code, which shrinks well when compressed.
QByteArray compressible(int length, char first) {
    QByteArray out(length, 'z');
    out[0] = first;
    return out;
}

} // namespace

TEST(SessionRecorder, ARecordingStoppedBeforeAnyPictureKeepsItsHeader) {
    Recorder recorder;
    recorder.setSessionKey("123-456-789");
    ASSERT_TRUE(recorder.start());
    const QString temporary = recorder.onlyFile();
    // While recording, the file is named by 14 digits, a dash and the key with its dashes dropped,
    // and has a temporary extension.
    EXPECT_TRUE(QFileInfo(temporary).fileName().contains(
        QRegularExpression(QStringLiteral("^\\d{14}-123456789\\.\\$\\$\\$$"))))
        << temporary.toStdString();
    // A recording with no picture yet holds only a zeroed 32-byte header.
    EXPECT_EQ(Recording::read(temporary).raw, QByteArray(32, '\0')) << "blank header";
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(temporary).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Stopping renames the file to the same stem with `.vk4`, fills the header with duration 0 and
    // the key, and keeps owner-only permissions.
    EXPECT_TRUE(recorder.stop(false));
    const QString final = recorder.onlyFile();
    EXPECT_EQ(final, temporary.left(temporary.size() - 4) + QStringLiteral(".vk4"));
    EXPECT_EQ(Recording::read(final).raw, fileHeader(0, "123456789"));
    ASSERT_EQ(::stat(QFile::encodeName(final).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(recorder.getState(), SessionRecorder::Idle);
}

TEST(SessionRecorder, GoldenRecording) {
    Recorder recorder;
    recorder.setSessionKey("987654321");
    ASSERT_TRUE(recorder.start());
    // Before the first picture: shapes are cached (once each), everything else waits.
    EXPECT_FALSE(recorder.control(kCursorShape));
    EXPECT_FALSE(recorder.control(kCursorShape, 3));
    EXPECT_FALSE(recorder.control(kMouseInfo));
    // A screen packet before the first picture is dropped and asks for a fresh screen once.
    EXPECT_FALSE(recorder.screen({RESP_SCREEN_DATA, 1, 2}));
    EXPECT_EQ(recorder.screenInits, 1);

    // The first picture fixes time zero, so every later stamp is counted from 2000000.
    fakeNow = 2000000;
    EXPECT_TRUE(recorder.screen(kScreenInfo));
    EXPECT_EQ(recorder.getState(), SessionRecorder::Recording);
    fakeNow += 40;
    EXPECT_TRUE(recorder.control(kMouseInfo, 9));
    // Only mouse and cursor packets of the control stream are kept; ping and chat packets return
    // false.
    EXPECT_FALSE(recorder.control({REQ_CONTROL_PING, '2', 0})) << "other control packets";
    EXPECT_FALSE(recorder.control({CMD_MODULE_MESSAGE, MM_CHAT_DATA_SEND, 'x'}));
    fakeNow += 25;
    // Stamp 65 (40 + 25). Per the expected bytes, only the pause code byte is stored and the
    // trailing text is dropped.
    EXPECT_TRUE(recorder.screen({RESP_SCREEN_PAUSE, PAUSE_MANUAL, 'h', 'i', 0}));
    fakeNow += 5;
    EXPECT_TRUE(recorder.control(kOtherShape));
    EXPECT_TRUE(recorder.screen({RESP_SCREEN_DATA_START_END, 5, 6, 7}));
    EXPECT_TRUE(recorder.stop(false));

    // Type 1 units carry control packets and type 2 units screen packets. Stamps 0, 40, 65, 70 and
    // 70 follow the clock moves, and the header duration equals the last stamp, 70.
    const QByteArray expected =
        fileHeader(70, "987654321") + unit(1, 0, 0, bytes(kCursorShape)) +
        unit(2, 0, 0, bytes(kScreenInfo)) + unit(1, 9, 40, bytes(kMouseInfo)) +
        unit(2, 0, 65, QByteArray(1, static_cast<char>(RESP_SCREEN_PAUSE))) +
        unit(1, 0, 70, bytes(kOtherShape)) +
        unit(2, 0, 70, bytes({RESP_SCREEN_DATA_START_END, 5, 6, 7}));
    const QString file = recorder.onlyFile();
    EXPECT_TRUE(file.endsWith(QStringLiteral("-987654321.vk4")));
    EXPECT_EQ(Recording::read(file).raw.toHex().toStdString(), expected.toHex().toStdString());
    EXPECT_EQ(recorder.screenInits, 1);
}

TEST(SessionRecorder, LargePayloadsAreCompressedOnlyWhenThatHelps) {
    Recorder recorder;
    ASSERT_TRUE(recorder.start());
    ASSERT_TRUE(recorder.screen(kScreenInfo));

    // 150 bytes of one repeated value should compress; 99 bytes sit below the size that is ever
    // compressed.
    const QByteArray mouse150 = compressible(150, static_cast<char>(RESP_MOUSE_INFO));
    const QByteArray mouse99 = compressible(99, static_cast<char>(RESP_MOUSE_INFO));
    QByteArray noise120(120, '\0');
    noise120[0] = static_cast<char>(RESP_MOUSE_INFO);
    // A linear congruential generator takes the top byte of each state, giving bytes that do not
    // compress.
    uint32_t state = 12345;
    for (int i = 1; i < 120; ++i) {
        state = state * 1103515245u + 12345u;
        noise120[i] = static_cast<char>(state >> 24);
    }
    for (const QByteArray& packet : {mouse150, mouse99, noise120})
        ASSERT_TRUE(recorder.onControlData(reinterpret_cast<const unsigned char*>(packet.data()),
                                           packet.size(), 0));
    // 480 frames of 2 channels at 2 bytes each give 1920 bytes.
    std::vector<unsigned char> samples(480 * 2 * 2, 0);
    EXPECT_TRUE(recorder.onAudioDataCap(samples.data(), 480, 2, 77));
    std::vector<unsigned char> played(10 * 1 * 2, 1);
    // The speaker call reports false even though its unit is written (unit 5 below).
    EXPECT_FALSE(recorder.onAudioDataSpk(played.data(), 10, 1, 77)) << "always false";
    recorder.stop(false);

    const Recording recording = Recording::read(recorder.onlyFile());
    ASSERT_TRUE(recording.ok);
    // Units: the screen info, the three mouse packets, the captured voice and the played sound.
    ASSERT_EQ(recording.units.size(), 6u);
    const Recording::Unit& u150 = recording.units[1];
    // The 0x10 bit is set on top of the control type 1 when the stored payload is compressed; the
    // reader restores the original 150 bytes.
    EXPECT_EQ(u150.type, 0x11);
    EXPECT_LT(u150.storedLength, 150u);
    EXPECT_EQ(u150.payload, mouse150);
    EXPECT_EQ(recording.units[2].type, 1) << "99 bytes are never compressed";
    EXPECT_EQ(recording.units[2].storedLength, 99u);
    EXPECT_EQ(recording.units[3].type, 1) << "noise does not shrink";
    EXPECT_EQ(recording.units[3].payload, noise120);
    const Recording::Unit& voice = recording.units[4];
    // Captured voice is type 4 with the 0x10 bit, and its tag holds the channel count. Played
    // sound is type 5, 10 frames of 1 channel giving 20 bytes.
    EXPECT_EQ(voice.type, 0x14);
    EXPECT_EQ(voice.tag, 2) << "the channel count";
    EXPECT_EQ(voice.payload.size(), 1920);
    const Recording::Unit& speaker = recording.units[5];
    EXPECT_EQ(speaker.type, 5);
    EXPECT_EQ(speaker.tag, 1);
    EXPECT_EQ(speaker.payload.size(), 20);
}

TEST(SessionRecorder, CachedShapesAreWrittenAgainAfterEveryResume) {
    Recorder recorder;
    ASSERT_TRUE(recorder.start());
    // Sent twice but cached once, as in the golden recording.
    recorder.control(kCursorShape);
    recorder.control(kCursorShape);
    ASSERT_TRUE(recorder.screen(kScreenInfo));
    ASSERT_TRUE(recorder.pause());
    EXPECT_FALSE(recorder.screen(kScreenInfo)) << "nothing is written while paused";
    EXPECT_FALSE(recorder.control(kMouseInfo));
    // A new shape arriving while paused is held in the cache instead of being written.
    EXPECT_FALSE(recorder.control(kOtherShape)) << "cached while paused";
    ASSERT_TRUE(recorder.resume());
    // After a resume the recorder waits for a picture again, and this screen packet is what raises
    // the test's single screen-init request.
    EXPECT_FALSE(recorder.screen({RESP_SCREEN_DATA, 1}));
    EXPECT_EQ(recorder.screenInits, 1);
    fakeNow += 100;
    ASSERT_TRUE(recorder.screen(kScreenInfo));
    recorder.stop(false);

    const Recording recording = Recording::read(recorder.onlyFile());
    ASSERT_TRUE(recording.ok);
    std::vector<QByteArray> payloads;
    for (const Recording::Unit& u : recording.units)
        payloads.push_back(u.payload);
    // After the resume the cached shapes are written again ahead of the new picture: the first
    // shape, then the one cached while paused.
    EXPECT_EQ(payloads,
              (std::vector<QByteArray>{bytes(kCursorShape), bytes(kScreenInfo), bytes(kCursorShape),
                                       bytes(kOtherShape), bytes(kScreenInfo)}));
    // 100, not 0: the resumed recording keeps counting from the first picture of the run.
    EXPECT_EQ(recording.units.back().timeStamp, 100u) << "a resume keeps the time line";
}

TEST(SessionRecorder, EveryScreenPacketAsksForAPictureUntilOneComes) {
    Recorder recorder;
    ASSERT_TRUE(recorder.start());
    // Data, pause and end packets each raise a request of their own while no picture has come.
    for (unsigned char code : {RESP_SCREEN_DATA, RESP_SCREEN_PAUSE, RESP_SCREEN_DATA_END})
        EXPECT_FALSE(recorder.screen({code, 1}));
    EXPECT_EQ(recorder.screenInits, 3);
    recorder.screen(kScreenInfo);
    recorder.screen({RESP_SCREEN_DATA, 1});
    EXPECT_EQ(recorder.screenInits, 3);
    recorder.stop(false);
    // Only the picture and the data packet after it are stored.
    EXPECT_EQ(Recording::read(recorder.onlyFile()).units.size(), 2u);
}

TEST(SessionRecorder, StopWithDeletionRemovesTheFile) {
    Recorder recorder;
    ASSERT_TRUE(recorder.start());
    recorder.screen(kScreenInfo);
    EXPECT_TRUE(recorder.stop(true));
    EXPECT_TRUE(recorder.files().isEmpty());
    EXPECT_EQ(recorder.getState(), SessionRecorder::Idle);
}

TEST(SessionRecorder, PauseAndResumeFollowTheStates) {
    Recorder recorder;
    LogCapture log;
    // Both calls fail on an idle recorder and each writes one log line.
    EXPECT_FALSE(recorder.pause());
    EXPECT_EQ(log.count(QStringLiteral("SessionRecorder::pause(). Not started")), 1);
    EXPECT_FALSE(recorder.resume()) << "logged, no message box";
    EXPECT_EQ(log.count(QStringLiteral("SessionRecorder::resume(). Not in pause mode")), 1);

    ASSERT_TRUE(recorder.start());
    // A resume is accepted from Started as well as from Paused.
    EXPECT_TRUE(recorder.resume()) << "from Started";
    EXPECT_EQ(recorder.getState(), SessionRecorder::Resumed);
    EXPECT_TRUE(recorder.canPause());
    EXPECT_TRUE(recorder.pause()) << "from Resumed";
    EXPECT_EQ(recorder.getState(), SessionRecorder::Paused);
    EXPECT_TRUE(recorder.resume());
    recorder.screen(kScreenInfo);
    // Once a picture has arrived the state is Recording, and a resume is refused.
    EXPECT_FALSE(recorder.resume()) << "not while recording";

    std::vector<Recorder::Info> infos = recorder.takeInfos();
    // Notices from the resume, the pause and the second resume; only the first two are checked
    // here.
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].text, "Recorder: Record resumed.");
    EXPECT_EQ(infos[0].code, 2);
    EXPECT_EQ(infos[1].text, "Recorder: Paused by user");
    EXPECT_EQ(infos[1].code, 5);

    // A count of -1 is answered with a no-viewers notice, and later resumes mention the missing
    // viewers with code 4.
    recorder.onViewersCountChanged(-1);
    infos = recorder.takeInfos();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].text, "Recorder: No viewers joined.");
    EXPECT_EQ(infos[0].code, 5);
    recorder.pause();
    recorder.resume();
    infos = recorder.takeInfos();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[1].text, "Recorder: Record resumed, but no viewers joined.");
    EXPECT_EQ(infos[1].code, 4);
    recorder.onViewersCountChanged(+1);
    // A viewer joining sends no notice.
    EXPECT_TRUE(recorder.takeInfos().empty());
}

TEST(SessionRecorder, QueriesByState) {
    struct Case {
        const char* state;
        bool canStart, canStop, canPause, canResume, isStarted, isPaused;
    };
    Recorder recorder;
    auto check = [&](const Case& c) {
        EXPECT_EQ(recorder.canStart(), c.canStart) << c.state;
        EXPECT_EQ(recorder.canStop(), c.canStop) << c.state;
        EXPECT_EQ(recorder.canPause(), c.canPause) << c.state;
        EXPECT_EQ(recorder.canResume(), c.canResume) << c.state;
        EXPECT_EQ(recorder.isStarted(), c.isStarted) << c.state;
        EXPECT_EQ(recorder.isPaused(), c.isPaused) << c.state;
    };
    // Started and Recording answer alike. Paused is the only state where a resume is allowed and a
    // pause is not, and where `isStarted` is false.
    check({"Idle", true, false, false, false, false, false});
    recorder.start();
    check({"Started", false, true, true, false, true, false});
    recorder.screen(kScreenInfo);
    check({"Recording", false, true, true, false, true, false});
    recorder.pause();
    check({"Paused", false, true, false, true, false, true});
    recorder.resume();
    check({"Resumed", false, true, true, false, true, false});
}

TEST(SessionRecorder, ASecondStartKeepsTheFileBeingWritten) {
    Recorder recorder;
    ASSERT_TRUE(recorder.start());
    const QString file = recorder.getFileName();
    LogCapture log;
    // A second start returns true, logs the file it keeps, and neither opens a new file nor
    // renames the current one.
    EXPECT_TRUE(recorder.start());
    EXPECT_EQ(log.count(QStringLiteral("The recorder is already started. File: ")), 1);
    EXPECT_EQ(recorder.getFileName(), file);
    EXPECT_EQ(recorder.files().size(), 1);
}

TEST(SessionRecorder, OnlySessionKeysNameTheFile) {
    struct Case {
        const char* key;
        const char* stored; // "" when refused
    };
    // Only nine digits, with or without dashes, are kept. Any other key, a null one included,
    // leaves the name without a key part and the header key empty.
    const Case cases[] = {
        {"123456789", "123456789"}, {"123-456-789", "123456789"}, {"12-34", ""}, {"12345678a", ""},
        {"../../etc/x", ""},        {"1234567890", ""},           {"", ""},      {nullptr, ""}};
    for (const Case& c : cases) {
        Recorder recorder;
        recorder.setSessionKey(c.key);
        ASSERT_TRUE(recorder.start());
        recorder.stop(false);
        const QString name = QFileInfo(recorder.onlyFile()).fileName();
        // An empty stored value picks the pattern with no key part.
        const QString pattern = *c.stored ? QStringLiteral("^\\d{14}-%1\\.vk4$").arg(c.stored)
                                          : QStringLiteral("^\\d{14}\\.vk4$");
        EXPECT_TRUE(name.contains(QRegularExpression(pattern)))
            << (c.key ? c.key : "null") << " gave " << name.toStdString();
        EXPECT_EQ(Recording::read(recorder.onlyFile()).key(), c.stored);
    }
}

TEST(SessionRecorder, AFileThatCannotBeCreatedFailsTheStart) {
    Recorder recorder;
    // `setFolder` creates the folder; removing it afterwards makes the file creation in `start`
    // fail.
    ASSERT_TRUE(recorder.setFolder(recorder.dir.filePath(QStringLiteral("recordings"))));
    ASSERT_TRUE(QDir(recorder.dir.filePath(QStringLiteral("recordings"))).removeRecursively());
    LogCapture log;
    EXPECT_FALSE(recorder.start());
    EXPECT_EQ(recorder.getState(), SessionRecorder::Failed);
    EXPECT_EQ(log.count(QStringLiteral("Can't create the file: ")), 1);
    // A failed state still allows a start, and a packet sent while failed is refused.
    EXPECT_TRUE(recorder.canStart());
    EXPECT_FALSE(recorder.screen(kScreenInfo));

    ASSERT_TRUE(recorder.setFolder(recorder.dir.path()));
    EXPECT_TRUE(recorder.start()) << "a start after a failure begins afresh";
    EXPECT_EQ(recorder.getState(), SessionRecorder::Started);
}

TEST(SessionRecorder, AFailedWriteFailsTheRecording) {
    Recorder recorder;
    ASSERT_TRUE(recorder.start());
    ASSERT_TRUE(recorder.screen(kScreenInfo));
    // Files of this process may not grow past 200 bytes for the moment.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    LogCapture log;
    // This small unit still fits under the 200-byte limit.
    const bool written = recorder.screen({RESP_SCREEN_DATA, 1, 2, 3});
    QByteArray noise(400, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919) >> 3);
    noise[0] = static_cast<char>(RESP_SCREEN_DATA);
    const bool refused = recorder.onScreenData(reinterpret_cast<const unsigned char*>(noise.data()),
                                               noise.size(), 0);
    // The limit is lifted before any check, so a failed check cannot leave later tests unable to
    // write.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);

    EXPECT_TRUE(written);
    EXPECT_FALSE(refused);
    EXPECT_EQ(recorder.getState(), SessionRecorder::Failed);
    EXPECT_EQ(log.count(QStringLiteral("Can't write to file: ")), 1);
    EXPECT_FALSE(recorder.screen({RESP_SCREEN_DATA, 4})) << "nothing more is written";
    // A failed recording cannot be stopped, but the next start stops it first; the failed file is
    // kept beside the new one.
    EXPECT_FALSE(recorder.canStop());

    EXPECT_TRUE(recorder.start()) << "stops the failed recording first";
    EXPECT_EQ(recorder.files().size(), 2);
}

TEST(SessionRecorder, EachRecordingHasItsOwnTimeLine) {
    Recorder recorder;
    ASSERT_TRUE(recorder.start());
    // 500 ticks before the pause and 500 more before the picture do not count: the picture gets
    // stamp 0, the mouse packet 300 and the duration 300.
    fakeNow += 500;
    ASSERT_TRUE(recorder.pause()) << "paused before its first picture";
    ASSERT_TRUE(recorder.resume());
    fakeNow += 500;
    ASSERT_TRUE(recorder.screen(kScreenInfo));
    fakeNow += 300;
    ASSERT_TRUE(recorder.control(kMouseInfo));
    recorder.stop(false);
    const Recording first = Recording::read(recorder.onlyFile());
    ASSERT_EQ(first.units.size(), 2u);
    EXPECT_EQ(first.units[0].timeStamp, 0u)
        << "from the first picture, not from the clock's origin";
    EXPECT_EQ(first.units[1].timeStamp, 300u);
    EXPECT_EQ(first.duration, 300u);

    // The first file is deleted so that `onlyFile` finds the second recording.
    QDir(recorder.dir.path()).remove(QFileInfo(recorder.onlyFile()).fileName());
    ASSERT_TRUE(recorder.start());
    recorder.stop(false);
    EXPECT_EQ(Recording::read(recorder.onlyFile()).duration, 0u)
        << "a recording without pictures has no duration of its own";
}

TEST(SessionRecorder, FolderIsCreatedWithItsParents) {
    Recorder recorder;
    const QString nested = recorder.dir.filePath(QStringLiteral("a/b/c"));
    EXPECT_TRUE(recorder.setFolder(nested));
    // The stored folder always ends with one slash, whether or not one was passed in.
    EXPECT_EQ(recorder.getFolder(), nested + QStringLiteral("/"));
    EXPECT_TRUE(QFileInfo(nested).isDir());
    EXPECT_TRUE(recorder.setFolder(nested + QStringLiteral("/")));
    EXPECT_EQ(recorder.getFolder(), nested + QStringLiteral("/"));
}

TEST(SessionRecorder, AudioIsKeptOnlyWhileRecording) {
    Recorder recorder;
    std::vector<unsigned char> samples(40, 1);
    // Capture is refused while idle, before a picture, for negative frames, for a null buffer and
    // while paused. 0x40000000 frames of 4 channels at 2 bytes each is 2^33 bytes, beyond int.
    EXPECT_FALSE(recorder.onAudioDataCap(samples.data(), 10, 2, 0)) << "idle";
    recorder.start();
    EXPECT_FALSE(recorder.onAudioDataCap(samples.data(), 10, 2, 0)) << "no picture yet";
    recorder.screen(kScreenInfo);
    EXPECT_TRUE(recorder.onAudioDataCap(samples.data(), 10, 2, 0));
    EXPECT_FALSE(recorder.onAudioDataCap(samples.data(), -1, 2, 0));
    EXPECT_FALSE(recorder.onAudioDataCap(nullptr, 10, 2, 0));
    EXPECT_FALSE(recorder.onAudioDataCap(samples.data(), 0x40000000, 4, 0)) << "beyond int";
    recorder.pause();
    EXPECT_FALSE(recorder.onAudioDataCap(samples.data(), 10, 2, 0));
    recorder.stop(false);
    // The picture and the one accepted capture.
    EXPECT_EQ(Recording::read(recorder.onlyFile()).units.size(), 2u);
}

// The screen thread, the session thread and a voice thread write at once while the GUI thread
// pauses and resumes: the file holds whole units only, and every unit a writer was told went in.
// The mix is not left to the scheduler, which on a busy machine may run the writers through while
// the recording is paused: the pauses go on until each writer has had units written between
// them, and the writers go on until the pauses are over.
TEST(SessionRecorder, ConcurrentWritersProduceWholeUnits) {
    Recorder recorder;
    ASSERT_TRUE(recorder.start());
    ASSERT_TRUE(recorder.screen(kScreenInfo));
    // `go` releases all threads together; `pausing` keeps the writers going until the pausing
    // thread has finished.
    std::atomic<bool> go{false};
    std::atomic<bool> pausing{true};
    enum Writer { Screen, Control, Voice, Writers };
    std::array<std::atomic<int>, Writers> written{};
    const auto writer = [&](Writer which, const std::function<int(int)>& turn) {
        return [&, which, turn] {
            while (!go)
                std::this_thread::yield();
            // At least 300 turns each, and more for as long as the pauses go on; `written` counts
            // the units each writer was told went in.
            for (int i = 0; i < 300 || pausing; ++i)
                written[which] += turn(i);
        };
    };
    std::vector<std::thread> threads;
    threads.emplace_back(writer(Screen, [&](int i) {
        // Pictures of 100 to 1300 bytes, each filled with its turn number after the code byte, so
        // a torn or mixed unit shows in the fill check below.
        std::vector<unsigned char> picture(100 + (i % 5) * 300, static_cast<unsigned char>(i));
        picture[0] = RESP_SCREEN_DATA;
        return int(recorder.screen(picture));
    }));
    threads.emplace_back(writer(Control, [&](int i) {
        const int units = int(recorder.control(kMouseInfo)) + int(recorder.control(kCursorShape));
        // Flips the viewer count on every turn, so notices are sent from this thread while another
        // one pauses.
        recorder.onViewersCountChanged(i % 2 ? 1 : -1);
        return units;
    }));
    std::vector<unsigned char> samples(960, 3);
    threads.emplace_back(writer(Voice, [&](int) {
        // What the speaker plays is written without a word back.
        recorder.onAudioDataSpk(samples.data(), 480, 1, 0);
        return int(recorder.onAudioDataCap(samples.data(), 240, 2, 0));
    }));
    // Each writer's units between the pauses; the limit only ends a run that would never mix.
    constexpr int kBetweenPauses = 20;
    bool mixed = false;
    threads.emplace_back([&] {
        while (!go)
            std::this_thread::yield();
        std::array<int, Writers> before;
        // Counts are taken from the start of the pauses, so units written before them do not count
        // toward the mix.
        for (int w = 0; w < Writers; ++w)
            before[w] = written[w];
        const auto allWrote = [&] {
            for (int w = 0; w < Writers; ++w)
                if (written[w] - before[w] < kBetweenPauses)
                    return false;
            return true;
        };
        const QDeadlineTimer limit(120000);
        // At least 50 rounds. Only after those does short-circuit evaluation reach `allWrote`, so
        // `mixed` is set only once every writer has 20 more units, or it stays false when two
        // minutes pass first. The picture after each resume lets the writers be accepted again.
        for (int i = 0; i < 50 || (!(mixed = allWrote()) && !limit.hasExpired()); ++i) {
            recorder.pause();
            recorder.resume();
            recorder.screen(kScreenInfo);
        }
        pausing = false;
    });
    go = true;
    for (std::thread& t : threads)
        t.join();
    recorder.stop(false);
    ASSERT_TRUE(mixed) << "writers between the pauses: " << written[Screen] << " pictures, "
                       << written[Control] << " control units, " << written[Voice]
                       << " voice units";

    const Recording recording = Recording::read(recorder.onlyFile());
    ASSERT_TRUE(recording.ok) << "every unit complete";
    ASSERT_GT(recording.units.size(), 100u);
    // The file may hold more units than were reported, such as played sound, pictures from the
    // pausing thread and shapes written again after each resume.
    EXPECT_GE(recording.units.size(),
              size_t(written[Screen] + written[Control] + written[Voice]))
        << "a unit its writer was told went in is missing";
    for (const Recording::Unit& u : recording.units) {
        EXPECT_TRUE(u.padOk);
        // Clearing the 0x10 compression bit leaves one of the four written types.
        const int base = u.type & ~0x10;
        ASSERT_TRUE(base == 1 || base == 2 || base == 4 || base == 5) << u.type;
        if (base == 2 && u.payload[0] == static_cast<char>(RESP_SCREEN_DATA)) {
            const char fill = u.payload[1];
            // Every byte after the code must equal the first fill byte, so each picture came from
            // a single write.
            EXPECT_EQ(u.payload.mid(1).count(fill), u.payload.size() - 1) << "one picture, whole";
        }
    }
}

TEST(NullSessionRecorder, AcceptsEverythingAndKeepsNothing) {
    NullSessionRecorder recorder;
    ISessionRecorder& base = recorder;
    const unsigned char packet[] = {RESP_SCREEN_INFO};
    // Every action reports success and every query false, and the folder stays empty, without
    // touching the file system.
    EXPECT_TRUE(base.setFolder(QStringLiteral("/nonexistent/x")));
    EXPECT_TRUE(base.getFolder().isEmpty());
    EXPECT_TRUE(base.start());
    EXPECT_TRUE(base.stop(true));
    EXPECT_TRUE(base.pause());
    EXPECT_TRUE(base.resume());
    EXPECT_TRUE(base.onControlData(packet, 1, 0));
    EXPECT_TRUE(base.onScreenData(packet, 1, 0));
    EXPECT_TRUE(base.onInfoData("x", 1));
    EXPECT_TRUE(base.onAudioDataCap(packet, 0, 1, 0));
    EXPECT_TRUE(base.onAudioDataSpk(packet, 0, 1, 0));
    EXPECT_FALSE(base.canStart());
    EXPECT_FALSE(base.canStop());
    EXPECT_FALSE(base.canPause());
    EXPECT_FALSE(base.canResume());
    EXPECT_FALSE(base.isStarted());
    EXPECT_FALSE(base.isPaused());
    base.setSessionKey("123456789");
    base.onViewersCountChanged(-1);
    base.clearRecorderCache();
}
