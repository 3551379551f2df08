// The participant menu: which items a row offers to whom, and the moods, renames, disconnects
// and colours behind them; the audio states and microphone commands of the participant list.
#include "tests/ui/session/sessionpanelsfixture.h"

#include "ui/session/panels/sessioninformationwidget.h"
#include "ui/shell/qcustomcombobox.h"

#include <QAction>
#include <QColorDialog>
#include <QInputDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

using W = SessionInformationWidget;

// Status signals and URL push are on by default, so moods and URL push can be offered unless a
// case turns them off.
class ParticipantActionsTest : public SessionPanelsFixture {
protected:
    void SetUp() override {
        SessionPanelsFixture::SetUp();
        settings.getUserFeatures()->setStatusSignalsEnabled(true);
        settings.getUserFeatures()->setURLPushEnabled(true);
    }
    void TearDown() override {
        // The hook is cleared so that answers meant for one test do not reach a later one.
        MessagePrompt::setDialogHook({});
        widget.reset();
        SessionPanelsFixture::TearDown();
    }
    // Olga (1) organizes, Pia (2) presents, Cy (3) and Di (4) view.
    void people(bool organizerPresents = false, int count = 4) {
        const char* names[] = {"Olga", "Pia", "Cy", "Di"};
        for (int id = 1; id <= count; ++id) {
            // Everyone gets the chat right. Olga presents when organizerPresents is set, and Pia
            // presents otherwise.
            auto p = listed(id, QLatin1String(names[id - 1]), true,
                            organizerPresents ? id == 1 : id == 2);
            // Only Olga organizes, and every participant accepts a URL push.
            p->organizer = id == 1;
            p->canUrlPush = true;
        }
    }
    W* build() {
        // The old widget goes first. Replacing the parent would otherwise delete it as the old
        // parent's child, and the unique_ptr would then delete it again.
        widget.reset();
        parent = std::make_unique<QWidget>();
        widget.reset(new W({}, parent.get()));
        return widget.get();
    }
    // Finds the row of the participant with this id.
    QTreeWidgetItem* rowOf(int id) const { return widget->itemToRenameFound(id); }
    // The handlers act on the current row, so tests choose a row before calling them.
    void choose(int id) { widget->participantsView()->setCurrentItem(rowOf(id)); }
    // The menu's shown items in order, the ten moods as one word.
    QStringList shown() const {
        QStringList items;
        int moods = 0;
        for (int i = 0; i < W::ItemCount; ++i) {
            // Items are read in the order of the MenuItem enum.
            QAction* action = widget->menuAction(W::MenuItem(i));
            // The mood count is put in where the rename item stands, since the moods come just
            // before it. Ten shown moods read "moods"; three, for example, read "3 moods".
            if (i == W::ItemRename && moods)
                items << (moods == 10 ? QStringLiteral("moods")
                                      : QStringLiteral("%1 moods").arg(moods));
            // Hidden items are skipped. Shown items outside the mood range are named by their
            // object name from its ninth character on.
            if (!action->isVisible())
                continue;
            if (i >= W::ItemMood0 && i < W::ItemRename)
                ++moods;
            else
                items << action->objectName().mid(8);
        }
        return items;
    }
    // A row with an icon in the menu column offers a menu.
    bool markOf(int id) const { return !rowOf(id)->icon(W::ColMenu).isNull(); }
    void setAudio(int id, int state) {
        // The case names read the states as follows: 0 outside the conference, 1 unmuted, 2 muted,
        // 3 speaking, 4 force-muted.
        ParticipantsManager::participantsManager.setAudioStatusById(id, state);
    }

    std::unique_ptr<QWidget> parent;
    std::unique_ptr<W> widget;
};

// ---- The items a row offers ----

