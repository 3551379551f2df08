#pragma once

#include "platform/hotkeybackend.h"

#include <map>
#include <set>
#include <utility>

namespace platform {

// An in-memory desktop for tests: combinations other programs hold, the ones grabbed here, and
// presses made up by the test.
class FakeHotkeyBackend : public HotkeyBackend {
public:
    using Combination = std::pair<unsigned int, unsigned int>;  // modifiers, key

    bool probe(unsigned int modifiers, unsigned int key) override;
    bool grab(unsigned int id, unsigned int modifiers, unsigned int key) override;
    void ungrab(unsigned int id) override;
    bool startDelivery(PressHandler handler) override;
    void stopDelivery() override;
    unsigned int keycodeForCharacter(unsigned int character) override;

    // A press of the combination: reported under its id while it is grabbed and delivery runs,
    // else it goes to some other program; true when it was reported.
    bool press(unsigned int modifiers, unsigned int key);
    // A press reported under any id, as a stray event of the system would be.
    bool pressId(unsigned int id);

    // Combinations another program holds: probe and grab fail for them.
    std::set<Combination> heldElsewhere;
    // Set to make startDelivery fail.
    bool deliveryFails = false;
    // What each character types, for keycodeForCharacter.
    std::map<unsigned int, unsigned int> keyboard;

    std::map<unsigned int, Combination> grabbed;
    bool delivering = false;
    int deliveryStarts = 0;
    int probes = 0;

private:
    PressHandler handler;
};

}  // namespace platform
