#pragma once
#include "session/ifiletransfer.h"
#include <atomic>

// Receives accepted files from participants. For now it holds its binding and listener and
// passes offers on; nothing is received yet.
class FileReceiveManager : public IFileReceiveManager {
public:
    void initialize(SessionCommunicator* session) override;
    void setListener(IFileReceive* listener) override;
    IFileReceive* getListener() const { return listener.load(); }
    void onFileRequest(int user, const Array<FileRequestInfo, int>& files) override;
    void onFileAccepted(int user, const QString& name, long long size, const QString& savePath,
                        unsigned long long time) override;
    void onFileStart(int user, const unsigned char* data, int length) override;
    void onFileData(int user, const unsigned char* data, int length) override;
    void onFileEnd(int user, const unsigned char* data, int length) override;
    void onResumeRequest(int user, const unsigned char* data, int length) override;
    void cancelUserTransfers(int user) override;
    void cancelAllTransfers() override;
    void onSessionReconnected() override;

private:
    SessionCommunicator* session = nullptr;
    std::atomic<IFileReceive*> listener{nullptr};
};
