// The listeners' hand-over of the session's events: one event per call from a network thread,
// handled on the GUI thread in posting order, with its own copy of what the call carried; the
// failure reasons stored before their events; the proxy question answered on the calling thread.
#include "app/sessionevents/customevent.h"
#include "app/sessionevents/eventlisteners.h"
#include "app/sessionevents/sessioneventposting.h"
#include "app/controller/vesk.h"
#include "model/participantinfo.h"
#include "net/proxy/proxymanager.h"
#include "tests/app/dialoguser.h"
#include "tests/config/configtestsupport.h"
#include "tests/support/serveevents.h"
#include "ui/shell/mainwindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <cstring>
#include <functional>
#include <thread>

using namespace dialoguser;

namespace {

// What arrived on the GUI thread, in order.
struct PostedEvent {
    // The CustomEvent code; codes() compares these in arrival order against the expected lists.
    int code;
    quint64 value1;
    quint64 value2;
    QString text;
    // Copied inside customEvent, with getValue2() as its length, so it holds what the event
    // carried even after the caller has overwritten its own buffer.
    QByteArray payload;
    // The event's object cast to ParticipantInfo; null when the event has no object or an object
    // of another type.
    QSharedPointer<ParticipantInfo> participant;
    // True when customEvent ran on the thread of the QCoreApplication instance;
    // expectCarriedValues requires this of every event.
    bool onGuiThread;
};

// Receives the listeners' posted events once SetUp hands it to setReceiverForTests, and records
// each one in the order it is handled.
class PostedEventReceiver : public QObject {
public:
    std::vector<PostedEvent> heard;
    // Optional hook run after the event is recorded, on the handling thread; the controller test
    // reads the stored failure reasons here, at the moment the event is handled.
    std::function<void(const CustomEvent&)> onEvent;

protected:
    // Events of other types are ignored, so only registered CustomEvents reach heard.
    void customEvent(QEvent* event) override {
        if (event->type() != CustomEvent::registeredType())
            return;
        const auto& custom = *static_cast<CustomEvent*>(event);
        QByteArray payload;
        // A null payload leaves the copy empty. Otherwise value2 is the byte count: for the
        // waiting-organizer event it must be 39, the length of the session text, for the
        // comparison in expectCarriedValues to hold.
        if (custom.payload())
            payload = QByteArray(custom.payload(), int(custom.getValue2()));
        heard.push_back(PostedEvent{custom.getCode(), custom.getValue1(), custom.getValue2(),
                              custom.getText(), payload,
                              custom.getObject().objectCast<ParticipantInfo>(),
                              QThread::currentThread() == QCoreApplication::instance()->thread()});
        // Runs after push_back, so heard already holds this event when the hook looks.
        if (onEvent)
            onEvent(custom);
    }
};

class SessionEventsTest : public ::testing::Test {
protected:
    // From here on, the listeners' posts go to receiver rather than their usual target.
    void SetUp() override { sessionevents::setReceiverForTests(&receiver); }
    void TearDown() override {
        // Unhook first so that nothing new is posted to receiver. Then sendPostedEvents delivers
        // whatever is still queued for it before the fixture member goes away.
        sessionevents::setReceiverForTests(nullptr);
        QCoreApplication::sendPostedEvents(&receiver);
    }
    // Runs `calls` on a thread of its own, as the session thread would, then serves the events.
    void fromNetworkThread(const std::function<void()>& calls, size_t expected) {
        // The network thread is joined before any serving. Every call has therefore posted before
        // the first event is handled, and heard shows the posting order without interleaving.
        std::thread network(calls);
        network.join();
        // Waits, with a limit of 10000, until at least `expected` events have been handled.
        EXPECT_TRUE(serveEventsUntil([&] { return receiver.heard.size() >= expected; }, 10000));
        // Delivers anything posted beyond `expected`, so an extra event shows up as a mismatch in
        // codes().
        QCoreApplication::sendPostedEvents(&receiver);
    }
    std::vector<int> codes() const {
        std::vector<int> all;
        for (const PostedEvent& h : receiver.heard)
            all.push_back(h.code);
        return all;
    }

