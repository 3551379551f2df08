#include "filetransfer/filereceivemanager.h"

void FileReceiveManager::initialize(SessionCommunicator* owner) {
    session = owner;
}

void FileReceiveManager::setListener(IFileReceive* value) {
    listener.store(value);
}

void FileReceiveManager::onFileRequest(int user, const Array<FileRequestInfo, int>& files) {
    if (IFileReceive* target = listener.load())
        target->onFileRequest(user, files);
}

void FileReceiveManager::onFileAccepted(int, const QString&, long long, const QString&,
                                        unsigned long long) {}

void FileReceiveManager::onFileStart(int, const unsigned char*, int) {}

void FileReceiveManager::onFileData(int, const unsigned char*, int) {}

void FileReceiveManager::onFileEnd(int, const unsigned char*, int) {}

void FileReceiveManager::onResumeRequest(int, const unsigned char*, int) {}

void FileReceiveManager::cancelUserTransfers(int) {}

void FileReceiveManager::cancelAllTransfers() {}

void FileReceiveManager::onSessionReconnected() {}
