// The start-session panel with its pages in a main window: page states, preshow and the
// profile notice, the start button flag; the profile strip, the instant-sessions page and its
// start request on the worker's thread; the set-password, starting, viewing-direction,
// authentication-failed and loading pages.
#include "model/texttemplates.h"
#include "runtime/log.h"
#include "tests/support/logcapture.h"
#include "tests/ui/start/startsession/startsessionfixture.h"
#include "ui/shell/balloontooltip.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/qcustomcombobox.h"
#include "ui/shell/tools.h"

#include <QGroupBox>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

namespace {

using StartPanelTest = StartSessionFixture;

// The password reason appears on both sides of the user-name reason. This checks that switching
// back restores the password wording and the forgotten-password button.
TEST_F(StartPanelTest, EachStateShowsItsPageAndStatesFourAndFiveShareOneWithTheirReason) {
    loadProfiles({"*Standard"});
    const struct {
        int state;
        const char* page;
        const char* firstRow;
    } rows[] = {
        {StartSessionPanel::Loading, "StartSessionLoadingWidget", nullptr},
        {StartSessionPanel::Starting, "StartSessionStartingWidget", nullptr},
        {StartSessionPanel::SetPassword, "StartSessionSetPasswordWidget", nullptr},
        {StartSessionPanel::InstantSessions, "StartSessionInstantSessionsWidget", nullptr},
        {StartSessionPanel::AuthenticationFailedPassword, "StartSessionAuthenticationFailedWidget",
         "This password is incorrect."},
        {StartSessionPanel::AuthenticationFailedUserName, "StartSessionAuthenticationFailedWidget",
         "The session could not be started."},
        {StartSessionPanel::AuthenticationFailedPassword, "StartSessionAuthenticationFailedWidget",
         "This password is incorrect."},
        {StartSessionPanel::ViewingDirection, "StartSessionViewingDirectionWidget", nullptr},
    };
    QSet<QWidget*> pages;
    // Eight rows map onto six distinct pages, because all three authentication rows reuse one
    // widget.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        show(row.state);
        IPanelWidget* page = start->getWidget();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->objectName(), QLatin1String(row.page));
        EXPECT_TRUE(shown(page));
        EXPECT_EQ(start->getWidgetState(), row.state);
        if (row.firstRow) {
            EXPECT_EQ(child<QLabel>(page, "m_lblRow1")->text(), QLatin1String(row.firstRow));
            EXPECT_EQ(child<QPushButton>(page, "m_btnForgottenPass")->isVisible(),
                      row.state == StartSessionPanel::AuthenticationFailedPassword);
        }
        pages << page;
        // Only the current page is in the window.
        int inWindow = 0;
        for (QWidget* other : pages)
            inWindow += window->indexOf(other) >= 0;
        EXPECT_EQ(inWindow, 1);
    }
    EXPECT_EQ(pages.size(), 6);
    // A state without a page creates nothing.
    start->hidePanel();
    // State 9 has no page, so createWidget returns nullptr.
    start->setWidgetState(9, false);
    EXPECT_EQ(start->createWidget(window->centralWidget()), nullptr);
}

TEST_F(StartPanelTest, ASwitchWithoutShowHidesThePanelAndDuringASessionTheActionRollsItInstead) {
    loadProfiles({"*Standard"});
    show(StartSessionPanel::InstantSessions);
    ASSERT_TRUE(start->isVisible());
    // A switch without show hides the panel and leaves it with no current page.
    start->setWidgetState(StartSessionPanel::Starting, false);
    EXPECT_FALSE(start->isVisible());
    EXPECT_EQ(start->getWidget(), nullptr);
    start->setWidgetState(StartSessionPanel::InstantSessions, false);
    start->showPanel();
    EXPECT_TRUE(shown(start->instantSessionsPage()));

    // A session runs: the visible panel is not hidden, the action rolls it up and down.
    host.state = 1;
    start->setWidgetState(StartSessionPanel::InstantSessions, true);
    EXPECT_TRUE(start->isVisible());
    EXPECT_TRUE(start->isRolledUp());
    start->setWidgetState(StartSessionPanel::InstantSessions, true);
    EXPECT_FALSE(start->isRolledUp());
    // No session: a hidden panel cannot be shown while one runs.
    start->hidePanel();
    // Once hidden, the panel stays hidden while the state is 1, and the tray menu cannot offer it.
    start->setWidgetState(StartSessionPanel::InstantSessions, true);
    EXPECT_FALSE(start->isVisible());
    EXPECT_FALSE(start->canShowInTrayMenu());
}

