#include "codec/gridencoder.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "runtime/log.h"
#include "runtime/stagetrace.h"

using namespace GridStream;

namespace {

// Longest skip or run count that one op carries.
constexpr int kMaxCount1 = 255;
constexpr int kMaxCount2 = 65535;
// Runs stop one short of the 2-byte maximum; the next box of the run starts a new op.
constexpr int kMaxRun2 = 65534;
// The largest op but a JPEG box: code, 16 colours and 128 bytes of indices.
constexpr int kMaxPaletteOp = 1 + 3 * kPaletteSize + 128;

} // namespace

GridEncoder::GridEncoder() {
    jpegEncoder.setScaleFactor(JPEGTables::scaleForQuality(quality));
    // Boxes are always 16 by 16.
    Array<unsigned char, int> sizing;
    jpegEncoder.prepare(kBoxSize, kBoxSize, sizing);
}

void GridEncoder::setScreenDimension(int width, int height) {
    screenMap.setSize(width, height);
    updates = nullptr;
}

bool GridEncoder::checkDimension(int width, int height) {
    return width == screenMap.getWidth() && height == screenMap.getHeight();
}

void GridEncoder::reset() {
    screenMap.reset();
}

unsigned char* GridEncoder::reserve(int n) {
    const int needed = output.count + n;
    if (needed > output.capacity) {
        // Doubling keeps appends cheap in the rare stream that outgrows its first reservation.
        int grown = output.capacity > 0 ? output.capacity : 4096;
        while (grown < needed)
            grown = grown > (1 << 29) ? needed : grown * 2;
        output.reallocate(grown);
    }
    return output.items + output.count;
}

void GridEncoder::encode(VideoFrame* frame, int x, int y, int width, int height,
                         Array<unsigned char, int>& /*output*/) {
    if (eventListener)
        eventListener->onEncodingStart();
    if (screenMap.getCount() == 0 || width <= 0 || height <= 0)
        return;

    for (unsigned int& entry : previousPalette)
        entry = 0;
    for (auto& list : boxesOfKind)
        list.clear();
    try {
        generateBoxMap(frame, x, y, width, height);
    } catch (...) {
        logError(QStringLiteral("GridEncoder::encode: calling generateBoxMap() : C Exception "
                                "caught: %1")
                     .arg(reinterpret_cast<quintptr>(frame)));
    }

    output.clear();
    const long long planned = static_cast<long long>(width) * height * 3;
    if (planned > output.capacity && planned < (1LL << 30))
        output.reallocate(static_cast<int>(planned));
    encodeHeader();

    // The scale is set once per stream; the reader learns it from the screen-info record.
    jpegEncoder.setScaleFactor(JPEGTables::scaleForQuality(quality));

    const bool traced = StageTrace::enabled();
    streamedBytes = 0;
    for (int kind = 1; kind <= kKindCount; ++kind) {
        const long long before = streamedBytes + output.count;
        encodeBoxes(kind);
        if (traced && boxesOfKind[kind].getCount() > 0)
            StageTrace::count("pass", kind, boxesOfKind[kind].getCount(),
                              static_cast<int>(streamedBytes + output.count - before));
    }

    if (eventListener)
        eventListener->onEncodingEnd(output.items, output.count);
}

void GridEncoder::markUpdates(int columns, int rows) {
    for (const QRect& rect : *updates) {
        // Inclusive edges: a rectangle whose right edge is a box's first column touches that box.
        int c0 = std::max(rect.left() / kBoxSize, 0);
        int c1 = std::min(rect.right() / kBoxSize, columns - 1);
        int r0 = std::max(rect.top() / kBoxSize, 0);
        int r1 = std::min(rect.bottom() / kBoxSize, rows - 1);
        if (rect.right() < rect.left() || rect.bottom() < rect.top() || rect.right() < 0 ||
            rect.bottom() < 0)
            continue;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                dirtyMap[r * columns + c] = 1;
    }
}

