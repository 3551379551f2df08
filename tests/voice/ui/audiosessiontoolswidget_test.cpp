// The VoIP tools against the scripted voice client: device switches and their failures, devices
// coming and going, the level and quality bars, the microphone commands, ending the conference
// for everybody and the master's height.
#include "tests/support/fakepanel.h"
#include "tests/voice/ui/voiceviewtesting.h"
#include "ui/shell/paneltitle.h"
#include "voice/ui/audiosessiontoolswidget.h"
#include "voice/ui/devicemenu.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Drives the VoIP tools widget against the scripted voice client and checks three things: the
// exact client calls it makes, the settings it stores and what it shows. The fixture builds a
// fresh widget with no parents for each test and clears the recorded calls after building, so each
// expectation sees only what the test caused. Device switches go through the playback and capture
// menus, whose entry 0 is the device in use at the start, as the no-op test shows. The level and
// quality bars are pressed at pixel positions. The height tests build their own widget inside the
// main window.
class ToolsWidgetTest : public VoiceViewTest {
protected:
    // The calls the widget makes while it is built are cleared, so every expected call list begins
    // with what the test triggers.
    void SetUp() override {
        VoiceViewTest::SetUp();
        tools = std::make_unique<AudioSessionToolsWidget>(nullptr, nullptr);
        client.calls.clear();
    }
    void TearDown() override {
        // The widget is destroyed before the base fixture's teardown runs.
        tools.reset();
        VoiceViewTest::TearDown();
    }
    // Looks a child up by object name; a missing one fails the test with its name and comes back
    // as null.
    template <typename T> T* child(const char* name) {
        auto* found = tools->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The device calls only: the menus' reads are not recorded.
    QStringList deviceCalls() const {
        // The recorded order is kept, because the tests compare the sequence of device calls and
        // not just their set.
        QStringList found;
        for (const QString& call : client.calls)
            if (call.contains(QLatin1String("Device")))
                found << call;
        return found;
    }
    std::unique_ptr<AudioSessionToolsWidget> tools;
};

TEST_F(ToolsWidgetTest, SwitchingTheLoudspeakerClosesInitialisesOpensAndStoresInThisOrder) {
    // Entry 1 is a device other than the one in use, so the switch runs in order: the old speaker
    // is closed ungracefully, the new one is initialised and opened, and only then is its
    // descriptor stored.
    tools->playbackMenu()->actions().at(1)->trigger();
    EXPECT_EQ(deviceCalls(),
              (QStringList{QStringLiteral("closeCustomDevicePlayBackUngracefully(ts3.spk)"),
                           QStringLiteral("initialiseCustomDevicePlayBack(plain-phones)"),
                           QStringLiteral("openCustomDevicePlayBack(plain-phones)")}));
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_DEVICE_PLAYBACK), QStringLiteral("plain-phones"));
}

TEST_F(ToolsWidgetTest, SwitchingTheMicrophoneOpensItWithTheStoredPreprocessorValues) {
    // These settings are read at the time of the switch. Echo cancellation is left unset here and
    // goes in as true, so the open is traced as device, echo cancellation, denoise false, VAD
    // level -5.
    storeText(Keys::ITEM_AUDIO_VAD_LEVEL, QStringLiteral("-5"));
    storeText(Keys::ITEM_AUDIO_DENOISE, QStringLiteral("false"));
    client.selectedCapture = QStringLiteral("plain-headset");
    // With plain-headset selected, entry 0 (ts3.mic) is a different device, so the switch happens.
    tools->captureMenu()->actions().at(0)->trigger();
    EXPECT_EQ(deviceCalls(),
              (QStringList{QStringLiteral("closeCustomDeviceCapture(plain-headset)"),
                           QStringLiteral("initialiseCustomDeviceCapture(ts3.mic)"),
                           QStringLiteral("openCustomDeviceCapture(ts3.mic, true, false, -5)")}));
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_DEVICE_CAPTURE), QStringLiteral("audiodummymic"));
}

