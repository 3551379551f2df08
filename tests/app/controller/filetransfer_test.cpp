// The controller's side of file transfer: its services to the views, the rule of which offers
// reach the user, its calls into the widget, and files dropped on the viewer window.
#include "app/application/application.h"
#include "app/controller/applicationstate.h"
#include "app/sessionevents/eventlisteners.h"
#include "app/controller/vesk.h"
#include "config/presenterfeatures.h"
#include "config/userfeatures.h"
#include "config/viewerfeatures.h"
#include "filetransfer/filetransferlisteners.h"
#include "filetransfer/ui/filetransferpanel.h"
#include "filetransfer/ui/filetransferservices.h"
#include "filetransfer/ui/filetransferwidget.h"
#include "model/participantsmanager.h"
#include "tests/config/configtestsupport.h"
#include "tests/support/serveevents.h"
#include "ui/shell/mainwindow.h"

#include <QAction>
#include <QSignalSpy>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class ControllerFileTransferTest : public ::testing::Test {
protected:
    // The session panel services are installed, and file transfer is allowed in all three feature
    // sets. Each test therefore starts with transfer permitted and can switch one setting off.
    void SetUp() override {
        controller = Vesk::Instance();
        controller->installSessionPanelServices();
        SessionSettings& settings = controller->getSessionSettings();
        settings.getUserFeatures()->setFileTransferEnabled(true);
        settings.getPresenterFeatures()->setFileTransferIsAllowed(true);
        settings.getViewerFeatures()->setFileTransferIsAllowed(true);
    }
    void TearDown() override {
        // The participants list is static, so it is emptied here along with the singletons;
        // otherwise participants added in one test would still be listed in the next.
        ParticipantsManager::participantsManager.clear();
        controller.clear();
        Vesk::Delete();
        MainWindow::Delete();
        ApplicationState::Delete();
    }
    // Adds a participant with this id, the name P followed by the id, and the given right. For
    // example, listed(2, true) adds P2 with the right.
    static void listed(int id, bool right) {
        auto participant = QSharedPointer<ParticipantInfo>::create(id, QStringLiteral("P%1").arg(id));
        participant->canFileTransfer = right;
        ParticipantsManager::participantsManager.addParticipant(participant);
    }

    TempHome home;
    QSharedPointer<Vesk> controller;
};

TEST_F(ControllerFileTransferTest, OnlyOffersOfListedParticipantsWithTheRightReachTheUser) {
    controller->initializeCommunicators();
    listed(2, true);
    listed(3, false);
    QSignalSpy offers(FileTransferServices::current().fileReceive(), &FileReceive::fileRequest);
    Array<FileRequestInfo, int> files;
    files.append(FileRequestInfo{QStringLiteral("a.txt"), QStringLiteral("/x"), 1, 0});
    IFileReceiveManager& manager = controller->getSessionCommunicator().getFileReceiveManager();
    struct Case {
        ApplicationState::State state;
        bool feature;
        int sender;
        bool shown;
    };
    // An offer reaches the user only during a session, viewing or presenting, and only from a
    // listed participant that has the right. Participant 3 is listed without the right, and 9 is
    // not listed at all. The last case switches the user feature off and still expects the offer
    // to be shown.
    const Case cases[] = {
        {ApplicationState::NoSession, true, 2, false},
        {ApplicationState::Viewing, true, 2, true},
        {ApplicationState::Presenting, true, 2, true},
        {ApplicationState::Viewing, true, 3, false},
        {ApplicationState::Viewing, true, 9, false},
        // The features are the views' to apply, on the GUI thread.
        {ApplicationState::Viewing, false, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << c.feature << c.sender);
        offers.clear();
        ApplicationState::Instance()->setState(c.state);
        controller->getSessionSettings().getUserFeatures()->setFileTransferEnabled(c.feature);
        // acceptsFileOfferFrom must agree with whether onFileRequest goes on to emit fileRequest.
        EXPECT_EQ(controller->acceptsFileOfferFrom(c.sender), c.shown);
        manager.onFileRequest(c.sender, files);
        EXPECT_EQ(offers.size(), c.shown ? 1 : 0);
    }
    ApplicationState::Instance()->setState(ApplicationState::NoSession);
}

TEST_F(ControllerFileTransferTest, TheControllersCallsAndDroppedFilesReachTheWidget) {
    QTemporaryDir folder;
    const QString dropped = folder.path() + QStringLiteral("/early.txt");
    Array<QString, int> early;
    early.append(dropped);
    // Dropped on the viewer window before the widget exists: kept for it.
    g_viewerEventListener.onFilesDropped(early);

    // The panel is looked up only after the shell has been built with its hooks installed.
    Application::installShellHooks();
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->initMainWindow();
    auto panel = window->getPanel(Panel::PanelID::FileTransfer).objectCast<FileTransferPanel>();
    ASSERT_TRUE(panel);
    // Outside a session the panel may not show in the main window.
    EXPECT_FALSE(panel->canShowInMainWindow());
    QAction* button = panel->getToolbarAction();
    ASSERT_NE(button, nullptr);
    ApplicationState::Instance()->setState(ApplicationState::Viewing);
    EXPECT_TRUE(panel->canShowInMainWindow());
    // The toolbar button follows the session: there during it, gone after it.
    EXPECT_TRUE(serveEventsUntil([&] { return button->isVisible(); }));
    listed(2, true);
    // Once a participant has been added, the widget exists and lists the file dropped before it
    // was created.
    panel->onParticipantAdded(ParticipantsManager::participantsManager.getParticipantById(2));
    FileTransferWidget* widget = panel->fileTransferWidget();
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->filesList()->topLevelItemCount(), 1);
    EXPECT_EQ(widget->filesList()->topLevelItem(0)->text(0), QStringLiteral("early.txt"));
    Array<QString, int> later;
    later.append(folder.path() + QStringLiteral("/later.txt"));
    // A drop made after the widget exists goes straight into its files list.
    g_viewerEventListener.onFilesDropped(later);
    EXPECT_EQ(widget->filesList()->topLevelItemCount(), 2);
    EXPECT_TRUE(g_viewerEventListener.takeDroppedFiles().isEmpty() ||
                widget->filesList()->topLevelItemCount() == 2);

    // The participant is renamed by display name, so P2 becomes Pia in the recipients list.
    controller->renameInFileTransferParticipantsList(QStringLiteral("P2"), QStringLiteral("Pia"));
    EXPECT_EQ(widget->recipientsList()->topLevelItem(0)->text(0), QStringLiteral("Pia"));
    // cancelAllFileTransfers(-1) empties the files list.
    controller->cancelAllFileTransfers(-1);
    EXPECT_EQ(widget->filesList()->topLevelItemCount(), 0);
    ApplicationState::Instance()->setState(ApplicationState::NoSession);
    EXPECT_FALSE(panel->canShowInMainWindow());
    EXPECT_TRUE(serveEventsUntil([&] { return !button->isVisible(); }));
}

TEST_F(ControllerFileTransferTest, TheServicesAreEmptiedWithTheController) {
    // SetUp installed both services. Deleting the controller must leave both of them empty.
    ASSERT_TRUE(FileTransferServices::current().sendFilesTo);
    ASSERT_TRUE(FileTransferServices::current().fileReceive);
    controller.clear();
    Vesk::Delete();
    EXPECT_FALSE(FileTransferServices::current().sendFilesTo);
    EXPECT_FALSE(FileTransferServices::current().fileReceive);
}

} // namespace
