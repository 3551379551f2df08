// The session's request dialogs on a real X server, each in its own modal loop as the controller
// runs it: found by its title with xdotool and answered with a key as a user would; the window
// manager is told each is a dialog kept above the others, and each sits in the middle of the
// available area.
#include "model/participantsmanager.h"
#include "resources/resources.h"
#include "tests/app/x11/xdialoguser.h"
#include "tests/support/serveevents.h"
#include "ui/session/dialogs/becomepresenterrequestdialog.h"
#include "ui/session/dialogs/organizerswitchrequestdialog.h"
#include "ui/session/dialogs/remotecontrolrequestdialog.h"
#include "ui/session/dialogs/sessionpasswordrequestdialog.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/tools.h"


#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class SessionDialogsX11 : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::init();
        MessagePrompt::setDialogHook({});
    }
    void TearDown() override { ParticipantsManager::participantsManager.clear(); }
    // Runs the dialog in its own loop while the user answers it with `keys`.
    int answer(QDialog& dialog, const QString& keys) {
        user = std::make_unique<XDialogUser>(dialog.windowTitle(), keys);
        return MessagePrompt::run(dialog);
    }
    std::unique_ptr<XDialogUser> user;
};

TEST_F(SessionDialogsX11, TheRemoteControlQuestionTakesReturnAsYesAndEscapeAsNo) {
    RemoteControlRequestDialog yes(QStringLiteral("Bo"), nullptr);
    EXPECT_EQ(answer(yes, QStringLiteral("Return")), QDialog::Accepted);
    user->expectAboveAndCentred();
    RemoteControlRequestDialog no(QStringLiteral("Bo"), nullptr);
    EXPECT_EQ(answer(no, QStringLiteral("Escape")), QDialog::Rejected);
    user->expectAboveAndCentred();
}

TEST_F(SessionDialogsX11, TheBecomePresenterQuestionTakesReturnAsYes) {
    BecomePresenterRequestDialog dialog(true);
    EXPECT_EQ(answer(dialog, QStringLiteral("Return")), QDialog::Accepted);
    user->expectAboveAndCentred();
    BecomePresenterRequestDialog refused(false);
    EXPECT_EQ(answer(refused, QStringLiteral("Escape")), QDialog::Rejected);
}

TEST_F(SessionDialogsX11, ThePasswordQuestionTakesTheTypedPasswordWithReturn) {
    SessionPasswordRequestDialog dialog(QStringLiteral("123-456-789"), nullptr);
    // As the controller shows it.
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    Tools::centerWidget(&dialog, true, true);
    EXPECT_EQ(answer(dialog, QStringLiteral("g e h Return")), QDialog::Accepted);
    user->expectAboveAndCentred();
    EXPECT_EQ(dialog.getPassword(), QStringLiteral("geh"));
}

TEST_F(SessionDialogsX11, TheOrganizersQuestionGoesBackOnEscape) {
    auto bo = QSharedPointer<ParticipantInfo>::create(5, QStringLiteral("Bo"));
    bo->canOrganizer = true;
    ParticipantsManager::participantsManager.addParticipant(bo);
    int ended = 0;
    OrganizerSwitchRequestDialog::Actions actions;
    actions.endSessionForAll = [&ended] { ++ended; };
    actions.ownId = 1;
    OrganizerSwitchRequestDialog dialog(actions, nullptr);
    EXPECT_EQ(answer(dialog, QStringLiteral("Escape")), QDialog::Rejected);
    user->expectAboveAndCentred();
    EXPECT_EQ(ended, 0);
}

} // namespace
