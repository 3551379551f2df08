/*
 * Keeps both blink handlers in function-local statics, so they exist from first use whatever the
 * static initialization order, and forwards each start or stop call to its handler.
 */
#include "config/panelbuttonblink.h"

namespace {

PanelButtonBlink::Handler& startHandler() {
    static PanelButtonBlink::Handler handler;
    return handler;
}

PanelButtonBlink::Handler& stopHandler() {
    static PanelButtonBlink::Handler handler;
    return handler;
}

} // namespace

void PanelButtonBlink::install(Handler start, Handler stop) {
    startHandler() = std::move(start);
    stopHandler() = std::move(stop);
}

void PanelButtonBlink::start(int panelId) {
    // An empty handler makes the call a no-op.
    if (startHandler())
        startHandler()(panelId);
}

void PanelButtonBlink::stop(int panelId) {
    if (stopHandler())
        stopHandler()(panelId);
}

void PanelButtonBlink::follow(int panelId, bool was, bool now) {
    // A switch that stays on, or stays off, leaves the button as it is.
    if (!was && now)
        start(panelId);
    else if (was && !now)
        stop(panelId);
}
