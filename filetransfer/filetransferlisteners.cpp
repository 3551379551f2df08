/*
 * Registers the shared offer type and re-emits each file request as a signal.
 */
#include "filetransfer/filetransferlisteners.h"

FileReceive::FileReceive() {
    qRegisterMetaType<FileOffer>("FileOffer");
}

void FileReceive::onFileRequest(int user, const Array<FileRequestInfo, int>& files) {
    emit fileRequest(user, FileOffer::create(files));
}
