#pragma once

#include "codec/steptablescaler.h"

// Enlarges pictures by nearest sample, repeating source pixels. Meant for destinations no
// smaller than the source.
class ImageEnlarger : public StepTableScaler<stepcounters::fillEnlarging> {
public:
    // Uses both frames' current sizes; the destination already has its size and pixels.
    void enlarge(const VideoFrame* source, VideoFrame* destination) { scale(source, destination); }
    void enlarge(const unsigned int* src, int sw, int sh, unsigned int* dst, int dw, int dh) {
        scale(src, sw, sh, dst, dw, dh);
    }
};