void GridEncoder::generateBoxMap(VideoFrame* frame, int x, int y, int width, int height) {
    const int columns = (width + kBoxSize - 1) / kBoxSize;
    const int rows = (height + kBoxSize - 1) / kBoxSize;
    const int total = columns * rows;
    boxes.setCount(total);
    dirtyMap.setCount(total);
    // Room for every box in each list, once, so that appending never reallocates.
    for (auto& list : boxesOfKind)
        if (list.capacity < total)
            list.reallocate(total);
    std::memset(dirtyMap.items, 0, static_cast<size_t>(total));
    const bool useUpdates = updates && (updatesOnly || updates->getCount() > 0);
    if (useUpdates)
        markUpdates(columns, rows);

    const int restRight = width % kBoxSize;
    const int restBottom = height % kBoxSize;
    const bool haveFrame = frame && frame->pixels.items;
    const int stride = haveFrame ? frame->width : 0;

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int index = row * columns + column;
            // Only the boxes on the kind lists are read after this pass: a box left out is not
            // touched, which spares a large screen's few changes a walk over every box.
            if (useUpdates && !dirtyMap[index])
                continue;
            Box& box = boxes[index];
            box.m_boxType = kKindNone;
            box.useSource(nullptr);
            const int left = x + column * kBoxSize;
            const int top = y + row * kBoxSize;
            const bool cut =
                (restRight && column == columns - 1) || (restBottom && row == rows - 1);
            const bool inside = haveFrame && left >= 0 && top >= 0 &&
                                left + kBoxSize <= frame->width && top + kBoxSize <= frame->height;
            bool changed;
            if (inside && !cut) {
                // Straight from the frame: an unchanged box costs one pass over its pixels.
                box.column = column;
                box.row = row;
                box.left = left;
                box.top = top;
                box.right = left + kBoxSize - 1;
                box.bottom = top + kBoxSize - 1;
                changed = screenMap.hasDifferences(frame->pixels.items +
                                                       static_cast<long>(top) * stride + left,
                                                   stride, column, row, box);
                // Outside the stored grid there is no stored copy to write from.
                if (changed && !screenMap.boxAt(column, row))
                    box.setPixels(frame, left, top, kBoxSize, kBoxSize);
            } else {
                box.setPixels(frame, left, top, kBoxSize, kBoxSize);
                box.column = column;
                box.row = row;
                if (restRight && column == columns - 1)
                    box.fillRestAtRight(restRight);
                if (restBottom && row == rows - 1)
                    box.fillRestAtBottom(restBottom);
                changed = screenMap.hasDifferences(box);
            }
            if (!changed)
                continue;
            const int kind = box.detectType();
            boxesOfKind[kind].append(index);
        }
    }
}

bool GridEncoder::paletteChanged(const Box& box) const {
    if (box.m_boxType == kKindJpeg)
        return true;
    return !box.hasSameColors(previousPalette);
}

bool GridEncoder::pointIntoRunningPalette(Box& box) const {
    const int entries = paletteEntries(box.m_boxType);
    if (entries < 2)
        return false;
    // The box's colours in any order, and fewer than the kind holds, are as good as its own
    // palette when the reader's entries hold them all: the indices then point at those entries
    // and the op carries no colours. Text and window edges flip the order of first appearance
    // from box to box, and a box of three colours finds its fourth entry taken by another.
    unsigned char entryOf[kPaletteSize];
    for (int i = 0; i < entries; ++i) {
        if (box.colors[i] == Box::kNoColor) {
            entryOf[i] = 0;
            continue;
        }
        int at = 0;
        while (at < entries && previousPalette[at] != box.colors[i])
            ++at;
        if (at == entries)
            return false;
        entryOf[i] = static_cast<unsigned char>(at);
    }
    for (unsigned char& index : box.indices)
        index = entryOf[index];
    return true;
}

