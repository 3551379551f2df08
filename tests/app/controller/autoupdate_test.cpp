// The update check end to end: the controller asks the fake web service for the update file at
// the address in the settings, and the answer reaches the settings page, the main window and the
// quit-time flag.
#include "app/controller/applicationstate.h"
#include "runtime/xmlitem.h"
#include "tests/app/dialoguser.h"
#include "tests/app/webservicerig.h"
#include "tests/support/catalogueservice.h"
#include "tests/support/loopback.h"
#include "ui/settings/settingspanel.h"
#include "webservice/autoupdate.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <atomic>

namespace {

using dialoguser::DialogUser;
using dialoguser::press;
using dialoguser::serveUntil;

// The controller as the web-service client's host, counting the update check's outcomes on
// their way to the controller's routing.
class UpdateHost : public ControllerHost {
public:
    using ControllerHost::ControllerHost;
    // The base class routes the reply first, so answers rises only after the controller has
    // handled the update check. Replies of every other kind go uncounted.
    void onCommThreadWebResponse(QSharedPointer<SessionRequest> request, int code) override {
        ControllerHost::onCommThreadWebResponse(request, code);
        if (request->kind == CommThread::CHECK_FOR_UPDATES)
            ++answers;
    }

    int answers = 0;
};

// Only visible top-level widgets named noNewVersionBox are counted. Each comparison adds 0 or 1.
int noNewVersionBoxes() {
    int n = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        n += widget->objectName() == QLatin1String("noNewVersionBox") && widget->isVisible();
    return n;
}

// Closes every such box and then runs pending deferred deletions, so widgets already scheduled for
// deletion are gone before the next test counts boxes.
void closeBoxes() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("noNewVersionBox"))
            widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The fixture replaces the host with the counting UpdateHost, registers a settings panel and makes
// the fake service answer the update path with updateFile.
class UpdateCheckTest : public WebServiceRig {
protected:
    void SetUp() override {
        WebServiceRig::SetUp();
        ApplicationSettings::Instance()->setAutoDeleteOnQuit(false);
        host.reset(new UpdateHost(*controller));
        window = MainWindow::Instance();
        settings = QSharedPointer<SettingsPanel>::create();
        window->registerPanel(settings);
        service.setGetHandler(QString::fromLatin1(CatalogueService::UPDATE_PATH),
                              [this](const FakeWebService::Query&) {
                                  ++served;
                                  return updateFile;
                              });
    }
    void TearDown() override {
        closeBoxes();
        window->hide();
        settings.clear();
        window.clear();
        WebServiceRig::TearDown();
        // The quit flag lives on a singleton that outlasts the fixture, so it is reset again after
        // the rig is gone.
        ApplicationSettings::Instance()->setAutoDeleteOnQuit(false);
    }
    // The update address must be in the settings file before start, which is where the
    // controller's client gets its addresses.
    void startWith(const QString& updates) {
        QSettings file(home.settingsFile(), QSettings::IniFormat);
        file.setValue(QStringLiteral("AddressOfUpdates"), updates);
        file.sync();
        rememberDirect();
        start(service.url(), service.url(), host.get());
    }
    void startAtService() { startWith(service.address(QString())); }
    // Builds the settings page under the central widget each time it is called. qobject_cast
    // yields null if the created widget is not a SettingsWidget.
    SettingsWidget* page() {
        return qobject_cast<SettingsWidget*>(settings->createWidget(window->centralWidget()));
    }
    // page() is called first so that the button exists, then the button is found by object name
    // under the window.
    QPushButton* button() {
        page();
        return window->findChild<QPushButton*>(QStringLiteral("m_btnCheckForUpdates"));
    }
    // answers is cumulative across the test, so n is the total number of update replies expected
    // so far. The wait lasts up to 30000.
    bool answered(int n) { return serveUntil([&] { return host->answers >= n; }, 30000); }

    std::unique_ptr<UpdateHost> host;
    QSharedPointer<MainWindow> window;
    QSharedPointer<SettingsPanel> settings;
    QByteArray updateFile = "<update><version>5.3.0</version></update>";
    std::atomic<int> served{0};
};

