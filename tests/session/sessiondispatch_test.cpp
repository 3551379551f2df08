/*
 * Tests how a session dispatches incoming control and screen packets: into listener calls, state
 * changes, answers to pings and records. A fixture gives the session a RecordingListener, a
 * recorder that keeps each control, screen and viewer-count event as text, and logging file
 * managers. Tests feed raw packets through onControlData or onScreenData and then compare the
 * calls, recorded events, session fields and send queues. Packets are built from QByteArray
 * literals with explicit lengths, so embedded NUL bytes stay part of the data.
 */
#include "tests/session/moduletesting.h"

#include "session/sessioncommands.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

namespace {

// Keeps what the session hands the recorder, in order.
class RecordingRecorder : public NullSessionRecorder {
public:
    // Returns true after keeping the bytes as hex, so each recorded event can be compared as a
    // plain string.
    bool onControlData(const unsigned char* data, int length, unsigned short) override {
        events.append(QStringLiteral("control %1").arg(hex(data, length)));
        return true;
    }
    bool onScreenData(const unsigned char* data, int length, unsigned short) override {
        events.append(QStringLiteral("screen %1").arg(hex(data, length)));
        return true;
    }
    void onViewersCountChanged(int delta) override {
        events.append(QStringLiteral("viewers %1").arg(delta));
    }
    // Hex text makes byte-exact comparisons readable in failure output.
    static QString hex(const unsigned char* data, int length) {
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(data), length).toHex());
    }
    QStringList events;
};

// Wraps a copy of the bytes in a fresh PData for the session's packet handlers.
QSharedPointer<PData> packet(const QByteArray& bytes) {
    return QSharedPointer<PData>::create(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                         bytes.size());
}

// Each value is truncated to a char. The optional tail is appended with an explicit length, so it
// may contain NUL bytes.
QByteArray bytes(std::initializer_list<int> values, const char* tail = nullptr,
                 int tailLength = 0) {
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    if (tail)
        out.append(tail, tailLength);
    return out;
}

class SessionDispatchTest : public ::testing::Test {
protected:
    SessionDispatchTest() {
        session.setEventListener(&listener);
        session.setRecorder(&recorder);
        session.setFileManagers(std::make_unique<LoggingSendManager>(transfers),
                                std::make_unique<LoggingReceiveManager>(transfers));
    }
    // Detaches the recorder in the destructor body, which runs before any member is destroyed, so
    // nothing the session does while being torn down reaches the recorder.
    ~SessionDispatchTest() override { session.setRecorder(nullptr); }
    void control(const QByteArray& b) { session.onControlData(packet(b)); }

    ManagerCalls transfers;
    RecordingListener listener;
    RecordingRecorder recorder;
    LoopbackSession session;
};

