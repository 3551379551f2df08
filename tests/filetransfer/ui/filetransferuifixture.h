/*
 * Gives each file-transfer UI test a temporary folder, session settings with file transfer
 * switched on at the account, presenter and viewer levels, and a set of services installed
 * globally whose callbacks read the fixture's own fields at call time. Send, accept, decline and
 * cancel requests are recorded as text lines in calls, and notifications in notices, instead of
 * reaching a session. Helpers list participants in the global participants manager, build offers
 * and write files into the folder. TearDown uninstalls the services, empties every MessagePrompt
 * hook, clears the participants list, deletes the main window and restores scale 1.0, so no test's
 * global state reaches the next.
 */
#pragma once
// The file-transfer views with a controller's side of the test's own: session settings that
// allow file transfer, a participants list, and a record of every operation the views ask for.

#include "config/presenterfeatures.h"
#include "config/sessionsettings.h"
#include "config/userfeatures.h"
#include "config/viewerfeatures.h"
#include "filetransfer/ui/filetransferpanel.h"
#include "filetransfer/ui/filetransferrqdialog.h"
#include "filetransfer/ui/filetransferservices.h"
#include "filetransfer/ui/filetransferwidget.h"
#include "model/participantsmanager.h"
#include "resources/resources.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class FileTransferUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::init();
        // canonicalPath resolves symbolic links in the temporary path, so paths the views build
        // compare equal to folder.
        folder = QDir(dir.path()).canonicalPath();
        settings.getUserFeatures()->setFileTransferEnabled(true);
        settings.getPresenterFeatures()->setFileTransferIsAllowed(true);
        settings.getViewerFeatures()->setFileTransferIsAllowed(true);
        // The installed callbacks capture this fixture, so they are uninstalled in TearDown before
        // it goes away.
        FileTransferServices::install(services());
    }
    void TearDown() override {
        FileTransferServices::install({});
        MessagePrompt::setAnswerer({});
        MessagePrompt::setDialogHook({});
        MessagePrompt::setFolderAnswerer({});
        MessagePrompt::setFilesAnswerer({});
        ParticipantsManager::participantsManager.clear();
        MainWindow::Delete();
        DPITools::setScaleFactors(1.0, 1.0);
    }

    FileTransferServices services() {
        FileTransferServices s;
        // own, created and state are read on each call, so a test can change them between calls.
        s.ownId = [this] { return own; };
        s.ownScreenName = [] { return QStringLiteral("Me"); };
        s.userFilesDir = [this] { return folder; };
        s.isSessionCreator = [this] { return created; };
        s.applicationState = [this] { return state; };
        s.sessionSettings = [this] { return &settings; };
        // Recorded as one line, for example users 2 and 3 with two files give "send 2 3 | <file1>
        // <file2>".
        s.sendFilesTo = [this](const Array<int, int>& users, const Array<QString, int>& files) {
            QStringList line{QStringLiteral("send")};
            for (int i = 0; i < users.getCount(); ++i)
                line << QString::number(users.items[i]);
            line << QStringLiteral("|");
            for (int i = 0; i < files.getCount(); ++i)
                line << files.items[i];
            calls << line.join(' ');
        };
        s.acceptFileTransfer = [this](int sender, const QString&, const QString& into,
                                      Array<FileRequestInfo, int>& files, bool accept) {
            // For example, accepting three files from sender 2 into /x records "accept 2 3 /x";
            // the name argument is not recorded.
            calls << QStringLiteral("%1 %2 %3 %4")
                         .arg(accept ? "accept" : "decline")
                         .arg(sender)
                         .arg(files.getCount())
                         .arg(into);
        };
        s.cancelUserTransfers = [this](int user) { calls << QStringLiteral("cancel %1").arg(user); };
        s.cancelAllTransfers = [this] { calls << QStringLiteral("cancel all"); };
        s.notify = [this](const QString& text) { notices << text; };
        return s;
    }

    // The right to file transfer defaults to true. The participant goes into the global manager,
    // which TearDown clears.
    static QSharedPointer<ParticipantInfo> listed(int id, const QString& name, bool right = true) {
        auto participant = QSharedPointer<ParticipantInfo>::create(id, name);
        participant->canFileTransfer = right;
        ParticipantsManager::participantsManager.addParticipant(participant);
        return participant;
    }
    static Array<FileRequestInfo, int> offer(const QList<QPair<QString, qint64>>& files) {
        Array<FileRequestInfo, int> out;
        for (const auto& file : files) {
            FileRequestInfo info;
            info.name = file.first;
            // Every offered file gets the same path. Only the name and the size vary, and those
            // are what the dialog shows and checks.
            info.path = QStringLiteral("/elsewhere");
            info.size = file.second;
            out.append(info);
        }
        return out;
    }
    // Writes a single byte and returns the file's full path.
    QString touch(const QString& name) {
        QFile file(QDir(folder).filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("x");
        return file.fileName();
    }
    static void settle() {
        // Five rounds, so events posted while handling earlier ones are handled too.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    QString folder;
    SessionSettings settings;
    // By default the user is id 1, in state 1, and is the session's creator.
    int own = 1;
    int state = 1;
    bool created = true;
    QStringList calls;
    QStringList notices;
};
