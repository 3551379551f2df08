// The session's request dialogs on their own: the remote-control question (its participant row,
// its answers, a language change, buttons that grow to longer texts and its form in the
// program's languages, mirrored in Arabic), the become-presenter question folded, the
// presenter-switch splash and the session password question.
#include "config/sessionsettings.h"
#include "config/userfeatures.h"
#include "resources/resources.h"
#include "ui/session/dialogs/becomepresenterrequestdialog.h"
#include "ui/session/dialogs/presenterswitchprogressdialog.h"
#include "ui/session/dialogs/remotecontrolrequestdialog.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/session/dialogs/sessionpasswordrequestdialog.h"
#include "tests/ui/settings/languagechange.h"
#include "ui/shell/controlfit.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/righttoleftmirror.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Looks the object up by name with findChild, which also searches grandchildren. A missing object
// is a non-fatal failure that names it, and the null is still returned, so the test goes on to its
// next check.
template <typename W = QWidget> W* child(QWidget& dialog, const char* name) {
    W* found = dialog.findChild<W*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The German test translation, installed for one test.
class German {
public:
    // The build passes the path of the translation file as PANDELLO_SESSION_DIALOGS_TEST_QM.
    // Posted LanguageChange events are flushed before the constructor returns, so dialogs built
    // earlier already show German when the next line checks them.
    German() {
        EXPECT_TRUE(translator.load(QStringLiteral(PANDELLO_SESSION_DIALOGS_TEST_QM)));
        QCoreApplication::installTranslator(&translator);
        // The application posts each window its language change.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // The translator is removed before the flush, so the flushed events retranslate into English.
    // A dialog that outlives the German scope therefore shows English texts again.
    ~German() {
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

private:
    // The translator is installed by address, so each German object lives in one block and is
    // never copied or moved while installed.
    QTranslator translator;
};

// Both the dialog hook and the panels host are process-wide, so this fixture resets them around
// every test.
class SessionRequestDialogs : public ::testing::Test {
protected:
    // Runs before each test body, so every dialog the body builds finds the program's resources
    // set up, including the image the first test checks.
    void SetUp() override { Resources::init(); }
    // Clears both globals. A hook from one test could hold references to locals of a finished
    // test, and a host could hand out a SessionSettings that no longer exists.
    void TearDown() override {
        MessagePrompt::setDialogHook({});
        SessionPanelsHost::install({});
    }
    // Runs the dialog modally; `user` acts on it inside its loop.
    static int runWith(QDialog& dialog, const std::function<void(QDialog&)>& user) {
        // The hook receives the dialog inside its modal loop. Capturing `user` by reference holds
        // because MessagePrompt::run returns before runWith does. An action that leaves the dialog
        // open ends with done(42), so such a test fails on the result instead of hanging.
        MessagePrompt::setDialogHook([&user](QDialog& shown) {
            user(shown);
            if (shown.isVisible())
                shown.done(42);
        });
        // The tests expect 1 for Yes or Return and 0 for the rejecting answers. A 42 shows that
        // only the hook's fallback ended the dialog.
        return MessagePrompt::run(dialog);
    }
};

// The names include an empty one, the literal "[participant_name]" and markup. Each must appear
// exactly as given followed by "?", so the label neither substitutes the placeholder again nor
// renders the tags, and PlainText format is checked too.
TEST_F(SessionRequestDialogs, TheRemoteControlQuestionNamesTheAskerOnceAndKeepsItsFormSize) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {"Bo", "Bo?"},
        {"", "?"},
        {"x[participant_name]y", "x[participant_name]y?"},
        {"<b>Eve</b>", "<b>Eve</b>?"},
    };
    // The form's size is its buttons' texts' (in the test's font), whatever the name.
    QSize formSize;
    // Taken from the first case only. Every later name must leave Cancel in exactly this place,
    // showing that the name never moves the buttons.
    QRect cancelPlace;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteControlRequestDialog dialog(QString::fromUtf8(c.name), nullptr);
        EXPECT_EQ(dialog.objectName(), QStringLiteral("RemoteControlRequestDialog"));
        // formSize is empty only before the first case, so the first dialog sets the reference
        // size and Cancel place.
        if (formSize.isEmpty()) {
            formSize = dialog.size();
            cancelPlace = child<QPushButton>(dialog, "m_buttonCancel")->geometry();
        }
        EXPECT_EQ(dialog.size(), formSize);
        // The height is fixed at 200, while the width only has a lower bound of 338: the buttons
        // may widen to their texts in the test's font.
        EXPECT_EQ(dialog.height(), 200);
        EXPECT_GE(dialog.width(), 338);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Remote Control Request"));
        EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
        auto* participant = child<QLabel>(dialog, "m_lblParticipant");
        EXPECT_EQ(participant->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(participant->textFormat(), Qt::PlainText);
        EXPECT_EQ(child<QPushButton>(dialog, "m_buttonCancel")->geometry(), cancelPlace);
        EXPECT_TRUE(child<QPushButton>(dialog, "m_buttonYes")->isDefault());
        EXPECT_FALSE(child<QLabel>(dialog, "m_lblImageVESK")->pixmap(Qt::ReturnByValue).isNull());
    }
}

// Return answers like Yes because Yes is the default button. Escape and closing the window both
// reject. Each case builds its own dialog.
TEST_F(SessionRequestDialogs, TheRemoteControlQuestionAcceptsOnlyOnYes) {
    const struct {
        const char* what;
        std::function<void(QDialog&)> user;
        int result;
    } cases[] = {
        {"yes", [](QDialog& d) { child<QPushButton>(d, "m_buttonYes")->click(); }, 1},
        {"cancel", [](QDialog& d) { child<QPushButton>(d, "m_buttonCancel")->click(); }, 0},
        {"escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 0},
        {"return", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, 1},
        {"closed", [](QDialog& d) { d.close(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RemoteControlRequestDialog dialog(QStringLiteral("Bo"), nullptr);
        EXPECT_EQ(runWith(dialog, c.user), c.result);
    }
}

// The asker's name contains the placeholder text itself. After retranslation the label must still
// show it verbatim with "?", not a translated template with the name put in again.
TEST_F(SessionRequestDialogs, ALanguageChangeTranslatesTheQuestionAndStillAsksAboutTheAsker) {
    RemoteControlRequestDialog dialog(QStringLiteral("Bo [participant_name]"), nullptr);
    {
        German german;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Anfrage zur Fernsteuerung"));
        EXPECT_EQ(child<QPushButton>(dialog, "m_buttonCancel")->text(),
                  QStringLiteral("Abbrechen und nicht freigeben"));
        EXPECT_EQ(child<QLabel>(dialog, "m_lblParticipant")->text(),
                  QStringLiteral("Bo [participant_name]?"));
    }
    // Once the German scope has ended, the title is English again and the name line is unchanged.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Remote Control Request"));
    EXPECT_EQ(child<QLabel>(dialog, "m_lblParticipant")->text(),
              QStringLiteral("Bo [participant_name]?"));
}

TEST_F(SessionRequestDialogs, LongerButtonTextsWidenTheButtonsAndTheDialogByTheirGrowth) {
    RemoteControlRequestDialog dialog(QStringLiteral("Bo"), nullptr);
    auto* yes = child<QPushButton>(dialog, "m_buttonYes");
    auto* cancel = child<QPushButton>(dialog, "m_buttonCancel");
    // The note under the question widens by the Yes growth only, so it stays aligned with the Yes
    // button.
    auto* note = child<QLabel>(dialog, "m_labelAdditionalText");
    // Each button grows by what its text needs beyond its recorded width, its text and 16 pixels
    // either side in Yes's font (or more where its style needs more), the Cancel button moves by
    // the Yes growth and the dialog by both; measured each time from the recorded layout, not
    // from a grown one.
    const auto needed = [&](QPushButton* button) {
        // The larger of ControlFit's measure and the text's advance in Yes's font plus 32, which
        // is 16 pixels each side. For example, a 180-pixel text needs 212, so Yes (recorded at
        // 191) grows by 21 and Cancel moves from x 250 to 271.
        return std::max(ControlFit::neededWidth(*button),
                        yes->fontMetrics().horizontalAdvance(button->text()) + 32);
    };
    const auto expectFitted = [&] {
        // Growth is clamped at zero: a text narrower than the recorded width (191 for Yes, 75 for
        // Cancel) leaves that button at its recorded width.
        const int yesGrowth = std::max(0, needed(yes) - 191);
        const int cancelGrowth = std::max(0, needed(cancel) - 75);
        EXPECT_EQ(yes->width(), 191 + yesGrowth);
        EXPECT_EQ(cancel->pos(), QPoint(250 + yesGrowth, 100));
        EXPECT_EQ(cancel->width(), 75 + cancelGrowth);
        EXPECT_EQ(note->width(), 271 + yesGrowth);
        // The recorded 338 plus both growths. For example, Yes +21 and Cancel +10 give 369.
        EXPECT_EQ(dialog.width(), 338 + yesGrowth + cancelGrowth);
        return std::make_pair(yesGrowth, cancelGrowth);
    };
    // The English texts give the baseline growths that the longer German texts must exceed.
    dialog.recalculateTextSize();
    const std::pair<int, int> english = expectFitted();
    EXPECT_EQ(child<QLabel>(dialog, "m_lblParticipant")->text(), QStringLiteral("Bo?"));

    German german;
    dialog.recalculateTextSize();
    const std::pair<int, int> longer = expectFitted();
    // The German texts are longer for both buttons, so both growths must rise strictly.
    EXPECT_GT(longer.first, english.first);
    EXPECT_GT(longer.second, english.second);
    // A second call with the same texts must give the same sizes. Growth is measured from the
    // recorded layout each time, so it never accumulates.
    dialog.recalculateTextSize();
    EXPECT_EQ(expectFitted(), longer);
}

// The question in the program's own languages: in Bulgarian and Greek the long Yes text keeps
// 16 pixels clear of the button's frame on either side, and Cancel moves along, inside the
// dialog; in Arabic the form is mirrored and the asker's name, in Latin letters, starts where
// the question starts, at the right.
TEST_F(SessionRequestDialogs, TheQuestionInTheProgramsLanguagesKeepsItsButtonTextsClearAndItsLines) {
    using namespace languagechange;
    // Needed so the Arabic case lays the form out mirrored.
    RightToLeftMirror::install();
    // The program's font size, for which the form's places are made.
    qApp->setStyleSheet(QStringLiteral("QWidget { font-size: 11px; }"));
    // Each code sets the program language for one iteration. Settling after the language is set
    // and again after show lets the checks see the laid-out form.
    for (const char* code : {"bg", "el", "ar", "en"}) {
        SCOPED_TRACE(code);
        ProgramLanguage language{QString::fromLatin1(code)};
        settle();
        RemoteControlRequestDialog dialog(QStringLiteral("Bob"), nullptr);
        dialog.show();
        settle();
        auto* yes = child<QPushButton>(dialog, "m_buttonYes");
        auto* cancel = child<QPushButton>(dialog, "m_buttonCancel");
        // Both buttons are measured in Yes's font, the same rule as the growth test: the text plus
        // 16 pixels each side.
        EXPECT_GE(yes->width(), yes->fontMetrics().horizontalAdvance(yes->text()) + 32);
        EXPECT_GE(cancel->width(), yes->fontMetrics().horizontalAdvance(cancel->text()) + 32);
        // The grown buttons must neither overlap each other nor reach past the dialog.
        EXPECT_FALSE(yes->geometry().intersects(cancel->geometry()));
        EXPECT_TRUE(dialog.rect().contains(yes->geometry()));
        EXPECT_TRUE(dialog.rect().contains(cancel->geometry()));
        // The name and the question start at the same edge of their column.
        auto* name = child<QLabel>(dialog, "m_lblParticipant");
        auto* question = child<QLabel>(dialog, "m_labelMainText");
        // Only the Arabic case lays the name label out right to left.
        EXPECT_EQ(name->isRightToLeft(), QLatin1String(code) == QLatin1String("ar"));
        // The pair from inkColumns is used as the label's left and right ink columns. The start is
        // the right one for right-to-left labels and the left one otherwise, shifted into dialog
        // coordinates by the label's x.
        const auto start = [&](QLabel* label) {
            const std::pair<int, int> ink = inkColumns(*label);
            return label->isRightToLeft() ? label->x() + ink.second : label->x() + ink.first;
        };
        // The name and the question may start at most 3 pixels apart.
        EXPECT_NEAR(start(name), start(question), 3);
        dialog.hide();
    }
    // Clears the global style sheet and settles, so later tests measure in the default font again.
    qApp->setStyleSheet(QString());
    settle();
}

// With a 6-pixel font neither text needs more than its recorded width, so both growths are zero.
// Every recorded geometry must then stay: dialog 338 wide, Cancel at (250,100) sized 75×27, note
// 271 wide.
TEST_F(SessionRequestDialogs, TextsThatFitLeaveTheRecordedLayout) {
    RemoteControlRequestDialog dialog(QStringLiteral("Bo"), nullptr);
    auto* yes = child<QPushButton>(dialog, "m_buttonYes");
    // A font small enough for both texts.
    QFont small = yes->font();
    small.setPixelSize(6);
    yes->setFont(small);
    dialog.recalculateTextSize();
    EXPECT_EQ(dialog.width(), 338);
    EXPECT_EQ(yes->width(), 191);
    EXPECT_EQ(child<QPushButton>(dialog, "m_buttonCancel")->geometry(), QRect(250, 100, 75, 27));
    EXPECT_EQ(child<QLabel>(dialog, "m_labelAdditionalText")->width(), 271);
}

// The two questions break at different places. With remote control, the first line ends in
// "presenter " with a trailing space, and the second line puts a space before "Do you".
TEST_F(SessionRequestDialogs, TheBecomePresenterQuestionSaysWhatIsAskedWithASpaceBeforeDo) {
    const struct {
        bool remoteControl;
        const char* question;
    } cases[] = {
        {false, "You have been asked to become the presenter.\nDo you accept?"},
        {true, "You have been asked to become the presenter \nand allow remote control. Do you "
               "accept?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remoteControl);
        BecomePresenterRequestDialog dialog(c.remoteControl);
        EXPECT_EQ(dialog.objectName(), QStringLiteral("BecomePresenterRequestDialog"));
        // Without the account's application selection it ends below the answers.
        EXPECT_EQ(dialog.size(), QSize(295, 114));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Switch Presenter Request"));
        EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(child<QLabel>(dialog, "m_lblQuestion")->text(), QString::fromUtf8(c.question));
        // The Back Monitor button exists and carries its text even when the feature is off. Only
        // its visibility and enabled state follow the feature.
        EXPECT_EQ(child<QPushButton>(dialog, "m_btnApplicationSelection")->text(),
                  QStringLiteral("Back Monitor"));
    }
}

TEST_F(SessionRequestDialogs, TheBecomePresenterAnswersAndTheBackMonitorOnlyWithTheFeature) {
    for (bool feature : {false, true}) {
        SCOPED_TRACE(feature);
        // The host hands out this local settings object by reference. It is installed before the
        // dialog is built, so anything the dialog reads through the host sees this iteration's
        // feature flag.
        SessionSettings settings;
        settings.getUserFeatures()->setApplicationSelectionEnabled(feature);
        SessionPanelsHost host;
        host.sessionSettings = [&settings] { return &settings; };
        SessionPanelsHost::install(host);
        BecomePresenterRequestDialog dialog(false);
        dialog.show();
        auto* button = child<QPushButton>(dialog, "m_btnApplicationSelection");
        auto* note = child<QLabel>(dialog, "label_2");
        EXPECT_EQ(button->isVisible(), feature);
        EXPECT_EQ(button->isEnabled(), feature);
        EXPECT_EQ(note->isVisible(), feature);
        EXPECT_EQ(note->isEnabled(), feature);
        if (!feature) {
            // A click where the button would be changes nothing.
            QTest::mouseClick(&dialog, Qt::LeftButton, {}, button->geometry().center());
            EXPECT_FALSE(dialog.isApplicationSelectionShown());
            EXPECT_EQ(dialog.height(), 114);
        } else {
            EXPECT_EQ(dialog.height(), 200);
        }
        // Hidden first so that each modal run shows it again. One dialog object answers three
        // runs: Yes gives 1, No and Escape give 0.
        dialog.hide();
        EXPECT_EQ(runWith(dialog, [](QDialog& d) { child<QPushButton>(d, "m_btnYes")->click(); }),
                  1);
        EXPECT_EQ(runWith(dialog, [](QDialog& d) { child<QPushButton>(d, "m_btnNo")->click(); }),
                  0);
        EXPECT_EQ(runWith(dialog, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }), 0);
    }
}

TEST_F(SessionRequestDialogs, AnyChangeGivesTheFocusBackToYesAndAGrowingPictureGrowsTheDialog) {
    BecomePresenterRequestDialog dialog(true);
    dialog.show();
    // Making the dialog the active window lets setFocus in the loop actually move focusWidget.
    QApplication::setActiveWindow(&dialog);
    auto* yes = child<QPushButton>(dialog, "m_btnYes");
    auto* no = child<QPushButton>(dialog, "m_btnNo");
    EXPECT_EQ(dialog.focusWidget(), yes);
    // Each of these four events, sent directly, must move the focus from No back to Yes.
    for (QEvent::Type type : {QEvent::ActivationChange, QEvent::WindowStateChange,
                              QEvent::FontChange, QEvent::LanguageChange}) {
        SCOPED_TRACE(int(type));
        no->setFocus();
        // ASSERT, so that if the focus cannot be moved the test stops rather than passing without
        // moving anything.
        ASSERT_EQ(dialog.focusWidget(), no);
        QEvent change(type);
        QCoreApplication::sendEvent(&dialog, &change);
        EXPECT_EQ(dialog.focusWidget(), yes);
    }
    const int before = dialog.height();
    // The height changes by the new value minus the old one: 100 to 120 adds 20, and the reverse
    // call restores the height.
    dialog.updateToNewHeight(100, 120);
    EXPECT_EQ(dialog.height(), before + 20);
    dialog.updateToNewHeight(120, 100);
    EXPECT_EQ(dialog.height(), before);
}

TEST_F(SessionRequestDialogs, TheSplashShowsARunningAnimationAndTheNameAfterALanguageChange) {
    PresenterSwitchProgressDialog splash(nullptr);
    EXPECT_EQ(splash.objectName(), QStringLiteral("PresenterSwitchProgressDialog"));
    EXPECT_EQ(splash.size(), QSize(275, 70));
    EXPECT_EQ(splash.windowTitle(), QStringLiteral("Pandello+"));
    EXPECT_EQ(splash.property("class").toString(), QStringLiteral("whiteBackground dialog"));
    const int flags = int(splash.windowFlags());
    EXPECT_EQ(flags & 0x41003, 0x41003);
    // The splash keeps its window frame.
    EXPECT_FALSE(flags & Qt::FramelessWindowHint);
    EXPECT_EQ(child<QLabel>(splash, "m_lblConnectingSession")->text(),
              QStringLiteral("Switching Presenter..."));
    QMovie* movie = splash.movie();
    ASSERT_NE(movie, nullptr);
    EXPECT_TRUE(movie->isValid());
    EXPECT_EQ(movie->state(), QMovie::Running);
    // It runs through frames of its own.
    QSet<int> frames;
    QElapsedTimer clock;
    clock.start();
    // Samples the frame number while processing events in 20 ms slices. It stops at three distinct
    // frames or after 5 seconds, so a movie that reports Running but stays on one frame fails.
    while (frames.size() < 3 && clock.elapsed() < 5000) {
        frames.insert(movie->currentFrameNumber());
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_GE(frames.size(), 3);
    // The label shows the very movie the splash hands out.
    EXPECT_EQ(child<QLabel>(splash, "m_lblImageLoading")->movie(), movie);
    {
        German german;
        // The window title is retranslated along with the label.
        EXPECT_EQ(splash.windowTitle(), QStringLiteral("Pandello Plus"));
        EXPECT_EQ(child<QLabel>(splash, "m_lblConnectingSession")->text(),
                  QStringLiteral("Präsentator wird gewechselt..."));
    }
    EXPECT_EQ(splash.windowTitle(), QStringLiteral("Pandello+"));
}

TEST_F(SessionRequestDialogs, ThePasswordQuestionFocusesThePasswordAndAcceptsEvenEmpty) {
    SessionPasswordRequestDialog dialog(QStringLiteral("123-456-789"), nullptr);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("SessionPasswordRequestDialog"));
    EXPECT_EQ(dialog.size(), QSize(263, 178));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pandello+"));
    EXPECT_EQ(dialog.property("class").toString(), QStringLiteral("whiteBackground dialog"));
    auto* id = child<QLineEdit>(dialog, "m_txtSessionID");
    auto* password = child<QLineEdit>(dialog, "m_txtPassword");
    EXPECT_EQ(id->text(), QStringLiteral("123-456-789"));
    EXPECT_TRUE(id->isReadOnly());
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(password->text().isEmpty());

    // Shown, the password has the focus; Return joins with what was typed.
    EXPECT_EQ(runWith(dialog,
                      [](QDialog& d) {
                          auto* field = child<QLineEdit>(d, "m_txtPassword");
                          EXPECT_EQ(d.focusWidget(), field);
                          QTest::keyClicks(field, QStringLiteral("geheim"));
                          QTest::keyClick(field, Qt::Key_Return);
                      }),
              1);
    // The typed password can still be read after the dialog has closed.
    EXPECT_EQ(dialog.getPassword(), QStringLiteral("geheim"));

    // Fresh dialogs: Join with nothing typed still accepts, giving an empty password, while Escape
    // rejects with 0.
    SessionPasswordRequestDialog empty(QStringLiteral("123-456-789"), nullptr);
    EXPECT_EQ(runWith(empty,
                      [](QDialog& d) { child<QPushButton>(d, "m_btnJoinSession")->click(); }),
              1);
    EXPECT_TRUE(empty.getPassword().isEmpty());
    SessionPasswordRequestDialog escaped(QStringLiteral("123-456-789"), nullptr);
    EXPECT_EQ(runWith(escaped, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }), 0);

    // Comes last, so only the finished first dialog is retranslated.
    German german;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pandello Plus"));
    EXPECT_EQ(child<QPushButton>(dialog, "m_btnJoinSession")->text(),
              QStringLiteral("Sitzung beitreten"));
}

} // namespace
