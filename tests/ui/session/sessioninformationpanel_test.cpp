// The session information panel's least voice part: the own audio status it is told, and a
// received audio command carried out as the matching request.
#include "model/participantsmanager.h"
#include "ui/session/sessioninformationpanel.h"
#include "ui/shell/mainwindow.h"

#include <QListWidget>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Commands 1, 2, 4 and 5 map to unmute, mute, ban and forced exit, and each spy is read right
// after its own command. The total at the end shows that no command fired any other signal.
TEST(SessionInformationPanelVoice, ACommandBecomesItsRequestAndAnUnknownOneNothing) {
    SessionInformationPanel panel;
    QSignalSpy mute(&panel, &SessionInformationPanel::audioMicrofoneMute);
    QSignalSpy unmute(&panel, &SessionInformationPanel::audioMicrofoneUnmute);
    QSignalSpy ban(&panel, &SessionInformationPanel::audioMicrofoneBan);
    QSignalSpy exit(&panel, &SessionInformationPanel::audioForcedExit);
    const struct {
        int command;
        QSignalSpy* spy;
    } cases[] = {{1, &unmute}, {2, &mute}, {4, &ban}, {5, &exit}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        panel.onAudioMicrofoneCommand(c.command);
        EXPECT_EQ(c.spy->count(), 1);
    }
    for (int unknown : {0, 3, 6, -1})
        panel.onAudioMicrofoneCommand(unknown);
    // Each spy already holds at least one signal from the loop, so a sum of exactly 4 means every
    // known command emitted one signal and none of 0, 3, 6 or -1 emitted anything.
    EXPECT_EQ(mute.count() + unmute.count() + ban.count() + exit.count(), 4);
}

// Statuses run 0 none, 1 unmuted, 2 muted, 3 speaking, 4 banned, and each slot overwrites the
// previous value, whatever it was.
TEST(SessionInformationPanelVoice, TheOwnAudioStatusFollowsTheVoiceConference) {
    SessionInformationPanel panel;
    EXPECT_EQ(panel.audioStatus(), SessionInformationPanel::StatusNone);
    panel.onAudioMicrofoneUnmuted();
    EXPECT_EQ(panel.audioStatus(), 1);
    panel.onAudioMicrofoneMuted();
    EXPECT_EQ(panel.audioStatus(), 2);
    panel.onAudioMicrofoneSpeaking();
    EXPECT_EQ(panel.audioStatus(), 3);
    panel.onAudioMicrofoneBanned();
    EXPECT_EQ(panel.audioStatus(), 4);
    panel.onAudioMicrofoneNone();
    EXPECT_EQ(panel.audioStatus(), 0);
    panel.onAudioMicrofoneUnmuted();
    // A forced exit for everyone resets the status to 0 even when the previous status was unmuted.
    panel.onAudioForceExitForAll();
    EXPECT_EQ(panel.audioStatus(), 0);
}

TEST(SessionInformationPanelVoice, ClearingEmptiesTheRowsAndTheStatus) {
    // The participant list is a shared static, so it is cleared before and after the test;
    // otherwise rows left by other tests would change the count of 1.
    ParticipantsManager::participantsManager.clear();
    ParticipantsManager::participantsManager.addParticipant(
        QSharedPointer<ParticipantInfo>::create(1, QStringLiteral("Org")));
    SessionInformationPanel panel;
    QWidget parent;
    // The widget builds one row per listed participant when it is created, so the single
    // participant added above gives one row.
    panel.createWidget(&parent);
    ASSERT_EQ(panel.informationWidget()->participantsView()->count(), 1);
    panel.onAudioMicrofoneMuted();
    panel.clear();
    EXPECT_EQ(panel.informationWidget()->participantsView()->count(), 0);
    EXPECT_EQ(panel.audioStatus(), 0);
    ParticipantsManager::participantsManager.clear();
}

} // namespace
