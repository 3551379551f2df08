// The voice panel's three pages: what each state change emits and keeps, the pages built once,
// the device-list relays by state, when the panel may be offered, and the VoIP tools' wiring.
#include "runtime/xmlitem.h"
#include "tests/voice/ui/voiceviewtesting.h"
#include "voice/ui/audiosessionpanel.h"

#include <QMetaObject>
#include <QPushButton>
#include <QSignalSpy>

namespace {

class VoicePanelStates : public VoiceViewTest {
protected:
    void SetUp() override {
        VoiceViewTest::SetUp();
        MainWindow::Hooks hooks;
        hooks.settingsStore = [this] { return store.get(); };
        hooks.isSessionRunning = [this] { return sessionRunning; };
        MainWindow::setHooks(hooks);
        features(true, false);
        panel = QSharedPointer<AudioSessionPanel>::create();
        MainWindow::Instance()->registerPanel(panel);
    }
    void TearDown() override {
        panel.clear();
        VoiceViewTest::TearDown();
    }
    void features(bool voip, bool telco) {
        VoiceServices services = VoiceServices::installed();
        services.isVoipEnabled = [voip] { return voip; };
        services.isTelcoEnabled = [telco] { return telco; };
        VoiceServices::install(services);
    }
    QWidget* parent() { return MainWindow::Instance()->centralWidget(); }
    // The panel's pages that stand in the main window's panel stack.
    QList<QWidget*> pagesOnTheWindow() {
        QList<QWidget*> pages;
        for (QWidget* page : {static_cast<QWidget*>(panel->getAudioSessionWidget()),
                              static_cast<QWidget*>(panel->getAudioSessionToolsWidget()),
                              static_cast<QWidget*>(panel->getTelcoSessionToolsWidget())})
            if (page && MainWindow::Instance()->indexOf(page) >= 0)
                pages << page;
        return pages;
    }
    bool sessionRunning = true;
    QSharedPointer<AudioSessionPanel> panel;
};

TEST_F(VoicePanelStates, EachStateChangeGivesItsSignalsAndFlagsAlsoByNameAndAgain) {
    using P = AudioSessionPanel;
    const struct {
        int state;
        bool show;
        int unmuted, none, remoteStarted, options;
        bool voiceStarted, telcoStarted, visible;
    } rows[] = {
        {1, false, 1, 0, 1, 1, true, false, false}, {1, true, 1, 0, 1, 1, true, false, true},
        {1, true, 1, 0, 1, 1, true, false, true}, // the same state again
        {2, true, 0, 1, 0, 0, false, true, true},   {2, false, 0, 1, 0, 0, false, true, false},
        {0, true, 0, 1, 0, 0, false, false, true},  {0, true, 0, 1, 0, 0, false, false, true},
        {3, true, 0, 1, 0, 0, false, false, false},
    };
    for (bool byName : {false, true}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << "state " << row.state << " show " << row.show
                                            << (byName ? " by name" : ""));
            panel->onAudioSessionRemoteStarted(false);
            panel->onaudioSessionMaster(true);
            QSignalSpy unmuted(panel.data(), &P::audioMicrofoneUnmuted);
            QSignalSpy none(panel.data(), &P::audioMicrofoneNone);
            QSignalSpy remote(panel.data(), &P::audioSessionRemoteStarted);
            QSignalSpy options(panel.data(), &P::updateAudioOptions);
            if (byName)
                ASSERT_TRUE(QMetaObject::invokeMethod(panel.data(), "setWidgetState",
                                                      Qt::DirectConnection, Q_ARG(int, row.state),
                                                      Q_ARG(bool, row.show)));
            else
                panel->setWidgetState(row.state, row.show);
            EXPECT_EQ(panel->getWidgetState(), row.state);
            EXPECT_EQ(unmuted.count(), row.unmuted);
            EXPECT_EQ(none.count(), row.none);
            // A page built by the show catches up with a remote-started of its own.
            int remoteTrue = 0;
            for (const QList<QVariant>& args : remote)
                remoteTrue += args.at(0).toBool() ? 1 : 0;
            EXPECT_EQ(remoteTrue, row.remoteStarted);
            EXPECT_GE(options.count(), row.options);
            EXPECT_EQ(panel->isAudioSessionStarted(), row.voiceStarted);
            EXPECT_EQ(panel->isTelcoSessionStarted(), row.telcoStarted);
            EXPECT_EQ(panel->isVisible(), row.visible);
        }
    }
}

