/*
 * Checks PData, a byte buffer with a count and a capacity, only through its behaviour.
 * Constructors copy bytes or stay empty on null, zero or negative lengths. Text appends add a
 * trailing zero byte, growth reserves exactly the length needed, and empty() keeps the allocation.
 * bytesOf turns a packet's counted bytes into a vector so that whole contents compare in one
 * assertion.
 */
#include "runtime/string.h"
#include "session/pdata.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies only the first count bytes, so capacity beyond the count never enters a comparison.
std::vector<unsigned char> bytesOf(const PData& packet) {
    return std::vector<unsigned char>(packet.data.items, packet.data.items + packet.data.count);
}

} // namespace

TEST(PData, ConstructorsCopyOrStayEmpty) {
    const unsigned char bytes[] = {40, 61, 1, 2};
    EXPECT_EQ(PData().data.count, 0);
    EXPECT_EQ(bytesOf(PData(static_cast<unsigned char>(223))), std::vector<unsigned char>{223});
    EXPECT_EQ(bytesOf(PData(bytes, 4)), std::vector<unsigned char>(bytes, bytes + 4));
    EXPECT_EQ(PData(bytes, 0).data.count, 0);
    // Negative lengths and null sources give an empty packet instead of failing.
    EXPECT_EQ(PData(bytes, -3).data.count, 0);
    EXPECT_EQ(PData(nullptr, 5).data.count, 0);

    const PData original(bytes, 4);
    EXPECT_EQ(bytesOf(PData(&original)), bytesOf(original));
    EXPECT_EQ(bytesOf(PData(original)), bytesOf(original));
    EXPECT_NE(PData(original).data.items, original.data.items) << "a copy owns its bytes";
    EXPECT_EQ(PData(static_cast<const PData*>(nullptr)).data.count, 0);
    EXPECT_EQ(PData(PData()).data.count, 0);
}

TEST(PData, AppendsTextsWithTheirTerminator) {
    PData packet(static_cast<unsigned char>(60));
    packet.append(String("ab"));
    packet.append(String(""));
    packet.append("cd");
    packet.append(static_cast<const char*>(nullptr));
    packet.append(static_cast<unsigned char>(7));
    // Trace: 60, then "ab" adds a, b, 0. The empty String adds only its terminator 0, "cd" adds c,
    // d, 0, the null char pointer adds a single 0, and 7 ends the ten bytes.
    EXPECT_EQ(bytesOf(packet), (std::vector<unsigned char>{60, 'a', 'b', 0, 0, 'c', 'd', 0, 0, 7}));

    String negative;
    negative.length = -1;
    // empty() returns the packet itself, so clearing and appending chain in one statement.
    packet.empty()->append(negative);
    EXPECT_EQ(packet.data.count, 0) << "a negative length adds nothing";
    negative.length = 0;
}

TEST(PData, AppendsBytesOnlyWhenThereAreAny) {
    const unsigned char bytes[] = {1, 2, 3};
    PData packet;
    packet.append(bytes, 3);
    packet.append(nullptr, 4);
    packet.append(bytes, 0);
    packet.append(bytes, -1);
    EXPECT_EQ(bytesOf(packet), (std::vector<unsigned char>{1, 2, 3}));
}

TEST(PData, GrowsToExactlyTheLengthAndEmptyKeepsTheStorage) {
    PData packet;
    // Each one-byte append raises the capacity by exactly one: after i+1 bytes the capacity is
    // i+1, with no spare room reserved.
    for (int i = 0; i < 10; ++i) {
        packet.append(static_cast<unsigned char>(i));
        EXPECT_EQ(packet.data.capacity, i + 1);
    }
    unsigned char* storage = packet.data.items;
    EXPECT_EQ(packet.empty(), &packet);
    EXPECT_EQ(packet.data.count, 0);
    EXPECT_EQ(packet.data.capacity, 10);
    const unsigned char more[] = {9, 8, 7, 6, 5, 4, 3, 2};
    // Eight bytes fit in the ten that empty() kept, so the existing storage must be reused.
    packet.append(more, 8);
    EXPECT_EQ(packet.data.items, storage) << "no reallocation while the capacity suffices";
    EXPECT_EQ(packet.data.count, 8);
}