TEST_F(StartPanelTest, PreshowAsksForProfilesOnlyWhileNoneAreLoadedAndTheNoticeActsOnceAfterIt) {
    // Without profiles: one request, and the panel waits for the reply as callback panel.
    EXPECT_TRUE(start->preshow());
    EXPECT_EQ(profileRequests, 1);
    EXPECT_EQ(store->getCallbackPanel(), start);
    EXPECT_TRUE(start->isStartProfileLoading());

    // A notice while not waiting changes nothing.
    start->setStartProfileLoading(false);
    start->onProfileListChanged();
    EXPECT_EQ(start->instantSessionsPage(), nullptr);
    EXPECT_EQ(start->loadingPage(), nullptr);

    // With profiles: no request, no callback panel kept.
    loadProfiles({"*Standard", "Beta"});
    // With profiles present, the count stays at 1 and no callback panel is registered. The
    // following notice builds the instant page directly, and no loading page is made.
    EXPECT_TRUE(start->preshow());
    EXPECT_EQ(profileRequests, 1);
    EXPECT_EQ(store->getCallbackPanel(), nullptr);
    start->onProfileListChanged();
    EXPECT_FALSE(start->isStartProfileLoading());
    ASSERT_NE(start->instantSessionsPage(), nullptr);
    EXPECT_EQ(start->getWidgetState(), StartSessionPanel::InstantSessions);
    EXPECT_EQ(start->loadingPage(), nullptr);
}

TEST_F(StartPanelTest, AnEmptyProfileReplyPassesTheLoadingPageWhichMakesAStandardProfileInMemory) {
    EXPECT_TRUE(start->preshow());
    ASSERT_EQ(profileRequests, 1);
    // An empty reply creates the loading page, which adds a standard profile with id 0 to the
    // store without sending a new request.
    start->onProfileListChanged();
    ASSERT_NE(start->loadingPage(), nullptr);
    ASSERT_EQ(store->getProfileList().size(), 1);
    const Profile& made = *store->getProfileList().front();
    EXPECT_EQ(made.getName(), QStringLiteral("Standard Profile"));
    EXPECT_EQ(made.getID(), 0);
    EXPECT_TRUE(made.isStandard());
    // Nothing was sent: still the one request of preshow.
    EXPECT_EQ(profileRequests, 1);
    EXPECT_EQ(start->getWidgetState(), StartSessionPanel::InstantSessions);
    EXPECT_TRUE(shown(start->instantSessionsPage()));
    EXPECT_FALSE(shown(start->loadingPage()));
}

TEST_F(StartPanelTest, AnEnabledStartButtonIsRememberedForAStripBuiltLater) {
    loadProfiles({"*Standard"});
    // Enabling before any strip exists is kept on the panel, and the strip built later takes it
    // over.
    start->enableStartButton();
    EXPECT_TRUE(start->isStartButtonEnabled());
    StartSessionInstantSessionsWidget* page = instantPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->startStrip()->startButton()->isEnabled());
    start->disableStartButton();
    EXPECT_FALSE(page->startStrip()->startButton()->isEnabled());
}

TEST_F(StartPanelTest, AStripBuiltBeforeAnyReplyIsDisabledAndAnEmptyListDisablesIt) {
    loadProfiles({"*Standard"});
    StartSessionInstantSessionsWidget* page = instantPage();
    QPushButton* button = page->startStrip()->startButton();
    EXPECT_FALSE(button->isEnabled());
    start->enableStartButton();
    EXPECT_TRUE(button->isEnabled());
    // Deleting id 0 empties the store, and the page's change notice then disables the button it
    // had.
    store->deleteProfileSettings(0);
    page->onProfileListChanged();
    EXPECT_FALSE(button->isEnabled());
}

