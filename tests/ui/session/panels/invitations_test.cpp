// Invitations from the session information widget: the invitation text with its join address,
// steps and call information, the e-mail handed to the mail program, the menu behind the
// (hidden) invitation button and the join-instructions popup.
#include "tests/ui/session/sessionpanelsfixture.h"

#include "model/telcolist.h"
#include "model/texttemplates.h"
#include "ui/session/panels/infodialog.h"
#include "ui/session/panels/sessioninformationwidget.h"
#include "ui/shell/tools.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QSet>
#include <QTranslator>
#include <QUrl>

#include <memory>

namespace {

using W = SessionInformationWidget;

// Every session value the widget reads comes through SessionPanelsHost hooks that return this
// fixture's fields. A test changes a field, and the next call sees the new value.
class InvitationsTest : public SessionPanelsFixture {
protected:
    void SetUp() override {
        SessionPanelsFixture::SetUp();
        SessionPanelsHost host = SessionPanelsHost::current();
        host.partnerBaseAddress = [this] { return partner; };
        host.sessionKey = [this] { return key; };
        host.sessionPassword = [this] { return password; };
        host.accountLoginAddress = [this] { return login; };
        host.conferenceCallInfo = [this] { return callText; };
        host.telephoneConferenceShown = [this] { return telephone; };
        SessionPanelsHost::install(host);
        // URLs the widget would open, the mailto link among them, are recorded instead of opened.
        Tools::setUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        // The current language is saved and set to English so the expected texts match; TearDown
        // restores it.
        language = TextTemplates::Instance()->currentLanguage;
        TextTemplates::Instance()->setCurrentLanguage(QStringLiteral("en"));
        // Cleared so that no dial-in numbers appear unless a test sets them.
        TelcoList::Instance()->clearTelcoLists();
        parent = std::make_unique<QWidget>();
        // The widget gets a null panel and a plain parent.
        widget = std::make_unique<W>(QSharedPointer<Panel>(), parent.get());
    }
    void TearDown() override {
        // The widget goes first. Resetting the parent first would delete the widget as its Qt
        // child, and the unique_ptr would then delete it a second time.
        widget.reset();
        parent.reset();
        TelcoList::Instance()->clearTelcoLists();
        TextTemplates::Instance()->setCurrentLanguage(language);
        // The recording opener is removed, so later tests do not write into this fixture.
        Tools::setUrlOpener({});
        SessionPanelsFixture::TearDown();
    }
    // Finds a menu action by its object name.
    QAction* invitationAction(const char* name) const {
        return widget->invitationMenu()->findChild<QAction*>(QLatin1String(name));
    }