TEST_F(SessionDispatchTest, NotificationsBecomeListenerCalls) {
    struct Case {
        QByteArray packet;
        const char* call;
    };
    // Each length is given explicitly because the literals contain NULs. The second byte changes
    // the reported flag, for example 3 is reported as 2 and 1 stays 1 for the expire notice.
    const Case cases[] = {
        {QByteArray("\x3c\x80"
                    "12\0"
                    "00410042\0"
                    "\0",
                    16),
         "onPartyJoined AB 12 1 (null)"},
        {QByteArray("\x3c\x00"
                    "3\0"
                    "0041\0"
                    "<f/>\0",
                    14),
         "onPartyJoined A 3 0 <f/>"},
        {QByteArray("\x3e\x80"
                    "5\0"
                    "0041\0",
                    9),
         "onPartyDisconnected A 5 1"},
        {QByteArray("\x3f\x00"
                    "5\0"
                    "0041\0"
                    "<x/>\0",
                    14),
         "onPartyReconnected A 5 0 <x/>"},
        {QByteArray("\x40\x01"
                    "7\0",
                    4),
         "onOrganizerInfo 7 1"},
        {QByteArray("\x41\x02"
                    "7\0",
                    4),
         "onPresenterInfo 7 0"},
        {QByteArray("\x44\x03"
                    "600\0",
                    6),
         "onSessionExpireInfo 2 600"},
        {QByteArray("\x44\x01"
                    "600\0",
                    6),
         "onSessionExpireInfo 1 600"},
        {QByteArray("\x44\x00"
                    "\0",
                    3),
         "onSessionExpireInfo 0 0"},
        // Cut short: missing texts read as empty, a missing flags byte as 0.
        {QByteArray("\x3c", 1), "onPartyJoined  0 0 (null)"},
        {QByteArray("\x3e\x80"
                    "42",
                    4),
         "onPartyDisconnected  42 1"},
        {QByteArray("\x44", 1), "onSessionExpireInfo 0 0"},
        {QByteArray("\x43", 1), "onBecomeOrganizer"},
        {QByteArray("\x4a", 1), "onReqStopPresenter"},
        {QByteArray("\x4b", 1), "onRespStopPresenterOK"},
        {QByteArray("\x4c", 1), "onReqStartPresenter"},
        {QByteArray("\x4d", 1), "onRespStartPresenterOK"},
        {QByteArray("\x4e", 1), "onRespStartPresenterFail"},
    };
    // A fresh listener per case makes each packet produce exactly its own single call, with
    // nothing carried over from earlier cases.
    for (const Case& c : cases) {
        RecordingListener fresh;
        session.setEventListener(&fresh);
        control(c.packet);
        EXPECT_EQ(fresh.calls(), QStringList{QString::fromLatin1(c.call)})
            << c.packet.toHex().constData();
    }
    // Listeners are swapped per case, but session fields persist, so these values come from the
    // cases above.
    EXPECT_EQ(session.organizerId, 7);
    EXPECT_EQ(session.presenterId, 7);
    EXPECT_TRUE(session.organizer);
}

TEST_F(SessionDispatchTest, JoinAndLeaveCountViewersAndLeaveCancelsTransfersFirst) {
    control(QByteArray("\x3c\x80"
                       "12\0"
                       "00410042\0"
                       "\0",
                       16));
    control(QByteArray("\x3d\x00"
                       "12\0"
                       "0041\0",
                       10));
    // Leaving party 12 cancels its sending transfers and then its receiving ones, before the
    // listener hears of the leave.
    EXPECT_EQ(transfers.all(), (QStringList{"send cancel 12", "receive cancel 12"}));
    EXPECT_TRUE(listener.has("onPartyLeft A 12 0"));
    // The recorder sees +1 for the join and -1 for the leave.
    EXPECT_EQ(recorder.events.filter("viewers"), (QStringList{"viewers 1", "viewers -1"}));
}

TEST_F(SessionDispatchTest, PingsAreAnsweredWithTheSameBytesAndRecordedInOrder) {
    QSharedPointer<PData> ping = packet(QByteArray("\x01"
                                                   "20260101120000\0",
                                                   16));
    session.onControlData(ping);
    // The ping is answered by rewriting the first byte of the same packet object in place. The
    // recorder sees the request and then the answer, which differ only in that first byte.
    EXPECT_EQ(ping->data.items[0], RESP_CONTROL_PONG);
    ASSERT_EQ(recorder.events.size(), 2);
    EXPECT_EQ(recorder.events[0], QStringLiteral("control 013230323630313031313230303030") + "00");
    EXPECT_EQ(recorder.events[1], QStringLiteral("control 023230323630313031313230303030") + "00");
    EXPECT_TRUE(session.controlChannel.hasDataToSend());

    LogCapture log;
    QSharedPointer<PData> screenPing = packet(bytes({REQ_SCREEN_PING}));
    session.onScreenData(screenPing);
    EXPECT_EQ(screenPing->data.items[0], RESP_SCREEN_PONG);
    EXPECT_EQ(recorder.events.mid(2), (QStringList{"screen e0", "screen e1"}));
    EXPECT_TRUE(session.screenChannel.hasDataToSend());
    EXPECT_TRUE(log.count("REQ_SCREEN_PING -> REQ_SCREEN_PONG: ") > 0);
}

