// Mode "pulse" against a private PulseAudio server: its devices and defaults, device changes, a
// call from its sine source to its null sink, the graceful shutdown and the teardown mid-call.
// Skipped, with the reason, where no PulseAudio server can be started.
#include "tests/voicesdk/privatepulse.h"
#include "tests/voicesdk/toneanalysis.h"
#include "tests/voicesdk/voicesdktesting.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <memory>

namespace {


class VoicePulse : public VoiceLibraryTest {
protected:
    void SetUp() override {
        unsetenv("PVSDK_SOUND_MODES");
        pulse = std::make_unique<PrivatePulse>();
        if (!pulse->failure().isEmpty())
            GTEST_SKIP() << "no private PulseAudio server: " << pulse->failure().toStdString();
        if (silentWhileTheLibraryStarts)
            pulse->pause();
        VoiceLibraryTest::SetUp();
        pulse->goOn();
    }
    void TearDown() override {
        VoiceLibraryTest::TearDown();
        unsetenv("PVSDK_SOUND_MODES");
        pulse.reset();
    }

    static std::string pairText(char** pair) {
        if (!pair)
            return {};
        const std::string text = take(pair[0]) + "=" + take(pair[1]);
        ts3client_freeMemory(pair);
        return text;
    }
    // Loads a module with pactl; its index.
    std::string load(const QStringList& arguments) {
        QByteArray output;
        EXPECT_EQ(pulse->run(QStringLiteral("pactl"), QStringList{QStringLiteral("load-module")} + arguments, &output),
                  0);
        return output.trimmed().toStdString();
    }
    bool deviceChange(int direction, int ms = 5000) {
        return recorder.waitFor(kDeviceListChanged, 0, {"pulse", std::to_string(direction)}, ms);
    }

