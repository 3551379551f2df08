#include "session/packetpool.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(PacketPool, ReleasedPacketsComeBackEmptyWithTheirStorage) {
    PacketPool pool;
    QSharedPointer<PData> first = pool.take(100);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->data.count, 0);
    EXPECT_GE(first->data.capacity, 100);
    first->append(reinterpret_cast<const unsigned char*>("payload"), 7);
    PData* object = first.data();
    unsigned char* storage = first->data.items;

    // Held elsewhere: a second take gets another packet.
    QSharedPointer<PData> holder = first;
    first.reset();
    QSharedPointer<PData> second = pool.take(10);
    EXPECT_NE(second.data(), object);

    // Released on another thread, as the session thread does once a frame is written.
    std::thread([&] { holder.reset(); }).join();
    QSharedPointer<PData> again = pool.take(50);
    EXPECT_EQ(again.data(), object);
    EXPECT_EQ(again->data.items, storage);
    EXPECT_EQ(again->data.count, 0);
}

TEST(PacketPool, KeepsAFewModestPacketsAndOutlivesNone) {
    QSharedPointer<PData> survivor;
    {
        PacketPool pool;
        QSharedPointer<PData> large = pool.take(PacketPool::KEPT_CAPACITY + 1);
        large.reset();
        QSharedPointer<PData> next = pool.take(10);
        EXPECT_LT(next->data.capacity, PacketPool::KEPT_CAPACITY)
            << "a packet that grew large is freed, not kept";

        std::vector<QSharedPointer<PData>> many;
        for (int i = 0; i < PacketPool::KEPT_PACKETS + 4; ++i)
            many.push_back(pool.take(16));
        many.clear(); // only KEPT_PACKETS of them stay; the sanitizer build sees the rest freed
        survivor = pool.take(16);
        survivor->append(reinterpret_cast<const unsigned char*>("x"), 1);
    }
    // The pool is gone; the packet still works and is freed when let go.
    EXPECT_EQ(survivor->data.count, 1);
    survivor.reset();
}

} // namespace
