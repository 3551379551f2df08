// The participant actions in a real session over the loopback session server: the presenting
// controller pushes an address and shows a mood, and the peers receive both; a peer's mood and
// rename show in the controller's rows; a viewer given control gets the remote keyboard, whose
// buttons reach the presenter, and a presenter who quits takes it away, as a holder who leaves
// takes his control; the viewer's tray follows his control; a pushed address opens a question of
// its own.
#include "tests/app/sessionrig.h"
#include "app/sessionevents/eventlisteners.h"
#include "app/sessionevents/participantmessages.h"
#include "presenter/providercontrolchannel.h"
#include "ui/session/panels/remotekeyboardpanel.h"
#include "ui/session/panels/sessioninformationpanel.h"
#include "ui/session/dialogs/urlpushdialogs.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QPixmap>
#include <QTreeWidget>

#include <functional>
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

TEST_F(ParticipantActionsSession, APresenterWhoQuitsWhileAViewerHoldsControlTakesTheKeyboardAway) {
    sessionWindow({information, keyboard});
    ASSERT_TRUE(startSession(0));
    Peer* ann = join(QStringLiteral("Ann"));
    ASSERT_TRUE(ann);
    const int annId = ann->id();
    controller->setSessionRoleForTests(false, true);
    ApplicationState::Instance()->setState(ApplicationState::Viewing);
    list().getParticipantById(annId)->presenter = true;
    // Granted (the control channel marks it) and announced.
    controller->getViewerCommunicator().setRemoteControlActive(true);
    controller->onRemoteControl(annId, QStringLiteral("%1;start;m").arg(own));
    ASSERT_TRUE(keyboard->isVisible());
    ASSERT_TRUE(trayEntry("m_actionStopRemoteControl"));

    // Ann quits without a "stop": the notice of her leaving is all that comes.
    controller->onPartyLeft(QSharedPointer<ParticipantInfo>::create(annId, QStringLiteral("Ann")),
                            false);
    EXPECT_FALSE(list().getParticipantById(annId));
    EXPECT_FALSE(keyboard->isVisible());
    EXPECT_FALSE(list().getParticipantRemoteControl());
    EXPECT_FALSE(keyboard->canShowInMainWindow());
    EXPECT_FALSE(controller->getViewerCommunicator().isRemoteControlActive());
    EXPECT_FALSE(trayEntry("m_actionStopRemoteControl"));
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
