#pragma once

#include "runtime/array.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <vector>

class VideoFrame;

// The presenter's filter of each captured frame before it is encoded: the whiteboard drawing
// painted over the picture at opacity 0.85, then the colour depth of the session's picture
// quality. It runs on the screen thread for every frame the viewers pull, so the drawing is
// prepared once per drawing (each new picture from the GUI thread) and each frame then touches
// only the pixels that are drawn on.
//
// Frames without pixels are left alone. Not thread-safe: its owner serialises the calls.
class ScreenFilter {
public:
    // Picture qualities: 0 sixteen grey levels, 1, 2 and 3 9-, 12- and 15-bit colour, 4 the
    // colours as captured. Any other value leaves the colours alone. A filter starts from the
    // controller's first quality, so a first frame at that quality is not marked.
    static constexpr int kInitialQuality = 2;
    static constexpr double kDrawingOpacity = 0.85;

    // Paints `drawing` over the frame at kDrawingOpacity: drawing pixel `origin` lands on frame
    // pixel (0, 0). A null drawing, or one that does not reach the frame, paints nothing.
    void paintDrawing(VideoFrame* frame, const QImage& drawing, const QPoint& origin);
    // Reduces the colours by `quality` and, when `quality` differs from the one the previous
    // frame was given, adds the whole frame to `changed` so that it goes out again at the new
    // depth.
    void reduce(VideoFrame* frame, Array<QRect, int>& changed, int quality);

    // The colour depth of `quality` applied to w x h pixels in place.
    static void reduceColours(unsigned int* pixels, int w, int h, int quality);
    // Whether `quality` changes any colour.
    static bool reducesColours(int quality) { return quality >= 0 && quality <= 3; }


private:
    void prepare(const QImage& drawing);
    void blend(VideoFrame& frame, const QPoint& origin) const;

    int appliedQuality = kInitialQuality;

    // The drawing as prepared: for each row the runs of pixels that are not fully transparent,
    // their pixels premultiplied and already scaled by the opacity, packed one run after another.
    struct Run {
        int y;
        int x0;     // first pixel
        int x1;     // one past the last
        int offset; // where its pixels start in drawnPixels
    };
    bool prepared = false;
    qint64 preparedKey = 0;
    QSize preparedSize;
    std::vector<Run> runs;
    // Index of each row's first run, and one past the last row's: rowRuns[y]..rowRuns[y + 1].
    std::vector<int> rowRuns;
    std::vector<unsigned int> drawnPixels;
};
