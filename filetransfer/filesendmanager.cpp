/*
 * Sends files to participants only after they were offered and accepted, one chunk at a time, each
 * chunk waiting for the peer's acknowledgement. composeOffer records a canonical key and size for
 * each offered file per participant, and sendFile takes that record out on acceptance and queues
 * the file under the participant's entry. A background loop calls processPass, which starts the
 * head file of each idle participant by sending a start message. Acknowledgements then drive a
 * per-participant state machine: StartSent opens the file and sends data, DataSent sends the next
 * chunk, and EndSent drops the finished file. Every step runs under one recursive mutex, and the
 * listener hears progress only when the reported figures change.
 */
#include "filetransfer/filesendmanager.h"

#include "runtime/convert.h"
#include "runtime/exception.h"
#include "runtime/log.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "session/sessioncommands.h"
#include "session/sessioncommunicator.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Backslashes become forward slashes so QFileInfo splits Windows-style paths into components, e.g.
// "C:\a\b.txt" becomes "C:/a/b.txt".
QString localPath(const QString& path) {
    QString local = path;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return local;
}

} // namespace

// One buffer holds a whole data message: an 8-byte position followed by at most CHUNK file bytes.
FileSendManager::FileSendManager() : chunk(HEADER + CHUNK) {}

// Transfers are cancelled first, so peers receive a cancel message and files are closed before the
// loop thread is stopped.
FileSendManager::~FileSendManager() {
    cancelAllTransfers();
    stopThread();
}

void FileSendManager::initialize(SessionCommunicator* owner) {
    session = owner;
}

void FileSendManager::setListener(IFileSend* value) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    listener.store(value);
    // A new listener hears the progress from the next report on, whatever the last one told.
    for (const auto& peer : peers)
        peer->reported = ProgressReport();
}

void FileSendManager::startThread() {
    Thread::initialize();
    start();
}

// Acts only while the thread is in one of the four live states; interrupt sits between the two
// stop calls so a thread that is sleeping or waiting gets woken.
void FileSendManager::stopThread() {
    const int state = getState();
    if (state == StateRunning || state == StateInterrupted || state == StateWaiting ||
        state == StateSleeping) {
        stop(false);
        interrupt();
        stop(true);
    }
}

void FileSendManager::run() {
    while (!isStopRequested()) {
        size_t count = 0;
        // A failing pass costs that pass only: the transfers of the others keep starting.
        try {
            std::lock_guard<std::recursive_mutex> lock(mutex);
            count = peers.size();
            processPass();
        } catch (Exception& e) {
            logWarning(QStringLiteral("FileSendManager::run: Exception: %1!")
                           .arg(e.getErrorSender()));
        } catch (...) {
            logCritical("FileSendManager::run: Unhandled C Exception!");
        }
        // count is read before the pass, so a pass that removes the last participant still sleeps
        // only 50 ms.
        Thread::sleep(count > 0 ? 50 : 100);
    }
}

// Users are collected first because processNextFile can erase entries from peers through
// cleanUserTransfers, which would break a loop running over peers itself.
void FileSendManager::processPass() {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    std::vector<int> idle;
    for (const auto& peer : peers)
        if (peer->state == Idle)
            idle.push_back(peer->user);
    for (int user : idle)
        processNextFile(user);
}

// Only the folder is made canonical; the file name is kept as given. "/srv/../srv/x.txt" gives
// "/srv/x.txt" when /srv exists. A missing folder yields an empty key, and the slash test stops
// the root folder from producing "//x.txt".
QString FileSendManager::offerKey(const QString& path) {
    const QFileInfo info(localPath(path));
    const QString folder = QDir(info.absolutePath()).canonicalPath();
    if (folder.isEmpty() || info.fileName().isEmpty())
        return QString();
    return folder.endsWith(QLatin1Char('/')) ? folder + info.fileName()
                                             : folder + QLatin1Char('/') + info.fileName();
}

