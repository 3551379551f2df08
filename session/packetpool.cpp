/*
 * Recycles packets through a shelf shared by the pool and every packet it hands out. take gets a
 * packet from the shelf, or a new one, empties it and grows its storage when needed. The shared
 * pointer's deleter then puts it back, and the shelf's mutex lets that happen on any thread.
 */
#include "session/packetpool.h"

#include <mutex>
#include <vector>

struct PacketPool::Shelf {
    Shelf() { packets.reserve(KEPT_PACKETS); }
    ~Shelf() {
        for (PData* packet : packets)
            delete packet;
    }
    void put(PData* packet) {
        {
            std::lock_guard<std::mutex> guard(lock);
            // A packet is kept only while fewer than KEPT_PACKETS wait and its storage is at most
            // KEPT_CAPACITY; any other packet is deleted after the lock is released.
            if (packets.size() < KEPT_PACKETS && packet->data.capacity <= KEPT_CAPACITY) {
                packets.push_back(packet);
                return;
            }
        }
        delete packet;
    }
    PData* get() {
        {
            std::lock_guard<std::mutex> guard(lock);
            if (!packets.empty()) {
                PData* packet = packets.back();
                packets.pop_back();
                return packet;
            }
        }
        return new PData();
    }

    std::mutex lock;
    std::vector<PData*> packets;
};

PacketPool::PacketPool() : shelf(std::make_shared<Shelf>()) {}

QSharedPointer<PData> PacketPool::take(int capacity) {
    PData* packet = shelf->get();
    packet->data.clear();
    // Storage only grows here, so a kept packet of 64 KB serves a request for 100 bytes without
    // reallocating.
    if (packet->data.capacity < capacity)
        packet->data.reallocate(capacity);
    // The deleter holds the shelf, so a packet released after the pool is gone still finds it.
    std::shared_ptr<Shelf> home = shelf;
    return QSharedPointer<PData>(packet, [home](PData* released) { home->put(released); });
}
