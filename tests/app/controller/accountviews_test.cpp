// The account views end to end: the controller, its web-service thread and the catalogue
// service; the sign-up dialog's request and the replies routed back to it, and profiles saved and
// deleted in the profile manager with the list following each reply.
#include "app/application/application.h"
#include "config/profile.h"
#include "resources/resources.h"
#include "runtime/text.h"
#include "tests/app/dialoguser.h"
#include "tests/app/webservicerig.h"
#include "tests/support/catalogueservice.h"
#include "tests/support/logcapture.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/messageprompt.h"
#include "ui/start/account/accountregistrationdialog.h"
#include "ui/start/account/profilemanagerpanel.h"
#include "ui/start/account/profilemanagerwidget.h"
#include "ui/start/startpanelshost.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace {

using dialoguser::serveUntil;

class AccountViewsTest : public ProgramWindowRig {
protected:
    void SetUp() override {
        ProgramWindowRig::SetUp();
        // The sign-up page on the same service; written and let go before its thread starts.
        {
            const QUrl address(service.url());
            QSettings file(home.settingsFile(), QSettings::IniFormat);
            file.setValue(QStringLiteral("AddressOfSignUp"),
                          QStringLiteral("http://127.0.0.1:%1").arg(address.port()));
            file.sync();
        }
        controller->installSessionPanelServices();
        controller->createAccountRegistrationDialog();
        // Each message box is recorded by its text and answered at once, so no prompt waits for a
        // user. A box that offers Yes gets Yes, and any other box gets Ok.
        MessagePrompt::setAnswerer([this](QMessageBox& box) {
            boxes << box.text();
            return box.standardButtons().testFlag(QMessageBox::Yes) ? QMessageBox::Yes
                                                                    : QMessageBox::Ok;
        });
        // The settings file written above has to be complete by this point, because start is the
        // call that launches the controller's web-service thread.
        rememberDirect();
        start(service.url(), service.url(), host.get());
    }
    // The answerer is reset first, so a box shown later cannot reach a lambda that captures this
    // finished fixture. The panel and window pointers are released before the rig's own teardown
    // runs.
    void TearDown() override {
        MessagePrompt::setAnswerer({});
        profiles.clear();
        window.clear();
        ProgramWindowRig::TearDown();
        MainWindow::setHooks({});
    }
    // Valid only after SetUp, because createAccountRegistrationDialog there is what makes the
    // controller hold a dialog.
    AccountRegistrationDialog& dialog() { return *controller->getAccountRegistrationDialog(); }
    // Opens the dialog, fills the four line edits found by their object names, then clicks OK,
    // which sends the sign-up request to the service.
    void signUp(const QString& email) {
        dialog().showAccountRegistrationDlg();
        const std::pair<const char*, QString> fields[] = {{"m_lineFirstName", "Ann"},
                                                          {"m_lineLastName", "Berg"},
                                                          {"m_lineEmail", email},
                                                          {"m_linePassword", "s3cret"}};
        for (const auto& [name, text] : fields)
            dialog().findChild<QCustomLineEdit*>(QLatin1String(name))->setText(text);
        dialog().findChild<QPushButton*>(QStringLiteral("m_btnOk"))->click();
    }
    // The profile manager list's item texts in row order. It needs profiles to be set and its
    // widget to be created.
    QStringList rows() {
        QStringList names;
        QListWidget* list = profiles->managerWidget()->profileList();
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
        return names;
    }

    // Built on the fixture's service, so the catalogue's answers and its request log share one
    // address with the sign-up page.
    CatalogueService catalogue{service};
    QSharedPointer<ProfileManagerPanel> profiles;
    // Texts of every answered message box, in the order they were shown.
    QStringList boxes;
    // Collects the log lines, so the first test can check that the password never reaches the log.
    LogCapture log;
};

