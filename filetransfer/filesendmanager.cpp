#include "filetransfer/filesendmanager.h"

#include "runtime/convert.h"
#include "runtime/log.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "session/sessioncommands.h"
#include "session/sessioncommunicator.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString localPath(const QString& path) {
    QString local = path;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return local;
}

} // namespace

FileSendManager::FileSendManager() = default;

FileSendManager::~FileSendManager() = default;

void FileSendManager::initialize(SessionCommunicator* owner) {
    session = owner;
}

void FileSendManager::setListener(IFileSend* value) {
    listener.store(value);
}

void FileSendManager::startThread() {
    Thread::initialize();
    start();
}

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
    while (!isStopRequested())
        Thread::sleep(300);
}

QString FileSendManager::offerKey(const QString& path) {
    const QFileInfo info(localPath(path));
    const QString folder = QDir(info.absolutePath()).canonicalPath();
    if (folder.isEmpty() || info.fileName().isEmpty())
        return QString();
    return folder.endsWith(QLatin1Char('/')) ? folder + info.fileName()
                                             : folder + QLatin1Char('/') + info.fileName();
}

QByteArray FileSendManager::composeOffer(const Array<QString, int>& files, const int* users,
                                         int count) {
    XMLItem tree;
    auto* list = new XMLItem("files");
    tree.subItems.append(list);
    QStringList keys;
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
        keys.append(key);
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (int i = 0; i < count; ++i)
            for (const QString& key : keys)
                peers[users[i]].offered.insert(key);
    }
    const String text = tree.generate(-1, true);
    return QByteArray(text.c_str(), text.length);
}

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

void FileSendManager::sendFile(int user, const QString& path, const QString& saveName) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto peer = peers.find(user);
        // A participant offered nothing costs no look at the file system.
        const QString key = peer == peers.end() ? QString() : offerKey(path);
        if (key.isEmpty() || !peer->second.offered.remove(key)) {
            logError(QStringLiteral("FileSendManager::sendFile: %1 was not offered to %2, "
                                    "refused")
                         .arg(path)
                         .arg(user));
            return;
        }
        const QFileInfo info(key);
        if (!info.isFile())
            return;
        peer->second.queue.append(QueuedFile{info.canonicalFilePath(), saveName, info.size()});
        peer->second.totalBytes += info.size();
        ++peer->second.filesCount;
    }
    if (IFileSend* target = listener.load())
        target->onTransferStarted(user);
}

void FileSendManager::onAck(int, const unsigned char*, int) {}

void FileSendManager::onResume(int, const unsigned char*, int) {}

void FileSendManager::onSendFileDeclined(const QString& screenName) {
    if (IFileSend* target = listener.load())
        target->onSendFileDeclined(screenName);
}

void FileSendManager::cancelUserTransfers(int) {}

void FileSendManager::cancelAllTransfers() {}

void FileSendManager::onSessionReconnected() {}
