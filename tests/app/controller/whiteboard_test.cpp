// The controller's whiteboard over the loopback session server: the presenter's participants menu
// gives and withdraws the drawing right, a drawing from a participant let draw reaches the
// presenter's shared picture and one from anyone else does not; and a viewer's whiteboard button
// follows the presenter's grant.
#include "tests/app/sessionrig.h"
#include "tests/support/logcapture.h"
#include "tests/whiteboard/whiteboardtesting.h"
#include "whiteboard/gshapes.h"
#include "whiteboard/ui/highlighttoolbar.h"
#include "whiteboard/ui/whiteboardpanel.h"
#include "whiteboard/ui/whiteboardwidget.h"

#include <QPushButton>

namespace {

constexpr unsigned char kEnable = 71;
constexpr unsigned char kDisable = 72;
constexpr unsigned char kDrawing = 73;

Bytes lineRecord(QPoint from, QPoint to) {
    GLine line;
    line.startPoint = from;
    line.endPoint = to;
    line.penWidth = 5;
    line.color = Qt::red;
    ByteArray out;
    line.serialize(out);
    return bytesOf(out);
}

class WhiteboardControllerTest : public ControllerSessionRig {
protected:
    void TearDown() override {
        if (listening) {
            controller->getProviderCommunicator().detachSession();
            controller->getProviderCommunicator().setListener(&g_nullProviderEventListener);
        }
        panel.clear();
        ControllerSessionRig::TearDown();
    }
    // What peers send reaches the controller, as its initialisation arranges.
    void listen() {
        controller->getProviderCommunicator().setListener(&g_providerEventListener);
        listening = true;
    }
    void withWhiteboard() {
        UserFeatures* rights = controller->getSessionSettings().getUserFeatures();
        rights->setWhiteboardEnabled(true);
        controller->getSessionSettings().getPresenterFeatures()->setWhiteboardIsAllowed(true);
        panel = QSharedPointer<WhiteboardPanel>::create();
        sessionWindow({panel});
        panel->createWidget(MainWindow::Instance()->centralWidget());
    }
    HighlightToolbar* toolbar() { return panel->whiteboardWidget()->getToolbar(); }
    QImage shared() {
        QImage picture;
        controller->getWhiteboardImage(picture);
        return picture;
    }
    static bool drawnAt(const QImage& picture, QPoint at) {
        return !picture.isNull() && qAlpha(picture.pixel(at)) != 0;
    }
    QSharedPointer<WhiteboardPanel> panel;
    bool listening = false;
};

TEST_F(WhiteboardControllerTest, TheMenuGivesTheRightAndOnlyThatParticipantsDrawingIsShared) {
    LogCapture log;
    // Heard from before the session starts, as the running program hears it: heard only later,
    // the controller's own start came at times only once A had been let draw.
    listen();
    ASSERT_TRUE(startSession(0));
    Peer* a = join(QStringLiteral("Ann"));
    Peer* b = join(QStringLiteral("Bob"));
    ASSERT_TRUE(a && b);
    // The controller's own start served first: taking up the presenter role builds the menu
    // anew (a mark made before it would go), and listing a joiner copies the server's record
    // over the rig's.
    ASSERT_TRUE(serveEventsUntil(
        [&] {
            return log.contains(QStringLiteral("Vesk::onStartPresenter")) &&
                   list().getParticipantById(a->id())->connected &&
                   list().getParticipantById(b->id())->connected;
        },
        20000)) << log.messages().filter("Vesk::").join("\n").toStdString();
    for (int id : {a->id(), b->id()})
        list().getParticipantById(id)->canMultiUserWhiteboard = true;
    withWhiteboard();
    controller->createWhiteboardParticipantList();
    ASSERT_NE(toolbar()->participantAction(a->id()), nullptr);
    EXPECT_EQ(toolbar()->participantAction(own), nullptr);

    toolbar()->participantAction(a->id())->trigger();
    ASSERT_TRUE(a->listener.waitFor(QStringLiteral("onModuleMessage %1 %2 ").arg(own).arg(kEnable)));
    EXPECT_TRUE(b->listener.received(kEnable).empty());

    // The same line from B, who may not draw, changes nothing; from A it is in the picture.
    const Bytes line = lineRecord(QPoint(100, 200), QPoint(300, 200));
    b->session.sendModuleMessage(kDrawing, own, line.data(), int(line.size()));
    a->session.sendModuleMessage(kDrawing, own, line.data(), int(line.size()));
    ASSERT_TRUE(serveEventsUntil([&] { return drawnAt(shared(), QPoint(200, 200)); }, 20000))
        << "A's line on the presenter's shared picture";
    // B's went first: had it been drawn, the picture would already have held it. A second
    // record from B, after A's, leaves the picture as it is.
    const QImage afterA = shared();
    const Bytes other = lineRecord(QPoint(100, 400), QPoint(300, 400));
    b->session.sendModuleMessage(kDrawing, own, other.data(), int(other.size()));
    serveEventsUntil([] { return false; }, 500);
    EXPECT_FALSE(drawnAt(shared(), QPoint(200, 400)));
    EXPECT_EQ(shared(), afterA);

    toolbar()->participantAction(a->id())->trigger();
    ASSERT_TRUE(
        a->listener.waitFor(QStringLiteral("onModuleMessage %1 %2 ").arg(own).arg(kDisable)));
    EXPECT_TRUE(b->listener.received(kDisable).empty());
    // Withdrawn, A's next line is not drawn.
    a->session.sendModuleMessage(kDrawing, own, other.data(), int(other.size()));
    serveEventsUntil([] { return false; }, 500);
    EXPECT_FALSE(drawnAt(shared(), QPoint(200, 400)));
}

TEST_F(WhiteboardControllerTest, AViewersButtonBlinksAndMayShowOnlyWhileThePresenterAllowsIt) {
    withWhiteboard();
    controller->setSessionRoleForTests(false, true);
    ApplicationState::Instance()->setState(ApplicationState::Viewing);
    ASSERT_FALSE(panel->canShowInMainWindow());
    QPushButton* button = panel->getToolbarButton();

    // As the session thread hands them over.
    controller->onWhiteboardEnabledModuleMessage(5, nullptr, 0);
    ASSERT_TRUE(serveEventsUntil([&] { return panel->getShowFlag(); }, 5000));
    EXPECT_TRUE(controller->getBlinkingManager().isBlinking(button));
    EXPECT_TRUE(panel->canShowInMainWindow());
    EXPECT_TRUE(panel->whiteboardWidget()->isResetPending());
    // The viewer switches it on.
    panel->showPanel();
    ASSERT_TRUE(panel->isVisible());
    ASSERT_TRUE(button->isChecked());

    controller->onWhiteboardDisabledModuleMessage(5, nullptr, 0);
    ASSERT_TRUE(serveEventsUntil([&] { return !panel->getShowFlag(); }, 5000));
    EXPECT_FALSE(controller->getBlinkingManager().isBlinking(button));
    EXPECT_FALSE(panel->canShowInMainWindow());
    // The panel and the overlay go with the right.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(panel->whiteboardWidget()->getLayeredWindow()->isVisible());

    // Leaving the session clears a grant too.
    panel->setShowFlag(true);
    controller->onSessionReconnectFailed(0, 0);
    EXPECT_FALSE(panel->getShowFlag());
    ApplicationState::Instance()->setState(ApplicationState::NoSession);
}

TEST_F(WhiteboardControllerTest, AReceivedRenameChangesOnlyThatEntryOfTheMenu) {
    ASSERT_TRUE(startSession(0));
    listen();
    Peer* a = join(QStringLiteral("Ann"));
    Peer* b = join(QStringLiteral("Bob"));
    ASSERT_TRUE(a && b);
    withWhiteboard();
    controller->createWhiteboardParticipantList();
    bool change = false;
    ASSERT_TRUE(controller->applyParticipantRename(QStringLiteral("%1,0,Annie").arg(a->id()),
                                                   a->id(), change));
    EXPECT_EQ(toolbar()->participantAction(a->id())->text(), QStringLiteral("Annie"));
    EXPECT_EQ(toolbar()->participantAction(b->id())->text(), QStringLiteral("Bob"));
}

} // namespace
