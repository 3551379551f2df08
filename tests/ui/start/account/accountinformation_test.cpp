// The account panel in a main window: what a save does to the controller's account, the settings
// and the panel; the reload 300 ms later; a refused reload bringing the panel back; its links.
#include "tests/ui/start/account/accountfixture.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/tools.h"
#include "ui/start/account/accountinformationwidget.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// The digest the stored account starts with in each test.
constexpr char kOldDigest[] = "0123456789ABCDEF0123456789ABCDEF";
// The digest the controller's account starts with, which differs from the stored one so the tests
// can tell which of them a save used.
constexpr char kStoredDigest[] = "FEDCBA9876543210FEDCBA9876543210";

} // namespace

class AccountInformation : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        store->setSaveAccountInfo(true);
        store->setAccountUsername(QStringLiteral("old@example.org"));
        store->setAccountPassword(QString::fromLatin1(kOldDigest));
        store->setAccountDisplayName(QStringLiteral("Old"));
        host.accountPassword = QString::fromLatin1(kStoredDigest);
        account->showPanel();
        // Waits up to 3000 ms for the panel's widget to be shown and the panel to stop processing;
        // the assertion then stops the test if no widget was built.
        serveEventsUntil(
            [this] { return widget() && widget()->isVisible() && !account->isProcessing(); }, 3000);
        ASSERT_NE(widget(), nullptr);
    }
    AccountInformationWidget* widget() { return account->accountWidget(); }
    QCustomLineEdit* edit(const char* name) { return child<QCustomLineEdit>(widget(), name); }
    QLabel* errorLine() { return child<QLabel>(widget(), "m_lblErrorMessage"); }
    QCheckBox* saveBox() { return child<QCheckBox>(widget(), "m_SaveUsernameAndPassword"); }
};

TEST_F(AccountInformation, ShowsTheControllersAccountWithAStoredPasswordAsPlaceholder) {
    EXPECT_EQ(edit("m_Username")->text(), "ann@example.org");
    // A stored password is never shown as text: the field holds the placeholder, masked.
    EXPECT_EQ(edit("m_Password")->text(), AccountInformationWidget::STORED_PASSWORD_PLACEHOLDER);
    EXPECT_EQ(edit("m_Password")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit("m_DisplayName")->text(), "Ann Berg");
    EXPECT_EQ(edit("m_DisplayName")->maxLength(), 25);
    EXPECT_TRUE(saveBox()->isChecked());
    EXPECT_TRUE(errorLine()->isHidden());
    EXPECT_EQ(widget()->height(), 314);
    EXPECT_EQ(account->getStyleName(), "account_information");
}

