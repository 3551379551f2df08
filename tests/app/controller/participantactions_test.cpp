// The participant actions in a real session over the loopback session server: the presenting
// controller pushes an address and shows a mood, and the peers receive both; a peer's mood and
// rename show in the controller's rows; a viewer given control gets the remote keyboard, whose
// buttons reach the presenter, and a presenter who quits takes it away, as a holder who leaves
// takes his control; the viewer's tray follows his control; every step of control shows one
// holder in every view, and a joiner marks the holder it was told of; a pushed address opens a
// question of its own.
#include "tests/app/sessionrig.h"
#include "app/sessionevents/eventlisteners.h"
#include "app/sessionevents/participantmessages.h"
#include "presenter/providercontrolchannel.h"
#include "session/sessioncommands.h"
#include "ui/session/panels/remotekeyboardpanel.h"
#include "ui/session/panels/sessioninformationpanel.h"
#include "ui/session/dialogs/urlpushdialogs.h"
#include "ui/shell/qcustomcombobox.h"
#include "app/controller/sessioninformationpage.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QTreeWidget>

#include <functional>
#include <map>
#include <memory>
#include <thread>

namespace {

// A text as the participant messages carry it: UTF-16, little-endian, one zero unit after it.
QByteArray wireText(const QString& text) {
    QByteArray bytes;
    for (const QChar unit : text) {
        bytes.append(char(unit.unicode() & 0xFF));
        bytes.append(char(unit.unicode() >> 8));
    }
    return bytes + QByteArray(2, '\0');
}

class ParticipantActionsSession : public ControllerSessionRig {
protected:
    void TearDown() override {
        ControllerSessionRig::TearDown();
        // The process-wide listener must not lead the next test to this test's communicator.
        g_viewerEventListener.communicator = nullptr;
    }
    SessionInformationWidget* widget() const { return information->informationWidget(); }
    QTreeWidgetItem* rowOf(int id) const { return widget()->itemToRenameFound(id); }
    // The first message of `code` the peer got within a few seconds.
    static bool receivedFrom(Peer* peer, int code, int sender, const QByteArray& payload) {
        return serveEventsUntil(
            [&] {
                for (const auto& m : peer->listener.received(code))
                    if (m.sender == sender && m.payload == payload)
                        return true;
                return false;
            },
            10000);
    }
    // The viewer side the controller's initialisation starts, which this program takes when it
    // hands the presenter role on.
    void startViewerSide() {
        ViewerCommunicator& viewer = controller->getViewerCommunicator();
        viewer.setEventListener(&g_viewerEventListener);
        viewer.setView(&controller->getViewerDlg());
        viewer.start();
        viewerStarted = true;
    }
    // This program leaves as a participant whom the organizer role has left, and the session
    // is over on its side.
    void leaveAndWait() {
        controller->getSessionCommunicator().organizer = false;
        controller->leaveSession();
        EXPECT_TRUE(serveEventsUntil([&] {
            return controller->getSessionCommunicator().getConnectionState() ==
                   SessionCommunicator::CS_IDLE;
        }));
    }
    // The session created, and the presenter role handed on at once: this program views, and a
    // grant reaches its viewer's control channel.
    bool startViewingSession() {
        startViewerSide();
        if (!startSession(0))
            return false;
        controller->onStopPresenterRequested();
        return controller->isViewing();
    }
    // This program views a session that "Ann", who joined after it, presents; her id, or -1.
    int viewAnnPresenting() {
        if (!startViewingSession())
            return -1;
        Peer* ann = join(QStringLiteral("Ann"));
        if (!ann)
            return -1;
        list().getParticipantById(ann->id())->presenter = true;
        return ann->id();
    }
    // Ann's grant as it arrives: on the viewer's control channel, then announced.
    bool takeControlFrom(int annId) {
        server.inject(own, SessionServer::CONTROL,
                      QByteArray(1, char(REQ_START_REMOTE_CONTROL)) + QByteArray::number(own) + '\0');
        if (!serveEventsUntil(
                [&] { return controller->getViewerCommunicator().isRemoteControlActive(); }))
            return false;
        controller->onRemoteControl(annId, QStringLiteral("%1;start;m").arg(own));
        return true;
    }
    QSharedPointer<SessionInformationPanel> information =
        QSharedPointer<SessionInformationPanel>::create();
    QSharedPointer<RemoteKeyboardPanel> keyboard = QSharedPointer<RemoteKeyboardPanel>::create();
};

TEST_F(ParticipantActionsSession, APushedAddressAndAMoodReachThePeersAndTheirsShowHere) {
    sessionWindow({information, keyboard});
    ASSERT_TRUE(startSession(0));
    controller->onSessionCreated(controller->getCurrentSessionKey(), 3600, 600);
    ASSERT_TRUE(serveEventsUntil([&] { return information->isVisible(); }));
    Peer* ann = join(QStringLiteral("Ann"));
    Peer* bo = join(QStringLiteral("Bo"));
    ASSERT_TRUE(ann && bo);
    list().getParticipantById(own)->presenter = true;
    for (Peer* peer : {ann, bo})
        list().getParticipantById(peer->id())->canUrlPush = true;
    controller->getSessionSettings().getUserFeatures()->setURLPushEnabled(true);
    controller->getSessionSettings().getUserFeatures()->setStatusSignalsEnabled(true);
    MainWindow::Instance()->getPanelsManager()->notifyUpdateParticipantList();
    ASSERT_TRUE(serveEventsUntil([&] { return rowOf(bo->id()) != nullptr; }));

    // From the own row: "URL Push" to all, then "I agree".
    MessagePrompt::setDialogHook([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("m_leditUrl"))->setText(QStringLiteral("abc"));
        dialog.findChild<QPushButton*>(QStringLiteral("m_btnSend"))->click();
    });
    widget()->participantsView()->setCurrentItem(rowOf(own));
    widget()->updateMenuItem(rowOf(own));
    ASSERT_TRUE(widget()->menuAction(SessionInformationWidget::ItemUrlPush)->isVisible());
    widget()->menuAction(SessionInformationWidget::ItemUrlPush)->trigger();
    widget()->menuAction(SessionInformationWidget::MenuItem(SessionInformationWidget::ItemMood0 + 1))
        ->trigger();
    for (Peer* peer : {ann, bo}) {
        SCOPED_TRACE(peer->name.toStdString());
        EXPECT_TRUE(receivedFrom(peer, 60, own, QByteArray("006100620063")));
        EXPECT_TRUE(receivedFrom(peer, 65, own, wireText(QStringLiteral("%1;1;1").arg(own))));
    }

