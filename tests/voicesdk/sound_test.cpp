// Sound modes, null devices, the capture and playback clocks, and the graceful playback shutdown.
#include "tests/voicesdk/voicesdktesting.h"
#include "voicesdk/testtone.h"

#include <cmath>
#include <cstdlib>

namespace {

// Short names for the error codes the tests compare most often.
constexpr unsigned kNoMode = PVSDK_ERR_NO_SOUND_MODE;
constexpr unsigned kNoDevice = PVSDK_ERR_NO_SUCH_DEVICE;
constexpr unsigned kNotOpen = PVSDK_ERR_NO_DEVICE_OPEN;

// Offers only the null mode to the library before it starts, then opens one connection handler
// that every test uses for its devices.
class VoiceSound : public VoiceLibraryTest {
protected:
    void SetUp() override {
        setenv("PVSDK_SOUND_MODES", "null", 1);
        VoiceLibraryTest::SetUp();
        ASSERT_EQ(ts3client_spawnNewServerConnectionHandler(0, &handler), kOk);
    }
    void TearDown() override {
        // Releases a held shutdown report, so a test that held one does not leave it held during
        // the base teardown.
        pvsdk_test_holdShutdownReport(0);
        VoiceLibraryTest::TearDown();
        unsetenv("PVSDK_SOUND_MODES");
    }

    static std::vector<std::string> texts(char** list) { return takeTexts(list); }
    static std::vector<std::string> devices(bool playback, const char* mode) { return deviceList(playback, mode); }
    // The library's test state line, for example "playback=null:null_output capture=null:test_tone
    // active=0 frames=0 dropped=0".
    std::string state() const {
        char* text = nullptr;
        EXPECT_EQ(pvsdk_test_soundState(handler, &text), kOk);
        return take(text);
    }
    // The frames= field of that state line: frames sent so far.
    uint64_t framesSent() const { return soundStateNumber(handler, "frames="); }
    // Opens and activates a capture device and waits for `blocks` captured blocks.
    void capture(const char* id, size_t blocks) {
        // Opening without activating captures nothing the taps count, so both calls come before
        // the wait.
        ASSERT_EQ(ts3client_openCaptureDevice(handler, "", id), kOk);
        ASSERT_EQ(ts3client_activateCaptureDevice(handler), kOk);
        ASSERT_TRUE(VoiceTaps::instance().waitForBlocks(handler, false, blocks));
    }

