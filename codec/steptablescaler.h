#pragma once

#include "codec/stepcounters.h"
#include "codec/videoframe.h"

// Nearest-sample rescaling through step tables kept from call to call: as long as the four sizes
// stay the same, a call costs one table look-up per destination row and pixel. Fill is the
// counter that builds a table (shrinking or enlarging). One thread at a time: the tables are
// rebuilt in place.
template <void (*Fill)(int, int, Array<int, int>&)> class StepTableScaler {
public:
    // For each destination column, the source column it takes.
    Array<int, int> stepsX;
    // For each destination row, the index of the first pixel of the source row it takes.
    Array<int, int> stepsY;
    // The sizes the tables were built for; -1 until the first call.
    int srcWidth = -1;
    int srcHeight = -1;
    int dstWidth = -1;
    int dstHeight = -1;

    StepTableScaler() = default;
    virtual ~StepTableScaler() = default;

    static void fillSteps(int n, int m, Array<int, int>& table) { Fill(n, m, table); }

    void optimizeStepsY(int factor) {
        for (int i = 0; i < stepsY.count; ++i)
            stepsY.items[i] *= factor;
    }

    void initializeSteps(int sw, int sh, int dw, int dh) {
        fillSteps(sw, dw, stepsX);
        fillSteps(sh, dh, stepsY);
        optimizeStepsY(sw);
        srcWidth = sw;
        srcHeight = sh;
        dstWidth = dw;
        dstHeight = dh;
    }

protected:
    void scale(const unsigned int* src, int sw, int sh, unsigned int* dst, int dw, int dh) {
        if (!src || !dst || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0)
            return;
        if (sw != srcWidth || sh != srcHeight || dw != dstWidth || dh != dstHeight)
            initializeSteps(sw, sh, dw, dh);
        stepcounters::sample(src, dst, dw, dh, stepsX.items, stepsY.items);
    }

    void scale(const VideoFrame* source, VideoFrame* destination) {
        if (source && destination)
            scale(source->pixels.items, source->width, source->height, destination->pixels.items,
                  destination->width, destination->height);
    }
};