    PostedEventReceiver receiver;
};

// Every session operation of an event listener, in the interface's order, with values that show
// whether each reached its event.
void callEverySessionOperation(ISessionEventListener& listener, char* reusedBuffer) {
    listener.onSessionCreated(QStringLiteral("123456789"), 3600, 600);
    listener.onSessionCreateFailed(8, QStringLiteral("full"));
    listener.onJoinSuccess();
    listener.onJoinFailed(20, QStringLiteral("no such"));
    listener.onJoinCancelled();
    listener.onServerUnreachable();
    listener.onUnableToCommunicate();
    // This call, the four after it and onSysModuleMessage below have no entry in kSessionCodes;
    // the order check passes only if they post nothing.
    listener.onTestingConnection(1);
    listener.onTestingConnectionCompleted();
    listener.onTestingConnectionFailed();
    listener.onDistributedServersError(6);
    listener.onUnknownProxyAuthenticationRequired(QStringLiteral("p"), 1, ProxyInfo::PT_HTTPS);
    listener.onPasswordProtectedSession();
    // 39 characters plus the terminator, 40 bytes of the 64-byte buffer, exactly the span the
    // memset below overwrites.
    std::strcpy(reusedBuffer, "<session><key>123456789</key></session>");
    listener.onWaitingOrganizer(reusedBuffer);
    // The caller reuses its buffer at once; the event keeps what the call carried.
    std::memset(reusedBuffer, 'x', 40);
    listener.onConnectionLost();
    listener.onSessionReconnected();
    listener.onReconnectFailed(151, QStringLiteral("Max reconnects reached"));
    listener.onDisconnectedByPresenter();
    listener.onSessionLeft();
    listener.onSessionEnded();
    const unsigned char module[] = {1, 2, 3};
    listener.onSysModuleMessage(7, 224, module, 3);
    // expectCarriedValues reads this features text back as canChat true and canPresenter false on
    // participant 7.
    listener.onPartyJoined(QStringLiteral("Ann"), 7, false, "<features can_chat=\"yes\"/>");
    listener.onPartyLeft(QStringLiteral("Bo"), 8, false);
    // The true flag comes back as value2 == 1 on the PARTY_DISCONNECTED event, with the
    // participant marked not connected.
    listener.onPartyDisconnected(QStringLiteral("Cy"), 9, true);
    // No features text here; only the position of PARTY_RECONNECTED in the order is checked.
    listener.onPartyReconnected(QStringLiteral("Cy"), 9, true, nullptr);
    listener.onOrganizerInfo(9, true);
    listener.onPresenterInfo(7, true);
    // Expire type 2 and 300 arrive as value1 and value2 of SESSION_EXPIRE_INFO.
    listener.onSessionExpireInfo(ISession::SessionExpireType(2), 300);
    listener.onBecomeOrganizer();
    listener.onAskBecomePresenter(9, QStringLiteral("Cy"), true);
    listener.onCancelBecomePresenter();
    listener.onBecomePresenterOK();
    listener.onBecomePresenterDenied(2, QStringLiteral("Deny"));
    listener.onReqStopPresenter();
    listener.onReqStartPresenter();
    listener.onRespStopPresenterOK();
    listener.onRespStartPresenterOK();
    listener.onRespStartPresenterFail();
}

// The codes the operations above post, in the same order (the logged ones post nothing).
const std::vector<int> kSessionCodes = {
    CustomEvent::SESSION_CREATED,      CustomEvent::SESSION_CREATE_FAILED,
    CustomEvent::VIEWER_JOIN_SUCCESS,  CustomEvent::VIEWER_JOIN_FAILED,
    CustomEvent::JOIN_CANCELLED,       CustomEvent::SERVER_UNREACHABLE,
    CustomEvent::UNABLE_TO_COMMUNICATE, CustomEvent::PASSWORD_PROTECTED_SESSION,
    CustomEvent::WAITING_ORGANIZER,    CustomEvent::CONNECTION_LOST,
    CustomEvent::SESSION_RECONNECTED,  CustomEvent::RECONNECT_FAILED,
    CustomEvent::DISCONNECTED_BY_PRESENTER, CustomEvent::SESSION_LEFT,
    CustomEvent::SESSION_ENDED,        CustomEvent::PARTY_JOINED,
    CustomEvent::PARTY_LEFT,           CustomEvent::PARTY_DISCONNECTED,
    CustomEvent::PARTY_RECONNECTED,    CustomEvent::ORGANIZER_INFO,
    CustomEvent::PRESENTER_INFO,       CustomEvent::SESSION_EXPIRE_INFO,
    CustomEvent::BECOME_ORGANIZER,     CustomEvent::ASK_BECOME_PRESENTER,
    CustomEvent::CANCEL_BECOME_PRESENTER, CustomEvent::BECOME_PRESENTER_OK,
    CustomEvent::BECOME_PRESENTER_DENIED, CustomEvent::REQ_STOP_PRESENTER,
    CustomEvent::REQ_START_PRESENTER,  CustomEvent::RESP_STOP_PRESENTER_OK,
    CustomEvent::RESP_START_PRESENTER_OK, CustomEvent::RESP_START_PRESENTER_FAIL,
};

void expectCarriedValues(const std::vector<PostedEvent>& heard) {
    // Returns the first event with that code, or null when there is none, which the ASSERTs below
    // turn into a failure.
    const auto find = [&](int code) -> const PostedEvent* {
        for (const PostedEvent& h : heard)
            if (h.code == code)
                return &h;
        return nullptr;
    };
    for (const PostedEvent& h : heard)
        EXPECT_TRUE(h.onGuiThread) << h.code;
    const PostedEvent* created = find(CustomEvent::SESSION_CREATED);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->text, QStringLiteral("123456789"));
    EXPECT_EQ(created->value1, 3600u);
    EXPECT_EQ(created->value2, 600u);
    const PostedEvent* waiting = find(CustomEvent::WAITING_ORGANIZER);
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->payload, QByteArray("<session><key>123456789</key></session>"));
    const PostedEvent* joined = find(CustomEvent::PARTY_JOINED);
    ASSERT_TRUE(joined && joined->participant);
    EXPECT_EQ(joined->participant->id, 7);
    EXPECT_EQ(joined->participant->name, QStringLiteral("Ann"));
    EXPECT_TRUE(joined->participant->canChat);
    EXPECT_FALSE(joined->participant->canPresenter);
    EXPECT_TRUE(joined->participant->connected);
    // No QObject parent, so no parent object deletes the participant behind the shared pointers.
    EXPECT_EQ(joined->participant->parent(), nullptr);
    const PostedEvent* dropped = find(CustomEvent::PARTY_DISCONNECTED);
    ASSERT_TRUE(dropped && dropped->participant);
    EXPECT_EQ(dropped->participant->id, 9);
    EXPECT_EQ(dropped->value2, 1u) << "the organizer flag of the notice";
    EXPECT_FALSE(dropped->participant->connected);
    const PostedEvent* presenter = find(CustomEvent::PRESENTER_INFO);
    ASSERT_TRUE(presenter);
    EXPECT_EQ(presenter->value1, 7u);
    EXPECT_EQ(presenter->value2, 1u);
    const PostedEvent* expiry = find(CustomEvent::SESSION_EXPIRE_INFO);
    ASSERT_TRUE(expiry);
    EXPECT_EQ(expiry->value1, 2u);
    EXPECT_EQ(expiry->value2, 300u);
    const PostedEvent* asked = find(CustomEvent::ASK_BECOME_PRESENTER);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->text, QStringLiteral("Cy"));
    EXPECT_EQ(asked->value1, 9u);
    EXPECT_EQ(asked->value2, 1u);
}

} // namespace

