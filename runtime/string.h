#pragma once

#include "runtime/array.h"

#include <cstdarg>
#include <cstdint>

class NamedArray;

// The runtime's own growable 8-bit byte string. It knows no encoding: protocol texts, XML, log
// lines and numbers turned into text pass through it as opaque bytes; user-visible text lives in
// QString.
//
// `data` holds `capacity` + 1 bytes with a NUL after the `length` text bytes, or is null while the
// String has never held text. Operations that take NUL-terminated text treat a null pointer as
// the empty text. A blank is any byte of value 0x20 or less; case folding touches only A-Z/a-z.
//
// Storage: construction and copies allocate exactly what the text needs; appends that overflow
// double the needed size, so byte-by-byte building is amortised constant time; emptying keeps the
// buffer. A String is not shared between threads without the caller's own lock.
class String {
public:
    char* data = nullptr;
    int length = 0;
    int capacity = 0;

    String() = default;
    String(const char* text);
    // `n` bytes of `text` (they may include NUL bytes); a negative `n` means up to the NUL.
    String(const char* text, int n);
    String(const String& other);
    String(String&& other) noexcept;
    ~String();

    String& operator=(const String& other);
    String& operator=(String&& other) noexcept;
    String& operator=(const char* text);
    // Replaces the text by `n` bytes of `bytes`, reusing the buffer when it is large enough.
    String& assign(const char* bytes, int n);

    String& operator+=(const char* text);
    String& operator+=(const String& other);
    String& operator+=(char byte) {
        if (length >= capacity)
            reserveForAppend(static_cast<int64_t>(length) + 1);
        data[length++] = byte;
        data[length] = 0;
        return *this;
    }
    String& append(const char* bytes, int n);

    // Length 0, buffer kept.
    void clear();
    bool isEmpty() const { return length == 0; }
    // The text as a NUL-terminated string; "" (never null) while there is no buffer.
    const char* c_str() const { return data ? data : ""; }

    bool operator==(const String& other) const;
    bool operator==(const char* text) const;
    bool operator!=(const String& other) const { return !(*this == other); }
    bool operator!=(const char* text) const { return !(*this == text); }
    // Byte equality after lowering A-Z on both sides; null counts as empty.
    bool equalsNoCase(const char* text) const;

    // Searches; positions are byte indexes and -1 means "not found".
    int find(const char* text, int from = 0) const;
    int findBack(const char* text) const;
    int findOneOf(const char* chars, int from = 0) const;
    int findBackOneOf(const char* chars) const;

    // Removes `count` bytes at `pos`; a negative count, or one reaching the end, cuts at `pos`.
    void remove(int pos, int count);

    String leftJustified(int width, char fill = ' ', bool truncate = false) const;
    String rightJustified(int width, char fill = ' ', bool truncate = false) const;

    // Replaces every occurrence of `what`, left to right and without overlap; inserted text is
    // never searched again. A null `with` deletes the occurrences.
    void replace(const char* what, const char* with);

    bool startsWith(const char* prefix) const;
    bool startsWith(const String& prefix) const;
    bool endsWith(const char* suffix) const;
    bool endsWith(const String& suffix) const;

    // n separators give n + 1 pieces, empty ones included; stops at the first NUL byte.
    void split(char separator, Array<String, int>& out, bool trim) const;
    // Name/value pairs split at `pairSeparator`, name and value at the first
    // `nameValueSeparator`; pairs with an empty name are dropped.
    void split(char pairSeparator, char nameValueSeparator, NamedArray& out, bool trim) const;
    // Replaces the text by the items joined with `separator`; a separator never opens the text.
    void compose(const char* separator, const Array<String, int>& items);

    // printf-style formatting that replaces the text. Integer conversions read int unless a
    // length modifier says otherwise (l, z, j, t: the platform's long, size_t, intmax_t,
    // ptrdiff_t; ll and L: 64 bits; %zd prints its size_t unsigned); the floating conversions
    // all write the truncated fixed-point form of Convert::double2str; %p writes the address in
    // lower-case hexadecimal without prefix; directives the engine does not know are copied
    // unchanged. The old text is gone before the arguments are read, so no argument may point
    // into this String.
    String& format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    String& formatArgumentsList(const char* format, va_list arguments)
        __attribute__((format(printf, 2, 0)));

private:
    struct Directive;

    // Makes room for `needed` text bytes (2 x needed when growing); fails with std::bad_alloc
    // beyond the largest capacity.
    void reserveForAppend(int64_t needed);
    void appendUnchecked(const char* bytes, int n);
    // Appends `n` fill bytes; `exactCapacity`, when above the capacity, is allocated as is.
    void appendFill(char fill, int n, int exactCapacity = 0);
    void appendNumber(const char* text, int n, const Directive& directive, bool usesPrecision);
    void appendText(const char* text, int n, const Directive& directive);
};

bool operator==(const char* text, const String& string);
bool operator!=(const char* text, const String& string);

// Hash of the text: h = |h * 33 + b| over the signed bytes, in 32-bit two's complement.
int StringHashFunction(const String& string);