TEST_F(AccountViewsTest, ASignUpWithAKnownAddressComesBackAndANewOneStoresTheAccount) {
    catalogue.addKnownEmail(Text::encode(QStringLiteral("taken@example.org")));
    signUp(QStringLiteral("taken@example.org"));
    auto* error = dialog().findChild<QLabel*>(QStringLiteral("m_lblErrorMsg"));
    ASSERT_TRUE(serveUntil([&] { return dialog().isVisible() && !error->isHidden(); }, 20000));
    EXPECT_EQ(error->text(), "The specified email address is already in use.");

    // The service knows the account the sign-up makes: the password its page sends back (the
    // password's wire form), under its digest.
    service.addAccount(QStringLiteral("new@example.org"),
                       StartPanelsHost::passwordDigest(Text::encode(QStringLiteral("s3cret"))));
    // The address is typed with capitals, but the stored user name and the uid sent below are
    // lower case, matching the account given to the service.
    signUp(QStringLiteral("New@Example.org"));
    ASSERT_TRUE(serveUntil([&] { return !boxes.isEmpty(); }, 20000));
    EXPECT_EQ(boxes.first(),
              "We have created a Pandello+ account for you.\nPlease check your email.");
    EXPECT_EQ(store().getAccountUsername(), "new@example.org");
    EXPECT_EQ(controller->getAccountUserName(), "new@example.org");
    // The stored password is 32 characters long, so what is kept is not the typed "s3cret".
    EXPECT_EQ(store().getAccountPassword().size(), 32);
    // The new account's profiles are asked for under it.
    ASSERT_TRUE(serveUntil([&] { return catalogue.count("PROFILES", "load") == 1; }, 20000));
    const auto requests = catalogue.requests();
    EXPECT_EQ(requests.back().field("uid"),
              Text::encode(QStringLiteral("new@example.org")).toStdString());
    // Neither the typed password nor its stored form may appear in any captured log line.
    for (const QString& line : log.messages())
        EXPECT_FALSE(line.contains("s3cret") || line.contains(store().getAccountPassword()))
            << line.toStdString();
}

TEST_F(AccountViewsTest, ProfilesSavedAndDeletedInTheManagerReachTheService) {
    // The profiles are loaded before the panel opens, so the list starts with the one profile the
    // catalogue holds.
    controller->getCommThread()->requestLoadProfiles();
    ASSERT_TRUE(serveUntil([&] { return store().isProfileLoaded(); }, 20000));
    profiles = QSharedPointer<ProfileManagerPanel>::create();
    window->registerPanel(profiles);
    window->show();
    profiles->showPanel();
    // managerWidget stays null until the shown panel has built its widget, so the test waits for
    // it.
    ASSERT_TRUE(serveUntil([&] { return profiles->managerWidget(); }, 5000));
    ProfileManagerWidget* manager = profiles->managerWidget();
    EXPECT_EQ(rows(), QStringList({"Standard Profile"}));

    manager->findChild<QToolButton*>(QStringLiteral("m_New"))->click();
    QTest::keyClicks(manager->findChild<QCustomLineEdit*>(QStringLiteral("m_lineEditProfileName")),
                     "Team");
    manager->findChild<QPushButton*>(QStringLiteral("m_Save"))->click();
    ASSERT_TRUE(serveUntil([&] { return rows().contains("Team"); }, 20000));
    const auto listed = catalogue.profiles();
    // The saved profile is the catalogue's second entry, and the store finds it under the id the
    // catalogue gave it.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[1].name, "Team");
    EXPECT_EQ(store().findProfile(listed[1].id)->getName(), "Team");

    QListWidget* list = manager->profileList();
    // indexOf would give -1 if "Team" were absent, but the wait above guarantees it is listed.
    list->setCurrentRow(rows().indexOf("Team"));
    manager->findChild<QToolButton*>(QStringLiteral("m_Delete"))->click();
    ASSERT_TRUE(serveUntil([&] { return !rows().contains("Team"); }, 20000));
    EXPECT_EQ(catalogue.profiles().size(), 1u);
    // Exactly one delete request is sent, and the catalogue is back to its single profile.
    EXPECT_EQ(catalogue.count("PROFILES", "delete"), 1);
}

} // namespace