// Entries that are not regular files, or whose key cannot be built, are skipped. Every participant
// in users gets the same set of keys with their current sizes, and later acceptances are checked
// against those keys.
QByteArray FileSendManager::composeOffer(const Array<QString, int>& files, const int* users,
                                         int count) {
    XMLItem tree;
    auto* list = new XMLItem("files");
    tree.subItems.append(list);
    QList<QPair<QString, int64_t>> offered;
    for (int i = 0; i < files.getCount(); ++i) {
        const QFileInfo info(localPath(files.items[i]));
        const QString key = offerKey(files.items[i]);
        if (!info.isFile() || key.isEmpty())
            continue;
        auto* file = new XMLItem("file");
        file->addSubItem("name", Text::encodeBytes(info.fileName()));
        file->addSubItem("path", Text::encodeBytes(QDir(info.absolutePath()).canonicalPath()));
        file->addSubItem("size", Convert::int642str(info.size(), 10));
        file->addSubItem(
            "time", Convert::time2str(static_cast<time_t>(info.lastModified().toSecsSinceEpoch())));
        list->subItems.append(file);
        offered.append({key, info.size()});
    }
    {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        for (int i = 0; i < count; ++i)
            for (const auto& file : offered)
                offers[users[i]].insert(file.first, file.second);
    }
    const String text = tree.generate(-1, true);
    return QByteArray(text.c_str(), text.length);
}

// The offer is recorded even without a session, so a later acceptance can still match it.
void FileSendManager::sendFilesTo(int user, const Array<QString, int>& files) {
    const QByteArray offer = composeOffer(files, &user, 1);
    if (session)
        session->sendModuleMessage(MM_REQ_FILE_SEND, user,
                                   reinterpret_cast<const unsigned char*>(offer.constData()),
                                   offer.size());
}

void FileSendManager::sendFilesTo(const Array<int, int>& users, const Array<QString, int>& files) {
    const QByteArray offer = composeOffer(files, users.items, users.getCount());
    for (int i = 0; session && i < users.getCount(); ++i)
        session->sendModuleMessage(MM_REQ_FILE_SEND, users.items[i],
                                   reinterpret_cast<const unsigned char*>(offer.constData()),
                                   offer.size());
}

void FileSendManager::sendFilesToAll(const Array<QString, int>&) {}

FileSendManager::UserInfo* FileSendManager::find(int user) {
    for (const auto& peer : peers)
        if (peer->user == user)
            return peer.get();
    return nullptr;
}

void FileSendManager::send(unsigned char code, int user, const unsigned char* data, int length) {
    if (session)
        session->sendModuleMessage(code, user, data, length);
}

// Setting fd to -1 makes a second close of the same file do nothing.
void FileSendManager::closeFile(FileInfo& file) {
    if (file.fd >= 0)
        files->close(file.fd);
    file.fd = -1;
}

// Called when a participant accepts a file. The offer is removed before the file is checked, so
// each offer allows at most one transfer, even one that fails. A file offered at 1000 bytes that
// now holds 1200 fails, and the peer is told to stop.
void FileSendManager::sendFile(int user, const QString& path, const QString& saveName) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    auto offer = offers.find(user);
    // A participant offered nothing costs no look at the file system.
    const QString key = offer == offers.end() ? QString() : offerKey(path);
    if (key.isEmpty() || !offer->second.contains(key)) {
        logError(QStringLiteral("FileSendManager::sendFile: %1 was not offered to %2, refused")
                     .arg(path)
                     .arg(user));
        return;
    }
    const int64_t offeredSize = offer->second.take(key);
    const QFileInfo info(key);
    if (!info.isFile() || info.size() != offeredSize) {
        // The peer waits for this file: it hears of the failure instead of waiting for ever.
        failUserTransfers(user, QStringLiteral("%1 is gone or changed its size since it was "
                                               "offered")
                                    .arg(key));
        return;
    }
    // A participant entry is created on its first accepted file; the file itself starts later,
    // when the loop finds the entry idle.
    UserInfo* peer = find(user);
    if (!peer) {
        peers.push_back(std::make_unique<UserInfo>());
        peer = peers.back().get();
        peer->user = user;
    }
    FileInfo file;
    // The canonical path is fixed here; all later reads use it rather than the path the peer sent.
    file.sourcePath = info.canonicalFilePath();
    file.savePath = saveName;
    file.time = info.lastModified().toSecsSinceEpoch();
    file.size = offeredSize;
    peer->queue.append(file);
    peer->totalBytes += offeredSize;
    ++peer->filesCount;
    if (IFileSend* target = listener.load())
        target->onTransferStarted(user);
}

