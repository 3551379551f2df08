// The sign-up dialog: its e-mail check, the order of its field checks, the request it fills, the
// replies and errors, suppression and the exit after a left session.
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "tests/ui/start/account/accountfixture.h"
#include "ui/shell/inputwidgets.h"
#include "ui/start/account/accountregistrationdialog.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

// Parses a reply text into an XMLItem. A parse failure counts as a test failure, but the item is
// still returned, so the test goes on.
XMLItem replyOf(const char* text) {
    XMLItem reply;
    EXPECT_TRUE(reply.parse(text));
    return reply;
}

} // namespace

// Each test gets a fresh parentless dialog on top of AccountFixture, whose host, store, boxes, log
// and load counter the tests read back.
class AccountRegistration : public AccountFixture {
protected:
    // The base setup runs first and a new dialog follows, so no dialog state carries over from one
    // test to the next.
    void SetUp() override {
        AccountFixture::SetUp();
        dialog = std::make_unique<AccountRegistrationDialog>(nullptr);
    }
    // The dialog is destroyed before the base tear-down, in reverse of setup order, so it goes
    // while the fixture it was made under still stands.
    void TearDown() override {
        dialog.reset();
        AccountFixture::TearDown();
    }
    // Opens the dialog through its normal show path before typing, so every case starts from what
    // that path leaves and the four texts land in the shown fields.
    void fill(const QString& first, const QString& last, const QString& email,
              const QString& password) {
        dialog->showAccountRegistrationDlg();
        edit("m_lineFirstName")->setText(first);
        edit("m_lineLastName")->setText(last);
        edit("m_lineEmail")->setText(email);
        edit("m_linePassword")->setText(password);
    }
    // Finds a field by its object name, which ties these tests to the dialog's widget names.
    QCustomLineEdit* edit(const char* name) { return child<QCustomLineEdit>(dialog.get(), name); }
    QLabel* error() { return child<QLabel>(dialog.get(), "m_lblErrorMsg"); }
    // Hands a parsed reply straight to the dialog's response slot, as the comm thread's answer
    // would arrive.
    void reply(const char* text) {
        XMLItem item = replyOf(text);
        dialog->onCommThreadResponse(item);
    }

    std::unique_ptr<AccountRegistrationDialog> dialog;
};

TEST_F(AccountRegistration, EmailCheck) {
    const std::pair<const char*, bool> cases[] = {{"ann@example.org", true},
                                                  {"a@b.c", true},
                                                  {"a@.", true},
                                                  {"a@b.", true},
                                                  {"ann.example.org", false},
                                                  {"@example.org", false},
                                                  {"a@b@c.d", false},
                                                  {"ann@example", false},
                                                  {"", false}};
    // The address is streamed on failure so the failing row is named.
    for (const auto& [email, valid] : cases)
        EXPECT_EQ(AccountRegistrationDialog::checkIsValidEmail(QString::fromUtf8(email)), valid)
            << email;
}

