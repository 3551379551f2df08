// Arbitrary remote-control batches as a viewer holding remote control could send them, played
// over the recording injector. Input: byte 0 is the viewer's zoom percent (0 to 255), the rest
// the batch as the control channel hands it over ([24][count: 2][records]).
#include "platform/fakes/fakeinputinjector.h"
#include "presenter/remotecontrolplayer.h"
#include "session/pdata.h"

#include <QPoint>

#include <cstdint>

namespace {

// A listener that vetoes about half of what it is offered, so both paths run.
struct AlternatingListener : RemoteControlPlayer::EventListener {
    bool onFilterRemoteControlClicks(int x, int y) override { return ((x ^ y) & 1) == 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > (1u << 20))
        return 0;
    auto injector = std::make_unique<platform::FakeInputInjector>();
    platform::FakeInputInjector* fake = injector.get();
    RemoteControlPlayer player(std::move(injector), [](int x, int y) {
        return QPoint(qBound(0, x, 1919), qBound(0, y, 1079));
    });
    AlternatingListener listener;
    if (data[0] & 1)
        player.setListener(&listener);
    auto batch = QSharedPointer<PData>::create(data + 1, static_cast<int>(size - 1));
    const int played = player.playEvents(batch, data[0]);
    // Nothing is played that the batch does not hold whole.
    if (played < 0 || (played > 0 && 3 + played * 16 > static_cast<int>(size - 1)))
        __builtin_trap();
    for (const auto& call : fake->calls())
        if ((call.kind == platform::FakeInputInjector::Call::Move ||
             call.kind == platform::FakeInputInjector::Call::Button) &&
            (call.x < 0 || call.x > 1919 || call.y < 0 || call.y > 1079))
            __builtin_trap();
    player.releaseSpecialKeys();
    return 0;
}
