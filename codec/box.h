#pragma once

#include "codec/gridstream.h"
#include "codec/videoframe.h"

// One 16 by 16 box of the screen grid: its pixels, its place and, once classified, its kind and
// its distinct colours in order of first appearance.
//
// Pixels taken from a frame lose their top byte: the encoder marks boxes that must be sent again
// with values that have one (0xFF000000 for a whole-screen refresh, 0xCC000000 for a box never
// filled), so no captured pixel may equal them whatever the capture left in the pad byte.
class Box {
public:
    static constexpr unsigned int kNoColor = 0xFF000000u;
    static constexpr unsigned int kUnfilled = 0xCC000000u;

    Box();

    // Sets column, row and the area, sizes the box w by h (zero-filled when its size changes) and
    // copies the area at (x, y) of the frame, clipped at the frame's edges.
    void setPixels(const VideoFrame* frame, int x, int y, int w, int h);
    // Edge padding: every pixel row from column n on, or every row from row n on, takes the value
    // of the top-left pixel.
    void fillRestAtRight(int n);
    void fillRestAtBottom(int n);

    // Classifies the pixels: kind 1 to 5 by the number of distinct colours, 6 beyond 16 colours.
    // For kinds 1 to 5 it also keeps each pixel's colour index.
    int detectType();
    // For kinds 1 to 5: the kind's first 1, 2, 4, 8 or 16 colours equal the given ones.
    bool hasSameColors(const unsigned int* colors) const;
    void getColors(unsigned int* colors) const;
    // Compares with the same area of a frame (top bytes of the frame ignored); equal sets the
    // kind to 0.
    bool hasDifferences(const VideoFrame* frame);
    // Copies the box back into a frame at its area.
    void drawToScreen(VideoFrame* frame) const;

    // The 256 pixels the box is written from: its own frame, or the stored copy it was compared
    // with (the encoder keeps one copy of each changed box).
    const unsigned int* data() const { return m_source ? m_source : frame.pixels.items; }
    void useSource(const unsigned int* pixels) { m_source = pixels; }
    bool hasPixels() const { return frame.pixels.getCount() > 0; }
    int stride() const { return m_source ? GridStream::kBoxSize : frame.width; }
    int pixelCount() const { return m_source ? GridStream::kBoxPixels : frame.pixels.getCount(); }

    VideoFrame frame;
    int m_boxType = GridStream::kKindNone;
    unsigned int colors[GridStream::kPaletteSize];
    // Each pixel's entry in `colors`, raster order, once detectType found at most 16 colours.
    unsigned char indices[GridStream::kBoxPixels];
    int column = 0;
    int row = 0;
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

private:
    const unsigned int* m_source = nullptr;
};
