// Voice between two handlers in one process: capture, Opus packets through the loopback server,
// the packet hooks, decoding and the playback mix.
#include "tests/voicesdk/voicesdktesting.h"
#include "tests/voicesdk/toneanalysis.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {


// What the packet hooks do, switched by each test.
enum class HookMode { PassThrough, Garble, GrowIntoKeptBuffers };
std::atomic<HookMode> hookMode{HookMode::PassThrough};
std::atomic<int> grownPackets{0};
std::vector<std::string>& keptBuffers() {
    static std::vector<std::string> buffers;  // the encrypt hook's own, touched on one thread only
    return buffers;
}

void encryptHook(char** data, unsigned int* size) {
    switch (hookMode.load()) {
    case HookMode::PassThrough:
        break;
    case HookMode::Garble:
        (*data)[*size / 2] ^= 0x5a;
        break;
    case HookMode::GrowIntoKeptBuffers: {
        // A plain filter byte in front, in a buffer the hook keeps: the library must send it as is.
        std::string grown(1, '\0');
        grown.append(*data, *size);
        keptBuffers().push_back(grown);
        if (keptBuffers().size() > 64)
            keptBuffers().erase(keptBuffers().begin());
        *data = keptBuffers().back().data();
        *size = static_cast<unsigned int>(keptBuffers().back().size());
        ++grownPackets;
        break;
    }
    }
}

void decryptHook(char** data, unsigned int* size) {
    if (hookMode.load() == HookMode::GrowIntoKeptBuffers && *size > 0 && (*data)[0] == '\0') {
        std::memmove(*data, *data + 1, *size - 1);  // in place, shorter
        --*size;
    }
}

class VoiceCall : public VoiceLibraryTest {
protected:
    void SetUp() override {
        setenv("PVSDK_SOUND_MODES", "null", 1);
        hookMode = HookMode::PassThrough;
        VoiceLibraryTest::SetUp();
        // The same table with the packet hooks filled in.
        ASSERT_EQ(ts3client_destroyClientLib(), kOk);
        PvsdkCallbacks callbacks = recordingCallbacks();
        callbacks.onCustomPacketEncryptEvent = encryptHook;
        callbacks.onCustomPacketDecryptEvent = decryptHook;
        ASSERT_EQ(ts3client_initClientLib(&callbacks, nullptr, PVSDK_LOG_CONSOLE, "log", PVSDK_RESOURCES), kOk);
        alice = connect(server, "alice");
        bob = connect(server, "bob");
        ASSERT_NE(alice, 0u);
        ASSERT_NE(bob, 0u);
    }
    void TearDown() override {
        VoiceLibraryTest::TearDown();
        unsetenv("PVSDK_SOUND_MODES");
        hookMode = HookMode::PassThrough;
    }

    void setCodec(int codec, int quality) {
        const uint64 lobby = channelOf(alice, LoopbackVoiceServer::kDefaultChannel);
        ASSERT_EQ(ts3client_setChannelVariableAsInt(alice, lobby, PVSDK_CHANNEL_CODEC, codec), kOk);
        ASSERT_EQ(ts3client_setChannelVariableAsInt(alice, lobby, PVSDK_CHANNEL_CODEC_QUALITY, quality), kOk);
        ASSERT_EQ(ts3client_flushChannelUpdates(alice, lobby), kOk);
        ASSERT_TRUE(recorder.waitFor([&](const VoiceEvent& e) {
            int value = -1;
            return e.slot == kChannelEdited && e.handler == alice &&
                   ts3client_getChannelVariableAsInt(alice, lobby, PVSDK_CHANNEL_CODEC_QUALITY, &value) == kOk &&
                   value == quality;
        }));
    }
    // Alice talks with `device` while Bob listens for `blocks` blocks, counted from when he first
    // hears her when she is to be `heard` (a loaded machine may take a while to start the call);
    // Bob's left channel.
    std::vector<short> call(const char* device, size_t blocks, bool heard = true) {
        EXPECT_EQ(ts3client_openPlaybackDevice(bob, "", "null_output"), kOk);
        EXPECT_EQ(ts3client_openCaptureDevice(alice, "", device), kOk);
        EXPECT_EQ(ts3client_activateCaptureDevice(alice), kOk);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (heard && peakOf(VoiceTaps::instance().samples(bob, true)) < 1000 &&
               std::chrono::steady_clock::now() < deadline)
            VoiceTaps::instance().waitForBlocks(bob, true, 1, 100);
        EXPECT_TRUE(VoiceTaps::instance().waitForBlocks(bob, true, blocks, 10000));
        EXPECT_EQ(ts3client_closeCaptureDevice(alice), kOk);
        return leftChannel(VoiceTaps::instance().samples(bob, true));
    }

