// The organizer's leave question: who is offered the role (the presenter first, then those
// allowed to organize, never the organizer itself), how the radio buttons and the list choose,
// and what OK, Cancel and a double click carry out.
#include "ui/session/dialogs/organizerswitchrequestdialog.h"

#include "model/participantsmanager.h"
#include "tools/driver/windowcheck.h"
#include "ui/shell/messageprompt.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

class OrganizerDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        actions.endSessionForAll = [this] { done << QStringLiteral("end"); };
        actions.switchOrganizer = [this](int id) { done << QStringLiteral("switch %1").arg(id); };
        actions.leave = [this] { done << QStringLiteral("leave"); };
        actions.ownId = 1;
        // The organizer (1) presents; 5 and 9 may organize, 7 may not.
        add(1, "Org", true, true);
        add(5, "Bo", false, true);
        add(7, "Dan", false, false);
        add(9, "Chiara", false, true);
    }
    void TearDown() override {
        MessagePrompt::setDialogHook({});
        list().clear();
    }
    static ParticipantsManager& list() { return ParticipantsManager::participantsManager; }
    static void add(int id, const char* name, bool presenter, bool organizer) {
        auto entry = QSharedPointer<ParticipantInfo>::create(id, QString::fromLatin1(name));
        entry->presenter = presenter;
        entry->canOrganizer = organizer;
        list().addParticipant(entry);
    }
    static QStringList offered(OrganizerSwitchRequestDialog& dialog) {
        QStringList rows;
        QListWidget* widget = dialog.participantList();
        for (int i = 0; i < widget->count(); ++i)
            rows << QStringLiteral("%1 %2")
                        .arg(widget->item(i)->data(Qt::UserRole).toInt())
                        .arg(widget->item(i)->text());
        return rows;
    }
    // Runs the dialog modally; `user` acts on it inside its loop.
    int run(const std::function<void(OrganizerSwitchRequestDialog&)>& user) {
        OrganizerSwitchRequestDialog dialog(actions, nullptr);
        MessagePrompt::setDialogHook([&user](QDialog& shown) {
            user(static_cast<OrganizerSwitchRequestDialog&>(shown));
            if (shown.isVisible())
                shown.done(42);
        });
        return MessagePrompt::run(dialog);
    }
    template <typename W> static W* child(QDialog& dialog, const char* name) {
        W* found = dialog.findChild<W*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void ok(QDialog& dialog) { child<QPushButton>(dialog, "m_btnOk")->click(); }

    OrganizerSwitchRequestDialog::Actions actions;
    QStringList done;
};

