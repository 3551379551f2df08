// The organizer's leave question: each choice does what it says, once, and only a choice made
// ends the dialog accepted.
#include "ui/session/organizerswitchrequestdialog.h"

#include "ui/shell/messageprompt.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each action records its name in `done`, so the tests check both which actions ran and how often,
// in order.
class OrganizerDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        actions.endSessionForAll = [this] { done << QStringLiteral("end"); };
        actions.switchOrganizer = [this](int id) { done << QStringLiteral("switch %1").arg(id); };
        actions.leave = [this] { done << QStringLiteral("leave"); };
    }
    void TearDown() override { MessagePrompt::setDialogHook({}); }
    // Runs the dialog modally with the two candidates; `user` acts on it inside its loop.
    int run(const std::function<void(OrganizerSwitchRequestDialog&)>& user) {
        OrganizerSwitchRequestDialog dialog(actions, {{5, QStringLiteral("Bo")},
                                                      {9, QStringLiteral("Chiara")}},
                                            nullptr);
        MessagePrompt::setDialogHook([&user](QDialog& shown) {
            // The cast holds because the hook receives the very dialog that is run below.
            user(static_cast<OrganizerSwitchRequestDialog&>(shown));
            if (shown.isVisible())
                shown.reject();
        });
        return MessagePrompt::run(dialog);
    }
    static QPushButton* button(QDialog& dialog, const char* name) {
        return dialog.findChild<QPushButton*>(QLatin1String(name));
    }

    OrganizerSwitchRequestDialog::Actions actions;
    QStringList done;
};

TEST_F(OrganizerDialogTest, EndForEverybodyEndsAndAccepts) {
    EXPECT_EQ(run([](OrganizerSwitchRequestDialog& d) { button(d, "m_btnEndSession")->click(); }),
              QDialog::Accepted);
    EXPECT_EQ(done, QStringList({"end"}));
}

TEST_F(OrganizerDialogTest, BackRejectsAndDoesNothing) {
    EXPECT_EQ(run([](OrganizerSwitchRequestDialog& d) { button(d, "m_btnBack")->click(); }),
              QDialog::Rejected);
    EXPECT_TRUE(done.isEmpty());
}

// Hand-over is disabled until a row is chosen, and clicking it then leaves the dialog open. Row 1
// is Chiara, so the actions run as switch 9 and then leave.
TEST_F(OrganizerDialogTest, HandOverNeedsAChosenParticipantThenNamesItAndLeaves) {
    EXPECT_EQ(run([](OrganizerSwitchRequestDialog& d) {
                  QPushButton* handOver = button(d, "m_btnSwitchOrganizer");
                  EXPECT_FALSE(handOver->isEnabled());
                  handOver->click();
                  EXPECT_TRUE(d.isVisible());
                  d.participantList()->setCurrentRow(1);
                  EXPECT_TRUE(handOver->isEnabled());
                  handOver->click();
              }),
              QDialog::Accepted);
    EXPECT_EQ(done, QStringList({"switch 9", "leave"}));
}

// Row 0 is Bo. The whole click sequence must call switch and leave exactly once each.
TEST_F(OrganizerDialogTest, ADoubleClickHandsOverAndLeavesOnceWithoutAskingAgain) {
    EXPECT_EQ(run([](OrganizerSwitchRequestDialog& d) {
                  QListWidget* list = d.participantList();
                  const QRect row = list->visualItemRect(list->item(0));
                  // A double click as the view receives it: press, release, then the double click.
                  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
                  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
              }),
              QDialog::Accepted);
    EXPECT_EQ(done, QStringList({"switch 5", "leave"}));
}

} // namespace