    LoopbackVoiceServer server;
    uint64 alice = 0;
    uint64 bob = 0;
};

TEST_F(VoiceCall, TheTestToneReachesTheOtherPlaybackTapAtEveryCodec) {
    // The lowest quality of each codec on the quality bar.
    const std::pair<int, int> codecs[] = {{0, 1}, {1, 4}, {2, 3}, {3, 6}};
    for (const auto& [codec, quality] : codecs) {
        SCOPED_TRACE("codec " + std::to_string(codec) + " quality " + std::to_string(quality));
        VoiceTaps::instance().clear();
        setCodec(codec, quality);
        const std::vector<short> played = call("test_tone", 150);
        const ToneFit fit = fitTestTone(played);
        EXPECT_GE(fit.correlation, 0.9);
        EXPECT_LT(fit.lagMs, 200.0);
        EXPECT_NEAR(fit.hz, 440.0, 1.0);
        ASSERT_EQ(ts3client_closePlaybackDevice(bob), kOk);
    }
    const std::string own = std::to_string(ownId(alice));
    EXPECT_TRUE(recorder.waitFor(kTalkStatus, bob, {"1", "0", own}));
    EXPECT_TRUE(recorder.waitFor(kTalkStatus, bob, {"0", "0", own}));
    EXPECT_EQ(soundStateNumber(bob, "dropped="), 0u);
}

TEST_F(VoiceCall, SilenceSendsNothingAndTheTalkStatusStaysOff) {
    const std::vector<short> played = call("silence", 50, false);
    EXPECT_EQ(peakOf(played), 0);
    EXPECT_EQ(soundStateNumber(alice, "frames="), 0u);
    EXPECT_TRUE(recorder.events(kTalkStatus, bob).empty());
}

TEST_F(VoiceCall, VolumeScalesAndMutesSilenceThePlayback) {
    const short loud = peakOf(call("test_tone", 60));
    EXPECT_GT(loud, 4000);
    ASSERT_EQ(ts3client_setPlaybackConfigValue(bob, "volume_modifier", "-6"), kOk);
    VoiceTaps::instance().clear();
    const short half = peakOf(tail(call("test_tone", 60), 9600));
    EXPECT_NEAR(half, loud / 2.0, loud * 0.1);
    ASSERT_EQ(ts3client_setPlaybackConfigValue(bob, "volume_modifier", "0"), kOk);

    struct Case {
        const char* what;
        std::function<void()> silence, restore;
    } cases[] = {
        {"own variable 6", [&] { ts3client_setClientSelfVariableAsInt(bob, PVSDK_CLIENT_OUTPUT_MUTED, 1); },
         [&] { ts3client_setClientSelfVariableAsInt(bob, PVSDK_CLIENT_OUTPUT_MUTED, 0); }},
        {"own variable 7", [&] { ts3client_setClientSelfVariableAsInt(bob, PVSDK_CLIENT_OUTPUTONLY_MUTED, 1); },
         [&] { ts3client_setClientSelfVariableAsInt(bob, PVSDK_CLIENT_OUTPUTONLY_MUTED, 0); }},
        {"own variable 10", [&] { ts3client_setClientSelfVariableAsInt(alice, PVSDK_CLIENT_INPUT_DEACTIVATED, 1); },
         [&] { ts3client_setClientSelfVariableAsInt(alice, PVSDK_CLIENT_INPUT_DEACTIVATED, 0); }},
        {"muted client",
         [&] {
             const anyID ids[] = {ownId(alice), 0};
             ts3client_requestMuteClients(bob, ids, nullptr);
         },
         [&] {
             const anyID ids[] = {ownId(alice), 0};
             ts3client_requestUnmuteClients(bob, ids, nullptr);
         }},
    };
    for (const Case& c : cases) {
        c.silence();
        VoiceTaps::instance().clear();
        // Sound queued before the switch may still play for up to 200 ms; the last 300 ms count.
        EXPECT_EQ(peakOf(tail(call("test_tone", 60, false), 14400)), 0) << c.what;
        c.restore();
    }
}

TEST_F(VoiceCall, GarblingHooksPlayNothingAndCountTheDrops) {
    hookMode = HookMode::Garble;
    const std::vector<short> played = call("test_tone", 40, false);
    EXPECT_EQ(peakOf(played), 0);
    EXPECT_GE(soundStateNumber(bob, "dropped="), 10u);
    EXPECT_TRUE(recorder.events(kTalkStatus, bob).empty());
}

