// A call between two processes: pandello-voiceserver and two pandello-voicepeer processes in
// null mode, the test tone of one found in the other's playback tap file.
#include "tests/support/toolprocess.h"
#include "tests/voicesdk/toneanalysis.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The environment variable is set before each test so that the spawned server and peers inherit
// null sound mode.
class VoiceProcesses : public ::testing::Test {
protected:
    void SetUp() override { setenv("PVSDK_SOUND_MODES", "null", 1); }  // inherited by the peers
    void TearDown() override { unsetenv("PVSDK_SOUND_MODES"); }
};

TEST_F(VoiceProcesses, TheToneOfOnePeerIsInTheOthersTapAndTheServerReportsTheQuit) {
    ToolProcess server(QStringLiteral("pandello-voiceserver"),
                       {QStringLiteral("--password"), QStringLiteral("secret"), QStringLiteral("--welcome"),
                        QStringLiteral("hello")});
    // The server announces its port as "port N"; mid(5) strips the five characters of "port ".
    const QString portLine = server.waitForLine(QStringLiteral("port "));
    ASSERT_FALSE(portLine.isEmpty()) << server.output().toStdString();
    const QString port = portLine.mid(5);

    // The temporary directory, and the tap file in it, are removed when the test ends.
    QTemporaryDir dir;
    const QString tap = dir.filePath(QStringLiteral("bob.tap"));
    const QStringList common{QStringLiteral("--port"), port, QStringLiteral("--password"), QStringLiteral("secret"),
                             QStringLiteral("--channel"), QStringLiteral("call")};
    ToolProcess alice(QStringLiteral("pandello-voicepeer"),
                      common + QStringList{QStringLiteral("--nickname"), QStringLiteral("alice"),
                                           QStringLiteral("--create"), QStringLiteral("--codec"), QStringLiteral("3"),
                                           QStringLiteral("--quality"), QStringLiteral("6"),
                                           QStringLiteral("--capture"), QStringLiteral("test_tone"),
                                           QStringLiteral("--quit-message"), QStringLiteral("alice hangs up")});
    // "CONNECTED " is ten characters, so mid(10) leaves Alice's client id, which later matches
    // Bob's TALK lines and the server's quit line.
    const QString aliceId = alice.waitForLine(QStringLiteral("CONNECTED ")).mid(10);
    ASSERT_FALSE(aliceId.isEmpty()) << alice.output().toStdString();
    // Alice creates the channel "call", so she must have joined it before Bob starts and joins the
    // same channel.
    ASSERT_FALSE(alice.waitForLine(QStringLiteral("JOINED call")).isEmpty()) << alice.output().toStdString();
    ToolProcess bob(QStringLiteral("pandello-voicepeer"),
                    common + QStringList{QStringLiteral("--nickname"), QStringLiteral("bob"),
                                         QStringLiteral("--playback"), QStringLiteral("null_output"),
                                         QStringLiteral("--tap"), tap});
    ASSERT_FALSE(bob.waitForLine(QStringLiteral("DEVICES")).isEmpty()) << bob.output().toStdString();
    // Alice's talk may be reported before or after the device list.
    ASSERT_FALSE(bob.waitForLineInAnyOrder(QStringLiteral("TALK 1 ") + aliceId).isEmpty()) << bob.output().toStdString();
    // A second and a half of the call as Bob heard it (48 kHz, 16-bit stereo), however slowly the
    // machine runs.
    const qint64 callBytes = 48000 * 3 / 2 * 2 * 2;
    QElapsedTimer waited;
    waited.start();
    // Polls the tap's size every 20 ms, for at most 30 s.
    while (QFileInfo(tap).size() < callBytes && waited.elapsed() < 30000)
        QThread::msleep(20);
    ASSERT_GE(QFileInfo(tap).size(), callBytes) << bob.output().toStdString();

    // Alice exits first, and the server must log her quit with her id, nickname and quit message.
    EXPECT_EQ(alice.finish(), 0) << alice.output().toStdString();
    EXPECT_FALSE(server.waitForLine(QStringLiteral("quit ") + aliceId + QStringLiteral(" alice: alice hangs up"))
                     .isEmpty())
        << server.output().toStdString();
    // Bob must see Alice's talk status go off once she has left.
    EXPECT_FALSE(bob.waitForLine(QStringLiteral("TALK 0 ") + aliceId).isEmpty());
    EXPECT_EQ(bob.finish(), 0) << bob.output().toStdString();
    // Bob's own quit follows his exit, and only then is the server stopped.
    EXPECT_FALSE(server.waitForLine(QStringLiteral("quit ")).isEmpty());
    EXPECT_EQ(server.finish(), 0);

    // The tap holds interleaved stereo, and only the left channel is fitted: the correlation must
    // be at least 0.9, the lag under 200 ms and the pitch 440 ± 1 Hz.
    const ToneFit fit = fitTestTone(leftChannel(readRawSamples(tap.toStdString())));
    EXPECT_GE(fit.correlation, 0.9);
    EXPECT_LT(fit.lagMs, 200.0);
    EXPECT_NEAR(fit.hz, 440.0, 1.0);
}

} // namespace
