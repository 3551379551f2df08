// A viewer's request for remote control over the loopback session server, with the presenter's
// relays on a real X server: the question is a dialog kept above the others in the middle of the
// screen, and the presenter's user answers it with Return (control granted, the holder named to
// the viewer) or Escape (the viewer refused); the viewer's own stop runs the tray's stop path.
#include "app/sessionevents/eventlisteners.h"
#include "app/sessionevents/participantmessages.h"
#include "presenter/providercontrolchannel.h"
#include "session/sessioncommands.h"
#include "tests/app/sessionrig.h"
#include "tests/app/x11/xdialoguser.h"


namespace {

class RemoteControlRequestTest : public ControllerSessionRig {
protected:
    void SetUp() override {
        withTrayIcon = false;
        ControllerSessionRig::SetUp();
        // The presenter's relays and listener, as the controller's initialisation sets them.
        ProviderCommunicator& provider = controller->getProviderCommunicator();
        provider.setListener(&g_providerEventListener);
        provider.controlChannel().initialize();
        provider.screenChannel().initialize();
        provider.controlChannel().start();
        provider.screenChannel().start();
        ASSERT_TRUE(startSession(0));
        viewer = join(QStringLiteral("V1"));
        ASSERT_NE(viewer, nullptr);
        list().getParticipantById(viewer->id())->canRemoteControl = true;
    }
    void TearDown() override {
        ProviderCommunicator& provider = controller->getProviderCommunicator();
        provider.detachSession();
        provider.controlChannel().stop(true);
        provider.screenChannel().stop(true);
        provider.setListener(&g_nullProviderEventListener);
        ControllerSessionRig::TearDown();
    }
    // The question runs its own modal loop; the user finds it by its title and presses the key
    // (Return presses Yes, the default button; Escape refuses).
    void answer(const char* key) {
        MessagePrompt::setDialogHook({});
        user = std::make_unique<XDialogUser>(QStringLiteral("Remote Control Request"),
                                             QString::fromLatin1(key));
    }
    // The viewer's request, as its control relay sends it: the command and its own id.
    void ask() {
        QByteArray request(1, char(REQ_ASK_REMOTE_CONTROL));
        request.append(QByteArray::number(viewer->id()));
        request.append('\0');
        viewer->queue(request);
    }
    int holder() {
        return controller->getProviderCommunicator().controlChannel().getRemoteControlParticipant();
    }
    // The remote-control holder texts the viewer was sent.
    QStringList holderTexts() {
        QStringList texts;
        for (const PayloadListener::Message& message :
             viewer->listener.received(MM_REMOTE_CONTROL_SET_ICON))
            texts.append(ParticipantMessages::readUtf16Text(
                reinterpret_cast<const unsigned char*>(message.payload.constData()),
                message.payload.size()));
        return texts;
    }

    Peer* viewer = nullptr;
    std::unique_ptr<XDialogUser> user;
};

TEST_F(RemoteControlRequestTest, YesGrantsControlAndNamesTheHolderThenTheViewersStopEndsIt) {
    answer("Return");
    ask();
    ASSERT_TRUE(serveEventsUntil([&] { return holder() == viewer->id(); }, 20000));
    user->expectAboveAndCentred();
    EXPECT_TRUE(list().getParticipantById(viewer->id())->remoteControlStatus);
    const QString start = QStringLiteral("%1;start;l").arg(viewer->id());
    EXPECT_TRUE(serveEventsUntil([&] { return holderTexts().contains(start); }, 20000));

    viewer->queue(QByteArray(1, char(NOTIFY_REMOTE_CONTROL_STOPPED)));
    const QString stop = QStringLiteral("%1;stop;l").arg(viewer->id());
    EXPECT_TRUE(serveEventsUntil(
        [&] {
            return holder() == 0 && !list().getParticipantById(viewer->id())->remoteControlStatus &&
                   holderTexts().contains(stop);
        },
        20000));
}

TEST_F(RemoteControlRequestTest, NoRefusesTheViewer) {
    answer("Escape");
    ask();
    ASSERT_TRUE(serveEventsUntil([&] { return user->answered; }, 20000));
    user->expectAboveAndCentred();
    EXPECT_FALSE(viewer->next(RESP_REMOTE_CONTROL_DENIED).isEmpty());
    EXPECT_EQ(holder(), 0);
    EXPECT_TRUE(holderTexts().isEmpty());
}

} // namespace