TEST_F(ToolsWidgetTest, AFailedSwitchOpensThePreviousDeviceAgainAndStoresNothing) {
    // With echo cancellation stored as false, the reopened microphone's open shows that value next
    // to the unset defaults, denoise true and VAD -20.0, which fixes the argument order as echo,
    // denoise, VAD.
    storeText(Keys::ITEM_AUDIO_ECHOCAN, QStringLiteral("false"));
    const QStringList playbackAgain{QStringLiteral("initialiseCustomDevicePlayBack(ts3.spk)"),
                                    QStringLiteral("openCustomDevicePlayBack(ts3.spk)")};
    const QStringList captureAgain{
        QStringLiteral("initialiseCustomDeviceCapture(ts3.mic)"),
        QStringLiteral("openCustomDeviceCapture(ts3.mic, false, true, -20.0)")};
    // Each case names the client method that fails and how many device calls come before the
    // reopening. A failed initialise leaves close and initialise (2); a failed open leaves close,
    // initialise and open (3).
    const struct {
        const char* failing;
        bool playback;
        int callsBeforeReopening;
    } cases[] = {{"initialiseCustomDevicePlayBack", true, 2},
                 {"openCustomDevicePlayBack", true, 3},
                 {"initialiseCustomDeviceCapture", false, 2},
                 {"openCustomDeviceCapture", false, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        // Only the new device fails: the previous one opens again.
        client.results.clear();
        // Each case starts from the same selection, no forced results and an empty call record, so
        // no case depends on the one before it.
        client.selectedPlayback = QStringLiteral("ts3.spk");
        client.selectedCapture = QStringLiteral("ts3.mic");
        client.calls.clear();
        DeviceMenu* menu = c.playback ? tools->playbackMenu() : tools->captureMenu();
        const QString failing = QLatin1String(c.failing);
        // The named method returns false, but only for the device named in failOnlyWith, so the
        // previous device's reopening goes through.
        client.results[failing] = false;
        client.failOnlyWith =
            c.playback ? QStringLiteral("plain-phones") : QStringLiteral("plain-headset");
        // Entry 1 is the other device: plain-phones for playback, plain-headset for capture.
        menu->actions().at(1)->trigger();
        const QStringList calls = deviceCalls();
        const QStringList again = c.playback ? playbackAgain : captureAgain;
        // Whatever follows the close and the failed steps must be exactly the previous device's
        // initialise and open. For a failed playback open, mid(3) skips close, initialise and the
        // failed open.
        EXPECT_EQ(calls.mid(c.callsBeforeReopening), again) << calls.join(' ').toStdString();
        // A failed switch stores nothing, and the client's selection is back on the previous
        // device.
        EXPECT_EQ(
            stored(c.playback ? Keys::ITEM_AUDIO_DEVICE_PLAYBACK : Keys::ITEM_AUDIO_DEVICE_CAPTURE),
            QStringLiteral("<absent>"));
        EXPECT_EQ(c.playback ? client.selectedPlayback : client.selectedCapture,
                  c.playback ? QStringLiteral("ts3.spk") : QStringLiteral("ts3.mic"));
    }
}

TEST_F(ToolsWidgetTest, ChoosingTheDeviceInUseDoesNothing) {
    // The action list is kept to show that choosing the current device leaves the menu as it was.
    const QList<QAction*> before = tools->playbackMenu()->actions();
    before.at(0)->trigger();
    tools->captureMenu()->actions().at(0)->trigger();
    // Choosing the device already in use in either menu calls the client not even once.
    EXPECT_TRUE(client.calls.isEmpty()) << client.calls.join(' ').toStdString();
    EXPECT_EQ(tools->playbackMenu()->actions(), before);
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_DEVICE_PLAYBACK), QStringLiteral("<absent>"));
}

TEST_F(ToolsWidgetTest, UnpluggingTheDeviceInUseOpensAndStoresTheDefault) {
    // The selected speaker is missing from the new list, which holds only ts3.spk.
    client.selectedPlayback = QStringLiteral("plain-phones");
    client.playbackNames = QStringList{QStringLiteral("Speakers")};
    client.playbackDescriptors = QStringList{QStringLiteral("ts3.spk")};
    emit client.ts3client_onSoundDeviceListChanged_Signal(0);
    tools->onSoundDeviceListChanged();
    EXPECT_EQ(deviceCalls(),
              (QStringList{QStringLiteral("closeCustomDevicePlayBackUngracefully(plain-phones)"),
                           QStringLiteral("initialiseCustomDevicePlayBack(ts3.spk)"),
                           QStringLiteral("openCustomDevicePlayBack(ts3.spk)")}));
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_DEVICE_PLAYBACK), QStringLiteral("audiodummyspk"));
    // With nothing selected and devices present, nothing changes.
    client.calls.clear();
    client.selectedPlayback.clear();
    client.selectedCapture.clear();
    tools->onSoundDeviceListChanged();
    EXPECT_TRUE(deviceCalls().isEmpty()) << client.calls.join(' ').toStdString();
}

