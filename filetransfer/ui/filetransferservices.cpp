/*
 * Keeps one process-wide services record in a function-local static; `install` replaces it, and
 * `current` returns it by reference.
 */
#include "filetransfer/ui/filetransferservices.h"

namespace {
FileTransferServices& installed() {
    static FileTransferServices services;
    return services;
}
} // namespace

void FileTransferServices::install(FileTransferServices services) {
    installed() = std::move(services);
}

const FileTransferServices& FileTransferServices::current() {
    return installed();
}
