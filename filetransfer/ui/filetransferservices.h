#pragma once

#include "runtime/array.h"
#include "session/ifiletransfer.h"

#include <QString>
#include <functional>

class FileReceive;
class FileSend;
class FileTransferWidget;
class SessionSettings;

// What the file-transfer views ask of the controller. The controller installs one record when
// it sets up its session panels and empties it when it goes; a missing entry answers "no", 0 or
// "none" and does nothing. A widget may be given a record of its own (tests bind two widgets to
// two sessions in one process). GUI thread.
struct FileTransferServices {
    // ---- State ----
    std::function<int()> ownId;
    std::function<QString()> ownScreenName;
    // The per-user files folder: the first proposal for incoming files and added files.
    std::function<QString()> userFilesDir;
    // This client created the session it is in (kept through role changes).
    std::function<bool()> isSessionCreator;
    // 0 without a session, 1 presenting, 2 viewing.
    std::function<int()> applicationState;
    std::function<SessionSettings*()> sessionSettings;
    // The relay objects whose signals report the managers' work (may be null).
    std::function<FileReceive*()> fileReceive;
    std::function<FileSend*()> fileSend;

    // ---- Operations (the session communicator's) ----
    std::function<void(const Array<int, int>& users, const Array<QString, int>& files)> sendFilesTo;
    std::function<void(int sender, const QString& screenName, const QString& folder,
                       Array<FileRequestInfo, int>& files, bool accept)>
        acceptFileTransfer;
    std::function<void(int user)> cancelUserTransfers;
    std::function<void()> cancelAllTransfers;
    // A short tray notice.
    std::function<void(const QString& text)> notify;
    // Told once of each widget made, at the end of its construction (files dropped elsewhere
    // reach it from there).
    std::function<void(FileTransferWidget& widget)> widgetMade;

    static void install(FileTransferServices services);
    static const FileTransferServices& current();
};