TEST_F(ToolsWidgetTest, AMachineWithoutDevicesShowsBothRedMarksAndClearsTheSelection) {
    // All four lists are emptied, so neither a speaker nor a microphone is available.
    client.playbackNames.clear();
    client.playbackDescriptors.clear();
    client.captureNames.clear();
    client.captureDescriptors.clear();
    tools->onSoundDeviceListChanged();
    EXPECT_FALSE(child<QLabel>("RedX_Speakers")->isHidden());
    EXPECT_FALSE(child<QLabel>("RedX_Microphone")->isHidden());
    EXPECT_EQ(child<QLabel>("RedX_Speakers")->toolTip(), QStringLiteral("No speakers enabled"));
    EXPECT_EQ(child<QLabel>("RedX_Microphone")->toolTip(), QStringLiteral("No microphone enabled"));
    // With no device left, both of the client's selections become NO_DEVICE.
    EXPECT_EQ(client.selectedPlayback, QStringLiteral("NO_DEVICE"));
    EXPECT_EQ(client.selectedCapture, QStringLiteral("NO_DEVICE"));
    // Devices back: the cleared selection is not listed, so the defaults are opened.
    SetUp();
    client.calls.clear();
    client.selectedPlayback = QStringLiteral("NO_DEVICE");
    tools->onSoundDeviceListChanged();
    EXPECT_TRUE(child<QLabel>("RedX_Speakers")->isHidden());
    EXPECT_TRUE(client.calls.contains(QStringLiteral("openCustomDevicePlayBack(ts3.spk)")));
}

TEST_F(ToolsWidgetTest, TheLevelBarsSendTheirVolumesAndStoreThem) {
    auto* loudspeaker = child<QProgressBar>("m_progressBar_Loudspeaker");
    auto* microphone = child<QProgressBar>("m_progressBar_Microphone");
    // The rightmost pixel. The microphone bar is later pressed at this same x, taken from the
    // loudspeaker bar.
    const int last = loudspeaker->width() - 1;
    const struct {
        int x;
        const char* sent;
        const char* stored;
    } cases[] = {{last, "0.0", "100"}, {last / 2 + 1, "-15.0", "50"}, {0, "-30.0", "0"}};
    for (const auto& c : cases) {
        client.calls.clear();
        pressAt(loudspeaker, c.x);
        EXPECT_EQ(
            client.calls,
            QStringList{
                QStringLiteral("setPlaybackConfigValueAsFloat(%1)").arg(QLatin1String(c.sent))});
        EXPECT_EQ(stored(Keys::ITEM_AUDIO_VOLUME_PLAYBACK), QLatin1String(c.stored));
    }
    client.calls.clear();
    pressAt(microphone, last);
    // The microphone gets the percentage itself as an integer, with no decibel conversion.
    EXPECT_EQ(client.calls, QStringList{QStringLiteral("setMicrophoneConfigValueAsInt(100)")});
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_VOLUME_MICROPHONE), QStringLiteral("100"));
    // A failing client still has the level stored.
    client.results[QStringLiteral("setMicrophoneConfigValueAsInt")] = false;
    pressAt(microphone, 0);
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_VOLUME_MICROPHONE), QStringLiteral("0"));
}

TEST_F(ToolsWidgetTest, TheQualityBarsEdgesGiveOneAndFourteenForTheCreatorOnly) {
    auto* quality = child<QProgressBar>("m_progressBar_QualityLvl");
    // The left edge gives level 1, which is sent as codec 0 and then quality 1, the codec call
    // coming first.
    pressAt(quality, 0);
    EXPECT_EQ(client.calls, (QStringList{QStringLiteral("setChannelCodec(7, 0)"),
                                         QStringLiteral("setCodecQualityLevel(1)")}));
    EXPECT_EQ(quality->value(), 1);
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_QUALITY_LEVEL), QStringLiteral("1"));
    client.calls.clear();
    // The right edge gives level 14, sent as codec 3 with quality 10 and kept as the widget's last
    // codec and quality.
    pressAt(quality, quality->width() - 1);
    EXPECT_EQ(client.calls, (QStringList{QStringLiteral("setChannelCodec(7, 3)"),
                                         QStringLiteral("setCodecQualityLevel(10)")}));
    EXPECT_EQ(quality->value(), 14);
    EXPECT_EQ(tools->lastCodec(), 3);
    EXPECT_EQ(tools->lastQuality(), 10);
    // Once the user is not the creator, a press sends nothing, the bar keeps 14 and the stored
    // level stays at the last applied one.
    creator = false;
    client.calls.clear();
    pressAt(quality, 0);
    EXPECT_TRUE(client.calls.isEmpty());
    EXPECT_EQ(quality->value(), 14);
    EXPECT_EQ(stored(Keys::ITEM_AUDIO_QUALITY_LEVEL), QStringLiteral("14"));
}

