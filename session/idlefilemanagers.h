/*
 * Supplies file-send and file-receive managers whose every method has an empty body. They keep no
 * state, start no thread, send and write nothing, and never call a listener. A session holding
 * them goes through the whole transfer protocol without effect, so incoming file messages are
 * consumed and dropped.
 */
#pragma once

#include "session/ifiletransfer.h"

// Managers that do nothing, serving until the file-transfer library installs its own.
class IdleFileSendManager : public IFileSendManager {
public:
    void initialize(SessionCommunicator*) override {}
    void setListener(IFileSend*) override {}
    // No thread is started, so stopThread has nothing to wait for.
    void startThread() override {}
    void stopThread() override {}
    void sendFilesTo(int, const Array<QString, int>&) override {}
    void sendFilesTo(const Array<int, int>&, const Array<QString, int>&) override {}
    void sendFile(int, const QString&, const QString&) override {}
    void onAck(int, const unsigned char*, int) override {}
    void onResume(int, const unsigned char*, int) override {}
    void onSendFileDeclined(int, const QString&, const QString&) override {}
    void cancelUserTransfers(int) override {}
    void cancelAllTransfers() override {}
    void onSessionReconnected() override {}
};

class IdleFileReceiveManager : public IFileReceiveManager {
public:
    void initialize(SessionCommunicator*) override {}
    void setListener(IFileReceive*) override {}
    // The policy is dropped, but it does not matter: onFileRequest is empty, so no offer reaches a
    // listener.
    void setOfferPolicy(FileOfferPolicy) override {}
    void onFileRequest(int, const Array<FileRequestInfo, int>&) override {}
    // Accepting a file creates nothing at savePath, and later start, data and end messages are
    // discarded.
    void onFileAccepted(int, const QString&, long long, const QString&,
                        unsigned long long) override {}
    void onFileStart(int, const unsigned char*, int) override {}
    void onFileData(int, const unsigned char*, int) override {}
    void onFileEnd(int, const unsigned char*, int) override {}
    void onResumeRequest(int, const unsigned char*, int) override {}
    void cancelUserTransfers(int) override {}
    void cancelAllTransfers() override {}
    void onSessionReconnected() override {}
};