    // Bo's mood and new name, as the controller's receivers take them.
    controller->onEmotionStatusReceived(bo->id(), QStringLiteral("%1;7;1").arg(bo->id()));
    controller->onParticipantRenamedReceived(bo->id(), QStringLiteral("%1,1,Bob").arg(bo->id()));
    ASSERT_TRUE(serveEventsUntil([&] {
        QTreeWidgetItem* row = rowOf(bo->id());
        return row && row->text(SessionInformationWidget::ColName) == QLatin1String("Bob") &&
               row->data(SessionInformationWidget::ColMood, SessionInformationWidget::MoodRole) == 7;
    }));
}

TEST_F(ParticipantActionsSession, AViewerGivenControlGetsTheKeyboardWhoseButtonsReachThePresenter) {
    sessionWindow({information, keyboard});
    ASSERT_TRUE(startSession(0));
    Peer* ann = join(QStringLiteral("Ann"));
    ASSERT_TRUE(ann);
    // Ann presents now and this program views.
    controller->setSessionRoleForTests(false, true);
    ApplicationState::Instance()->setState(ApplicationState::Viewing);
    list().getParticipantById(ann->id())->presenter = true;
    EXPECT_FALSE(keyboard->canShowInMainWindow());

    controller->onRemoteControl(ann->id(), QStringLiteral("%1;start;m").arg(own));
    ASSERT_TRUE(keyboard->isVisible());
    RemoteKeyboardWidget* keys = keyboard->keyboardWidget();
    ASSERT_TRUE(keys);
    auto* first = keys->findChild<QPushButton*>(QStringLiteral("m_btnCtrlShiftEsc"));
    EXPECT_EQ(first->text(), QStringLiteral("Cmd+K"));
    first->click();
    EXPECT_TRUE(receivedFrom(ann, 70, own, QByteArray("\x00\x00\x00\x03", 4)));
    // The viewer window's Alt+F4 goes through the same keyboard.
    controller->onSendAltF4();
    EXPECT_TRUE(receivedFrom(ann, 70, own, QByteArray("\x00\x00\x00\x04", 4)));

    // Control taken back: shown, hidden and shown again leaves the panel hidden.
    controller->onRemoteControl(ann->id(), QStringLiteral("%1;stop;m").arg(own));
    EXPECT_FALSE(keyboard->isVisible());

    // A grant from a presenter of this program, as it announces it: the keyboard offers nothing
    // that presenter would not play, and says why in its balloon.
    const QByteArray announced = ParticipantMessages::remoteStatusText(own, true);
    controller->onRemoteControl(
        ann->id(), ParticipantMessages::readUtf16Text(
                       reinterpret_cast<const unsigned char*>(announced.constData()),
                       announced.size()));
    ASSERT_TRUE(keyboard->isVisible());
    for (const char* name : {"m_btnCtrlShiftEsc", "m_btnAltEsc", "m_btnWinE"}) {
        auto* button = keys->findChild<QPushButton*>(QLatin1String(name));
        EXPECT_EQ(button->text(), QStringLiteral("n/a")) << name;
        EXPECT_FALSE(button->isEnabled()) << name;
    }
    EXPECT_TRUE(keys->getBalloon());
}

