// The voice panel's least state: what it knows of the two conferences, whether this participant
// started the telephone conference, and its pages.
#include "ui/shell/mainwindow.h"
#include "voice/ui/audiosessionpanel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class VoicePanel : public ::testing::Test {
protected:
    void SetUp() override {
        MainWindow::Hooks hooks;
        hooks.isSessionRunning = [this] { return sessionRunning; };
        MainWindow::setHooks(hooks);
        panel = QSharedPointer<AudioSessionPanel>::create();
        MainWindow::Instance()->registerPanel(panel);
    }
    void TearDown() override {
        panel.clear();
        MainWindow::Delete();
        MainWindow::setHooks({});
    }
    bool sessionRunning = true;
    QSharedPointer<AudioSessionPanel> panel;
};

TEST_F(VoicePanel, TheTelephoneActionsKeepWhoStartedIt) {
    QSignalSpy invite(panel.data(), &AudioSessionPanel::telcoSessionInvite);
    QSignalSpy end(panel.data(), &AudioSessionPanel::telcoSessionEnd);
    EXPECT_FALSE(panel->isTelcoStartedHere());
    panel->inviteTelco();
    EXPECT_TRUE(panel->isTelcoStartedHere());
    EXPECT_EQ(invite.count(), 1);
    panel->endTelco();
    EXPECT_FALSE(panel->isTelcoStartedHere());
    EXPECT_EQ(end.count(), 1);
    panel->inviteTelco();
    panel->resetTelcoCredentials();
    EXPECT_FALSE(panel->isTelcoStartedHere());
}

TEST_F(VoicePanel, TheConferencesStatesFollowTheirSignals) {
    EXPECT_FALSE(panel->isTelcoSessionStarted());
    EXPECT_FALSE(panel->isAudioSessionStarted());
    panel->onAudioSessionRemoteStarted(true);
    EXPECT_TRUE(panel->isAudioSessionStarted());
    panel->onAudioSessionRemoteStarted(false);
    EXPECT_FALSE(panel->isAudioSessionStarted());
    // A running telephone conference brings its information page.
    panel->onTelcoSessionRemoteStarted(true);
    EXPECT_TRUE(panel->isTelcoSessionStarted());
    EXPECT_EQ(panel->getWidgetState(), AudioSessionPanel::TelcoInformation);
    panel->onTelcoSessionRemoteStarted(false);
    EXPECT_FALSE(panel->isTelcoSessionStarted());
    panel->onaudioSessionMaster(true);
    EXPECT_TRUE(panel->isAudioSessionMaster());
}

TEST_F(VoicePanel, APageChangeShowsThePanelOnlyWhenAskedAndAllowed) {
    panel->setWidgetState(AudioSessionPanel::TelcoInformation, false);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getAudioSessionWidget(), nullptr);
    panel->setWidgetState(AudioSessionPanel::JoinState, true);
    EXPECT_TRUE(panel->isVisible());
    ASSERT_NE(panel->getAudioSessionWidget(), nullptr);
    EXPECT_EQ(panel->getWidgetState(), AudioSessionPanel::JoinState);
    panel->hidePanel();

    sessionRunning = false;
    panel->setWidgetState(AudioSessionPanel::JoinState, true);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(VoicePanel, ResettingTheVoiceCredentialsForgetsTheServerAddress) {
    panel->createWidget(MainWindow::Instance()->centralWidget());
    AudioSessionWidget* widget = panel->getAudioSessionWidget();
    widget->setServerAddress(QStringLiteral("voice.example:9987"));
    panel->onResetAudioCredentials();
    EXPECT_TRUE(widget->getServerAddress().isEmpty());
}

} // namespace