// Profile strip

TEST_F(StartPanelTest, TheProfileStripShowsItsComboOnlyWithTwoOrMoreProfiles) {
    // The strip is 65 high only with two or more profiles; otherwise it is as high as its title
    // label. Rows sort by name regardless of case: alpha, Beta, gamma.
    const struct {
        QStringList profiles;
        int height;
        QStringList rows;
    } cases[] = {
        {{}, 0, {}},
        {{"*Standard"}, 0, {"Standard Profile"}},
        // Whatever its stored name, the standard one (kept in front) shows as "Standard
        // Profile", the others follow by name.
        {{"*Mine", "gamma", "alpha", "Beta"}, 65, {"Standard Profile", "alpha", "Beta", "gamma"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.profiles.join(',').toStdString());
        // The list is copied first, because each deletion changes the store's own list.
        for (const auto& profile : QList<QSharedPointer<Profile>>(store->getProfileList()))
            store->deleteProfileSettings(profile->getID());
        loadProfiles(row.profiles);
        StartSessionInstantSessionsWidget* page = instantPage();
        SSProfileWidget* strip = page->profileStrip();
        // Without a choice only the title bar.
        EXPECT_EQ(strip->height(), row.height ? row.height : strip->getLabelHeight());
        EXPECT_EQ(strip->isExpanded(), row.rows.size() > 1);
        EXPECT_EQ(strip->combo()->isVisible(), row.rows.size() > 1);
        EXPECT_EQ(page->getBalloon() != nullptr, row.rows.size() > 1);
        QStringList shownRows;
        for (int i = 0; i < strip->combo()->count(); ++i)
            shownRows << strip->combo()->itemText(i);
        EXPECT_EQ(shownRows, row.rows);
        // Even with no profiles the current id is 0.
        EXPECT_EQ(page->getCurrentProfileId(), 0);
        // Hiding lets the next instantPage call build and show the page again.
        start->hidePanel();
    }
}

TEST_F(StartPanelTest, TheDefaultProfileIsSelectedOnEveryShowAndAPickIsStoredAsSelectedOnly) {
    loadProfiles({"*Standard", "alpha", "Beta"});
    // loadProfiles gave alpha 10 and Beta 20.
    store->setDefaultProfile(20); // Beta
    SSProfileWidget* strip = instantPage()->profileStrip();
    EXPECT_EQ(strip->getCurrentProfileId(), 20);
    EXPECT_EQ(strip->getCurrentProfileName(), QStringLiteral("Beta"));

    // The user picks alpha: stored as selected, the default stays.
    QCustomComboBox* combo = strip->combo();
    // setCurrentIndex alone emits no activated signal, so the user's pick is imitated by emitting
    // it. Row 1 is alpha, because the standard profile stays in front.
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(store->getSelectedProfileID(), 10);
    EXPECT_EQ(store->getDefaultProfileID(), 20);

    start->hidePanel();
    instantPage();
    // Showing again reselects the default, 20, despite the stored pick.
    EXPECT_EQ(strip->getCurrentProfileId(), 20);
    // An unknown default selects row 0.
    store->setDefaultProfile(99);
    start->hidePanel();
    instantPage();
    EXPECT_EQ(strip->getCurrentProfileId(), 0);
}

TEST_F(StartPanelTest, ALanguageChangeRenamesOnlyTheStandardProfileAndKeepsTheChoice) {
    loadProfiles({"*Mine", "alpha", "Beta"});
    const struct {
        int defaultId;
        const char* shown;
    } choices[] = {{0, "~Standard Profile"}, {20, "Beta"}};
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.shown);
        store->setDefaultProfile(choice.defaultId);
        SSProfileWidget* strip = instantPage()->profileStrip();
        // The translator is installed after the page is built. processEvents delivers the language
        // change, and the translator is removed again at the end of each pass.
        MarkingTranslator language("QObject");
        QCoreApplication::processEvents();
        QStringList rows;
        for (int i = 0; i < strip->combo()->count(); ++i)
            rows << strip->combo()->itemText(i);
        // The names the account gave its profiles are not the program's to translate.
        EXPECT_EQ(rows, QStringList({"~Standard Profile", "alpha", "Beta"}));
        EXPECT_EQ(strip->getCurrentProfileId(), choice.defaultId);
        // The current text follows the default, so it is marked only when the standard profile is
        // chosen.
        EXPECT_EQ(strip->combo()->currentText(), QLatin1String(choice.shown));
        start->hidePanel();
    }
}

