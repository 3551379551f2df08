#pragma once

#include "session/pdata.h"

#include <QSharedPointer>

#include <memory>

// Packets whose objects and storage are used again: a packet taken here goes back to the pool
// when its last holder lets go, on whichever thread that is, so a steady stream of messages (file
// chunks and their acknowledgements) costs one small allocation each, the shared pointer's count,
// instead of a packet and its bytes. The pool keeps a few packets of moderate size and frees the
// rest; packets may outlive the pool.
class PacketPool {
public:
    static constexpr int KEPT_PACKETS = 8;
    // Packets whose storage grew beyond this are freed instead of kept.
    static constexpr int KEPT_CAPACITY = 64 * 1024;

    PacketPool();

    // An empty packet with room for `capacity` bytes.
    QSharedPointer<PData> take(int capacity);

private:
    struct Shelf;
    std::shared_ptr<Shelf> shelf;
};
