// Two talkers mixed into a third client's playback: the built-in test tone from one, a fed tone of
// another frequency from the other, both heard at their own level, and one of them muted away.
#include "tests/voicesdk/voicesdktesting.h"
#include "tests/voicesdk/toneanalysis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kFedHz = 660.0;
// 200 ms at 48 kHz: a whole number of periods of both tones, so each sits on its own bin.
constexpr size_t kWindow = 9600;
constexpr size_t kWindows = 3;

class VoiceMixing : public VoiceLibraryTest {
protected:
    void SetUp() override {
        setenv("PVSDK_SOUND_MODES", "null", 1);
        VoiceLibraryTest::SetUp();
        a = connect(server, "a");
        b = connect(server, "b");
        c = connect(server, "c");
        ASSERT_NE(a, 0u);
        ASSERT_NE(b, 0u);
        ASSERT_NE(c, 0u);
        ASSERT_EQ(ts3client_openPlaybackDevice(c, "", "null_output"), kOk);
        ASSERT_EQ(ts3client_openCaptureDevice(b, "", "silence"), kOk);
        ASSERT_EQ(ts3client_activateCaptureDevice(b), kOk);
    }
    void TearDown() override {
        VoiceLibraryTest::TearDown();
        unsetenv("PVSDK_SOUND_MODES");
    }
    void startA() {
        ASSERT_EQ(ts3client_openCaptureDevice(a, "", "test_tone"), kOk);
        ASSERT_EQ(ts3client_activateCaptureDevice(a), kOk);
    }
    // B's capture takes `seconds` of the fed tone before its own silence.
    void feedB(double seconds) {
        std::vector<short> tone(static_cast<size_t>(seconds * pvsdk::kSampleRate));
        const double amplitude = 32767.0 * std::pow(10.0, pvsdk::kTestToneDbfs / 20.0);
        for (short& s : tone) {
            s = static_cast<short>(std::lround(amplitude * std::sin(2.0 * M_PI * kFedHz * fed / pvsdk::kSampleRate)));
            ++fed;
        }
        ASSERT_EQ(pvsdk_test_feedCapture(b, tone.data(), static_cast<unsigned>(tone.size())), kOk);
    }
    // C's playback from now on, `blocks` of it, after letting a switch settle; its last windows.
    std::vector<short> heard(size_t blocks = 40) {
        VoiceTaps::instance().waitForBlocks(c, true, 30, 10000);  // sound queued before the switch
        VoiceTaps::instance().clear();
        EXPECT_TRUE(VoiceTaps::instance().waitForBlocks(c, true, blocks, 10000));
        return tail(leftChannel(VoiceTaps::instance().samples(c, true)), kWindows * kWindow);
    }
    // A tone's level in what was heard: that of its loudest window, since a block that came late
    // to the mix on a busy machine leaves a gap in one window without changing any level.
    static double levelAt(const std::vector<short>& samples, double hz) {
        double loudest = -1e9;
        for (size_t at = 0; at + kWindow <= samples.size(); at += kWindow)
            loudest = std::max(loudest, ::levelAt(std::vector<short>(samples.begin() + at,
                                                                    samples.begin() + at + kWindow),
                                                  hz));
        return loudest;
    }
    bool talking(uint64 talker, const char* status) {
        return recorder.waitFor(kTalkStatus, c, {status, "0", std::to_string(ownId(talker))}, 10000);
    }

    LoopbackVoiceServer server;
    uint64 a = 0, b = 0, c = 0;
    uint64_t fed = 0;
};

TEST_F(VoiceMixing, ThePlaybackHoldsBothTalkersAtTheirOwnLevelUntilOneIsMuted) {
    // One talker at a time: the reference levels.
    startA();
    ASSERT_TRUE(talking(a, "1"));
    const std::vector<short> aAlone = heard();
    const double a440 = levelAt(aAlone, pvsdk::kTestToneHz);
    ASSERT_EQ(ts3client_closeCaptureDevice(a), kOk);
    ASSERT_TRUE(talking(a, "0"));
    feedB(1.5);
    ASSERT_TRUE(talking(b, "1"));
    const std::vector<short> bAlone = heard();
    const double b660 = levelAt(bAlone, kFedHz);
    // Each reference holds its own tone well above the other's frequency.
    EXPECT_GT(a440 - levelAt(aAlone, kFedHz), 30.0);
    EXPECT_GT(b660 - levelAt(bAlone, pvsdk::kTestToneHz), 30.0);

    // Both at once.
    feedB(3.0);
    startA();
    const std::vector<short> both = heard();
    EXPECT_NEAR(levelAt(both, pvsdk::kTestToneHz), a440, 3.0);
    EXPECT_NEAR(levelAt(both, kFedHz), b660, 3.0);
    // Two tones at -12 dBFS add up without reaching full scale: nothing clipped.
    EXPECT_GT(peakOf(both), peakOf(aAlone));
    EXPECT_LT(peakOf(both), 32767);

    // C mutes B: only A's tone is left.
    const anyID muted[] = {ownId(b), 0};
    ASSERT_EQ(ts3client_requestMuteClients(c, muted, nullptr), kOk);
    feedB(2.0);
    const std::vector<short> onlyA = heard();
    EXPECT_NEAR(levelAt(onlyA, pvsdk::kTestToneHz), a440, 3.0);
    EXPECT_GT(b660 - levelAt(onlyA, kFedHz), 30.0);
    EXPECT_EQ(ts3client_closeCaptureDevice(a), kOk);
}

} // namespace
