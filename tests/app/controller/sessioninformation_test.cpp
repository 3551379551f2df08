// The session information panel in a real session over the loopback session server: it opens
// by itself when the controller creates the session, shows the session id, lists the
// participants in their colours with the presenter in its combo, loses a leaving peer's row and
// shows a peer's mood; a choice in the presenter combo asks that peer to present.
#include "tests/app/moduletap.h"
#include "tests/app/sessionrig.h"
#include "ui/session/panels/sessioninformationpanel.h"
#include "ui/shell/qcustomcombobox.h"
#include "ui/shell/tools.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTreeWidget>

namespace {

class SessionInformationSession : public ControllerSessionRig {
protected:
    SessionInformationWidget* widget() const { return information->informationWidget(); }
    int rows() const { return widget() ? widget()->participantsView()->topLevelItemCount() : -1; }
    QString rowName(int index) const {
        return widget()->participantsView()->topLevelItem(index)->text(
            SessionInformationWidget::ColName);
    }
    QSharedPointer<SessionInformationPanel> information =
        QSharedPointer<SessionInformationPanel>::create();
};

TEST_F(SessionInformationSession, ThePanelFollowsTheSessionsParticipants) {
    sessionWindow({information});
    ASSERT_TRUE(startSession(0));
    // The rig's session thread tells its own listener; the controller's handler of the created
    // session runs here as the event would run it.
    controller->onSessionCreated(controller->getCurrentSessionKey(), 3600, 600);
    // Created and presenting: the panel opened by itself, with the session's id.
    ASSERT_TRUE(serveEventsUntil([&] { return information->isVisible(); }))
        << "state " << int(ApplicationState::Instance()->getState()) << " auto-created "
        << ApplicationState::Instance()->isStartedAsAutoCreatedSession() << " offered "
        << information->canShowInMainWindow() << " presenting " << controller->isPresenting();
    ASSERT_TRUE(widget());
    QString id = controller->getCurrentSessionKey();
    ASSERT_EQ(id.size(), 9);
    id.insert(6, QLatin1Char('-'));
    id.insert(3, QLatin1Char('-'));
    EXPECT_EQ(widget()->findChild<QLabel*>(QStringLiteral("m_lblSessionID"))->text(), id);

    Peer* ann = join(QStringLiteral("Ann"));
    Peer* bo = join(QStringLiteral("Bo"));
    Peer* chen = join(QStringLiteral("Chen"));
    ASSERT_TRUE(ann && bo && chen);
    ASSERT_TRUE(serveEventsUntil([&] { return rows() == 4; }));
    MainWindow::Instance()->getPanelsManager()->notifyUpdateParticipantList();
    EXPECT_EQ(rowName(0), QStringLiteral("Org"));
    EXPECT_EQ(widget()->presenterCombo()->currentText(), QStringLiteral("Org"));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto participant = widget()->participantsView()->topLevelItem(i)->data(
            SessionInformationWidget::ColName, SessionInformationWidget::ParticipantRole);
        const auto entry = participant.value<QSharedPointer<ParticipantInfo>>();
        ASSERT_TRUE(entry);
        // Each row's dot is drawn in the colour the participant has.
        const QImage dot = widget()
                               ->participantsView()
                               ->topLevelItem(i)
                               ->icon(SessionInformationWidget::ColColor)
                               .pixmap(10, 10)
                               .toImage();
        ASSERT_FALSE(dot.isNull());
        // The rig lists participants without colours (drawn black); those the controller gives
        // one are drawn in it.
        EXPECT_EQ(QColor(dot.pixel(5, 5)), entry->color.isValid() ? entry->color : QColor(Qt::black));
    }

    // Bo feels satisfied and says so to the presenter: the controller's receiver of the mood
    // message, as its dispatch runs it.
    controller->onEmotionStatusReceived(bo->id(), QStringLiteral("%1;5;1").arg(bo->id()));
    ASSERT_TRUE(serveEventsUntil([&] {
        QTreeWidgetItem* row = widget()->itemToRenameFound(bo->id());
        return row && row->data(SessionInformationWidget::ColMood,
                                SessionInformationWidget::MoodRole) == 5;
    }));

    // Chen leaves: the controller's list loses it, and with it its row.
    const int chenId = chen->id();
    peers.pop_back();
    list().removeParticipant(list().getParticipantById(chenId));
    ASSERT_TRUE(serveEventsUntil([&] { return rows() == 3; }, 20000));
    EXPECT_EQ(widget()->itemToRenameFound(chenId), nullptr);

    // The presenter combo, pressed, offers the peers; Ann's entry asks Ann to present.
    trayAsPresenterWithRights();
    list().getParticipantById(ann->id())->canPresenter = true;
    widget()->onComboSwitchPresenterClicked();
    QCustomComboBox* combo = widget()->presenterCombo();
    QListWidgetItem* forAnn = nullptr;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->item(i)->text() == QLatin1String("Ann"))
            forAnn = combo->item(i);
    ASSERT_TRUE(forAnn);
    emit combo->itemClicked(forAnn);
    EXPECT_TRUE(ann->listener.waitFor(QStringLiteral("onAskBecomePresenter %1 Org 0").arg(own)));
}

// A plain viewer clicks the microphone icon of his own row while he talks: the mute goes to his
// own id through the server, comes back to his controller, which takes it although he is neither
// presenter nor organizer, and the information panel carries it out; the unmute likewise.
TEST_F(SessionInformationSession, AViewersOwnMicrophoneIconMutesAndUnmutesHimThroughTheServer) {
    sessionWindow({information});
    ASSERT_TRUE(startSession(1));
    Peer* ann = join(QStringLiteral("Ann"));
    ASSERT_TRUE(ann);
    // Ann presents and organizes; this program only views.
    controller->setSessionRoleForTests(false, true);
    controller->getSessionCommunicator().organizerId = ann->id();
    list().getParticipantById(ann->id())->presenter = true;
    list().getParticipantById(ann->id())->organizer = true;
    information->setWidgetState(SessionInformationPanel::ViewerState, true);
    information->createWidget(MainWindow::Instance()->centralWidget());
    ASSERT_TRUE(serveEventsUntil([&] {
        MainWindow::Instance()->getPanelsManager()->notifyUpdateParticipantList();
        return widget() && widget()->itemToRenameFound(own);
    }));
    controller->initializeAudioClientUI();
    QSignalSpy mute(information.data(), &SessionInformationPanel::audioMicrofoneMute);
    QSignalSpy unmute(information.data(), &SessionInformationPanel::audioMicrofoneUnmute);

    list().getParticipantById(own)->audioStatus = 3;
    widget()->executeAudioIconClick(widget()->itemToRenameFound(own));
    EXPECT_TRUE(serveEventsUntil([&] { return mute.count() == 1; }, 20000));
    list().getParticipantById(own)->audioStatus = 2;
    widget()->executeAudioIconClick(widget()->itemToRenameFound(own));
    EXPECT_TRUE(serveEventsUntil([&] { return unmute.count() == 1; }, 20000));
    EXPECT_EQ(mute.count(), 1);
}

} // namespace
