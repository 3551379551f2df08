#pragma once

#include "codec/steptablescaler.h"

// Shrinks pictures by nearest sample; each destination pixel is the first source pixel of its
// cell. Meant for destinations no larger than the source.
class ImageShrinker : public StepTableScaler<stepcounters::fillShrinking> {
public:
    // Uses both frames' current sizes; the destination already has its size and pixels.
    void shrink(const VideoFrame* source, VideoFrame* destination) { scale(source, destination); }
    void shrink(const unsigned int* src, int sw, int sh, unsigned int* dst, int dw, int dh) {
        scale(src, sw, sh, dst, dw, dh);
    }
};
