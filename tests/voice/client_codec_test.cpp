// The voice client's codec by quality name and the library's preprocessor and playback settings,
// on the loopback voice server.
#include "tests/support/logcapture.h"
#include "tests/voice/clienttesting.h"

using namespace clienttesting;
using namespace voicetesting;

namespace {

class ClientCodec : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        ASSERT_TRUE(connectTo(server));
        standIn = std::make_unique<StandIn>();
        ASSERT_TRUE(standIn->valid());
    }
    void TearDown() override {
        standIn.reset();
        ClientTest::TearDown();
    }
    QString preprocessor(const char* key) {
        char* text = nullptr;
        if (AUDIOPlugin::Instance()->ts3client_getPreProcessorConfigValue(
                client->serverConnectionHandler(), key, &text) != 0 ||
            !text)
            return QStringLiteral("<none>");
        const QString value = QString::fromUtf8(text);
        // The library's text is freed only after it has been copied into the QString that is
        // returned.
        AUDIOPlugin::Instance()->ts3client_freeMemory(text);
        return value;
    }

    LoopbackVoiceServer server;
    std::unique_ptr<StandIn> standIn;
};

TEST_F(ClientCodec, TheCodecListKeepsItsOrderAndSetCodecTakesOnlyItsNames) {
    // The order matters: the codec id checked below is derived from each name's position in this
    // list.
    EXPECT_EQ(client->getCodecList(), QStringList({"Best", "High", "Medium", "Low"}));
    const unsigned long long lobby = server.channelId("Lobby");
    // The quality bar's look-up: codec id is 3 minus the position.
    for (const QString& name : client->getCodecList()) {
        ASSERT_TRUE(client->setCodec(name)) << name.toStdString();
        // The library takes the channel's new codec from the server's answer.
        ASSERT_TRUE(waitFor([&] { return client->getSelectedCodec() == name; }))
            << name.toStdString();
        EXPECT_EQ(client->getChannelCodec(lobby), name);
        int codec = -1;
        ASSERT_EQ(AUDIOPlugin::Instance()->ts3client_getChannelVariableAsInt(
                      client->serverConnectionHandler(), lobby, 4, &codec),
                  0u);
        // The position maps to the id, e.g. "Best" at 0 gives 3 and "Low" at 3 gives 0.
        EXPECT_EQ(codec, 3 - client->getCodecList().indexOf(name));
    }

    // Any other name is refused before the library is asked (it would otherwise mean "Low").
    LogCapture log;
    // "High" is selected first so that the refused names below can be shown to leave it in force.
    ASSERT_TRUE(client->setCodec(QStringLiteral("High")));
    ASSERT_TRUE(waitFor([&] { return client->getSelectedCodec() == QStringLiteral("High"); }));
    // Calls are cleared after the selection, so only calls made for the refused names are checked.
    standIn->clearCalls();
    // "best" and " Low" differ from real names only by case or a space, so matching is exact; the
    // three non-empty names give three unknown-name logs and the empty one its own message.
    for (const QString& name :
         {QStringLiteral("best"), QStringLiteral("Ultra"), QStringLiteral(" Low"), QString()})
        EXPECT_FALSE(client->setCodec(name)) << name.toStdString();
    EXPECT_FALSE(standIn->calls().contains(QStringLiteral("setChannelVariableAsInt")));
    EXPECT_EQ(client->getSelectedCodec(), QStringLiteral("High"));
    EXPECT_TRUE(log.contains("AUDIOClient::setCodec: codec name is empty!"));
    EXPECT_EQ(log.count("AUDIOClient::setCodec: unknown codec name!"), 3);

    // Channel 0 is refused on both the read and the set, and the read logs it.
    EXPECT_TRUE(client->getChannelCodec(0).isEmpty());
    EXPECT_FALSE(client->setChannelCodec(0, 1));
    EXPECT_TRUE(log.contains("AUDIOClient::getChannelCodec: channelID is 0!"));

    // The change is set locally, but its flush fails: false.
    standIn->failNext("flushChannelUpdates", 23);
    EXPECT_FALSE(client->setCodec(QStringLiteral("Low")));
    EXPECT_TRUE(log.contains("AUDIOClient::setChannelCodec: failed to set flag from server! Error "
                             "23 = "));
}