TEST_F(ParticipantActionsTest, TheItemsEachRowOffersByRoleRowAudioStateAndRights) {
    struct Case {
        const char* name;
        int me;
        bool org, cre, organizerPresents;
        int row, audio, count;
        bool statusSignals, url;
        QStringList items;
        bool mark;
    };
    // Each case gives the name, the own id, the organizer and creator flags, who presents, the row
    // opened, its audio state, the participant count, the status-signal and URL-push rights, the
    // expected items and whether the row is marked. With one participant there is nobody to mute
    // or push to, so MuteAll and UrlPush drop out.
    const Case cases[] = {
        // The organizer presenting.
        {"organizer on a viewer's row", 1, true, true, true, 3, 0, 4, true, true,
         {"Rename", "Disconnect", "UrlPush", "ChangeColor"}, true},
        {"organizer's own row, unmuted", 1, true, true, true, 1, 1, 4, true, true,
         {"Mute", "MuteAll", "moods", "Rename", "UrlPush", "ChangeColor"}, true},
        {"organizer's own row, speaking, alone", 1, true, true, true, 1, 3, 1, true, true,
         {"Mute", "moods", "Rename", "ChangeColor"}, true},
        // The smallest session with a viewer: the presenter and one viewer.
        {"organizer on the one viewer's row", 1, true, true, true, 2, 0, 2, true, true,
         {"Rename", "Disconnect", "UrlPush", "ChangeColor"}, true},
        {"organizer's own row, unmuted, one viewer", 1, true, true, true, 1, 1, 2, true, true,
         {"Mute", "MuteAll", "moods", "Rename", "UrlPush", "ChangeColor"}, true},
        {"organizer on a muted viewer", 1, true, true, true, 3, 2, 4, true, true,
         {"Unmute", "ForceMute", "Rename", "Disconnect", "UrlPush", "ChangeColor"}, true},
        {"organizer on a force-muted viewer", 1, true, true, true, 3, 4, 4, true, true,
         {"Unmute", "Mute", "Rename", "Disconnect", "UrlPush", "ChangeColor"}, true},
        {"organizer, rights off", 1, true, true, true, 1, 0, 4, false, false,
         {"Rename", "ChangeColor"}, true},
        // A presenter by hand-over, not the organizer.
        {"presenter's own row", 2, false, false, false, 2, 0, 4, true, true,
         {"moods", "Rename", "ChangeColor"}, true},
        {"presenter's own row, no status signals", 2, false, false, false, 2, 0, 4, false, true,
         {"Rename", "ChangeColor"}, true},
        {"presenter on a viewer's row", 2, false, false, false, 3, 1, 4, true, true,
         {"Disconnect"}, true},
        {"presenter on the organizer's row", 2, false, false, false, 1, 1, 4, true, true,
         {}, false},
        // A plain viewer.
        {"viewer on the presenter's row", 3, false, false, false, 2, 1, 4, true, true, {}, false},
        {"viewer on another viewer's row", 3, false, false, false, 4, 2, 4, true, true, {}, false},
        {"viewer's own row, muted", 3, false, false, false, 3, 2, 4, true, true,
         {"Unmute", "moods", "Rename", "ChangeColor"}, true},
        {"viewer's own row, unmuted", 3, false, false, false, 3, 1, 4, true, true,
         {"Mute", "moods", "Rename", "ChangeColor"}, true},
        {"viewer's own row, force-muted", 3, false, false, false, 3, 4, 4, true, true,
         {"moods", "Rename", "ChangeColor"}, true},
        {"viewer's own row, not in the conference", 3, false, false, false, 3, 0, 4, false,
         true, {"Rename", "ChangeColor"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The model is cleared so each case starts with only its own participants.
        ParticipantsManager::participantsManager.clear();
        own = c.me;
        organizer = c.org;
        presenter = c.cre;
        settings.getUserFeatures()->setStatusSignalsEnabled(c.statusSignals);
        settings.getUserFeatures()->setURLPushEnabled(c.url);
        people(c.organizerPresents, c.count);
        setAudio(c.row, c.audio);
        // A fresh widget per case, so no state carries over from the previous case.
        build();
        // The menu is set for the case's row before it is read.
        widget->updateMenuItem(rowOf(c.row));
        EXPECT_EQ(shown(), c.items);
        EXPECT_EQ(markOf(c.row), c.mark);
        // An audio item is usable exactly when shown.
        for (int i = W::ItemUnmute; i <= W::ItemMuteAll; ++i)
            EXPECT_EQ(widget->menuAction(W::MenuItem(i))->isEnabled(),
                      widget->menuAction(W::MenuItem(i))->isVisible());
        if (c.row == c.me) {
            // In every own-row case the Ban item stays hidden.
            EXPECT_FALSE(widget->menuAction(W::ItemBan)->isVisible());
        }
    }
}

TEST_F(ParticipantActionsTest, AfterTheMarksAreSetTheMenuCarriesTheOwnRowsState) {
    own = 3;
    organizer = false;
    presenter = false;
    people();
    setAudio(3, 2);
    build();
    // For a viewer, the presenter's row offers nothing.
    widget->updateMenuItem(rowOf(2));
    EXPECT_TRUE(shown().isEmpty());
    // Setting the marks leaves the menu set for the own row, which is muted, so Unmute shows.
    widget->updateParticipantsIcon();
    EXPECT_EQ(shown(), (QStringList{"Unmute", "moods", "Rename", "ChangeColor"}));
    EXPECT_FALSE(markOf(1));
    EXPECT_FALSE(markOf(2));
    // Only the own row is marked.
    EXPECT_TRUE(markOf(3));
}

TEST_F(ParticipantActionsTest, TheMenuIsParentlessAndGoesWithTheWidget) {
    people();
    build();
    // Held by a QPointer so that its deletion can be seen.
    QPointer<QMenu> menu = widget->participantMenu();
    ASSERT_TRUE(menu);
    // The menu has no Qt parent, yet it is deleted with the widget, as the end of the test shows.
    EXPECT_EQ(menu->parent(), nullptr);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(widget->menuAction(W::ItemMute)->text(), QStringLiteral("Mute"));
    // A click on a row's last column opens it for that row; leaving it hides it.
    own = 1;
    QTreeWidget* list = widget->participantsView();
    // A click on the menu column opens the menu for that row and makes the row current.
    emit list->itemClicked(rowOf(1), W::ColMenu);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(list->currentItem(), rowOf(1));
    QEvent leave(QEvent::Leave);
    // Leaving the menu hides it.
    QApplication::sendEvent(menu, &leave);
    EXPECT_FALSE(menu->isVisible());
    widget.reset();
    EXPECT_TRUE(menu.isNull());
}

// ---- Moods, rename, disconnect, colour ----

TEST_F(ParticipantActionsTest, AMoodIsSetOnlyFromTheOwnRowAndGoesToEveryOtherParticipant) {
    own = 3;
    organizer = false;
    presenter = false;
    people();
    build();
    choose(2);
    // Mood 7 chosen on another participant's row sends nothing, and that participant keeps mood 0.
    widget->menuAction(W::MenuItem(W::ItemMood0 + 7))->trigger();
    EXPECT_TRUE(callsStarting(QStringLiteral("mood")).isEmpty());
    EXPECT_EQ(ParticipantsManager::participantsManager.getParticipantById(2)->emotionStatus, 0);

    choose(3);
    widget->menuAction(W::MenuItem(W::ItemMood0 + 7))->trigger();
    // From the own row the mood goes out as "id;mood" to each of the other three.
    EXPECT_EQ(callsStarting(QStringLiteral("mood")),
              (QStringList{"mood to 1: 3;7", "mood to 2: 3;7", "mood to 4: 3;7"}));
    EXPECT_EQ(ParticipantsManager::participantsManager.getParticipantById(3)->emotionStatus, 7);
    // The row keeps the mood as data and shows its icon.
    EXPECT_EQ(rowOf(3)->data(W::ColMood, W::MoodRole).toInt(), 7);
    EXPECT_FALSE(rowOf(3)->icon(W::ColMood).isNull());
}

TEST_F(ParticipantActionsTest, RenameCutsToTwentyFiveAsksAgainWhenEmptyAndTellsEveryView) {
    own = 1;
    organizer = true;
    people(true);
    build();
    QStringList answers;
    int asked = 0;
    // The hook answers each input dialog with the next queued text, and cancels once the queue is
    // empty.
    MessagePrompt::setDialogHook([&](QDialog& dialog) {
        auto* input = qobject_cast<QInputDialog*>(&dialog);
        ASSERT_TRUE(input);
        ++asked;
        if (answers.isEmpty()) {
            dialog.reject();
            return;
        }
        input->setTextValue(answers.takeFirst());
        dialog.accept();
    });

    // Cancelled: nothing changes.
    choose(3);
    // No answer is queued, so the dialog is cancelled and nothing is sent.
    widget->onRename();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(rowOf(3)->text(W::ColName), QStringLiteral("Cy"));
    EXPECT_TRUE(calls.isEmpty());

    // Empty is asked again; 30 characters keep 25.
    asked = 0;
    const QString thirty = QStringLiteral("abcdefghijklmnopqrstuvwxyz1234");
    // The empty answer brings the dialog back. The 30-character answer is cut to its first 25.
    answers = QStringList{QString(), thirty};
    widget->onRename();
    EXPECT_EQ(asked, 2);
    const QString cut = thirty.left(25);
    EXPECT_EQ(rowOf(3)->text(W::ColName), cut);
    EXPECT_EQ(ParticipantsManager::participantsManager.getParticipantById(3)->name, cut);
    // The new name goes to every participant except Olga, who renames, and the renamed one is
    // included. It then goes to the chat, file, whiteboard and display parts; the file and display
    // calls also carry the old name.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("rename to 2: 3,") + cut,
                                  QStringLiteral("rename to 3: 3,") + cut,
                                  QStringLiteral("rename to 4: 3,") + cut,
                                  QStringLiteral("chat 3 ") + cut,
                                  QStringLiteral("files Cy ") + cut,
                                  QStringLiteral("whiteboard ") + cut,
                                  QStringLiteral("display Cy ") + cut}));

    // Blanks are a name; the presenter's new name shows in both combos without a holder.
    calls.clear();
    // Three blanks count as a name and are not asked again.
    answers = QStringList{QStringLiteral("   ")};
    choose(1);
    widget->onRename();
    EXPECT_EQ(rowOf(1)->text(W::ColName), QStringLiteral("   "));
    EXPECT_EQ(widget->presenterCombo()->currentText(), QStringLiteral("   "));
    EXPECT_EQ(widget->remoteControlCombo()->currentText(), QStringLiteral("   "));

    // A viewer renames only itself.
    organizer = false;
    own = 4;
    calls.clear();
    asked = 0;
    choose(2);
    // A viewer choosing another participant's row gets no dialog at all.
    widget->onRename();
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ParticipantActionsTest, DisconnectOnlyOnYesAndNeverThePresenterOrTheOrganizer) {
    own = 2;
    organizer = false;
    people();
    build();
    QStringList questions;
    QMessageBox::StandardButton answer = QMessageBox::No;
    // Each question's text is recorded, and the question gets the current answer.
    MessagePrompt::setAnswerer([&](QMessageBox& box) {
        questions << box.text();
        return answer;
    });
    choose(3);
    widget->onDisconnect();
    // On No, the question is asked but nothing is sent.
    EXPECT_EQ(questions, (QStringList{"Are you sure you want to disconnect \n Cy?"}));
    EXPECT_TRUE(calls.isEmpty());
    answer = QMessageBox::Yes;
    widget->onDisconnect();
    // On Yes, the disconnect goes out with the chosen id.
    EXPECT_EQ(calls, (QStringList{"disconnect 3"}));
    // Olga organizes, and Pia, this participant, presents. Neither gets a question or a
    // disconnect.
    for (int id : {1, 2}) {
        choose(id);
        widget->onDisconnect();
    }
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(calls.size(), 1);
}

