// Module messages as the two listeners route them on the session thread: one row per code and
// case, (side, sender, payload) giving the event posted or the answer sent; the codes only the
// presenter may send, the side a code belongs to and malformed payloads drop the message with
// one log line.
#include "tests/app/moduletap.h"

#include "app/sessionevents/chattextevent.h"
#include "app/sessionevents/customevent.h"
#include "app/sessionevents/moduledispatch.h"
#include "app/sessionevents/participantmessages.h"
#include "runtime/polimorfevent.h"
#include "runtime/text.h"
#include "session/sessioncommands.h"
#include "tests/support/logcapture.h"

#include <QCoreApplication>

#include <thread>

namespace {

using ModuleDispatch::Side;
using namespace ParticipantMessages;

// What reached the controller: a custom event's code, sender and payload copy, or a chat text.
struct Heard {
    // The custom event's code, or 61 when the record comes from a chat text event, so rows can
    // name chat with its module code.
    int code = 0;
    // Starts at -1 so a record whose sender was never set cannot pass for sender 0.
    int sender = -1;
    quint64 value1 = 0;
    QByteArray copy;
    QString chatText;
    int chatRecipient = 0;
};

// Takes the controller's events before its event switch does.
class Catcher : public QObject {
public:
    // The filter stays only while this Catcher lives: Qt removes a filter when its object is
    // destroyed. Each test or row therefore builds a fresh one.
    explicit Catcher(QObject* target) { target->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == CustomEvent::registeredType()) {
            PolimorfEvent::takeOver();
            const auto* custom = static_cast<CustomEvent*>(event);
            Heard heard{custom->getCode(), custom->getSender(), custom->getValue1(), {}, {}, 0};
            // The payload pointer may be null. When it is set, getValue2 gives its length in
            // bytes, and the bytes are copied so the record owns them apart from the event.
            if (custom->payload())
                heard.copy = QByteArray(custom->payload(), int(custom->getValue2()));
            events.push_back(heard);
            // Returning true stops the event before the controller handles it, so the test sees
            // what was posted without running its effects.
            return true;
        }
        // A polymorphic event that is not a ChatTextEvent falls through to return false and still
        // reaches the controller.
        if (event->type() == PolimorfEvent::registeredType()) {
            PolimorfEvent::takeOver();
            if (const auto* chat = dynamic_cast<ChatTextEvent*>(event)) {
                Heard heard;
                heard.code = 61;
                heard.sender = chat->getSender();
                heard.chatText = chat->getText();
                heard.chatRecipient = chat->getRecipient();
                events.push_back(heard);
                return true;
            }
        }
        return false;
    }
    std::vector<Heard> events;
};

// The recipient's number followed at once by the text bytes. The chat rows use it, and so do the
// cases that cut or pad the text.
QByteArray chatPayload(qint32 recipient, const QByteArray& text) {
    return numberPayload(recipient) + text;
}

// The address a URL push carries, run through Text::encode and kept as Latin-1 bytes.
QByteArray wire(const char* text) {
    return Text::encode(QString::fromLatin1(text)).toLatin1();
}

// The order of calls is: as() fixes the local role, route() delivers one message, and served()
// hands back what the controller was posted.
class Routing : public ControllerModules {
protected:
    void SetUp() override {
        ControllerModules::SetUp();
        listTheCast();
    }
    // presenterId is set to kPresenter on both sides, so the checks on who may send a code always
    // compare against that id. Only the local identity and role change.
    void as(Side side) {
        if (side == Side::Presenter) {
            identity(kPresenter, kOrganizer);
            controller->setSessionRoleForTests(true, false);
        } else {
            identity(kOwn, kOrganizer);
            controller->setSessionRoleForTests(false, true);
        }
        session().presenterId = kPresenter;
    }
    // On a thread of its own, as the session thread delivers module messages.
    void route(Side side, int sender, int code, const QByteArray& bytes) {
        // Capturing by reference holds because the thread is joined before route returns.
        std::thread thread([&] {
            ModuleDispatch::route(*controller, side, sender, static_cast<unsigned char>(code),
                                  reinterpret_cast<const unsigned char*>(bytes.constData()),
                                  bytes.size());
        });
        thread.join();
    }
    // Posted events for the controller are delivered here on the test thread, through the Catcher.
    // The swap empties catcher.events, so the next call starts from nothing.
    std::vector<Heard> served(Catcher& catcher) {
        QCoreApplication::sendPostedEvents(controller.data());
        std::vector<Heard> all;
        all.swap(catcher.events);
        return all;
    }
};

