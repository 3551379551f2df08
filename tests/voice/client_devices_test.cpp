// The voice client's sound devices against the stand-in library in null mode: selection by id
// and by default, the lists and look-ups, the opens with their own-client flags and the
// preprocessor, and the graceful and the immediate close.
#include "tests/support/logcapture.h"
#include "tests/voice/clienttesting.h"

#include <QElapsedTimer>

#include <atomic>
#include <thread>

using namespace clienttesting;
using namespace voicetesting;

namespace {

class ClientDevices : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        ASSERT_TRUE(connectTo(server));
        // The library is loaded now.
        standIn = std::make_unique<StandIn>();
        ASSERT_TRUE(standIn->valid());
    }
    void TearDown() override {
        if (standIn)
            hold(false);
        standIn.reset();
        ClientTest::TearDown();
    }

    unsigned int changeDevice(int playOrCap, const char* id, const char* name) {
        using Change = unsigned int (*)(int, const char*, const char*);
        auto change = reinterpret_cast<Change>(standIn->symbol("pvsdk_test_changeNullDevice"));
        return change ? change(playOrCap, id, name) : 1;
    }
    // Unlike a look-up by id, these appends keep entries that repeat an id or have none, as the
    // twin test relies on.
    unsigned int appendDevice(int playOrCap, const char* id, const char* name) {
        using Append = unsigned int (*)(int, const char*, const char*);
        auto append = reinterpret_cast<Append>(standIn->symbol("pvsdk_test_appendNullDevice"));
        return append ? append(playOrCap, id, name) : 1;
    }
    // The own variable in force, or -1.
    int ownVariable(unsigned long flag) {
        using Own = unsigned int (*)(unsigned long long, unsigned long, int*, int*);
        auto own = reinterpret_cast<Own>(standIn->symbol("pvsdk_test_ownVariable"));
        // Both outputs start at -1 and only current is returned, so -1 means the hook is missing
        // or the call failed.
        int current = -1, published = -1;
        if (!own || own(client->serverConnectionHandler(), flag, &current, &published) != 0)
            return -1;
        return current;
    }
    QString soundState() {
        using State = unsigned int (*)(unsigned long long, char**);
        auto state = reinterpret_cast<State>(standIn->symbol("pvsdk_test_soundState"));
        char* text = nullptr;
        if (!state || state(client->serverConnectionHandler(), &text) != 0 || !text)
            return QString();
        const QString copy = QString::fromUtf8(text);
        AUDIOPlugin::Instance()->ts3client_freeMemory(text);
        return copy;
    }
    void hold(bool on) {
        if (auto set =
                reinterpret_cast<void (*)(int)>(standIn->symbol("pvsdk_test_holdShutdownReport")))
            set(on ? 1 : 0);
    }

    LoopbackVoiceServer server;
    std::unique_ptr<StandIn> standIn;
};

