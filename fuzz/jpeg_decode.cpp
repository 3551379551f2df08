// Arbitrary bytes as a raw box scan and as a JFIF file. For the raw mode the first two bytes
// choose the preset, as a screen-info record and the box size would: the scale byte, then a
// width (low nibble) and height (high nibble) of 1 to 16 pixels.
#include <cstddef>
#include <cstdint>

#include "codec/jpegdecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return 0;
    int length = static_cast<int>(size);
    Array<int> output;

    JPEGDecoder raw;
    if (length >= 2) {
        raw.setDecoderParams(data[0], 1 + (data[1] & 15), 1 + (data[1] >> 4));
        raw.decodeRaw(data + 2, length - 2, output);
        // The same decoder again: buffers and tables are reused between boxes.
        raw.decodeRaw(data + 2, (length - 2) / 2, output);
    }

    JPEGDecoder file;
    file.decode(data, length, output);
    // A raw preset after a file decode takes the file's tables back.
    file.setDecoderParams(77, 16, 16);
    file.decodeRaw(data, length, output);
    return 0;
}
