#pragma once

#include <cstddef>

// Channel helpers shared by the pixel operations of the codec.
namespace pixelmath {

// w times h as a size: the pixels of a w x h picture, or where row w of an h-wide picture
// starts.
inline size_t area(int w, int h) {
    return static_cast<size_t>(w) * static_cast<size_t>(h);
}

inline int red(unsigned int p) {
    return static_cast<int>((p >> 16) & 0xFF);
}
inline int green(unsigned int p) {
    return static_cast<int>((p >> 8) & 0xFF);
}
inline int blue(unsigned int p) {
    return static_cast<int>(p & 0xFF);
}

// Channels must already lie in 0..255; the top byte of the result is 0.
inline unsigned int rgb(int r, int g, int b) {
    return (static_cast<unsigned int>(r) << 16) | (static_cast<unsigned int>(g) << 8) |
           static_cast<unsigned int>(b);
}

inline int clampChannel(int c) {
    return c < 0 ? 0 : (c > 255 ? 255 : c);
}

// Channel-wise average of two pixels, rounded down, without carries between channels; top byte 0.
inline unsigned int average(unsigned int a, unsigned int b) {
    return ((((a ^ b) >> 1) & 0x7F7F7F) + (a & b)) & 0xFFFFFF;
}

} // namespace pixelmath
