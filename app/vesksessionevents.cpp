// The event switch's life-cycle half: what other threads report about the session as a whole
// (created, joined, reconnecting, ended) is handled here on the GUI thread.
#include "app/customevent.h"
#include "app/vesk.h"

bool Vesk::handleSessionEvent(const CustomEvent& event) {
    switch (event.getCode()) {
    case CustomEvent::PROXY_AUTHENTICATION_REQUIRED:
        onProxyAuthenticationRequired(event.getValue1(), event.getValue2());
        return true;
    default:
        return false;
    }
}
