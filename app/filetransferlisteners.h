/*
 * Two adapters turn the session's file-transfer callbacks into Qt signals of the same names. Each
 * override emits its arguments unchanged, except the incoming file request, which is reduced to a
 * count. Neither object stores anything, so there is no shared state and no call order to keep.
 * Because the callbacks run on session threads, receivers on the GUI thread get the signals
 * through Qt's queued delivery under the default connection type.
 */
#pragma once

#include "session/ifiletransfer.h"

#include <QObject>

// The session's file-transfer callbacks for incoming files, re-emitted as Qt signals for the
// file-transfer panel (called on the session's threads).
class FileReceive : public QObject, public IFileReceive {
    Q_OBJECT
public:
    // Emits fileRequest with files.getCount(), so receivers learn how many files were offered but
    // nothing else about them.
    void onFileRequest(int user, const Array<FileRequestInfo, int>& files) override;
    void onTransferStarted(int user) override { emit transferStarted(user); }
    void onFilesCanceledForUser(int user) override { emit filesCanceledForUser(user); }
    void onTotalProgressUpdate(int user, int filesCount, const QString& currentFileName,
                               int activeTransfersCount, int totalProgressPercent,
                               int currentProgressPercent) override {
        emit totalProgressUpdate(user, filesCount, currentFileName, activeTransfersCount,
                                 totalProgressPercent, currentProgressPercent);
    }
    void onTransferCompleted(int user) override { emit transferCompleted(user); }

signals:
    void fileRequest(int user, int fileCount);
    void transferStarted(int user);
    void filesCanceledForUser(int user);
    void totalProgressUpdate(int user, int filesCount, const QString& currentFileName,
                             int activeTransfersCount, int totalProgressPercent,
                             int currentProgressPercent);
    void transferCompleted(int user);
};

// The same for outgoing files.
class FileSend : public QObject, public IFileSend {
    Q_OBJECT
public:
    void onTransferStarted(int user) override { emit transferStarted(user); }
    // The decline names the peer by screen name, not by the user number the other callbacks carry.
    void onSendFileDeclined(const QString& screenName) override { emit sendFileDeclined(screenName); }
    void onFilesCanceledForUser(int user) override { emit filesCanceledForUser(user); }
    void onTotalProgressUpdate(int user, int filesCount, const QString& currentFileName,
                               int activeTransfersCount, int totalProgressPercent,
                               int currentProgressPercent) override {
        emit totalProgressUpdate(user, filesCount, currentFileName, activeTransfersCount,
                                 totalProgressPercent, currentProgressPercent);
    }
    void onTransferCompleted(int user) override { emit transferCompleted(user); }

signals:
    void transferStarted(int user);
    void sendFileDeclined(const QString& screenName);
    void filesCanceledForUser(int user);
    void totalProgressUpdate(int user, int filesCount, const QString& currentFileName,
                             int activeTransfersCount, int totalProgressPercent,
                             int currentProgressPercent);
    void transferCompleted(int user);
};
