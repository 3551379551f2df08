// The voice panel: what it knows of the two conferences, whether this participant started the
// telephone conference, its two pages and how it relays between them and the controller.
#include "model/telcolist.h"
#include "runtime/xmlitem.h"
#include "ui/shell/mainwindow.h"
#include "voice/ui/audiosessionpanel.h"

#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The hook makes MainWindow read sessionRunning at each call. TearDown releases the panel, then
// deletes the window and clears the hooks, the reverse of SetUp.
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
    // Read through the hook each time, so a test can switch the session off midway.
    bool sessionRunning = true;
    QSharedPointer<AudioSessionPanel> panel;
};

// Invite marks the telephone conference as started here. End clears the mark, and
// resetTelcoCredentials clears it too, emitting resetTelcoLists once.
TEST_F(VoicePanel, TheTelephoneActionsKeepWhoStartedIt) {
    QSignalSpy invite(panel.data(), &AudioSessionPanel::telcoSessionInvite);
    QSignalSpy end(panel.data(), &AudioSessionPanel::telcoSessionEnd);
    QSignalSpy lists(panel.data(), &AudioSessionPanel::resetTelcoLists);
    EXPECT_FALSE(panel->isTelcoStartedHere());
    panel->onTelcoSessionInvite();
    EXPECT_TRUE(panel->isTelcoStartedHere());
    EXPECT_EQ(invite.count(), 1);
    panel->onTelcoSessionEnd();
    EXPECT_FALSE(panel->isTelcoStartedHere());
    EXPECT_EQ(end.count(), 1);
    panel->onTelcoSessionInvite();
    panel->resetTelcoCredentials();
    EXPECT_FALSE(panel->isTelcoStartedHere());
    EXPECT_EQ(lists.count(), 1);
}

// A telephone conference starting remotely moves the panel to TelcoInformation and shows it. Its
// tools learn whether the invite came from here; its end keeps the page and emits no second
// update.
TEST_F(VoicePanel, TheConferencesStatesFollowTheirSignals) {
    EXPECT_FALSE(panel->isTelcoSessionStarted());
    EXPECT_FALSE(panel->isAudioSessionStarted());
    panel->onAudioSessionRemoteStarted(true);
    EXPECT_TRUE(panel->isAudioSessionStarted());
    panel->onAudioSessionRemoteStarted(false);
    EXPECT_FALSE(panel->isAudioSessionStarted());
    // A running telephone conference brings its tools, told who started it.
    QSignalSpy update(panel.data(), &AudioSessionPanel::telcoWidgetUpdate);
    panel->onTelcoSessionInvite();
    // The invite comes first, so the tools widget is told this participant is the starter.
    panel->onTelcoSessionRemoteStarted(true);
    EXPECT_TRUE(panel->isTelcoSessionStarted());
    EXPECT_EQ(panel->getWidgetState(), AudioSessionPanel::TelcoInformation);
    EXPECT_TRUE(panel->isVisible());
    ASSERT_NE(panel->getTelcoSessionToolsWidget(), nullptr);
    EXPECT_EQ(panel->getWidget(), panel->getTelcoSessionToolsWidget());
    EXPECT_TRUE(panel->getTelcoSessionToolsWidget()->isStarter());
    ASSERT_EQ(update.count(), 1);
    EXPECT_TRUE(update.at(0).at(0).toBool());
    // The end leaves the page as it is.
    panel->onTelcoSessionRemoteStarted(false);
    EXPECT_FALSE(panel->isTelcoSessionStarted());
    EXPECT_EQ(panel->getWidgetState(), AudioSessionPanel::TelcoInformation);
    EXPECT_EQ(update.count(), 1);
    panel->onaudioSessionMaster(true);
    EXPECT_TRUE(panel->isAudioSessionMaster());
}

