/*
 * Tests NamedArray, an ordered list of name/value items. Names match case-insensitively for ASCII
 * letters only, duplicates are kept, and empty or null names are refused. It also tests
 * String::split, which fills a NamedArray from text with pairs separated by one character and name
 * and value by another. The pairs helper renders a list as "(name,value)" in order so whole lists
 * compare as one string.
 */
#include "runtime/namedarray.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string pairs(const NamedArray& list) {
    std::string out;
    for (int i = 0; i < list.items.count; ++i)
        out += "(" + std::string(list.items[i].name.c_str()) + "," +
               std::string(list.items[i].value.c_str()) + ")";
    return out;
}

TEST(NamedArray, StartsEmptyWithReservedSlots) {
    NamedArray list;
    EXPECT_EQ(list.items.count, 0);
    // Eight slots are reserved at first and later growth adds 10, as the ninth add shows by
    // raising capacity to 19.
    EXPECT_EQ(list.items.capacity, 8);
    EXPECT_EQ(list.items.growBy, 10);
}

TEST(NamedArray, CaseInsensitiveNamesAndDuplicates) {
    NamedArray list;
    EXPECT_EQ(list.add("Realm", "x"), 0);
    EXPECT_EQ(list.add("nonce", "n"), 1);
    // add appends even when the name is already there and returns the new index.
    EXPECT_EQ(list.add("REALM", "y"), 2);
    EXPECT_EQ(list.count("realm"), 2);
    EXPECT_EQ(list.getItemIndex("rEaLm", 0), 0);
    // The second argument is where the search starts: from 1 it skips "Realm" at 0 and finds
    // "REALM" at 2. Any start past the last match gives -1.
    EXPECT_EQ(list.getItemIndex("rEaLm", 1), 2);
    EXPECT_EQ(list.getItemIndex("rEaLm", 3), -1);
    EXPECT_EQ(list.getItemIndex("realm", 99), -1);
    EXPECT_EQ(list.getItemIndex("missing", 0), -1);
    // remove drops every item with a matching name and returns true if there was any; the second
    // call finds none.
    EXPECT_TRUE(list.remove("realm"));
    EXPECT_EQ(pairs(list), "(nonce,n)");
    EXPECT_FALSE(list.remove("realm"));
}

TEST(NamedArray, EmptyNamesAreRefusedAndNeverMatch) {
    NamedArray list;
    EXPECT_EQ(list.add("", "v"), -1);
    EXPECT_EQ(list.add(nullptr, "v"), -1);
    EXPECT_EQ(list.items.count, 0);
    // A null value is stored as an empty string.
    EXPECT_EQ(list.add("a", nullptr), 0);
    EXPECT_EQ(pairs(list), "(a,)");
    for (const char* none : {static_cast<const char*>(nullptr), ""}) {
        EXPECT_EQ(list.getItemIndex(none, 0), -1);
        EXPECT_EQ(list.count(none), 0);
        EXPECT_FALSE(list.remove(none));
    }
}

TEST(NamedArray, OnlyAsciiLettersFold) {
    NamedArray list;
    // The two trailing bytes differ by 0x20 like an ASCII case pair, but they are not ASCII
    // letters, so only an exact byte match finds the item.
    list.add("caf\xc9", "1");
    EXPECT_EQ(list.getItemIndex("CAF\xc9", 0), 0);
    EXPECT_EQ(list.getItemIndex("caf\xe9", 0), -1);
    list.add("a_b", "2");
    // The underscore is compared as is, while the letters around it still fold.
    EXPECT_EQ(list.getItemIndex("A_B", 0), 1);
}

TEST(NamedArray, IndexOperatorFindsOrAppends) {
    NamedArray list;
    list.add("Host", "example");
    EXPECT_EQ(std::string(list["host"].value.c_str()), "example");
    // An unknown name gets a new item with an empty value, and the reference lets the caller set
    // it in place. Any casing of the name then returns that same item.
    NamedArray::Item& added = list["Missing"];
    EXPECT_EQ(added.value.length, 0);
    added.value = "set";
    EXPECT_EQ(list.items.count, 2);
    EXPECT_EQ(&list["MISSING"], &list.items[1]);
    EXPECT_EQ(pairs(list), "(Host,example)(Missing,set)");
}

TEST(NamedArray, RemoveKeepsOrderOfTheRest) {
    NamedArray list;
    for (const char* name : {"a", "x", "b", "X", "c", "x"})
        list.add(name, "v");
    EXPECT_TRUE(list.remove("x"));
    EXPECT_EQ(pairs(list), "(a,v)(b,v)(c,v)");
}

TEST(NamedArray, GrowsByTenAfterTheFirstEight) {
    NamedArray list;
    for (int i = 0; i < 9; ++i)
        list.add("n", "v");
    EXPECT_EQ(list.items.capacity, 9 + 10);
}

TEST(NamedArray, SplitIntoPairs) {
    struct Case {
        const char* text;
        char pair;
        char divider;
        bool trim;
        const char* expected;
    };
    // Each segment is split at its first divider only, so " b = x=y " gives name "b" and value
    // "x=y". trim strips spaces from both parts, empty segments and empty names are skipped, a
    // segment with no divider gets an empty value, and quotes are kept.
    const Case cases[] = {
        {"a=1; b = x=y ;;c", ';', '=', true, "(a,1)(b,x=y)(c,)"},
        {"a=1; b = x=y ;;c", ';', '=', false, "(a,1)( b , x=y )(c,)"},
        {"=novalue;k=v;", ';', '=', true, "(k,v)"},
        {"realm=\"x\", nonce=\"y\"", ',', '=', true, "(realm,\"x\")(nonce,\"y\")"},
        {"k=v", ';', '=', false, "(k,v)"},
        {";;;", ';', '=', false, ""},
        {"a=;b", ';', '=', false, "(a,)(b,)"},
    };
    NamedArray out;
    for (const auto& c : cases) {
        // The stale entry never appears in the expected output, which shows that split clears the
        // list before filling it.
        out.add("stale", "entry");
        String(c.text).split(c.pair, c.divider, out, c.trim);
        EXPECT_EQ(pairs(out), c.expected) << c.text;
    }
    String().split(';', '=', out, true);
    EXPECT_EQ(out.items.count, 0);
}

} // namespace