TEST_F(ClientCodec, MicrophoneGainAndPlaybackVolume) {
    // The bar's top, 100, is read back from the library as agc_level 30000, and 0 as 0.
    ASSERT_TRUE(client->setMicrophoneConfigValueAsInt(100));
    EXPECT_EQ(preprocessor("agc_level"), QStringLiteral("30000"));
    ASSERT_TRUE(client->setMicrophoneConfigValueAsInt(0));
    EXPECT_EQ(preprocessor("agc_level"), QStringLiteral("0"));

    // The loudspeaker bar's levels, read back as the library parsed the texts.
    struct Case {
        int bar;
        float level;
    };
    for (const Case& c : {Case{0, -30.0f}, Case{50, -15.0f}, Case{33, -20.1f}, Case{100, 0.0f}}) {
        // The bar's 0..100 maps onto -30..0, e.g. bar 33: 33*30 = 990, 990/100 = 9.9, 9.9-30 =
        // -20.1; EXPECT_FLOAT_EQ tolerates the float rounding of such values.
        const float level = float(c.bar * 30) / 100 - 30;
        ASSERT_TRUE(client->setPlaybackConfigValueAsFloat(level)) << c.bar;
        EXPECT_FLOAT_EQ(client->getPlaybackConfigValueAsFloat(), c.level) << c.bar;
    }

    LogCapture log;
    standIn->failNext("setPlaybackConfigValue", 26);
    EXPECT_FALSE(client->setPlaybackConfigValueAsFloat(-3));
    standIn->failNext("getPlaybackConfigValueAsFloat", 26);
    // A failed read returns 0.0 rather than a stale value.
    EXPECT_EQ(client->getPlaybackConfigValueAsFloat(), 0.0f);
    standIn->failNext("setPreProcessorConfigValue", 26);
    EXPECT_FALSE(client->setMicrophoneConfigValueAsInt(5));
    // Each of the three injected failures logs exactly one critical message.
    EXPECT_EQ(log.messages(LOG_LEVEL_CRITICAL).size(), 3);
}

TEST_F(ClientCodec, PreprocessorValuesAreSetAndReadBack) {
    client->ts3client_setVADLevel(QStringLiteral("-20.5"));
    EXPECT_EQ(client->ts3client_getVADLevel(), QStringLiteral("-20.5"));
    LogCapture log;
    standIn->clearCalls();
    // An empty level is refused before the library is called and keeps the earlier "-20.5".
    client->ts3client_setVADLevel(QString());
    EXPECT_FALSE(standIn->calls().contains(QStringLiteral("setPreProcessorConfigValue")));
    EXPECT_TRUE(log.contains("Empty strLevel in AUDIOClient::setVADLevel"));
    EXPECT_EQ(client->ts3client_getVADLevel(), QStringLiteral("-20.5"));

    // Echo and denoise are always set to opposite values, so crossed wiring between them would
    // fail.
    for (bool on : {false, true}) {
        client->ts3client_setEchoCan(on);
        client->ts3client_setDenoise(!on);
        EXPECT_EQ(client->ts3client_getEchoCan(), on ? "true" : "false");
        EXPECT_EQ(client->ts3client_getDenoise(), on ? "false" : "true");
    }

    // The capture open's three settings: only "false" switches off.
    client->initEchocanDenoiseVAD("FALSE", "false", "-20.0");
    EXPECT_EQ(client->ts3client_getEchoCan(), QStringLiteral("true"));
    EXPECT_EQ(client->ts3client_getDenoise(), QStringLiteral("false"));
    EXPECT_EQ(client->ts3client_getVADLevel(), QStringLiteral("-20"));
    // A failing step is logged and the next one runs.
    standIn->failNext("setPreProcessorConfigValue", 26);
    client->initEchocanDenoiseVAD("false", "true", "12");
    EXPECT_EQ(client->ts3client_getEchoCan(), QStringLiteral("true"));
    EXPECT_EQ(client->ts3client_getDenoise(), QStringLiteral("true"));
    EXPECT_EQ(client->ts3client_getVADLevel(), QStringLiteral("12"));
    EXPECT_TRUE(log.contains("AUDIOClient::initEchocanDenoiseVAD: Error setting preprocessor "
                             "echo_canceling: error 26"));
}

} // namespace
