// The proxy credential question: which fields the proxy's type leaves usable, the domain row,
// OK's check for a user name and a password, and every way of declining answering empty.
#include "ui/session/dialogs/proxyauthenticationrequestdialog.h"

#include "ui/shell/messageprompt.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Looks up a line edit by object name; Qt's findChild gives nullptr when no such child exists, and
// callers dereference the result directly.
QLineEdit* edit(QWidget& d, const char* name) {
    return d.findChild<QLineEdit*>(QLatin1String(name));
}
QLabel* label(QWidget& d, const char* name) {
    return d.findChild<QLabel*>(QLatin1String(name));
}
// click() emits the button's clicked signal at once, so the dialog's slot has run before press
// returns.
void press(QWidget& d, const char* name) {
    d.findChild<QPushButton*>(QLatin1String(name))->click();
}

// TearDown clears the dialog hook so that a hook set by one test never runs when a later test
// shows a dialog.
class CredentialDialogTest : public ::testing::Test {
protected:
    void TearDown() override { MessagePrompt::setDialogHook({}); }
    // Runs the dialog modally; `user` acts inside its loop, and whatever it leaves open is
    // closed with done(), which clears nothing.
    static int run(ProxyAuthenticationRequestDialog& dialog,
                   const std::function<void(QDialog&)>& user) {
        // The hook runs while the dialog is shown modally; if `user` leaves it open, done(-1) ends
        // the loop with -1, which no button here returns, so callers can tell "still open" from
        // Accepted (1) and Rejected (0).
        MessagePrompt::setDialogHook([&user](QDialog& shown) {
            user(shown);
            if (shown.isVisible())
                shown.done(-1);
        });
        return MessagePrompt::run(dialog);
    }
};

// Per the table, type 2 turns off both password and domain, type 3 only the domain, and types 1
// and 4 leave everything on, while the domain row's visibility follows showDomain alone.
TEST_F(CredentialDialogTest, TheProxysTypeAndTheDomainQuestionDecideTheFields) {
    const struct {
        int type;
        bool showDomain;
        bool passwordEnabled;
        bool domainEnabled;
    } cases[] = {
        {1, true, true, true},    {1, false, true, true}, {2, true, false, false},
        {2, false, false, false}, {3, true, true, false}, {3, false, true, false},
        {4, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " domain " << c.showDomain);
        ProxyAuthenticationRequestDialog d(nullptr, QStringLiteral("h : 1"), c.type, c.showDomain);
        EXPECT_TRUE(edit(d, "m_editProxyUsername")->isEnabled());
        EXPECT_EQ(edit(d, "m_editProxyPassword")->isEnabled(), c.passwordEnabled);
        EXPECT_EQ(edit(d, "m_editDomain")->isEnabled(), c.domainEnabled);
        // The password label stays enabled even in the cases where its edit is turned off.
        EXPECT_TRUE(label(d, "m_lblProxyPassword")->isEnabled());
        // isVisibleTo is used because the dialog is never shown here, so isVisible would be false
        // for every widget.
        EXPECT_EQ(edit(d, "m_editDomain")->isVisibleTo(&d), c.showDomain);
        EXPECT_EQ(label(d, "m_lblDomain")->isVisibleTo(&d), c.showDomain);
        EXPECT_FALSE(label(d, "m_lblErrorEmptyUsernamePassword")->isVisibleTo(&d));
    }
}

