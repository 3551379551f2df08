/*
 * A growable byte string: a `malloc`ed buffer holds `length` bytes plus a terminating zero, and
 * `capacity` counts the usable bytes without that zero. Constructors and `assign` allocate exactly
 * the size needed, while `append` grows through `reserveForAppend`, which doubles the requested
 * size. On top of this come searching, splitting, justifying, in-place replacement and a
 * printf-like `format` that writes numbers through `NumberText`. Several methods first check
 * whether an argument points into the string's own buffer and copy it aside before the buffer can
 * move or change.
 */
#include "runtime/string.h"

#include "runtime/namedarray.h"
#include "runtime/numbertext.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>

namespace {

// One below `INT_MAX`, so that `capacity + 1` (the terminator) still fits in an `int` where it is
// passed to `isInside`.
constexpr int64_t kMaxCapacity = INT_MAX - 1;

int textLength(const char* text) {
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

bool isBlank(char c) {
    // Every control byte and the space count as blank. The cast to unsigned keeps bytes of 0x80
    // and above from being taken as negative, so they are never blank.
    return static_cast<unsigned char>(c) <= 0x20;
}

char* allocateBytes(int64_t capacity) {
    // The extra byte is for the terminating zero. Throwing instead of returning null means no
    // caller has to test the result.
    auto* bytes = static_cast<char*>(std::malloc(static_cast<size_t>(capacity) + 1));
    if (!bytes)
        throw std::bad_alloc();
    return bytes;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when `p` points into the `size` bytes at `base`.
bool isInside(const char* p, const char* base, int size) {
    // `std::less` gives a total order even for pointers into unrelated objects, where the built-in
    // `<` is unspecified, so an argument from anywhere can be tested.
    std::less_equal<const char*> le;
    std::less<const char*> lt;
    return base && p && le(base, p) && lt(p, base + size);
}

// Leading and trailing blanks of [begin, end) cut off.
void trimRange(const char*& begin, const char*& end) {
    while (begin < end && isBlank(*begin))
        ++begin;
    while (end > begin && isBlank(end[-1]))
        --end;
}

} // namespace

String::String(const char* text) : String(text, -1) {}

String::String(const char* text, int n) {
    if (!text)
        return;
    if (n < 0)
        n = textLength(text);
    if (n == 0)
        return;
    // Capacity equals the length exactly here; growth only comes later, through appends.
    data = allocateBytes(n);
    std::memcpy(data, text, static_cast<size_t>(n));
    data[n] = 0;
    length = n;
    capacity = n;
}

// The copy is sized to the other's length, not to its capacity.
String::String(const String& other) : String(other.data, other.length) {}

// The moved-from string is left with no buffer, so its destructor's `free(nullptr)` does nothing.
String::String(String&& other) noexcept
    : data(other.data), length(other.length), capacity(other.capacity) {
    other.data = nullptr;
    other.length = 0;
    other.capacity = 0;
}

String::~String() {
    std::free(data);
}

String& String::operator=(const String& other) {
    // `assign` reuses this buffer when it is large enough.
    if (this != &other)
        assign(other.data, other.length);
    return *this;
}

String& String::operator=(String&& other) noexcept {
    if (this != &other) {
        std::free(data);
        data = other.data;
        length = other.length;
        capacity = other.capacity;
        other.data = nullptr;
        other.length = 0;
        other.capacity = 0;
    }
    return *this;
}

String& String::operator=(const char* text) {
    return assign(text, textLength(text));
}

String& String::assign(const char* bytes, int n) {
    // Clearing keeps the buffer, so a later assignment can reuse it.
    if (!bytes || n <= 0) {
        clear();
        return *this;
    }
    if (capacity >= n) {
        // The source may be a part of this very text.
        std::memmove(data, bytes, static_cast<size_t>(n));
    } else {
        // Copy into the fresh buffer before freeing the old one, so a source lying inside the old
        // buffer is still readable.
        char* fresh = allocateBytes(n);
        std::memcpy(fresh, bytes, static_cast<size_t>(n));
        std::free(data);
        data = fresh;
        capacity = n;
    }
    data[n] = 0;
    length = n;
    return *this;
}

void String::reserveForAppend(int64_t needed) {
    if (needed <= capacity)
        return;
    if (needed > kMaxCapacity)
        throw std::bad_alloc();
    // Twice the needed size, capped. For example, appending 5 bytes to a full string of 10 gives
    // needed = 15 and a new capacity of 30.
    int64_t grown = 2 * static_cast<int64_t>(needed);
    if (grown > kMaxCapacity)
        grown = kMaxCapacity;
    char* fresh = allocateBytes(grown);
    // Copying `length + 1` bytes carries the terminator along.
    if (data)
        std::memcpy(fresh, data, static_cast<size_t>(length) + 1);
    else
        fresh[0] = 0;
    std::free(data);
    data = fresh;
    capacity = static_cast<int>(grown);
}

// Writes without any capacity test, so the caller must already have reserved `length + n` bytes.
void String::appendUnchecked(const char* bytes, int n) {
    if (n <= 0)
        return;
    std::memcpy(data + length, bytes, static_cast<size_t>(n));
    length += n;
    data[length] = 0;
}

String& String::append(const char* bytes, int n) {
    if (!bytes || n <= 0)
        return *this;
    int64_t needed = static_cast<int64_t>(length) + n;
    // The source can only be lost when the buffer is reallocated. Checking `capacity + 1` bytes
    // also counts a pointer at the terminator as inside.
    if (needed > capacity && isInside(bytes, data, capacity + 1)) {
        // Appending a part of this text: keep it where it is until the copy is done.
        String held(bytes, n);
        reserveForAppend(needed);
        appendUnchecked(held.data, n);
        return *this;
    }
    reserveForAppend(needed);
    appendUnchecked(bytes, n);
    return *this;
}

String& String::operator+=(const char* text) {
    return append(text, textLength(text));
}

String& String::operator+=(const String& other) {
    if (this == &other) {
        // A copy of itself is taken first, so the bytes being appended stay fixed while this
        // string grows.
        String held(other);
        return append(held.data, held.length);
    }
    return append(other.data, other.length);
}

void String::clear() {
    // Only the length is reset; the buffer and its capacity stay for reuse.
    length = 0;
    if (data)
        data[0] = 0;
}

bool String::operator==(const String& other) const {
    // The `length == 0` test keeps `memcmp` away from a buffer that may be null.
    return length == other.length &&
           (length == 0 || std::memcmp(data, other.data, static_cast<size_t>(length)) == 0);
}

bool String::operator==(const char* text) const {
    int n = textLength(text);
    return length == n && (n == 0 || std::memcmp(data, text, static_cast<size_t>(n)) == 0);
}

bool String::equalsNoCase(const char* text) const {
    // Only ASCII letters are folded; every other byte must match exactly.
    if (length != textLength(text))
        return false;
    for (int i = 0; i < length; ++i)
        if (lowerAscii(data[i]) != lowerAscii(text[i]))
            return false;
    return true;
}

bool operator==(const char* text, const String& string) {
    return string == text;
}
bool operator!=(const char* text, const String& string) {
    return !(string == text);
}

int String::find(const char* text, int from) const {
    if (from < 0)
        from = 0;
    int n = textLength(text);
    // These tests keep the size handed to `memmem` positive. For example, in "abc", `find("bc",
    // 2)` returns -1 because 2 > 3 - 2.
    if (n == 0 || length == 0 || from >= length || n > length - from)
        return -1;
    const void* hit =
        memmem(data + from, static_cast<size_t>(length - from), text, static_cast<size_t>(n));
    return hit ? static_cast<int>(static_cast<const char*>(hit) - data) : -1;
}

int String::findBack(const char* text) const {
    int n = textLength(text);
    if (n == 0 || length == 0 || n > length)
        return -1;
    // Scanning from the last possible start backwards returns the rightmost occurrence; the
    // first-byte test skips most calls to `memcmp`.
    for (int pos = length - n; pos >= 0; --pos)
        if (data[pos] == text[0] && std::memcmp(data + pos, text, static_cast<size_t>(n)) == 0)
            return pos;
    return -1;
}

int String::findOneOf(const char* chars, int from) const {
    if (from < 0)
        from = 0;
    int n = textLength(chars);
    if (n == 0 || from >= length)
        return -1;
    for (int pos = from; pos < length; ++pos)
        if (std::memchr(chars, data[pos], static_cast<size_t>(n)))
            return pos;
    return -1;
}

int String::findBackOneOf(const char* chars) const {
    int n = textLength(chars);
    if (n == 0 || length == 0)
        return -1;
    for (int pos = length - 1; pos >= 0; --pos)
        if (std::memchr(chars, data[pos], static_cast<size_t>(n)))
            return pos;
    return -1;
}

void String::remove(int pos, int count) {
    // A position outside the text does nothing. A negative count, or one reaching the end, cuts
    // the text at `pos`: "abcdef" with `remove(2, 2)` gives "abef", and with `remove(2, -1)` gives
    // "ab".
    if (length == 0 || pos < 0 || pos >= length)
        return;
    if (count < 0 || count >= length - pos) {
        length = pos;
    } else {
        std::memmove(data + pos, data + pos + count, static_cast<size_t>(length - pos - count));
        length -= count;
    }
    data[length] = 0;
}

String String::leftJustified(int width, char fill, bool truncate) const {
    if (width > length) {
        String result(data, length);
        // Passing `width` as the exact capacity makes this a single allocation of the final size.
        result.appendFill(fill, width - length, width);
        return result;
    }
    // Reached when the text already fills the width: it is cut to `width` bytes only when asked
    // to, and otherwise copied unchanged.
    if (truncate && width >= 0)
        return String(data, width);
    return *this;
}

String String::rightJustified(int width, char fill, bool truncate) const {
    if (width > length) {
        String result;
        // The first fill allocates exactly `width` bytes, so the unchecked append of the text that
        // follows fits.
        result.appendFill(fill, width - length, width);
        result.appendUnchecked(data, length);
        return result;
    }
    return leftJustified(width, fill, truncate);
}

void String::replace(const char* what, const char* with) {
    int whatLength = textLength(what);
    if (whatLength == 0 || length == 0 || whatLength > length)
        return;
    // Arguments that point into this text would change under our feet.
    if (isInside(what, data, capacity + 1) || isInside(with, data, capacity + 1)) {
        String heldWhat(what), heldWith(with);
        replace(heldWhat.data, heldWith.data);
        return;
    }
    if (!with)
        with = "";
    const int withLength = textLength(with);
    const size_t whatSize = static_cast<size_t>(whatLength);
    const size_t withSize = static_cast<size_t>(withLength);

    // Replacements happen left to right and scanning resumes after the inserted text, so the
    // occurrences are exactly the non-overlapping ones of the original text, found greedily.
    auto next = [&](int from) -> int {
        if (whatLength > length - from)
            return -1;
        const void* hit = memmem(data + from, static_cast<size_t>(length - from), what, whatSize);
        return hit ? static_cast<int>(static_cast<const char*>(hit) - data) : -1;
    };

    // Because `with` is no longer than `what`, `write` never passes `read`, so copying forward
    // cannot overwrite unread bytes. For example, "aXXbXX" with "XX" replaced by "Y" becomes
    // "aYbY".
    if (withLength <= whatLength) {
        // Shrinks or keeps the size: one pass that compacts in place.
        int read = 0, write = 0;
        for (int hit = next(0); hit >= 0; hit = next(read)) {
            std::memmove(data + write, data + read, static_cast<size_t>(hit - read));
            write += hit - read;
            std::memcpy(data + write, with, withSize);
            write += withLength;
            read = hit + whatLength;
        }
        // After any hit, `read` is at least `whatLength`, so 0 here means nothing was found and
        // the text stays untouched.
        if (read == 0)
            return;
        std::memmove(data + write, data + read, static_cast<size_t>(length - read));
        length = write + length - read;
        data[length] = 0;
        return;
    }

    // Grows: count the occurrences, make room once, then fill from the back.
    Array<int, int> hits;
    hits.growBy = 16;
    // All hits are collected from the unchanged text before anything moves.
    for (int hit = next(0); hit >= 0; hit = next(hit + whatLength))
        hits.append(hit);
    if (hits.count == 0)
        return;
    // For example, "a.b" with "." replaced by "--" has one hit, so grown = 3 + 1 × (2 − 1) = 4.
    int64_t grown =
        static_cast<int64_t>(length) + static_cast<int64_t>(hits.count) * (withLength - whatLength);
    reserveForAppend(grown);
    int read = length;
    int write = static_cast<int>(grown);
    // Going from the last hit back, each move lands at or after its source. Tracing "a.b": read =
    // 3 and write = 4; the tail "b" moves to 3, "--" goes to 1..2, and "a" stays at 0, giving
    // "a--b".
    for (int i = hits.count - 1; i >= 0; --i) {
        int tail = read - (hits[i] + whatLength);
        write -= tail;
        std::memmove(data + write, data + hits[i] + whatLength, static_cast<size_t>(tail));
        write -= withLength;
        std::memcpy(data + write, with, withSize);
        read = hits[i];
    }
    length = static_cast<int>(grown);
    data[length] = 0;
}

bool String::startsWith(const char* prefix) const {
    int n = textLength(prefix);
    return n == 0 || (n <= length && std::memcmp(data, prefix, static_cast<size_t>(n)) == 0);
}

bool String::startsWith(const String& prefix) const {
    return prefix.length == 0 ||
           (prefix.length <= length &&
            std::memcmp(data, prefix.data, static_cast<size_t>(prefix.length)) == 0);
}

bool String::endsWith(const char* suffix) const {
    int n = textLength(suffix);
    return n == 0 ||
           (n <= length && std::memcmp(data + length - n, suffix, static_cast<size_t>(n)) == 0);
}

bool String::endsWith(const String& suffix) const {
    int n = suffix.length;
    return n == 0 || (n <= length &&
                      std::memcmp(data + length - n, suffix.data, static_cast<size_t>(n)) == 0);
}

void String::split(char separator, Array<String, int>& out, bool trim) const {
    if (length == 0) {
        out.clear();
        return;
    }
    // The end comes from `strlen`, so the pieces stop at the first zero byte of the text.
    const char* end = data + std::strlen(data);
    const char* begin = data;
    // Room for every piece at once, so long lists cost one reallocation and not one per piece;
    // the pieces already held move over with their buffers.
    int pieces = 1;
    // There is one more piece than there are separators, with an empty piece between adjacent
    // separators or at either end: "a,,b" gives "a", "" and "b".
    for (const char* p = begin; p < end; ++p)
        pieces += *p == separator;
    if (out.capacity < pieces)
        out.reallocate(pieces + out.growBy);
    out.clear();
    for (;;) {
        const char* stop = begin;
        while (stop < end && *stop != separator)
            ++stop;
        const char* pieceBegin = begin;
        const char* pieceEnd = stop;
        if (trim)
            trimRange(pieceBegin, pieceEnd);
        int n = static_cast<int>(pieceEnd - pieceBegin);
        if (out.count < out.capacity) {
            // A slot that fell out of use keeps its buffer; refill it in place.
            out.items[out.count].assign(pieceBegin, n);
            ++out.count;
        } else {
            out.append(String(pieceBegin, n));
        }
        // Only the true end stops the loop, so a trailing separator adds a final empty piece.
        if (stop == end)
            break;
        begin = stop + 1;
    }
}

void String::split(char pairSeparator, char nameValueSeparator, NamedArray& out, bool trim) const {
    out.clear();
    if (length == 0)
        return;
    // Every pair, the last one included, ends in a pair separator.
    const char* const end = data + length;
    const char* begin = data;
    String name, value;
    while (begin < end) {
        // Only the first name-value separator within a pair divides it, so "k=a=b" gives the name
        // "k" and the value "a=b". A pair with no divider gets an empty value.
        const char* stop = static_cast<const char*>(
            std::memchr(begin, pairSeparator, static_cast<size_t>(end - begin)));
        if (!stop)
            stop = end;
        const char* divider = static_cast<const char*>(
            std::memchr(begin, nameValueSeparator, static_cast<size_t>(stop - begin)));
        const char* nameBegin = begin;
        const char* nameEnd = divider ? divider : stop;
        const char* valueBegin = divider ? divider + 1 : stop;
        const char* valueEnd = stop;
        if (trim) {
            trimRange(nameBegin, nameEnd);
            trimRange(valueBegin, valueEnd);
        }
        // `name` and `value` are reused for every pair, so their buffers grow only when a longer
        // part appears.
        name.assign(nameBegin, static_cast<int>(nameEnd - nameBegin));
        value.assign(valueBegin, static_cast<int>(valueEnd - valueBegin));
        out.add(name.data, value.data);
        // The loop ends once `begin` reaches or passes `end`, so "a=1;" yields one pair and no
        // empty one after it.
        begin = stop + 1;
    }
}

void String::compose(const char* separator, const Array<String, int>& items) {
    // The items may include this String itself.
    String result;
    bool withSeparator = separator && *separator;
    for (int i = 0; i < items.count; ++i) {
        // A separator is added only once something has been written, so leading empty items leave
        // no separator: "", "a", "b" joined by "," give "a,b", while "a", "", "b" give "a,,b".
        if (withSeparator && result.length > 0)
            result += separator;
        result += items[i];
    }
    assign(result.data, result.length);
}

int StringHashFunction(const String& string) {
    uint32_t h = 0;
    for (int i = 0; i < string.length; ++i) {
        // Bytes are sign-extended, so those of 0x80 and above subtract from the sum. Each step
        // multiplies by 33, and a value with its top bit set is negated modulo 2^32.
        h = h * 33u +
            static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(string.data[i])));
        if (h & 0x80000000u)
            h = 0u - h;
    }
    return static_cast<int>(h);
}