// One routing case. When event is nonzero, exactly one event of that code is expected. When sent
// is empty, no module message may go out.
struct Row {
    const char* what;
    Side side;
    int sender;
    int code;
    QByteArray payload;
    // The event posted (0: none); for 61 the chat text event.
    int event;
    // Module messages answered at once, "code>recipient".
    QStringList sent;
    // Whether the message was dropped with its log line.
    bool dropped;
};

TEST_F(Routing, EachCodeGoesWhereItsSideAndSenderAllow) {
    // The mood row's payload, kept so the row stays on one line.
    const QByteArray status = utf16("6;2;1");
    const std::vector<Row> rows = {
        {"60 URL push from the presenter", Side::Viewer, kPresenter, 60, wire("http://a.example/"),
         106, {}, false},
        {"60 URL push from a viewer", Side::Viewer, kViewer, 60, wire("http://a.example/"), 0, {},
         true},
        {"60 URL push without address", Side::Viewer, kPresenter, 60, QByteArray(), 0, {}, true},
        {"60 URL push heard while presenting", Side::Presenter, kPresenter, 60, wire("http://a/"),
         0, {}, true},
        {"61 chat", Side::Viewer, kViewer, 61, chatPayload(1, utf16("#ff00006[Ann] Hi")), 61, {},
         false},
        {"61 chat on the presenter", Side::Presenter, kViewer, 61, chatPayload(4, utf16("x")), 61,
         {}, false},
        {"61 chat empty", Side::Viewer, kViewer, 61, QByteArray(), 0, {}, true},
        {"61 chat with a short number", Side::Viewer, kViewer, 61, QByteArray("\0\0\1", 3), 0, {},
         true},
        {"61 chat number without text", Side::Viewer, kViewer, 61, numberPayload(1), 0, {}, true},
        {"61 chat text of a zero unit only", Side::Viewer, kViewer, 61,
         chatPayload(1, QByteArray(2, '\0')), 0, {}, true},
        {"62 group chat allowed by the presenter", Side::Viewer, kPresenter, 62, QByteArray(), 111,
         {}, false},
        {"62 group chat allowed by a viewer", Side::Viewer, kViewer, 62, QByteArray(), 0, {}, true},
        {"62 heard while presenting", Side::Presenter, kPresenter, 62, QByteArray(), 0, {}, true},
        {"63 group chat disallowed by the presenter", Side::Viewer, kPresenter, 63, QByteArray(),
         112, {}, false},
        {"63 group chat disallowed by the organizer", Side::Viewer, kOrganizer, 63, QByteArray(), 0,
         {}, true},
        {"64 asked while presenting", Side::Presenter, kViewer, 64, QByteArray(), 0,
         {QStringLiteral("62>6")}, false},
        {"64 heard while viewing", Side::Viewer, kViewer, 64, QByteArray(), 0, {}, true},
        {"65 mood", Side::Viewer, kViewer, 65, status, 350, {}, false},
        {"65 mood without its status", Side::Viewer, kViewer, 65, utf16("6"), 0, {}, true},
        {"65 mood that is no number", Side::Viewer, kViewer, 65, utf16("six;2;1"), 0, {}, true},
        {"65 mood empty", Side::Viewer, kViewer, 65, QByteArray(), 0, {}, true},
        {"66 rename", Side::Presenter, kViewer, 66, utf16("6,1,Ann, B"), 351, {}, false},
        {"66 rename without its fields", Side::Viewer, kViewer, 66, utf16("6;Ann"), 0, {}, true},
        {"67 asks for control", Side::Presenter, kViewer, 67, QByteArray(), 31, {}, false},
        {"68 holder from the presenter", Side::Viewer, kPresenter, 68, utf16("6;start;m"), 114, {},
         false},
        {"68 holder from the organizer", Side::Viewer, kOrganizer, 68, utf16("6;stop;m"), 114, {},
         false},
        {"68 holder from a viewer", Side::Viewer, kViewer, 68, utf16("6;start;m"), 0, {}, true},
        {"68 holder text without its fields", Side::Viewer, kPresenter, 68, utf16("6"), 0, {},
         true},
        {"68 holder with another word", Side::Viewer, kPresenter, 68, utf16("6;go;m"), 0, {}, true},
        {"69 call information", Side::Viewer, kViewer, 69, utf16("0800 1"), 115, {}, false},
        {"71 drawing allowed by the presenter", Side::Viewer, kPresenter, 71, QByteArray(), 118, {},
         false},
        {"71 drawing allowed by a viewer", Side::Viewer, kViewer, 71, QByteArray(), 0, {}, true},
        {"71 heard while presenting", Side::Presenter, kPresenter, 71, QByteArray(), 0, {}, true},
        {"72 drawing withdrawn by the presenter", Side::Viewer, kPresenter, 72, QByteArray(), 119,
         {}, false},
        {"72 drawing withdrawn by a viewer", Side::Viewer, kViewer, 72, QByteArray(), 0, {}, true},
        {"73 drawing on the presenter", Side::Presenter, kViewer, 73, QByteArray(20, 'g'), 120, {},
         false},
        {"73 drawing heard while viewing", Side::Viewer, kViewer, 73, QByteArray(20, 'g'), 0, {},
         true},
        {"73 drawing empty", Side::Presenter, kViewer, 73, QByteArray(), 0, {}, true},
        {"74 pointer taken by the presenter", Side::Viewer, kPresenter, 74, QByteArray(), 121, {},
         false},
        {"74 pointer taken by a viewer", Side::Viewer, kViewer, 74, QByteArray(), 0, {}, true},
        {"75 colour from the organizer", Side::Viewer, kOrganizer, 75,
         colorPayload(6, QColor(1, 2, 3)), 122, {}, false},
        {"79 colour asked of the organizer", Side::Presenter, kViewer, 79,
         colorPayload(6, QColor(1, 2, 3)), 128, {}, false},
        {"80 audio status", Side::Viewer, kViewer, 80, utf16("6;1;0"), 129, {}, false},
        {"80 audio status without its status", Side::Viewer, kViewer, 80, utf16("x"), 0, {}, true},
        {"81 audio command", Side::Viewer, kOrganizer, 81, utf16("1;2"), 130, {}, false},
        {"82 audio query", Side::Presenter, kViewer, 82, QByteArray(), 131, {}, false},
        {"83 audio answer", Side::Viewer, kOrganizer, 83, utf16("2;1"), 132, {}, false},
        {"90 telephone started", Side::Viewer, kOrganizer, 90, QByteArray(), 133, {}, false},
        {"92 telephone ended", Side::Presenter, kViewer, 92, QByteArray(), 134, {}, false},
        {"91 telephone start confirmed", Side::Presenter, kViewer, 91, QByteArray(), 0, {}, false},
        {"93 telephone end confirmed", Side::Presenter, kViewer, 93, QByteArray(), 0, {}, false},
        {"77 is not this client's", Side::Viewer, kPresenter, 77, QByteArray(), 0, {}, false},
        {"5 is not this client's", Side::Presenter, kViewer, 5, QByteArray("zz"), 0, {}, false},
    };
    // Rows 91, 93, 77 and 5 expect no event, no answer and no log line: a code this client ignores
    // is neither handled nor reported.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        as(row.side);
        // Throws away whatever earlier rows or setup sent, so the comparison below sees only this
        // row's answers.
        tap.taken();
        // A fresh Catcher and LogCapture for each row keep the events and log lines of one row out
        // of the next.
        Catcher catcher(controller.data());
        LogCapture log;
        route(row.side, row.sender, row.code, row.payload);
        const std::vector<Heard> heard = served(catcher);
        EXPECT_EQ(routes(tap.taken()), row.sent);
        if (row.event) {
            // ASSERT stops the row before heard[0] is read when the count is wrong.
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0].code, row.event);
        } else {
            EXPECT_TRUE(heard.empty());
        }
        // Only a count of exactly one passes for dropped rows, so a second log line fails the row
        // as well. On failure the captured messages are printed.
        EXPECT_EQ(log.count(QStringLiteral("dropped")), row.dropped ? 1 : 0) << log.messages().join('\n').toStdString();
    }
}