TEST_F(ClientDevices, SelectionByStoredIdAndByDefault) {
    // The controller's sequence: the stored id first, the default when that fails.
    EXPECT_FALSE(client->initialiseCustomDevicePlayBack(QString()));
    EXPECT_EQ(client->getSelectedDevicePlayBackMode(), QStringLiteral("null"));
    EXPECT_TRUE(client->getSelectedDevicePlayBackDescriptor().isEmpty());
    ASSERT_TRUE(client->initialiseDefaultDevicePlayBack());
    EXPECT_EQ(client->getSelectedDevicePlayBackDescriptor(), QStringLiteral("null_output"));
    EXPECT_EQ(client->getSelectedDevicePlayBackName(), QStringLiteral("Null output"));
    ASSERT_TRUE(client->initialiseDefaultDeviceCapture());
    EXPECT_EQ(client->getSelectedDeviceCaptureDescriptor(), QStringLiteral("silence"));
    EXPECT_EQ(client->getSelectedDeviceCaptureMode(), QStringLiteral("null"));

    ASSERT_TRUE(client->initialiseCustomDeviceCapture(QStringLiteral("test_tone")));
    EXPECT_EQ(client->getSelectedDeviceCaptureName(), QStringLiteral("Test tone"));
    EXPECT_EQ(client->getSelectedDeviceCaptureDescriptor(), QStringLiteral("test_tone"));

    // An unknown or empty id keeps the device; the mode is asked for again all the same.
    for (const QString& id : {QStringLiteral("nothing"), QString(), QStringLiteral("TEST_TONE")}) {
        // "TEST_TONE" shows ids match case-sensitively; each failed attempt still asks the library
        // for the default capture mode and keeps test_tone selected.
        standIn->clearCalls();
        EXPECT_FALSE(client->initialiseCustomDeviceCapture(id)) << id.toStdString();
        EXPECT_TRUE(standIn->calls().contains(QStringLiteral("getDefaultCaptureMode")));
        EXPECT_EQ(client->getSelectedDeviceCaptureDescriptor(), QStringLiteral("test_tone"));
        EXPECT_EQ(client->getSelectedDeviceCaptureName(), QStringLiteral("Test tone"));
    }

    // A failing library: each step's failure is false and logged.
    LogCapture log;
    // Each injected code is the one the matching log line ends with.
    standIn->failNext("getDefaultPlayBackMode", 27);
    EXPECT_FALSE(client->initialiseDefaultDevicePlayBack());
    standIn->failNext("getPlaybackDeviceList", 27);
    EXPECT_FALSE(client->initialiseCustomDevicePlayBack(QStringLiteral("null_output")));
    standIn->failNext("getDefaultCaptureDevice", 32);
    EXPECT_FALSE(client->initialiseDefaultDeviceCapture());
    EXPECT_TRUE(log.contains("AUDIOClient::initiateDefaultDevicePlayBack: Error getting default "
                             "playback mode! error 27"));
    EXPECT_TRUE(log.contains("AUDIOClient::initiateCustomDevicePlayBack: Error getting playback "
                             "device list! error 27"));
    EXPECT_TRUE(log.contains("Error getting default capture device! error 32"));
    // A failed mode list still selects.
    standIn->failNext("getPlaybackModeList", 2);
    EXPECT_TRUE(client->initialiseCustomDevicePlayBack(QStringLiteral("null_output")));
}

TEST_F(ClientDevices, NotConnectedSelectionsAndListsFailWhileModeListsAndLookUpsWork) {
    ASSERT_TRUE(client->initialiseDefaultDeviceCapture());
    // After the disconnect, selections, the plain lists and the opens fail with a "server not
    // connected" log, while the list read with an explicit empty mode and the name look-up still
    // answer from the library.
    ASSERT_TRUE(client->disconnectServer(QStringLiteral("bye")));
    ASSERT_TRUE(waitFor([&] { return !client->isConnected(); }));
    LogCapture log;
    EXPECT_FALSE(client->initialiseDefaultDevicePlayBack());
    EXPECT_FALSE(client->initialiseCustomDeviceCapture(QStringLiteral("silence")));
    EXPECT_TRUE(client->getDevicePlaybackListDescriptors().isEmpty());
    EXPECT_TRUE(client->getDeviceCaptureListNames().isEmpty());
    EXPECT_TRUE(
        log.contains("AUDIOClient::getDevicePlaybackListDescriptor: server not connected!"));
    char empty[] = "";
    EXPECT_EQ(client->getDeviceCaptureListDescriptors2(empty),
              QStringList({"silence", "test_tone"}));
    EXPECT_EQ(client->getDeviceCaptureNameFromDescriptor(QStringLiteral("test_tone")),
              QStringLiteral("Test tone"));
    EXPECT_FALSE(client->openDefaultDevicePlayBack());
    EXPECT_TRUE(log.contains("AUDIOClient::openDefaultDevicePlayBack: server not connected!"));
}