void GridEncoder::encodeBoxes(int kind) {
    appendByte(OP_RESET);
    lastOp = kNoLastOp;
    const Array<int, int>& list = boxesOfKind[kind];
    const int boxCount = boxes.getCount();
    // The reader's position: the box after the last one coded or skipped.
    int position = 0;
    for (int i = 0; i < list.getCount(); ++i) {
        const int index = list[i];
        Box& box = boxes[index];
        if (index > position) {
            lastOp = kNoLastOp;
            encodeSkip(index - position);
            position = index;
        }
        const int mark = output.count;
        try {
            const bool changed = paletteChanged(box);
            switch (kind) {
            case kKindSolid:
                encodeBox1ColorExt(box, changed);
                break;
            case kKindJpeg:
                encodeBoxXColorsJPG(box);
                break;
            default:
                encodeBoxPalette(box, changed);
                break;
            }
            position = index + 1;
        } catch (...) {
            logError(QStringLiteral("GridEncoder::encodeBoxes: switch( box.m_boxType ) : C "
                                    "Exception caught: bt: %1:%2 %3/%4(%5)")
                         .arg(box.m_boxType)
                         .arg(lastOp)
                         .arg(index)
                         .arg(boxCount)
                         .arg(boxes.getCount()));
            // A half-written op would shift everything after it: cut it out, let the position
            // stay before this box (so it counts as skipped) and make the next encode send it.
            output.count = mark;
            lastOp = kNoLastOp;
            screenMap.invalidate(box.column, box.row);
        }
        if (streaming && eventListener && output.count >= flushThreshold) {
            eventListener->onDataEncoded(output.items, output.count);
            streamedBytes += output.count;
            output.clear();
            lastOp = kNoLastOp;
            encodeSkip(index + 1);
            lastOp = kNoLastOp;
            position = index + 1;
        }
    }
}

void GridEncoder::encodeHeader() {
    unsigned char* at = reserve(2);
    at[0] = OP_STREAM_HEADER;
    at[1] = streaming ? kFlagStreaming : 0;
    commit(at + 2);
}

void GridEncoder::encodeBox1Colors(Box& box, bool withColor) {
    unsigned char* at = reserve(4);
    if (withColor) {
        *at++ = OP_1_COLOR;
        at = putColor(at, box.colors[0]);
        previousPalette[0] = box.colors[0];
        box.m_boxType = OP_1_COLOR;
    } else {
        *at++ = OP_1_COLORS_NOPAL;
        box.m_boxType = OP_1_COLORS_NOPAL;
    }
    commit(at);
}

void GridEncoder::encodeBox1ColorExt(Box& box, bool changed) {
    unsigned char* at = reserve(5);
    unsigned char* end = output.items + output.count;
    if (changed) {
        *at++ = OP_1_COLOR;
        at = putColor(at, box.colors[0]);
        commit(at);
        previousPalette[0] = box.colors[0];
        lastOp = OP_1_COLOR;
        return;
    }
    switch (lastOp) {
    case OP_1_COLOR:
        end[-4] = OP_1_COLOR_MUL;
        *at++ = 2;
        commit(at);
        lastOp = OP_1_COLOR_MUL;
        return;
    case OP_1_COLORS_NOPAL:
        end[-1] = OP_1_COLOR_MUL_NOPAL;
        *at++ = 2;
        commit(at);
        lastOp = OP_1_COLOR_MUL_NOPAL;
        return;
    case OP_1_COLOR_MUL:
    case OP_1_COLOR_MUL_NOPAL:
        if (end[-1] < kMaxCount1) {
            ++end[-1];
        } else {
            // The count of 256 needs two bytes.
            end[lastOp == OP_1_COLOR_MUL ? -5 : -2] =
                lastOp == OP_1_COLOR_MUL ? OP_1_COLOR_MUL_EXT : OP_1_COLOR_MUL_EXT_NOPAL;
            end[-1] = 1;
            *at++ = 0;
            commit(at);
            lastOp = lastOp == OP_1_COLOR_MUL ? OP_1_COLOR_MUL_EXT : OP_1_COLOR_MUL_EXT_NOPAL;
        }
        return;
    case OP_1_COLOR_MUL_EXT:
    case OP_1_COLOR_MUL_EXT_NOPAL: {
        const int n = getUint16(end - 2);
        if (n < kMaxRun2) {
            putUint16(end - 2, n + 1);
            return;
        }
        break;
    }
    default:
        break;
    }
    *at++ = OP_1_COLORS_NOPAL;
    commit(at);
    lastOp = OP_1_COLORS_NOPAL;
}