// A participant who joins while somebody holds control hears of the holder before its rows exist:
// the rows made afterwards mark the holder, and so does the form's Control mark, as on the
// programs that saw the grant.
TEST_F(ParticipantActionsSession, AJoinerToldWhoHoldsControlMarksTheHolderAsTheOthersDo) {
    sessionWindow({information, keyboard});
    ASSERT_TRUE(startSession(0));
    Peer* ann = join(QStringLiteral("Ann"));
    Peer* bo = join(QStringLiteral("Bo"));
    ASSERT_TRUE(ann && bo);
    controller->setSessionRoleForTests(false, true);
    ApplicationState::Instance()->setState(ApplicationState::Viewing);
    list().getParticipantById(ann->id())->presenter = true;
    ASSERT_FALSE(widget());
    controller->onRemoteControl(ann->id(), QStringLiteral("%1;start;w").arg(bo->id()));

    showSessionInformation(SessionInformationPanel::ViewerState,
                           controller->getCurrentSessionKey(), QString());
    ASSERT_TRUE(serveEventsUntil([&] { return widget() && rowOf(bo->id()) != nullptr; }));
    const auto* mark = widget()->findChild<QLabel*>(QStringLiteral("m_lblImgRemoteCtrl"));
    ASSERT_TRUE(mark);
    const QImage green =
        QPixmap(QStringLiteral(":/images/decoration/remote_control_active.png")).toImage();
    EXPECT_FALSE(rowOf(bo->id())->icon(SessionInformationWidget::ColRemote).isNull());
    EXPECT_EQ(widget()->findChild<QCustomComboBox*>(QStringLiteral("m_comboRemoteControl"))->currentText(),
              QStringLiteral("Bo"));
    EXPECT_TRUE(mark->pixmap(Qt::ReturnByValue).toImage() == green)
        << "the Control row's mark is grey";
}

// A holder who leaves sends no stop either: the presenter takes control back as a stop does, and
// the Control row's mark turns grey and the tray's "Disable" goes.
TEST_F(ParticipantActionsSession, AHolderWhoLeavesEndsTheControlAsAStopWould) {
    sessionWindow({information, keyboard});
    ASSERT_TRUE(startSession(0));
    controller->onSessionCreated(controller->getCurrentSessionKey(), 3600, 600);
    ASSERT_TRUE(serveEventsUntil([&] { return information->isVisible(); }));
    Peer* ann = join(QStringLiteral("Ann"));
    ASSERT_TRUE(ann);
    const int annId = ann->id();
    controller->getSessionSettings().getUserFeatures()->setRemoteControlEnabled(true);
    ProviderControlChannel& channel = controller->getProviderCommunicator().controlChannel();
    controller->startRemoteControl(annId);
    ASSERT_EQ(channel.getRemoteControlParticipant(), annId);
    const auto* mark = widget()->findChild<QLabel*>(QStringLiteral("m_lblImgRemoteCtrl"));
    ASSERT_TRUE(mark);
    ASSERT_FALSE(mark->pixmap(Qt::ReturnByValue).isNull());
    const QImage grey = QPixmap(QStringLiteral(":/images/decoration/remote_control.png")).toImage();
    ASSERT_FALSE(mark->pixmap(Qt::ReturnByValue).toImage() == grey);

    controller->onPartyLeft(QSharedPointer<ParticipantInfo>::create(annId, QStringLiteral("Ann")),
                            false);
    EXPECT_EQ(channel.getRemoteControlParticipant(), 0);
    EXPECT_TRUE(mark->pixmap(Qt::ReturnByValue).toImage() == grey)
        << "the Control row's mark is still green";
    const std::unique_ptr<QMenu> giveControl(controller->getTrayManager().getRemoteControlMenu());
    for (const QAction* action : giveControl->actions())
        EXPECT_NE(action->objectName(), QStringLiteral("m_actionDisableRemoteControl"));
}