TEST_F(OrganizerDialogTest, OffersThePresenterFirstThenThoseAllowedToOrganizeButNeverItself) {
    const struct {
        const char* what;
        int own;
        QStringList rows;
    } cases[] = {
        // The organizer presents: it is not offered its own role.
        {"organizer presents", 1, {"5 Bo", "9 Chiara"}},
        // Another organizer: the presenter first, with its mark, whatever its right.
        {"viewer organizes", 9, {"1 Org (Presenter)", "5 Bo"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        actions.ownId = c.own;
        OrganizerSwitchRequestDialog dialog(actions, nullptr);
        EXPECT_EQ(offered(dialog), c.rows);
    }
    list().getParticipantById(1)->canOrganizer = false;
    actions.ownId = 5;
    OrganizerSwitchRequestDialog dialog(actions, nullptr);
    EXPECT_EQ(offered(dialog), QStringList({"1 Org (Presenter)", "9 Chiara"}));
    EXPECT_EQ(dialog.objectName(), QStringLiteral("OrganizerSwitchRequestDialog"));
    EXPECT_EQ(dialog.size(), QSize(302, 328));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Organizer is quitting the session"));
    EXPECT_TRUE(child<QRadioButton>(dialog, "m_radioButton1")->isChecked());
    EXPECT_EQ(dialog.choice(), OrganizerSwitchRequestDialog::BackToSession);
}

TEST_F(OrganizerDialogTest, TheListAndTheRadioButtonsChooseTogether) {
    OrganizerSwitchRequestDialog dialog(actions, nullptr);
    dialog.show();
    auto* back = child<QRadioButton>(dialog, "m_radioButton1");
    auto* end = child<QRadioButton>(dialog, "m_radioButton2");
    auto* hand = child<QRadioButton>(dialog, "m_radioButton3");
    QListWidget* rows = dialog.participantList();

    // "End" then a click on a participant: the hand-over is chosen and checked.
    end->click();
    EXPECT_EQ(dialog.choice(), OrganizerSwitchRequestDialog::EndForAll);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                      rows->visualItemRect(rows->item(1)).center());
    EXPECT_EQ(dialog.choice(), OrganizerSwitchRequestDialog::SwitchAndLeave);
    EXPECT_TRUE(hand->isChecked());
    EXPECT_FALSE(end->isChecked());
    EXPECT_EQ(rows->currentRow(), 1);

    // Back, then the hand-over's button keeps the participant chosen.
    back->click();
    EXPECT_EQ(dialog.choice(), OrganizerSwitchRequestDialog::BackToSession);
    hand->click();
    EXPECT_EQ(dialog.choice(), OrganizerSwitchRequestDialog::SwitchAndLeave);
    EXPECT_EQ(rows->currentRow(), 1);
}

TEST_F(OrganizerDialogTest, TheHandOverButtonChoosesTheFirstParticipantOrNobodyInAnEmptyList) {
    {
        OrganizerSwitchRequestDialog dialog(actions, nullptr);
        ASSERT_EQ(dialog.participantList()->currentItem(), nullptr);
        dialog.onRadio3();
        EXPECT_EQ(dialog.participantList()->currentRow(), 0);
        EXPECT_EQ(dialog.choice(), OrganizerSwitchRequestDialog::SwitchAndLeave);
    }
    list().clear();
    add(1, "Org", true, true);
    OrganizerSwitchRequestDialog dialog(actions, nullptr);
    ASSERT_EQ(dialog.participantList()->count(), 0);
    dialog.onRadio3();
    EXPECT_EQ(dialog.choice(), OrganizerSwitchRequestDialog::SwitchAndLeave);
    // OK then leaves without naming anybody.
    dialog.onBtnOk();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(done, QStringList({"leave"}));
}

TEST_F(OrganizerDialogTest, OkCarriesOutTheChoiceOnceAndOnlyGoingBackRejects) {
    const struct {
        const char* what;
        std::function<void(OrganizerSwitchRequestDialog&)> user;
        int result;
        QStringList done;
    } cases[] = {
        {"back", [](OrganizerSwitchRequestDialog& d) { ok(d); }, QDialog::Rejected, {}},
        {"cancel",
         [](OrganizerSwitchRequestDialog& d) {
             child<QRadioButton>(d, "m_radioButton2")->click();
             child<QPushButton>(d, "m_btnCancel")->click();
         },
         QDialog::Rejected,
         {}},
        {"end for all",
         [](OrganizerSwitchRequestDialog& d) {
             child<QRadioButton>(d, "m_radioButton2")->click();
             ok(d);
         },
         QDialog::Accepted,
         {"end"}},
        {"hand over",
         [](OrganizerSwitchRequestDialog& d) {
             d.participantList()->setCurrentRow(1);
             ok(d);
         },
         QDialog::Accepted,
         {"switch 9", "leave"}},
        {"double click",
         [](OrganizerSwitchRequestDialog& d) {
             QListWidget* rows = d.participantList();
             const QPoint at = rows->visualItemRect(rows->item(0)).center();
             // A double click as the view receives it: press, release, then the double click.
             QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, at);
         },
         QDialog::Accepted,
         {"switch 5", "leave"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        done.clear();
        EXPECT_EQ(run(c.user), c.result);
        EXPECT_EQ(done, c.done);
    }
}

TEST_F(OrganizerDialogTest, ALanguageChangeKeepsThePresentersRowAsBuilt) {
    actions.ownId = 9;
    OrganizerSwitchRequestDialog dialog(actions, nullptr);
    // The choices and what stands below them, top to bottom, as placed in English.
    const char* const column[] = {"m_radioButton1", "m_radioButton2", "m_radioButton3",
                                  "m_listParticipants", "m_btnOk", "m_btnCancel"};
    std::vector<QRect> english;
    for (const char* name : column)
        english.push_back(child<QWidget>(dialog, name)->geometry());
    const int englishHeight = dialog.height();
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(PANDELLO_SESSION_DIALOGS_TEST_QM)));
    QCoreApplication::installTranslator(&german);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Over two lines where the choice's row is too narrow for it.
    EXPECT_EQ(child<QRadioButton>(dialog, "m_radioButton2")->text().replace(QLatin1Char('\n'),
                                                                             QLatin1Char(' ')),
              QStringLiteral("Die Sitzung für alle beenden."));
    // Each control moves down by what the choices above it grew, and the dialog with them.
    int grown = 0;
    for (size_t i = 0; i < std::size(column); ++i) {
        const QRect placed = child<QWidget>(dialog, column[i])->geometry();
        EXPECT_EQ(placed.top(), english[i].top() + grown) << column[i];
        if (i < 3)
            grown += placed.height() - english[i].height();
    }
    EXPECT_GT(grown, 0);
    EXPECT_EQ(dialog.height(), englishHeight + grown);
    EXPECT_EQ(dialog.participantList()->item(0)->text(), QStringLiteral("Org (Presenter)"));
    // The controller runs the dialog modally, so no language changes while it is open: the
    // driver's window check takes it as made with its texts, as it takes a message box, and
    // compares none of them with the dialog made in the language.
    EXPECT_TRUE(drivershell::shownTexts(dialog, "organizer-leave.png").isEmpty());
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

} // namespace
