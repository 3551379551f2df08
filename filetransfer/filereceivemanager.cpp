/*
 * Receives files sent by session peers. An offer goes through the offer policy to the listener;
 * each accepted file is queued under its sender. The sender's START, DATA and END messages then
 * create a randomly named temporary file in the target folder, write chunks at their offsets and
 * rename it to its final name, each step answered with an acknowledgement. Any mismatch drops all
 * of that sender's queued files with their temporary files and sends a cancel; after a
 * reconnection a resume response reports the head file. peers is guarded by a recursive mutex
 * because locked methods call one another.
 */
#include "filetransfer/filereceivemanager.h"

#include "runtime/convert.h"
#include "runtime/log.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "session/sessioncommands.h"
#include "session/sessioncommunicator.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace {

// The text is copied with its length, so data need not end in a zero byte; a message that does not
// parse leaves an empty tree, whose lookups give empty values.
void parse(const unsigned char* data, int length, XMLItem& tree) {
    if (!data || length <= 0)
        return;
    const String text(reinterpret_cast<const char*>(data), length);
    if (!tree.parse(text.c_str()))
        tree.clear();
}

} // namespace

bool setFileLastModified(const QString&, long) {
    return true;
}

FileReceiveManager::~FileReceiveManager() {
    // Every queued file's descriptors are closed and its temporary file removed, so no partial
    // file outlives the manager.
    std::lock_guard<std::recursive_mutex> lock(mutex);
    for (const auto& peer : peers)
        for (const auto& file : peer->queue)
            discard(*file);
    peers.clear();
}

void FileReceiveManager::initialize(SessionCommunicator* owner) {
    // Until this is called, send drops every message.
    session = owner;
}

void FileReceiveManager::setListener(IFileReceive* value) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    listener.store(value);
    // A new listener hears the progress from the next report on, whatever the last one told.
    for (const auto& peer : peers)
        peer->reported = ProgressReport();
}

void FileReceiveManager::setOfferPolicy(FileOfferPolicy value) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    policy = std::move(value);
}

void FileReceiveManager::onFileRequest(int user, const Array<FileRequestInfo, int>& offered) {
    // The policy is copied under the lock and called without it, so a slow policy does not hold up
    // transfers; an unset policy lets every offer through.
    FileOfferPolicy rule;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        rule = policy;
    }
    // A refused offer is only logged: the listener never hears of it.
    if (rule && !rule(user, offered)) {
        logError(QStringLiteral("FileReceiveManager::onFileRequest: offer of %1 files from %2 "
                                "refused by policy")
                     .arg(offered.getCount())
                     .arg(user));
        return;
    }
    if (IFileReceive* target = listener.load())
        target->onFileRequest(user, offered);
}

FileReceiveManager::UserInfo* FileReceiveManager::find(int user) {
    for (const auto& peer : peers)
        if (peer->user == user)
            return peer.get();
    return nullptr;
}

void FileReceiveManager::send(unsigned char code, int user, const unsigned char* data,
                              int length) {
    if (session)
        session->sendModuleMessage(code, user, data, length);
}

void FileReceiveManager::sendAck(int user) {
    logDebug(QStringLiteral("S: MM_FILE_SEND_ACK"));
    send(MM_FILE_SEND_ACK, user, nullptr, 0);
}

void FileReceiveManager::onFileAccepted(int user, const QString& name, long long size,
                                        const QString& savePath, unsigned long long time) {
    {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        UserInfo* peer = find(user);
        if (!peer) {
            // The first acceptance from a user creates its entry; later ones add to the same
            // queue.
            peers.push_back(std::make_unique<UserInfo>());
            peer = peers.back().get();
            peer->user = user;
        }
        auto file = std::make_shared<FileInfo>();
        file->name = name;
        file->savePath = savePath;
        file->time = static_cast<int64_t>(time);
        file->size = size;
        peer->queue.append(file);
        // A negative size adds nothing to the total; openHead later refuses such a file.
        peer->totalBytes += std::max<int64_t>(size, 0);
        ++peer->filesCount;
    }
    if (IFileReceive* target = listener.load())
        target->onTransferStarted(user);
}