TEST_F(ParticipantActionsTest, APickedColourReachesTheColourManagerModelDotAndHost) {
    own = 1;
    people(true);
    build();
    const QColor picked(10, 200, 30);
    MessagePrompt::setDialogHook([&](QDialog& dialog) {
        auto* chooser = qobject_cast<QColorDialog*>(&dialog);
        ASSERT_TRUE(chooser);
        // The hook sets the colour and accepts the dialog.
        chooser->setCurrentColor(picked);
        dialog.accept();
    });
    choose(3);
    widget->menuAction(W::ItemColor)->trigger();
    EXPECT_EQ(colours.getParticipantColor(3), picked);
    EXPECT_EQ(ParticipantsManager::participantsManager.getParticipantById(3)->color, picked);
    // The dot in the colour column is drawn in the new colour, checked at its centre pixel.
    const QImage dot = rowOf(3)->icon(W::ColColor).pixmap(10, 10).toImage();
    EXPECT_EQ(QColor(dot.pixel(5, 5)), picked);
    // The host gets the colour name and the id. 10, 200, 30 gives #0ac81e.
    EXPECT_EQ(calls, (QStringList{"colour #0ac81e 3"}));
}

// ---- Audio ----

TEST_F(ParticipantActionsTest, AnAudioIconClickSendsTheCommandItsRowAndRoleAllow) {
    struct Case {
        const char* name;
        int me;
        bool cre;
        int row, audio;
        QStringList sent;
    };
    // As the menu handlers below confirm, 1 unmutes, 2 mutes and 4 force-mutes. A creator clicking
    // a muted row force-mutes it, unmutes a force-muted row and mutes a speaking one, while an own
    // row toggles between muted and unmuted.
    const Case cases[] = {
        {"viewer on another row", 3, false, 4, 1, {}},
        {"creator on a muted participant", 1, true, 3, 2, {"command to 3: 1;4"}},
        {"creator on a force-muted participant", 1, true, 3, 4, {"command to 3: 1;1"}},
        {"creator on a speaking participant", 1, true, 3, 3, {"command to 3: 1;2"}},
        {"own muted row", 3, false, 3, 2, {"command to 3: 3;1"}},
        {"own unmuted row", 3, false, 3, 1, {"command to 3: 3;2"}},
        {"own force-muted row without creator rights", 3, false, 3, 4, {}},
        {"outside the conference", 1, true, 3, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticipantsManager::participantsManager.clear();
        calls.clear();
        own = c.me;
        presenter = c.cre;
        people(true);
        setAudio(c.row, c.audio);
        build();
        // The click lands on the row's audio column.
        emit widget->participantsView()->itemClicked(rowOf(c.row), W::ColAudio);
        EXPECT_EQ(callsStarting(QStringLiteral("command")), c.sent);
    }
}

TEST_F(ParticipantActionsTest, MenuCommandsMuteAllAndTheEndForAll) {
    own = 1;
    people(true);
    // Olga, this participant, is unmuted, Pia is outside, Cy is unmuted and Di is force-muted.
    setAudio(1, 1);
    setAudio(2, 0);
    setAudio(3, 1);
    setAudio(4, 4);
    build();
    QSignalSpy mute(widget.get(), &W::audioMicrofoneMute);
    QSignalSpy ban(widget.get(), &W::audioMicrofoneBan);
    choose(1);
    // On the own row, mute and ban act on the local microphone through signals, and nothing is
    // sent.
    widget->onAudioMute();
    widget->onAudioBan();
    EXPECT_EQ(mute.count(), 1);
    EXPECT_EQ(ban.count(), 1);
    EXPECT_TRUE(calls.isEmpty());
    choose(3);
    widget->onAudioMute();
    widget->onAudioUnmute();
    widget->onAudioBan();
    // On Cy's row the three handlers send mute 2, unmute 1 and ban 4, in that order.
    EXPECT_EQ(calls, (QStringList{"command to 3: 1;2", "command to 3: 1;1", "command to 3: 1;4"}));

    calls.clear();
    widget->onAudioMuteAll();
    // Mute all reaches only Cy. Olga is this participant, Pia is outside the conference and Di is
    // force-muted.
    EXPECT_EQ(calls, (QStringList{"command to 3: 1;2"}));
    calls.clear();
    widget->onAudioForceExitForAll();
    // The end for all, command 5, goes to all four participants, the own id included.
    EXPECT_EQ(calls, (QStringList{"command to 1: 1;5", "command to 2: 1;5", "command to 3: 1;5",
                                  "command to 4: 1;5"}));
}

TEST_F(ParticipantActionsTest, ReceivedCommandsAndTheResetHalfASecondAfterAForcedExit) {
    own = 3;
    people();
    for (int id = 1; id <= 4; ++id)
        setAudio(id, 1);
    build();
    QSignalSpy unmute(widget.get(), &W::audioMicrofoneUnmute);
    QSignalSpy mute(widget.get(), &W::audioMicrofoneMute);
    QSignalSpy ban(widget.get(), &W::audioMicrofoneBan);
    QSignalSpy exit(widget.get(), &W::audioForcedExit);
    // Commands 1, 2 and 4 raise unmute, mute and ban once each; 3 and 6 raise nothing.
    for (int command : {1, 2, 3, 4, 6})
        widget->onAudioMicrofoneCommand(command);
    EXPECT_EQ(unmute.count(), 1);
    EXPECT_EQ(mute.count(), 1);
    EXPECT_EQ(ban.count(), 1);
    EXPECT_EQ(exit.count(), 0);

    widget->onAudioMicrofoneCommand(5);
    EXPECT_EQ(exit.count(), 1);
    // Right after the forced exit, the rows still show unmuted.
    EXPECT_EQ(rowOf(1)->data(W::ColAudio, W::AudioRole).toInt(), 1);
    // After waiting past the half second, every other participant is outside the conference with
    // no icon, while the own row keeps its state.
    QTest::qWait(700);
    ParticipantsManager& model = ParticipantsManager::participantsManager;
    for (int id : {1, 2, 4}) {
        EXPECT_EQ(model.getParticipantById(id)->audioStatus, 0);
        EXPECT_TRUE(rowOf(id)->icon(W::ColAudio).isNull());
    }
    EXPECT_EQ(model.getParticipantById(3)->audioStatus, 1);
    EXPECT_FALSE(rowOf(3)->icon(W::ColAudio).isNull());
}

TEST_F(ParticipantActionsTest, AnOwnStateChangeIsShownAndSentToEveryOther) {
    own = 3;
    people();
    build();
    // Muting the own microphone sets state 2 in the model and in the row, and tells the other
    // three.
    widget->onAudioMicrofoneMuted();
    EXPECT_EQ(ParticipantsManager::participantsManager.getParticipantById(3)->audioStatus, 2);
    EXPECT_EQ(rowOf(3)->data(W::ColAudio, W::AudioRole).toInt(), 2);
    EXPECT_EQ(calls, (QStringList{"audio to 1: 3;2", "audio to 2: 3;2", "audio to 4: 3;2"}));
    // Without an own row nothing is sent.
    calls.clear();
    // 9 is not listed, so there is no own row.
    own = 9;
    widget->onAudioMicrofoneSpeaking();
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ParticipantActionsTest, TheRefreshAsksToJoinOrReportsNobodyInTheConference) {
    own = 3;
    people();
    build();
    QSignalSpy remote(widget.get(), &W::audioSessionRemoteStarted);
    QSignalSpy join(widget.get(), &W::joinAudioSessionModalWindow);
    QSignalSpy newcomers(widget.get(), &W::updateTelcoSessionForNewcomers);
    // With nobody in the conference, the refresh reports no remote session, asks nobody to join
    // and updates newcomers once.
    widget->onUpdateAudioOptions();
    ASSERT_EQ(remote.count(), 1);
    EXPECT_FALSE(remote.at(0).at(0).toBool());
    EXPECT_EQ(join.count(), 0);
    EXPECT_EQ(newcomers.count(), 1);

    // With Olga speaking, the refresh asks this participant to join, and her row shows state 3.
    setAudio(1, 3);
    widget->onUpdateAudioOptions();
    ASSERT_EQ(join.count(), 1);
    EXPECT_TRUE(join.at(0).at(0).toBool());
    EXPECT_EQ(rowOf(1)->data(W::ColAudio, W::AudioRole).toInt(), 3);
    // Once this participant is in, nobody asks it to join.
    setAudio(3, 1);
    widget->onUpdateAudioOptions();
    EXPECT_EQ(join.count(), 1);
    // The remote-session report came only from the first refresh, when nobody was in.
    EXPECT_EQ(remote.count(), 1);
}

} // namespace