TEST_F(SessionEventsTest, EachViewerOperationPostsOneEventInOrderWithItsOwnCopy) {
    ViewerEventListener listener;
    // Zeroed, 64 bytes: room for the session text that callEverySessionOperation writes and then
    // overwrites.
    char buffer[64] = {};
    // 32 shared codes plus 3. Of the three screen calls only one FIRST_SCREEN_RECEIVED is
    // expected, and onExtendedViewerJoinOK posts nothing.
    fromNetworkThread(
        [&] {
            callEverySessionOperation(listener, buffer);
            listener.onScreenReceived(false);
            listener.onScreenReceived(true);
            listener.onScreenReceived(false);
            listener.onRemoteControlDenied();
            listener.onExtendedViewerJoinOK(1, 2);
            listener.onConfirmCloseViewer();
        },
        kSessionCodes.size() + 3);
    std::vector<int> expected = kSessionCodes;
    expected.push_back(CustomEvent::FIRST_SCREEN_RECEIVED);
    // The presenter's refusal of remote control: the in-session half refreshes the list.
    expected.push_back(CustomEvent::REMOTE_CONTROL_DENIED);
    expected.push_back(CustomEvent::CONFIRM_CLOSE_VIEWER);
    EXPECT_EQ(codes(), expected);
    expectCarriedValues(receiver.heard);
}