bool FileReceiveManager::openHead(UserInfo& peer) {
    FileInfo& file = *peer.queue.first();
    if (file.opened)
        return file.fd >= 0;
    // Set before any check, so a failed attempt is not repeated: later calls only report whether a
    // descriptor was obtained.
    file.opened = true;
    const QFileInfo target(file.savePath);
    const QString name = target.fileName();
    // The name must come through safeFileName unchanged; a name it would alter is refused rather
    // than altered.
    if (name.isEmpty() || SessionCommunicator::safeFileName(name) != name || file.size < 0)
        return false;
    // Only the chosen folder itself is ever created; the name never adds a folder.
    file.folderFd = files->openFolder(target.absolutePath());
    if (file.folderFd < 0)
        return false;
    // Up to 16 random names are tried, e.g. generate64 giving 0x1f names ".pandello-1f.part";
    // createExclusive fails on a name already present, so a clash just draws again.
    for (int attempt = 0; attempt < 16 && file.fd < 0; ++attempt) {
        file.tempName = QByteArray(".pandello-") +
                        QByteArray::number(QRandomGenerator::global()->generate64(), 16) +
                        QByteArray(".part");
        file.fd = files->createExclusive(file.folderFd, file.tempName);
    }
    if (file.fd < 0) {
        file.tempName.clear();
        return false;
    }
    if (IFileReceive* listenerNow = listener.load())
        listenerNow->onTransferStarted(peer.user);
    return true;
}

void FileReceiveManager::discard(FileInfo& file) {
    // Each descriptor is reset to -1 and the name cleared, so a second call, or one after finish,
    // does nothing more.
    if (file.fd >= 0)
        files->close(file.fd);
    file.fd = -1;
    if (file.folderFd >= 0) {
        if (!file.tempName.isEmpty())
            files->remove(file.folderFd, file.tempName);
        files->close(file.folderFd);
    }
    file.folderFd = -1;
    file.tempName.clear();
}

bool FileReceiveManager::finish(FileInfo& file) {
    if (file.fd < 0 || file.received != file.size)
        return false;
    files->close(file.fd);
    file.fd = -1;
    // The rename replaces whatever stands under the final name, a link included, and never
    // writes through it.
    if (!files->replace(file.folderFd, file.tempName,
                        QFile::encodeName(QFileInfo(file.savePath).fileName())))
        return false;
    // Cleared only after a successful rename; on failure tempName and folderFd stay set, so the
    // later discard removes the temporary file.
    file.tempName.clear();
    files->close(file.folderFd);
    file.folderFd = -1;
    return true;
}

void FileReceiveManager::onFileStart(int user, const unsigned char* data, int length) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    XMLItem tree;
    parse(data, length, tree);
    // The decoded name is compared with the whole accepted savePath, not only its file name.
    const QString saveName = Text::decode(tree.getSubItem("save_file_name").value);
    UserInfo* peer = find(user);
    int index = -1;
    for (int i = 0; peer && i < peer->queue.size() && index < 0; ++i)
        if (peer->queue[i]->savePath == saveName)
            index = i;
    if (index < 0) {
        failUserTransfers(user, QStringLiteral("a start names %1, which is not awaited")
                                    .arg(saveName));
        return;
    }
    // Files queued before the one named were lost on the way: a complete one (its END lost in
    // a reconnection) is kept, anything else removed.
    for (int i = 0; i < index; ++i) {
        std::shared_ptr<FileInfo> skipped = peer->queue.takeFirst();
        // With queue [a, b, c] and a START naming c, a and b are taken off: each is renamed if all
        // its bytes arrived, and discard then removes whatever temporary file remains.
        if (finish(*skipped)) {
            peer->doneBytes += skipped->size;
        } else {
            logError(QStringLiteral("FileReceiveManager::onFileStart: %1 from %2 dropped "
                                    "incomplete")
                         .arg(skipped->savePath)
                         .arg(user));
        }
        discard(*skipped);
    }
    // A START repeated for a head already opened gets the same answer without creating a new file.
    if (!openHead(*peer)) {
        failUserTransfers(user, QStringLiteral("%1 cannot be created").arg(saveName));
        return;
    }
    sendAck(user);
}

