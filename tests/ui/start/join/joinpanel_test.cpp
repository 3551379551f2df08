// The join panel with its form and connecting view in a main window: the form's checks and its
// request on the session worker's thread, focus, refill, scaling and the error line; the
// connecting view's texts, cancel and size; the panel's conditions and profile request.
#include "config/configurationmanager.h"
#include "tests/config/configtestsupport.h"
#include "tests/support/serveevents.h"
#include "tests/ui/start/startpagestesting.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/tools.h"
#include "ui/start/join/joinsessionpanel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QTest>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <mutex>

namespace {

// The session worker's stand-in: records each request with the thread it ran on.
class RecordingWorker : public QObject {
    Q_OBJECT
public:
    // One join request as the slot received it; onOwnThread is true when the slot ran on the
    // thread stored in own.
    struct Request {
        QString key;
        QString password;
        QString name;
        bool onOwnThread;
    };
    // Set in SetUp to the worker thread before the object is moved there, so each request can be
    // compared with it.
    QThread* own = nullptr;

    // The requests come on the worker's thread and are read on the test's.
    QList<Request> taken() const {
        // Returns a copy taken under the lock, so the caller can index it while the worker thread
        // keeps appending.
        std::lock_guard<std::mutex> hold(lock);
        return requests;
    }
    void clear() {
        std::lock_guard<std::mutex> hold(lock);
        requests.clear();
    }

public slots:
    // Runs on whatever thread delivers the signal; with the queued connection made in SetUp, that
    // is the worker thread.
    void onJoinSessionKey(QString key, QString password, QString name) {
        std::lock_guard<std::mutex> hold(lock);
        requests.append({key, password, name, QThread::currentThread() == own});
    }

private:
    // Mutable so that the const taken() can lock it.
    mutable std::mutex lock;
    QList<Request> requests;
};

class JoinPanelTest : public ::testing::Test {
protected:
    // The store and its profile callback exist before the window is built, because the
    // settingsStore hook hands the window this store and profile requests count into
    // profileRequests. The panel factory returns the test's own join panel, so the window shows
    // the same object the tests drive.
    void SetUp() override {
        store = std::make_unique<ConfigurationManager>();
        ConfigurationManager::ProfileListCallbacks calls;
        calls.requestLoadProfiles = [this] { ++profileRequests; };
        store->setProfileListCallbacks(calls);
        join = QSharedPointer<JoinSessionPanel>::create();
        MainWindow::Hooks hooks;
        hooks.settingsStore = [this] { return store.get(); };
        hooks.panelFactories[Panel::PanelID::JoinSession] = [this] { return join; };
        MainWindow::setHooks(hooks);
        window = MainWindow::Instance();
        window->initMainWindow();
        window->show();
        // The thread runs and own is set before the move, so the first queued request finds the
        // worker on its thread with own to compare against.
        workerThread.start();
        worker.own = &workerThread;
        worker.moveToThread(&workerThread);
        // Queued, so a join signal emitted on the test's thread reaches the slot only through the
        // worker thread's event loop; tests must serve events before reading taken().
        QObject::connect(join.data(), &JoinSessionPanel::joinSessionKey, &worker,
                         &RecordingWorker::onJoinSessionKey, Qt::QueuedConnection);
    }
    void TearDown() override {
        // The thread stops first so no queued request lands while the panel, window and store are
        // torn down; the store goes last because the settings hook points at it.
        workerThread.quit();
        workerThread.wait();
        join.clear();
        window.clear();
        MainWindow::Delete();
        MainWindow::setHooks({});
        store.reset();
    }
    // Switching to the join state builds the form if needed; joinForm() can still be null, so
    // callers assert on it.
    JoinSessionWidget* form() {
        join->setWidgetState(JoinSessionPanel::StateJoinSession, true);
        return join->joinForm();
    }
    template <typename T> T* child(QWidget* parent, const char* name) {
        T* found = parent->findChild<T*>(QLatin1String(name));
        // Reports the missing name but still returns null, so a caller that goes on would
        // dereference it.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The boxes the form showed, answered with OK.
    QStringList answerBoxes() {
        // Each box the form raises is recorded in the boxes member and answered with OK; tests
        // read boxes afterwards rather than the returned list, which is taken before any box
        // shows.
        MessagePrompt::setAnswerer([this](QMessageBox& box) {
            boxes << box.text();
            return QMessageBox::Ok;
        });
        return boxes;
    }

    TempHome home;
    RecordingHost host;
    std::unique_ptr<ConfigurationManager> store;
    int profileRequests = 0;
    QSharedPointer<MainWindow> window;
    QSharedPointer<JoinSessionPanel> join;
    QThread workerThread;
    RecordingWorker worker;
    QStringList boxes;
};

TEST_F(JoinPanelTest, TheFormChecksTheIdAndTheNameBeforeItAsksForTheJoin) {
    struct Case {
        const char* id;
        const char* name;
        const char* box;     // null: the join is asked for
        const char* joinedAs;
    };
    const Case cases[] = {
        {"", "Ann", "Please enter a session ID.", nullptr},
        {"12345", "Ann", "Please enter a 9-digit session ID.", nullptr},
        {"12345678", "Ann", "Please enter a 9-digit session ID.", nullptr},
        {"123456789", "", "Please enter your name.", nullptr},
        {"123456789", "   ", "Please enter your name.", nullptr},
        {"123-456-789", "  Ann ", nullptr, "Ann"},
    };
    // The host's password is expected back unchanged in the accepted request.
    host.password = QStringLiteral("geheim");
    JoinSessionWidget* widget = form();
    ASSERT_NE(widget, nullptr);
    answerBoxes();
    auto* id = child<SessionIdLineEdit>(widget, "m_editSessionId");
    auto* name = child<DisplayNameLineEdit>(widget, "m_editYourName");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SCOPED_TRACE(c.name);
        boxes.clear();
        worker.clear();
        id->setSessionId(QString::fromLatin1(c.id));
        name->setText(QString::fromLatin1(c.name));
        widget->onBtnJoinSession();
        // A refused case waits only 200 ms, long enough for a stray request to show up; an
        // accepted one waits up to 5 s for the queued call. For example, "123-456-789" with "  Ann
        // " passes, and the request carries the dashed key and the trimmed name "Ann".
        serveEventsUntil([&] { return !worker.taken().isEmpty(); }, c.box ? 200 : 5000);
        if (c.box) {
            EXPECT_EQ(boxes, QStringList{QString::fromLatin1(c.box)});
            EXPECT_TRUE(worker.taken().isEmpty());
        } else {
            EXPECT_TRUE(boxes.isEmpty());
            ASSERT_EQ(worker.taken().size(), 1);
            EXPECT_EQ(worker.taken()[0].key, QStringLiteral("123-456-789"));
            EXPECT_EQ(worker.taken()[0].password, QStringLiteral("geheim"));
            EXPECT_EQ(worker.taken()[0].name, QString::fromLatin1(c.joinedAs));
        }
    }
}

TEST_F(JoinPanelTest, ReturnOrEnterInEitherFieldJoinsOnceOnTheWorkersThreadEvenWithJoinDisabled) {
    JoinSessionWidget* widget = form();
    answerBoxes();
    auto* button = child<QPushButton>(widget, "m_btnJoinSession");
    // The button is still disabled, so any request here proves that the key press joins without
    // it.
    EXPECT_FALSE(button->isEnabled()) << "no profile reply yet";
    auto* id = child<SessionIdLineEdit>(widget, "m_editSessionId");
    auto* name = child<DisplayNameLineEdit>(widget, "m_editYourName");
    // Four presses in all, both keys in both fields, each expected to give exactly one request.
    for (QWidget* field : {static_cast<QWidget*>(id), static_cast<QWidget*>(name)})
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            worker.clear();
            id->setSessionId(QStringLiteral("123456789"));
            name->setText(QStringLiteral("Ann"));
            QTest::keyClick(field, key);
            ASSERT_TRUE(serveEventsUntil([&] { return !worker.taken().isEmpty(); }));
            // After the first request arrives, another 100 ms gives a duplicate request time to
            // arrive before the count is checked.
            serveEventsUntil([] { return false; }, 100);
            ASSERT_EQ(worker.taken().size(), 1);
            EXPECT_EQ(worker.taken()[0].key, QStringLiteral("123-456-789"));
            EXPECT_EQ(worker.taken()[0].name, QStringLiteral("Ann"));
            // The request crossed to the worker thread through the queued connection.
            EXPECT_TRUE(worker.taken()[0].onOwnThread);
        }
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(JoinPanelTest, TheNinthDigitMovesTheFocusToTheNameAndAReShowRefillsTheNameKeepingTheId) {
    JoinSessionWidget* widget = form();
    auto* id = child<SessionIdLineEdit>(widget, "m_editSessionId");
    auto* name = child<DisplayNameLineEdit>(widget, "m_editYourName");
    // The name field is filled from the host's screen name when the form shows.
    EXPECT_EQ(name->text(), QStringLiteral("Ann")) << "the controller's screen name";
    id->setFocus();
    QTest::keyClicks(id, QStringLiteral("12345678"));
    // Eight digits leave the focus in the ID field; the ninth completes the ID and moves the focus
    // on.
    EXPECT_NE(widget->focusWidget(), name);
    QTest::keyClicks(id, QStringLiteral("9"));
    EXPECT_EQ(widget->focusWidget(), name);
    EXPECT_EQ(name->cursorPosition(), name->text().size());
    EXPECT_FALSE(name->hasSelectedText());

    name->setText(QStringLiteral("Bob"));
    // Hiding and showing refills the name, overwriting "Bob", while the ID keeps its formatted
    // text.
    join->hidePanel();
    join->showPanel();
    EXPECT_EQ(name->text(), QStringLiteral("Ann"));
    EXPECT_EQ(id->text(), QStringLiteral("123-456-789"));
    // Without a screen name, the logon name.
    host.screenName.clear();
    join->hidePanel();
    join->showPanel();
    EXPECT_EQ(name->text(), Tools::getOSLogonName());
}

TEST_F(JoinPanelTest, TheFormScalesByTheFactorsAndShowsItsErrorLineOnce) {
    DPITools::setScaleFactors(1.5, 1.5);
    JoinSessionWidget* widget = form();
    // At the 1.5 factors the form is 375 wide and 255 high without the error line and 315 with it,
    // so the line adds 60 pixels.
    EXPECT_EQ(widget->width(), 375);
    EXPECT_EQ(widget->heightWithoutError(), 255);
    EXPECT_EQ(widget->fullHeight(), 315);
    EXPECT_EQ(widget->height(), 255);
    auto* error = child<QLabel>(widget, "m_lblErrorMessage");
    EXPECT_FALSE(error->isVisible());

    const int before = window->height();
    widget->setShowErrorMessage(true, QStringLiteral("Session has been locked."));
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text(), QStringLiteral("Session has been locked."));
    EXPECT_EQ(widget->height(), 315);
    // The window grows by the same 60 pixels as the form.
    EXPECT_EQ(window->height(), before + 60);
    // The next height update (here the next show) hides it again.
    join->hidePanel();
    join->showPanel();
    EXPECT_FALSE(error->isVisible());
    EXPECT_EQ(widget->height(), 255);
}