// Instant-sessions page

TEST_F(StartPanelTest, ThePageIsAsHighAsItsFiveParts) {
    loadProfiles({"*Standard", "Beta"});
    StartSessionInstantSessionsWidget* page = instantPage();
    // The profile strip (65 with two profiles), the start strip (35), an empty today strip and a
    // hidden second divider add up to the page height.
    EXPECT_EQ(page->startStrip()->height(), 35);
    EXPECT_EQ(page->todayStrip()->height(), 0);
    QLabel* divider1 = child<QLabel>(page, "m_divider1");
    QLabel* divider2 = child<QLabel>(page, "m_divider2");
    EXPECT_FALSE(divider2->isVisible());
    EXPECT_EQ(page->height(), 65 + divider1->height() + 35 + divider2->height());
    EXPECT_EQ(page->height(), page->getOriginalHeight());
    EXPECT_EQ(page->getLabelHeight(), page->profileStrip()->getWidgetTitle()->height());
}

TEST_F(StartPanelTest, StartAndReturnStoreTheChosenProfileAndAskTheWorkerOnItsThread) {
    loadProfiles({"*Standard", "alpha", "Beta"});
    start->enableStartButton();
    StartSessionInstantSessionsWidget* page = instantPage();
    SSProfileWidget* strip = page->profileStrip();
    // Row 2 is Beta (id 20). It is not standard, so the request reads "profile 0", and 20 is
    // stored as selected.
    strip->combo()->setCurrentIndex(2);
    QTest::mouseClick(page->startStrip()->startButton(), Qt::LeftButton);
    EXPECT_EQ(workerRequests(1), QStringList{"profile 0"});
    EXPECT_EQ(store->getSelectedProfileID(), 20);

    strip->combo()->setCurrentIndex(1);
    // Return and Enter each start once, which brings the total to three requests. Row 1 (alpha, id
    // 10) becomes the stored choice.
    QTest::keyClick(page, Qt::Key_Return);
    QTest::keyClick(page, Qt::Key_Enter);
    EXPECT_EQ(workerRequests(3), (QStringList{"profile 0", "profile 0", "profile 0"}));
    EXPECT_EQ(store->getSelectedProfileID(), 10);
    // Other keys start nothing.
    QTest::keyClick(page, Qt::Key_Space);
    // Waits 50 ms with a predicate that never holds, so any stray queued request would have time
    // to arrive.
    serveEventsUntil([] { return false; }, 50);
    EXPECT_EQ(worker.taken().size(), 3);
}

TEST_F(StartPanelTest, ClearingTheSessionsListMakesTheTodayStripWhenMissing) {
    loadProfiles({"*Standard"});
    // The page is built without being shown, so the today strip may not exist before
    // clearSessionsList.
    start->setWidgetState(StartSessionPanel::InstantSessions, false);
    start->createWidget(window->centralWidget());
    StartSessionInstantSessionsWidget* page = start->instantSessionsPage();
    ASSERT_NE(page, nullptr);
    page->clearSessionsList();
    ASSERT_NE(page->todayStrip(), nullptr);
    EXPECT_EQ(page->todayStrip()->rowCount(), 0);
}

// Set-password page

