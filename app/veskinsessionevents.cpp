// The event switch's in-session half: what participants send each other during a session
// (module messages turned into events by the receivers) is handled here on the GUI thread.
#include "app/customevent.h"
#include "app/vesk.h"

bool Vesk::handleInSessionEvent(const CustomEvent& event) {
    switch (event.getCode()) {
    default:
        return false;
    }
}