// A participant's panel in a call, as the conference and the session go on: one page on the
// window at a time, gone with the call or the session although the panel may no longer be
// offered then, and each page's close button closes the panel.
TEST_F(VoicePanelStates, OnePageShowsAtATimeAndGoesWithTheCallOrTheSession) {
    using P = AudioSessionPanel;
    const auto closeButtonOf = [](QWidget* page) {
        return page->findChild<QPushButton*>(QStringLiteral("m_btnClosePanel"));
    };
    panel->onaudioSessionMaster(false);
    const auto call = [&] {
        panel->onAudioSessionRemoteStarted(true);
        panel->setWidgetState(P::AudioTools, true);
    };
    call();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(pagesOnTheWindow(),
              QList<QWidget*>{panel->getAudioSessionToolsWidget()});

    // The call ends: the tools go although the panel is no longer offered.
    panel->onAudioSessionRemoteStarted(false);
    panel->setWidgetState(P::JoinState, false);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(pagesOnTheWindow().isEmpty());

    // A later call and a telephone conference after it: one page each time.
    call();
    panel->onTelcoSessionRemoteStarted(true);
    ASSERT_TRUE(panel->getTelcoSessionToolsWidget());
    EXPECT_EQ(pagesOnTheWindow(),
              QList<QWidget*>{panel->getTelcoSessionToolsWidget()});
    QPushButton* close = closeButtonOf(panel->getTelcoSessionToolsWidget());
    ASSERT_TRUE(close);
    close->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(pagesOnTheWindow().isEmpty());

    // The tools' own close button, then the session's end with the tools shown.
    call();
    close = closeButtonOf(panel->getAudioSessionToolsWidget());
    ASSERT_TRUE(close);
    close->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(pagesOnTheWindow().isEmpty());
    call();
    sessionRunning = false;
    panel->setWidgetState(P::JoinState, false);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(pagesOnTheWindow().isEmpty());
}

// A viewer who was in a call, ended by its presenter, cancels the device dialog of the next
// call: nothing on his window says he is in it (the ended call's tools went), and the toolbar's
// microphone opens the join page, its "Join Voice Conference" ready.
TEST_F(VoicePanelStates, ACancelledPromptOfALaterCallLeavesTheJoinPageBehindTheMicrophone) {
    using P = AudioSessionPanel;
    panel->createWidget(parent());
    AudioSessionWidget* join = panel->getAudioSessionWidget();
    ASSERT_NE(join, nullptr);
    XMLItem credentials;
    ASSERT_TRUE(credentials.parse("<xml><reason>Success</reason><address>voice.example</address>"
                                  "<password>pw</password><port>9987</port></xml>"));
    join->onCommThreadResponse(credentials, 50);
    panel->onaudioSessionMaster(false);
    QStringList answers{QStringLiteral("m_btnJoinAudio"), QStringLiteral("m_btnCancel")};
    int prompts = 0;
    MessagePrompt::setDialogHook([&](QDialog& dialog) {
        ++prompts;
        auto* button = dialog.findChild<QAbstractButton*>(answers.takeFirst());
        ASSERT_NE(button, nullptr);
        button->click();
    });
    // The first call, joined from its prompt; the controller's voice client connects.
    panel->onAudioSessionRemoteStarted(true);
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts, 1);
    panel->setWidgetState(P::AudioTools, true);
    ASSERT_EQ(pagesOnTheWindow(), QList<QWidget*>{panel->getAudioSessionToolsWidget()});
    // The presenter ends it: the controller's leave, then the client's disconnection.
    panel->onAudioSessionRemoteStarted(false);
    panel->setWidgetState(P::JoinState, true);

    panel->onAudioSessionRemoteStarted(true);
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts, 2);
    EXPECT_TRUE(pagesOnTheWindow().isEmpty());
    EXPECT_FALSE(panel->getToolbarButton()->isChecked());
    EXPECT_TRUE(panel->canShowInMainWindow());

    // The toolbar's microphone.
    panel->showPanel();
    EXPECT_EQ(pagesOnTheWindow(), QList<QWidget*>{join});
    auto* button = join->findChild<QPushButton*>(QStringLiteral("m_btnJoinSession"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->text(), QStringLiteral("Join Voice Conference"));
}