// Three messages are routed before one served() call, so this also checks that posted events keep
// their order.
TEST_F(Routing, PayloadEventsKeepTheirSenderAndACopy) {
    as(Side::Viewer);
    Catcher catcher(controller.data());
    const QByteArray status = utf16("6;3;1");
    route(Side::Viewer, kViewer, 65, status);
    route(Side::Viewer, kOrganizer, 90, QByteArray("t"));
    route(Side::Presenter, kViewer, 67, QByteArray());
    const std::vector<Heard> heard = served(catcher);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].sender, kViewer);
    EXPECT_EQ(heard[0].copy, status);
    EXPECT_EQ(heard[1].sender, kOrganizer);
    EXPECT_EQ(heard[1].copy, QByteArray("t"));
    // The request for control carries its asker as the first value.
    EXPECT_EQ(int(qint64(heard[2].value1)), kViewer);
}

// Each case routes the same recipient 7 and sender, so only the text cut differs.
TEST_F(Routing, ChatTextEndsAtItsZeroUnitOrThePayloadsEnd) {
    as(Side::Viewer);
    struct Case {
        const char* what;
        QByteArray payload;
        QString text;
    };
    // Two whole 16-bit units, H and i, then a single '!' byte. That byte cannot form a unit and is
    // left out, giving "Hi".
    QByteArray odd = chatPayload(7, QByteArray("H\0i\0", 4));
    odd.append('!');
    QByteArray unterminated = chatPayload(7, QByteArray("H\0i\0", 4));
    // The units are H, 0, i, 0. The text stops at the first zero unit, giving "H" though an i
    // follows.
    QByteArray early = chatPayload(7, QByteArray("H\0\0\0i\0\0\0", 8));
    const std::vector<Case> cases = {
        {"terminated", chatPayload(7, utf16("Hi")), QStringLiteral("Hi")},
        {"an odd last byte", odd, QStringLiteral("Hi")},
        {"no terminator", unterminated, QStringLiteral("Hi")},
        {"a zero unit inside", early, QStringLiteral("H")},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Catcher catcher(controller.data());
        route(Side::Viewer, kViewer, 61, each.payload);
        const std::vector<Heard> heard = served(catcher);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].chatText, each.text);
        EXPECT_EQ(heard[0].chatRecipient, 7);
        EXPECT_EQ(heard[0].sender, kViewer);
    }
}

