/*
 * Passes an incoming file request on as its file count alone.
 */
#include "app/filetransferlisteners.h"

void FileReceive::onFileRequest(int user, const Array<FileRequestInfo, int>& files) {
    emit fileRequest(user, files.getCount());
}
