// Two widgets, each bound to its own session with real managers and relay objects, joined by the
// hand-driven wire: offers, the dialog's answers, progress rows, notices, declines and cancels.
#include "filetransfer/filetransferlisteners.h"
#include "tests/filetransfer/transfertesting.h"
#include "tests/filetransfer/ui/filetransferuifixture.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QPushButton>

namespace {

// A participant's view: its relay objects on its session and its widget.
struct View {
    // The session's listeners are set before the widget is made, and the widget gets services
    // whose lambdas capture this View, so the View must outlive its widget.
    View(Participant& participant, SessionSettings& settings)
        : participant(participant), settings(settings) {
        participant.session.setFileSendListener(&send);
        participant.session.setFileReceiveListener(&receive);
        widget.reset(new FileTransferWidget(nullptr, nullptr, services()));
    }
    // The widget goes first and the session's listeners are cleared after it, so for as long as
    // the widget exists the session still reports to this View's send and receive.
    ~View() {
        widget.reset();
        participant.session.setFileSendListener(nullptr);
        participant.session.setFileReceiveListener(nullptr);
    }
    // Each participant answers with its own id, a screen name of the form P<id> (so B declines as
    // "P2"), its own folder and the shared settings. Send, accept and cancel go straight to the
    // real session rather than being recorded as the fixture's services do.
    FileTransferServices services() {
        FileTransferServices s;
        const int id = participant.id;
        s.ownId = [id] { return id; };
        s.ownScreenName = [id] { return QStringLiteral("P%1").arg(id); };
        s.userFilesDir = [this] { return participant.folder; };
        // Both views report state 2, whatever the fixture's state field holds.
        s.applicationState = [] { return 2; };
        s.sessionSettings = [this] { return &settings; };
        s.fileReceive = [this] { return &receive; };
        s.fileSend = [this] { return &send; };
        s.sendFilesTo = [this](const Array<int, int>& users, const Array<QString, int>& files) {
            participant.session.sendFilesTo(users, files);
        };
        s.acceptFileTransfer = [this](int sender, const QString& name, const QString& folder,
                                      Array<FileRequestInfo, int>& files, bool accept) {
            participant.session.acceptFileTransfer(sender, name, folder, files, accept);
        };
        s.cancelUserTransfers = [this](int user) { participant.session.cancelAllFileTransfers(user); };
        s.cancelAllTransfers = [this] { participant.session.cancelAllFileTransfers(); };
        s.notify = [this](const QString& text) { notices << text; };
        return s;
    }
    // Counts the top-level items of the transfers list, which the tests read as the rows shown.
    int rows() const { return widget->transfersList()->topLevelItemCount(); }

    // Both are references: the Participant belongs to the wire and the settings to the fixture, so
    // both must outlive the View; TearDown resets a and b before the base class tears down.
    Participant& participant;
    SessionSettings& settings;
    FileSend send;
    FileReceive receive;
    std::unique_ptr<FileTransferWidget> widget;
    QStringList notices;
};

class ExchangeTest : public FileTransferUiTest {
protected:
    // Ann and Bob are listed before the Views are made, and their ids 1 and 2 match the ids given
    // to wire.add.
    void SetUp() override {
        FileTransferUiTest::SetUp();
        listed(1, QStringLiteral("Ann"));
        listed(2, QStringLiteral("Bob"));
        a.reset(new View(wire.add(1), settings));
        b.reset(new View(wire.add(2), settings));
        // Every dialog that would be shown comes here instead. A request dialog raises dialogs
        // and, if a test has set answer, is answered in place. A failed ASSERT_NE returns only
        // from this lambda.
        MessagePrompt::setDialogHook([this](QDialog& dialog) {
            auto* request = qobject_cast<FileTransferRqDialog*>(&dialog);
            ASSERT_NE(request, nullptr);
            ++dialogs;
            if (answer)
                answer(*request);
        });
    }
    // The Views go before the base TearDown clears the participants list and deletes the main
    // window.
    void TearDown() override {
        a.reset();
        b.reset();
        FileTransferUiTest::TearDown();
    }
    // Files of `size` bytes in A's folder, named as given.
    QStringList write(const QStringList& names, int size) {
        QStringList paths;
        for (const QString& name : names) {
            QFile file(wire[1].folder + "/" + name);
            file.open(QIODevice::WriteOnly);
            // The fill byte depends on the file's place in the list ('a' for the first, 'b' for
            // the second), so equal-sized files still hash differently.
            file.write(QByteArray(size, char('a' + paths.size())));
            paths << file.fileName();
        }
        return paths;
    }
    // A adds the files and presses Send; the offer travels and B's widget hears of it.
    void offer(const QStringList& paths) {
        a->widget->addFilesToSend(paths);
        a->widget->sendButton()->click();
        // The offer is only clicked here; deliver() moves it across the wire to B.
        deliver();
    }
    void deliver() {
        // Each of the four rounds makes one wire step, then lets settle() handle whatever that
        // step posted to the event loop before the next step.
        for (int i = 0; i < 4; ++i) {
            wire.step();
            settle();
        }
    }
    // Everything to its end.
    void finish() {
        // A fixed twenty rounds of running the wire and settling, not a wait on any condition.
        for (int i = 0; i < 20; ++i) {
            wire.run();
            settle();
        }
    }
    // One pass of A's sender: the first chunks move and both sides report progress.
    void onePass() {
        // Drives A's sender directly for one pass, so transfers of large files are still under way
        // and their rows still exist.
        wire[1].send->processPass();
        deliver();
    }
    static QByteArray hashOf(const QString& path) {
        QFile file(path);
        // SHA-256 of the whole file, used to compare what was sent with what arrived.
        QCryptographicHash hash(QCryptographicHash::Sha256);
        file.open(QIODevice::ReadOnly);
        hash.addData(&file);
        return hash.result();
    }