// With nothing left queued, the participant's entry is removed. Otherwise the head file is marked
// opened so it counts in progress, and its start message goes out. The file itself is opened only
// when the start is acknowledged.
void FileSendManager::processNextFile(int user) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    UserInfo* peer = find(user);
    if (!peer)
        return;
    if (peer->queue.isEmpty()) {
        cleanUserTransfers(user);
        return;
    }
    FileInfo& file = peer->queue.first();
    file.opened = true;
    XMLItem tree;
    tree.addSubItem("file_name", Text::encodeBytes(file.sourcePath));
    tree.addSubItem("save_file_name", Text::encodeBytes(file.savePath));
    tree.addSubItem("file_time", Convert::time2str(static_cast<time_t>(file.time)));
    tree.addSubItem("file_size", Convert::int642str(file.size, 10));
    const String text = tree.generate(-1, true);
    logDebug("S: MM_FILE_SEND_START");
    peer->state = StartSent;
    send(MM_FILE_SEND_START, user, reinterpret_cast<const unsigned char*>(text.c_str()),
         text.length);
    if (IFileSend* target = listener.load())
        target->onTransferStarted(user);
}

// Acknowledgements that arrive in any other state are ignored.
void FileSendManager::onAck(int user, const unsigned char*, int) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    UserInfo* peer = find(user);
    if (!peer)
        return;
    switch (peer->state) {
    case StartSent:
        onStartAck(user);
        break;
    case DataSent:
        processCurrentFile(user);
        break;
    case EndSent:
        onEndAck(user);
        break;
    default:
        break;
    }
}

// If the source cannot be opened, every queued file for this participant fails, not just the head.
void FileSendManager::onStartAck(int user) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    UserInfo* peer = find(user);
    if (!peer || peer->queue.isEmpty())
        return;
    peer->state = DataSent;
    FileInfo& file = peer->queue.first();
    if (file.fd < 0)
        file.fd = files->openForReading(file.sourcePath);
    if (file.fd < 0) {
        failUserTransfers(user, QStringLiteral("%1 cannot be opened").arg(file.sourcePath));
        return;
    }
    processCurrentFile(user);
}

// Sends one chunk per call; the next one waits for an acknowledgement while the state is DataSent.
// With size 45000 and position 40000, wanted is 5000. At position 45000 wanted is 0, so the file
// closes and the end message goes out.
void FileSendManager::processCurrentFile(int user) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    UserInfo* peer = find(user);
    if (!peer || peer->queue.isEmpty())
        return;
    FileInfo& file = peer->queue.first();
    if (file.fd < 0)
        file.fd = files->openForReading(file.sourcePath);
    if (file.fd < 0) {
        failUserTransfers(user, QStringLiteral("%1 cannot be opened").arg(file.sourcePath));
        return;
    }
    const int64_t position = file.position;
    // Never past the offered size: a file that grew arrives as it was offered.
    const int64_t wanted = std::min<int64_t>(CHUNK, file.size - position);
    if (wanted <= 0) {
        closeFile(file);
        peer->state = EndSent;
        logDebug("S: MM_FILE_SEND_END");
        send(MM_FILE_SEND_END, user, nullptr, 0);
        return;
    }
    // The chunk is read straight into the message that carries it.
    unsigned char* buffer = chunk.data();
    QSharedPointer<PData> packet;
    if (session)
        packet = session->prepareModuleMessage(MM_FILE_SEND_DATA, user,
                                               HEADER + static_cast<int>(wanted), buffer);
    const ssize_t n =
        files->readAt(file.fd, buffer + HEADER, static_cast<size_t>(wanted), position);
    // A read of zero bytes before the offered size means the file shrank after it was accepted.
    if (n <= 0) {
        failUserTransfers(user, n < 0 ? QStringLiteral("%1 cannot be read").arg(file.sourcePath)
                                      : QStringLiteral("%1 ends before its offered size")
                                            .arg(file.sourcePath));
        return;
    }
    // The starting position is written big-endian, most significant byte first: 40000 (0x9C40)
    // becomes 00 00 00 00 00 00 9C 40.
    for (int i = 0; i < HEADER; ++i)
        buffer[i] = static_cast<unsigned char>(static_cast<uint64_t>(position) >> (56 - 8 * i));
    // The position advances only by the bytes actually read. sent never decreases, so a resume
    // that rewinds position does not move progress backwards.
    file.position = position + n;
    file.sent = std::max(file.sent, file.position);
    logDebug(QStringLiteral("S: MM_FILE_SEND_DATA"));
    updateGUI();
    if (packet) {
        // After a short read the message is trimmed: wanted 20000 and n 12000 remove 8000 bytes,
        // so only the bytes read are sent.
        packet->data.setCount(packet->data.count - static_cast<int>(wanted - n));
        session->queueModuleMessage(packet);
    }
}