TEST_F(StartPanelTest, ThePasswordIsConfirmedByReturnInTheFieldOrOnThePageAndThenCleared) {
    host.accountName = QStringLiteral("Ann Berg");
    // The preferred key is stored while its use setting is still off, so the first request carries
    // an empty key.
    store->setAppSetting(ConfigurationManager::ApplicationSettings::ITEM_PREFERRED_SESSION_KEY,
                         QStringLiteral("123456789"), QString());
    show(StartSessionPanel::SetPassword);
    QWidget* page = start->setPasswordPage();
    auto* field = child<QLineEdit>(page, "m_editPassword");
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    QTest::keyClicks(field, QStringLiteral("s3cret"));
    // Return in the field confirms and then empties it.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(field->text().isEmpty());
    // The preferred key only while its setting is on.
    store->setAppSetting(ConfigurationManager::ApplicationSettings::ITEM_USE_PREFERRED_SESSION_KEY,
                         true, QString());
    field->setText(QStringLiteral("other"));
    // Enter on the page sends "other"; the OK click then finds the field cleared and sends an
    // empty password. The name field comes from the host's account name each time.
    QTest::keyClick(page, Qt::Key_Enter);
    QTest::mouseClick(child<QPushButton>(page, "m_btnOk"), Qt::LeftButton);
    EXPECT_EQ(workerRequests(3),
              (QStringList{"key [] [s3cret] [Ann Berg] 0", "key [123456789] [other] [Ann Berg] 0",
                           "key [123456789] [] [Ann Berg] 0"}));

    // Close: back to the instant-sessions page, shown.
    loadProfiles({"*Standard"});
    child<PanelTitle>(page, "m_frTitle")->closeButton()->click();
    EXPECT_EQ(start->getWidgetState(), StartSessionPanel::InstantSessions);
    EXPECT_TRUE(shown(start->instantSessionsPage()));
}

// Starting page

TEST_F(StartPanelTest, ClosingTheStartingPageClearsTheFailureFlagAndCancelsTheCreationOnce) {
    show(StartSessionPanel::Starting);
    QWidget* page = start->startingPage();
    EXPECT_EQ(child<QLabel>(page, "m_lblStartingSession")->text(), QStringLiteral("Starting session..."));
    ASSERT_NE(start->startingPage()->animation(), nullptr);
    EXPECT_TRUE(start->startingPage()->animation()->isValid());
    child<PanelTitle>(page, "m_frTitle")->closeButton()->click();
    // The host's calls hold only the failure reset, and the creation is cancelled exactly once.
    EXPECT_EQ(host.calls, QStringList{"clearFailure"});
    EXPECT_EQ(host.cancels, 1);
}

// Viewing-direction page

TEST_F(StartPanelTest, TheViewingDirectionGoesWithTheCompletedParameters) {
    LogCapture log;
    show(StartSessionPanel::ViewingDirection);
    StartSessionViewingDirectionWidget* page = start->viewingDirectionPage();
    // The host's sessionArguments records these values and then replaces the name with the account
    // name, as the expected requests show.
    page->setSessionParameters(QStringLiteral("111222333"), QStringLiteral("pw"),
                               QStringLiteral("Given"));
    auto* ok = child<QPushButton>(page, "m_btnOK");
    // A new page: Show.
    QTest::mouseClick(ok, Qt::LeftButton);
    child<QRadioButton>(page, "m_rbViewAndControl")->setChecked(true);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(workerRequests(2),
              (QStringList{"direction [111222333] [pw] [Ann Berg] 0",
                           "direction [111222333] [pw] [Ann Berg] 2"}));
    EXPECT_TRUE(host.calls.contains(QStringLiteral("arguments 111222333 pw Given")));
    // The doubled ampersand is how the label escapes a literal "&" from being a mnemonic.
    EXPECT_EQ(child<QRadioButton>(page, "m_rbViewAndControl")->text(), QStringLiteral("View && Control"));
    // 75 is QFont::Bold on Qt 5's weight scale.
    EXPECT_EQ(child<QLabel>(page, "m_lblViewingDirection")->font().weight(), 75);

    // Nothing checked: the critical line and no request.
    for (QRadioButton* button : page->findChildren<QRadioButton*>()) {
        // Auto-exclusive is turned off first; otherwise the checked button of the group cannot be
        // unchecked.
        button->setAutoExclusive(false);
        button->setChecked(false);
    }
    QTest::mouseClick(ok, Qt::LeftButton);
    serveEventsUntil([] { return false; }, 50);
    EXPECT_EQ(worker.taken().size(), 2);
    // With no button checked, the critical line is logged once and no request is sent.
    EXPECT_EQ(log.count(QStringLiteral(
                  "StartSessionViewingDirectionWidget::onBtnOkClicked: Unknown viewDirection!")),
              1);
    EXPECT_FALSE(log.messages(LOG_LEVEL_CRITICAL).isEmpty());

    loadProfiles({"*Standard"});
    child<PanelTitle>(page, "m_frTitle")->closeButton()->click();
    EXPECT_TRUE(shown(start->instantSessionsPage()));
}