// Each row leaves an earlier field empty or bad while later fields may also be wrong, so only the
// first failing field is reported. Row two has a bad address and no password, yet it is told about
// the last name.
TEST_F(AccountRegistration, FieldsAreCheckedInOrderWithMessageAndFocus) {
    struct Case {
        const char* first;
        const char* last;
        const char* email;
        const char* password;
        const char* message;
        const char* focus;
    };
    const Case cases[] = {
        {"", "", "", "", "Please enter your first name.", "m_lineFirstName"},
        {"Ann", "", "x", "", "Please enter your last name.", "m_lineLastName"},
        {"Ann", "Berg", "", "p", "Please enter your email address.", "m_lineEmail"},
        {"Ann", "Berg", "ann@example", "", "Please provide a valid email address.", "m_lineEmail"},
        {"Ann", "Berg", "ann@example.org", "", "Please enter a password.", "m_linePassword"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        fill(c.first, c.last, c.email, c.password);
        // The dialog is made the active window so that focusing a field takes effect and
        // focusWidget can report it.
        QApplication::setActiveWindow(dialog.get());
        dialog->onBtnOkClicked();
        EXPECT_FALSE(error()->isHidden());
        EXPECT_EQ(error()->text(), c.message);
        EXPECT_EQ(QApplication::focusWidget(), edit(c.focus));
        // A failed check leaves the dialog open for a correction.
        EXPECT_TRUE(dialog->isVisible());
    }
    // No case reached the host, so a failed check sends no request at all.
    EXPECT_TRUE(host.registrations.isEmpty());
    EXPECT_EQ(error()->styleSheet(), "color: #ff0000;");
}

// There are two ways a message appears, one from the local check and one from a status 2 reply.
// Each is then viewed under a marking translator.
TEST_F(AccountRegistration, AMessageShownStaysThatMessageAfterALanguageChange) {
    const struct {
        const char* message;
        std::function<void()> show;
    } cases[] = {
        {"Please provide a valid email address.",
         [this] {
             fill("Ann", "Berg", "ann@example", "p");
             dialog->onBtnOkClicked();
         }},
        {"The specified email address is already in use.",
         [this] {
             fill("Ann", "Berg", "ann@example.org", "p");
             dialog->onBtnOkClicked();
             reply("<xml><STATUS>2</STATUS></xml>");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        c.show();
        {
            // The translator lives only for this block and prefixes a tilde. So the label's text
            // must be rebuilt from the message's source text, not kept as the old string.
            MarkingTranslator language("AccountRegistrationDialog");
            QCoreApplication::processEvents();
            EXPECT_FALSE(error()->isHidden());
            EXPECT_EQ(error()->text(), QStringLiteral("~") + QLatin1String(c.message));
        }
        // Once the translator is gone, the next language change brings the plain text back.
        QCoreApplication::processEvents();
        EXPECT_EQ(error()->text(), QLatin1String(c.message));
    }
    // A message taken away is not brought back by the next change.
    fill("Ann", "Berg", "ann@example.org", "p");
    MarkingTranslator language("AccountRegistrationDialog");
    QCoreApplication::processEvents();
    // fill reopened the dialog and hid the label, and the language change that follows must not
    // show it again.
    EXPECT_TRUE(error()->isHidden());
    EXPECT_FALSE(error()->text().contains(QLatin1String("email address")));
}

// The inputs are a lone-space first name, an umlaut in the last name, a mixed-case address and a
// spaced password. Names and password go out as four hex digits per character, the space becoming
// 0020. The address goes through Text::encode, and the kept user name is the lower-cased address.
TEST_F(AccountRegistration, RequestHoldsTheWireFormsAndTheLanguage) {
    fill(" ", "Berg Ö", "Ann@Example.ORG", "pa ss");
    dialog->onBtnOkClicked();
    ASSERT_EQ(host.registrations.size(), 1);
    const RegistrationData& data = host.registrations[0];
    // A first name of one space passes the empty check, so it is not trimmed.
    EXPECT_EQ(data.firstName, "0020");
    EXPECT_EQ(data.lastName, "0042006500720067002000D6");
    EXPECT_EQ(data.email, Text::encode("Ann@Example.ORG"));
    EXPECT_EQ(data.password, "00700061002000730073");
    EXPECT_EQ(data.language, AccountRegistrationDialog::languageOf(QLocale::system().name()));
    EXPECT_EQ(dialog->accountUserName(), "ann@example.org");
    // Sending hides and accepts the dialog before any reply arrives.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    // languageOf keeps the text before the first underscore: "de_DE" gives "de" and "pt_BR_x"
    // gives "pt". A name with no underscore, "C" or "", comes back whole.
    const std::pair<const char*, const char*> languages[] = {
        {"de_DE", "de"}, {"C", "C"}, {"pt_BR_x", "pt"}, {"", ""}};
    for (const auto& [locale, code] : languages)
        EXPECT_EQ(AccountRegistrationDialog::languageOf(locale), code) << locale;
    // No field of the request reaches the log.
    for (const char* secret : {"pa ss", "00700061002000730073", "Ann@Example.ORG"})
        EXPECT_FALSE(log.contains(secret)) << secret;
}

// Status 2 reopens the hidden dialog with everything typed still there and the message in the red
// label.
TEST_F(AccountRegistration, AnAddressInUseBringsTheDialogBackWithTheValues) {
    fill("Ann", "Berg", "ann@example.org", "secret");
    dialog->onBtnOkClicked();
    ASSERT_FALSE(dialog->isVisible());
    reply("<xml><STATUS>2</STATUS></xml>");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(error()->isHidden());
    EXPECT_EQ(error()->text(), "The specified email address is already in use.");
    EXPECT_EQ(edit("m_lineFirstName")->text(), "Ann");
    EXPECT_EQ(edit("m_lineEmail")->text(), "ann@example.org");
    EXPECT_EQ(edit("m_linePassword")->text(), "secret");
    // This error uses the label only, never a message box.
    EXPECT_TRUE(boxes.isEmpty());
}

// Status 1 turns the server's password text into its MD5 over UTF-8, in upper-case hex. That
// digest goes to the store, the settings and the host, under the lower-cased address.
TEST_F(AccountRegistration, ACreatedAccountIsStoredUnderTheDigestAndItsProfilesLoaded) {
    store->setSaveAccountInfo(true);
    fill("Ann", "Berg", "Ann@Example.org", "typed");
    dialog->onBtnOkClicked();
    reply("<xml><status>1</status><password>s3cr\xc3\xa9t</password></xml>");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], "We have created a Pandello+ account for you.\nPlease check your email.");
    EXPECT_EQ(boxTitles[0], "Pandello+");
    // The expected digest is built here from the accented text, so hashing any other encoding of é
    // would fail these checks.
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(QStringLiteral("s3cr\u00e9t").toUtf8(),
                                                     QCryptographicHash::Md5)
                                .toHex())
            .toUpper();
    EXPECT_EQ(store->getAccountUsername(), "ann@example.org");
    EXPECT_EQ(store->getAccountPassword(), digest);
    EXPECT_EQ(stored("ACCOUNT_INFORMATION/password").toString(), digest);
    EXPECT_EQ(host.accountUser, "ann@example.org");
    EXPECT_EQ(host.accountPassword, digest);
    // One successful reply asks for exactly one profile load.
    EXPECT_EQ(loadRequests, 1);
    // No session was left, so success does not quit.
    EXPECT_EQ(host.exits, 0);
    EXPECT_FALSE(log.contains(digest));
    EXPECT_FALSE(log.contains(QStringLiteral("s3cr")));

    // Without a password text: the box and the user name, no digest of nothing.
    boxes.clear();
    // The same dialog is answered again with no password element. The stored and host passwords
    // become empty rather than the digest of an empty text, while the box and a second load still
    // happen.
    reply("<xml><status>1</status></xml>");
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(store->getAccountUsername(), "ann@example.org");
    EXPECT_EQ(store->getAccountPassword(), "");
    EXPECT_EQ(host.accountPassword, "");
    EXPECT_EQ(loadRequests, 2);
}