// Idle lets the next pass start the following file. The finished file's size moves into doneBytes,
// and when the last file ends the entry is removed and completion is reported.
void FileSendManager::onEndAck(int user) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    UserInfo* peer = find(user);
    if (!peer)
        return;
    peer->state = Idle;
    if (!peer->queue.isEmpty()) {
        FileInfo file = peer->queue.takeFirst();
        closeFile(file);
        peer->doneBytes += file.size;
        if (peer->queue.isEmpty()) {
            completeUserTransfers(user);
            return;
        }
    }
    updateGUI();
}

// Answers the peer's reply to a resume request. While waiting for a start or end acknowledgement,
// the resume counts as that acknowledgement. During data it carries the position the peer holds: a
// peer holding 40000 bytes of 45000 gets the last 5000 bytes again from there.
void FileSendManager::onResume(int user, const unsigned char* data, int length) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    UserInfo* peer = find(user);
    if (!peer)
        return;
    switch (peer->state) {
    case EndSent:
        onEndAck(user);
        return;
    case StartSent:
        onStartAck(user);
        return;
    case DataSent:
        break;
    default:
        return;
    }
    if (peer->queue.isEmpty())
        return;
    XMLItem tree;
    if (data && length > 0) {
        const String text(reinterpret_cast<const char*>(data), length);
        if (!tree.parse(text.c_str()))
            tree.clear();
    }
    const int64_t position = Convert::str2int64(tree.getSubItem("pos").value);
    FileInfo& file = peer->queue.first();
    // A position outside 0..size fails all transfers for the participant instead of seeking in the
    // file.
    if (position < 0 || position > file.size) {
        failUserTransfers(user, QStringLiteral("resume position %1 outside a file of %2 bytes")
                                    .arg(position)
                                    .arg(file.size));
        return;
    }
    file.position = position;
    processCurrentFile(user);
}

// Only a path that was actually offered to this user removes its offer and reaches the listener.
// The lock is released before the listener is called.
void FileSendManager::onSendFileDeclined(int user, const QString& path,
                                         const QString& screenName) {
    {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        auto offer = offers.find(user);
        const QString key = offer == offers.end() ? QString() : offerKey(path);
        if (key.isEmpty() || !offer->second.remove(key)) {
            logError(QStringLiteral("FileSendManager::onSendFileDeclined: %1 was not offered to "
                                    "%2, ignored")
                         .arg(path)
                         .arg(user));
            return;
        }
    }
    if (IFileSend* target = listener.load())
        target->onSendFileDeclined(screenName);
}

void FileSendManager::onFileSendCancel(int user) {
    if (IFileSend* target = listener.load())
        target->onFilesCanceledForUser(user);
}

// A user of -1 matches every participant.
bool FileSendManager::haveActiveTransfers(int user) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    for (const auto& peer : peers)
        if ((user == -1 || peer->user == user) && !peer->queue.isEmpty())
            return true;
    return false;
}

// Removing offers applies even to participants with nothing queued; only participants with queued
// files are sent a cancel.
void FileSendManager::cancelUserTransfers(int user) {
    {
        // An offer does not outlive its participant: a later acceptance of it is refused.
        std::lock_guard<std::recursive_mutex> lock(mutex);
        offers.erase(user);
    }
    if (!haveActiveTransfers(user))
        return;
    failUserTransfers(user, QString());
}