    std::unique_ptr<PrivatePulse> pulse;
    // The server answers nothing until the library has started.
    bool silentWhileTheLibraryStarts = false;
};

TEST_F(VoicePulse, TheBackendListsTheServersDevicesWithItsDefaults) {
    char** modes = nullptr;
    ASSERT_EQ(ts3client_getPlaybackModeList(&modes), kOk);
    EXPECT_EQ(takeTexts(modes), (std::vector<std::string>{"pulse", "null"}));
    char* mode = nullptr;
    ASSERT_EQ(ts3client_getDefaultCaptureMode(&mode), kOk);
    EXPECT_EQ(take(mode), "pulse");

    const std::string sink = std::string(PrivatePulse::kSinkDescription) + "=" + PrivatePulse::kSink;
    EXPECT_EQ(deviceList(true, ""), std::vector<std::string>{sink});
    // The sink's monitor is no capture device: the sine source alone is.
    const std::vector<std::string> sources = deviceList(false, "pulse");
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_NE(sources[0].find(std::string("=") + PrivatePulse::kSine), std::string::npos);
    char** pair = nullptr;
    ASSERT_EQ(ts3client_getDefaultPlaybackDevice("", &pair), kOk);
    EXPECT_EQ(pairText(pair), sink);
    ASSERT_EQ(ts3client_getDefaultCaptureDevice("pulse", &pair), kOk);
    EXPECT_EQ(pairText(pair), sources[0]);
    // The null devices stay on offer beside them.
    EXPECT_EQ(deviceList(true, "null"), std::vector<std::string>{"Null output=null_output"});

    uint64 handler = 0;
    ASSERT_EQ(ts3client_spawnNewServerConnectionHandler(0, &handler), kOk);
    const std::string monitor = std::string(PrivatePulse::kSink) + ".monitor";
    EXPECT_EQ(ts3client_openCaptureDevice(handler, "pulse", monitor.c_str()), PVSDK_ERR_NO_SUCH_DEVICE);
    EXPECT_EQ(ts3client_openPlaybackDevice(handler, "", "NO_DEVICE"), PVSDK_ERR_NO_SUCH_DEVICE);
    char* name = nullptr;
    int isDefault = -1;
    EXPECT_EQ(ts3client_getCurrentPlaybackDeviceName(handler, &name, &isDefault), PVSDK_ERR_NO_DEVICE_OPEN);
    ASSERT_EQ(ts3client_openPlaybackDevice(handler, "", PrivatePulse::kSink), kOk);
    ASSERT_EQ(ts3client_getCurrentPlaybackDeviceName(handler, &name, &isDefault), kOk);
    EXPECT_EQ(take(name), PrivatePulse::kSinkDescription);
    EXPECT_EQ(isDefault, 1);
    ASSERT_EQ(ts3client_getCurrentPlayBackMode(handler, &mode), kOk);
    EXPECT_EQ(take(mode), "pulse");
    EXPECT_EQ(ts3client_getCurrentCaptureMode(handler, &mode), PVSDK_ERR_NO_DEVICE_OPEN);

    // The environment still restricts what is offered.
    setenv("PVSDK_SOUND_MODES", "null", 1);
    ASSERT_EQ(ts3client_getCaptureModeList(&modes), kOk);
    EXPECT_EQ(takeTexts(modes), std::vector<std::string>{"null"});
}

TEST_F(VoicePulse, DevicesThatComeOrGoAreReported) {
    const std::string second = load({QStringLiteral("module-null-sink"), QStringLiteral("sink_name=pvsdk_second")});
    ASSERT_TRUE(deviceChange(0));
    EXPECT_EQ(deviceList(true, "pulse").size(), 2u);
    // Its monitor came with it, and monitors are no capture devices.
    EXPECT_FALSE(deviceChange(1, 300));

    recorder.clear();
    ASSERT_EQ(pulse->run(QStringLiteral("pactl"), {QStringLiteral("unload-module"), QString::fromStdString(second)}), 0);
    ASSERT_TRUE(deviceChange(0));
    EXPECT_EQ(deviceList(true, "pulse").size(), 1u);

    recorder.clear();
    const std::string source = load({QStringLiteral("module-sine-source"), QStringLiteral("source_name=pvsdk_sine2")});
    ASSERT_TRUE(deviceChange(1));
    EXPECT_EQ(deviceList(false, "pulse").size(), 2u);
}

// A server that does not answer while the library starts (a starved one on a busy machine) is
// asked again once the modes are asked for: "pulse" is offered then and its devices open.
class VoicePulseLate : public VoicePulse {
protected:
    VoicePulseLate() { silentWhileTheLibraryStarts = true; }
};

TEST_F(VoicePulseLate, AServerThatAnswersOnlyAfterTheLibrarysStartIsOfferedOnceItAnswers) {
    setenv("PVSDK_SOUND_MODES", "pulse", 1);
    char** modes = nullptr;
    ASSERT_EQ(ts3client_getPlaybackModeList(&modes), kOk);
    EXPECT_EQ(takeTexts(modes), std::vector<std::string>{"pulse"});
    char* mode = nullptr;
    ASSERT_EQ(ts3client_getDefaultPlayBackMode(&mode), kOk);
    EXPECT_EQ(take(mode), "pulse");
    uint64 handler = 0;
    ASSERT_EQ(ts3client_spawnNewServerConnectionHandler(0, &handler), kOk);
    EXPECT_EQ(ts3client_openPlaybackDevice(handler, "pulse", PrivatePulse::kSink), kOk);
    EXPECT_EQ(ts3client_openCaptureDevice(handler, "pulse", PrivatePulse::kSine), kOk);
    QByteArray streams;
    ASSERT_EQ(pulse->run(QStringLiteral("pactl"),
                         {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")}, &streams),
              0);
    EXPECT_FALSE(streams.trimmed().isEmpty()) << "no playback stream at the server";
}

bool pulseThreadRuns() {
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "pvsdk-pulse")
            return true;
    }
    return false;
}

TEST_F(VoicePulse, ACallFromTheSineSourceIsHeardAtTheNullSink) {
    LoopbackVoiceServer server;
    const uint64 alice = connect(server, "alice");
    const uint64 bob = connect(server, "bob");
    ASSERT_NE(alice, 0u);
    ASSERT_NE(bob, 0u);

    QTemporaryDir dir;
    const QString recording = dir.filePath(QStringLiteral("sink.raw"));
    QProcess parec;
    parec.setStandardOutputFile(recording);
    pulse->start(parec, QStringLiteral("parec"),
                 {QStringLiteral("--device=") + QLatin1String(PrivatePulse::kSink) + QStringLiteral(".monitor"),
                  QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"), QStringLiteral("--channels=1"),
                  QStringLiteral("--raw"), QStringLiteral("--latency-msec=20")});
    ASSERT_TRUE(parec.waitForStarted(5000));

    ASSERT_EQ(ts3client_openPlaybackDevice(bob, "pulse", PrivatePulse::kSink), kOk);
    ASSERT_EQ(ts3client_openCaptureDevice(alice, "", PrivatePulse::kSine), kOk);
    ASSERT_EQ(ts3client_activateCaptureDevice(alice), kOk);
    ASSERT_TRUE(VoiceTaps::instance().waitForBlocks(bob, true, 250, 15000));

    // Alice still talks: the shutdown plays what is queued, at most 200 ms of her sound, and
    // nothing that comes after, then reports once the sink has played it. Counted in blocks
    // played, which a loaded machine does not stretch as it does the time the sink takes.
    ASSERT_EQ(ts3client_initiateGracefulPlaybackShutdown(bob), kOk);
    const size_t asked = VoiceTaps::instance().blocks(bob, true);
    ASSERT_TRUE(recorder.waitFor(kPlaybackShutdown, bob, {}, 30000));
    EXPECT_LE(VoiceTaps::instance().blocks(bob, true) - asked, 21u);
    parec.terminate();
    ASSERT_TRUE(parec.waitForFinished(5000));

    const ToneFit captured = fitTestTone(VoiceTaps::instance().samples(alice, false));
    EXPECT_GE(captured.correlation, 0.9);
    EXPECT_NEAR(captured.hz, 440.0, 1.0);
    const ToneFit tapped = fitTestTone(leftChannel(VoiceTaps::instance().samples(bob, true)));
    EXPECT_GE(tapped.correlation, 0.9);
    EXPECT_LT(tapped.lagMs, 200.0);
    EXPECT_NEAR(tapped.hz, 440.0, 1.0);
    const ToneFit heard = fitTestTone(readRawSamples(recording.toStdString()));
    EXPECT_GE(heard.correlation, 0.9) << "what the sink played, recorded from its monitor";
    EXPECT_LT(heard.lagMs, 200.0);
    EXPECT_NEAR(heard.hz, 440.0, 1.0);

    // Destroying the library mid-call joins every thread, the backend's included.
    EXPECT_TRUE(pulseThreadRuns());
    ASSERT_EQ(ts3client_destroyClientLib(), kOk);
    initialised = false;
    EXPECT_FALSE(pulseThreadRuns());
    const size_t captures = VoiceTaps::instance().blocks(alice, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(VoiceTaps::instance().blocks(alice, false), captures);
}

} // namespace
