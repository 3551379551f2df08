// The start-session panel registered in the program's main window on a real X server, used with
// xdotool as a user would: the second profile picked in the combo and Start Session clicked, and
// a session password typed and confirmed with Return; each start reaches a recording worker on a
// thread of its own.
#include "app/application/application.h"
#include "app/controller/vesk.h"
#include "config/profile.h"
#include "tests/app/x11/runprogram.h"
#include "tests/config/configtestsupport.h"
#include "tests/support/serveevents.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/qcustomcombobox.h"
#include "ui/start/startsession/ssprofilewidget.h"
#include "ui/start/startsession/startsessionpanel.h"

#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QThread>

#include <gtest/gtest.h>

#include <mutex>

namespace {

// Maps a point in the widget's coordinates to the screen; one xdotool call moves the pointer and
// clicks there.
void clickAt(QWidget* widget, const QPoint& local) {
    const QPoint at = widget->mapToGlobal(local);
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

// Records the start requests on its own thread.
class StartRecorder : public QObject {
    Q_OBJECT
public:
    // Returns a copy taken under the lock, because the slots append on the recorder's thread while
    // the test reads from the main thread.
    QStringList taken() const {
        std::lock_guard<std::mutex> hold(lock);
        return requests;
    }
public slots:
    // The flag is recorded as a number: false gives "profile 0".
    void onStartSessionUseProfile(bool standard) {
        add(QStringLiteral("profile %1").arg(standard));
    }
    void onStartSessionKey(QString key, QString password, QString name, bool strict) {
        // Brackets keep empty values visible: an empty key with password s3cret and name Ann gives
        // "key [] [s3cret] [Ann] 0".
        add(QStringLiteral("key [%1] [%2] [%3] %4").arg(key, password, name).arg(strict));
    }

private:
    void add(const QString& request) {
        std::lock_guard<std::mutex> hold(lock);
        requests << request;
    }
    // Mutable so the const taken() can lock it.
    mutable std::mutex lock;
    QStringList requests;
};

class StartPanelX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        Application::installShellHooks();
        controller = Vesk::Instance();
        controller->installSessionPanelServices();
        controller->setDisplayName(QStringLiteral("Ann"));
        ConfigurationManager& store = controller->getConfigurationManager();
        // The standard profile comes first and Workshop, with id 17, second, so picking index 1 in
        // the combo picks Workshop.
        store.createNewProfile(Profile::getStandardName(), true);
        Profile workshop;
        workshop.setID(17);
        workshop.setName(QStringLiteral("Workshop"));
        store.insertProfile(workshop);
        window = MainWindow::Instance();
        window->initMainWindow();
        start = Application::registerStartSessionPanel(*window);
        recorderThread.start();
        // The recorder is moved to the running thread; the queued connections below then deliver
        // the panel's signals there.
        recorder.moveToThread(&recorderThread);
        QObject::connect(start.data(), &StartSessionPanel::startSessionUseProfile, &recorder,
                         &StartRecorder::onStartSessionUseProfile, Qt::QueuedConnection);
        QObject::connect(start.data(), &StartSessionPanel::startSessionKey, &recorder,
                         &StartRecorder::onStartSessionKey, Qt::QueuedConnection);
        // The start button is enabled, so a click on it can send a start request.
        start->enableStartButton();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(serveEventsUntil([&] { return window->isActiveWindow(); }));
    }
    void TearDown() override {
        // The recorder's thread is quit and joined before the window and controller are torn down.
        recorderThread.quit();
        recorderThread.wait();
        window->hide();
        start.clear();
        window.clear();
        MainWindow::Delete();
        controller.clear();
        Vesk::Delete();
        MainWindow::setHooks({});
    }
    QStringList requests(int count) {
        // Waits up to 5 s for at least count requests, then returns whatever arrived, so a missing
        // or extra request shows in the comparison rather than as a timeout.
        serveEventsUntil([&] { return recorder.taken().size() >= count; }, 5000);
        return recorder.taken();
    }

    TempHome home;
    QSharedPointer<Vesk> controller;
    QSharedPointer<MainWindow> window;
    QSharedPointer<StartSessionPanel> start;
    QThread recorderThread;
    StartRecorder recorder;
};

TEST_F(StartPanelX11Test, TheSecondProfilePickedInTheComboStartsTheSession) {
    start->setWidgetState(StartSessionPanel::InstantSessions, true);
    StartSessionInstantSessionsWidget* page = start->instantSessionsPage();
    ASSERT_TRUE(page);
    QCustomComboBox* combo = page->profileStrip()->combo();
    ASSERT_TRUE(serveEventsUntil([&] { return combo->isVisible(); }));
    // The first click opens the popup; the list inside it is then waited for before its row is
    // clicked.
    clickAt(combo, combo->rect().center());
    ASSERT_TRUE(serveEventsUntil([&] { return combo->isPopupVisible(); }));
    QListWidget* list = combo->listWidget();
    ASSERT_TRUE(serveEventsUntil([&] { return list->isVisible(); }));
    // Item rectangles are in viewport coordinates, so the viewport does the mapping; item 1 is
    // Workshop.
    clickAt(list->viewport(), list->visualItemRect(list->item(1)).center());
    ASSERT_TRUE(serveEventsUntil([&] { return combo->currentIndex() == 1; }));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Workshop"));

    QPushButton* button = page->startStrip()->startButton();
    clickAt(button, button->rect().center());
    EXPECT_EQ(requests(1), QStringList{"profile 0"});
    // The picked profile's id, 17, is what the configuration now holds as selected.
    EXPECT_EQ(controller->getConfigurationManager().getSelectedProfileID(), 17);
}

TEST_F(StartPanelX11Test, ATypedSessionPasswordConfirmedWithReturnStartsTheSession) {
    start->setWidgetState(StartSessionPanel::SetPassword, true);
    StartSessionSetPasswordWidget* page = start->setPasswordPage();
    ASSERT_TRUE(page);
    auto* field = page->findChild<QLineEdit*>(QStringLiteral("m_editPassword"));
    ASSERT_TRUE(field);
    ASSERT_TRUE(serveEventsUntil([&] { return field->isVisible(); }));
    clickAt(field, field->rect().center());
    ASSERT_TRUE(serveEventsUntil([&] { return field->hasFocus(); }));
    // Typed only after the field has focus, so every key lands in it.
    xdotool({QStringLiteral("type"), QStringLiteral("s3cret")});
    ASSERT_TRUE(serveEventsUntil([&] { return field->text() == QLatin1String("s3cret"); }));
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    EXPECT_EQ(requests(1), QStringList{"key [] [s3cret] [Ann] 0"});
    // The field is emptied once the start request has gone out.
    EXPECT_TRUE(field->text().isEmpty());
}

} // namespace

#include "startpanel_test.moc"
