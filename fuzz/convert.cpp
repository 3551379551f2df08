// Readers of texts that arrive from peers and servers: percent-decoding, hexadecimal and decimal
// numbers.
#include "runtime/convert.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16)
        return 0;
    String text(reinterpret_cast<const char*>(data), static_cast<int>(size));

    // Decoding what was encoded gives the bytes back (up to the first NUL, where encoding stops).
    String encoded = Convert::urlEncode(text.c_str());
    String decoded = Convert::urlDecode(encoded.c_str());
    size_t plain = std::strlen(text.c_str());
    if (static_cast<size_t>(decoded.length) != plain ||
        (plain && std::memcmp(decoded.data, text.data, plain) != 0))
        std::abort();
    Convert::urlDecode(text.c_str());

    Array<unsigned char, int> bytes;
    Convert::hexString2array(text, bytes);
    String hex;
    Convert::array2hexString(bytes, hex);
    if (hex.length != (text.length / 2) * 2)
        std::abort();

    Convert::str2int(text);
    Convert::str2int16(text);
    Convert::str2int64(text);
    Convert::str2uint64(text);
    Convert::str2double(text);
    Convert::str2bool(text);
    Convert::hexString2uint64(text);
    return 0;
}
