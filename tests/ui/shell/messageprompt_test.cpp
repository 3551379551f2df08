// Dialogs run through the prompt: a hook acts on the shown dialog inside its modal loop.
#include "ui/shell/messageprompt.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Each test installs a hook capturing its locals by reference; TearDown puts an empty hook back so
// no later test calls into a finished test's stack.
class PromptDialogTest : public ::testing::Test {
protected:
    void TearDown() override { MessagePrompt::setDialogHook({}); }
};

// A dialog with OK and Cancel in a button box, as the program's small dialogs have.
class PromptTestDialog : public QDialog {
public:
    // The object names let a hook find the buttons with findChild.
    PromptTestDialog() {
        setObjectName(QStringLiteral("m_promptTestDialog"));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("m_btnOk"));
        buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("m_btnCancel"));
        // Accepted and rejected are wired to accept() and reject(), so the button clicked decides
        // the code run() returns.
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
};

TEST_F(PromptDialogTest, AHooksClickGivesItsButtonsResult) {
    const struct {
        const char* button;
        int result;
    } cases[] = {{"m_btnOk", QDialog::Accepted}, {"m_btnCancel", QDialog::Rejected}};
    for (const auto& c : cases) {
        bool wasShown = false;
        bool wasModal = false;
        // Installed again in each pass, capturing that pass's case by reference; it runs while the
        // dialog shows and its modal loop is running.
        MessagePrompt::setDialogHook([&](QDialog& dialog) {
            wasShown = dialog.isVisible();
            wasModal = dialog.isModal();
            QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(c.button)),
                              Qt::LeftButton);
        });
        PromptTestDialog dialog;
        EXPECT_EQ(MessagePrompt::run(dialog), c.result) << c.button;
        EXPECT_TRUE(wasShown);
        EXPECT_TRUE(wasModal);
        // The click ended the loop and hid the dialog before run() returned.
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(PromptDialogTest, AKeyOnTheDialogActsAsTheUsersKey) {
    // Escape on a QDialog calls reject(), so the result is Rejected as if the user had pressed it.
    MessagePrompt::setDialogHook([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    PromptTestDialog dialog;
    EXPECT_EQ(MessagePrompt::run(dialog), QDialog::Rejected);
}

TEST_F(PromptDialogTest, AHookDoingNothingLeavesTheDialogOpenUntilDone) {
    int hookCalls = 0;
    MessagePrompt::setDialogHook([&](QDialog&) { ++hookCalls; });
    PromptTestDialog dialog;
    bool openBeforeDone = false;
    // Later turns of the dialog's loop, once the hook has run: still open, then closed from
    // outside with 0. A hook that never runs ends the wait after half a minute.
    int turnsAfterHook = 0;
    QElapsedTimer waited;
    waited.start();
    QTimer turns;
    // The dialog as context object drops the connection once the dialog is gone.
    QObject::connect(&turns, &QTimer::timeout, &dialog, [&] {
        if (hookCalls > 0)
            ++turnsAfterHook;
        // Waits three 10 ms turns after the hook ran, so the dialog is seen still open after a
        // hook that did nothing.
        if (turnsAfterHook < 3 && waited.elapsed() < 30000)
            return;
        turns.stop();
        // Read before done(), which hides the dialog and ends run() with 0.
        openBeforeDone = dialog.isVisible();
        dialog.done(0);
    });
    turns.start(10);
    EXPECT_EQ(MessagePrompt::run(dialog), 0);
    // The hook runs once for one run().
    EXPECT_EQ(hookCalls, 1);
    EXPECT_TRUE(openBeforeDone);
}

TEST_F(PromptDialogTest, WithoutAHookTheDialogRunsAsUsual) {
    PromptTestDialog dialog;
    // run() hands back whatever code done() is given, here 7.
    QTimer::singleShot(50, &dialog, [&] { dialog.done(7); });
    EXPECT_EQ(MessagePrompt::run(dialog), 7);
}

} // namespace

TEST(SaveFilePrompt, TheAnswererSeesTheDialogsTextsAndGivesTheFileAndTheFilterInUse) {
    QStringList seen;
    MessagePrompt::setSaveFileAnswerer([&seen](const QString& title, const QString& proposed,
                                               const QString& filter, QString& selected) {
        // The answerer receives the title, the proposed path, the filter list and the filter
        // selected on entry, in that order.
        seen << title << proposed << filter << selected;
        // Writing selected gives the caller the filter in use, so the PNG passed in comes back as
        // JPEG.
        selected = QStringLiteral("JPEG (*.jpeg)");
        return QStringLiteral("/tmp/picture");
    });
    QString selected = QStringLiteral("PNG (*.png)");
    EXPECT_EQ(MessagePrompt::chooseSaveFile(nullptr, QStringLiteral("Save File"),
                                            QStringLiteral("/home/Untitled"),
                                            QStringLiteral(";;PNG (*.png);;JPEG (*.jpeg)"),
                                            &selected, QFileDialog::DontUseNativeDialog),
              QStringLiteral("/tmp/picture"));
    EXPECT_EQ(seen, QStringList({"Save File", "/home/Untitled", ";;PNG (*.png);;JPEG (*.jpeg)",
                                 "PNG (*.png)"}));
    EXPECT_EQ(selected, QStringLiteral("JPEG (*.jpeg)"));
    // A caller that does not ask for the filter still gets the file.
    EXPECT_EQ(MessagePrompt::chooseSaveFile(nullptr, QString(), QString(), QString(), nullptr,
                                            QFileDialog::Options()),
              QStringLiteral("/tmp/picture"));
    // Cleared so no later test gets the fixed answer.
    MessagePrompt::setSaveFileAnswerer({});
}
