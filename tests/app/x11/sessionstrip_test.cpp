// The presenter's strip and chat in the main window on a real X server, used with xdotool as a
// user would: the strip sits at the top of the panel stack, a click on its pause action pauses the
// sharing, and a line typed into the chat's input goes to each peer at Return.
#include "tests/app/sessionrig.h"
#include "ui/session/panels/chatpanel.h"
#include "ui/session/panels/sessiontoolbarpanel.h"
#include "ui/shell/inputwidgets.h"

#include <QAction>
#include <QProcess>
#include <QToolBar>

namespace {

// A presenter's session with two joined viewers, whose strip and chat panels are built into the
// main window before each test.
class SessionStripTest : public ControllerSessionRig {
protected:
    void SetUp() override {
        withTrayIcon = false;
        ControllerSessionRig::SetUp();
        ASSERT_TRUE(startSession(0));
        for (const char* name : {"V1", "V2"}) {
            Peer* peer = join(QString::fromLatin1(name));
            ASSERT_NE(peer, nullptr);
            viewers.push_back(peer);
        }
        // Every participant, presenter included, may chat, so the typed line has a receiver at
        // each viewer.
        for (int i = 0; i < list().getParticipantsCount(); ++i)
            list().getParticipant(i)->canChat = true;
        UserFeatures* features = controller->getSessionSettings().getUserFeatures();
        // Pause, lock and chat are enabled before the panels are created below.
        features->setPauseEnabled(true);
        features->setLockSessionEnabled(true);
        features->setChatEnabled(true);
        toolbar = QSharedPointer<SessionToolbarPanel>::create();
        chat = QSharedPointer<ChatPanel>::create();
        sessionWindow({toolbar, chat});
        window = MainWindow::Instance();
        // The window is moved to a fixed spot before it is shown.
        window->move(100, 100);
        window->show();
        chat->showPanel();
        toolbar->showPanel();
        window->activateWindow();
        ASSERT_TRUE(serveEventsUntil([&] { return window->isVisible(); }));
        // Serves events for 300 ms so the panels settle before widget positions are mapped to the
        // screen.
        serveEventsUntil([] { return false; }, 300);
    }
    void TearDown() override {
        window.clear();
        ControllerSessionRig::TearDown();
    }
    // xdotool clicks the middle of the widget.
    static void click(QWidget* widget) {
        // The centre is in widget coordinates and is mapped to global ones; one xdotool call moves
        // the pointer there and clicks.
        const QPoint at = widget->mapToGlobal(widget->rect().center());
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                    {QStringLiteral("mousemove"), QString::number(at.x()),
                                     QString::number(at.y()), QStringLiteral("click"),
                                     QStringLiteral("1")}),
                  0);
    }

    std::vector<Peer*> viewers;
    QSharedPointer<SessionToolbarPanel> toolbar;
    QSharedPointer<ChatPanel> chat;
    QSharedPointer<MainWindow> window;
};

TEST_F(SessionStripTest, ThePauseActionPausesAndATypedLineGoesToEachPeer) {
    SessionToolbarWidget* strip = toolbar->toolbarWidget();
    ASSERT_NE(strip, nullptr);
    // The strip is first in the panel stack and the chat second.
    EXPECT_EQ(window->indexOf(strip), 0);
    EXPECT_EQ(window->indexOf(chat->chatWidget()), 1);

    QAction* pause = strip->getActionByIndex(SessionToolbarPanel::PauseAction);
    ASSERT_NE(pause, nullptr);
    click(strip->toolBar()->widgetForAction(pause));
    ASSERT_TRUE(serveEventsUntil([&] { return controller->getProviderCommunicator().isPaused(); }));
    // Once paused, the same action offers to resume.
    EXPECT_EQ(pause->toolTip(), QStringLiteral("Resume Screen Sharing"));

    click(chat->chatWidget()->input());
    // The placeholder going away shows that the click reached the input and it took focus.
    ASSERT_TRUE(serveEventsUntil([&] { return !chat->chatWidget()->isPlaceholderShown(); }));
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("type"), QStringLiteral("--delay"),
                                 QStringLiteral("20"), QStringLiteral("hello all")}),
              0);
    ASSERT_TRUE(serveEventsUntil(
        [&] { return chat->chatWidget()->input()->toPlainText() == QStringLiteral("hello all"); }));
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("key"), QStringLiteral("Return")}),
              0);
    for (Peer* peer : viewers) {
        // Each viewer must receive exactly one message of type 61, no more.
        ASSERT_TRUE(serveEventsUntil([&] { return peer->listener.received(61).size() == 1; }));
        const auto got = peer->listener.received(61);
        // The sender is the presenter's own id.
        EXPECT_EQ(got[0].sender, own);
        // The line in UTF-16 and its terminating zero.
        EXPECT_TRUE(got[0].payload.endsWith(QByteArray("h\0e\0l\0l\0o\0 \0a\0l\0l\0\0\0", 20)));
    }
    // The presenter's own view holds the sent line once.
    EXPECT_EQ(chat->chatWidget()->lines().size(), 1);
}

} // namespace
