/*
 * Byte-level string helpers for the HTTP code: clamped slicing, trimming of control bytes and
 * blanks, ASCII case folding and comparison, and a suffix test at a host-name label boundary. They
 * read a String through its byte pointer and length.
 */
#include "net/http/httptext.h"

#include <cstring>

namespace HttpText {

String slice(const String& text, int from, int count) {
    int length = size(text);
    if (from < 0)
        from = 0;
    if (from >= length)
        return String();
    // slice("abcdef", 2, 10) clamps the count to 4 and gives "cdef"; a start at or past the end
    // gives an empty text.
    if (count < 0 || count > length - from)
        count = length - from;
    return String(bytes(text) + from, count);
}

String trimmed(const char* data, int length) {
    if (!data || length <= 0)
        return String();
    // Bytes are read as unsigned so that bytes from 0x80 up are not taken for blanks.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(data);
    int start = 0;
    int end = length;
    while (start < end && p[start] <= 0x20)
        ++start;
    while (end > start && p[end - 1] <= 0x20)
        --end;
    return String(data + start, end - start);
}

String trimmed(const String& text) {
    return trimmed(bytes(text), size(text));
}

String lowered(const String& text) {
    String result(text);
    char* p = result.data;
    for (int i = 0; i < size(result); ++i)
        if (p[i] >= 'A' && p[i] <= 'Z')
            p[i] = static_cast<char>(p[i] - 'A' + 'a');
    return result;
}

String lowered(const char* text) {
    return lowered(String(text));
}

bool equalsNoCase(const String& text, const char* other) {
    // A null `other` has length 0, so it equals only an empty text.
    int otherLength = other ? static_cast<int>(std::strlen(other)) : 0;
    if (otherLength != size(text))
        return false;
    const char* p = bytes(text);
    for (int i = 0; i < otherLength; ++i) {
        char a = p[i];
        char b = other[i];
        if (a >= 'A' && a <= 'Z')
            a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z')
            b = static_cast<char>(b - 'A' + 'a');
        if (a != b)
            return false;
    }
    return true;
}

bool endsAtLabel(const String& text, const String& suffix) {
    int length = size(text);
    int suffixLength = size(suffix);
    if (suffixLength == 0 || suffixLength > length)
        return false;
    if (std::memcmp(bytes(text) + length - suffixLength, bytes(suffix), suffixLength) != 0)
        return false;
    // The match must start a label: "a.srv" against "srv" passes because of the dot before it,
    // "asrv" against "srv" fails, and ".srv" matches "a.srv" on its own leading dot.
    return suffixLength == length || bytes(suffix)[0] == '.' ||
           bytes(text)[length - suffixLength - 1] == '.';
}

} // namespace HttpText
