/*
 * Exercises Array<T, N> by reading its public fields count, capacity, growBy and items directly
 * after each operation. Growth is linear: an append into a full array makes capacity count plus
 * growBy, so the default step gives exact sizes and a step of 10 gives 11 after one append.
 * Removal and clear never shrink storage, and slots past count keep their old class values, since
 * remove shifts by assignment and clear only resets count. Several cases feed an array's own
 * storage back into it while it must grow.
 */
#include "runtime/array.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Array<int, int> numbers(std::initializer_list<int> values) {
    Array<int, int> a;
    for (int v : values)
        a.append(v);
    return a;
}

// Prints only the first count elements through operator[], so stale slots beyond count never show.
std::string joined(const Array<int, int>& a) {
    std::string s;
    for (int i = 0; i < a.count; ++i)
        s += std::to_string(a[i]) + (i + 1 < a.count ? "," : "");
    return s;
}

TEST(Array, ReallocateZeroReleasesAndAppendStillWorks) {
    Array<int, int> a = numbers({1, 2, 3});
    a.growBy = 4;
    // With growBy set first, reallocate(0) empties the array down to null items; the next append
    // then allocates 1 + 4 = 5 slots.
    a.reallocate(0);
    EXPECT_EQ(a.items, nullptr);
    EXPECT_EQ(a.capacity, 0);
    EXPECT_EQ(a.count, 0);
    a.append(9);
    EXPECT_EQ(a.capacity, 1 + 4);
    EXPECT_EQ(joined(a), "9");
}

TEST(Array, ShrinkingKeepsLeadingElements) {
    Array<int, int> a = numbers({0, 1, 2, 3, 4});
    a.reallocate(2);
    EXPECT_EQ(a.capacity, 2);
    EXPECT_EQ(joined(a), "0,1");
}

TEST(Array, GrowthIsLinearByTheGrowthStep) {
    Array<int, int> exact;
    for (int i = 0; i < 10; ++i)
        exact.append(i);
    EXPECT_EQ(exact.capacity, 10);

    Array<int, int> stepped;
    stepped.growBy = 10;
    stepped.append(1);
    EXPECT_EQ(stepped.capacity, 11);
}

TEST(Array, RemoveMovesTailDown) {
    Array<int, int> a = numbers({0, 1, 2, 3, 4});
    a.remove(1, 2);
    EXPECT_EQ(joined(a), "0,3,4");
    EXPECT_EQ(a.capacity, 5);
}

TEST(Array, CopyPastTheEndRaisesCount) {
    Array<int, int> a = numbers({7, 8});
    const int src[] = {5, 6};
    // Index 3 lies one past count 2, so count becomes 3 + 2 = 5; the gap at slot 2 is left
    // unchecked.
    a.copy(3, src, 2);
    EXPECT_EQ(a.count, 5);
    EXPECT_EQ(a[0], 7);
    EXPECT_EQ(a[3], 5);
    EXPECT_EQ(a[4], 6);
}

TEST(Array, CopyFromInsideItselfSurvivesGrowth) {
    Array<std::string, int> a;
    a.append("a");
    a.append("b");
    // The source is the array's own storage, and writing two elements at index 1 needs capacity 3;
    // the expected a, a, b shows the elements were taken as they stood before the growth.
    a.copy(1, a.items, 2);
    ASSERT_EQ(a.count, 3);
    EXPECT_EQ(a[0], "a");
    EXPECT_EQ(a[1], "a");
    EXPECT_EQ(a[2], "b");
}

TEST(Array, AssignmentReplacesContentAndKeepsOwnGrowthStep) {
    Array<int, int> big = numbers({1, 2, 3, 4, 5});
    big.growBy = 3;
    Array<int, int> small = numbers({8, 9});
    big = small;
    EXPECT_EQ(joined(big), "8,9");
    EXPECT_EQ(big.growBy, 3);
    // Through a second name, as self-assignment comes in real code.
    const Array<int, int>& same = big;
    big = same;
    EXPECT_EQ(joined(big), "8,9");
}

TEST(Array, ClassSlotsKeepTheirContentWhenOutOfUse) {
    Array<std::string, int> a;
    a.append("first");
    a.append("second");
    a.clear();
    EXPECT_EQ(a.count, 0);
    EXPECT_EQ(a.items[1], "second");
    a.append("again");
    EXPECT_EQ(a[0], "again");
    a.remove(0, 1);
    EXPECT_EQ(a.count, 0);
}

TEST(Array, AppendOfOwnElementWhileFull) {
    Array<std::string, int> a;
    a.append("x");
    a.append(a[0]);
    EXPECT_EQ(a[1], "x");
}

TEST(Array, RemovedClassSlotsKeepTheirContent) {
    Array<std::string, int> a;
    for (const char* s : {"a", "b", "c", "d", "e"})
        a.append(s);
    a.remove(1, 2);
    ASSERT_EQ(a.count, 3);
    EXPECT_EQ(a[1], "d");
    EXPECT_EQ(a[2], "e");
    // Assignment, not moves: the slots that fell out of use still hold their texts.
    EXPECT_EQ(a.items[3], "d");
    EXPECT_EQ(a.items[4], "e");
}

TEST(Array, CopyConstructionIsExactAndKeepsTheGrowthStep) {
    Array<int, int> a(7);
    for (int i = 0; i < 3; ++i)
        a.append(i);
    Array<int, int> b(a);
    EXPECT_EQ(joined(b), "0,1,2");
    EXPECT_EQ(b.capacity, 3);
    EXPECT_EQ(b.growBy, 7);
    Array<int, int> empty;
    Array<int, int> c(empty);
    EXPECT_EQ(c.items, nullptr);
}

} // namespace
