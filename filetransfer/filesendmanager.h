#pragma once
#include "runtime/thread.h"
#include "session/ifiletransfer.h"
#include <QList>
#include <QSet>
#include <atomic>
#include <map>
#include <mutex>

// Sends offered files to participants on a thread of its own. For now it offers files, queues the
// accepted ones and runs an idle thread; nothing is sent yet.
//
// A participant's acceptance names the file by its path on this side; that path comes from the
// peer. Only a file offered to that participant is ever queued, and each offer is taken once, so
// a peer can never choose which local file is read.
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

    // How an offered file is known again in an acceptance: the canonical path of its folder, a
    // separator, and its name. Empty when the folder does not exist.
    static QString offerKey(const QString& path);

private:
    struct QueuedFile {
        QString path;
        QString saveName;
        int64_t size = 0;
    };
    struct Peer {
        // Offer keys of the files offered and not yet accepted.
        QSet<QString> offered;
        QList<QueuedFile> queue;
        int64_t totalBytes = 0;
        int filesCount = 0;
    };
    // The offer message of these files; records each file offered under its key for `users`.
    QByteArray composeOffer(const Array<QString, int>& files, const int* users, int count);

    SessionCommunicator* session = nullptr;
    std::atomic<IFileSend*> listener{nullptr};
    std::mutex mutex;
    std::map<int, Peer> peers;
};
