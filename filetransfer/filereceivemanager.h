#pragma once
#include "filetransfer/fileaccess.h"
#include "filetransfer/progressreport.h"
#include "session/ifiletransfer.h"
#include <QList>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

// Receives accepted files from participants into the folder the local user chose.
//
// What a peer sends is checked before it touches the disk: each chunk must continue or repeat
// what is already held and stay within the offered size, and a file counts only when it holds
// exactly that size. Data goes into a temporary file of our own in the chosen folder and takes
// the final name only when complete, so a cancelled or failed transfer leaves nothing under the
// final name, and nothing is ever written through a link or outside the folder.
class FileReceiveManager : public IFileReceiveManager {
public:
    static constexpr int CHUNK = 20000;
    static constexpr int HEADER = 8;

    FileReceiveManager() = default;
    ~FileReceiveManager() override;

    void initialize(SessionCommunicator* session) override;
    void setListener(IFileReceive* listener) override;
    IFileReceive* getListener() const { return listener.load(); }
    void setOfferPolicy(FileOfferPolicy policy) override;
    // Tests make opens and writes fail through it; the real file system otherwise.
    void setFileAccess(FileAccess* access) { files = access; }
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
    void completeUserTransfers(int user);
    void onFileSendCancel(int user);

    bool haveActiveTransfers(int user);
    void getGeneralProgressInfo(int user, int& filesCount, QString& currentFileName,
                                int& activeTransfersCount, int& totalProgressPercent,
                                int& currentProgressPercent);
    int getTransferPercent(int index);
    void updateGUI();

private:
    struct FileInfo {
        QString name;
        QString savePath;
        int64_t time = 0;
        int64_t size = 0;
        // Bytes held from the start of the file, without holes.
        int64_t received = 0;
        bool opened = false;
        int folderFd = -1;
        int fd = -1;
        QByteArray tempName;
    };
    struct UserInfo {
        int user = 0;
        int64_t totalBytes = 0;
        // Bytes of the files finished from this peer; the current file's count adds to it.
        int64_t doneBytes = 0;
        int filesCount = 0;
        ProgressReport reported;
        QList<std::shared_ptr<FileInfo>> queue;
    };
    UserInfo* find(int user);
    // Opens the head file of the peer's queue if it is not open yet; false when it cannot be.
    bool openHead(UserInfo& peer);
    // Closes the file; its temporary file is removed unless it took the final name.
    void discard(FileInfo& file);
    // Gives a complete file its final name; false when it cannot.
    bool finish(FileInfo& file);
    void cleanUserTransfers(int user);
    // Drops the peer's transfers, tells the peer to stop sending and tells the listener.
    void failUserTransfers(int user, const QString& why);
    void sendAck(int user);
    void sendResume(UserInfo& peer);
    void send(unsigned char code, int user, const unsigned char* data, int length);

    SessionCommunicator* session = nullptr;
    std::atomic<IFileReceive*> listener{nullptr};
    FileAccess* files = &FileAccess::real();
    FileOfferPolicy policy;
    std::recursive_mutex mutex;
    std::vector<std::unique_ptr<UserInfo>> peers;
};

// Would give a written file the offered modification time; received files keep the time they
// were written, so it does nothing and reports success.
bool setFileLastModified(const QString& path, long time);
