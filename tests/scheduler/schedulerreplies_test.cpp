// The web service's answers to the scheduled-session list: the replies as one table of code and
// err_code (rows, the current row, notices, tray notices, boxes and reloads), the failures, and
// the records' ownership (ASan's leak check watches every row of the table).
#include "tests/scheduler/schedulerfixture.h"
#include "tests/support/logcapture.h"

#include <QLabel>

namespace {

// loadThree() gives these keys start days 20, 21 and 22, so rows are listed A, B, C.
const QString A = QStringLiteral("100000001");
const QString B = QStringLiteral("100000002");
const QString C = QStringLiteral("100000003");

class SchedulerRepliesTest : public SchedulerFixture {
protected:
    // Three listed sessions, one after the other: A, B, C.
    void loadThree() {
        load({session(A, reading(2026, 12, 20, 9, 0)), session(B, reading(2026, 12, 21, 9, 0)),
              session(C, reading(2026, 12, 22, 9, 0))});
    }
    // Makes the row holding key the current item, using the row index that findReservation()
    // returns.
    void selectKey(const QString& key) {
        list->tree()->setCurrentItem(list->tree()->topLevelItem(list->findReservation(key)));
    }
};

// Which request, if any, went out before the reply under test.
enum class Sent { None, New, Update, Delete };

struct ReplyCase {
    const char* name;
    // Passed to onCommThreadResponse as it stands: 0 is the list, 1 new, 2 update and 3 delete in
    // the table below.
    int code;
    // The err_code text of the reply; "-1" is the success case in each table row.
    const char* err;
    // The record that went with the request, and how it went.
    Sent sent;
    std::function<ReservationData*()> record;
    // Code 1: the key the service gave.
    QString givenKey;
    // Expected outcome: rows in listed order, and current as the current key, where "*" skips that
    // check. trays and boxes are the tray notices and message boxes, reloads the list requests
    // caused, and errorNotice whether the error notice shows.
    QStringList rows;
    QString current;
    QStringList trays;
    QStringList boxes;
    int reloads;
    bool errorNotice;
};

// Both err_code 1 and err_code 9 on a new session lead to this same tray text.
const QString kServerError = QStringLiteral("Unable to schedule the session. Server error.");

// For example, "update moves the row" gives A the 23rd, after C's 22nd, so A is re-sorted to the
// end as B, C, A and made current.
TEST_F(SchedulerRepliesTest, EveryReplyLeavesTheRowsNoticesAndBoxesItNames) {
    const QList<ReplyCase> cases = {
        {"new, listed at its place and not current", 1, "-1", Sent::New,
         [] { return session(QString(), reading(2026, 12, 19, 9, 0)); }, "100000009",
         {"100000009", A, B, C}, "", {}, {}, 0, false},
        {"new with a key already listed: no second row, that row current", 1, "-1", Sent::New,
         [] { return session(QString(), reading(2026, 12, 19, 9, 0)); }, B, {A, B, C}, B, {}, {},
         0, false},
        {"new, server error 1", 1, "1", Sent::New,
         [] { return session(QString(), reading(2026, 12, 19, 9, 0)); }, "", {A, B, C}, "",
         {kServerError}, {}, 0, false},
        {"new, server error 9", 1, "9", Sent::New,
         [] { return session(QString(), reading(2026, 12, 19, 9, 0)); }, "", {A, B, C}, "",
         {kServerError}, {}, 0, false},
        {"new, the limit", 1, "5", Sent::New,
         [] { return session(QString(), reading(2026, 12, 19, 9, 0)); }, "", {A, B, C}, "", {},
         {"You have reached the scheduled sessions limit."}, 0, false},
        {"update moves the row and makes it current where it now stands", 2, "-1", Sent::Update,
         [] { return session(A, reading(2026, 12, 23, 9, 0)); }, "", {B, C, A}, A, {}, {}, 0,
         false},
        {"update of a key no longer listed adds nothing", 2, "-1", Sent::Update,
         [] { return session("100000007", reading(2026, 12, 23, 9, 0)); }, "", {A, B, C}, "", {},
         {}, 0, false},
        {"update of a deleted session reloads and tells", 2, "3", Sent::Update,
         [] { return session(A, reading(2026, 12, 23, 9, 0)); }, "", {A, B, C}, "", {},
         {"Update failed because the session has been deleted."}, 1, false},
        {"update to a time already scheduled", 2, "4", Sent::Update,
         [] { return session(A, reading(2026, 12, 23, 9, 0)); }, "", {A, B, C}, "",
         {"Unable to schedule the session. This session has already been scheduled."}, {}, 0,
         false},
        {"update of a running session reloads and tells", 2, "14", Sent::Update,
         [] { return session(A, reading(2026, 12, 23, 9, 0)); }, "", {A, B, C}, "", {},
         {"Update failed because the session is running at the moment."}, 1, false},
        {"delete removes that row only", 3, "-1", Sent::Delete, nullptr, "", {A, C}, "*", {}, {},
         0, false},
        {"delete of a session already gone reloads silently", 3, "3", Sent::Delete, nullptr, "",
         {A, B, C}, B, {}, {}, 1, false},
        {"delete of a running session reloads and tells", 3, "14", Sent::Delete, nullptr, "",
         {A, B, C}, B, {}, {"Delete failed because the session is running at the moment."}, 1,
         false},
        {"list refused: the sign-in failed", 0, "0", Sent::None, nullptr, "", {}, "", {}, {}, 0,
         true},
        {"list with another error keeps the rows", 0, "7", Sent::None, nullptr, "", {A, B, C}, "",
         {}, {}, 0, false},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same three rows, no notices or logs, and a hidden error
        // notice.
        list->clearSessionsList();
        list->errorDialog().hide();
        trays.clear();
        boxes.clear();
        requests.clear();
        loadThree();
        // reloads is checked as the number of list requests counted after this point.
        const int listsBefore = listRequests;
        ReservationData* record = nullptr;
        switch (c.sent) {
        case Sent::New:
            record = c.record();
            list->onAddReservation(record);
            EXPECT_EQ(requests, QStringList{QStringLiteral("new ")});
            break;
        case Sent::Update:
            record = c.record();
            list->onEditReservation(record);
            EXPECT_EQ(requests, QStringList{QStringLiteral("update ") + record->key});
            break;
        // Delete confirms on a selected B. answer then goes back to Ok, and the confirmation
        // question is dropped from boxes so that only the reply's own boxes are compared. The
        // record is the listed row's own data.
        case Sent::Delete:
            selectKey(B);
            answer = QMessageBox::Yes;
            list->deleteSelectedReservation();
            answer = QMessageBox::Ok;
            EXPECT_EQ(requests, QStringList{QStringLiteral("delete ") + B});
            record = list->getItemData(list->findReservation(B));
            boxes.clear();
            break;
        case Sent::None:
            break;
        }
        XMLItem reply = codeReply(c.err);
        // Only successful new sessions carry a session element with the service's key.
        if (!c.givenKey.isEmpty()) {
            auto* given = new XMLItem("session");
            given->addSubItem("key", c.givenKey.toLatin1().constData());
            reply.subItems.append(given);
        }
        // List replies are given an empty list element alongside the err_code.
        if (c.code == 0)
            reply.subItems.append(new XMLItem("list"));
        list->onCommThreadResponse(c.code, reply, record);
        // The record is read by the start page's list after this list had the reply.
        if (record && c.sent != Sent::Delete) {
            // Reading the topic touches the record after the reply, so a freed record would show
            // under ASan. After a successful delete the record belonged to the removed row, so it
            // is not read.
            EXPECT_FALSE(record->topic.isEmpty());
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(keys(), c.rows);
        if (c.current != QLatin1String("*")) {
            EXPECT_EQ(currentKey(), c.current);
        }
        EXPECT_EQ(trays, c.trays);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(listRequests - listsBefore, c.reloads);
        EXPECT_EQ(list->errorDialog().isVisibleTo(list), c.errorNotice);
        // A reload shows the loading notice until its own reply.
        EXPECT_EQ(list->loadingDialog().isVisibleTo(list), c.reloads > 0);
        if (c.reloads == 0) {
            // Without a pending reload, New is enabled again after every reply.
            EXPECT_TRUE(child<QToolButton>("m_btnNew")->isEnabled());
        }
    }
}

TEST_F(SchedulerRepliesTest, ARefusedEditLeavesTheRowsRecordAsItWas) {
    loadThree();
    ReservationData* listed = list->getItemData(0);
    // The edit travels as a separate copy. A refused reply (err 4) must leave the listed pointer,
    // its topic and its date in role 33 untouched.
    auto* copy = new ReservationData(*listed);
    copy->topic = QStringLiteral("Changed");
    copy->startLocal = reading(2026, 12, 30, 9, 0);
    list->onEditReservation(copy);
    XMLItem refused = codeReply("4");
    list->onCommThreadResponse(2, refused, copy);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->getItemData(0), listed);
    EXPECT_EQ(listed->topic, QStringLiteral("Topic 1"));
    EXPECT_EQ(role(0, 36).toString(), QStringLiteral("Topic 1"));
    EXPECT_EQ(role(0, 33).toString(), QStringLiteral("2026-12-20"));
    // A cancelled editor hands its records back too.
    list->onDontAddReservation(new ReservationData);
    list->onDontEditReservation(new ReservationData(*listed));
    QCoreApplication::processEvents();
    EXPECT_EQ(list->getItemData(0), listed);
}

TEST_F(SchedulerRepliesTest, AListReplyWithoutErrCodeKeepsTheRowsAndLogsOneLine) {
    loadThree();
    LogCapture log;
    // A list reply built with no err_code keeps the three rows, shows no error notice, hides the
    // loading notice and logs exactly one line.
    XMLItem reply = listReply({}, nullptr);
    list->onLoadingStart();
    list->onCommThreadResponse(0, reply, nullptr);
    EXPECT_EQ(keys(), (QStringList{A, B, C}));
    EXPECT_FALSE(list->errorDialog().isVisibleTo(list));
    EXPECT_FALSE(list->loadingDialog().isVisibleTo(list));
    EXPECT_EQ(log.count(QStringLiteral("without err_code")), 1);
}

TEST_F(SchedulerRepliesTest, ARecordTravellingWhileTheListReloadsStaysValid) {
    loadThree();
    selectKey(B);
    answer = QMessageBox::Yes;
    list->deleteSelectedReservation();
    // The pointer taken here belongs to the rows that the following loadThree() replaces. The
    // reply still removes B by its key, and ASan checks that the pointer was still usable.
    ReservationData* sent = list->getItemData(1);
    // A reload replaces every row while the delete is on its way.
    loadThree();
    XMLItem deleted = codeReply("-1");
    list->onCommThreadResponse(3, deleted, sent);
    QCoreApplication::processEvents();
    EXPECT_EQ(keys(), (QStringList{A, C}));
}

TEST_F(SchedulerRepliesTest, TheDialInListIsReadOnSuccessAndAskedAgainAfterASecondOtherwise) {
    userName = QStringLiteral("olga");
    granted = {Permissions::INTEGRATION_PHONE_SERVICE};
    XMLItem failed("xml");
    failed.addSubItem("reason", "Failure");
    // A failed dial-in reply asks again after 1000 ms, first with retry count 0.
    list->onCommThreadResponse(61, failed, nullptr);
    EXPECT_EQ(fireTimers(), QList<int>{1000});
    EXPECT_EQ(telcoRetries, QList<int>{0});

    XMLItem success("xml");
    success.addSubItem("reason", "Success");
    auto* entries = new XMLItem("telco_list");
    auto* entry = new XMLItem("entry");
    entry->addSubItem("abb", "DE");
    entry->addSubItem("name", "Germany");
    entry->addSubItem("num", "+49 30 1234");
    entries->subItems.append(entry);
    success.subItems.append(entries);
    // On success each entry's num goes into TelcoList's phone numbers, the retry count resets, and
    // no timer is armed.
    list->onCommThreadResponse(61, success, nullptr);
    EXPECT_EQ(TelcoList::Instance()->phoneNumbers, QList<QString>{QStringLiteral("+49 30 1234")});
    EXPECT_EQ(list->telcoRetryCount(), 0);
    EXPECT_TRUE(timers.empty());
}

TEST_F(SchedulerRepliesTest, AFailedRequestOffersRetryOrClosesThePanel) {
    panel->showPanel();
    ASSERT_TRUE(panel->isVisible());
    const int asked = listRequests;
    XMLItem none;
    // Retry asks at once, although the last request is not 600 seconds old.
    answer = QMessageBox::Retry;
    // A failed list request shows a Warning box with Retry and asks again at once, inside the
    // 600-second window.
    list->onCommThreadError(0, none, nullptr, 5);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Unable to communicate with the server.")});
    EXPECT_EQ(boxIcons.last(), QMessageBox::Warning);
    EXPECT_EQ(listRequests, asked + 1);
    EXPECT_TRUE(panel->isVisible());
    // A failed update's record goes back, and Cancel closes the panel.
    answer = QMessageBox::Cancel;
    auto* copy = session(A, reading(2026, 12, 23, 9, 0));
    list->onEditReservation(copy);
    // Cancel on a failed update hides the panel and the loading notice; the update's record is
    // handed back to the list.
    list->onCommThreadError(2, none, copy, 5);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(list->loadingDialog().isVisibleTo(list));
    // The dial-in list asks again after a second, without a box.
    boxes.clear();
    timers.clear();
    // A failed dial-in request shows no box and only arms the one-second retry timer.
    list->onCommThreadError(61, none, nullptr, 5);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(fireTimers(), QList<int>{1000});
    QCoreApplication::processEvents();
}

} // namespace