void FileReceiveManager::onFileData(int user, const unsigned char* data, int length) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    UserInfo* peer = find(user);
    if (!peer || peer->queue.isEmpty()) {
        logError(QStringLiteral("FileReceiveManager::onFileData: data from %1, which sends "
                                "nothing awaited, ignored")
                     .arg(user));
        return;
    }
    // A chunk carries a HEADER-byte offset followed by 1 to CHUNK payload bytes.
    if (!data || length < HEADER + 1 || length > HEADER + CHUNK) {
        failUserTransfers(user, QStringLiteral("a chunk of %1 bytes").arg(length - HEADER));
        return;
    }
    uint64_t offset = 0;
    // The offset is big-endian: header bytes of zeros ending in 01 00 give 256.
    for (int i = 0; i < HEADER; ++i)
        offset = (offset << 8) | data[i];
    const int64_t count = length - HEADER;
    FileInfo& file = *peer->queue.first();
    // Its START may have been lost in a reconnection.
    if (!file.opened && !openHead(*peer)) {
        failUserTransfers(user, QStringLiteral("%1 cannot be created").arg(file.savePath));
        return;
    }
    // Data may repeat what was written but may not leave a gap or run past the size: with 1000
    // received and size 2000, a chunk at 800 of 400 bytes fits, one at 1100, or one at 1800 of
    // 300, does not.
    if (file.fd < 0 || offset > static_cast<uint64_t>(file.received) ||
        static_cast<int64_t>(offset) + count > file.size) {
        failUserTransfers(user, QStringLiteral("a chunk at %1 of %2 bytes does not fit %3 "
                                               "holding %4 of %5 bytes")
                                    .arg(offset)
                                    .arg(count)
                                    .arg(file.savePath)
                                    .arg(file.received)
                                    .arg(file.size));
        return;
    }
    const ssize_t written =
        files->writeAt(file.fd, data + HEADER, static_cast<size_t>(count), offset);
    // A short write counts as failure, and all of the user's transfers are dropped.
    if (written != count) {
        failUserTransfers(user, QStringLiteral("%1 cannot be written").arg(file.savePath));
        return;
    }
    // max keeps a resent earlier chunk from lowering the count: 1200 received and a chunk at 0 of
    // 100 bytes leave 1200.
    file.received = std::max<int64_t>(file.received, static_cast<int64_t>(offset) + count);
    updateGUI();
    sendAck(user);
}

void FileReceiveManager::onFileEnd(int user, const unsigned char*, int) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    UserInfo* peer = find(user);
    if (!peer || peer->queue.isEmpty()) {
        logError(QStringLiteral("FileReceiveManager::onFileEnd: end from %1, which sends "
                                "nothing awaited, ignored")
                     .arg(user));
        return;
    }
    FileInfo& file = *peer->queue.first();
    if (!file.opened && !openHead(*peer)) {
        failUserTransfers(user, QStringLiteral("%1 cannot be created").arg(file.savePath));
        return;
    }
    // An END before every byte has arrived drops the user's files instead of keeping a short file.
    if (file.received != file.size) {
        failUserTransfers(user, QStringLiteral("%1 ends holding %2 of %3 bytes")
                                    .arg(file.savePath)
                                    .arg(file.received)
                                    .arg(file.size));
        return;
    }
    if (!finish(file)) {
        failUserTransfers(user, QStringLiteral("%1 cannot take its name").arg(file.savePath));
        return;
    }
    // After finish has closed everything, discard changes nothing; the file's bytes move from the
    // open head into doneBytes.
    std::shared_ptr<FileInfo> done = peer->queue.takeFirst();
    discard(*done);
    peer->doneBytes += done->size;
    sendAck(user);
    if (peer->queue.isEmpty()) {
        // The last file ends the user's entry: it is erased and the listener told.
        completeUserTransfers(user);
        return;
    }
    updateGUI();
}

void FileReceiveManager::sendResume(UserInfo& peer) {
    // Only the head of the queue is described; pos is the received count only while its file is
    // open and 0 otherwise, while progress gives the count either way.
    const FileInfo& file = *peer.queue.first();
    XMLItem tree("file_transfer_resume_response");
    tree.addSubItem("progress", Convert::int642str(file.received, 10));
    tree.addSubItem("size", Convert::int642str(file.size, 10));
    tree.addSubItem("pos", Convert::int642str(file.fd >= 0 ? file.received : 0, 10));
    tree.addSubItem("file_name", Text::encodeBytes(file.name));
    tree.addSubItem("file_time", Convert::time2str(static_cast<time_t>(file.time)));
    const String text = tree.generate(-1, true);
    send(MM_FILE_SEND_RESUME_RESP, peer.user, reinterpret_cast<const unsigned char*>(text.c_str()),
         text.length);
}

void FileReceiveManager::onResumeRequest(int user, const unsigned char*, int) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    UserInfo* peer = find(user);
    if (peer && !peer->queue.isEmpty())
        sendResume(*peer);
}

void FileReceiveManager::onSessionReconnected() {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    for (const auto& peer : peers)
        if (!peer->queue.isEmpty())
            sendResume(*peer);
}

bool FileReceiveManager::haveActiveTransfers(int user) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    for (const auto& peer : peers)
        if ((user == -1 || peer->user == user) && !peer->queue.isEmpty())
            return true;
    return false;
}

void FileReceiveManager::cancelUserTransfers(int user) {
    // Only a user with queued files is cancelled; the empty reason keeps this out of the error
    // log.
    if (!haveActiveTransfers(user))
        return;
    failUserTransfers(user, QString());
}