// Authentication-failed page

TEST_F(StartPanelTest, OnlyTheFieldOfTheCurrentReasonIsMarked) {
    show(StartSessionPanel::AuthenticationFailedPassword);
    QWidget* page = start->authenticationFailedPage();
    auto* user = child<QLineEdit>(page, "m_editUsername");
    auto* password = child<QLineEdit>(page, "m_editPassword");
    // A field counts as marked only if its style sheet equals this exact string.
    const QString red = QLatin1String(StartSessionAuthenticationFailedWidget::WRONG_FIELD_STYLE);
    const struct {
        int state;
        bool userRed;
        bool passwordRed;
        const char* row2;
    } steps[] = {
        {StartSessionPanel::AuthenticationFailedPassword, false, true, "Please check your password."},
        {StartSessionPanel::AuthenticationFailedUserName, true, false, "This username is incorrect."},
        {StartSessionPanel::AuthenticationFailedPassword, false, true, "Please check your password."},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.state);
        show(step.state);
        EXPECT_EQ(user->styleSheet() == red, step.userRed);
        EXPECT_EQ(password->styleSheet() == red, step.passwordRed);
        EXPECT_EQ(child<QLabel>(page, "m_lblRow2")->text(), QLatin1String(step.row2));
    }
    // An unknown reason changes nothing.
    start->authenticationFailedPage()->setReasonCode(7);
    EXPECT_EQ(password->styleSheet(), red);
}

TEST_F(StartPanelTest, ALanguageChangeKeepsTheReasonTheRowsTell) {
    const struct {
        int state;
        const char* row1;
        const char* row2;
    } reasons[] = {
        {StartSessionPanel::AuthenticationFailedUserName, "The session could not be started.",
         "This username is incorrect."},
        {StartSessionPanel::AuthenticationFailedPassword, "This password is incorrect.",
         "Please check your password."},
    };
    for (const auto& reason : reasons) {
        SCOPED_TRACE(reason.state);
        show(reason.state);
        QWidget* page = start->authenticationFailedPage();
        // Only texts of this widget's context are marked. Both rows must come back translated for
        // the reason currently shown.
        MarkingTranslator language("StartSessionAuthenticationFailedWidget");
        QCoreApplication::processEvents();
        EXPECT_EQ(child<QLabel>(page, "m_lblRow1")->text(),
                  QStringLiteral("~") + QLatin1String(reason.row1));
        EXPECT_EQ(child<QLabel>(page, "m_lblRow2")->text(),
                  QStringLiteral("~") + QLatin1String(reason.row2));
    }
}