namespace {

enum class LengthModifier { None, Char, Short, Long, LongLong, LongDouble, IntMax, Size, PtrDiff };

// A width or precision from a '*' argument: values below -1 count as -1 (none).
int starValue(int value) {
    // -1 means "not given". Any other negative value from a '*' argument collapses to it and does
    // not turn on left justification.
    return value < -1 ? -1 : value;
}

// Reads a run of decimal digits, saturating instead of overflowing.
int readNumber(const char*& p) {
    int64_t value = 0;
    while (*p >= '0' && *p <= '9') {
        // Digits past `INT_MAX` are still consumed, but the value stays at `INT_MAX`.
        value = value * 10 + (*p++ - '0');
        if (value > INT_MAX)
            value = INT_MAX;
    }
    return static_cast<int>(value);
}

// Applied after the digits are written, so %X and the upper-case float conversions print
// upper-case letters.
void upperCase(char* text) {
    for (; *text; ++text)
        if (*text >= 'a' && *text <= 'z')
            *text = static_cast<char>(*text - 'a' + 'A');
}

} // namespace

// One parsed conversion: a width or precision of -1 means none was given, and the fill becomes '0'
// only through the '0' flag.
struct String::Directive {
    char fill = ' ';
    bool left = false;
    int width = -1;
    int precision = -1;
    LengthModifier modifier = LengthModifier::None;
};