void FileReceiveManager::failUserTransfers(int user, const QString& why) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    if (!why.isEmpty())
        logError(
            QStringLiteral("FileReceiveManager: transfers from %1 failed: %2").arg(user).arg(why));
    // Looked up before cleaning, which erases the entry; the listener is told only when there was
    // one, but the cancel below is sent either way.
    const bool had = find(user) != nullptr;
    cleanUserTransfers(user);
    if (had)
        onFileSendCancel(user);
    XMLItem tree;
    tree.addSubItem("type", "SENDING");
    const String text = tree.generate(-1, true);
    send(MM_FILE_SEND_CANCEL, user, reinterpret_cast<const unsigned char*>(text.c_str()),
         text.length);
}

void FileReceiveManager::onFileSendCancel(int user) {
    if (IFileReceive* target = listener.load())
        target->onFilesCanceledForUser(user);
}

void FileReceiveManager::cancelAllTransfers() {
    {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        XMLItem tree;
        tree.addSubItem("type", "SENDING");
        const String text = tree.generate(-1, true);
        // Each cleanUserTransfers erases the front entry, so the loop ends once every peer is
        // gone.
        while (!peers.empty()) {
            const int user = peers.front()->user;
            const bool hadFiles = !peers.front()->queue.isEmpty();
            cleanUserTransfers(user);
            // A peer still sending would otherwise wait for an acknowledgement for ever.
            if (hadFiles)
                send(MM_FILE_SEND_CANCEL, user,
                     reinterpret_cast<const unsigned char*>(text.c_str()), text.length);
        }
    }
    updateGUI();
}

void FileReceiveManager::cleanUserTransfers(int user) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    auto entry = std::find_if(peers.begin(), peers.end(),
                              [user](const auto& peer) { return peer->user == user; });
    if (entry == peers.end())
        return;
    // Finished files were renamed and left the queue at their END; only the temporary files of
    // unfinished ones are removed here.
    for (const auto& file : (*entry)->queue)
        discard(*file);
    peers.erase(entry);
    updateGUI();
}

void FileReceiveManager::completeUserTransfers(int user) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    // The entry goes first, so a listener asking for progress in onTransferCompleted finds nothing
    // for this user.
    cleanUserTransfers(user);
    if (IFileReceive* target = listener.load())
        target->onTransferCompleted(user);
}

void FileReceiveManager::getGeneralProgressInfo(int user, int& filesCount,
                                                QString& currentFileName,
                                                int& activeTransfersCount,
                                                int& totalProgressPercent,
                                                int& currentProgressPercent) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    filesCount = 0;
    activeTransfersCount = 0;
    totalProgressPercent = 0;
    currentProgressPercent = 0;
    int64_t total = 0;
    // Finished bytes plus bytes written into opened queued files: with a total of 3000, 1000 done
    // and 500 written to the open head, the result is percentOf(1500, 3000).
    int64_t received = 0;
    for (const auto& peer : peers) {
        if (user != -1 && peer->user != user)
            continue;
        filesCount += peer->filesCount;
        total += peer->totalBytes;
        received += peer->doneBytes;
        for (const auto& file : peer->queue) {
            if (!file->opened)
                continue;
            ++activeTransfersCount;
            // With several opened files the last one met decides the name and the current percent;
            // currentFileName is left as passed in when none is open.
            currentFileName = file->name;
            currentProgressPercent = percentOf(file->received, file->size);
            received += file->received;
        }
    }
    // A zero total, e.g. when only empty files were accepted, reports no files and 0 percent.
    if (total <= 0) {
        filesCount = 0;
        return;
    }
    totalProgressPercent = percentOf(received, total);
}

// index counts entries in peers, not user ids; the result is 0 when it is out of range, when the
// queue is empty or before the head is opened.
int FileReceiveManager::getTransferPercent(int index) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    if (index < 0 || index >= static_cast<int>(peers.size()) || peers[index]->queue.isEmpty())
        return 0;
    const FileInfo& file = *peers[index]->queue.first();
    return file.opened ? percentOf(file.received, file.size) : 0;
}

void FileReceiveManager::updateGUI() {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    // Listener calls go out with the lock held; a listener on this thread may call back in through
    // the recursive mutex.
    IFileReceive* target = listener.load();
    if (!target)
        return;
    for (const auto& peer : peers) {
        int filesCount, active, total, current;
        QString name;
        getGeneralProgressInfo(peer->user, filesCount, name, active, total, current);
        // The listener is called only when peer->reported.changes returns true for the new
        // figures.
        if (peer->reported.changes(filesCount, name, active, total, current))
            target->onTotalProgressUpdate(peer->user, filesCount, name, active, total, current);
    }
}
