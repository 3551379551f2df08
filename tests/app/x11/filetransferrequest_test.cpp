// A file offered to the controller on a real X server: a participant in a process of its own
// (pandello-sessionpeer) offers a file, the offer reaches the file-transfer widget of the shown
// main window, the request dialog runs its own modal loop, xdotool presses Return as the user
// would (Accept is the default button) and the file arrives byte for byte.
#include "app/application/application.h"
#include "filetransfer/ui/filetransferpanel.h"
#include "filetransfer/ui/filetransferrqdialog.h"
#include "filetransfer/ui/filetransferwidget.h"
#include "config/presenterfeatures.h"
#include "config/userfeatures.h"
#include "tests/app/sessionrig.h"
#include "tests/filetransfer/filecontent.h"
#include "tests/support/toolprocess.h"
#include "ui/shell/mainwindow.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class FileTransferRequestTest : public ControllerSessionRig {
protected:
    void SetUp() override {
        withTrayIcon = false;
        withFileTransfer = true;
        ControllerSessionRig::SetUp();
        ASSERT_TRUE(startSession(0));
        ApplicationState::Instance()->setState(ApplicationState::Presenting);
        SessionSettings& settings = controller->getSessionSettings();
        settings.getUserFeatures()->setFileTransferEnabled(true);
        settings.getPresenterFeatures()->setFileTransferIsAllowed(true);
        // The user answers the dialog, not a hook.
        MessagePrompt::setDialogHook({});
    }
    void TearDown() override {
        peer.reset();
        MainWindow::Delete();
        ApplicationState::Instance()->setState(ApplicationState::NoSession);
        ControllerSessionRig::TearDown();
    }
    QTemporaryDir peerFolder;
    QTemporaryDir peerPool;
    std::unique_ptr<ToolProcess> peer;
};

TEST_F(FileTransferRequestTest, AnOfferOpensTheRealDialogReturnAcceptsAndTheFileArrives) {
    Application::installShellHooks();
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->initMainWindow();
    window->show();
    ASSERT_TRUE(serveEventsUntil([&] { return window->isVisible(); }));
    auto panel = window->getPanel(Panel::PanelID::FileTransfer).objectCast<FileTransferPanel>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->canShowInMainWindow());

    const QString source = peerFolder.path() + QStringLiteral("/report.bin");
    QByteArray content(150000, Qt::Uninitialized);
    for (int i = 0; i < content.size(); ++i)
        content[i] = char((i * 7919) >> 3);
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    peer.reset(new ToolProcess(
        QStringLiteral("pandello-sessionpeer"),
        {QStringLiteral("join"), QStringLiteral("--url"), service.url(), QStringLiteral("--pool"),
         peerPool.path(), QStringLiteral("--key"), server.sessionKey(), QStringLiteral("--name"),
         QStringLiteral("Pia")}));
    const QString idLine = peer->waitForLine(QStringLiteral("ID "));
    ASSERT_FALSE(idLine.isEmpty()) << peer->output().toStdString();
    const int sender = idLine.section(QLatin1Char(' '), 1).toInt();
    ASSERT_TRUE(serverHolds(sender));
    // Listed as the rig lists its joiners, with the right the organizer grants.
    if (!list().getParticipantById(sender))
        list().addParticipant(QSharedPointer<ParticipantInfo>::create(sender, QStringLiteral("Pia")));
    list().getParticipantById(sender)->canFileTransfer = true;
    panel->onParticipantAdded(list().getParticipantById(sender));
    FileTransferWidget* widget = panel->fileTransferWidget();
    ASSERT_NE(widget, nullptr);

    // While the dialog's own loop runs, the user presses Return in it.
    QString folder;
    bool pressed = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<FileTransferRqDialog*>(QApplication::activeModalWidget());
        if (pressed || !dialog || !dialog->isVisible())
            return;
        pressed = true;
        EXPECT_EQ(dialog->parentWidget(), window->centralWidget());
        EXPECT_TRUE(dialog->m_btnAccept->isDefault());
        folder = dialog->folder;
        EXPECT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                    {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                     QString::number(dialog->winId()), QStringLiteral("key"),
                                     QStringLiteral("Return")}),
                  0);
    });
    user.start(100);
    peer->send(QStringLiteral("offer %1 %2").arg(own).arg(source));
    ASSERT_TRUE(serveEventsUntil([&] { return pressed && !QApplication::activeModalWidget(); },
                                 30000));
    user.stop();
    ASSERT_FALSE(folder.isEmpty());
    const QString arrived = QDir(folder).filePath(QStringLiteral("report.bin"));
    EXPECT_FALSE(peer->waitForLine(QStringLiteral("FILE COMPLETED send"), 30000).isEmpty())
        << peer->output().toStdString();
    EXPECT_TRUE(serveEventsUntil([&] { return hashOf(arrived) == hashOf(source); }, 10000));
    EXPECT_EQ(peer->finish(), 0);
}

} // namespace