    // A plain http address, against which the join address is expected in https.
    QString partner = QStringLiteral("http://www.pandello.example");
    // Nine digits, which the join steps show in groups of three.
    QString key = QStringLiteral("123456789");
    QString password;
    QString login;
    QString callText;
    bool telephone = false;
    QString language;
    QList<QUrl> opened;
    std::unique_ptr<QWidget> parent;
    std::unique_ptr<W> widget;
};

// The lead and fallback lines shared by every expected invitation.
const char* const kLead = "Please click on the link below to join my Pandello+ session\n";
const char* const kFallback =
    "\nIf the above link does not work, you can follow these steps instead to join a session:\n";

TEST_F(InvitationsTest, TheInvitationTextFillsEveryPlace) {
    const struct {
        const char* key;
        const char* password;
        const char* login;
        const char* want;
    } cases[] = {
        // The password stands encoded in the join address and as typed in its step; the
        // address is an encrypted one even though the partner's address is plain.
        {"123456789", "a&b= c", "",
         "https://www.pandello.example/?sp=a%26b%3D%20c&sid=123456789\n"
         "{fallback}"
         "1. Go to https://www.pandello.example\n"
         "2. Enter the Session ID: 123-456-789\n"
         "3. Enter your name\n"
         "4. Click \"Join Session\"\n"
         "5. Enter the Session Password: a&b= c\n"
         "6. Click \"Join Session\"\n"
         "\n\n"},
        // Without a password its two steps give way to an empty line.
        {"123456789", "", "",
         "https://www.pandello.example/?sp=&sid=123456789\n"
         "{fallback}"
         "1. Go to https://www.pandello.example\n"
         "2. Enter the Session ID: 123-456-789\n"
         "3. Enter your name\n"
         "4. Click \"Join Session\"\n"
         "\n\n\n"},
        // A key of another length keeps its form; the account's own login page is named.
        {"12345678", "pw", "https://login.example/acme",
         "https://www.pandello.example/?sp=pw&sid=12345678\n"
         "{fallback}"
         "1. Go to https://login.example/acme\n"
         "2. Enter the Session ID: 12345678\n"
         "3. Enter your name\n"
         "4. Click \"Join Session\"\n"
         "5. Enter the Session Password: pw\n"
         "6. Click \"Join Session\"\n"
         "\n\n"},
    };
    // Each case sets the fields the hooks read. Its expected text gets the lead in front and the
    // fallback in place of {fallback}.
    for (const auto& c : cases) {
        key = QLatin1String(c.key);
        password = QString::fromUtf8(c.password);
        login = QLatin1String(c.login);
        const QString want =
            QLatin1String(kLead) +
            QString::fromUtf8(c.want).replace(QStringLiteral("{fallback}"), QLatin1String(kFallback));
        // With no dial-in numbers, the flag makes no difference, so both forms of the body match.
        EXPECT_EQ(widget->getEmailBody(true), want) << c.key << " " << c.password;
        EXPECT_EQ(widget->getEmailBody(false), want) << c.key << " " << c.password;
    }
}

TEST_F(InvitationsTest, CallInformationComesWithTheTelephoneOrACallText) {
    TelcoList& telco = *TelcoList::Instance();
    // Two numbers, each paired by position with a country.
    telco.phoneNumbers = {QStringLiteral("+49 30 1"), QStringLiteral("+999 2")};
    telco.countryNames = {QStringLiteral("Deutschland"), QStringLiteral("Atlantis")};
    // The received country names are the ones printed, so the body says Germany, not Deutschland.
    telco.receivedCountryNames = {QStringLiteral("Germany"), QStringLiteral("Atlantis")};
    password = QStringLiteral("pw");
    // With a password set, the steps end at step 6, followed by two newlines.
    const QString steps = widget->getEmailBody(true);
    const QString before = QStringLiteral("6. Click \"Join Session\"\n");
    ASSERT_TRUE(steps.endsWith(before + QStringLiteral("\n\n")));
    // The call information goes in before those two closing newlines, so head is the body without
    // them.
    const QString head = steps.left(steps.size() - 2);
    // The access code is the session key in groups of three.
    const QString access =
        "\n\nTo join the conference call, dial one of the phone numbers below and enter the "
        "following access code when prompted:\n123-456-789\n\n";
    const QString numbers = "Germany +49 30 1\nAtlantis +999 2\n\n";
    // This link is built on the partner's plain http address and the current language, unlike the
    // https join address.
    const QString more = "Additional dial-in numbers and more information about the audio "
                         "conferencing service can be found at \n"
                         "http://www.pandello.example/jump/telco?uilang=en";
    // A shown telephone or a non-empty call text each add the section. The call text itself does
    // not appear in the body; with neither, nothing is added.
    const struct {
        bool telephone;
        const char* callText;
        bool added;
    } cases[] = {{true, "", true}, {false, "Dial 0800 1", true}, {false, "", false}};
    for (const auto& c : cases) {
        telephone = c.telephone;
        callText = QLatin1String(c.callText);
        const QString tail = c.added ? access + numbers + more : QString();
        EXPECT_EQ(widget->getEmailBody(true), head + tail + QStringLiteral("\n\n"))
            << c.telephone << " " << c.callText;
        // Without numbers only the dial-in lines are missing.
        const QString bare = c.added ? access + more : QString();
        EXPECT_EQ(widget->getEmailBody(false), head + bare + QStringLiteral("\n\n"))
            << c.telephone << " " << c.callText;
    }
}

TEST_F(InvitationsTest, TheMenuMailsTheInvitationAndCopiesTextOrId) {
    QMenu* menu = widget->invitationMenu();
    ASSERT_NE(menu, nullptr);
    // The menu is a child of the widget and nearly opaque.
    EXPECT_EQ(menu->parentWidget(), widget.get());
    EXPECT_NEAR(menu->windowOpacity(), 0.99, 0.01);
    QStringList captions;
    for (QAction* action : menu->actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{"Email Session Information", "Copy/Paste Session Information",
                                     "Copy/Paste Session ID"}));

    // A plus in the password checks that the body passes through mailEncode.
    password = QStringLiteral("a+b");
    // The e-mail item opens one mailto link through the recording opener.
    invitationAction("m_actionEmailInvite")->trigger();
    ASSERT_EQ(opened.size(), 1);
    const QString body = widget->getEmailBody(true);
    // The body comes first, then the fixed subject, whose plus is encoded as %2B.
    EXPECT_EQ(QString::fromLatin1(opened[0].toEncoded()),
              QStringLiteral("mailto:?body=") + Tools::mailEncode(body) +
                  QStringLiteral("&subject=Join%20my%20Pandello%2B%20session"));
    EXPECT_EQ(opened[0].scheme(), QStringLiteral("mailto"));

    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    // An index past the three items or below zero does nothing: the clipboard keeps its text and
    // no link opens.
    for (int index : {3, -1})
        widget->onMenuInvitationChange(index);
    EXPECT_EQ(clipboard->text(), QStringLiteral("before"));
    EXPECT_EQ(opened.size(), 1);

