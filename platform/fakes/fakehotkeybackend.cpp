/*
 * Simulates grabbing against the set of combinations other programs hold: probe and grab fail for
 * those. grab records id to combination, and a press reaches the handler only between
 * startDelivery and stopDelivery.
 */
#include "platform/fakes/fakehotkeybackend.h"

namespace platform {

bool FakeHotkeyBackend::probe(unsigned int modifiers, unsigned int key) {
    ++probes;
    return heldElsewhere.count({modifiers, key}) == 0;
}

bool FakeHotkeyBackend::grab(unsigned int id, unsigned int modifiers, unsigned int key) {
    if (heldElsewhere.count({modifiers, key}) != 0)
        return false;
    // Grabbing an id again replaces its combination. Two ids may hold one combination; press
    // reports the lowest, since the map iterates by id.
    grabbed[id] = {modifiers, key};
    return true;
}

void FakeHotkeyBackend::ungrab(unsigned int id) {
    grabbed.erase(id);
}

bool FakeHotkeyBackend::startDelivery(PressHandler newHandler) {
    // A failed start leaves the earlier handler and delivering state as they were.
    if (deliveryFails)
        return false;
    handler = std::move(newHandler);
    delivering = true;
    ++deliveryStarts;
    return true;
}

void FakeHotkeyBackend::stopDelivery() {
    delivering = false;
    handler = nullptr;
}

unsigned int FakeHotkeyBackend::keycodeForCharacter(unsigned int character) {
    auto found = keyboard.find(character);
    // Characters absent from keyboard give 0.
    return found == keyboard.end() ? 0 : found->second;
}

bool FakeHotkeyBackend::press(unsigned int modifiers, unsigned int key) {
    for (const auto& [id, combination] : grabbed)
        if (combination == Combination(modifiers, key))
            return pressId(id);
    return false;
}

bool FakeHotkeyBackend::pressId(unsigned int id) {
    if (!delivering || !handler)
        return false;
    handler(id);
    return true;
}

}  // namespace platform