// 32 shared codes plus 3. An empty dropped-files list and onViewerClickPointerCreated post
// nothing.
TEST_F(SessionEventsTest, EachPresenterOperationPostsOneEventInOrderWithItsOwnCopy) {
    ProviderEventListener listener;
    char buffer[64] = {};
    fromNetworkThread(
        [&] {
            callEverySessionOperation(listener, buffer);
            listener.onRequestRemoteControl(7);
            listener.onRemoteControlStopped();
            listener.onSwitchPresenterNotSupported();
            Array<String, int> files;
            listener.onFilesDropped(files);
            listener.onViewerClickPointerCreated(5);
        },
        kSessionCodes.size() + 3);
    std::vector<int> expected = kSessionCodes;
    expected.push_back(CustomEvent::ASK_FOR_REMOTE_CONTROL);
    expected.push_back(CustomEvent::REMOTE_CONTROL_STOPPED);
    expected.push_back(CustomEvent::SWITCH_PRESENTER_NOT_SUPPORTED);
    EXPECT_EQ(codes(), expected);
    // Index 32 is the first event after the shared ones, ASK_FOR_REMOTE_CONTROL, and its value1 is
    // the 7 passed to onRequestRemoteControl.
    EXPECT_EQ(receiver.heard[kSessionCodes.size()].value1, 7u) << "the asking viewer";
    expectCarriedValues(receiver.heard);
}

// Six calls, six events. The spies count what the handling emits for each failure.
TEST_F(SessionEventsTest, FailuresThatCannotReachTheServerPutTheFormsBack) {
    ViewerEventListener viewer;
    ProviderEventListener presenter;
    QSignalSpy joinForm(&viewer, &ViewerEventListener::setPanelJoinStateJoinSession);
    QSignalSpy startPage(&presenter, &ProviderEventListener::setPanelStartStateInstantSessions);
    QSignalSpy freeAccount(&presenter, &ProviderEventListener::providerAuthentificationFailed);
    fromNetworkThread(
        [&] {
            viewer.onServerUnreachable();
            viewer.onUnableToCommunicate();
            viewer.onSessionCreateFailed(8, QString());
            viewer.onJoinFailed(9, QString());
            presenter.onServerUnreachable();
            presenter.onSessionCreateFailed(6, QString());
        },
        6);
    // Three of the four viewer calls emit the join-form signal.
    EXPECT_EQ(joinForm.count(), 3) << "a refused join has its own handling";
    // Both presenter calls lead back to the start page, but only one of them emits the account
    // signal.
    EXPECT_EQ(startPage.count(), 2);
    EXPECT_EQ(freeAccount.count(), 1) << "only a refused account";
}

// With the program's controller: what the handlers read on the GUI thread was stored first.
class SessionEventsControllerTest : public SessionEventsTest {
protected:
    void SetUp() override {
        SessionEventsTest::SetUp();
        controller = Vesk::Instance();
    }
    void TearDown() override {
        SessionEventsTest::TearDown();
        controller.clear();
        Vesk::Delete();
        MainWindow::Delete();
    }
    // A fixture member, so it exists before SetUp fetches the controller and lasts until after
    // TearDown deletes it.
    TempHome home;
    QSharedPointer<Vesk> controller;
};

