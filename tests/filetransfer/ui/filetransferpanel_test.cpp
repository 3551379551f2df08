// The panel: when file transfer is offered, when its widget is made, and how participant changes
// reach the widget and the main window.
#include "tests/filetransfer/ui/filetransferuifixture.h"

#include <QPixmap>

#include <functional>

namespace {

using PanelTest = FileTransferUiTest;

TEST_F(PanelTest, FileTransferIsOfferedByStateAccountAndTheWayTheSessionWasEntered) {
    struct Case {
        int state;
        bool account, created, presenters, viewers, offered;
    };
    const Case cases[] = {
        // No session: never.
        {0, true, true, true, true, false},
        {0, true, false, true, true, false},
        // The account's feature off: for nobody.
        {1, false, true, true, true, false},
        {2, false, false, true, true, false},
        // Created: the presenters' rule, whatever the role now.
        {1, true, true, true, false, true},
        {1, true, true, false, true, false},
        {2, true, true, true, false, true},
        {2, true, true, false, true, false},
        // Joined: the viewers' rule.
        {2, true, false, false, true, true},
        {2, true, false, true, false, false},
        {1, true, false, false, true, true},
        {1, true, false, true, false, false},
        {3, true, true, true, true, false},
    };
    auto panel = QSharedPointer<FileTransferPanel>::create();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << c.account << c.created << c.presenters
                                        << c.viewers);
        EXPECT_EQ(FileTransferPanel::isOffered(c.state, c.account, c.created, c.presenters,
                                               c.viewers),
                  c.offered);
        state = c.state;
        created = c.created;
        settings.getUserFeatures()->setFileTransferEnabled(c.account);
        settings.getPresenterFeatures()->setFileTransferIsAllowed(c.presenters);
        settings.getViewerFeatures()->setFileTransferIsAllowed(c.viewers);
        EXPECT_EQ(panel->canShowInMainWindow(), c.offered);
        EXPECT_EQ(panel->canShowInTrayMenu(), c.offered);
    }
}

// A panel whose visibility the test sets and whose height reports it keeps.
class RecordingPanel : public FileTransferPanel {
public:
    bool isVisible() const override { return shown; }
    void reportHeightChange(int before, int after) override { reports << qMakePair(before, after); }
    bool shown = false;
    QList<QPair<int, int>> reports;
};

TEST_F(PanelTest, TheWidgetIsMadeAtTheFirstParticipantOfASessionAndFollowsTheList) {
    MainWindow::Instance();
    auto panel = QSharedPointer<RecordingPanel>::create();
    state = 0;
    panel->onParticipantAdded(listed(2, QStringLiteral("Bea")));
    EXPECT_EQ(panel->getWidget(), nullptr);
    state = 2;
    panel->onParticipantAdded(listed(3, QStringLiteral("Cem")));
    FileTransferWidget* widget = panel->fileTransferWidget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(panel->createWidget(nullptr), widget);
    EXPECT_FALSE(widget->isVisible());
    // Made now, it listed everybody but oneself.
    EXPECT_EQ(widget->recipientsList()->topLevelItemCount(), 2);

    // Hidden: forwarded, no report.
    panel->onParticipantAdded(listed(4, QStringLiteral("Dan")));
    EXPECT_EQ(widget->recipientsList()->topLevelItemCount(), 3);
    EXPECT_TRUE(panel->reports.isEmpty());
    // Shown: forwarded and reported, also when the height stays.
    panel->shown = true;
    auto eve = listed(5, QStringLiteral("Eve"));
    panel->onParticipantAdded(eve);
    const int h = widget->height();
    EXPECT_EQ(panel->reports, (QList<QPair<int, int>>{{h, h}}));
    panel->onParticipantRemoved(eve);
    EXPECT_EQ(widget->recipientsList()->topLevelItemCount(), 3);
    EXPECT_EQ(panel->reports.size(), 2);
    // A rebuilt list of the same height is not reported.
    panel->onUpdateParticipantList();
    EXPECT_EQ(panel->reports.size(), 2);

    QPixmap active, inactive;
    panel->getActiveIcon(active);
    panel->getInactiveIcon(inactive);
    EXPECT_FALSE(active.isNull());
    EXPECT_FALSE(inactive.isNull());
    EXPECT_EQ(panel->getToolbarTooltip(), QStringLiteral("File Transfer"));
    EXPECT_EQ(panel->getID(), Panel::PanelID::FileTransfer);
    EXPECT_EQ(panel->getToolbarButton()->property("class").toString(),
              QStringLiteral("file_transfer toolbutton"));
}

// Switched off during a session for one's role, file transfer takes the open panel away with its
// button, so no file is offered that the other side no longer takes; the files chosen so far stay.
TEST_F(PanelTest, AnOpenPanelClosesWhenFileTransferIsSwitchedOffAndKeepsItsFiles) {
    struct Case {
        const char* name;
        bool created;
        std::function<void(SessionSettings&, bool)> setAllowed;
    };
    const Case cases[] = {
        {"the presenter's switch for its creator", true,
         [](SessionSettings& s, bool on) { s.getPresenterFeatures()->setFileTransferIsAllowed(on); }},
        {"the viewers' switch for a joiner", false,
         [](SessionSettings& s, bool on) { s.getViewerFeatures()->setFileTransferIsAllowed(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        created = c.created;
        state = c.created ? 1 : 2;
        auto panel = QSharedPointer<FileTransferPanel>::create();
        MainWindow::Hooks hooks = MainWindow::hooks();
        hooks.panelFactories[Panel::PanelID::FileTransfer] = [panel] { return panel; };
        MainWindow::setHooks(hooks);
        QSharedPointer<MainWindow> window = MainWindow::Instance();
        window->initMainWindow();
        window->show();
        panel->showPanel();
        ASSERT_TRUE(panel->isVisible());
        ASSERT_NE(panel->fileTransferWidget(), nullptr);
        panel->fileTransferWidget()->addFilesToSend({touch(QStringLiteral("notes.txt"))});

        // A refresh that changes nothing leaves the panel open.
        window->onUpdateActionButtons();
        EXPECT_TRUE(panel->isVisible());

        c.setAllowed(settings, false);
        window->onUpdateActionButtons();
        EXPECT_FALSE(panel->getToolbarAction()->isVisible());
        EXPECT_FALSE(panel->isVisible());
        EXPECT_FALSE(panel->fileTransferWidget()->isVisible());

        // On again: the button comes back; the panel opens when the user asks, its files kept.
        c.setAllowed(settings, true);
        window->onUpdateActionButtons();
        EXPECT_TRUE(panel->getToolbarAction()->isVisible());
        EXPECT_FALSE(panel->isVisible());
        panel->showPanel();
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->fileTransferWidget()->filesList()->topLevelItemCount(), 1);
        MainWindow::Delete();
        MainWindow::setHooks({});
    }
}

} // namespace