TEST_F(ToolsWidgetTest, TheChannelsQualityShowsItsColumnAndKeepsTheValueWithoutOne) {
    auto* quality = child<QProgressBar>("m_progressBar_QualityLvl");
    // With the participant flag false, channel data only changes what the bar shows.
    tools->onAudioParticipantUpdate(false);
    const struct {
        const char* codec;
        int codecQuality;
        int shown;
    } cases[] = {
        {"Best", 8, 13}, {"Low", 1, 1}, {"High", 4, 1}, {"Unknown", 7, 1}, {"High", 10, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codec);
        client.selectedCodec = QLatin1String(c.codec);
        client.codecQuality = c.codecQuality;
        tools->onUpdateAudioChannelData();
        EXPECT_EQ(quality->value(), c.shown);
    }
    // None of these updates calls a channel setter on the client.
    EXPECT_TRUE(client.callsTo(QStringLiteral("setChannel")).isEmpty());
}

TEST_F(ToolsWidgetTest, TheMastersRefreshAppliesTheStoredOrDefaultQualityOthersOnlyShowIt) {
    tools->onAudioParticipantUpdate(true);
    tools->show();
    // A missing setting falls back to codec 2 with quality 7, and level 12 maps to codec 3 with
    // quality 6. The values 99 and 0 lie outside levels 1 to 14 and also get the fallback.
    const struct {
        const char* storedLevel;
        QStringList sent;
    } cases[] = {
        {nullptr, {"setChannelCodec(7, 2)", "setCodecQualityLevel(7)"}},
        {"12", {"setChannelCodec(7, 3)", "setCodecQualityLevel(6)"}},
        // Edited by hand beyond the table: the default.
        {"99", {"setChannelCodec(7, 2)", "setCodecQualityLevel(7)"}},
        {"0", {"setChannelCodec(7, 2)", "setCodecQualityLevel(7)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedLevel ? c.storedLevel : "missing");
        // Settings persist across cases, so each stored level replaces the last one; the first
        // case relies on nothing being stored yet.
        if (c.storedLevel)
            storeText(Keys::ITEM_AUDIO_QUALITY_LEVEL, QLatin1String(c.storedLevel));
        client.calls.clear();
        tools->onUpdateAudioWidgetData();
        // The codec and quality calls are compared in their order of sending.
        EXPECT_EQ(client.callsTo(QStringLiteral("setC")), c.sent);
        // The levels are sent in any case, the stored ones or 100.
        EXPECT_TRUE(client.calls.contains(QStringLiteral("setMicrophoneConfigValueAsInt(100)")));
        EXPECT_TRUE(client.calls.contains(QStringLiteral("setPlaybackConfigValueAsFloat(0.0)")));
    }
    // After the switch to non-master, the same refresh sends no codec or quality call.
    tools->onAudioParticipantUpdate(false);
    client.calls.clear();
    tools->onUpdateAudioWidgetData();
    EXPECT_TRUE(client.callsTo(QStringLiteral("setC")).isEmpty());
}

TEST_F(ToolsWidgetTest, MicrophoneCommandsCallTheClientAndAlwaysEmitTheirSignal) {
    // The spies are attached before any command, so the counts cover the calls both with and
    // without a usable client.
    QSignalSpy muted(tools.get(), &AudioSessionToolsWidget::audioMicrofoneMuted);
    QSignalSpy unmuted(tools.get(), &AudioSessionToolsWidget::audioMicrofoneUnmuted);
    QSignalSpy banned(tools.get(), &AudioSessionToolsWidget::audioMicrofoneBanned);
    tools->onAudioMicrofoneMute();
    tools->onAudioMicrofoneUnmute();
    tools->onAudioMicrofoneBan();
    // Ban mutes the capture device exactly as mute does.
    EXPECT_EQ(client.calls, (QStringList{QStringLiteral("unOrMuteCaptureDevice(true)"),
                                         QStringLiteral("unOrMuteCaptureDevice(false)"),
                                         QStringLiteral("unOrMuteCaptureDevice(true)")}));
    // Without a usable library the client is not called, and the signal still goes out.
    client.initialised = false;
    // With initialised false, these three commands add nothing to the three recorded calls, yet
    // each signal fires a second time.
    tools->onAudioMicrofoneMute();
    tools->onAudioMicrofoneUnmute();
    tools->onAudioMicrofoneBan();
    EXPECT_EQ(muted.count(), 2);
    EXPECT_EQ(unmuted.count(), 2);
    EXPECT_EQ(banned.count(), 2);
    EXPECT_EQ(client.calls.size(), 3);
}

TEST_F(ToolsWidgetTest, EndingForAllAsksFirstAndASecondRequestMeanwhileIsIgnored) {
    QSignalSpy exit(tools.get(), &AudioSessionToolsWidget::audioForceExitForAll);
    auto* end = child<QPushButton>("m_btnEndSessionForAll");
    int shown = 0;
    // The hook runs while the confirmation dialog is open. It checks that the end button is
    // disabled, clicks it again to show that no second confirmation comes, then cancels.
    MessagePrompt::setDialogHook([&](QDialog& dialog) {
        ++shown;
        EXPECT_FALSE(end->isEnabled());
        end->click();
        dialog.findChild<QPushButton*>(QStringLiteral("m_btnCancel"))->click();
    });
    end->click();
    EXPECT_EQ(shown, 1);
    // Cancelling re-enables the button and emits nothing.
    EXPECT_TRUE(end->isEnabled());
    EXPECT_EQ(exit.count(), 0);
    // The lock is taken by whoever comes while the confirmation is open: never waited for.
    answerWith("m_btnYes");
    // With the confirmation answered yes, the slot invoked by name emits the exit signal once and
    // leaves the button disabled.
    QMetaObject::invokeMethod(tools.get(), "onBtnForceLeaveMeeting");
    EXPECT_EQ(exit.count(), 1);
    EXPECT_FALSE(end->isEnabled());
}

TEST_F(ToolsWidgetTest, TheMasterSwitchChangesTheHeightAndTellsTheMainWindow) {
    // The panel is registered with the main window so the widget can later be shown as its page.
    auto panel = QSharedPointer<FakePanel>::create(Panel::PanelID::VoiceSession,
                                                   QStringLiteral("Voice"), 100, 24);
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->registerPanel(panel);
    AudioSessionToolsWidget widget(panel, window->centralWidget());
    QSignalSpy rolls(&widget, &AudioSessionToolsWidget::rollPanel);
    // A master's layout is 222 pixels high; the non-master one is 146, which is 76 less.
    EXPECT_EQ(widget.getOriginalHeight(), 222);
    // Not in the window yet: the widget changes, the window has nothing to follow.
    const int empty = window->recordedHeight();
    widget.onAudioParticipantUpdate(false);
    EXPECT_EQ(widget.height(), 146);
    EXPECT_EQ(widget.getOriginalHeight(), 146);
    EXPECT_TRUE(
        widget.findChild<QPushButton*>(QStringLiteral("m_btnEndSessionForAll"))->isHidden());
    EXPECT_EQ(window->recordedHeight(), empty);
    EXPECT_EQ(rolls.count(), 0) << "the panel is not shown";
    widget.onAudioParticipantUpdate(true);
    EXPECT_EQ(widget.height(), 222);
    EXPECT_EQ(window->recordedHeight(), empty);

    // Shown in the window as its panel's page: the window follows each change.
    panel->showPanel();
    // Once the panel shows and the widget is the window's page, each role change moves the
    // window's recorded height by the same 76 pixels.
    window->showWidget(&widget, false);
    const int before = window->recordedHeight();
    rolls.clear();
    widget.onAudioParticipantUpdate(false);
    EXPECT_EQ(window->recordedHeight(), before - 76);
    // A single role change emits rollPanel twice.
    EXPECT_EQ(rolls.count(), 2);
    widget.onAudioParticipantUpdate(true);
    EXPECT_EQ(window->recordedHeight(), before);
}

} // namespace