TEST_F(ClientDevices, ListsArePairedAndLookUpsFindTheFirstMatch) {
    // Two outputs share one name, so a name look-up can return only the first of them,
    // second_output, while look-ups by id stay one-to-one.
    ASSERT_EQ(changeDevice(0, "second_output", "Second output"), 0u);
    ASSERT_EQ(changeDevice(0, "third_output", "Second output"), 0u);
    ASSERT_TRUE(client->initialiseDefaultDevicePlayBack());
    ASSERT_TRUE(client->initialiseDefaultDeviceCapture());
    char empty[] = "";
    char null[] = "null";
    const QStringList ids = client->getDevicePlaybackListDescriptors2(empty);
    const QStringList names = client->getDevicePlaybackListNames2(empty);
    EXPECT_EQ(ids, QStringList({"null_output", "second_output", "third_output"}));
    EXPECT_EQ(names, QStringList({"Null output", "Second output", "Second output"}));
    EXPECT_EQ(client->getDevicePlaybackListDescriptors(), ids);
    // The mode "null" gives the same list as an empty mode.
    EXPECT_EQ(client->getDevicePlaybackListDescriptors2(null), ids);
    EXPECT_EQ(client->getDeviceCaptureListNames(), QStringList({"Silence", "Test tone"}));
    EXPECT_EQ(client->getDeviceCaptureListNames2(empty), QStringList({"Silence", "Test tone"}));
    // The id list and the name list are paired index by index.
    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ(client->getPlaybackNameFromDescriptor(ids[i]), names[i]);

    EXPECT_EQ(client->getPlaybackDescriptorFromName(QStringLiteral("Second output")),
              QStringLiteral("second_output"));
    EXPECT_EQ(client->getDeviceCaptureDescriptorFromName(QStringLiteral("Test tone")),
              QStringLiteral("test_tone"));
    // Name look-ups are case-sensitive: "second output" finds nothing.
    EXPECT_TRUE(client->getPlaybackDescriptorFromName(QStringLiteral("second output")).isEmpty());
    EXPECT_TRUE(client->getDeviceCaptureNameFromDescriptor(QString()).isEmpty());
    EXPECT_EQ(client->getDefaultDevicePlayBackDescriptor(), QStringLiteral("null_output"));
    EXPECT_EQ(client->getDefaultDeviceCaptureDescriptor(), QStringLiteral("silence"));

    LogCapture log;
    // A failed list read yields an empty list and a log line naming the method and the error.
    standIn->failNext("getPlaybackDeviceList", 27);
    EXPECT_TRUE(client->getDevicePlaybackListNames2(empty).isEmpty());
    EXPECT_TRUE(log.contains("AUDIOClient::getDevicePlaybackListNames2: Error getting playback "
                             "device list! error 27"));
    standIn->failNext("getDefaultCaptureDevice", 32);
    EXPECT_TRUE(client->getDefaultDeviceCaptureDescriptor().isEmpty());
}

TEST_F(ClientDevices, TwoEntriesWithOneIdSelectTheFirstAndLookUpsSkipEmptyIds) {
    // The capture list gains one entry without an id and two entries sharing the id "twin".
    ASSERT_EQ(appendDevice(1, "", "No id"), 0u);
    ASSERT_EQ(appendDevice(1, "twin", "First twin"), 0u);
    ASSERT_EQ(appendDevice(1, "twin", "Second twin"), 0u);
    // With a duplicated id the first matching entry is selected.
    ASSERT_TRUE(client->initialiseCustomDeviceCapture(QStringLiteral("twin")));
    EXPECT_EQ(client->getSelectedDeviceCaptureName(), QStringLiteral("First twin"));
    EXPECT_EQ(client->getSelectedDeviceCaptureDescriptor(), QStringLiteral("twin"));
    EXPECT_EQ(client->getDeviceCaptureNameFromDescriptor(QStringLiteral("twin")),
              QStringLiteral("First twin"));
    // The device without an id is listed, but neither selected nor found.
    char empty[] = "";
    EXPECT_EQ(client->getDeviceCaptureListNames2(empty),
              QStringList({"Silence", "Test tone", "No id", "First twin", "Second twin"}));
    EXPECT_TRUE(client->getDeviceCaptureDescriptorFromName(QStringLiteral("No id")).isEmpty());
    EXPECT_TRUE(client->getDeviceCaptureNameFromDescriptor(QString()).isEmpty());
    // An empty id is refused even though an entry without an id exists, and the selection stays on
    // the first twin.
    EXPECT_FALSE(client->initialiseCustomDeviceCapture(QString()));
    EXPECT_EQ(client->getSelectedDeviceCaptureName(), QStringLiteral("First twin"));
}