void GridEncoder::encodeBoxPalette(Box& box, bool changed) {
    const int kind = box.m_boxType;
    const int entries = paletteEntries(kind);
    const int bits = indexBits(kind);
    unsigned char* at = reserve(kMaxPaletteOp);
    if (changed && !pointIntoRunningPalette(box)) {
        *at++ = static_cast<unsigned char>(kind);
        for (int i = 0; i < entries; ++i) {
            at = putColor(at, box.colors[i]);
            // As the reader holds it: an unused entry travels as black.
            previousPalette[i] = box.colors[i] & kRgbMask;
        }
    } else {
        *at++ = static_cast<unsigned char>(kind + OP_1_COLORS_NOPAL - OP_1_COLOR);
    }

    packIndices(box.indices, bits, at);
    commit(at + indexBytes(kind));
    lastOp = static_cast<unsigned char>(kind);
}

void GridEncoder::encodeBoxXColorsJPG(Box& box) {
    // The scan goes straight behind its op code and length.
    unsigned char* at = reserve(3 + jpegEncoder.rawRoom());
    const int length = jpegEncoder.encodeRawTo(box.data(), box.stride(), at + 3);
    if (length <= 0 || length > kMaxCount2)
        throw std::length_error("JPEG scan does not fit op 6");
    at[0] = OP_X_COLORS_JPEG;
    putUint16(at + 1, length);
    commit(at + 3 + length);
    lastOp = OP_X_COLORS_JPEG;
}

void GridEncoder::encodeBoxXColorsRaw(Box& box) {
    unsigned char* at = reserve(1 + 3 * kBoxPixels);
    *at++ = OP_X_COLORS_RAW;
    const unsigned int* pixels = box.data();
    for (int i = 0; i < kBoxPixels; ++i)
        at = putColor(at, pixels[i]);
    commit(at);
    lastOp = OP_X_COLORS_RAW;
}

void GridEncoder::encodeSkip(int n) {
    if (n <= 0)
        return;
    // Extend the skip just written when it can take all n boxes.
    if (lastOp == OP_SKIP || lastOp == OP_SKIP_MUL || lastOp == OP_SKIP_MUL_EXT) {
        const unsigned char* end = output.items + output.count;
        const int opLength = lastOp == OP_SKIP ? 1 : (lastOp == OP_SKIP_MUL ? 2 : 3);
        const int have = lastOp == OP_SKIP       ? 1
                         : lastOp == OP_SKIP_MUL ? end[-1]
                                                 : getUint16(end - 2);
        const int total = have + n;
        if (total <= kMaxCount2) {
            reserve(2);
            unsigned char* op = output.items + output.count - opLength;
            if (total <= kMaxCount1) {
                op[0] = OP_SKIP_MUL;
                op[1] = static_cast<unsigned char>(total);
                commit(op + 2);
                lastOp = OP_SKIP_MUL;
            } else {
                op[0] = OP_SKIP_MUL_EXT;
                putUint16(op + 1, total);
                commit(op + 3);
                lastOp = OP_SKIP_MUL_EXT;
            }
            return;
        }
    }
    // New ops; a skip longer than one op can count chains further ops.
    while (n > 0) {
        const int take = std::min(n, kMaxCount2);
        unsigned char* at = reserve(3);
        if (take == 1) {
            *at++ = OP_SKIP;
            lastOp = OP_SKIP;
        } else if (take <= kMaxCount1) {
            *at++ = OP_SKIP_MUL;
            *at++ = static_cast<unsigned char>(take);
            lastOp = OP_SKIP_MUL;
        } else {
            *at++ = OP_SKIP_MUL_EXT;
            putUint16(at, take);
            at += 2;
            lastOp = OP_SKIP_MUL_EXT;
        }
        commit(at);
        n -= take;
    }
}