// The answer follows the status set just before each request: false gives 63 and true gives 62,
// both sent back to the asker.
TEST_F(Routing, GroupChatStatusAnswersWhatThePresenterDecided) {
    as(Side::Presenter);
    controller->setGroupChatStatus(false);
    route(Side::Presenter, kViewer, 64, QByteArray());
    controller->setGroupChatStatus(true);
    route(Side::Presenter, kViewer, 64, QByteArray());
    EXPECT_EQ(routes(tap.taken()), (QStringList{"63>6", "62>6"}));
}

// The viewer's 22 is routed too, so the expected list also shows that a viewer's settings post
// nothing.
TEST_F(Routing, ChangedSettingsFromTheOrganizerAreFollowedByTheirRefresh) {
    as(Side::Viewer);
    Catcher catcher(controller.data());
    route(Side::Viewer, kOrganizer, 22, QByteArray("<xml/>"));
    route(Side::Viewer, kViewer, 22, QByteArray("<xml/>"));
    std::vector<int> codes;
    // Reads catcher.events directly instead of calling served(). The effect is the same here,
    // since the Catcher is not reused.
    QCoreApplication::sendPostedEvents(controller.data());
    for (const Heard& each : catcher.events)
        codes.push_back(each.code);
    // The load is queued first; the refresh event follows only the organizer's.
    EXPECT_EQ(codes, std::vector<int>{29});
}

} // namespace
