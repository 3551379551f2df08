#pragma once
#include "runtime/array.h"
#include <QString>
#include <cstdint>
#include <functional>

class SessionCommunicator;

// One offered file as the offer message describes it.
struct FileRequestInfo {
    QString name;
    // The folder on the offering side.
    QString path;
    int64_t size = 0;
    // Seconds since the epoch.
    uint64_t time = 0;
};

// Listener of the file-send manager (the application's transfer window).
// Every call is made with the manager's lock held, on whichever thread is in the manager: a
// listener only records or posts, never blocks and never calls back.
class IFileSend {
public:
    virtual ~IFileSend() = default;
    virtual void onSendFileDeclined(const QString& screenName) = 0;
    virtual void onTransferStarted(int user) = 0;
    virtual void onFilesCanceledForUser(int user) = 0;
    virtual void onTotalProgressUpdate(int user, int filesCount, const QString& currentFileName,
                                       int activeTransfersCount, int totalProgressPercent,
                                       int currentProgressPercent) = 0;
    virtual void onTransferCompleted(int user) = 0;
};

// Listener of the file-receive manager.
class IFileReceive {
public:
    virtual ~IFileReceive() = default;
    virtual void onFileRequest(int user, const Array<FileRequestInfo, int>& files) = 0;
    virtual void onTransferStarted(int user) = 0;
    virtual void onFilesCanceledForUser(int user) = 0;
    virtual void onTotalProgressUpdate(int user, int filesCount, const QString& currentFileName,
                                       int activeTransfersCount, int totalProgressPercent,
                                       int currentProgressPercent) = 0;
    virtual void onTransferCompleted(int user) = 0;
};

// Decides whether an offer from `user` reaches the listener at all (the rights rule).
using FileOfferPolicy = std::function<bool(int user, const Array<FileRequestInfo, int>& files)>;

// What the session asks of the file-send manager. The session owns one; the file-transfer
// library supplies it, so the session depends on this interface only.
class IFileSendManager {
public:
    virtual ~IFileSendManager() = default;
    // Binds the manager to the session whose module messages it sends.
    virtual void initialize(SessionCommunicator* session) = 0;
    virtual void setListener(IFileSend* listener) = 0;
    // The manager's own thread, started and stopped (with wait) by the session thread.
    virtual void startThread() = 0;
    virtual void stopThread() = 0;
    virtual void sendFilesTo(int user, const Array<QString, int>& files) = 0;
    virtual void sendFilesTo(const Array<int, int>& users, const Array<QString, int>& files) = 0;
    virtual void sendFile(int user, const QString& path, const QString& saveName) = 0;
    virtual void onAck(int user, const unsigned char* data, int length) = 0;
    virtual void onResume(int user, const unsigned char* data, int length) = 0;
    // A refusal counts only from a participant holding an offer of `path`, which it uses up.
    virtual void onSendFileDeclined(int user, const QString& path, const QString& screenName) = 0;
    virtual void cancelUserTransfers(int user) = 0;
    virtual void cancelAllTransfers() = 0;
    virtual void onSessionReconnected() = 0;
};

// What the session asks of the file-receive manager.
class IFileReceiveManager {
public:
    virtual ~IFileReceiveManager() = default;
    virtual void initialize(SessionCommunicator* session) = 0;
    virtual void setListener(IFileReceive* listener) = 0;
    // Until one is installed every offer passes.
    virtual void setOfferPolicy(FileOfferPolicy policy) = 0;
    virtual void onFileRequest(int user, const Array<FileRequestInfo, int>& files) = 0;
    virtual void onFileAccepted(int user, const QString& name, long long size,
                                const QString& savePath, unsigned long long time) = 0;
    virtual void onFileStart(int user, const unsigned char* data, int length) = 0;
    virtual void onFileData(int user, const unsigned char* data, int length) = 0;
    virtual void onFileEnd(int user, const unsigned char* data, int length) = 0;
    virtual void onResumeRequest(int user, const unsigned char* data, int length) = 0;
    virtual void cancelUserTransfers(int user) = 0;
    virtual void cancelAllTransfers() = 0;
    virtual void onSessionReconnected() = 0;
};