TEST_F(VoiceCall, HooksThatGrowPacketsIntoKeptBuffersWork) {
    hookMode = HookMode::GrowIntoKeptBuffers;
    const ToneFit fit = fitTestTone(call("test_tone", 100));
    EXPECT_GE(fit.correlation, 0.9);
    EXPECT_NEAR(fit.hz, 440.0, 1.0);
    EXPECT_GE(grownPackets.load(), 20);
    EXPECT_EQ(soundStateNumber(bob, "dropped="), 0u);
}

} // namespace

namespace {

TEST_F(VoiceCall, ScriptedClientsTalkRawOrBehindThePlainFilterByte) {
    const uint16_t carol = server.addClient("carol");
    ASSERT_EQ(ts3client_openPlaybackDevice(bob, "", "null_output"), kOk);
    // Raw packets, no hook at work.
    ASSERT_EQ(server.talk(carol), 0u);
    ASSERT_TRUE(recorder.waitFor(kTalkStatus, bob, {"1", "0", std::to_string(carol)}));
    VoiceTaps::instance().clear();
    ASSERT_TRUE(VoiceTaps::instance().waitForBlocks(bob, true, 100, 10000));
    ToneFit fit = fitTestTone(leftChannel(VoiceTaps::instance().samples(bob, true)));
    EXPECT_GE(fit.correlation, 0.9);
    EXPECT_NEAR(fit.hz, 440.0, 1.0);
    EXPECT_EQ(soundStateNumber(bob, "dropped="), 0u);

    // Behind the filter byte 0x00 they fail the check, unless the decrypt hook takes the byte off.
    ASSERT_EQ(server.talk(carol, true), 0u);
    ASSERT_TRUE(VoiceTaps::instance().waitForBlocks(bob, true, 20));
    EXPECT_GE(soundStateNumber(bob, "dropped="), 5u);
    hookMode = HookMode::GrowIntoKeptBuffers;
    const uint64_t dropped = soundStateNumber(bob, "dropped=");
    VoiceTaps::instance().clear();
    ASSERT_TRUE(VoiceTaps::instance().waitForBlocks(bob, true, 100, 10000));
    fit = fitTestTone(leftChannel(VoiceTaps::instance().samples(bob, true)));
    EXPECT_GE(fit.correlation, 0.9);
    EXPECT_NEAR(fit.hz, 440.0, 1.0);
    EXPECT_LE(soundStateNumber(bob, "dropped="), dropped + 1);  // one may have been on its way

    server.stopTalking(carol);
    ASSERT_TRUE(recorder.waitFor(kTalkStatus, bob, {"0", "0", std::to_string(carol)}));
}

} // namespace

namespace {

TEST_F(VoiceCall, ABurstShorterThanTheJitterMarginStillPlays) {
    // One 20 ms frame is less than the 40 ms the playback waits for; once Alice falls silent it
    // plays all the same, and a graceful shutdown does not wait for it in vain.
    ASSERT_EQ(ts3client_openPlaybackDevice(bob, "", "null_output"), kOk);
    ASSERT_EQ(ts3client_openCaptureDevice(alice, "", "silence"), kOk);
    ASSERT_EQ(ts3client_activateCaptureDevice(alice), kOk);
    std::vector<short> burst(2 * pvsdk::kBlockSamples);
    pvsdk::testTone(burst.data(), static_cast<int>(burst.size()), 0);
    ASSERT_EQ(pvsdk_test_feedCapture(alice, burst.data(), static_cast<unsigned>(burst.size())), kOk);
    ASSERT_TRUE(recorder.waitFor(kTalkStatus, bob, {"1", "0", std::to_string(ownId(alice))}));
    ASSERT_TRUE(VoiceTaps::instance().waitForBlocks(bob, true, 30));
    EXPECT_GT(peakOf(leftChannel(VoiceTaps::instance().samples(bob, true))), 2000);

    ASSERT_EQ(pvsdk_test_feedCapture(alice, burst.data(), static_cast<unsigned>(burst.size())), kOk);
    ASSERT_TRUE(VoiceTaps::instance().waitForBlocks(alice, false, 3));
    ASSERT_EQ(ts3client_initiateGracefulPlaybackShutdown(bob), kOk);
    EXPECT_TRUE(recorder.waitFor(kPlaybackShutdown, bob, {}, 1000));
}

} // namespace
