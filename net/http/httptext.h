#pragma once

#include "runtime/string.h"

// Byte-text helpers of the HTTP layer. A blank is any byte up to 0x20; case folding touches the
// ASCII letters only, as header names and cookie attributes need.
namespace HttpText {

inline const char* bytes(const String& text) {
    return text.data;
}
inline int size(const String& text) {
    return text.length;
}

// `count` bytes of `text` from `from` on (to the end when negative), clamped to the text.
String slice(const String& text, int from, int count = -1);
// The bytes with blanks removed at both ends.
String trimmed(const char* data, int length);
String trimmed(const String& text);
// A copy with A-Z lowered.
String lowered(const char* text);
String lowered(const String& text);
// Byte equality after lowering A-Z on both sides; null counts as empty.
bool equalsNoCase(const String& text, const char* other);
// True when `text` ends with `suffix` and the suffix is the whole text or starts a label: it
// begins with "." or follows a ".". Used for host names against cookie domains.
bool endsAtLabel(const String& text, const String& suffix);

} // namespace HttpText
