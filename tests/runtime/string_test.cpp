/*
 * Pins down the runtime String class: its printf-like formatting engine, its storage and growth
 * rules, and its search, edit, split, join and hash helpers. Most tests build a table of cases up
 * front and check it in one loop, naming each case in the failure output. Formatting goes through
 * two variadic helpers that hand a va_list to formatArgumentsList; one starts from old text to
 * show that formatting replaces the contents. The capacity checks record how much each operation
 * reserves, so a change to growth fails a test even when the text stays right.
 */
#include "runtime/string.h"
#include "tests/support/bytetext.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

// The engine's own behaviour for directives that printf treats differently is under test here.
#pragma GCC diagnostic ignored "-Wformat"
#pragma GCC diagnostic ignored "-Wformat-extra-args"
#pragma GCC diagnostic ignored "-Wformat-zero-length"

namespace {

// Formats through the va_list entry, as wrappers of the engine do.
String viaList(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    String s;
    // Starts from an empty String, the case that fmt does not cover.
    s.formatArgumentsList(format, arguments);
    va_end(arguments);
    return s;
}

String fmt(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // Old text longer than most results shows that formatting replaces the contents rather than
    // appending to them.
    String s("previous text that must disappear");
    s.formatArgumentsList(format, arguments);
    va_end(arguments);
    return s;
}

struct FormatCase {
    const char* what;
    String actual;
    const char* expected;
};

TEST(StringFormat, Directives) {
    // The cases fix the engine's own output, which differs from printf in places. Unknown
    // directives are copied as written. The + space # and ' flags are accepted but write nothing,
    // and h modifiers do not narrow. %ls takes its argument and writes nothing, %p writes bare
    // lowercase hex, and floats are cut rather than rounded, so 0.99 at one digit gives 0.9.
    const FormatCase cases[] = {
        {"null %s", fmt("%s", static_cast<const char*>(nullptr)), ""},
        {"width on text", fmt("%5s", "ab"), "   ab"},
        {"left width on text", fmt("%-5s|", "ab"), "ab   |"},
        {"precision cuts text", fmt("%.2s", "abcd"), "ab"},
        {"star precision", fmt("%.*s", 2, "abcd"), "ab"},
        {"date", fmt("%02d.%02d.%04d", 5, 3, 2012), "05.03.2012"},
        {"hex byte", fmt("%02x", 10), "0a"},
        {"upper hex", fmt("%X", 255), "FF"},
        {"size", fmt("%d.%03d %s", 1, 24, "KB"), "1.024 KB"},
        {"address", fmt("%d.%d.%d.%d", 192, 168, 0, 1), "192.168.0.1"},
        {"octal", fmt("%o", 8), "10"},
        {"unsigned of -1", fmt("%u", -1), "4294967295"},
        {"int min", fmt("%d", INT_MIN), "-2147483648"},
        {"i like d", fmt("%i", -17), "-17"},
        {"unknown conversion", fmt("%k"), "%k"},
        {"unknown after flags and width", fmt("a%-08.3yb"), "a%-08.3yb"},
        {"star stays taken by unknown", fmt("%*k%d", 3, 4), "%*k4"},
        {"percent after width starts anew", fmt("%5%d", 3), "%53"},
        {"lone trailing percent", fmt("50%"), "50%"},
        {"doubled percent", fmt("100%% sure"), "100% sure"},
        {"cut short in width", fmt("x%5"), "x%5"},
        {"cut short in modifier", fmt("x%5.2l"), "x%5.2l"},
        {"cut short after point", fmt("%-."), "%-."},
        {"char", fmt("%c", 65), "A"},
        {"char width", fmt("%3c|%-3c|", 'x', 'y'), "  x|y  |"},
        {"zero flag does not fill text", fmt("%05s", "ab"), "   ab"},
        {"precision on negative", fmt("%.3d", -5), "-05"},
        {"precision on positive", fmt("%.3d", 5), "005"},
        {"precision on hex", fmt("%.4x", 255), "00ff"},
        {"point without digits", fmt("%.d", 7), "7"},
        {"star width -7 ignored", fmt("%*d", -7, 42), "42"},
        {"star width", fmt("%*d", 5, 42), "   42"},
        {"width never cuts", fmt("%2d", 12345), "12345"},
        {"zero fill after the sign", fmt("%05d", -42), "-0042"},
        {"zero fill and precision", fmt("%06.3d", 7), "000007"},
        {"left on number", fmt("%-5d|", 42), "42   |"},
        {"accepted flags write nothing", fmt("%+d % d %#x %'d", 5, 5, 255, 1000), "5 5 ff 1000"},
        {"h does not narrow", fmt("%hd %hhd", 70000, 300), "70000 300"},
        {"long", fmt("%ld %lu", -(1L << 40), ULONG_MAX), "-1099511627776 18446744073709551615"},
        {"long long", fmt("%lld %llx", LLONG_MIN, 0xabcdef0123ULL),
         "-9223372036854775808 abcdef0123"},
        {"size_t", fmt("%zu %Zu", SIZE_MAX, static_cast<size_t>(3)), "18446744073709551615 3"},
        {"%zd takes its size_t unsigned", fmt("%zd", static_cast<size_t>(-1)),
         "18446744073709551615"},
        {"intmax and ptrdiff",
         fmt("%jd %td", static_cast<intmax_t>(-3), static_cast<ptrdiff_t>(-4)), "-3 -4"},
        {"j and t with unsigned keep alignment",
         fmt("%jx %tu %d", static_cast<uintmax_t>(255), static_cast<ptrdiff_t>(6), 7), "ff 6 7"},
        {"L with d keeps alignment", fmt("%Ld %d", 9LL, 7), "9 7"},
        {"wide text consumed", fmt("%ls|%d", L"ab", 5), "|5"},
        {"pointer", fmt("%p", reinterpret_cast<void*>(0xdeadbeefUL)), "deadbeef"},
        {"pointer, whole 64 bits", fmt("%p", reinterpret_cast<void*>(0x123456789abcdef0ULL)),
         "123456789abcdef0"},
        {"null pointer", fmt("%p", static_cast<void*>(nullptr)), "0"},
        {"pointer width", fmt("%012p", reinterpret_cast<void*>(0xabcUL)), "000000000abc"},
        {"float default", fmt("%f", 2.5), "2.5"},
        {"float precision", fmt("%.2f", 2.5), "2.50"},
        {"float keeps the point", fmt("%f", 1.0), "1."},
        {"float precision 0", fmt("%.0f", 3.75), "3.0"},
        {"negative float", fmt("%.2f", -0.25), "-0.25"},
        {"float zero", fmt("%.3f", 0.0), "0"},
        {"float never rounds", fmt("%.1f", 0.99), "0.9"},
        {"e and g write the same form", fmt("%e|%g|%a", 2.5, 2.5, 2.5), "2.5|2.5|2.5"},
        {"upper-case floats", fmt("%E|%G", 1.0 / 0.0, 2.5), "INF|2.5"},
        {"long double", fmt("%Lf", 2.5L), "2.5"},
        {"float width", fmt("%8.2f|%-6.1f|", 3.14159, 2.0), "    3.14|2.0   |"},
    };
    // In "%5%d" a percent inside a directive starts a new one, so "%5" is copied and %d writes 3,
    // giving "%53". A star width read for an unknown conversion still uses up the 3, which leaves
    // 4 for %d. %u of -1 gives 4294967295 as a 32-bit unsigned value, and %zd reads its size_t
    // unsigned.
    for (const auto& c : cases)
        EXPECT_EQ(text(c.actual), c.expected) << c.what;
}

TEST(StringFormat, EmptyOrNullFormatEmptiesTheString) {
    String s("old");
    // A null and an empty format both leave length 0; only the empty one is also checked for a
    // terminated buffer.
    s.format(nullptr);
    EXPECT_EQ(s.length, 0);
    s = "old";
    s.format("");
    EXPECT_EQ(s.length, 0);
    EXPECT_STREQ(s.data, "");
}

TEST(StringFormat, OverwritesAndReturnsItself) {
    String s("something long already here");
    // format returns the String itself, so calls can be chained.
    String& r = s.format("%d", 7);
    EXPECT_EQ(&r, &s);
    EXPECT_EQ(text(s), "7");
    EXPECT_EQ(text(viaList("%s-%d", "x", 3)), "x-3");
}

TEST(StringFormat, ReservesTheFormatLengthUpFront) {
    String s;
    s.format("hello %d", 1);
    EXPECT_EQ(text(s), "hello 1");
    // The format's 8 bytes are reserved at the start; "hello 1" has 7 bytes, fits, and no growth
    // follows.
    EXPECT_EQ(s.capacity, 8);
}

TEST(StringFormat, CharZeroIsOneCountedByte) {
    String s;
    // %c with 0 writes a real byte that counts in length, not a terminator, so 'b' follows it at
    // index 2.
    s.format("a%cb", 0);
    ASSERT_EQ(s.length, 3);
    EXPECT_EQ(s.data[1], '\0');
    EXPECT_EQ(s.data[2], 'b');
}

TEST(StringFormat, CountStoresBytesSoFarInTheNamedWidth) {
    int plain = -1;
    signed char tiny = -1;
    short small = -1;
    long wide = -1;
    long long widest = -1;
    size_t size = 0;
    String s;
    // %n stores the output length so far: 2 after "ab", 4 after "cd", 5 after "e", then 7 after
    // "fg" for the last three. Each is written through the pointer type its modifier names.
    s.format("ab%ncd%hhne%hnfg%ln%lln%zn!", &plain, &tiny, &small, &wide, &widest, &size);
    EXPECT_EQ(text(s), "abcdefg!");
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(tiny, 4);
    EXPECT_EQ(small, 5);
    EXPECT_EQ(wide, 7);
    EXPECT_EQ(widest, 7);
    EXPECT_EQ(size, 7u);
}

TEST(StringFormat, LongPiecesGrowTheBuffer) {
    std::string big(5000, 'q');
    String s;
    s.format("<%s>%300d", big.c_str(), 1);
    // The result has 1 + 5000 + 1 + 300 bytes: both the 5000-byte text and the 300-wide number
    // exceed the initial reservation, and the result stays terminated.
    EXPECT_EQ(s.length, 5000 + 2 + 300);
    EXPECT_EQ(s.data[s.length], '\0');
    EXPECT_EQ(s.data[5001], '>');
}

TEST(String, StorageRules) {
    String empty("");
    // Empty and null texts allocate nothing and leave data null.
    EXPECT_EQ(empty.data, nullptr);
    String none(nullptr);
    EXPECT_EQ(none.data, nullptr);
    EXPECT_EQ(none.length, 0);

    String s("abc");
    // Construction reserves exactly the length: 3 here and 4 for the counted text.
    EXPECT_EQ(s.capacity, 3);
    String counted("abcdef", 4);
    EXPECT_EQ(text(counted), "abcd");
    EXPECT_EQ(counted.capacity, 4);
    String binary("a\0b", 3);
    EXPECT_EQ(binary.length, 3);

    s += "de";
    EXPECT_EQ(text(s), "abcde");
    // Growth reserves twice the needed length: appending "de" needs 5 and takes 10, so the 'f'
    // that follows fits without growing.
    EXPECT_EQ(s.capacity, 10);
    s += 'f';
    EXPECT_EQ(s.capacity, 10);

    s = "xy";
    EXPECT_EQ(text(s), "xy");
    // Assignment keeps the buffer when the new text fits and reserves exactly the text's 22 bytes
    // when it does not.
    EXPECT_EQ(s.capacity, 10);
    s = "a text longer than ten";
    EXPECT_EQ(s.capacity, 22);

    s.clear();
    EXPECT_EQ(s.length, 0);
    EXPECT_EQ(s.data[0], '\0');
    // clear only empties the text; the buffer and its capacity stay.
    EXPECT_EQ(s.capacity, 22);

    String copy(counted);
    EXPECT_EQ(copy, counted);
    EXPECT_NE(copy.data, counted.data);
    // A copy gets its own buffer, here of 4 bytes like its source.
    EXPECT_EQ(copy.capacity, 4);

    String c;
    c += 'x';
    // Growing from nothing follows the same doubling: one needed byte gives 2.
    EXPECT_EQ(c.capacity, 2);
}

TEST(String, AppendingItselfOrItsOwnBytes) {
    String s("abc");
    // The source lies in the very buffer being grown, yet the results show its original bytes:
    // "abc" twice, then "bc" taken from index 1.
    s += s;
    EXPECT_EQ(text(s), "abcabc");
    s.append(s.data + 1, 2);
    EXPECT_EQ(text(s), "abcabcbc");
    // Assigns the tail starting at index 3, "abcbc", out of the String's own buffer.
    s = s.data + 3;
    EXPECT_EQ(text(s), "abcbc");
}

TEST(String, Equality) {
    EXPECT_TRUE(String("ab") == "ab");
    EXPECT_TRUE("ab" == String("ab"));
    // A default String equals both "" and nullptr.
    EXPECT_TRUE(String() == "");
    EXPECT_TRUE(String() == nullptr);
    // Comparison covers the counted length, so bytes after an embedded NUL still decide.
    EXPECT_TRUE(String("a\0b", 3) != String("a\0c", 3));
    EXPECT_TRUE(String("ab") != "abc");
}

TEST(String, EqualsNoCaseFoldsAsciiLettersOnly) {
    EXPECT_TRUE(String("Content-Length").equalsNoCase("content-LENGTH"));
    EXPECT_TRUE(String().equalsNoCase(nullptr));
    EXPECT_TRUE(String().equalsNoCase(""));
    EXPECT_FALSE(String("a").equalsNoCase(nullptr));
    EXPECT_FALSE(String("ab").equalsNoCase("abc"));
    // The embedded NUL is not taken as the end of the String.
    EXPECT_FALSE(String("a\0b", 3).equalsNoCase("a"));
    // Bytes that differ from a letter by the case bit are no letters.
    EXPECT_FALSE(String("@[\\]^_").equalsNoCase("`{|}~\x7f"));
    EXPECT_FALSE(String("\xc4").equalsNoCase("\xe4"));
}

TEST(String, Searches) {
    const String s("abcabc");
    struct Case {
        const char* what;
        int actual;
        int expected;
    };
    // Searches return -1 for an empty or null needle, for a start past the end, and for a needle
    // that would run past the end. The terminator of the wanted characters is not itself wanted,
    // so the embedded NUL at index 1 is skipped and 'b' is found at 2.
    const Case cases[] = {
        {"find", s.find("bc"), 1},
        {"find from", s.find("bc", 2), 4},
        {"find not fitting", s.find("bcx", 4), -1},
        {"find from past end", s.find("a", 6), -1},
        {"find empty", s.find(""), -1},
        {"find null", s.find(nullptr), -1},
        {"find on empty String", String().find("a"), -1},
        {"findBack", s.findBack("bc"), 4},
        {"findBack whole", s.findBack("abcabc"), 0},
        {"findBack too long", s.findBack("abcabca"), -1},
        {"findBack null", s.findBack(nullptr), -1},
        {"findOneOf", s.findOneOf("cb"), 1},
        {"findOneOf from", s.findOneOf("a", 1), 3},
        {"findOneOf none", s.findOneOf("xyz"), -1},
        {"findOneOf empty", s.findOneOf(""), -1},
        {"findOneOf from past end", s.findOneOf("a", 9), -1},
        {"findOneOf ignores NUL of chars", String("a\0b", 3).findOneOf("b"), 2},
        {"findBackOneOf", s.findBackOneOf("ab"), 4},
        {"findBackOneOf none", s.findBackOneOf("x"), -1},
        {"findBackOneOf on empty", String().findBackOneOf("a"), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(String, StartsAndEndsWith) {
    const String s("prefix-body-suffix");
    EXPECT_TRUE(s.startsWith("prefix"));
    EXPECT_TRUE(s.startsWith(String("pre")));
    EXPECT_FALSE(s.startsWith("body"));
    EXPECT_TRUE(s.endsWith("suffix"));
    EXPECT_TRUE(s.endsWith(String("fix")));
    EXPECT_FALSE(s.endsWith("prefix"));
    EXPECT_FALSE(String("ab").startsWith("abc"));
    EXPECT_FALSE(String("ab").endsWith("xab"));
    // A null or empty affix matches at either end of any String, even an empty one.
    for (const char* none : {static_cast<const char*>(nullptr), ""}) {
        EXPECT_TRUE(s.startsWith(none));
        EXPECT_TRUE(s.endsWith(none));
        EXPECT_TRUE(String().startsWith(none));
    }
    EXPECT_TRUE(String().endsWith(String()));
}

TEST(String, Remove) {
    struct Case {
        int pos;
        int count;
        const char* expected;
    };
    // A count of -1 removes to the end and a count past the end stops there. A start past the end
    // or a count of 0 changes nothing, and the buffer keeps its capacity of 6 in every case.
    const Case cases[] = {
        {2, -1, "ab"}, {10, 1, "abcdef"}, {1, 2, "adef"},
        {3, 3, "abc"}, {3, 99, "abc"},    {0, 0, "abcdef"},
    };
    for (const auto& c : cases) {
        String s("abcdef");
        s.remove(c.pos, c.count);
        EXPECT_EQ(text(s), c.expected) << c.pos << "," << c.count;
        EXPECT_EQ(s.capacity, 6);
    }
    String empty;
    empty.remove(0, 1);
    // Removing from an empty String allocates nothing.
    EXPECT_EQ(empty.data, nullptr);
}

TEST(String, Justification) {
    const String s("abcd");
    // leftJustified pads after the text and rightJustified pads before it.
    EXPECT_EQ(text(s.leftJustified(6, '.', false)), "abcd..");
    EXPECT_EQ(text(s.rightJustified(6, '.', false)), "..abcd");
    EXPECT_EQ(text(s.leftJustified(2, '.', false)), "abcd");
    // With truncation on, a width below the length keeps the first bytes in both directions; a
    // negative width changes nothing.
    EXPECT_EQ(text(s.leftJustified(2, '.', true)), "ab");
    EXPECT_EQ(text(s.rightJustified(2, '.', true)), "ab");
    EXPECT_EQ(text(s.rightJustified(-3, '.', true)), "abcd");
    EXPECT_EQ(text(s.leftJustified(4, '.', true)), "abcd");
    EXPECT_EQ(text(String().rightJustified(3, '0', false)), "000");
    // The final size is known, so the result takes exactly that.
    EXPECT_EQ(s.leftJustified(6, '.', false).capacity, 6);
    EXPECT_EQ(s.rightJustified(7, '.', false).capacity, 7);
}

TEST(String, Replace) {
    struct Case {
        const char* text;
        const char* what;
        const char* with;
        const char* expected;
    };
    // Matches are replaced left to right without overlap, and inserted text is not searched again:
    // "aaa" gives "ba", and replacing "a" by "aa" in "banana" does not loop. A null replacement
    // deletes each match; a null or empty search text changes nothing.
    const Case cases[] = {
        {"aaaa", "aa", "b", "bb"},
        {"aaa", "aa", "b", "ba"},
        {"banana", "a", nullptr, "bnn"},
        {"banana", "", "x", "banana"},
        {"banana", nullptr, "x", "banana"},
        {"banana", "an", "AN", "bANANa"},
        {"banana", "a", "aa", "baanaanaa"},
        {"a-b-c", "-", " -- ", "a -- b -- c"},
        {"abc", "abcd", "x", "abc"},
        {"xyz", "q", "long", "xyz"},
        {"", "a", "b", ""},
    };
    for (const auto& c : cases) {
        String s(c.text);
        s.replace(c.what, c.with);
        EXPECT_EQ(text(s), c.expected) << c.text << " " << (c.what ? c.what : "(null)");
    }
}

TEST(String, ReplaceWithArgumentsFromItself) {
    String s("a,b,c");
    // Both arguments point into the buffer being rewritten; the result shows they were read as
    // they stood before the change.
    s.replace(s.data + 4, s.data + 3); // "c" by ",c"
    EXPECT_EQ(text(s), "a,b,,c");
}

std::string joinedPieces(const Array<String, int>& pieces) {
    std::string out;
    for (int i = 0; i < pieces.count; ++i)
        out += "[" + text(pieces[i]) + "]";
    return out;
}

TEST(String, SplitIntoPieces) {
    struct Case {
        const char* text;
        bool trim;
        const char* expected;
    };
    const Case cases[] = {
        {"a,,b", false, "[a][][b]"},   {"a,", false, "[a][]"},
        {",", false, "[][]"},          {"single", false, "[single]"},
        {" a ; b ", true, "[a][b]"},   {" a ; b ", false, "[ a ][ b ]"},
        {"x;   ;y", true, "[x][][y]"},
    };
    // The same array serves every case, so split replaces earlier pieces and sets count anew.
    Array<String, int> pieces;
    for (const auto& c : cases) {
        std::string source(c.text);
        for (char& ch : source)
            if (ch == ',')
                ch = ';';
        // Commas in the case texts become the ';' separator before splitting.
        String(source.c_str()).split(';', pieces, c.trim);
        EXPECT_EQ(joinedPieces(pieces), c.expected) << c.text;
    }
    // An empty String gives no pieces, while "," gives two empty ones.
    String().split(';', pieces, false);
    EXPECT_EQ(pieces.count, 0);
    // Splitting stops at the embedded NUL, so "c;d" after it yields nothing.
    String("a;b\0c;d", 7).split(';', pieces, false);
    EXPECT_EQ(joinedPieces(pieces), "[a][b]");
}

TEST(String, SplitRefillsSlotsInPlace) {
    Array<String, int> pieces;
    String("first piece;second piece").split(';', pieces, false);
    const char* buffer = pieces[0].data;
    String("x;y").split(';', pieces, false);
    EXPECT_EQ(joinedPieces(pieces), "[x][y]");
    // The second split writes into the slot the first one filled, so that slot's buffer stays at
    // the same address.
    EXPECT_EQ(pieces[0].data, buffer);
}

TEST(String, SplitMakesRoomForAllPiecesAtOnce) {
    String list;
    for (int i = 0; i < 1000; ++i)
        list += i ? ",x" : "x";
    Array<String, int> pieces;
    list.split(',', pieces, false);
    EXPECT_EQ(pieces.count, 1000);
    // Capacity equals the count, so the array was sized once for all 1000 pieces instead of
    // growing step by step.
    EXPECT_EQ(pieces.capacity, 1000);
}

TEST(String, Compose) {
    auto items = [](std::initializer_list<const char*> texts) {
        Array<String, int> a;
        for (const char* t : texts)
            a.append(String(t));
        return a;
    };
    struct Case {
        Array<String, int> items;
        const char* separator;
        const char* expected;
    };
    // An empty first item adds no separator, while an empty last item still leaves one at the end.
    // A null or empty separator joins the items directly, and no items give an empty text.
    const Case cases[] = {
        {items({"a", "b", "c"}), ", ", "a, b, c"},
        {items({"", "b"}), ",", "b"},
        {items({"a", ""}), ",", "a,"},
        {items({"a", "b"}), nullptr, "ab"},
        {items({"a", "b"}), "", "ab"},
        {items({}), ",", ""},
    };
    for (const auto& c : cases) {
        // Starting from old text shows that compose replaces the contents.
        String s("old");
        s.compose(c.separator, c.items);
        EXPECT_EQ(text(s), c.expected);
    }
}

TEST(String, HashFunction) {
    EXPECT_EQ(StringHashFunction(String()), 0);
    // Each byte is added to 33 times the hash so far: "a" gives 97 and "ab" gives 97 * 33 + 98 =
    // 3299. "\xff" adds -1, which the non-negative result turns into 1.
    EXPECT_EQ(StringHashFunction(String("a")), 97);
    EXPECT_EQ(StringHashFunction(String("ab")), 3299);
    // Bytes above 127 count as negative.
    EXPECT_EQ(StringHashFunction(String("\xff")), 1);
    // Long texts wrap in 32 bits and stay non-negative (except where |INT_MIN| wraps onto itself).
    String longText("the quick brown fox jumps over the lazy dog, again and again and again");
    EXPECT_GE(StringHashFunction(longText), 0);
    EXPECT_EQ(StringHashFunction(longText), StringHashFunction(String(longText)));
}

TEST(String, MoveLeavesTheSourceEmpty) {
    String a("text");
    String b(std::move(a));
    EXPECT_EQ(text(b), "text");
    // The moved-from source is left with a null buffer and length 0, and the target takes the
    // text.
    EXPECT_EQ(a.data, nullptr);
    String c;
    c = std::move(b);
    EXPECT_EQ(text(c), "text");
    EXPECT_EQ(b.length, 0);
}

} // namespace