TEST_F(AccountInformation, SaveTable) {
    enum Password { Untouched, Typed, Cleared };
    struct Case {
        const char* name;
        bool save;
        Password password;
        const char* user;
        const char* display;
        // The controller's account afterwards ("typed" is the typed password's digest).
        const char* hostUser;
        const char* hostPassword;
        // The stored account afterwards (config.ini while it is saved).
        const char* storedUser;
        const char* storedPassword;
        const char* storedDisplay;
        bool errorShown;
        bool warningBox;
    };
    const QString typed = StartPanelsHost::passwordDigest(QStringLiteral("n3w"));
    // Row "kept password": the placeholder is left in place, so the controller keeps its own
    // digest and the store keeps the old one, while the padded user name is saved trimmed. A user
    // name with an empty password brings back the old stored account and shows the error; an empty
    // user name with an untouched password does too; clearing both empties the account without an
    // error.
    const Case cases[] = {
        {"kept password", true, Untouched, " bob@example.org ", "Bob", "bob@example.org",
         kStoredDigest, "bob@example.org", kOldDigest, "Bob", false, false},
        {"typed password", true, Typed, "bob@example.org", "Bob", "bob@example.org", "typed",
         "bob@example.org", "typed", "Bob", false, false},
        {"cleared password", true, Cleared, "bob@example.org", "Bob", "bob@example.org", "",
         "old@example.org", kOldDigest, "Old", true, false},
        {"cleared account", true, Cleared, "", "Bob", "", "", "", "", "Bob", false, false},
        {"no user name", true, Untouched, "", "Bob", "", "", "old@example.org", kOldDigest, "Old",
         true, false},
        {"empty display name", true, Typed, "bob@example.org", "", "bob@example.org", "typed",
         "bob@example.org", "typed", "", false, true},
        // Not saving drops the stored display name too (the store reads it from the file only).
        {"not saved, typed", false, Typed, "bob@example.org", "Bob", "bob@example.org", "typed",
         "old@example.org", kOldDigest, "", false, false},
        {"not saved, cleared", false, Cleared, "bob@example.org", "", "bob@example.org", "",
         "old@example.org", kOldDigest, "", true, true},
    };
    // Turns the table's marker "typed" into the digest of the typed password and leaves every
    // other value as written.
    const auto expand = [&typed](const char* value) {
        return QString::fromLatin1(value) == "typed" ? typed : QString::fromLatin1(value);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Store and controller are reseeded before every row because each save changes both.
        store->setSaveAccountInfo(true);
        store->setAccountUsername(QStringLiteral("old@example.org"));
        store->setAccountPassword(QString::fromLatin1(kOldDigest));
        store->setAccountDisplayName(QStringLiteral("Old"));
        host.accountUser = QStringLiteral("ann@example.org");
        host.accountPassword = QString::fromLatin1(kStoredDigest);
        host.accountName = QStringLiteral("Ann Berg");
        account->showPanel();
        widget()->getAccountsParameters();
        // Cleared after the panel is shown, so only boxes raised by this row's save are compared.
        boxes.clear();
        saveBox()->setChecked(c.save);
        edit("m_Username")->setText(QString::fromLatin1(c.user));
        if (c.password == Typed)
            edit("m_Password")->setText(QStringLiteral("n3w"));
        else if (c.password == Cleared)
            edit("m_Password")->clear();
        edit("m_DisplayName")->setText(QString::fromLatin1(c.display));
        QSignalSpy telco(widget(), &AccountInformationWidget::clearSchedulerTelcoList);
        QSignalSpy scheduled(widget(), &AccountInformationWidget::clearScheduledSessionsList);
        // The order of the two clear signals is recorded through connections that are cut right
        // after the save, since order goes out of scope at the end of the row and a later emission
        // would otherwise write into a dead list.
        QStringList order;
        const auto first =
            QObject::connect(widget(), &AccountInformationWidget::clearSchedulerTelcoList,
                             [&order] { order << "telco"; });
        const auto second =
            QObject::connect(widget(), &AccountInformationWidget::clearScheduledSessionsList,
                             [&order] { order << "scheduled"; });
        widget()->saveAndClose();
        QObject::disconnect(first);
        QObject::disconnect(second);

        // Both lists are cleared once per save, the telco list first, whatever the row's outcome.
        EXPECT_EQ(order, QStringList({"telco", "scheduled"}));
        EXPECT_EQ(host.accountUser, c.hostUser);
        EXPECT_EQ(host.accountPassword, expand(c.hostPassword));
        EXPECT_EQ(host.accountName, c.display);
        EXPECT_EQ(store->getSaveAccountInfo(), c.save);
        // Not saving keeps nothing of the account in config.ini.
        EXPECT_EQ(stored("ACCOUNT_INFORMATION/username").toString(),
                  c.save ? QString::fromLatin1(c.storedUser) : QString());
        EXPECT_EQ(stored("ACCOUNT_INFORMATION/password").toString(),
                  c.save ? expand(c.storedPassword) : QString());
        EXPECT_EQ(store->getAccountUsername(), c.storedUser);
        EXPECT_EQ(store->getAccountPassword(), expand(c.storedPassword));
        EXPECT_EQ(store->getAccountDisplayName(), c.storedDisplay);
        EXPECT_EQ(!errorLine()->isHidden(), c.errorShown);
        // The panel stays open exactly when the error line is shown; every accepted save closes
        // it.
        EXPECT_EQ(account->isVisible(), c.errorShown);
        if (c.errorShown) {
            EXPECT_EQ(edit("m_Password")->text(), "");
        }
        if (c.warningBox) {
            EXPECT_EQ(boxes, QStringList({"The field \"Your Name\" is empty.<br>\nPandello+ will "
                                          "use your OS login name."}));
        } else {
            EXPECT_TRUE(boxes.isEmpty());
        }
    }
    // Across every row, no captured log line may contain a digest or the plain typed password.
    for (const QString& line : log.messages())
        for (const QString& secret : {typed, QString::fromLatin1(kOldDigest),
                                      QString::fromLatin1(kStoredDigest), QStringLiteral("n3w")})
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
}

