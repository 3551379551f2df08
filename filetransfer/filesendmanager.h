#pragma once
#include "runtime/thread.h"
#include "session/ifiletransfer.h"
#include <atomic>

// Sends offered files to participants on a thread of its own. For now it holds its binding and
// listener and runs an idle thread; no file is offered or sent yet.
class FileSendManager : public IFileSendManager, public Thread {
public:
    FileSendManager();
    ~FileSendManager() override;

    void initialize(SessionCommunicator* session) override;
    void setListener(IFileSend* listener) override;
    IFileSend* getListener() const { return listener.load(); }
    void startThread() override;
    void stopThread() override;
    void sendFilesTo(int user, const Array<QString, int>& files) override;
    void sendFilesTo(const Array<int, int>& users, const Array<QString, int>& files) override;
    void sendFile(int user, const QString& path, const QString& saveName) override;
    void onAck(int user, const unsigned char* data, int length) override;
    void onResume(int user, const unsigned char* data, int length) override;
    void onSendFileDeclined(const QString& screenName) override;
    void cancelUserTransfers(int user) override;
    void cancelAllTransfers() override;
    void onSessionReconnected() override;

    void run() override;
    bool autoDelete() override { return false; }

private:
    SessionCommunicator* session = nullptr;
    std::atomic<IFileSend*> listener{nullptr};
};
