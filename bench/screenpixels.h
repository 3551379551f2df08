#pragma once

// The screen the frame benchmarks measure on, so their figures compare.

#include <cstddef>
#include <vector>

namespace benchscreen {

// A screen-like picture of `width` x `height` 0xRRGGBB pixels: flat areas, gradients and noisy
// detail, the same every run.
inline std::vector<unsigned int> screenLikePixels(int width, int height) {
    std::vector<unsigned int> px(static_cast<size_t>(width) * height);
    unsigned int seed = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245 + 12345;
            unsigned int p;
            if (y < height / 3)
                p = 0xF0F0F0;
            else if (y < 2 * height / 3)
                p = ((x & 0xFF) << 16) | ((y & 0xFF) << 8) | ((x + y) & 0xFF);
            else
                p = seed >> 8;
            px[static_cast<size_t>(y) * width + x] = p;
        }
    return px;
}

// A desktop: a title bar, flat panels, one gradient area and text-like speckle, the same every run.
inline std::vector<unsigned int> desktopLikePixels(int width, int height) {
    std::vector<unsigned int> px(static_cast<size_t>(width) * height, 0x00D8D8D8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned int& pixel = px[static_cast<size_t>(y) * width + x];
            if (y < 30)
                pixel = 0x00303848;
            else if (x > 1400 && y > 100 && y < 700)
                pixel = ((x * 255 / width) << 16) | ((y * 255 / height) << 8) | 0x80;
            else if ((x / 8 + y / 12) % 7 == 0 && ((x * 31 + y * 17) % 5) < 2)
                pixel = 0x00101010;
        }
    return px;
}

} // namespace benchscreen