TEST_F(CredentialDialogTest, TheFormShowsTheProxyAndKeepsItsFixedSize) {
    ProxyAuthenticationRequestDialog d(nullptr, QStringLiteral("host : 3128"), 1, false);
    EXPECT_EQ(label(d, "m_lblProxyInfo")->text(), QStringLiteral("host : 3128"));
    EXPECT_EQ(d.size(), QSize(315, 301));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Pandello+"));
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(edit(d, "m_editProxyPassword")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(label(d, "m_lblTitle")->text(), QStringLiteral("This proxy requires authentication"));
}

// OK accepts only with a non-empty user name, plus a non-empty password unless the type is 2.
TEST_F(CredentialDialogTest, OkNeedsAUserNameAndAPasswordAndSaysSo) {
    const struct {
        int type;
        const char* user;
        const char* password;
        bool accepted;
    } cases[] = {
        {1, "ann", "s3cret", true},
        {1, "ann", "", false},
        {1, "", "s3cret", false},
        {1, "", "", false},
        {3, "ann", "", false},
        {3, "ann", "pw", true},
        // A SOCKS4 proxy takes no password: its field is off, the user name is enough.
        {2, "ann", "", true},
        {2, "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " '" << c.user << "' '" << c.password << "'");
        ProxyAuthenticationRequestDialog d(nullptr, QStringLiteral("h : 1"), c.type, true);
        bool lineShown = false;
        const int result = run(d, [&](QDialog& shown) {
            edit(shown, "m_editProxyUsername")->setText(QLatin1String(c.user));
            edit(shown, "m_editProxyPassword")->setText(QLatin1String(c.password));
            press(shown, "m_btnOk");
            // Read inside the hook, while the dialog is on screen, so isVisible reflects what the
            // user sees.
            lineShown = label(shown, "m_lblErrorEmptyUsernamePassword")->isVisible();
            // A refused OK leaves the dialog open; the hook's done(-1) then closes it.
            if (!c.accepted) {
                // Typing does not take the line away again.
                QTest::keyClicks(edit(shown, "m_editProxyUsername"), QStringLiteral("x"));
                EXPECT_TRUE(label(shown, "m_lblErrorEmptyUsernamePassword")->isVisible());
                EXPECT_TRUE(shown.isVisible());
            }
        });
        // Example: {1, "ann", "", false} keeps the dialog open after OK, shows the error line, and
        // the hook closes it with -1.
        EXPECT_EQ(result, c.accepted ? int(QDialog::Accepted) : -1);
        EXPECT_EQ(lineShown, !c.accepted);
        // The error text is checked in every case, including those where the line never appeared.
        EXPECT_EQ(label(d, "m_lblErrorEmptyUsernamePassword")->text(),
                  QStringLiteral("Incorrect username or password."));
        if (c.accepted) {
            EXPECT_EQ(d.getUsername(), QLatin1String(c.user));
            EXPECT_EQ(d.getPassword(), QLatin1String(c.password));
        }
    }
}

// Each way of declining must discard what was typed, so the getters answer empty afterwards.
TEST_F(CredentialDialogTest, CancelEscapeAndClosingAllAnswerEmpty) {
    const struct {
        const char* name;
        std::function<void(QDialog&)> decline;
    } ways[] = {
        {"Cancel", [](QDialog& d) { press(d, "m_btnCancel"); }},
        {"Escape", [](QDialog& d) { QTest::keyClick(edit(d, "m_editDomain"), Qt::Key_Escape); }},
        {"closing", [](QDialog& d) { d.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ProxyAuthenticationRequestDialog d(nullptr, QStringLiteral("h : 1"), 1, true);
        const int result = run(d, [&](QDialog& shown) {
            // keyClicks types through key events, so the fields fill as they would from the
            // keyboard.
            QTest::keyClicks(edit(shown, "m_editProxyUsername"), QStringLiteral("ann"));
            QTest::keyClicks(edit(shown, "m_editProxyPassword"), QStringLiteral("s3cret"));
            QTest::keyClicks(edit(shown, "m_editDomain"), QStringLiteral("CORP"));
            way.decline(shown);
        });
        // Rejected (0) rather than -1 shows that each decline closed the dialog itself, before the
        // hook's done(-1) could.
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(d.getUsername(), QString());
        EXPECT_EQ(d.getPassword(), QString());
        EXPECT_EQ(d.getDomain(), QString());
    }
}

// A hand-made translator. isEmpty returns false so the translator counts as holding translations;
// a null string from translate means "no translation", so only the two listed texts in this
// class's context change.
class GermanTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "ProxyAuthenticationRequestDialog") != 0)
            return QString();
        if (qstrcmp(source, "Proxy Username") == 0)
            return QStringLiteral("Proxy-Benutzername");
        if (qstrcmp(source, "Cancel") == 0)
            return QStringLiteral("Abbrechen");
        return QString();
    }
};

// Type 3 with the domain hidden: retranslating must keep the domain row hidden and disabled, the
// typed user name, the proxy text and the title.
TEST_F(CredentialDialogTest, ALanguageChangeRefillsTheFormButNotTheProxyOrTheTitle) {
    ProxyAuthenticationRequestDialog d(nullptr, QStringLiteral("proxy.test : 8080"), 3, false);
    edit(d, "m_editProxyUsername")->setText(QStringLiteral("ann"));
    GermanTranslator german;
    QCoreApplication::installTranslator(&german);
    // Delivers the LanguageChange event that installing the translator posts, so the form
    // retranslates before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(label(d, "m_lblProxyUsername")->text(), QStringLiteral("Proxy-Benutzername"));
    EXPECT_EQ(d.findChild<QPushButton*>(QStringLiteral("m_btnCancel"))->text(),
              QStringLiteral("Abbrechen"));
    EXPECT_EQ(label(d, "m_lblProxyInfo")->text(), QStringLiteral("proxy.test : 8080"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Pandello+"));
    EXPECT_EQ(d.getUsername(), QStringLiteral("ann"));
    EXPECT_FALSE(edit(d, "m_editDomain")->isVisibleTo(&d));
    EXPECT_FALSE(edit(d, "m_editDomain")->isEnabled());
    // Removing the translator and processing events again restores the English texts for any later
    // test.
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::processEvents();
    EXPECT_EQ(label(d, "m_lblProxyUsername")->text(), QStringLiteral("Proxy Username"));
}

} // namespace