// An empty reason skips the log line, which is how the cancel paths call it. The entry is removed
// before the cancel message is sent, so later acknowledgements from this user find nothing and are
// ignored.
void FileSendManager::failUserTransfers(int user, const QString& why) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    if (!why.isEmpty())
        logError(QStringLiteral("FileSendManager: transfers to %1 failed: %2").arg(user).arg(why));
    cleanUserTransfers(user);
    XMLItem tree;
    tree.addSubItem("type", "RECEIVING");
    const String text = tree.generate(-1, true);
    send(MM_FILE_SEND_CANCEL, user, reinterpret_cast<const unsigned char*>(text.c_str()),
         text.length);
    onFileSendCancel(user);
}

// The loop ends because both branches erase the front entry through cleanUserTransfers. Clearing
// offers first means no pending acceptance can start a new transfer.
void FileSendManager::cancelAllTransfers() {
    {
        std::lock_guard<std::recursive_mutex> lock(mutex);
        offers.clear();
        while (!peers.empty()) {
            const int user = peers.front()->user;
            if (peers.front()->queue.isEmpty())
                cleanUserTransfers(user);
            else
                failUserTransfers(user, QString());
        }
    }
    updateGUI();
}

// Closes every queued file; only files that were opened hold a descriptor.
void FileSendManager::cleanUserTransfers(int user) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    auto entry = std::find_if(peers.begin(), peers.end(),
                              [user](const auto& peer) { return peer->user == user; });
    if (entry == peers.end())
        return;
    for (FileInfo& file : (*entry)->queue)
        closeFile(file);
    peers.erase(entry);
    updateGUI();
}

void FileSendManager::completeUserTransfers(int user) {
    cleanUserTransfers(user);
    if (IFileSend* target = listener.load())
        target->onTransferCompleted(user);
}

// A user of -1 sums over all participants. Progress is doneBytes plus sent for the opened files,
// out of totalBytes. With files of 1000 and 3000 bytes, where the first is done and 1500 of the
// second are sent, this gives percentOf(2500, 4000). filesCount is the number of files accepted
// while the entry lives, finished files included.
void FileSendManager::getGeneralProgressInfo(int user, int& filesCount, QString& currentFileName,
                                             int& activeTransfersCount, int& totalProgressPercent,
                                             int& currentProgressPercent) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    filesCount = 0;
    activeTransfersCount = 0;
    totalProgressPercent = 0;
    currentProgressPercent = 0;
    int64_t total = 0;
    int64_t sent = 0;
    for (const auto& peer : peers) {
        if (user != -1 && peer->user != user)
            continue;
        filesCount += peer->filesCount;
        total += peer->totalBytes;
        sent += peer->doneBytes;
        for (const FileInfo& file : peer->queue) {
            if (!file.opened)
                continue;
            ++activeTransfersCount;
            currentFileName = file.sourcePath;
            currentProgressPercent = percentOf(file.sent, file.size);
            sent += file.sent;
        }
    }
    // With no bytes to send, every figure reports zero.
    if (total <= 0) {
        filesCount = 0;
        return;
    }
    totalProgressPercent = percentOf(sent, total);
}

// index is a position in peers, not a user number; it gives the head file's progress.
int FileSendManager::getTransferPercent(int index) {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    if (index < 0 || index >= static_cast<int>(peers.size()) || peers[index]->queue.isEmpty())
        return 0;
    const FileInfo& file = peers[index]->queue.first();
    return file.opened ? percentOf(file.sent, file.size) : 0;
}

// The listener is called with the mutex held. Participants whose figures match their last report
// are skipped, and setListener clears those records so a new listener gets a full report.
void FileSendManager::updateGUI() {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    IFileSend* target = listener.load();
    if (!target)
        return;
    for (const auto& peer : peers) {
        int filesCount, active, total, current;
        QString name;
        getGeneralProgressInfo(peer->user, filesCount, name, active, total, current);
        if (peer->reported.changes(filesCount, name, active, total, current))
            target->onTotalProgressUpdate(peer->user, filesCount, name, active, total, current);
    }
}

// Each participant entry gets a resume request; the peer's answer comes back through onResume.
void FileSendManager::onSessionReconnected() {
    std::lock_guard<std::recursive_mutex> lock(mutex);
    for (const auto& peer : peers)
        send(MM_FILE_SEND_RESUME_REQ, peer->user, nullptr, 0);
}