TEST_F(AccountInformation, ProfilesAreAskedFor300MsAfterOkEvenWithTheErrorLine) {
    // Once with a password and once empty: the empty one still triggers the reload while the error
    // line shows.
    for (const char* password : {"n3w", ""}) {
        SCOPED_TRACE(password);
        loadRequests = 0;
        account->showPanel();
        edit("m_Username")->setText(QStringLiteral("bob@example.org"));
        edit("m_Password")->setText(QString::fromLatin1(password));
        QElapsedTimer clock;
        clock.start();
        widget()->saveAndClose();
        // Nothing is requested during the save itself; the reload comes later from the event loop.
        EXPECT_EQ(loadRequests, 0);
        serveEventsUntil([this] { return loadRequests > 0; }, 3000);
        EXPECT_EQ(loadRequests, 1);
        // 290 rather than 300 leaves a few milliseconds of slack for timer granularity.
        EXPECT_GE(clock.elapsed(), 290);
        EXPECT_EQ(!errorLine()->isHidden(), QString::fromLatin1(password).isEmpty());
    }
}

TEST_F(AccountInformation, ARefusedReloadBringsThePanelBackWithThePreviousAccount) {
    edit("m_Username")->setText(QStringLiteral("bob@example.org"));
    edit("m_Password")->setText(QStringLiteral("wrong"));
    widget()->saveAndClose();
    // The save closes the panel and takes the new user name before any answer arrives.
    EXPECT_FALSE(account->isVisible());
    EXPECT_EQ(store->getAccountUsername(), "bob@example.org");

    // The profile list's refusal, through the store's own handling of it.
    XMLItem refused;
    ASSERT_TRUE(refused.parse("<xml><err_code>3</err_code></xml>"));
    // The error reply is fed to the store as the communication thread would deliver it.
    store->onCommThreadResponse(10, refused, 0);
    serveEventsUntil([this] { return account->isVisible() && widget()->isVisible(); }, 2000);
    EXPECT_TRUE(account->isVisible());
    EXPECT_FALSE(errorLine()->isHidden());
    EXPECT_EQ(errorLine()->text(), "Incorrect username or password.");
    // After the refusal the store is back on the account it was seeded with, and both the password
    // field and the controller's password are empty.
    EXPECT_EQ(store->getAccountUsername(), "old@example.org");
    EXPECT_EQ(store->getAccountPassword(), kOldDigest);
    EXPECT_EQ(store->getAccountDisplayName(), "Old");
    EXPECT_EQ(edit("m_Password")->text(), "");
    EXPECT_EQ(host.accountPassword, "");

    QTest::keyClick(edit("m_Username"), Qt::Key_X);
    // Any edit in the user name field hides the error line again.
    EXPECT_TRUE(errorLine()->isHidden());
}

TEST_F(AccountInformation, LinksAndBalloonCarryTheInterfaceLanguage) {
    const QString create = child<QLabel>(widget(), "m_lblCreateAccount")->text();
    const QString forgot = child<QLabel>(widget(), "m_lblForgotPassword")->text();
    // Only the start and end of each link are checked: the language value in between depends on
    // the interface language and is not pinned.
    EXPECT_TRUE(create.startsWith("<a href=\"https://127.0.0.1:9/jump/register?uilang="))
        << create.toStdString();
    EXPECT_TRUE(create.endsWith("\">Don't have an account yet?</a>"));
    EXPECT_TRUE(forgot.startsWith("<a href=\"https://127.0.0.1:9/jump/forgotpassword?uilang="))
        << forgot.toStdString();
    // The create-account link opens in the external browser.
    EXPECT_TRUE(child<QLabel>(widget(), "m_lblCreateAccount")->openExternalLinks());
    const QString balloon = widget()->getTranslatedText();
    EXPECT_TRUE(
        balloon.contains("<br/><br/><a href=\"https://127.0.0.1:9/jump/whyregister?uilang="))
        << balloon.toStdString();
    EXPECT_TRUE(balloon.endsWith("\">Why should I register?</a><br/><br/>"));
    // The config item naming this panel's balloon.
    EXPECT_EQ(widget()->getBalloonConfigItem(), "SHOW_ACCOUNT_INFO");
}

TEST_F(AccountInformation, DisplayNameFromTheServiceArguments) {
    const QString logon = Tools::getOSLogonName();
    const std::pair<QStringList, QString> cases[] = {
        {{"pandello", "-service", "a", "Desk Name"}, "Desk Name"},
        {{"pandello", "-service", "a", "Desk", "more"}, "Desk"},
        {{"pandello", "-service", "a"}, logon},
        {{"pandello", "-service"}, logon},
        {{"pandello"}, logon},
    };
    // The display name is the argument right after the two following the program name; any further
    // arguments are ignored, and with fewer arguments the OS logon name is used. Five arguments
    // ending in "Desk", "more" give "Desk"; three give the logon name.
    for (const auto& [arguments, name] : cases)
        EXPECT_EQ(AccountInformationWidget::displayNameFromArguments(arguments), name)
            << arguments.join(' ').toStdString();
}