TEST(UpdateVersionOrder, FieldsCompareAsNumbersAndAnEmptySideDecidesAlone) {
    struct Case {
        const char* candidate;
        const char* own;
        bool newer;
    };
    const Case cases[] = {
        {"5.3.1", "5.3.0", true},   {"5.10.0", "5.3.0", true}, {"5.3.0", "5.3.0", false},
        {"5.2.9", "5.3.0", false},  {"6", "5.3.0", true},      {"5.3", "5.3.0", false},
        {"5.3.0.1", "5.3.0", true}, {"5.3.0b", "5.3.0", true}, {"5.3.a", "5.3.b", false},
        {"", "5.3.0", false},       {"1.0", "", true},         {"", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoUpdate::isNewerVersion(QString::fromLatin1(c.candidate),
                                             QString::fromLatin1(c.own)),
                  c.newer)
            << c.candidate << " against " << c.own;
}

// The answer's elements, as the reply routing hands them over, against version 5.3.0.
TEST_F(UpdateCheckTest, TheCandidateIsTheViewerVersionWhenGivenAndOnlyANewerOneMarksTheQuit) {
    struct Case {
        const char* file;
        bool newer;
    };
    // Traced: a viewer_version, when given, replaces version, so 5.3.0 with a viewer_version of
    // 5.4.0 counts as newer, and 5.4.0 with one of 5.3.0 does not. An empty viewer_version falls
    // back to version. The version attribute is also read. The mandatory element does not change
    // the result in either case.
    const Case cases[] = {
        {"<u><version>5.3.1</version></u>", true},
        {"<u><version>5.10.0</version></u>", true},
        {"<u><version>5.3.0</version></u>", false},
        {"<u><version>5.3.0</version><viewer_version>5.4.0</viewer_version></u>", true},
        {"<u><version>5.4.0</version><viewer_version></viewer_version></u>", true},
        {"<u><version>5.4.0</version><viewer_version>5.3.0</viewer_version></u>", false},
        {"<u version=\"5.3.1\"/>", true},
        {"<u><url>http://x.test/a</url></u>", false},
        {"not xml at all", false},
        {"<u><mandatory>YES</mandatory><version>5.3.0</version></u>", false},
        {"<u><mandatory>yes</mandatory><version>5.3.1</version></u>", true},
    };
    ASSERT_EQ(controller->getVersionNumber(), QStringLiteral("5.3.0"));
    for (const Case& c : cases) {
        // Nothing between the cases clears the flag, so it is reset for each one. Otherwise an
        // earlier newer case would carry over.
        ApplicationSettings::Instance()->setAutoDeleteOnQuit(false);
        XMLItem file;
        file.parse(c.file);
        // The parsed answer is handed straight to the reply handler without any request. Because
        // the button was never used, no case may show a box.
        controller->getAutoUpdate().onCommThreadResponse(file);
        EXPECT_EQ(ApplicationSettings::Instance()->isAutoDeleteOnQuit(), c.newer) << c.file;
        EXPECT_EQ(noNewVersionBoxes(), 0) << c.file;
    }
}

TEST_F(UpdateCheckTest, TheStartUpCheckIsSilentAndLeavesTheButtonAlone) {
    startAtService();
    // The button is disabled before the check to show that a start-up answer does not enable it
    // again.
    button()->setEnabled(false);
    controller->checkForUpdate();
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(served.load(), 1);
    EXPECT_EQ(noNewVersionBoxes(), 0);
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_FALSE(ApplicationSettings::Instance()->isAutoDeleteOnQuit());
}

TEST_F(UpdateCheckTest, TheButtonShowsTheBoxOnceAndEnablesTheButtonAgain) {
    startAtService();
    controller->checkForUpdate();
    ASSERT_TRUE(answered(1));
    // The button stays hidden; its slot runs the check.
    EXPECT_TRUE(button()->isHidden());
    // The slot disables the button and marks the check done at once, before any reply arrives.
    page()->onBtnCheckForUpdates();
    EXPECT_FALSE(button()->isEnabled());
    EXPECT_TRUE(controller->isUpdateCheckDone());
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(served.load(), 2);
    ASSERT_TRUE(serveUntil([] { return noNewVersionBoxes() == 1; }));
    EXPECT_TRUE(button()->isEnabled());
    // Once the box has been shown, the report flag is off again, which is why the silent check
    // below adds no second box.
    EXPECT_FALSE(controller->getAutoUpdate().isReportNoUpdate());
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("noNewVersionBox")) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            ASSERT_TRUE(box);
            EXPECT_EQ(box->text(), QStringLiteral("There is no new version available!"));
            EXPECT_FALSE(box->isModal());
            // The box is not modal and belongs to the central widget, so it does not block the
            // window.
            EXPECT_EQ(box->parentWidget(), window->centralWidget());
        }
    // A later silent answer shows nothing more.
    controller->clearUpdateCheckDone();
    controller->checkForUpdate();
    ASSERT_TRUE(answered(3));
    EXPECT_EQ(noNewVersionBoxes(), 1);
}

TEST_F(UpdateCheckTest, ANewerVersionOnlyMarksTheQuitAndKeepsTheButtonDisabled) {
    updateFile = "<update><mandatory>Yes</mandatory><version>5.10.0</version></update>";
    startAtService();
    page()->onBtnCheckForUpdates();
    ASSERT_TRUE(answered(1));
    // The predicate is always false, so this only serves events for 200, giving any late box or
    // state change time to appear.
    serveUntil([] { return false; }, 200);
    EXPECT_TRUE(ApplicationSettings::Instance()->isAutoDeleteOnQuit());
    EXPECT_EQ(noNewVersionBoxes(), 0);
    EXPECT_FALSE(button()->isEnabled());
}

TEST_F(UpdateCheckTest, AFailureWithTheWindowVisibleAsksNothingAndEnablesTheButton) {
    window->show();
    DialogUser user(QStringLiteral("ConnectionFailureNotificationDialog"),
                    [&](QDialog& d) { press(d, "m_btnCancel"); });
    // The update address is a loopback port nobody listens on, so the check fails. The DialogUser
    // would cancel a failure dialog, but shown() must stay 0.
    startWith(QStringLiteral("http://127.0.0.1:%1").arg(closedLoopbackPort().getPort()));
    page()->onBtnCheckForUpdates();
    ASSERT_TRUE(answered(1));
    EXPECT_TRUE(button()->isEnabled());
    EXPECT_EQ(user.shown(), 0);
    EXPECT_EQ(noNewVersionBoxes(), 0);
    EXPECT_FALSE(ApplicationSettings::Instance()->isAutoDeleteOnQuit());
}

// The second call is made before the first answer arrives and sends nothing, because the done flag
// is already set.
TEST_F(UpdateCheckTest, TheCheckRunsOnceUntilTheDoneFlagIsCleared) {
    startAtService();
    controller->checkForUpdate();
    controller->checkForUpdate();
    ASSERT_TRUE(answered(1));
    // Events are served a further 300 so that a late second request would still be counted.
    serveUntil([] { return false; }, 300);
    EXPECT_EQ(served.load(), 1);
    controller->clearUpdateCheckDone();
    controller->checkForUpdate();
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(served.load(), 2);
}

} // namespace
