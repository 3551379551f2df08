#pragma once

#include "session/ifiletransfer.h"

#include <QMetaType>
#include <QObject>
#include <QSharedPointer>

// An offer as it travels to the GUI thread: shared, so an offer nobody receives is freed too.
using FileOffer = QSharedPointer<Array<FileRequestInfo, int>>;
Q_DECLARE_METATYPE(FileOffer)

// The receiving manager's reports, re-emitted as signals. The manager calls on the session's
// threads with its lock held; the views connect queued, so they hear them on the GUI thread.
class FileReceive : public QObject, public IFileReceive {
    Q_OBJECT
public:
    FileReceive();
    void onFileRequest(int user, const Array<FileRequestInfo, int>& files) override;
    void onTransferStarted(int user) override { emit receiveTransferStarted(user); }
    void onFilesCanceledForUser(int user) override { emit receivefilesCanceledForUser(user); }
    void onTotalProgressUpdate(int user, int filesCount, const QString& currentFileName,
                               int activeTransfersCount, int totalProgressPercent,
                               int currentProgressPercent) override {
        emit receiveTotalProgressUpdate(user, filesCount, currentFileName, activeTransfersCount,
                                        totalProgressPercent, currentProgressPercent);
    }
    void onTransferCompleted(int user) override { emit receiveTransferCompleted(user); }

signals:
    void fileRequest(int userID, FileOffer files);
    void receiveTransferStarted(int userID);
    void receivefilesCanceledForUser(int userID);
    void receiveTransferCompleted(int userID);
    void receiveTotalProgressUpdate(int userID, int filesCount, QString currentFileName,
                                    int activeTransfersCount, int totalProgressPercent,
                                    int currentProgressPercent);
};

// The sending manager's reports, in the same way.
class FileSend : public QObject, public IFileSend {
    Q_OBJECT
public:
    void onTransferStarted(int user) override { emit sendTransferStarted(user); }
    void onSendFileDeclined(const QString& screenName) override { emit sendFileDeclined(screenName); }
    void onFilesCanceledForUser(int user) override { emit sendFilesCanceledForUser(user); }
    void onTotalProgressUpdate(int user, int filesCount, const QString& currentFileName,
                               int activeTransfersCount, int totalProgressPercent,
                               int currentProgressPercent) override {
        emit sendTotalProgressUpdate(user, filesCount, currentFileName, activeTransfersCount,
                                     totalProgressPercent, currentProgressPercent);
    }
    void onTransferCompleted(int user) override { emit sendTransferCompleted(user); }

signals:
    void sendFileDeclined(QString screenName);
    void sendTransferStarted(int userID);
    void sendFilesCanceledForUser(int userID);
    void sendTransferCompleted(int userID);
    void sendTotalProgressUpdate(int userID, int filesCount, QString currentFileName,
                                 int activeTransfersCount, int totalProgressPercent,
                                 int currentProgressPercent);
};