// Lock and unlock only flip the flag; neither makes a listener call.
TEST_F(SessionDispatchTest, LockFlagAndEmptyOrNullPackets) {
    control(bytes({REQ_LOCK_SESSION}));
    EXPECT_TRUE(session.sessionLocked);
    control(bytes({REQ_UNLOCK_SESSION}));
    EXPECT_FALSE(session.sessionLocked);
    EXPECT_TRUE(listener.calls().isEmpty());

    recorder.events.clear();
    LogCapture log;
    // A null pointer and an empty packet are both rejected before recording, with only a log line
    // noting the empty data.
    session.onControlData(QSharedPointer<PData>());
    session.onControlData(QSharedPointer<PData>::create());
    session.onScreenData(QSharedPointer<PData>::create());
    EXPECT_TRUE(recorder.events.isEmpty());
    EXPECT_TRUE(log.count("EMPTY CONTROL DATA RECEIVED!") > 0);
    EXPECT_TRUE(log.count("EMPTY SCREEN DATA RECEIVED!") > 0);
}

TEST_F(SessionDispatchTest, LeaveEndAndDisconnectOrders) {
    control(bytes({REQ_DISCONNECT_VIEWER}));
    EXPECT_EQ(listener.calls(), QStringList{"onDisconnectedByPresenter"});
    EXPECT_EQ(session.getConnectionState(), SessionCommunicator::CS_LEAVING_SESSION);
    // An order to disconnect from the presenter moves the session into leaving and records one
    // outgoing control packet.
    EXPECT_EQ(recorder.events.last(), QStringLiteral("control 06"));

    control(bytes({RESP_SESSION_END}));
    // The session-end notice records no further packet, so the last event is unchanged.
    EXPECT_EQ(recorder.events.last(), QStringLiteral("control 06"));
    EXPECT_EQ(listener.calls().last(), QStringLiteral("onSessionEnded"));

    control(bytes({RESP_PARTICIPANT_LEAVE}));
    EXPECT_EQ(session.getConnectionState(), SessionCommunicator::CS_IDLE);
    EXPECT_EQ(listener.calls().last(), QStringLiteral("onSessionLeft"));
    // Receiving the participant-leave answer closes the channel, which drops whatever was still
    // queued.
    EXPECT_FALSE(session.controlChannel.hasDataToSend()); // closing dropped the queue
}

TEST_F(SessionDispatchTest, ReceiveReturnsNothingWhenNoPacketCame) {
    QSharedPointer<PData> kept = packet(bytes({99}));
    // With nothing queued, the call returns 0 and leaves the caller's pointer and its bytes
    // untouched.
    EXPECT_EQ(session.receiveControl(kept), 0);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->data.items[0], 99);
    session.controlChannel.putIntoReceiveQueue(packet(bytes({5, 6})));
    EXPECT_EQ(session.receiveControl(kept), 2);
    EXPECT_EQ(kept->data.items[0], 5);
    session.screenChannel.putIntoReceiveQueue(QSharedPointer<PData>::create());
    // An empty packet taken from the queue also yields 0, but the caller's pointer is cleared.
    EXPECT_EQ(session.receiveScreen(kept), 0);
    EXPECT_FALSE(kept);
}

TEST_F(SessionDispatchTest, StatesOfCreateJoinLeaveAndEnd) {
    session.createSession("u", "p", " 123-456-789 ", "s", true, false);
    EXPECT_EQ(session.getConnectionState(), SessionCommunicator::CS_CREATING_SESSION);
    // Spaces and dashes are stripped from the key, so " 123-456-789 " is stored as "123456789".
    EXPECT_EQ(session.sessionKey, QStringLiteral("123456789"));
    EXPECT_TRUE(session.organizer);
    session.leaveSession();
    EXPECT_EQ(session.getConnectionState(), SessionCommunicator::CS_CANCELLING);
    session.joinSession("u", "1-2", "", "N", false);
    EXPECT_FALSE(session.organizer);
    EXPECT_EQ(session.getConnectionState(), SessionCommunicator::CS_JOINING_SESSION);
    // Asking to end while joining only marks the request and records a control packet; the state
    // stays joining.
    session.endSession();
    EXPECT_TRUE(session.isEndRequested());
    EXPECT_EQ(session.getConnectionState(), SessionCommunicator::CS_JOINING_SESSION);
    EXPECT_EQ(recorder.events.last(), QStringLiteral("control 08"));
    session.supplyPassword("secret");
    EXPECT_TRUE(session.isPasswordSupplied());
    EXPECT_EQ(session.sessionPassword, QStringLiteral("secret"));
}

} // namespace