TEST_F(JoinPanelTest, TheJoinButtonFollowsTheProfileReplyAlsoForAFormBuiltLater) {
    // Enabled before the form exists; the form built afterwards must take this state over.
    join->enableJoinButton();
    JoinSessionWidget* widget = form();
    auto* button = child<QPushButton>(widget, "m_btnJoinSession");
    EXPECT_TRUE(button->isEnabled());
    join->disableJoinButton();
    EXPECT_FALSE(button->isEnabled());
    // A changed profile list enables the form's button while profiles are loaded, without the flag.
    join->onProfileListChanged();
    EXPECT_FALSE(button->isEnabled()) << "no profiles loaded";
}

TEST_F(JoinPanelTest, ThePanelIsOfferedOnlyWithoutASessionAndSwitchesStatesOnlyThen) {
    EXPECT_TRUE(join->canShowInMainWindow());
    EXPECT_TRUE(join->canShowInTrayMenu());
    form();
    ASSERT_TRUE(join->isVisible());
    // With the host's state set to 2, neither the main window nor the tray menu offers the panel.
    host.state = 2;
    EXPECT_FALSE(join->canShowInMainWindow());
    EXPECT_FALSE(join->canShowInTrayMenu());
    join->setWidgetState(JoinSessionPanel::StateConnecting, true);
    EXPECT_EQ(join->getWidgetState(), JoinSessionPanel::StateConnecting);
    EXPECT_TRUE(join->isVisible()) << "neither hidden nor shown while a session runs";
    // The state value changes, but no connecting view is built while the host reports that state.
    EXPECT_EQ(join->connectingView(), nullptr);
    host.state = 0;
    // Back at state 0 the switch takes effect, and passing false hides the panel.
    join->setWidgetState(JoinSessionPanel::StateJoinSession, false);
    EXPECT_FALSE(join->isVisible());
}

