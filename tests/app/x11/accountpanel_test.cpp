// The account panel registered in the program's main window on a real X server, used with
// xdotool as a user would: a user name, Tab, a password and Return; the profile list is asked
// for 300 ms later under that account, and a refusing reply brings the panel back with its
// failure line.
#include "app/application/application.h"
#include "app/controller/vesk.h"
#include "net/http/sessionrequest.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "tests/app/x11/runprogram.h"
#include "tests/config/configtestsupport.h"
#include "tests/support/logcapture.h"
#include "tests/support/serveevents.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/start/account/accountinformationpanel.h"
#include "ui/start/account/accountinformationwidget.h"
#include "ui/start/startpanelshost.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Fixture for one account panel test. Each test gets a new controller, main window and registered
// account panel. Every message box is answered with Ok and its text is kept in boxes, so a prompt
// can't block the run and can't go unseen either.
class AccountPanelX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        Application::installShellHooks();
        controller = Vesk::Instance();
        controller->installSessionPanelServices();
        controller->getCommThread()->setHost(controller.data());
        // The stored display name, which the form starts from (storing it names the controller).
        controller->getConfigurationManager().setAccountDisplayName(QStringLiteral("Ann"));
        // The test ends by expecting this list to be empty, so a refused login has to show up on
        // the panel itself and not in a box.
        MessagePrompt::setAnswerer([this](QMessageBox& box) {
            boxes << box.text();
            return QMessageBox::Ok;
        });
        window = MainWindow::Instance();
        window->initMainWindow();
        account = QSharedPointer<AccountInformationPanel>::create();
        // Not among the main window's own panels in this program: registered as the driver does.
        window->registerPanel(account);
        window->show();
        window->activateWindow();
        // xdotool types into whichever window the X server has focused, so the main window must be
        // active before any keys are sent.
        ASSERT_TRUE(serveEventsUntil([&] { return window->isActiveWindow(); }));
    }
    // The answerer is cleared first because its lambda captures this fixture, whose boxes list is
    // destroyed after the test. The shared pointers are released before each singleton's Delete.
    void TearDown() override {
        MessagePrompt::setAnswerer({});
        window->hide();
        account.clear();
        window.clear();
        MainWindow::Delete();
        controller.clear();
        Vesk::Delete();
        MainWindow::setHooks({});
    }

    TempHome home;
    LogCapture log;
    QSharedPointer<Vesk> controller;
    QSharedPointer<MainWindow> window;
    QSharedPointer<AccountInformationPanel> account;
    QStringList boxes;
};

TEST_F(AccountPanelX11Test, TypedCredentialsLoadTheProfilesAndARefusalBringsThePanelBack) {
    account->showPanel();
    AccountInformationWidget* widget = nullptr;
    ASSERT_TRUE(serveEventsUntil([&] {
        widget = account->accountWidget();
        return widget && widget->isVisible();
    }));
    auto* user = widget->findChild<QCustomLineEdit*>(QStringLiteral("m_Username"));
    auto* password = widget->findChild<QCustomLineEdit*>(QStringLiteral("m_Password"));
    auto* error = widget->findChild<QLabel*>(QStringLiteral("m_lblErrorMessage"));
    ASSERT_TRUE(user && password && error);
    // Typing waits for focus on the user field, because the first xdotool string lands wherever
    // focus is.
    ASSERT_TRUE(serveEventsUntil([&] { return user->hasFocus(); }));

    CommThread& web = *controller->getCommThread();
    // Empties the queue so that the first request taken later is the one that Return caused.
    while (web.takeNextRequest()) {
    }
    xdotool({QStringLiteral("type"), QStringLiteral("bob@example.org")});
    xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
    xdotool({QStringLiteral("type"), QStringLiteral("pa55word")});
    // Return is only sent after the whole password has arrived, so the form is never submitted
    // with partial input.
    ASSERT_TRUE(serveEventsUntil([&] { return password->text() == QLatin1String("pa55word"); }));
    QElapsedTimer clock;
    clock.start();
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(serveEventsUntil([&] { return !account->isVisible(); }));
    // The request is queued after a delay, not on Return. The bound of 290 ms allows 10 ms of
    // timer slack below the 300 ms.
    ASSERT_TRUE(serveEventsUntil([&] { return web.queuedCount() > 0; }, 3000));
    EXPECT_GE(clock.elapsed(), 290);
    QSharedPointer<SessionRequest> request = web.takeNextRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->kind, 10);
    XMLItem body;
    // The body's getCount bytes are copied into a QByteArray so that parse gets a null-terminated
    // string.
    ASSERT_TRUE(body.parse(
        QByteArray(reinterpret_cast<const char*>(request->body.begin()), request->body.getCount())
            .constData()));
    EXPECT_EQ(Text::decode(body.getSubItem("uid").value), "bob@example.org");
    // The user name is sent as typed. The password is held and returned by requestAccount only as
    // this digest.
    const QString digest = StartPanelsHost::passwordDigest(QStringLiteral("pa55word"));
    EXPECT_EQ(controller->getAccountUserName(), "bob@example.org");
    EXPECT_EQ(controller->getAccountPassword(), digest);
    QString sentUser;
    QString sentPassword;
    controller->requestAccount(sentUser, sentPassword);
    EXPECT_EQ(sentPassword, digest);

    XMLItem refused;
    ASSERT_TRUE(refused.parse("<xml><err_code>3</err_code></xml>"));
    // A refusal with err_code 3 and the request's own kind, 10, is fed to the configuration
    // manager directly, as a reply from the comm thread would be.
    controller->getConfigurationManager().onCommThreadResponse(10, refused, 0);
    ASSERT_TRUE(serveEventsUntil([&] { return account->isVisible() && widget->isVisible(); }));
    EXPECT_FALSE(error->isHidden());
    EXPECT_EQ(error->text(), "Incorrect username or password.");
    // After the refusal the password field is empty, so the user has to type it again.
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_TRUE(boxes.isEmpty());
    // Neither the plain password nor its digest may appear in any captured log line.
    for (const QString& line : log.messages())
        EXPECT_FALSE(line.contains("pa55word") || line.contains(digest)) << line.toStdString();
}

} // namespace
