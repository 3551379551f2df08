#pragma once

#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

class QImage;

// Scales a 32-bit picture to another size with smooth sampling: each output pixel averages the
// input pixels its area covers when the picture shrinks, and blends its nearest four when it
// grows. Every output pixel depends only on the two sizes and its own input pixels, so any part
// of the output can be made on its own and matches, pixel for pixel, the same part of a whole
// rescale: a change of a few boxes costs a few boxes, not the whole picture.
class PictureScaler {
public:
    // Prepares the sampling of `from` onto `to`; nothing is done while the sizes are unchanged.
    void setSizes(const QSize& from, const QSize& to);
    QSize sourceSize() const { return from; }
    QSize targetSize() const { return to; }

    // The part of the output that a change of `sourceRect` of the input alters.
    QRect targetRectOf(const QRect& sourceRect) const;

    // The part `targetRect` of the output (within the target size) of `source`, a 32-bit picture
    // of the source size, as an RGB32 picture of the part's size; a null picture where either
    // does not fit.
    QImage scale(const QImage& source, const QRect& targetRect) const;

private:
    // One output pixel's inputs along an axis: `count` input positions from `first`, with their
    // weights at `weight` in `weights` (summing to kOne).
    struct Span {
        int first = 0;
        int count = 0;
        int weight = 0;
    };
    struct Axis {
        std::vector<Span> spans;
        std::vector<uint16_t> weights;
        void build(int from, int to);
        // The output positions whose inputs meet [low, high].
        void reach(int low, int high, int& outLow, int& outHigh) const;
    };

    QSize from, to;
    Axis xAxis, yAxis;
};