TEST_F(ClientDevices, PlaybackOpenSwitchesTheOutputOnAndUnmutesIt) {
    ASSERT_TRUE(client->initialiseDefaultDevicePlayBack());
    AUDIOPlugin* plugin = AUDIOPlugin::Instance();
    const auto handler = client->serverConnectionHandler();
    // The two own-client variables are first set opposite to what the open should leave, 0 and 1,
    // so the check after it proves the open changed both, to 1 and 0.
    ASSERT_EQ(plugin->ts3client_setClientSelfVariableAsInt(handler, 9, 0), 0u);
    ASSERT_EQ(plugin->ts3client_setClientSelfVariableAsInt(handler, 6, 1), 0u);
    ASSERT_TRUE(client->openDefaultDevicePlayBack());
    EXPECT_EQ(ownVariable(9), 1);
    EXPECT_EQ(ownVariable(6), 0);
    EXPECT_TRUE(soundState().startsWith(QStringLiteral("playback=null:null_output ")))
        << soundState().toStdString();

    // A failed read of the hardware flag is logged; the open still succeeds and the mute flag
    // is left alone.
    ASSERT_TRUE(client->closeCustomDevicePlayBackUngracefully(QString()));
    ASSERT_EQ(plugin->ts3client_setClientSelfVariableAsInt(handler, 6, 1), 0u);
    LogCapture log;
    // The failure is injected before the calls are cleared, so the recorded calls show exactly one
    // read and no set, leaving the variable at 1.
    standIn->failNext("getClientSelfVariableAsInt", 24);
    standIn->clearCalls();
    EXPECT_TRUE(client->openCustomDevicePlayBack(QStringLiteral("null_output")));
    const QStringList calls = standIn->calls();
    EXPECT_EQ(calls.count(QStringLiteral("getClientSelfVariableAsInt")), 1)
        << calls.join(',').toStdString();
    EXPECT_FALSE(calls.contains(QStringLiteral("setClientSelfVariableAsInt")));
    EXPECT_EQ(ownVariable(6), 1);
    EXPECT_TRUE(log.contains("AUDIOClient::openCustomDevicePlayBack: Error getting custom playback "
                             "hardware status! 24"));

    // A failed set of the mute flag is logged too, and the open succeeds.
    ASSERT_TRUE(client->closeCustomDevicePlayBackUngracefully(QString()));
    // A failed set is only logged; the open still returns true.
    standIn->failNext("setClientSelfVariableAsInt", 25);
    EXPECT_TRUE(client->openDefaultDevicePlayBack());
    EXPECT_TRUE(log.contains("Error unmuting custom playback hardware status! 25"));

    // The library refusing the open.
    ASSERT_TRUE(client->closeCustomDevicePlayBackUngracefully(QString()));
    standIn->failNext("openPlaybackDevice", 33);
    EXPECT_FALSE(client->openDefaultDevicePlayBack());
    EXPECT_TRUE(log.contains("AUDIOClient::openDefaultDevicePlayBack: Error opening default "
                             "playback device! error 33"));
}