void String::appendFill(char fill, int n, int exactCapacity) {
    if (n <= 0)
        return;
    // When `exactCapacity` is not above the current capacity, nothing is allocated, so the caller
    // must already have reserved room for the `n` fill bytes.
    if (exactCapacity > capacity) {
        // The final size is known: take exactly that instead of doubling.
        char* fresh = allocateBytes(exactCapacity);
        if (length > 0)
            std::memcpy(fresh, data, static_cast<size_t>(length));
        std::free(data);
        data = fresh;
        capacity = exactCapacity;
    }
    std::memset(data + length, fill, static_cast<size_t>(n));
    length += n;
    data[length] = 0;
}

// A number's text with the zeros its precision asks for (after any sign) and the padding of
// its width: fill bytes in front (zeros go after the sign), or blanks after the text when
// left-justified.
void String::appendNumber(const char* text, int n, const Directive& d, bool usesPrecision) {
    const bool negative = n > 0 && text[0] == '-';
    // For example, "42" with precision 5 gets three zeros, giving "00042", and a width of 8 then
    // adds three fill bytes in front.
    const int precisionZeros = usesPrecision && d.precision > n ? d.precision - n : 0;
    const int64_t total = static_cast<int64_t>(n) + precisionZeros;
    const int widthPad = d.width > total ? static_cast<int>(d.width - total) : 0;
    // One reservation covers everything, so the fills and unchecked appends below never need to
    // allocate.
    reserveForAppend(length + total + widthPad);
    if (!d.left && d.fill != '0')
        appendFill(d.fill, widthPad);
    if (negative) {
        appendUnchecked(text, 1);
        ++text;
        --n;
    }
    // With the '0' flag, the padding goes between the sign and the digits: "-7" at width 4 becomes
    // "-007".
    if (!d.left && d.fill == '0')
        appendFill('0', widthPad);
    appendFill('0', precisionZeros);
    appendUnchecked(text, n);
    if (d.left)
        appendFill(' ', widthPad);
}

