// The annotation exchange between two real sessions through the loopback session server: a
// viewer's overlay sends its line and its pointer as module message 73, the presenter's overlay
// draws them and answers the pointer with 74, which brings the viewer's next pointer record.
#include "tests/session/sessiontesting.h"
#include "tests/support/serveevents.h"
#include "tests/whiteboard/ui/overlaytesting.h"

#include <QPointer>

using namespace overlaytest;

namespace {

// Hands every whiteboard message a session hears to the overlay on the GUI thread, as the
// controller does, and records it.
class HandingListener : public RecordingListener {
public:
    std::function<LayeredWindow*()> overlay;

    void onModuleMessage(int sender, unsigned char code, const unsigned char* data,
                         int length) override {
        RecordingListener::onModuleMessage(sender, code, data, length);
        auto payload = std::make_shared<QByteArray>(reinterpret_cast<const char*>(data), length);
        QMetaObject::invokeMethod(
            &context,
            [this, sender, code, payload] {
                LayeredWindow* target = overlay ? overlay() : nullptr;
                if (!target)
                    return;
                if (code == LayeredWindow::MM_WHITEBOARD_GOBJECT_SEND) {
                    auto copy = std::make_unique<unsigned char[]>(payload->size());
                    std::copy(payload->begin(), payload->end(), copy.get());
                    target->onViewerGObjectReceived(std::move(copy), payload->size(), sender);
                } else if (code == LayeredWindow::MM_WHITEBOARD_POINTER_NEW) {
                    target->onPointerNew();
                }
            },
            Qt::QueuedConnection);
    }

private:
    // Lives on the GUI thread; calls still queued when the listener goes are dropped with it.
    QObject context;
};

// A participant whose session reports to a handing listener.
struct Party {
    explicit Party(const SessionServer& server)
        : member(server, [this](SessionCommunicator& session) {
              session.setEventListener(&listener);
          }) {}
    // Declared first, so the session (and its thread) goes before it.
    HandingListener listener;
    Member member;
};

class ExchangeLoopback : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        presenterParty.member.create(server);
        ASSERT_TRUE(presenterParty.listener.waitFor("onSessionCreated"));
        ASSERT_TRUE(presenterParty.member.bound(server));
        viewerParty.member.join(server, QStringLiteral("Viewer"));
        ASSERT_TRUE(viewerParty.listener.waitFor("onJoinSuccess"));
        ASSERT_TRUE(viewerParty.member.bound(server));
        presenterId = presenterParty.member.id();
        viewerId = viewerParty.member.id();

        // The presenter as the viewer's participants list knows it.
        ParticipantsManager::participantsManager.clear();
        auto presenting = QSharedPointer<ParticipantInfo>::create(presenterId, QStringLiteral("P"));
        presenting->presenter = true;
        ParticipantsManager::participantsManager.addParticipant(presenting);
        owner.setDrawingAllowed(viewerId, true);

        // 73 leaves the viewer's session, 74 the presenter's.
        WhiteboardServices services = WhiteboardServices::current();
        services.ownId = [this] { return viewerId; };
        services.sendModuleMessage = [this](unsigned char code, int to, const unsigned char* data,
                                            int length) {
            Party& from = code == LayeredWindow::MM_WHITEBOARD_POINTER_NEW ? presenterParty
                                                                          : viewerParty;
            from.member.session.sendModuleMessage(code, to, data, length);
        };
        WhiteboardServices::install(services);
        presenterParty.listener.overlay = [this] { return presenterSide.get(); };
        viewerParty.listener.overlay = [this] { return overlay.get(); };
    }
    void TearDown() override {
        presenterParty.listener.overlay = nullptr;
        viewerParty.listener.overlay = nullptr;
        presenterSide.reset();
        OverlayTest::TearDown();
    }
    int countOf(const Party& party, int from, int code) const {
        return party.listener.count(QStringLiteral("onModuleMessage %1 %2 ").arg(from).arg(code));
    }

    ProxyPoolFolder pool;
    SessionServer server;
    Party presenterParty{server};
    Party viewerParty{server};
    int presenterId = 0;
    int viewerId = 0;
    std::unique_ptr<LayeredWindow> presenterSide;
};

TEST_F(ExchangeLoopback, TheViewersLineReachesThePresentersPictureAndThePointerIsAcknowledged) {
    showViewer(QRect(0, 0, 400, 300), QSize(800, 600), View::FreeFit);
    presenterSide = std::make_unique<LayeredWindow>(true, &owner, Qt::black);
    presenterSide->onSizeChanged(800, 600);
    LayeredWindow& window = make(false);
    window.updatePresenterId();
    ASSERT_EQ(window.getPresenterId(), presenterId);

    window.setUsedTool(1);
    drag(QPoint(50, 100), QPoint(250, 100));
    ASSERT_TRUE(serveEventsUntil([&] {
        return !handed.empty() && handed.back().pixel(200, 200) == qRgb(255, 0, 0);
    })) << "the line from (100, 200) to (500, 200) on the presenter's screen";
    EXPECT_EQ(countOf(presenterParty, viewerId, 73), 1);

    // The pointer: one record, answered by one 74, which lets the latest place go out.
    window.setUsedTool(11);
    press(QPoint(100, 150));
    move(QPoint(150, 200));
    ASSERT_TRUE(serveEventsUntil([&] { return countOf(viewerParty, presenterId, 74) >= 1; }));
    ASSERT_TRUE(serveEventsUntil([&] { return countOf(presenterParty, viewerId, 73) >= 3; }));
    EXPECT_FALSE(presenterSide->getPointerImage().isNull());
    release(QPoint(150, 200));
    EXPECT_TRUE(serveEventsUntil([&] { return presenterSide->getPointerImage().isNull(); }));
}

} // namespace