    invitationAction("m_actionCopySessionInfo")->trigger();
    // Copying the session information gives the same body as the e-mail.
    EXPECT_EQ(clipboard->text(), body);
    // The key is read when the item is triggered. The ID is copied as stored, without grouping.
    key = QStringLiteral("98765");
    invitationAction("m_actionCopySessionId")->trigger();
    EXPECT_EQ(clipboard->text(), QStringLiteral("98765"));
    // Neither copy opens a link.
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(InvitationsTest, BothButtonsStayHidden) {
    parent->show();
    widget->show();
    // Even after showing and a list refresh, both buttons stay hidden, and the invitation button
    // stays disabled.
    widget->updateParticipantList();
    EXPECT_FALSE(widget->invitationButton()->isVisible());
    EXPECT_FALSE(widget->invitationButton()->isEnabled());
    EXPECT_FALSE(widget->infoButton()->isVisible());
}

// Where it pops up is checked on a real X server (tests/app/x11), since this platform moves
// popups by a frame of its own.
TEST_F(InvitationsTest, TheJoinInstructionsPopupIsBuiltHidden) {
    InfoDialog* popup = widget->infoDialog();
    ASSERT_NE(popup, nullptr);
    // The popup has no parent, is built hidden as a Qt::Popup, and keeps the form's size of 250 by
    // 125.
    EXPECT_EQ(popup->parentWidget(), nullptr);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->objectName(), QStringLiteral("InfoDialog"));
    EXPECT_EQ(popup->windowType(), Qt::Popup);
    EXPECT_EQ(popup->size(), QSize(250, 125));
    EXPECT_EQ(popup->property("class").toString(), QStringLiteral("settings_viewer info"));
    EXPECT_TRUE(popup->label()->wordWrap());
    EXPECT_TRUE(popup->label()->text().startsWith(
        "To join your session, participants should open the Login URL in their browser"));
    // The info button's handler shows the popup. It is hidden again so that no popup stays open.
    widget->onBtnInfo();
    EXPECT_TRUE(popup->isVisible());
    popup->hide();
}

} // namespace

// A translation longer than the English paragraph: the popup grows downwards until the text fits,
// never above its maximum, and keeps its width; back in English it is the form's size again.
TEST_F(InvitationsTest, TheJoinInstructionsPopupGrowsForALongerTranslation) {
    // Answers only for the InfoDialog context, with one word repeated words times and trimmed. For
    // example, 2 gives the word twice, separated by one blank.
    struct Wordy : QTranslator {
        int words = 0;
        // It loads no file, so it reports itself non-empty.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char*, const char*, int) const override {
            // Other contexts get an empty answer and keep their English text.
            if (qstrcmp(context, "InfoDialog") != 0)
                return {};
            return QStringLiteral("Sitzungsteilnehmer ").repeated(words).trimmed();
        }
    } translator;
    InfoDialog* popup = widget->infoDialog();
    ASSERT_NE(popup, nullptr);
    // The program's style sheet gives the paragraph a small font, in which the English fits.
    popup->setStyleSheet(QStringLiteral("QLabel { font-family: \"DejaVu Sans\"; font-size: 8pt; }"));
    QSet<int> heights;
    // 0 comes last, so the loop ends back in English.
    for (int words : {2, 10, 14, 20, 400, 0}) {
        translator.words = words;
        // Removing and then installing again sends a language change for every count. At 0 the
        // translator stays out.
        QCoreApplication::removeTranslator(&translator);
        if (words > 0)
            QCoreApplication::installTranslator(&translator);
        // The language change reaches the windows as a posted event.
        QCoreApplication::processEvents();
        popup->show();
        const QLabel* label = popup->label();
        // The height the label needs at its fixed width.
        const int needed = label->heightForWidth(label->width());
        EXPECT_EQ(popup->width(), 250) << words;
        // The label takes the height it needs, but no less than 121 and no more than 196. The
        // popup adds 4, so it spans 125 to 200.
        EXPECT_EQ(label->height(), qBound(121, needed, 196)) << words;
        EXPECT_EQ(popup->height() - label->height(), 4) << words;
        // The distinct popup heights are gathered for the checks after the loop.
        heights << popup->height();
        popup->hide();
    }
    // The words make it stay, grow part of the way and reach the maximum.
    EXPECT_TRUE(heights.contains(125));
    EXPECT_TRUE(heights.contains(200));
    EXPECT_GE(heights.size(), 3);
    // Back in English after 0, the popup returns to 250 by 125.
    EXPECT_EQ(popup->size(), QSize(250, 125));
    // The translator lives on the stack, so it is removed before it goes out of scope.
    QCoreApplication::removeTranslator(&translator);
}