TEST_F(JoinPanelTest, EveryOpeningWithoutProfilesAsksForThemAndOpensAtOnce) {
    // The profile list starts empty, so each opening goes through the profile request.
    ASSERT_TRUE(JoinSessionPanel::isProfileListEmpty());
    for (int opening = 1; opening <= 2; ++opening) {
        // Each call shows the panel at once and fires requestLoadProfiles once more, counted into
        // profileRequests: 1 after the first opening, 2 after the second.
        window->updatePanelsDependencyAction(join);
        EXPECT_TRUE(join->isVisible());
        EXPECT_EQ(profileRequests, opening);
        join->hidePanel();
    }
}

TEST_F(JoinPanelTest, TheConnectingViewTellsTheWaitKeepsItOnALanguageChangeAndCancelsPerClose) {
    // Told before the connecting state exists, so the view built next starts with the plain
    // connecting text.
    join->waitingPresenter(true);
    join->setWidgetState(JoinSessionPanel::StateConnecting, true);
    JoinConnectingWidget* view = join->connectingView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->statusText(), QStringLiteral("Connecting to the session..."))
        << "a wait told before the view existed has no effect";
    // Each state's text in the new language: the controller tells a wait only once.
    for (const bool waiting : {true, false}) {
        SCOPED_TRACE(waiting);
        join->waitingPresenter(waiting);
        const QString english = view->statusText();
        {
            // Installing the marking translator sends a language change; processing events
            // delivers it, and the view retranslates its text with a "~" prefix while keeping its
            // waiting flag.
            MarkingTranslator language("JoinConnectingWidget");
            QCoreApplication::processEvents();
            EXPECT_EQ(view->statusText(), QStringLiteral("~") + english);
            EXPECT_EQ(view->isWaitingPresenter(), waiting);
        }
        // The translator is removed when its scope ends, and the next processed change restores
        // the English text.
        QCoreApplication::processEvents();
        EXPECT_EQ(view->statusText(), english);
    }
    // A wait followed by its end returns the text to the connecting message.
    join->waitingPresenter(true);
    join->waitingPresenter(false);
    EXPECT_EQ(view->statusText(), QStringLiteral("Connecting to the session..."));

    // The title bar's close cancels, once per click; it has no roll button.
    QSignalSpy cancels(join.data(), &JoinSessionPanel::cancelJoin);
    PanelTitle* title = view->getWidgetTitle();
    // The title bar belongs to the view, and its roll button is hidden.
    EXPECT_FALSE(title->rollButton()->isVisible());
    QTest::mouseClick(title->closeButton(), Qt::LeftButton);
    QTest::mouseClick(title->closeButton(), Qt::LeftButton);
    // Each click emits cancelJoin, so two clicks give two signals.
    EXPECT_EQ(cancels.count(), 2);
    // A second switch reuses the view.
    join->setWidgetState(JoinSessionPanel::StateJoinSession, true);
    join->setWidgetState(JoinSessionPanel::StateConnecting, true);
    EXPECT_EQ(join->connectingView(), view);
}

TEST_F(JoinPanelTest, TheConnectingViewScalesAndRunsItsAnimation) {
    DPITools::setScaleFactors(2.0, 2.0);
    join->setWidgetState(JoinSessionPanel::StateConnecting, true);
    JoinConnectingWidget* view = join->connectingView();
    ASSERT_NE(view, nullptr);
    // At factor 2.0 the view is 142 high and its label sits at y 50.
    EXPECT_EQ(view->height(), 142);
    EXPECT_EQ(child<QLabel>(view, "m_lblConnectingSession")->y(), 50);
    QMovie* movie = view->animation();
    ASSERT_TRUE(movie->isValid()) << "the MNG image-format plug-in reads the animation";
    QImageReader frames(QString::fromLatin1(JoinConnectingWidget::LOADING_ANIMATION));
    int count = 0;
    // Reads frames until one fails or 100 are counted, so a looping or damaged file cannot keep
    // the loop going; more than one frame means the file is animated.
    while (frames.canRead() && !frames.read().isNull() && count < 100)
        ++count;
    EXPECT_GT(count, 1);
    // The movie is already running once the view is shown.
    EXPECT_EQ(movie->state(), QMovie::Running);
}

} // namespace

#include "joinpanel_test.moc"