TEST_F(StartPanelTest, TheAccountIsStoredWithThePasswordDigestAndTheProfilesAskedAgain) {
    // This pins the digest of a sample password; an empty password gives an empty digest.
    EXPECT_EQ(StartSessionAuthenticationFailedWidget::passwordDigest(QStringLiteral("pässwort")),
              QStringLiteral("82331FF1CCBBF5DC427EA07D3F6873BB"));
    EXPECT_TRUE(StartSessionAuthenticationFailedWidget::passwordDigest(QString()).isEmpty());
    loadProfiles({"*Standard"});

    show(StartSessionPanel::AuthenticationFailedPassword);
    QWidget* page = start->authenticationFailedPage();
    auto* user = child<QLineEdit>(page, "m_editUsername");
    auto* password = child<QLineEdit>(page, "m_editPassword");
    auto* name = child<QLineEdit>(page, "m_editYourname");
    // The fields are prefilled from the host's account. The password field starts empty because
    // the host's stored password is empty.
    EXPECT_EQ(user->text(), QStringLiteral("ann@example.org"));
    EXPECT_EQ(name->text(), QStringLiteral("Ann Berg"));
    EXPECT_TRUE(password->text().isEmpty());

    // Escape does nothing; Return in a field and Enter on the page confirm.
    user->setText(QStringLiteral("  bob@example.org "));
    password->setText(QStringLiteral("pässwort"));
    // Escape confirms nothing, so no profiles are asked for.
    QTest::keyClick(password, Qt::Key_Escape);
    EXPECT_EQ(profileRequests, 0);
    // Return in any field confirms. The user name is stored trimmed and the password as its
    // digest, in both the host and the store. Profiles are asked for again, and the panel returns
    // to the instant-sessions state, hidden.
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(profileRequests, 1);
    EXPECT_EQ(host.accountUser, QStringLiteral("bob@example.org"));
    EXPECT_EQ(host.accountPassword, QStringLiteral("82331FF1CCBBF5DC427EA07D3F6873BB"));
    EXPECT_EQ(store->getAccountUsername(), QStringLiteral("bob@example.org"));
    EXPECT_EQ(store->getAccountPassword(), QStringLiteral("82331FF1CCBBF5DC427EA07D3F6873BB"));
    // Back to the instant-sessions state, hidden.
    EXPECT_EQ(start->getWidgetState(), StartSessionPanel::InstantSessions);
    EXPECT_FALSE(start->isVisible());

    // An empty password is stored empty.
    show(StartSessionPanel::AuthenticationFailedUserName);
    password->clear();
    // Enter on the page confirms with an empty password, which is stored empty, and the profile
    // request count reaches 2.
    QTest::keyClick(page, Qt::Key_Enter);
    EXPECT_EQ(profileRequests, 2);
    EXPECT_TRUE(host.accountPassword.isEmpty());
}

TEST_F(StartPanelTest, TheLinksLeadToThePartnersPagesInTheInterfaceLanguage) {
    QList<QUrl> opened;
    // Replaces the URL opener so the links are only recorded, and reports success.
    Tools::setUrlOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    // The interface language becomes the uilang parameter of both links.
    TextTemplates::Instance()->setCurrentLanguage(QStringLiteral("de"));
    show(StartSessionPanel::AuthenticationFailedPassword);
    QWidget* page = start->authenticationFailedPage();
    const QString recovery = host.partner + QStringLiteral("/jump/forgotpassword?uilang=de");
    const QString signUp = host.partner + QStringLiteral("/jump/register?uilang=de");
    auto* forgot = child<QLabel>(page, "m_lblForgotPass");
    auto* create = child<QLabel>(page, "m_lblCreateAccount");
    EXPECT_TRUE(forgot->text().contains(QStringLiteral("href=\"%1\"").arg(recovery)));
    EXPECT_TRUE(create->text().contains(QStringLiteral("href=\"%1\"").arg(signUp)));
    // The link is emitted as a click would emit it, then the button opens the recovery page, so
    // the expected order is sign-up then recovery.
    emit create->linkActivated(signUp);
    child<QPushButton>(page, "m_btnForgottenPass")->click();
    // The global opener and language are reset before the check, so later tests start from
    // defaults.
    Tools::setUrlOpener({});
    TextTemplates::Instance()->setCurrentLanguage(QString());
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(signUp), QUrl(recovery)}));
}

// Loading page

TEST_F(StartPanelTest, TheLoadingPageAnimatesAndItsCloseHidesThePanel) {
    show(StartSessionPanel::Loading);
    StartSessionLoadingWidget* page = start->loadingPage();
    ASSERT_NE(page->animation(), nullptr);
    EXPECT_TRUE(page->animation()->isValid());
    // The loading page's movie is already running when the page is shown, and the page is 71 high.
    EXPECT_EQ(page->animation()->state(), QMovie::Running);
    EXPECT_EQ(page->height(), 71);
    child<PanelTitle>(page, "m_frTitle")->closeButton()->click();
    EXPECT_FALSE(start->isVisible());
}

} // namespace
