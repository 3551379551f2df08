#include "filetransfer/filesendmanager.h"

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

void FileSendManager::sendFilesTo(int, const Array<QString, int>&) {}

void FileSendManager::sendFilesTo(const Array<int, int>&, const Array<QString, int>&) {}

void FileSendManager::sendFile(int, const QString&, const QString&) {}

void FileSendManager::onAck(int, const unsigned char*, int) {}

void FileSendManager::onResume(int, const unsigned char*, int) {}

void FileSendManager::onSendFileDeclined(const QString& screenName) {
    if (IFileSend* target = listener.load())
        target->onSendFileDeclined(screenName);
}

void FileSendManager::cancelUserTransfers(int) {}

void FileSendManager::cancelAllTransfers() {}

void FileSendManager::onSessionReconnected() {}
