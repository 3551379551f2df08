// A voice call between two processes through the voice client: pandello-voiceserver and two
// "pandello-driver voice" callers in one channel with one password, one capturing the test tone.
// And the driver's device list against a private PulseAudio server.
#include "tests/support/toolprocess.h"
#include "tests/voicesdk/privatepulse.h"
#include "tests/voicesdk/toneanalysis.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Reads each C string as Latin-1 into a QStringList, so the argument lists below can be written as
// plain literals.
QStringList args(std::initializer_list<const char*> list) {
    QStringList result;
    for (const char* item : list)
        result << QString::fromLatin1(item);
    return result;
}

// Three processes talk over loopback: the server, a talker that creates the channel and captures
// the test tone, and a listener that joins the same channel and writes what it hears into a tap
// file. Once the tap holds a second and a half, the talker leaves, and the leave is checked from
// both the listener and the server. The server's packet counts and the tone fitted from the tap
// then show that voice went through the cipher and arrived intact.
TEST(VoiceCall, TwoDriversHearEachOtherThroughEncryptedPacketsAndSeeTheOtherLeave) {
    // The null sound modes keep both drivers off real devices, so each one lists only a null
    // output and its capture source.
    setenv("PVSDK_SOUND_MODES", "null", 1);
    ToolProcess server(QStringLiteral("pandello-voiceserver"), args({"--password", "s3cret"}));
    // The port is taken from the server's "port N" line; the mid(5) below drops the five
    // characters of "port ".
    const QString portLine = server.waitForLine(QStringLiteral("port "));
    ASSERT_FALSE(portLine.isEmpty()) << server.output().toStdString();

    QTemporaryDir dir;
    const QString tap = dir.filePath(QStringLiteral("listener.tap"));
    // Both drivers share every argument: the server port and password, channel 987654 with its
    // password, and a maximum of 4. Only the id and the capture or tap option differ.
    const QStringList common =
        QStringList{QStringLiteral("voice"), QStringLiteral("--port"), portLine.mid(5)} +
        args({"--password", "s3cret", "--channel", "987654", "--channel-password", "room", "--max",
              "4"});
    ToolProcess talker(QStringLiteral("pandello-driver"),
                       common + args({"--id", "1001", "--capture", "test_tone"}));
    // The talker is the first in the channel, so it reports the channel as created by client 1001.
    EXPECT_FALSE(talker.waitForLine(QStringLiteral("created 987654||1001")).isEmpty());
    ASSERT_EQ(talker.waitForLine(QStringLiteral("devices ")), "devices null_output test_tone")
        << talker.output().toStdString();
    // Without a capture option the listener's capture source is silence, as its device line below
    // expects; the tap file receives what it plays.
    ToolProcess listener(QStringLiteral("pandello-driver"),
                         common + args({"--id", "1002", "--tap", tap.toLocal8Bit().constData()}));
    ASSERT_EQ(listener.waitForLine(QStringLiteral("devices ")), "devices null_output silence")
        << listener.output().toStdString();
    // The listener's "talk" line carries '|'-separated fields; the first one after "talk " is the
    // talker's id, which the leave checks below look for.
    const QString talk = listener.waitForLine(QStringLiteral("talk "));
    ASSERT_TRUE(talk.endsWith(QStringLiteral("|true|0|false"))) << talk.toStdString();
    const QString talkerId = talk.mid(5).section(QLatin1Char('|'), 0, 0);
    // A second and a half of the call: the condition is the tap file's length.
    const qint64 enough = 48000 * 2 * 2 * 3 / 2;
    QElapsedTimer timer;
    timer.start();
    // The tap file is polled every 50 ms for at most 20 s; if that time runs out, the loop just
    // ends and the tone checks below decide.
    while (QFileInfo(tap).size() < enough && timer.elapsed() < 20000)
        QThread::msleep(50);

    // The talker's exit shows to the listener as a move out of the channel and on the server as a
    // quit with the reason "Leaving".
    EXPECT_EQ(talker.finish(), 0) << talker.output().toStdString();
    EXPECT_FALSE(listener.waitForLine("move " + talkerId + "|987654||false").isEmpty())
        << listener.output().toStdString();
    EXPECT_FALSE(server.waitForLine("quit " + talkerId + " 1001: Leaving").isEmpty())
        << server.output().toStdString();
    EXPECT_EQ(listener.finish(), 0) << listener.output().toStdString();
    // After the listener exits as well, the server logs its second quit.
    EXPECT_FALSE(server.waitForLine(QStringLiteral("quit ")).isEmpty());
    EXPECT_EQ(server.finish(), 0);
    // The server's output is searched for its packet counts only after it has finished: split on
    // spaces, "voice", "packets" and three counts make the five fields.
    const QString packets = server.waitForLine(QStringLiteral("voice packets "));
    const QStringList counts = packets.split(QLatin1Char(' '));
    ASSERT_EQ(counts.size(), 5) << packets.toStdString();
    EXPECT_GT(counts[2].toInt(), 50);
    EXPECT_EQ(counts[4], counts[2]) << "every relayed packet went through the cipher";

    // The tone is fitted on the left channel of the raw tap samples: it must correlate at 0.9 or
    // better and lie within 1 Hz of 440.
    const ToneFit fit = fitTestTone(leftChannel(readRawSamples(tap.toStdString())));
    EXPECT_GE(fit.correlation, 0.9);
    EXPECT_NEAR(fit.hz, 440.0, 1.0);
    // The sound mode variable is cleared again so that later tests in this process use their own
    // sound setup.
    unsetenv("PVSDK_SOUND_MODES");
}

// Runs only when a private PulseAudio server could be started; otherwise the test is skipped with
// the reason PrivatePulse gives. With "--list" the driver prints each sink and source as "kind
// name|description", then its defaults, and must exit with 0.
TEST(VoiceCall, WithPulseTheDriverListsTheServersDevicesAndDefaults) {
    PrivatePulse pulse;
    if (!pulse.failure().isEmpty())
        GTEST_SKIP() << "no private PulseAudio server: " << pulse.failure().toStdString();
    // The server is started without a password, and the driver passes none either.
    ToolProcess server(QStringLiteral("pandello-voiceserver"), {});
    const QString portLine = server.waitForLine(QStringLiteral("port "));
    ASSERT_FALSE(portLine.isEmpty());
    ToolProcess driver(
        QStringLiteral("pandello-driver"),
        QStringList{QStringLiteral("voice"), QStringLiteral("--port"), portLine.mid(5)} +
            args({"--channel", "1", "--mode", "pulse", "--list"}));
    const QString sink =
        QStringLiteral("playback %1|%2").arg(PrivatePulse::kSink, PrivatePulse::kSinkDescription);
    EXPECT_FALSE(driver.waitForLine(sink).isEmpty()) << driver.output().toStdString();
    EXPECT_FALSE(
        driver.waitForLine(QStringLiteral("capture ") + PrivatePulse::kSine + "|").isEmpty())
        << driver.output().toStdString();
    EXPECT_EQ(driver.waitForLine(QStringLiteral("default playback ")),
              QStringLiteral("default playback ") + PrivatePulse::kSink);
    EXPECT_EQ(driver.waitForLine(QStringLiteral("default capture ")),
              QStringLiteral("default capture ") + PrivatePulse::kSine);
    EXPECT_EQ(driver.waitForExit(), 0);
}

} // namespace