    uint64 handler = 0;
};

TEST_F(VoiceSound, NullModeIsOfferedAndTheEnvironmentRestrictsTheModes) {
    char** modes = nullptr;
    ASSERT_EQ(ts3client_getPlaybackModeList(&modes), kOk);
    EXPECT_EQ(texts(modes), std::vector<std::string>{"null"});
    char* mode = nullptr;
    ASSERT_EQ(ts3client_getDefaultCaptureMode(&mode), kOk);
    EXPECT_EQ(take(mode), "null");

    // The variable is read again at each query, not only when the library starts.
    setenv("PVSDK_SOUND_MODES", "pulse", 1);  // a mode not offered here leaves none
    ASSERT_EQ(ts3client_getCaptureModeList(&modes), kOk);
    EXPECT_TRUE(texts(modes).empty());
    EXPECT_EQ(ts3client_getDefaultPlayBackMode(&mode), kNoMode);
    // With no mode offered, opening a device fails on the mode before the device is looked up.
    EXPECT_EQ(ts3client_openPlaybackDevice(handler, "", "null_output"), kNoMode);
}

TEST_F(VoiceSound, NullDevicesComeInOneOrderWithTheirDefaults) {
    // An empty mode means the default mode, so it must list the same devices as "null".
    for (const char* mode : {"", "null"}) {
        EXPECT_EQ(devices(true, mode), std::vector<std::string>{"Null output=null_output"});
        EXPECT_EQ(devices(false, mode), (std::vector<std::string>{"Silence=silence", "Test tone=test_tone"}));
    }
    char** pair = nullptr;
    ASSERT_EQ(ts3client_getDefaultPlaybackDevice("", &pair), kOk);
    EXPECT_EQ(take(pair[0]) + "=" + take(pair[1]), "Null output=null_output");
    ts3client_freeMemory(pair);
    ASSERT_EQ(ts3client_getDefaultCaptureDevice("null", &pair), kOk);
    EXPECT_EQ(take(pair[0]) + "=" + take(pair[1]), "Silence=silence");
    ts3client_freeMemory(pair);
    char*** list = nullptr;
    // Asking for a mode not offered fails rather than giving an empty list.
    EXPECT_EQ(ts3client_getCaptureDeviceList("pulse", &list), kNoMode);
}

TEST_F(VoiceSound, UnknownDevicesAndModesAreRefused) {
    struct Case {
        bool playback;
        const char* mode;
        const char* id;
        unsigned code;
    } cases[] = {
        {true, "", "NO_DEVICE", kNoDevice},  {false, "", "NO_DEVICE", kNoDevice}, {true, "", "", kNoDevice},
        {true, "", "silence", kNoDevice},    {false, "", "null_output", kNoDevice},
        {false, "", "Test tone", kNoDevice},  // a name is not an id
        {true, "nul", "null_output", kNoMode}, {true, "", nullptr, PVSDK_ERR_INVALID_PARAMETER},
        {true, "null", "null_output", kOk},  {false, "", "test_tone", kOk},
    };
    // Each case opens on the same handler. The two successful cases come last and leave
    // null_output and test_tone open, which the state line below checks.
    for (const Case& c : cases) {
        const unsigned code = c.playback ? ts3client_openPlaybackDevice(handler, c.mode, c.id)
                                         : ts3client_openCaptureDevice(handler, c.mode, c.id);
        EXPECT_EQ(code, c.code) << c.playback << " " << c.mode << " " << (c.id ? c.id : "(null)");
    }
    // A handler number never spawned is refused before the device is looked up.
    EXPECT_EQ(ts3client_openPlaybackDevice(handler + 100, "", "null_output"), PVSDK_ERR_INVALID_HANDLER);
    EXPECT_EQ(state(), "playback=null:null_output capture=null:test_tone active=0 frames=0 dropped=0");

    // What is open now, by name, with whether it is the mode's default.
    struct Current {
        bool playback;
        std::string name;
        int isDefault;
    } currents[] = {{true, "Null output", 1}, {false, "Test tone", 0}};
    for (const Current& c : currents) {
        char* text = nullptr;
        int isDefault = -1;
        ASSERT_EQ(c.playback ? ts3client_getCurrentPlaybackDeviceName(handler, &text, &isDefault)
                             : ts3client_getCurrentCaptureDeviceName(handler, &text, &isDefault),
                  kOk);
        EXPECT_EQ(take(text), c.name);
        EXPECT_EQ(isDefault, c.isDefault);
        ASSERT_EQ(c.playback ? ts3client_getCurrentPlayBackMode(handler, &text)
                             : ts3client_getCurrentCaptureMode(handler, &text),
                  kOk);
        EXPECT_EQ(take(text), "null");
    }
    // After closing, both the name and the mode queries report that no capture device is open.
    ASSERT_EQ(ts3client_closeCaptureDevice(handler), kOk);
    char* text = nullptr;
    EXPECT_EQ(ts3client_getCurrentCaptureDeviceName(handler, &text, nullptr), kNotOpen);
    EXPECT_EQ(ts3client_getCurrentCaptureMode(handler, &text), kNotOpen);
}

TEST_F(VoiceSound, AddedAndRemovedDevicesAreListedAndReported) {
    // Adds a capture device (direction 1) to the null mode; the library reports the change as a
    // device list event with mode and direction.
    ASSERT_EQ(pvsdk_test_changeNullDevice(1, "mic2", "Second microphone"), kOk);
    ASSERT_TRUE(recorder.waitFor(kDeviceListChanged, 0, {"null", "1"}));
    EXPECT_EQ(devices(false, ""),
              (std::vector<std::string>{"Silence=silence", "Test tone=test_tone", "Second microphone=mic2"}));
    EXPECT_EQ(ts3client_openCaptureDevice(handler, "", "mic2"), kOk);
    // Adding an id that already exists is refused, even under another name.
    EXPECT_EQ(pvsdk_test_changeNullDevice(1, "mic2", "Again"), PVSDK_ERR_INVALID_VALUE);

    recorder.clear();
    // Removing the only playback device leaves none to list, no default, and nothing to open.
    ASSERT_EQ(pvsdk_test_changeNullDevice(0, "null_output", nullptr), kOk);
    ASSERT_TRUE(recorder.waitFor(kDeviceListChanged, 0, {"null", "0"}));
    EXPECT_TRUE(devices(true, "").empty());
    char** pair = nullptr;
    EXPECT_EQ(ts3client_getDefaultPlaybackDevice("", &pair), kNoDevice);
    EXPECT_EQ(ts3client_openPlaybackDevice(handler, "", "null_output"), kNoDevice);
}

TEST_F(VoiceSound, TheTestToneIsCapturedInTenMillisecondBlocksAndSent) {
    capture("test_tone", 10);
    ASSERT_EQ(ts3client_closeCaptureDevice(handler), kOk);
    EXPECT_EQ(VoiceTaps::instance().channels(handler, false), 1);
    const std::vector<short> got = VoiceTaps::instance().samples(handler, false);
    // Only whole blocks are tapped, and at least the ten waited for.
    ASSERT_GE(got.size(), 10u * pvsdk::kBlockSamples);
    ASSERT_EQ(got.size() % pvsdk::kBlockSamples, 0u);
    // Capture starts at the tone's first sample and loses none: the i-th tapped sample is
    // testToneSample(i).
    for (size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(got[i], pvsdk::testToneSample(i)) << i;
    EXPECT_GE(framesSent(), 4u);  // one frame per two blocks; the last block may still be on its way
    // A second close fails, as the first one already closed the device.
    EXPECT_EQ(ts3client_closeCaptureDevice(handler), kNotOpen);
}

TEST_F(VoiceSound, TalkStatusFollowsTheOwnClientAndSilenceSendsNothing) {
    LoopbackVoiceServer server;
    const uint64 h = connect(server, "alice");
    ASSERT_NE(h, 0u);
    const std::string own = std::to_string(ownId(h));
    ASSERT_EQ(ts3client_openCaptureDevice(h, "", "silence"), kOk);
    ASSERT_EQ(ts3client_activateCaptureDevice(h), kOk);
    // Waiting 30 blocks, about 300 ms, gives silence time to send a frame or raise talk status,
    // and it does neither.
    ASSERT_TRUE(VoiceTaps::instance().waitForBlocks(h, false, 30));
    EXPECT_TRUE(recorder.events(kTalkStatus, h).empty());
    char* text = nullptr;
    ASSERT_EQ(pvsdk_test_soundState(h, &text), kOk);
    EXPECT_NE(take(text).find("frames=0"), std::string::npos);

    ASSERT_EQ(ts3client_openCaptureDevice(h, "", "test_tone"), kOk);
    ASSERT_EQ(ts3client_activateCaptureDevice(h), kOk);
    // Talk status turns 1 for the own client's id once test tone frames go out.
    ASSERT_TRUE(recorder.waitFor(kTalkStatus, h, {"1", "0", own}));
    // Back to silence: the status drops after 200 ms without a packet.
    ASSERT_EQ(ts3client_openCaptureDevice(h, "", "silence"), kOk);
    ASSERT_EQ(ts3client_activateCaptureDevice(h), kOk);
    ASSERT_TRUE(recorder.waitFor(kTalkStatus, h, {"0", "0", own}));
    // Exactly two events: one up and one down, with no repeats while talking.
    EXPECT_EQ(recorder.events(kTalkStatus, h).size(), 2u);
}

// Feeds `blocks` blocks of a 1 kHz sine at `dbfs` and answers how many frames went out.
uint64_t framesFor(uint64 handler, double dbfs, int blocks) {
    // Amplitude is √2 times the wanted RMS. For -20 dBFS: 32767 × 1.414 × 0.1 ≈ 4634, an RMS of
    // about 3277, a tenth of full scale.
    std::vector<short> samples(static_cast<size_t>(blocks) * pvsdk::kBlockSamples);
    const double amplitude = 32767.0 * std::sqrt(2.0) * std::pow(10.0, dbfs / 20.0);  // rms at dbfs
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(std::lround(amplitude * std::sin(2 * M_PI * 1000.0 * i / 48000.0)));
    const uint64_t start = soundStateNumber(handler, "frames=");
    EXPECT_EQ(pvsdk_test_feedCapture(handler, samples.data(), static_cast<unsigned>(samples.size())), kOk);
    // The fed blocks, then a few of silence so that none is still waiting.
    EXPECT_TRUE(VoiceTaps::instance().waitForBlocks(handler, false, static_cast<size_t>(blocks) + 3));
    // Frames sent during this call: the counter is read before and after the fed blocks.
    return soundStateNumber(handler, "frames=") - start;
}

TEST_F(VoiceSound, GainGateAndInputSwitchActOnCapture) {
    // With agc_level 15000 each captured sample is half the tone's, within one step; 30000 is set
    // again below.
    ASSERT_EQ(ts3client_setPreProcessorConfigValue(handler, "agc_level", "15000"), kOk);
    capture("test_tone", 4);
    ASSERT_EQ(ts3client_closeCaptureDevice(handler), kOk);
    const std::vector<short> got = VoiceTaps::instance().samples(handler, false);
    for (size_t i = 0; i < got.size(); ++i)
        ASSERT_NEAR(got[i], pvsdk::testToneSample(i) / 2.0, 1.0) << i;
    ASSERT_EQ(ts3client_setPreProcessorConfigValue(handler, "agc_level", "30000"), kOk);

    // Capture must be open and active for the fed blocks to pass through it.
    capture("silence", 1);
    // The default level -20 holds back only what is quieter than -60 dBFS.
    EXPECT_EQ(framesFor(handler, -50, 10), 5u);
    EXPECT_EQ(framesFor(handler, -70, 10), 0u);
    // Raising the level to 10 gates -35 dBFS and still passes -25 dBFS.
    ASSERT_EQ(ts3client_setPreProcessorConfigValue(handler, "voiceactivation_level", "10"), kOk);
    EXPECT_EQ(framesFor(handler, -35, 10), 0u);
    EXPECT_EQ(framesFor(handler, -25, 10), 5u);
    // With input deactivated nothing is sent, even at -6 dBFS.
    ASSERT_EQ(ts3client_setClientSelfVariableAsInt(handler, PVSDK_CLIENT_INPUT_DEACTIVATED, 1), kOk);
    EXPECT_EQ(framesFor(handler, -6, 10), 0u);
}

TEST_F(VoiceSound, PlaybackTapsStereoBlocksAndTheGracefulShutdownReports) {
    // A shutdown needs an open playback device.
    EXPECT_EQ(ts3client_initiateGracefulPlaybackShutdown(handler), kNotOpen);
    ASSERT_EQ(ts3client_openPlaybackDevice(handler, "", "null_output"), kOk);
    ASSERT_TRUE(VoiceTaps::instance().waitForBlocks(handler, true, 3));
    EXPECT_EQ(VoiceTaps::instance().channels(handler, true), 2);
    const VoiceTaps::Count tapped = VoiceTaps::instance().count(handler, true);
    // Playback blocks are stereo: two samples for each of the kBlockSamples per block.
    EXPECT_EQ(tapped.samples, tapped.blocks * 2 * pvsdk::kBlockSamples);

    // The call returns at once (the held report below shows it does not wait for it); with nothing
    // queued the report follows within 100 ms of sound: counted in blocks played, which a loaded
    // machine does not stretch as it does the time it takes to deliver them.
    ASSERT_EQ(ts3client_initiateGracefulPlaybackShutdown(handler), kOk);
    const size_t asked = VoiceTaps::instance().blocks(handler, true);
    ASSERT_TRUE(recorder.waitFor(kPlaybackShutdown, handler, {}, 30000));
    // Ten blocks of 10 ms make the 100 ms bound.
    EXPECT_LE(VoiceTaps::instance().blocks(handler, true) - asked, 10u);
    // Where the report arrives: the library's callback thread, not the caller's.
    EXPECT_NE(recorder.events(kPlaybackShutdown, handler).front().thread, std::this_thread::get_id());
    // Once reported, the shutdown has closed the device, so closing it again fails.
    EXPECT_EQ(ts3client_closePlaybackDevice(handler), kNotOpen);

    // Held back, the report waits for its release.
    recorder.clear();
    pvsdk_test_holdShutdownReport(1);
    ASSERT_EQ(ts3client_openPlaybackDevice(handler, "", "null_output"), kOk);
    ASSERT_EQ(ts3client_initiateGracefulPlaybackShutdown(handler), kOk);  // returned: it did not wait
    // Held, the report does not come within 100 ms, though the call above has already returned.
    EXPECT_FALSE(recorder.waitFor(kPlaybackShutdown, handler, {}, 100));
    pvsdk_test_holdShutdownReport(0);
    ASSERT_TRUE(recorder.waitFor(kPlaybackShutdown, handler, {}));
}

TEST_F(VoiceSound, DestroyingTheLibraryWithOpenDevicesJoinsTheirClocks) {
    ASSERT_EQ(ts3client_openPlaybackDevice(handler, "", "null_output"), kOk);
    capture("test_tone", 2);
    ASSERT_EQ(ts3client_destroyClientLib(), kOk);
    initialised = false;
    const size_t played = VoiceTaps::instance().blocks(handler, true);
    const size_t captured = VoiceTaps::instance().blocks(handler, false);
    // 50 ms is five blocks' time. Counts that stay the same show that both device clocks stopped
    // with the library.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(VoiceTaps::instance().blocks(handler, true), played);
    EXPECT_EQ(VoiceTaps::instance().blocks(handler, false), captured);
}

} // namespace
