// Arbitrary packets as a presenter or the session server could send them, handed to the
// dispatch of the viewer's screen and control relays and to its pointer-shape handling, with a
// recording view that pastes every decoded box into its picture.
//
// Input: a sequence of records, each a selector byte (0 control relay, 1 screen relay, 2 system
// module message whose first byte is the sender, 1 being the presenter), a 16-bit big-endian
// length and that many packet bytes (cut short by the end of the input).
#include "session/sessioncommunicator.h"
#include "tests/support/recordingview.h"
#include "viewer/viewercommunicator.h"

#include <cstdint>

namespace {

struct Viewer {
    Viewer() {
        // Pictures of up to 4 megapixels get a real bitmap; larger sizes are only recorded.
        view.maxPixels = 4 << 20;
        communicator.setView(&view);
        ViewerScreenChannel::Timing screen;
        screen.pauseRetryMs = 0;
        communicator.getScreenRelay().setTiming(screen);
        ViewerControlChannel::Timing control;
        control.unchangedMouseMs = 0;
        control.emptyBatchMs = 0;
        communicator.getControlRelay().setTiming(control);
        session.partyId = 2;
        session.presenterId = 1;
        // The relays reach their relaying state with their start sequence done, then their
        // threads end, so that the fuzzer's thread alone drives the dispatch.
        communicator.start();
        communicator.attachSession(&session, true);
        communicator.stop(true);
        communicator.setRemoteControlActive(true);
    }
    SessionCommunicator session;
    RecordingView view;
    ViewerCommunicator communicator;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Viewer* viewer = new Viewer();
    if (size > (1u << 20))
        return 0;
    size_t at = 0;
    while (at + 3 <= size) {
        const int selector = data[at] % 3;
        const size_t declared = (size_t(data[at + 1]) << 8) | data[at + 2];
        at += 3;
        const size_t length = declared < size - at ? declared : size - at;
        const uint8_t* packet = data + at;
        at += length;
        if (selector == 2) {
            if (length >= 2)
                viewer->communicator.onSysModuleMessage(packet[0], packet[1], packet + 2,
                                                        static_cast<int>(length - 2));
            continue;
        }
        auto pdata = QSharedPointer<PData>::create(packet, static_cast<int>(length));
        if (selector == 1)
            viewer->communicator.getScreenRelay().onPacket(pdata);
        else
            viewer->communicator.getControlRelay().onPacket(pdata);
    }
    // Answers and pulls were queued; drop them so that runs do not pile up.
    viewer->session.controlChannel.close();
    viewer->session.screenChannel.close();
    return 0;
}
