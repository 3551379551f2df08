// The request dialog: what an offer shows, the folder checks on Accept, and the scaled form.
#include "tests/filetransfer/ui/filetransferuifixture.h"

#include "ui/shell/inputwidgets.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using RqDialogTest = FileTransferUiTest;

// The expected texts pin the size format: 1500 shows as 1.500 KB and 500 as 500.000 bytes, and the
// total 1500+2000+500=4000 shows as 4.000 KB.
TEST_F(RqDialogTest, AnOfferShowsItsFilesTheirSizesAndTheTotal) {
    listed(2, QStringLiteral("Bea"));
    FileTransferRqDialog dialog(nullptr, services());
    const auto files = offer({{"a.txt", 1500}, {"b.bin", 2000}, {"c.png", 500}});
    dialog.initialise(2, &files);
    EXPECT_EQ(dialog.m_lblInfo->text(),
              QStringLiteral("Bea wants to transfer 3 file(s) to your computer.\nThe total size "
                             "of all files is 4.000 KB"));
    ASSERT_EQ(dialog.m_treeFiles->topLevelItemCount(), 3);
    const QStringList sizes{"1.500 KB", "2.000 KB", "500.000 bytes"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dialog.m_treeFiles->topLevelItem(i)->text(1), sizes[i]);
    EXPECT_EQ(dialog.m_treeFiles->topLevelItem(1)->text(0), QStringLiteral("b.bin"));
    // A sender that already left is named by its id.
    dialog.initialise(7, &files);
    EXPECT_TRUE(dialog.m_lblInfo->text().startsWith(QStringLiteral("7 wants to transfer 3")));
}

// Accept in a folder where some names exist: the question comes once; its answer decides.
TEST_F(RqDialogTest, AClashAsksOnceAndTheAnswerAcceptsOrRejectsTheWholeOffer) {
    // Two of the three names already exist, yet the test expects the question only once.
    touch(QStringLiteral("b.bin"));
    touch(QStringLiteral("c.png"));
    // Saved under its last component: a peer's path does not hide the clash.
    const auto files = offer({{"a.txt", 1}, {"sub/b.bin", 1}, {"c.png", 1}});
    // Each round uses a fresh dialog and its own answerer. The answerer records how often it was
    // asked and with what text.
    for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
        int asked = 0;
        QString text;
        MessagePrompt::setAnswerer([&](QMessageBox& box) {
            ++asked;
            text = box.text();
            return answer;
        });
        FileTransferRqDialog dialog(nullptr, services());
        dialog.initialise(2, &files);
        dialog.setDir(folder);
        dialog.m_btnAccept->click();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(text, QStringLiteral(" File(s) with the same filename already exist in this "
                                       "location. Do you wish to replace them?"));
        // Yes accepts the whole offer and No rejects the whole of it; there is no per-file choice.
        EXPECT_EQ(dialog.result(), answer == QMessageBox::Yes ? QDialog::Accepted : QDialog::Rejected);
    }
}

TEST_F(RqDialogTest, AMissingFolderIsCreatedAndAnUncreatableOneKeepsTheDialogOpen) {
    QStringList asked;
    // Each message box is answered Ok and its text kept, so a missing message and an unexpected
    // one both show in `asked`.
    MessagePrompt::setAnswerer([&](QMessageBox& box) {
        asked << box.text();
        return QMessageBox::Ok;
    });
    const auto files = offer({{"a.txt", 1}});
    {
        FileTransferRqDialog dialog(nullptr, services());
        dialog.initialise(2, &files);
        // Two folder levels are missing and both are made on Accept, with no message.
        const QString missing = folder + QStringLiteral("/new/deeper");
        dialog.setDir(missing);
        dialog.m_btnAccept->click();
        EXPECT_TRUE(QFileInfo(missing).isDir());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(asked.isEmpty());
    }
    {
        // An existing plain file as a parent makes creating the folder fail. The dialog is shown
        // first, so isVisible afterwards shows that it stayed open.
        touch(QStringLiteral("plainfile"));
        FileTransferRqDialog dialog(nullptr, services());
        dialog.initialise(2, &files);
        dialog.setDir(folder + QStringLiteral("/plainfile/below"));
        dialog.show();
        dialog.m_btnAccept->click();
        EXPECT_EQ(asked, QStringList{QStringLiteral("The folder could not be created.")});
        EXPECT_TRUE(dialog.isVisible());
        // The result stays at 0 while the dialog is still open.
        EXPECT_EQ(dialog.result(), 0);
    }
    {
        // A folder typed into the field is the folder on Accept.
        FileTransferRqDialog dialog(nullptr, services());
        dialog.initialise(2, &files);
        dialog.setDir(folder);
        // The text in the field wins over the folder set earlier through setDir.
        dialog.m_editLocation->setText(folder + QStringLiteral("/typed"));
        dialog.m_btnAccept->click();
        EXPECT_EQ(dialog.folder, folder + QStringLiteral("/typed"));
        EXPECT_TRUE(QFileInfo(dialog.folder).isDir());
    }
}

TEST_F(RqDialogTest, TheBrowseButtonTakesTheChosenFolderAndTellsTheTray) {
    // This answers in place of the folder picker and checks its title and its starting folder,
    // which is the dialog's current folder.
    MessagePrompt::setFolderAnswerer([&](const QString& title, const QString& start) {
        EXPECT_EQ(title, QStringLiteral("Select directory"));
        EXPECT_EQ(start, folder);
        return QStringLiteral("/tmp");
    });
    FileTransferRqDialog dialog(nullptr, services());
    dialog.setDir(folder);
    dialog.m_btnBrowse->click();
    EXPECT_EQ(dialog.folder, QStringLiteral("/tmp"));
    EXPECT_EQ(dialog.m_editLocation->text(), QStringLiteral("/tmp"));
    // The notice arrives through the fixture's notify service.
    EXPECT_EQ(notices, QStringList{QStringLiteral("Folder selected.")});
    MessagePrompt::setFolderAnswerer([](const QString&, const QString&) { return QString(); });
    // An empty answer, as from a cancelled picker, leaves the folder as it was.
    dialog.m_btnBrowse->click();
    EXPECT_EQ(dialog.folder, QStringLiteral("/tmp"));
}

TEST_F(RqDialogTest, TheFormScalesWithTheFactors) {
    // TearDown puts the factors back to 1.0.
    DPITools::setScaleFactors(1.5, 1.5);
    FileTransferRqDialog dialog(nullptr, services());
    // Each expected number is 1.5 times a whole number: 543 = 1.5×362, 390 = 1.5×260, 375 =
    // 1.5×250, 75 = 1.5×50, and the button is 135×36 = 1.5×(90×24).
    EXPECT_EQ(dialog.size(), QSize(543, 390));
    EXPECT_EQ(dialog.m_treeFiles->columnWidth(0), 375);
    EXPECT_EQ(dialog.m_treeFiles->columnWidth(1), 75);
    EXPECT_EQ(dialog.m_btnDecline->geometry(), QRect(390, 345, 135, 36));
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
}

} // namespace