TEST_F(VoicePanelStates, EachPageIsBuiltOnceAndStateThreeHasNone) {
    using P = AudioSessionPanel;
    panel->setWidgetState(P::AudioTools, false);
    IPanelWidget* tools = panel->createWidget(parent());
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools, panel->getAudioSessionToolsWidget());
    EXPECT_EQ(panel->createWidget(parent()), tools);
    EXPECT_EQ(panel->getWidget(), tools);
    // One connection each: a relayed request arrives once.
    QSignalSpy leave(panel.data(), &P::audioSessionLeave);
    QSignalSpy banned(panel.data(), &P::audioMicrofoneBanned);
    emit panel->getAudioSessionToolsWidget()->audioSessionLeave();
    emit panel->getAudioSessionToolsWidget()->audioMicrofoneBanned();
    EXPECT_EQ(leave.count(), 1);
    EXPECT_EQ(banned.count(), 1);

    panel->setWidgetState(P::NoWidget, false);
    EXPECT_EQ(panel->createWidget(parent()), nullptr);
    EXPECT_EQ(panel->getWidget(), nullptr);
}

TEST_F(VoicePanelStates, ADeviceListChangeReachesTheVoipToolsOnlyInStateOne) {
    using P = AudioSessionPanel;
    for (int state : {0, 1, 2}) {
        SCOPED_TRACE(state);
        panel->setWidgetState(state, false);
        QSignalSpy dialog(panel.data(), &P::soundDeviceListChangedForJoinDialog);
        QSignalSpy tools(panel.data(), &P::soundDeviceListChanged);
        panel->onSoundDeviceListChanged();
        EXPECT_EQ(dialog.count(), 1);
        EXPECT_EQ(tools.count(), state == 1 ? 1 : 0);
    }
}

TEST_F(VoicePanelStates, ThePanelIsOfferedByTheSessionTheConferencesAndTheMastersFeatures) {
    const struct {
        const char* name;
        bool session, voiceStarted, telcoStarted, master, voip, telco, address;
        bool offered;
    } rows[] = {
        {"no session", false, true, true, true, true, true, true, false},
        {"nothing", true, false, false, false, true, true, false, false},
        {"voice started", true, true, false, false, false, false, false, true},
        {"master with VoIP", true, false, false, true, true, false, false, true},
        {"master with an address", true, false, false, true, false, false, true, true},
        {"other with an address", true, false, false, false, false, false, true, false},
        {"telephone started", true, false, true, false, false, false, false, true},
        {"master with telephone", true, false, false, true, false, true, false, true},
        {"master without features", true, false, false, true, false, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        panel.clear();
        MainWindow::Delete();
        panel = QSharedPointer<AudioSessionPanel>::create();
        MainWindow::Instance()->registerPanel(panel);
        features(row.voip, row.telco);
        sessionRunning = true;
        panel->createWidget(parent());
        if (row.address) {
            XMLItem reply;
            ASSERT_TRUE(reply.parse("<xml><reason>Success</reason><address>voice.example"
                                    "</address></xml>"));
            panel->getAudioSessionWidget()->onCommThreadResponse(reply, 50);
        }
        panel->onAudioSessionRemoteStarted(row.voiceStarted);
        panel->onaudioSessionMaster(row.master);
        panel->onTelcoSessionRemoteStarted(row.telcoStarted);
        sessionRunning = row.session;
        EXPECT_EQ(panel->canShowInMainWindow(), row.offered);
        EXPECT_EQ(panel->canShowInTrayMenu(), row.offered);
    }
}

TEST_F(VoicePanelStates, TheVoipToolsRelayBothWays) {
    using P = AudioSessionPanel;
    panel->setWidgetState(P::AudioTools, false);
    panel->createWidget(parent());
    AudioSessionToolsWidget* tools = panel->getAudioSessionToolsWidget();
    ASSERT_NE(tools, nullptr);
    QSignalSpy muted(tools, &AudioSessionToolsWidget::audioMicrofoneMuted);
    QSignalSpy relayed(panel.data(), &P::audioMicrofoneMuted);
    // The panel's mute command reaches the tools, which mute and report it back through it.
    panel->onAudioMicrofoneMute();
    EXPECT_EQ(muted.count(), 1);
    EXPECT_EQ(relayed.count(), 1);
    QSignalSpy force(panel.data(), &P::audioForceExitForAll);
    emit tools->audioForceExitForAll();
    EXPECT_EQ(force.count(), 1);
    QSignalSpy master(panel.data(), &P::audioParticipantUpdate);
    panel->onAudioParticipantUpdate(true);
    EXPECT_TRUE(panel->isAudioSessionMaster());
    EXPECT_EQ(master.count(), 1);
}

} // namespace
