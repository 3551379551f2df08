// Arbitrary module messages as another participant (through the server) could send them: the
// envelope reader, the routing and every system-code handler, with the real file managers.
// Input: the packet after its command byte (module code, sender, recipients, payload). The same
// bytes are also handed to the system-code handlers directly: byte 0 chooses a code from 224 up,
// the rest is the payload, from a sender that has been offered a file.
#include "filetransfer/filereceivemanager.h"
#include "filetransfer/filesendmanager.h"
#include "session/sessioncommunicator.h"

#include <cstdint>

namespace {

SessionCommunicator* makeSession() {
    auto* session = new SessionCommunicator();
    session->setFileManagers(std::make_unique<FileSendManager>(),
                             std::make_unique<FileReceiveManager>());
    Array<QString, int> files;
    files.append(QStringLiteral("/etc/hostname"));
    session->sendFilesTo(7, files);
    return session;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SessionCommunicator* session = makeSession();
    if (size > (1u << 20))
        return 0;
    auto packet = QSharedPointer<PData>::create(static_cast<unsigned char>(40));
    packet->append(data, static_cast<int>(size));
    // The dispatch reads the envelope itself.
    session->onControlData(packet);
    if (size > 0)
        session->onSysModuleMessage(7, static_cast<unsigned char>(224 + (data[0] & 31)), data + 1,
                                    static_cast<int>(size - 1));
    // Answers were queued; drop them so that runs do not pile up.
    session->controlChannel.close();
    session->screenChannel.close();
    return 0;
}