TEST_F(ClientDevices, ACustomOpenWithAnEmptyIdFailsWithoutTheLibraryAndAClearPassesTheMarker) {
    ASSERT_TRUE(client->initialiseDefaultDevicePlayBack());
    ASSERT_TRUE(client->initialiseDefaultDeviceCapture());
    LogCapture log;
    standIn->clearCalls();
    // Both opens fail with error 1 in the log before any open call reaches the library.
    EXPECT_FALSE(client->openCustomDevicePlayBack(QString()));
    EXPECT_FALSE(client->openCustomDeviceCapture(QString(), "true", "true", "-20.0"));
    EXPECT_FALSE(standIn->calls().contains(QStringLiteral("openPlaybackDevice")));
    EXPECT_FALSE(standIn->calls().contains(QStringLiteral("openCaptureDevice")));
    EXPECT_TRUE(log.contains("AUDIOClient::openCustomDevicePlayBack: Error opening custom playback "
                             "device! error 1"));
    EXPECT_TRUE(log.contains("AUDIOClient::openCustomDeviceCapture: Error opening default capture "
                             "device! error 1"));

    // The marker is an ordinary id to the opens: here the library lists one under it.
    ASSERT_EQ(changeDevice(0, "NO_DEVICE", "Marker"), 0u);
    client->clearSelectedDevicePlayBackDescriptor();
    EXPECT_EQ(client->getSelectedDevicePlayBackDescriptor(), QStringLiteral("NO_DEVICE"));
    EXPECT_EQ(client->getSelectedDevicePlayBackName(), QStringLiteral("Null output"));
    ASSERT_TRUE(client->openDefaultDevicePlayBack());
    EXPECT_TRUE(soundState().startsWith(QStringLiteral("playback=null:NO_DEVICE ")))
        << soundState().toStdString();
    client->clearSelectedDeviceCaptureDescriptor();
    EXPECT_FALSE(client->openDefaultDeviceCapture("true", "true", "-20.0"));
    EXPECT_TRUE(log.contains("Error opening default capture device! error 32"));
}

TEST_F(ClientDevices, CaptureOpenAppliesThePreprocessorSettings) {
    ASSERT_TRUE(client->initialiseCustomDeviceCapture(QStringLiteral("test_tone")));
    struct Case {
        const char* vad;
        const char* sent;
    };
    // Levels are sent without their fraction, "30.9" as "30" and "-20.0" as "-20"; values beyond
    // ±30 in these cases, and text that does not parse, are sent as "0.0".
    const Case cases[] = {{"30.9", "30"}, {"-20.0", "-20"}, {"-30", "-30"}, {"31", "0.0"},
                          {"-31", "0.0"}, {"x", "0.0"},     {"", "0.0"},    {"3x.5", "0.0"}};
    for (const Case& c : cases) {
        // "False" differs from "false" in case, so echo canceling stays on while denoise is turned
        // off.
        ASSERT_TRUE(client->openDefaultDeviceCapture("False", "false", c.vad)) << c.vad;
        EXPECT_EQ(client->ts3client_getVADLevel(), QString::fromLatin1(c.sent)) << c.vad;
        EXPECT_EQ(client->ts3client_getEchoCan(), QStringLiteral("true"));
        EXPECT_EQ(client->ts3client_getDenoise(), QStringLiteral("false"));
        // Each round closes the capture, so every open starts from a closed device; the text
        // passed to the close is not checked.
        ASSERT_TRUE(client->closeCustomDeviceCapture(QStringLiteral("ignored")));
    }
    EXPECT_TRUE(soundState().contains(QStringLiteral("capture=-")));

    // A failed activation applies nothing.
    client->ts3client_setVADLevel(QStringLiteral("5"));
    standIn->failNext("activateCaptureDevice", 28);
    standIn->clearCalls();
    EXPECT_FALSE(
        client->openCustomDeviceCapture(QStringLiteral("test_tone"), "true", "true", "-10"));
    EXPECT_FALSE(standIn->calls().contains(QStringLiteral("setPreProcessorConfigValue")));
    EXPECT_EQ(client->ts3client_getVADLevel(), QStringLiteral("5"));
}