    Wire wire;
    std::unique_ptr<View> a, b;
    // Counts request dialogs. If answer is empty, a dialog is counted but not answered.
    int dialogs = 0;
    std::function<void(FileTransferRqDialog&)> answer;
};

TEST_F(ExchangeTest, AnAcceptedOfferShowsProgressOnBothSidesAndTheFilesArriveIdentical) {
    const QString into = wire[2].folder + "/in";
    answer = [&](FileTransferRqDialog& dialog) {
        EXPECT_EQ(dialog.m_treeFiles->topLevelItemCount(), 2);
        // Ticking "always apply" makes later offers go into `into` without the dialog.
        dialog.setDir(into);
        dialog.m_chkAlwaysApply->setChecked(true);
        dialog.m_btnAccept->click();
    };
    // Two files of 50000 bytes each, filled with 'a' and with 'b'.
    const QStringList paths = write({"one.bin", "two.bin"}, 50000);
    offer(paths);
    EXPECT_EQ(dialogs, 1);
    onePass();
    EXPECT_EQ(a->rows(), 1);
    EXPECT_EQ(b->rows(), 1);
    // After one pass, column 1 of each side's row carries a positive total under its own role.
    EXPECT_GT(a->widget->transfersList()->topLevelItem(0)->data(1, FileTransferWidget::SendTotalRole).toInt(), 0);
    EXPECT_GT(b->widget->transfersList()->topLevelItem(0)->data(1, FileTransferWidget::ReceiveTotalRole).toInt(), 0);
    finish();
    // Finished transfers leave no rows on either side.
    EXPECT_EQ(a->rows(), 0);
    EXPECT_EQ(b->rows(), 0);
    EXPECT_TRUE(a->notices.contains("Sending files completed."));
    EXPECT_TRUE(b->notices.contains("Receiving files completed."));
    for (const QString& path : paths)
        EXPECT_EQ(hashOf(into + "/" + QFileInfo(path).fileName()), hashOf(path));

    // Always apply: the next offer goes in without the dialog...
    offer(write({"three.bin"}, 10));
    finish();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(QFileInfo::exists(into + "/three.bin"));
    // ...unless it would replace a file there: then the dialog and the question come.
    int questions = 0;
    MessagePrompt::setAnswerer([&](QMessageBox&) {
        ++questions;
        return QMessageBox::Yes;
    });
    answer = [&](FileTransferRqDialog& dialog) {
        // The remembered folder comes back with a trailing slash.
        EXPECT_EQ(dialog.folder, into + "/");
        dialog.m_btnAccept->click();
    };
    offer(write({"one.bin"}, 7));
    finish();
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(questions, 1);
    // A size of 7 rather than the earlier 50000 shows that the file was replaced.
    EXPECT_EQ(QFileInfo(into + "/one.bin").size(), 7);
}

TEST_F(ExchangeTest, ADeclineTellsTheSenderOnceAndLeavesNoOfferBehind) {
    answer = [](FileTransferRqDialog& dialog) { dialog.m_btnDecline->click(); };
    offer(write({"x.bin", "y.bin"}, 10));
    finish();
    EXPECT_EQ(dialogs, 1);
    // Exactly one notice, naming B by the screen name from View::services.
    EXPECT_EQ(a->notices, QStringList{"P2 declined the files."});
    EXPECT_FALSE(wire[1].send->haveActiveTransfers(-1));
    // Nothing was written in B's folder.
    EXPECT_TRUE(wire[2].folderEntries().isEmpty());
    EXPECT_EQ(a->rows(), 0);
    EXPECT_EQ(b->rows(), 0);
}

TEST_F(ExchangeTest, CancellingOneParticipantOrAllEmptiesTheRowsOnBothSides) {
    answer = [](FileTransferRqDialog& dialog) { dialog.m_btnAccept->click(); };
    // One round with B's id and one with -1. Each round writes a new file whose name carries
    // `who`, and haveActiveTransfers(-1) is checked after each.
    for (const int who : {2, -1}) {
        SCOPED_TRACE(who);
        offer(write({QStringLiteral("big%1.bin").arg(who)}, 200000));
        onePass();
        ASSERT_EQ(a->rows(), 1);
        ASSERT_EQ(b->rows(), 1);
        a->widget->cancelFileTransfer(who);
        finish();
        EXPECT_EQ(a->rows(), 0);
        EXPECT_EQ(b->rows(), 0);
        EXPECT_FALSE(wire[1].send->haveActiveTransfers(-1));
    }
    // Checked once, after both rounds.
    EXPECT_TRUE(b->notices.contains("Receiving files canceled."));
}

// The session thread passes an offer on the sender's right; the features, which only the GUI
// thread reads, stop it where it lands: no dialog, no answer, no row.
TEST_F(ExchangeTest, AnOfferWhileTheFeaturesForbidFileTransferShowsNothing) {
    // An accepting answer is set, so any dialog that did appear would be counted.
    answer = [](FileTransferRqDialog& dialog) { dialog.m_btnAccept->click(); };
    settings.getViewerFeatures()->setFileTransferIsAllowed(false);
    offer(write({"x.bin"}, 10));
    finish();
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(b->rows(), 0);
    EXPECT_TRUE(wire[2].folderEntries().isEmpty());
    // Allowed again, the next offer is shown.
    settings.getViewerFeatures()->setFileTransferIsAllowed(true);
    offer(write({"y.bin"}, 10));
    finish();
    EXPECT_EQ(dialogs, 1);
}

} // namespace
