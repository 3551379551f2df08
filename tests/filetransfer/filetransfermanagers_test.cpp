/*
 * Checks that the session communicator hands its listeners to the send and receive managers it was
 * given, and that those managers pass calls on to them. Of three refusals, only the first, from
 * the user the file was offered to, reaches the send listener. A second test checks that the send
 * manager's thread stays new until the session starts, and has finished once the session stops.
 */
#include "filetransfer/filereceivemanager.h"
#include "filetransfer/filesendmanager.h"
#include "session/sessioncommunicator.h"
#include "tests/support/loopback.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Keeps only the names given to the decline callback, so the test can count which refusals got
// through.
class SendListener : public IFileSend {
public:
    void onTransferStarted(int) override {}
    void onSendFileDeclined(const QString& name) override { declined.append(name); }
    void onFilesCanceledForUser(int) override {}
    void onTotalProgressUpdate(int, int, const QString&, int, int, int) override {}
    void onTransferCompleted(int) override {}
    QStringList declined;
};

// Records each offer as "user:count", e.g. user 4 offering one file gives "4:1".
class ReceiveListener : public IFileReceive {
public:
    void onFileRequest(int user, const Array<FileRequestInfo, int>& files) override {
        offers.append(QStringLiteral("%1:%2").arg(user).arg(files.getCount()));
    }
    void onTransferStarted(int) override {}
    void onFilesCanceledForUser(int) override {}
    void onTotalProgressUpdate(int, int, const QString&, int, int, int) override {}
    void onTransferCompleted(int) override {}
    QStringList offers;
};

TEST(FileTransferManagers, InstalledInTheSessionTheyPassOnWhatTheyAreGiven) {
    SessionCommunicator session;
    auto send = std::make_unique<FileSendManager>();
    auto receive = std::make_unique<FileReceiveManager>();
    // Raw pointers are taken before the unique pointers are moved into the session, so the test
    // can still reach the managers the session now holds.
    FileSendManager* sendManager = send.get();
    FileReceiveManager* receiveManager = receive.get();
    session.setFileManagers(std::move(send), std::move(receive));

    SendListener sendListener;
    ReceiveListener receiveListener;
    session.setFileSendListener(&sendListener);
    session.setFileReceiveListener(&receiveListener);
    EXPECT_EQ(sendManager->getListener(), &sendListener);
    EXPECT_EQ(receiveManager->getListener(), &receiveListener);

    QTemporaryDir dir;
    // The later refusals must name exactly the offered path, so this one string is used for both
    // the offer and the refusal.
    const QString path = QDir(dir.path()).canonicalPath() + QStringLiteral("/a.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Array<QString, int> offered;
    offered.append(path);
    // Offering the file to user 4 is what makes the first refusal from user 4 for this path an
    // answer to a real offer.
    sendManager->sendFilesTo(4, offered);
    session.getFileSendManager().onSendFileDeclined(4, path, QStringLiteral("Ann"));
    // A refusal of something never offered, or a second one, tells nobody.
    session.getFileSendManager().onSendFileDeclined(4, path, QStringLiteral("Bob"));
    // A user who was offered nothing, and a path that was never offered.
    session.getFileSendManager().onSendFileDeclined(5, QStringLiteral("/etc/passwd"),
                                                    QStringLiteral("Eve"));
    Array<FileRequestInfo, int> files;
    files.append(FileRequestInfo{QStringLiteral("a.txt"), QStringLiteral("/tmp"), 3, 0});
    session.getFileReceiveManager().onFileRequest(4, files);
    // Only Ann's refusal reached the listener, once.
    EXPECT_EQ(sendListener.declined, QStringList{"Ann"});
    EXPECT_EQ(receiveListener.offers, QStringList{"4:1"});

    // Clearing the listener through the session clears it in the manager as well.
    session.setFileSendListener(nullptr);
    EXPECT_EQ(sendManager->getListener(), nullptr);
}

TEST(FileTransferManagers, TheSessionThreadStartsAndStopsTheSendThread) {
    SessionCommunicator session;
    auto send = std::make_unique<FileSendManager>();
    FileSendManager* sendManager = send.get();
    session.setFileManagers(std::move(send), nullptr);
    session.initialize();
    // Installing the managers and preparing the session start nothing; the session thread does.
    EXPECT_EQ(sendManager->getState(), Thread::StateNew);
    session.start();
    // Started: the send thread runs its loop (working or between two of its sleeps).
    const auto live = [&] {
        const int state = sendManager->getState();
        return state == Thread::StateRunning || state == Thread::StateSleeping;
    };
    // Polls until the thread reports running or sleeping, and prints the last state if it never
    // does.
    ASSERT_TRUE(eventually(live, 5000)) << "state " << sendManager->getState();
    session.stop(true);
    // Checked right after stop returns, without waiting, so the stop has already finished the send
    // thread.
    EXPECT_EQ(sendManager->getState(), Thread::StateFinished);
}

} // namespace