// Status 0 and 3, a missing status, an empty one and a non-numeric one all take the failure path;
// only 1 and 2 have their own.
TEST_F(AccountRegistration, OtherRepliesAndErrorsEndInTheFailureBox) {
    for (const char* text : {"<xml><status>0</status></xml>", "<xml><status>3</status></xml>",
                             "<xml><other>1</other></xml>", "<xml><status></status></xml>",
                             "<xml><status>x</status></xml>"}) {
        SCOPED_TRACE(text);
        boxes.clear();
        fill("Ann", "Berg", "ann@example.org", "secret");
        dialog->onBtnOkClicked();
        reply(text);
        EXPECT_EQ(boxes, QStringList({"Failed to create new account."}));
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
    boxes.clear();
    // A comm error shows the same box without a reply. It neither loads profiles nor exits.
    dialog->onCommThreadError(5);
    EXPECT_EQ(boxes, QStringList({"Failed to create new account."}));
    EXPECT_EQ(loadRequests, 0);
    EXPECT_EQ(host.exits, 0);
}

// Each ending runs three times. Before setExitApplication(true) it never quits. After it, the next
// end quits once and clears the flag, so the third end quits no more.
TEST_F(AccountRegistration, AfterALeftSessionEveryEndQuitsOnce) {
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"close",
         [this] {
             dialog->showAccountRegistrationDlg();
             dialog->close();
         }},
        {"suppressed",
         [this] {
             // The permission flag is raised only around the show, so the suppressed path runs and
             // the next call finds the host as before.
             host.hiddenByPermission = true;
             dialog->showAccountRegistrationDlg();
             host.hiddenByPermission = false;
         }},
        {"created", [this] { reply("<xml><status>1</status><password>p</password></xml>"); }},
        {"failed", [this] { reply("<xml><status>0</status></xml>"); }},
        {"error", [this] { dialog->onCommThreadError(1); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        host.exits = 0;
        end();
        EXPECT_EQ(host.exits, 0) << "never before a session was left";
        dialog->setExitApplication(true);
        end();
        EXPECT_EQ(host.exits, 1);
        EXPECT_FALSE(dialog->isExitApplication());
        end();
        EXPECT_EQ(host.exits, 1);
    }
}

// Either host flag alone stops the show and leaves the dialog Rejected. Each flag is reset so the
// other is tested alone. With both clear, the dialog shows at 283 by 316 with the error hidden.
TEST_F(AccountRegistration, HiddenByThePermissionOrThePresentersPreference) {
    for (bool* flag : {&host.hiddenByPermission, &host.hiddenByPresenter}) {
        *flag = true;
        dialog->showAccountRegistrationDlg();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        *flag = false;
    }
    dialog->showAccountRegistrationDlg();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Pandello+");
    EXPECT_EQ(dialog->size(), QSize(283, 316));
    EXPECT_TRUE(error()->isHidden());
}
