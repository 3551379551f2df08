// The scheduler panel (10) registered in the program's main window on a real X server. With three
// listed sessions, xdotool double-clicks a session that is not running, the session worker (a
// recording object on a thread of its own) receives the start with that row's key, and its
// closing signal closes the panel. In the editor of a new session xdotool types a topic and a
// reminder address and clicks Save: a wrong address is refused, a right one goes out with the
// new session.
#include "app/application/application.h"
#include "app/controller/vesk.h"
#include "config/permissions.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "scheduler/scheduledsessionedit.h"
#include "scheduler/schedulerpanel.h"
#include "scheduler/schedulerservices.h"
#include "scheduler/schedulersessionslist.h"
#include "tests/app/x11/runprogram.h"
#include "tests/config/configtestsupport.h"
#include "tests/support/serveevents.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QMutexLocker>
#include <QProcess>
#include <QThread>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The session worker's stand-in on its own thread.
class RecordingWorker : public QObject {
    Q_OBJECT
public:
    // Each key the worker was handed, in order of arrival; written on the worker's thread and read
    // by the test on the main thread, so both sides go through the mutex.
    QStringList keys;
    // The thread the last start ran on; the test compares it with the fixture's QThread to show
    // that the queued connection delivered the start to the worker's thread and not the GUI
    // thread.
    QThread* ranOn = nullptr;
    QMutex mutex;
signals:
    void closeSchedulerSessionsList();
public slots:
    // Only the key is kept; the other three strings and the flag are ignored. The key and the
    // thread are recorded under the lock, and the close is emitted after the lock scope ends.
    void onStartSessionScheduled(QString key, QString, QString, QString, bool) {
        {
            QMutexLocker hold(&mutex);
            keys << key;
            ranOn = QThread::currentThread();
        }
        // Through the queued connection made in connectSessionWorker, this reaches the list's
        // onClose on the list's own thread, and the panel closing there is what the first test
        // waits for.
        emit closeSchedulerSessionsList();
    }
};

// Builds one row of the list reply as the sessions list reads it. An "active" of "yes" marks a
// running session, which a double click must not start. The topic goes through Text::encode, as
// the reply carries it.
XMLItem* reservation(const char* key, const char* local, const char* utc, bool active) {
    auto* item = new XMLItem("reservation");
    item->addSubItem("active", active ? "yes" : "no");
    item->addSubItem("key", key);
    item->addSubItem("topic", Text::encode(QStringLiteral("Review")).toLatin1().constData());
    item->addSubItem("start_local_time", local);
    item->addSubItem("start_time", utc);
    return item;
}

class SchedulerPanelX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        Application::installShellHooks();
        controller = Vesk::Instance();
        controller->installSessionPanelServices();
        // Every permission flag is turned on, so no feature the panel or editor checks is hidden.
        std::array<bool, Permissions::FEATURE_COUNT> all;
        all.fill(true);
        controller->getConfigurationManager().setPermissionsForTests(Permissions(all));
        // The worker is moved before the thread starts, so its queued slots run there from the
        // first event.
        worker.moveToThread(&thread);
        thread.start();
        // The current services are copied, the parts the test answers are replaced, and the set is
        // installed back for the panel to use.
        SchedulerServices services = SchedulerServices::current();
        // The replies come from the test.
        services.requestList = [] {};
        services.requestTelcoListOffline = [](int) {};
        services.connectSessionWorker = [this](SchedulerSessionsList& list) {
            QObject::connect(&list, &SchedulerSessionsList::startSessionScheduled, &worker,
                             &RecordingWorker::onStartSessionScheduled, Qt::QueuedConnection);
            QObject::connect(&worker, &RecordingWorker::closeSchedulerSessionsList, &list,
                             &SchedulerSessionsList::onClose, Qt::QueuedConnection);
        };
        services.requestNew = [this](ReservationData* record) {
            sent << record->topic + QLatin1Char(' ') + record->remindEmail;
        };
        SchedulerServices::install(services);
        // Every message box is answered Ok at once and its text kept, so no modal box waits for a
        // user and the test can check what was said.
        MessagePrompt::setAnswerer([this](QMessageBox& box) {
            boxes << box.text();
            return QMessageBox::Ok;
        });
        window = MainWindow::Instance();
        window->initMainWindow();
        panel = QSharedPointer<SchedulerPanel>::create();
        // Not among the main window's own panels in this program: registered as the driver does.
        window->registerPanel(panel);
        window->show();
        window->activateWindow();
        // Input from xdotool goes to the focused window, so nothing is clicked until this window
        // is active.
        ASSERT_TRUE(serveEventsUntil([&] { return window->isActiveWindow(); }));
    }
    void TearDown() override {
        MessagePrompt::setAnswerer({});
        // The worker's thread is quit and joined before the window and controller are torn down,
        // so no queued start is still running on it.
        thread.quit();
        thread.wait();
        window->hide();
        panel.clear();
        window.clear();
        MainWindow::Delete();
        controller.clear();
        Vesk::Delete();
        MainWindow::setHooks({});
    }

    TempHome home;
    QSharedPointer<Vesk> controller;
    QSharedPointer<MainWindow> window;
    QSharedPointer<SchedulerPanel> panel;
    QThread thread;
    RecordingWorker worker;
    QStringList sent;
    QStringList boxes;
};