// The viewer's tray follows his control at every change, however it came: "Stop Remote Control"
// while he holds it, "Request Remote Control" once nobody does, the keyboard's entry only while
// the presenter's announcement names him.
TEST_F(ParticipantActionsSession, AViewersTrayFollowsItsControlAtEveryChange) {
    sessionWindow({information, keyboard});
    ASSERT_TRUE(startSession(0));
    Peer* ann = join(QStringLiteral("Ann"));
    ASSERT_TRUE(ann);
    const int annId = ann->id();
    controller->setSessionRoleForTests(false, true);
    ApplicationState::Instance()->setState(ApplicationState::Viewing);
    list().getParticipantById(annId)->presenter = true;
    controller->getSessionSettings().getUserFeatures()->setRemoteControlEnabled(true);
    controller->getTrayManager().customizeMenu();
    ViewerCommunicator& viewer = controller->getViewerCommunicator();
    // The viewer's control channel marks its control, then tells the listener, on its thread.
    const auto relay = [&](bool active, void (ViewerEventListener::*told)()) {
        return [&viewer, active, told] {
            std::thread channel([&] {
                viewer.setRemoteControlActive(active);
                (g_viewerEventListener.*told)();
            });
            channel.join();
        };
    };
    const auto announced = [&](bool start) {
        return [this, annId, start] {
            controller->onRemoteControl(
                annId, QStringLiteral("%1;%2;w").arg(own).arg(start ? "start" : "stop"));
        };
    };
    const auto givenBack = [this] {
        QAction* stop = trayEntry("m_actionStopRemoteControl");
        ASSERT_TRUE(stop);
        stop->trigger();
    };
    const QString request = QStringLiteral("m_actionRequestRemoteControl");
    const QString stop = QStringLiteral("m_actionStopRemoteControl");
    const QString keys =
        QStringLiteral("m_actionPanel%1").arg(int(Panel::PanelID::RemoteKeyboard));
    const struct {
        const char* what;
        std::function<void()> act;
        QStringList shown;
        QStringList hidden;
    } steps[] = {
        {"granted", relay(true, &ViewerEventListener::onRemoteControlStarted), {stop}, {request}},
        {"announced", announced(true), {stop, keys}, {request}},
        {"taken back", relay(false, &ViewerEventListener::onRemoteControlStopped), {}, {stop}},
        {"end announced", announced(false), {request}, {stop, keys}},
        {"granted again", relay(true, &ViewerEventListener::onRemoteControlStarted), {stop}, {request}},
        {"announced again", announced(true), {stop, keys}, {request}},
        {"given back", givenBack, {}, {stop}},
        {"its end announced", announced(false), {request}, {stop, keys}},
        {"granted once more", relay(true, &ViewerEventListener::onRemoteControlStarted), {stop}, {}},
        // A presenter that answers a request of the holder with a refusal ends his input.
        {"refused", relay(false, &ViewerEventListener::onRemoteControlDenied), {request}, {stop}},
    };
    const auto entries = [this] {
        QStringList names;
        if (QMenu* menu = controller->getTrayManager().currentMenu())
            for (QAction* action : menu->actions())
                names << action->objectName();
        return names;
    };
    ASSERT_TRUE(entries().contains(request)) << entries().join(' ').toStdString();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_TRUE(serveEventsUntil([&] {
            const QStringList now = entries();
            for (const QString& name : step.shown)
                if (!now.contains(name))
                    return false;
            for (const QString& name : step.hidden)
                if (now.contains(name))
                    return false;
            return true;
        })) << entries().join(' ').toStdString();
    }
}

