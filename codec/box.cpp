/*
 * Copies a rectangle of a frame into a box, pads the part of an edge box that lies outside the
 * frame, sorts its pixels into a palette of up to 16 colours or sends it to JPEG, compares it with
 * a later frame and writes it back. setPixels comes first: data(), stride() and pixelCount() read
 * the box's own frame until useSource points them at a stored copy. detectType fills colors,
 * indices and m_boxType, and hasSameColors and getColors read those results. The other methods
 * read the pixels only through data(), stride() and pixelCount().
 */
#include "codec/box.h"

using namespace GridStream;

// Unused palette entries must hold kNoColor before detectType runs, because its search has no
// branch per entry and depends on that value.
Box::Box() {
    for (unsigned int& c : colors)
        c = kNoColor;
}

// Column and row are integer divisions of the given origin: x = 40 gives column 2.
void Box::setPixels(const VideoFrame* source, int x, int y, int w, int h) {
    column = x / kBoxSize;
    row = y / kBoxSize;
    left = x;
    top = y;
    // Right and bottom are inclusive and come from the unclamped size: x = 32, w = 16 gives left
    // 32 and right 47. A negative w gives right < left.
    right = x + w - 1;
    bottom = y + h - 1;
    // Dropping any stored copy makes data(), stride() and pixelCount() refer to the frame filled
    // below.
    m_source = nullptr;
    if (w < 0)
        w = 0;
    if (h < 0)
        h = 0;
    frame.ensureSize(w, h, 0);
    // Without source pixels the box keeps its new size and whatever ensureSize left in it.
    if (!source || !source->pixels.items)
        return;
    // Clip the area to the frame.
    int x0 = x < 0 ? 0 : x;
    int y0 = y < 0 ? 0 : y;
    // Example: a frame 1000 wide, x = 992, w = 16 gives x1 = 1000, so only 8 columns are copied.
    // Columns 8 to 15 keep their old values until fillRestAtRight pads them.
    int x1 = x + w > source->width ? source->width : x + w;
    int y1 = y + h > source->height ? source->height : y + h;
    for (int sy = y0; sy < y1; ++sy) {
        const unsigned int* in = source->pixels.items + static_cast<long>(sy) * source->width;
        // Output rows use the box width as stride and start at sy - y, so a box that begins above
        // the frame keeps its first rows empty.
        unsigned int* out = frame.pixels.items + static_cast<long>(sy - y) * w;
        for (int sx = x0; sx < x1; ++sx)
            out[sx - x] = in[sx] & kRgbMask;
    }
}

void Box::fillRestAtRight(int n) {
    // An n at or past the width leaves nothing to pad. An empty box has no top-left pixel to copy.
    if (frame.pixels.getCount() == 0 || n < 0 || n >= frame.width)
        return;
    const unsigned int fill = frame.pixels[0];
    for (int y = 0; y < frame.height; ++y) {
        unsigned int* line = frame.pixels.items + y * frame.width;
        for (int x = n; x < frame.width; ++x)
            line[x] = fill;
    }
}

void Box::fillRestAtBottom(int n) {
    if (frame.pixels.getCount() == 0 || n < 0 || n >= frame.height)
        return;
    const unsigned int fill = frame.pixels[0];
    // The rows are contiguous in memory, so every pixel from index n * width to the end is set in
    // one flat loop.
    for (int i = n * frame.width; i < frame.width * frame.height; ++i)
        frame.pixels[i] = fill;
}

// Colours are reset first so that entries from an earlier classification cannot match.
int Box::detectType() {
    for (unsigned int& c : colors)
        c = kNoColor;
    const unsigned int* p = data();
    // The count is capped at kBoxPixels because indices has only that many entries.
    const int count = pixelCount() < kBoxPixels ? pixelCount() : kBoxPixels;
    if (!p || count <= 0) {
        m_boxType = kKindNone;
        return m_boxType;
    }
    // Screens are mostly runs of one value: the colour search happens only where a run ends.
    int found = 1;
    unsigned int last = p[0];
    unsigned char lastIndex = 0;
    colors[0] = last;
    indices[0] = 0;
    for (int i = 1; i < count; ++i) {
        const unsigned int v = p[i];
        // Trace A A B A: pixel 2 finds no match, so k = found = 1, B becomes entry 1 and found
        // becomes 2. Pixel 3 matches entry 0. The indices are 0 0 1 0.
        if (v != last) {
            last = v;
            // All sixteen entries are compared without a branch per entry: the unused ones hold
            // kNoColor, so a match among them can only be the first unused entry, `found`, which
            // counts as a new colour just as no match does.
            int k = found;
            // The loop runs downward, so when several entries match, the lowest index wins.
            for (int e = kPaletteSize - 1; e >= 0; --e)
                if (colors[e] == v)
                    k = e;
            if (k == found) {
                if (found == kPaletteSize) {
                    // A 17th colour: the box goes to JPEG and its colours are not kept.
                    for (unsigned int& c : colors)
                        c = kNoColor;
                    m_boxType = kKindJpeg;
                    return m_boxType;
                }
                colors[found++] = v;
            }
            lastIndex = static_cast<unsigned char>(k);
        }
        indices[i] = lastIndex;
    }
    // The indices of a box with fewer than 256 pixels are zeroed, so every entry a reader takes is
    // defined.
    for (int i = count; i < kBoxPixels; ++i)
        indices[i] = 0;
    m_boxType = kindForColors(found);
    return m_boxType;
}

bool Box::hasSameColors(const unsigned int* other) const {
    // A kind with no palette entries never matches.
    const int n = paletteEntries(m_boxType);
    if (n == 0 || !other)
        return false;
    for (int i = 0; i < n; ++i)
        if (colors[i] != other[i])
            return false;
    return true;
}

void Box::getColors(unsigned int* out) const {
    // The caller's array must hold as many entries as the current kind's palette.
    const int n = paletteEntries(m_boxType);
    for (int i = 0; i < n; ++i)
        out[i] = colors[i];
}

bool Box::hasDifferences(const VideoFrame* source) {
    const unsigned int* p = data();
    if (!source || !source->pixels.items || !p)
        return true;
    const int w = right - left + 1;
    const int h = bottom - top + 1;
    // When a comparison is not possible (no pixels, a stride that differs from the area width, or
    // an area larger than the stored pixels), the box counts as changed.
    if (w != stride() || w * h > pixelCount())
        return true;
    const int x0 = left < 0 ? 0 : left;
    const int y0 = top < 0 ? 0 : top;
    const int x1 = left + w > source->width ? source->width : left + w;
    const int y1 = top + h > source->height ? source->height : top + h;
    unsigned int diff = 0;
    // Only the part of the area inside the frame is compared.
    for (int sy = y0; sy < y1; ++sy) {
        const unsigned int* in = source->pixels.items + static_cast<long>(sy) * source->width;
        const unsigned int* mine = p + static_cast<long>(sy - top) * w;
        for (int sx = x0; sx < x1; ++sx)
            diff |= (in[sx] & kRgbMask) ^ mine[sx - left];
    }
    if (diff != 0)
        return true;
    m_boxType = kKindNone;
    return false;
}

void Box::drawToScreen(VideoFrame* target) const {
    const unsigned int* p = data();
    if (!target || !target->pixels.items || !p)
        return;
    const int w = stride();
    // The height is the pixel count over the stride: a stored 256-pixel copy with stride 16 gives
    // 16 rows. A zero stride gives height 0.
    const int h = w > 0 ? pixelCount() / w : 0;
    VideoFrame::copy(target->pixels.items, target->width, target->height, p, w, h, left, top, w, h,
                     0, 0);
}