// Text of %s and %c: blanks in front up to the width, or after it when left-justified.
void String::appendText(const char* text, int n, const Directive& d) {
    // For example, "ab" at width 5 becomes "   ab", or "ab   " when left-justified.
    const int pad = d.width > n ? d.width - n : 0;
    reserveForAppend(static_cast<int64_t>(length) + n + pad);
    if (!d.left)
        appendFill(' ', pad);
    appendUnchecked(text, n);
    if (d.left)
        appendFill(' ', pad);
}

String& String::format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // Allocation can throw `bad_alloc`, so the catch makes `va_end` still run before the exception
    // leaves.
    try {
        formatArgumentsList(format, arguments);
    } catch (...) {
        va_end(arguments);
        throw;
    }
    va_end(arguments);
    return *this;
}

String& String::formatArgumentsList(const char* format, va_list arguments) {
    // Formatting replaces the text rather than adding to it, which also makes %n report the length
    // of this output alone.
    clear();
    if (!format || !*format)
        return *this;
    if (capacity == 0) {
        // Short formats then usually need no further allocation.
        const int n = textLength(format);
        data = allocateBytes(n);
        data[0] = 0;
        capacity = n;
    }

    va_list ap;
    // All arguments are read from this copy, which is ended on every exit path.
    va_copy(ap, arguments);
    try {
        const char* p = format;
        while (*p) {
            if (*p != '%') {
                const char* run = p;
                while (*p && *p != '%')
                    ++p;
                append(run, static_cast<int>(p - run));
                continue;
            }
            const char* start = p++;
            // "%%" gives one '%', and a lone '%' at the end of the format is written as it is.
            if (*p == 0 || *p == '%') {
                *this += '%';
                if (*p)
                    ++p;
                continue;
            }

            Directive d;
            // The flags '+', ' ', '#' and '\'' are read and skipped without effect; only '0' and
            // '-' are kept.
            for (;; ++p) {
                if (*p == '0')
                    d.fill = '0';
                else if (*p == '-')
                    d.left = true;
                else if (*p != '+' && *p != ' ' && *p != '#' && *p != '\'')
                    break;
            }
            if (*p == '*') {
                d.width = starValue(va_arg(ap, int));
                ++p;
            } else if (*p >= '0' && *p <= '9') {
                d.width = readNumber(p);
            }
            if (*p == '.') {
                ++p;
                if (*p == '*') {
                    d.precision = starValue(va_arg(ap, int));
                    ++p;
                } else if (*p >= '0' && *p <= '9') {
                    d.precision = readNumber(p);
                }
            }
            switch (*p) {
            case 'h':
                d.modifier = p[1] == 'h' ? LengthModifier::Char : LengthModifier::Short;
                p += p[1] == 'h' ? 2 : 1;
                break;
            case 'l':
                d.modifier = p[1] == 'l' ? LengthModifier::LongLong : LengthModifier::Long;
                p += p[1] == 'l' ? 2 : 1;
                break;
            case 'L':
                d.modifier = LengthModifier::LongDouble;
                ++p;
                break;
            case 'j':
                d.modifier = LengthModifier::IntMax;
                ++p;
                break;
            case 'z':
            case 'Z':
                d.modifier = LengthModifier::Size;
                ++p;
                break;
            case 't':
                d.modifier = LengthModifier::PtrDiff;
                ++p;
                break;
            default:
                break;
            }
            // For example, a format ending in "%5l" writes "%5l" as it is and reads no argument.
            if (*p == 0) {
                // Cut short by the end of the format: the directive stays as it was written.
                append(start, static_cast<int>(p - start));
                break;
            }

            char buffer[NumberText::kFixedBufferSize];
            const char conversion = *p++;
            switch (conversion) {
            case 'd':
            case 'i': {
                int n;
                switch (d.modifier) {
                // With the z or Z modifier, %d and %i print the value as unsigned.
                case LengthModifier::Long:
                    n = NumberText::writeSigned(buffer, va_arg(ap, long), 10);
                    break;
                case LengthModifier::LongLong:
                case LengthModifier::LongDouble:
                    n = NumberText::writeSigned(buffer, va_arg(ap, long long), 10);
                    break;
                case LengthModifier::IntMax:
                    n = NumberText::writeSigned(buffer, va_arg(ap, intmax_t), 10);
                    break;
                case LengthModifier::PtrDiff:
                    n = NumberText::writeSigned(buffer, va_arg(ap, ptrdiff_t), 10);
                    break;
                case LengthModifier::Size:
                    n = NumberText::writeUnsigned(buffer, va_arg(ap, size_t), 10);
                    break;
                default:
                    n = NumberText::writeSigned(buffer, va_arg(ap, int), 10);
                    break;
                }
                appendNumber(buffer, n, d, true);
                break;
            }
            case 'u':
            case 'o':
            case 'x':
            case 'X': {
                uint64_t value;
                switch (d.modifier) {
                case LengthModifier::Long:
                    value = va_arg(ap, unsigned long);
                    break;
                case LengthModifier::LongLong:
                case LengthModifier::LongDouble:
                    value = va_arg(ap, unsigned long long);
                    break;
                case LengthModifier::IntMax:
                    value = va_arg(ap, uintmax_t);
                    break;
                case LengthModifier::PtrDiff:
                    value = static_cast<uint64_t>(va_arg(ap, ptrdiff_t));
                    break;
                case LengthModifier::Size:
                    value = va_arg(ap, size_t);
                    break;
                default:
                    value = va_arg(ap, unsigned int);
                    break;
                }
                // For example, 255 prints as "255" with %u, "377" with %o, and "ff" or "FF" with
                // %x or %X.
                const int radix = conversion == 'u' ? 10 : conversion == 'o' ? 8 : 16;
                int n = NumberText::writeUnsigned(buffer, value, radix);
                if (conversion == 'X')
                    upperCase(buffer);
                appendNumber(buffer, n, d, true);
                break;
            }
            case 'c': {
                char byte = static_cast<char>(va_arg(ap, int));
                appendText(&byte, 1, d);
                break;
            }
            case 's': {
                if (d.modifier == LengthModifier::Long) {
                    // Wide texts have no byte form here; the argument is only consumed.
                    (void)va_arg(ap, const void*);
                    break;
                }
                const char* text = va_arg(ap, const char*);
                int n = 0;
                // With a precision, at most that many bytes are read, so the text need not be
                // terminated within them. A null text prints only the padding.
                if (text)
                    n = static_cast<int>(d.precision >= 0
                                             ? strnlen(text, static_cast<size_t>(d.precision))
                                             : std::strlen(text));
                appendText(text, n, d);
                break;
            }
            case 'p': {
                auto address = reinterpret_cast<uintptr_t>(va_arg(ap, const void*));
                // The address is printed as bare hex digits with no prefix, and the precision is
                // not applied to it.
                int n = NumberText::writeUnsigned(buffer, address, 16);
                appendNumber(buffer, n, d, false);
                break;
            }
            case 'n': {
                void* target = va_arg(ap, void*);
                // A null target is skipped after its argument has been consumed.
                if (!target)
                    break;
                switch (d.modifier) {
                case LengthModifier::Char:
                    *static_cast<signed char*>(target) = static_cast<signed char>(length);
                    break;
                case LengthModifier::Short:
                    *static_cast<short*>(target) = static_cast<short>(length);
                    break;
                case LengthModifier::Long:
                    *static_cast<long*>(target) = length;
                    break;
                case LengthModifier::LongLong:
                case LengthModifier::LongDouble:
                    *static_cast<long long*>(target) = length;
                    break;
                case LengthModifier::IntMax:
                    *static_cast<intmax_t*>(target) = length;
                    break;
                case LengthModifier::Size:
                    *static_cast<size_t*>(target) = static_cast<size_t>(length);
                    break;
                case LengthModifier::PtrDiff:
                    *static_cast<ptrdiff_t*>(target) = length;
                    break;
                default:
                    *static_cast<int*>(target) = length;
                    break;
                }
                break;
            }
            case 'e':
            case 'f':
            case 'g':
            case 'a':
            case 'E':
            case 'F':
            case 'G':
            case 'A': {
                // A long double is narrowed to double. All eight conversions go through
                // `writeFixed` with the same precision, and the upper-case ones then have their
                // letters raised.
                double value = d.modifier == LengthModifier::LongDouble
                                   ? static_cast<double>(va_arg(ap, long double))
                                   : va_arg(ap, double);
                int n = NumberText::writeFixed(buffer, value, d.precision);
                if (conversion >= 'A' && conversion <= 'Z')
                    upperCase(buffer);
                appendNumber(buffer, n, d, false);
                break;
            }
            default:
                // Not a conversion: copy the directive up to this byte, which is then read as
                // ordinary format text.
                --p;
                append(start, static_cast<int>(p - start));
                break;
            }
        }
    } catch (...) {
        va_end(ap);
        throw;
    }
    va_end(ap);
    return *this;
}