// Each handler pops the reason twice: the first pop must give the stored reason, the second must
// give an empty string.
TEST_F(SessionEventsControllerTest, AFailureReasonIsStoredBeforeItsEventAndTakenOnce) {
    struct Case {
        const char* what;
        std::function<void(ISessionEventListener&)> call;
        QString reason;
    };
    // Code 9 ignores the passed text and gives a fixed reason, and create-failed code 7 does the
    // same. Code 104 and the reconnect failure keep the text they were given.
    const std::vector<Case> cases = {
        {"join refused by code", [](ISessionEventListener& l) { l.onJoinFailed(9, QStringLiteral("ignored")); },
         QStringLiteral("Session ID is not available.")},
        {"join refused with the server's text",
         [](ISessionEventListener& l) { l.onJoinFailed(104, QStringLiteral("Session locked")); },
         QStringLiteral("Session locked")},
        {"reconnect failed",
         [](ISessionEventListener& l) { l.onReconnectFailed(151, QStringLiteral("Max reconnects reached")); },
         QStringLiteral("Max reconnects reached")},
        {"create failed", [](ISessionEventListener& l) { l.onSessionCreateFailed(7, QStringLiteral("x")); },
         QStringLiteral("Account disabled.")},
    };
    ViewerEventListener viewer;
    ProviderEventListener presenter;
    // Four cases, each on both listeners: eight runs, each expecting exactly one event.
    for (const Case& c : cases) {
        for (ISessionEventListener* listener :
             std::initializer_list<ISessionEventListener*>{&viewer, &presenter}) {
            // Cleared so that the expected count of 1 counts only this run's event.
            receiver.heard.clear();
            QString taken, second;
            // The hook captures taken and second by reference, and both are rebuilt on each pass.
            receiver.onEvent = [&](const CustomEvent&) {
                taken = controller->popReason();
                second = controller->popReason();
            };
            fromNetworkThread([&] { c.call(*listener); }, 1);
            EXPECT_EQ(taken, c.reason) << c.what;
            EXPECT_EQ(second, QString()) << c.what;
        }
    }
    // Reset after the loop because the hook refers to locals that no longer exist; TearDown may
    // still deliver events.
    receiver.onEvent = nullptr;
}

TEST_F(SessionEventsControllerTest, AProxyQuestionFromTheSessionThreadIsAnsweredThroughTheDialog) {
    // Unhooked so that the test's receiver does not take the posted events.
    sessionevents::setReceiverForTests(nullptr);
    QTemporaryDir pool;
    ProxyManager::Instance()->initializeProxyConfigurationsPool(
        pool.path(), QStringLiteral("connections.ini"), QString(), QString());
    // The pool is left empty before the questions are asked.
    ProxyManager::Instance()->m_configurationsPool.clear();
    controller->connectProxyHandling();
    Qt::HANDLE dialogThread = nullptr;
    // Fills in and accepts every dialog with that object name, and records the thread it ran on.
    DialogUser user(QStringLiteral("ProxyAuthenticationRequestDialog"), [&](QDialog& d) {
        dialogThread = QThread::currentThreadId();
        type(d, "m_editProxyUsername", QStringLiteral("ann"));
        type(d, "m_editProxyPassword", QStringLiteral("s3cret"));
        type(d, "m_editDomain", QStringLiteral("corp"));
        press(d, "m_btnOk");
    });
    // Two kinds of question on two listeners: four dialogs, matching user.shown() below.
    for (bool ntlm : {false, true}) {
        ViewerEventListener viewer;
        ProviderEventListener presenter;
        for (ISessionEventListener* listener :
             std::initializer_list<ISessionEventListener*>{&viewer, &presenter}) {
            // Zeroed, so domain still reads as empty after the plain question, which is not given
            // a domain buffer at all.
            char name[513] = {};
            char password[513] = {};
            char domain[513] = {};
            // Set by the session thread only after the call has returned with the answers. Until
            // then this thread keeps serving events, which is where the dialog runs.
            std::atomic<bool> done{false};
            std::thread session([&] {
                if (ntlm)
                    listener->onProxyNTLMAuthenticationRequired(QStringLiteral("proxy.test"), 3128,
                                                                ProxyInfo::PT_HTTPS, name, 512,
                                                                password, 512, domain, 512);
                else
                    listener->onProxyAuthenticationRequired(QStringLiteral("proxy.test"), 3128,
                                                            ProxyInfo::PT_HTTPS, name, 512,
                                                            password, 512);
                done = true;
            });
            EXPECT_TRUE(serveEventsUntil([&] { return done.load(); }, 20000));
            session.join();
            EXPECT_STREQ(name, "ann");
            EXPECT_STREQ(password, "s3cret");
            EXPECT_STREQ(domain, ntlm ? "corp" : "") << "a domain only where one was asked";
            // The dialog ran on this thread, not on the session thread that asked.
            EXPECT_EQ(dialogThread, QThread::currentThreadId());
        }
    }
    EXPECT_EQ(user.shown(), 4);
    // Cleared again so that the pool is empty after the test.
    ProxyManager::Instance()->m_configurationsPool.clear();
}
