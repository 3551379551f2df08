#pragma once
#include "filetransfer/fileaccess.h"
#include "filetransfer/progressreport.h"
#include "runtime/thread.h"
#include "session/ifiletransfer.h"
#include <QHash>
#include <QList>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

// Sends accepted files to participants, one file and one chunk at a time, each chunk waiting for
// its acknowledgement. Its thread starts the next file of every idle participant; the
// acknowledgements arriving on the session's thread drive the chunks.
//
// A participant's acceptance names the file by its path on this side; that path comes from the
// peer. Only a file offered to that participant is ever queued, and each offer is taken once, so
// a peer can never choose which local file is read. The offer keeps the file's size: a file that
// changed since, or that ends early while it is read, fails the exchange instead of arriving
// shortened; a file that grows is sent at its offered size.
class FileSendManager : public IFileSendManager, public Thread {
public:
    // Chunk payload and the offset in front of it.
    static constexpr int CHUNK = 20000;
    static constexpr int HEADER = 8;

    FileSendManager();
    ~FileSendManager() override;

    void initialize(SessionCommunicator* session) override;
    void setListener(IFileSend* listener) override;
    IFileSend* getListener() const { return listener.load(); }
    // Tests make reads fail through it; the real file system otherwise.
    void setFileAccess(FileAccess* access) { files = access; }
    void startThread() override;
    void stopThread() override;
    void sendFilesTo(int user, const Array<QString, int>& files) override;
    void sendFilesTo(const Array<int, int>& users, const Array<QString, int>& files) override;
    // Would offer the files to every participant of the session; nothing calls it, and it does
    // nothing.
    void sendFilesToAll(const Array<QString, int>& files);
    void sendFile(int user, const QString& path, const QString& saveName) override;
    void onAck(int user, const unsigned char* data, int length) override;
    void onResume(int user, const unsigned char* data, int length) override;
    void onSendFileDeclined(int user, const QString& path, const QString& screenName) override;
    void onFileSendCancel(int user);
    void cancelUserTransfers(int user) override;
    void cancelAllTransfers() override;
    void onSessionReconnected() override;

    bool haveActiveTransfers(int user);
    void getGeneralProgressInfo(int user, int& filesCount, QString& currentFileName,
                                int& activeTransfersCount, int& totalProgressPercent,
                                int& currentProgressPercent);
    // Percentage of the current file of the entry at `index` in the list of peers.
    int getTransferPercent(int index);
    void updateGUI();

    // One pass of the thread: the next file of every idle peer is started.
    void processPass();
    void run() override;
    bool autoDelete() override { return false; }

    // How an offered file is known again in an acceptance: the canonical path of its folder, a
    // separator, and its name. Empty when the folder does not exist.
    static QString offerKey(const QString& path);

    enum State { Idle = 0, StartSent = 1, DataSent = 2, EndSent = 3 };

private:
    struct FileInfo {
        int fd = -1;
        QString sourcePath;
        QString savePath;
        int64_t time = 0;
        int64_t size = 0;
        // Position of the next chunk; the highest reached is what progress counts.
        int64_t position = 0;
        int64_t sent = 0;
        bool opened = false;
    };
    struct UserInfo {
        int user = 0;
        QList<FileInfo> queue;
        int state = Idle;
        int64_t totalBytes = 0;
        // Bytes of the files finished for this peer; the current file's sent count adds to it.
        int64_t doneBytes = 0;
        int filesCount = 0;
        ProgressReport reported;
    };
    UserInfo* find(int user);
    QByteArray composeOffer(const Array<QString, int>& files, const int* users, int count);
    void processNextFile(int user);
    void onStartAck(int user);
    void processCurrentFile(int user);
    void onEndAck(int user);
    void cleanUserTransfers(int user);
    void completeUserTransfers(int user);
    // Drops the peer's transfers, tells the peer to stop receiving and tells the listener.
    void failUserTransfers(int user, const QString& why);
    void send(unsigned char code, int user, const unsigned char* data, int length);
    void closeFile(FileInfo& file);

    SessionCommunicator* session = nullptr;
    std::atomic<IFileSend*> listener{nullptr};
    FileAccess* files = &FileAccess::real();
    std::recursive_mutex mutex;
    // Offers not yet answered: by participant, the offer key and the offered size.
    std::map<int, QHash<QString, int64_t>> offers;
    std::vector<std::unique_ptr<UserInfo>> peers;
    std::vector<unsigned char> chunk;
};