// One holder of control, the same in every view of this program, through a table of the steps a
// user takes: questions answered yes and no, grants from the tray, stops from either side, the
// holder and the giver leaving, the presenter role moving on, and this program leaving. After
// each step: the Control row's text and mark, the presenter's "Give Control" menu (its tick and
// "Disable") or the viewer's tray entries and keyboard panel, and whose keys play. The presenter
// notices and the grants of the other presenters come as the server carries them; the others'
// leaves as the controller hears them.
TEST_F(ParticipantActionsSession, EveryControlStepShowsOneHolderInEveryView) {
    sessionWindow({information, keyboard});
    // The panels are reset after the session as the program's start connects them.
    controller->connectPanelSlots();
    startViewerSide();
    ASSERT_TRUE(startSession(0));
    controller->onSessionCreated(controller->getCurrentSessionKey(), 3600, 600);
    ASSERT_TRUE(serveEventsUntil([&] { return information->isVisible(); }));
    ViewerCommunicator& viewer = controller->getViewerCommunicator();
    std::map<QString, Peer*> peer;
    for (const char* name : {"Ann", "Bo", "Cy", "Di"}) {
        peer[QLatin1String(name)] = join(QLatin1String(name));
        ASSERT_TRUE(peer[QLatin1String(name)]) << name;
    }
    for (const auto& entry : peer)
        list().getParticipantById(entry.second->id())->canRemoteControl = true;
    list().getParticipantById(own)->presenter = true;
    controller->getSessionSettings().getUserFeatures()->setRemoteControlEnabled(true);
    controller->getSessionSettings().getViewerFeatures()->setRemoteKeysIsAllowed(true);
    controller->setSessionCreatorForTests(true);
    trayAsPresenterWithRights();
    MainWindow::Instance()->getPanelsManager()->notifyUpdateParticipantList();
    ASSERT_TRUE(serveEventsUntil([&] { return rowOf(peer["Di"]->id()) != nullptr; }));
    ProviderControlChannel& channel = controller->getProviderCommunicator().controlChannel();

    const auto nameOf = [&](int id) {
        const QSharedPointer<ParticipantInfo> p = list().getParticipantById(id);
        return id == own ? QStringLiteral("Org") : p ? p->name : QString();
    };
    const auto answer = [](bool yes) {
        MessagePrompt::setDialogHook([yes](QDialog& dialog) {
            if (yes)
                dialog.accept();
            else
                dialog.reject();
        });
    };
    const auto asks = [&](const char* who, bool yes) {
        return [&, who, yes] {
            answer(yes);
            controller->onAskGiveRemoteControl(quint64(peer[QLatin1String(who)]->id()), 0);
        };
    };
    const auto giveMenu = [&] {
        return std::unique_ptr<QMenu>(controller->getTrayManager().getRemoteControlMenu());
    };
    const auto givenFromTray = [&](const char* who) {
        return [&, who] {
            const std::unique_ptr<QMenu> menu = giveMenu();
            QAction* entry = menu->findChild<QAction*>(
                QStringLiteral("m_actionControlTo%1").arg(peer[QLatin1String(who)]->id()));
            if (!entry)
                for (QAction* action : menu->actions())
                    if (action->objectName() ==
                        QStringLiteral("m_actionControlTo%1").arg(peer[QLatin1String(who)]->id()))
                        entry = action;
            ASSERT_TRUE(entry) << who;
            entry->trigger();
        };
    };
    const auto disabled = [&] {
        const std::unique_ptr<QMenu> menu = giveMenu();
        for (QAction* action : menu->actions())
            if (action->objectName() == QLatin1String("m_actionDisableRemoteControl"))
                action->trigger();
    };
    // The viewer's stop and the hot key both reach the presenter as its control channel's end.
    const auto endedOnTheChannel = [&] { controller->onRemoteControlEnded(); };
    const auto leaves = [&](const char* who) {
        return [&, who] {
            Peer* gone = peer[QLatin1String(who)];
            controller->onPartyLeft(QSharedPointer<ParticipantInfo>::create(gone->id(),
                                                                            gone->name),
                                    false);
        };
    };
    // The server names a presenter; this program, presenting, has stopped for it first.
    const auto presenterNamed = [&](const char* who) {
        return [&, who] {
            if (controller->isPresenting())
                controller->onStopPresenterRequested();
            server.inject(own, SessionServer::CONTROL,
                          QByteArray(1, char(65)) + char(0x01) +
                              QByteArray::number(peer[QLatin1String(who)]->id()) + '\0');
        };
    };
    // A presenter's grant as its program gives it: to the viewer's control channel when it is
    // this program's, and its status to every participant.
    const auto grants = [&](const char* giver, const char* to) {
        return [&, giver, to] {
            const int holder = to ? peer[QLatin1String(to)]->id() : own;
            if (!to)
                server.inject(own, SessionServer::CONTROL,
                              QByteArray(1, char(REQ_START_REMOTE_CONTROL)) +
                                  QByteArray::number(own) + '\0');
            const QByteArray status = ParticipantMessages::remoteStatusText(holder, true);
            peer[QLatin1String(giver)]->session.sendModuleMessage(
                MM_REMOTE_CONTROL_SET_ICON, own,
                reinterpret_cast<const unsigned char*>(status.constData()), status.size());
        };
    };
    // A presenter who did not create the session may not give control: the asker is refused
    // and the user told.
    QSignalSpy notices(&controller->getTrayManager(), &TrayManager::notificatorShown);
    const auto asksAPresenterWhoDidNotCreate = [&](const char* who) {
        return [&, who] {
            controller->setSessionCreatorForTests(false);
            asks(who, true)();
            controller->setSessionCreatorForTests(true);
            ASSERT_TRUE(serveEventsUntil([&] { return !notices.isEmpty(); }));
            EXPECT_EQ(notices.takeLast().at(0).toString(),
                      QStringLiteral("Remote keyboard and mouse control disabled."));
        };
    };
    const auto leavesItself = [&] { leaveAndWait(); };
    // The role moves on while a viewer's question about control is open: the question ends by
    // itself, or the test's answerer says yes in the same turn, once the presenter notice is in.
    const auto asksAsTheRoleGoesTo = [&](const char* who, const char* to, bool yesAfterNotice) {
        return [&, who, to, yesAfterNotice] {
            const int next = peer[QLatin1String(to)]->id();
            MessagePrompt::setDialogHook([&, to, next, yesAfterNotice](QDialog& dialog) {
                presenterNamed(to)();
                if (!yesAfterNotice) {
                    // Nobody answers: the role's leaving ends the question.
                    if (dialog.isVisible()) {
                        ADD_FAILURE() << "the question outlived the presenter role";
                        dialog.reject();
                    }
                    return;
                }
                ASSERT_TRUE(serveEventsUntil([&] {
                    const QSharedPointer<ParticipantInfo> named = list().getPresenter();
                    return named && named->id == next;
                }));
                dialog.accept();
            });
            controller->onAskGiveRemoteControl(quint64(peer[QLatin1String(who)]->id()), 0);
            MessagePrompt::setDialogHook([](QDialog& dialog) { dialog.reject(); });
        };
    };
    // A participant the list had let go joins again.
    const auto comesBack = [&](const char* who) {
        return [&, who] {
            Peer* back = peer[QLatin1String(who)];
            controller->onPartyJoined(QSharedPointer<ParticipantInfo>::create(back->id(), back->name),
                                      false);
            list().getParticipantById(back->id())->canRemoteControl = true;
        };
    };
    // This program takes the presenter role that a viewer asked it to take with remote control:
    // its yes, then the asker's start, which the server passes on and ends with the notice
    // naming this program.
    const auto takesTheRoleGivingControlTo = [&](const char* who) {
        return [&, who] {
            controller->getProviderCommunicator().setListener(&g_providerEventListener);
            Peer* asker = peer[QLatin1String(who)];
            answer(true);
            asker->session.sendBecomePresenterRequest(own, true);
            // The yes goes out with the presenter side taken, in one turn.
            ASSERT_TRUE(
                serveEventsUntil([&] { return asker->listener.has("onBecomePresenterOK"); }));
            asker->session.sendStartPresenterRequest(own);
            ASSERT_TRUE(serveEventsUntil([&] { return controller->isPresenting(); }));
        };
    };
    // A former presenter's word on control that reaches this program only after the notice of
    // the next presenter; its mood after it tells when it was handled.
    int lateMood = 0;
    const auto tellsLate = [&](const char* giver) {
        return [&, giver] {
            Peer* late = peer[QLatin1String(giver)];
            const QByteArray status = ParticipantMessages::remoteStatusText(own, true);
            late->session.sendModuleMessage(
                MM_REMOTE_CONTROL_SET_ICON, own,
                reinterpret_cast<const unsigned char*>(status.constData()), status.size());
            lateMood = lateMood % 9 + 1;
            const QByteArray mood = wireText(QStringLiteral("%1;%2;1").arg(late->id()).arg(lateMood));
            late->session.sendModuleMessage(
                MM_EMOTION_STATUS_SEND, own,
                reinterpret_cast<const unsigned char*>(mood.constData()), mood.size());
            ASSERT_TRUE(serveEventsUntil([&] {
                const QSharedPointer<ParticipantInfo> entry = list().getParticipantById(late->id());
                return entry && entry->emotionStatus == lateMood;
            }));
        };
    };
    const auto organizes = [&](const char* who) {
        return [&, who] {
            const int id = peer[QLatin1String(who)]->id();
            server.inject(own, SessionServer::CONTROL,
                          QByteArray(1, char(NOTIFY_ORGANIZER_INFO)) + char(0x01) +
                              QByteArray::number(id) + '\0');
            ASSERT_TRUE(serveEventsUntil(
                [&] { return controller->getSessionCommunicator().organizerId.load() == id; }));
        };
    };
    // What the step sent the peers: no remote-control status, and the refusal of `refused`
    // (none: nobody). Every peer gets a mark of this program's after the step, behind anything
    // the step sent it; and one before it, behind anything the steps before it sent.
    const auto marked = [&](Peer* other) {
        const size_t marks = other->listener.received(65).size();
        controller->sendEmotionStatusToSelectedParticipant(other->id(), own, 0, false);
        return serveEventsUntil([&] { return other->listener.received(65).size() > marks; });
    };
    std::map<Peer*, size_t> statusesBefore;
    const auto countStatuses = [&] {
        statusesBefore.clear();
        for (const auto& entry : peer) {
            if (list().getParticipantById(entry.second->id()))
                EXPECT_TRUE(marked(entry.second)) << entry.second->name.toStdString();
            statusesBefore[entry.second] = entry.second->listener.received(68).size();
        }
    };
    const auto sentNoStatusAndRefused = [&](const char* refused) {
        return [&, refused] {
            for (const auto& entry : peer) {
                Peer* other = entry.second;
                if (!list().getParticipantById(other->id()))
                    continue;
                EXPECT_TRUE(marked(other)) << other->name.toStdString();
                EXPECT_EQ(other->listener.received(68).size(), statusesBefore[other])
                    << other->name.toStdString() << " was told of a holder";
            }
            if (refused) {
                Peer* asker = peer[QLatin1String(refused)];
                EXPECT_EQ(asker->next(RESP_REMOTE_CONTROL_DENIED),
                          QByteArray(1, char(RESP_REMOTE_CONTROL_DENIED)) +
                              QByteArray::number(asker->id()) + '\0');
            }
            EXPECT_FALSE(controller->getRemoteControlRequestDialog());
        };
    };
    // A refusal sent before the step is no refusal of the step: once the mark before the step
    // has come, every earlier one is in the asker's queue.
    const auto drainRefusals = [&](const char* who) {
        Peer* asker = peer[QLatin1String(who)];
        QSharedPointer<PData> packet;
        while (asker->session.receiveControl(packet, 0) > 0) {
        }
    };

    const auto* mark = widget()->findChild<QLabel*>(QStringLiteral("m_lblImgRemoteCtrl"));
    const auto* row = widget()->findChild<QCustomComboBox*>(QStringLiteral("m_comboRemoteControl"));
    ASSERT_TRUE(mark && row);
    const QImage green =
        QPixmap(QStringLiteral(":/images/decoration/remote_control_active.png")).toImage();
    const auto trayHas = [&](const char* name) { return trayEntry(name) != nullptr; };
    // What this program shows, in the words of the table's last columns.
    const auto seen = [&] {
        QStringList parts;
        parts << QStringLiteral("row %1").arg(row->currentText());
        parts << QStringLiteral("mark %1")
                     .arg(mark->pixmap(Qt::ReturnByValue).toImage() == green ? "green" : "grey");
        if (controller->isPresenting()) {
            QStringList ticked;
            bool disable = false;
            const std::unique_ptr<QMenu> menu = giveMenu();
            for (QAction* action : menu->actions()) {
                if (action->objectName() == QLatin1String("m_actionDisableRemoteControl"))
                    disable = true;
                if (action->isChecked())
                    ticked << action->text();
            }
            parts << QStringLiteral("ticked %1").arg(ticked.join(','));
            parts << QStringLiteral("disable %1").arg(disable);
            parts << QStringLiteral("keys %1").arg(nameOf(channel.getRemoteControlParticipant()));
        } else {
            parts << QStringLiteral("stop %1").arg(trayHas("m_actionStopRemoteControl"));
            parts << QStringLiteral("request %1").arg(trayHas("m_actionRequestRemoteControl"));
            parts << QStringLiteral("keyboard %1").arg(keyboard->isVisible());
            parts << QStringLiteral("keys %1").arg(viewer.isRemoteControlActive() ? "Org" : "");
        }
        return parts.join(QStringLiteral("; "));
    };
    // What it should show with `holder` in control (empty: nobody) and `shown` in the row.
    const auto expected = [&](const QString& holder, const QString& shown, bool inSession) {
        QStringList parts;
        parts << QStringLiteral("row %1").arg(shown);
        parts << QStringLiteral("mark %1").arg(holder.isEmpty() ? "grey" : "green");
        if (controller->isPresenting()) {
            parts << QStringLiteral("ticked %1").arg(holder);
            parts << QStringLiteral("disable %1").arg(!holder.isEmpty());
            parts << QStringLiteral("keys %1").arg(holder);
        } else {
            const bool mine = holder == QLatin1String("Org");
            parts << QStringLiteral("stop %1").arg(mine);
            parts << QStringLiteral("request %1").arg(inSession && holder.isEmpty());
            parts << QStringLiteral("keyboard %1").arg(mine);
            parts << QStringLiteral("keys %1").arg(mine ? "Org" : "");
        }
        return parts.join(QStringLiteral("; "));
    };
    const struct {
        const char* step;
        std::function<void()> act;
        const char* holder;
        const char* shown;
        bool inSession;
        // What the step must have sent, looked at once this program shows what it should.
        std::function<void()> sent = {};
        // The peer whose earlier refusals are taken out of the way first.
        const char* asker = nullptr;
    } steps[] = {
        // This program presents, and created the session.
        {"Ann asks, yes", asks("Ann", true), "Ann", "Ann", true},
        {"Ann gives it back from her tray", endedOnTheChannel, "", "Org", true},
        {"Bo is given control from the tray, unasked", givenFromTray("Bo"), "Bo", "Bo", true},
        {"Ctrl+Esc", endedOnTheChannel, "", "Org", true},
        {"Ann asks, no", asks("Ann", false), "", "Org", true},
        {"Bo asks, yes, of a presenter who did not create the session",
         asksAPresenterWhoDidNotCreate("Bo"), "", "Org", true},
        {"Cy asks, yes", asks("Cy", true), "Cy", "Cy", true},
        {"Disable from the tray", disabled, "", "Org", true},
        {"Ann is given control from the tray", givenFromTray("Ann"), "Ann", "Ann", true},
        {"Ann, the holder, leaves", leaves("Ann"), "", "Org", true},
        {"Bo is given control from the tray again", givenFromTray("Bo"), "Bo", "Bo", true},
        // This program views from here on.
        {"Di asks, and is told yes in the turn the role goes to Cy",
         asksAsTheRoleGoesTo("Di", "Cy", true), "", "Cy", true, sentNoStatusAndRefused("Di"),
         "Di"},
        {"the role goes to Cy", presenterNamed("Cy"), "", "Cy", true},
        {"Cy gives this program control", grants("Cy", nullptr), "Org", "Org", true},
        {"the role goes to Di", presenterNamed("Di"), "", "Di", true},
        {"Di gives Cy control", grants("Di", "Cy"), "Cy", "Cy", true},
        {"Cy, the holder, leaves", leaves("Cy"), "", "Di", true},
        {"Di gives this program control", grants("Di", nullptr), "Org", "Org", true},
        // Nobody presents: the row names nobody.
        {"Di, the giver, leaves", leaves("Di"), "", "", true},
        {"the role goes to Bo", presenterNamed("Bo"), "", "Bo", true},
        {"Bo gives this program control", grants("Bo", nullptr), "Org", "Org", true},
        {"Ann comes back", comesBack("Ann"), "Org", "Org", true},
        // This program presents again.
        {"this program takes the role Ann asked it to take with control",
         takesTheRoleGivingControlTo("Ann"), "Ann", "Ann", true},
        // And views again.
        {"Bo asks while the role goes to Ann", asksAsTheRoleGoesTo("Bo", "Ann", false), "", "Ann",
         true, sentNoStatusAndRefused("Bo"), "Bo"},
        {"Bo, who presented before, tells late of a grant", tellsLate("Bo"), "", "Ann", true},
        {"Bo organizes", organizes("Bo"), "", "Ann", true},
        {"Bo, organizing and presenting before, tells late of a grant", tellsLate("Bo"), "", "Ann",
         true},
        {"this program leaves", leavesItself, "", "", false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        if (step.sent) {
            countStatuses();
            if (step.asker)
                drainRefusals(step.asker);
        }
        step.act();
        const QString want = expected(QLatin1String(step.holder), QLatin1String(step.shown),
                                      step.inSession);
        EXPECT_TRUE(serveEventsUntil([&] { return seen() == want; }))
            << "seen:   " << seen().toStdString() << "\nwanted: " << want.toStdString();
        if (step.sent)
            step.sent();
        if (!step.inSession)
            EXPECT_EQ(viewer.queuedControlEvents(), 0);
    }
}

TEST_F(ParticipantActionsSession, APresenterWhoQuitsWhileAViewerHoldsControlTakesTheKeyboardAway) {
    sessionWindow({information, keyboard});
    const int annId = viewAnnPresenting();
    ASSERT_GE(annId, 0);
    ViewerCommunicator& viewer = controller->getViewerCommunicator();
    ASSERT_TRUE(takeControlFrom(annId));
    ASSERT_TRUE(keyboard->isVisible());
    ASSERT_TRUE(trayEntry("m_actionStopRemoteControl"));

    // Ann quits without a "stop": the notice of her leaving is all that comes.
    controller->onPartyLeft(QSharedPointer<ParticipantInfo>::create(annId, QStringLiteral("Ann")),
                            false);
    EXPECT_FALSE(list().getParticipantById(annId));
    EXPECT_FALSE(keyboard->isVisible());
    EXPECT_FALSE(list().getParticipantRemoteControl());
    EXPECT_FALSE(keyboard->canShowInMainWindow());
    EXPECT_FALSE(viewer.isRemoteControlActive());
    EXPECT_FALSE(trayEntry("m_actionStopRemoteControl"));
    // The user's input goes nowhere now: none is kept for a presenter that is gone.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    viewer.onControlEvent(&click);
    EXPECT_EQ(viewer.queuedControlEvents(), 0);
}

// The session ends for a viewer who holds control without his own leave (the presenter takes
// him out): his control ends and the keys and clicks still waiting for the presenter go with it,
// and the Control row's mark turns grey with the rest of the cleared session.
TEST_F(ParticipantActionsSession, ASessionEndingUnderAViewerWhoHoldsControlEndsItAndDropsHisInput) {
    sessionWindow({information, keyboard});
    const int annId = viewAnnPresenting();
    ASSERT_GE(annId, 0);
    showSessionInformation(SessionInformationPanel::ViewerState,
                           controller->getCurrentSessionKey(), QString());
    ASSERT_TRUE(serveEventsUntil([&] { return widget() && rowOf(annId) != nullptr; }));
    ViewerCommunicator& viewer = controller->getViewerCommunicator();
    ASSERT_TRUE(takeControlFrom(annId));
    const auto* mark = widget()->findChild<QLabel*>(QStringLiteral("m_lblImgRemoteCtrl"));
    ASSERT_TRUE(mark);
    const QImage grey = QPixmap(QStringLiteral(":/images/decoration/remote_control.png")).toImage();
    ASSERT_FALSE(mark->pixmap(Qt::ReturnByValue).toImage() == grey);
    // The grant's batch went out; nothing acknowledges it, so what follows waits.
    ASSERT_TRUE(server.waitForPacket(own, SessionServer::CONTROL, REQ_REMOTE_CONTROL_INFO, 20000));
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    viewer.onControlEvent(&click);
    ASSERT_GT(viewer.queuedControlEvents(), 0);

    server.inject(own, SessionServer::CONTROL, QByteArray(1, char(REQ_DISCONNECT_VIEWER)));
    ASSERT_TRUE(serveEventsUntil(
        [&] { return ApplicationState::Instance()->getState() == ApplicationState::NoSession; }));
    EXPECT_FALSE(viewer.isRemoteControlActive());
    EXPECT_EQ(viewer.queuedControlEvents(), 0);
    EXPECT_FALSE(keyboard->isVisible());
    EXPECT_TRUE(mark->pixmap(Qt::ReturnByValue).toImage() == grey)
        << "the Control row's mark is still green";
}

TEST_F(ParticipantActionsSession, EachPushedAddressOpensAQuestionOfItsOwn) {
    const auto questions = [] {
        int found = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<UrlPushOpenDialog*>(top) && top->isVisible())
                ++found;
        return found;
    };
    controller->onUrlPush(5, QStringLiteral("http://a.org"));
    controller->onUrlPush(5, QStringLiteral("<b>x</b>"));
    EXPECT_EQ(questions(), 2);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* question = qobject_cast<UrlPushOpenDialog*>(top))
            question->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(questions(), 0);
}

} // namespace