// Clicks the widget at `x` from its left edge (its middle without one), half-way down.
void click(QWidget* widget, int x = -1) {
    // A negative x means the middle: for a widget 200 px wide, x = -1 gives 100. The y is always
    // half the height.
    const QPoint at = widget->mapToGlobal(
        QPoint(x < 0 ? widget->width() / 2 : x, widget->height() / 2));
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

void type(const QString& text) {
    // The 20 ms between keystrokes gives the program time to take each key.
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

TEST_F(SchedulerPanelX11Test, ADoubleClickedSessionStartsOnTheWorkerAndThePanelCloses) {
    panel->showPanel();
    SchedulerSessionsList* list = nullptr;
    ASSERT_TRUE(serveEventsUntil([&] {
        list = panel->sessionsList();
        return list && list->isVisible();
    }));
    XMLItem reply("xml");
    reply.addSubItem("err_code", "-1");
    auto* rows = new XMLItem("list");
    rows->subItems.append(reservation("111111111", "20261220090000 (UTC+01:00)",
                                      "20261220080000 (UTC+00:00)", true));
    rows->subItems.append(reservation("222222222", "20261221090000 (UTC+01:00)",
                                      "20261221080000 (UTC+00:00)", false));
    rows->subItems.append(reservation("333333333", "20261222090000 (UTC+01:00)",
                                      "20261222080000 (UTC+00:00)", false));
    reply.subItems.append(rows);
    // The reply goes straight into the list's response handler, as if the comm thread had
    // answered, with three rows whose keys are checked below.
    list->onCommThreadResponse(0, reply, nullptr);
    ASSERT_EQ(list->rowCount(), 3);
    // Serves events for 300 ms with a predicate that is never true, letting the tree lay out its
    // rows before their rectangles are mapped to the screen.
    serveEventsUntil([] { return false; }, 300);

    // The running session first: a double click starts nothing.
    QTreeWidget* tree = list->tree();
    const auto doubleClick = [&](int row) {
        // visualItemRect is in viewport coordinates, which is why the viewport, not the tree, maps
        // the centre to global ones.
        const QRect rect = tree->visualItemRect(tree->topLevelItem(row));
        const QPoint at = tree->viewport()->mapToGlobal(rect.center());
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        // Two presses 80 ms apart, close enough to count as one double click.
        xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                 QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    };
    doubleClick(0);
    // The expected outcome is that nothing happens, so there is nothing to wait for: events are
    // served for a fixed 500 ms instead.
    serveEventsUntil([] { return false; }, 500);
    {
        QMutexLocker hold(&worker.mutex);
        EXPECT_TRUE(worker.keys.isEmpty());
    }
    EXPECT_TRUE(panel->isVisible());

    // Row 1 is the first session that is not active; its key, 222222222, is the only one the
    // worker should get.
    doubleClick(1);
    ASSERT_TRUE(serveEventsUntil([&] { return !panel->isVisible(); }));
    QMutexLocker hold(&worker.mutex);
    EXPECT_EQ(worker.keys, QStringList{QStringLiteral("222222222")});
    EXPECT_EQ(worker.ranOn, &thread);
}

TEST_F(SchedulerPanelX11Test, TheEditorRefusesAWrongReminderAddressAndSendsTheNewSession) {
    panel->showPanel();
    SchedulerSessionsList* list = nullptr;
    ASSERT_TRUE(serveEventsUntil([&] {
        list = panel->sessionsList();
        return list && list->isVisible();
    }));
    // The editor is opened by call rather than by a click; only its fields are used through X.
    list->createNewReservation();
    ScheduledSessionEdit* edit = list->sessionEdit();
    ASSERT_TRUE(serveEventsUntil([&] { return edit->isVisible(); }));
    const auto field = [edit](const char* name) {
        // Fields are looked up by object name.
        return edit->findChild<QWidget*>(QLatin1String(name));
    };
    serveEventsUntil([] { return false; }, 300);

    click(field("m_Topic"));
    type(QStringLiteral("Budget review"));
    // A check box takes clicks on its box and text only.
    click(field("m_RemindMe"), 8);
    ASSERT_TRUE(serveEventsUntil([&] { return field("m_EmailAddress")->isEnabled(); }));
    auto* address = static_cast<QLineEdit*>(field("m_EmailAddress"));
    click(address);
    // Select all and BackSpace clear any text the field already holds.
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
    type(QStringLiteral("a@b.c"));
    ASSERT_TRUE(serveEventsUntil([&] { return address->text() == QLatin1String("a@b.c"); }));
    click(field("m_Save"));
    // The answerer fills boxes only when a message box is shown, so this waits for Save's refusal.
    ASSERT_TRUE(serveEventsUntil([&] { return !boxes.isEmpty(); }));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Invalid email address.")});
    EXPECT_TRUE(edit->isVisible());
    // A refused address leaves the editor open and sends nothing.
    EXPECT_TRUE(sent.isEmpty());

    click(address);
    xdotool({QStringLiteral("key"), QStringLiteral("End")});
    type(QStringLiteral("d"));
    ASSERT_TRUE(serveEventsUntil([&] { return address->text() == QLatin1String("a@b.cd"); }));
    click(field("m_Save"));
    ASSERT_TRUE(serveEventsUntil([&] { return !sent.isEmpty(); }));
    EXPECT_EQ(sent, QStringList{QStringLiteral("Budget review a@b.cd")});
    EXPECT_FALSE(edit->isVisible());
    // The accepted save shows no box, so the count stays at the one refusal.
    EXPECT_EQ(boxes.size(), 1);
}

} // namespace

#include "schedulerpanel_test.moc"
