// Arbitrary packets as a session server could send them, handed to the dispatch of the control
// and screen channels. Input: byte 0 bit 0 chooses the channel (0 control, 1 screen); the rest
// is the packet, command code first.
#include "session/sessioncommunicator.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SessionCommunicator* session = new SessionCommunicator();
    if (size < 1 || size > (1u << 20))
        return 0;
    auto packet = QSharedPointer<PData>::create(data + 1, static_cast<int>(size - 1));
    if (data[0] & 1)
        session->onScreenData(packet);
    else
        session->onControlData(packet);
    // Answers and leave requests were queued; drop them so that runs do not pile up.
    session->controlChannel.close();
    session->screenChannel.close();
    return 0;
}