// setWidgetState shows the panel only when asked and when a session runs. A page change with show
// false hides a shown panel, and the join widget is built only on showing.
TEST_F(VoicePanel, APageChangeShowsThePanelOnlyWhenAskedAndAllowed) {
    panel->onAudioSessionRemoteStarted(true);
    panel->setWidgetState(AudioSessionPanel::TelcoInformation, false);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getAudioSessionWidget(), nullptr);
    panel->setWidgetState(AudioSessionPanel::JoinState, true);
    EXPECT_TRUE(panel->isVisible());
    ASSERT_NE(panel->getAudioSessionWidget(), nullptr);
    EXPECT_EQ(panel->getWidgetState(), AudioSessionPanel::JoinState);
    // A second build gives the same widget.
    EXPECT_EQ(panel->createWidget(MainWindow::Instance()->centralWidget()),
              panel->getAudioSessionWidget());
    // A page change without showing hides a shown panel.
    panel->setWidgetState(AudioSessionPanel::JoinState, false);
    EXPECT_FALSE(panel->isVisible());

    // With the session stopped, even a request to show leaves the panel hidden.
    sessionRunning = false;
    panel->setWidgetState(AudioSessionPanel::JoinState, true);
    EXPECT_FALSE(panel->isVisible());
}

// Each reset reaches the join page: the credentials reset clears the address set by the reply
// handled under 50, and resetTelcoCredentials clears the dial-in list set under 60.
TEST_F(VoicePanel, ResettingTheVoiceCredentialsAndTheDialInListReachTheJoinPage) {
    panel->createWidget(MainWindow::Instance()->centralWidget());
    AudioSessionWidget* widget = panel->getAudioSessionWidget();
    XMLItem reply;
    ASSERT_TRUE(reply.parse("<xml><reason>Success</reason><address>voice.example</address></xml>"));
    widget->onCommThreadResponse(reply, 50);
    ASSERT_EQ(widget->getServerAddress(), QStringLiteral("voice.example"));
    panel->onResetAudioCredentials();
    EXPECT_TRUE(widget->getServerAddress().isEmpty());

    XMLItem list;
    ASSERT_TRUE(list.parse("<xml><reason>Success</reason><entry><abb>DE</abb><name>Germany</name>"
                           "<num>1</num></entry></xml>"));
    widget->onCommThreadResponse(list, 60);
    ASSERT_TRUE(TelcoList::Instance()->available);
    panel->resetTelcoCredentials();
    EXPECT_FALSE(TelcoList::Instance()->available);
}

// A join page built after the master flag catches up at once: its button reads Start, and
// updateAudioOptions fires once. Once the conference has started, it reads Join.
TEST_F(VoicePanel, ANewJoinPageCatchesUpWithThePanelAndRelaysItsRequests) {
    panel->onaudioSessionMaster(true);
    QSignalSpy options(panel.data(), &AudioSessionPanel::updateAudioOptions);
    panel->createWidget(MainWindow::Instance()->centralWidget());
    AudioSessionWidget* widget = panel->getAudioSessionWidget();
    ASSERT_NE(widget, nullptr);
    auto* join = widget->findChild<QPushButton*>(QStringLiteral("m_btnJoinSession"));
    EXPECT_EQ(join->text(), QStringLiteral("Start Voice Conference"));
    EXPECT_EQ(options.count(), 1);
    panel->onAudioSessionRemoteStarted(true);
    EXPECT_EQ(join->text(), QStringLiteral("Join Voice Conference"));

    QSignalSpy retries(panel.data(), &AudioSessionPanel::getAudioInitInfo);
    QSignalSpy dialIn(panel.data(), &AudioSessionPanel::getTelcoList);
    QSignalSpy invite(panel.data(), &AudioSessionPanel::telcoSessionInvite);
    // The page's requests are relayed by the panel with their arguments. The invite also marks the
    // telephone conference as started here.
    emit widget->getAudioInitInfo(3);
    emit widget->getTelcoList(4);
    emit widget->telcoSessionInvite();
    ASSERT_EQ(retries.count(), 1);
    EXPECT_EQ(retries.at(0).at(0).toInt(), 3);
    ASSERT_EQ(dialIn.count(), 1);
    EXPECT_EQ(dialIn.at(0).at(0).toInt(), 4);
    EXPECT_EQ(invite.count(), 1);
    EXPECT_TRUE(panel->isTelcoStartedHere());
}

} // namespace