TEST_F(ClientDevices, AGracefulCloseIsWokenByTheReport) {
    ASSERT_TRUE(client->initialiseDefaultDevicePlayBack());
    // A wait the report did not end lasts the whole limit, far beyond the bounds below, which a
    // loaded machine cannot stretch a woken wait to.
    client->playbackShutdownLimit = std::chrono::seconds(40);
    // Several rounds: the report comes sometimes before the wait begins, sometimes during it.
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(client->openDefaultDevicePlayBack());
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(client->closeCustomDevicePlayBack(QStringLiteral("ignored")));
        EXPECT_LT(timer.elapsed(), 20000) << round;
        EXPECT_TRUE(soundState().startsWith(QStringLiteral("playback=- "))) << round;
    }
    // The report held back until the request has been made.
    ASSERT_TRUE(client->openDefaultDevicePlayBack());
    // Holding the report back forces it to arrive only after the close has sent its request,
    // covering the order in which the wait is already under way.
    hold(true);
    std::atomic<bool> stop{false};
    std::thread releaser([&] {
        while (!stop &&
               !standIn->calls().contains(QStringLiteral("initiateGracefulPlaybackShutdown")))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        hold(false);
    });
    // Earlier rounds also recorded shutdown requests; clearing them means the releaser waits for
    // this close's own request.
    standIn->clearCalls();
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(client->closeDefaultDevicePlayBack());
    EXPECT_LT(timer.elapsed(), 20000);
    stop = true;
    releaser.join();
}

TEST_F(ClientDevices, AGracefulCloseWithoutItsReportEndsAtTheLimitAndClosesAllTheSame) {
    ASSERT_TRUE(client->initialiseDefaultDevicePlayBack());
    ASSERT_TRUE(client->openDefaultDevicePlayBack());
    // With the report held and never released during the close, the wait runs to the default
    // limit, at least 2900 ms here, and the device is closed all the same.
    hold(true);
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(client->closeDefaultDevicePlayBack());
    EXPECT_GE(timer.elapsed(), 2900);
    EXPECT_TRUE(soundState().startsWith(QStringLiteral("playback=- ")))
        << soundState().toStdString();
    hold(false);

    // A failed request: false, and the device is still closed.
    ASSERT_TRUE(client->openDefaultDevicePlayBack());
    LogCapture log;
    // The failed request makes the close return false, yet the device still ends up closed.
    standIn->failNext("initiateGracefulPlaybackShutdown", 28);
    EXPECT_FALSE(client->closeDefaultDevicePlayBack());
    EXPECT_TRUE(soundState().startsWith(QStringLiteral("playback=- ")));
    EXPECT_TRUE(log.contains("AUDIOClient::closeDefaultDevicePlayBack: Error closing default "
                             "playback device! Error 28"));

    // The immediate close and the capture close report the library's refusal.
    EXPECT_FALSE(client->closeCustomDevicePlayBackUngracefully(QString()));
    EXPECT_FALSE(client->closeDefaultDeviceCapture());
    EXPECT_TRUE(log.contains("AUDIOClient::closeCustomDevicePlayBackUngracefully: Error closing "
                             "default playback device! error 28"));
}

TEST_F(ClientDevices, ADeviceListChangeReachesTheSignal) {
    recorder->clear();
    // A change in the capture list (1) must reach the client's signal exactly once, and the new
    // device then shows in the capture names.
    ASSERT_EQ(changeDevice(1, "usb_mic", "USB microphone"), 0u);
    ASSERT_TRUE(waitFor([&] { return recorder->count(QStringLiteral("devices 1")) == 1; }));
    EXPECT_EQ(client->getDeviceCaptureListNames(),
              QStringList({"Silence", "Test tone", "USB microphone"}));
}

} // namespace
