/*
 * Decodes a chunk of single-byte op codes and their operands into 16 by 16 boxes, laid out in
 * raster order over a grid that decodeScreen sets up, and reports each box to the listener. decode
 * does nothing until decodeScreen has given the grid columns and rows. Palette ops fill a shared
 * palette that later NOPAL ops reuse. Solid boxes come from a BoxCache, other kinds are built in
 * boxFrame, and a run op reports one frame once for each box it covers. Optional tints and outline
 * marks show each box's kind.
 */
#include "codec/griddecoder.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "codec/jpegtables.h"
#include "runtime/convert.h"
#include "runtime/log.h"

using namespace GridStream;

namespace {

// This quality applies only until screen info sets the decoder's parameters.
constexpr int kJpegQuality = 70;
// This tint value means colourization is off. decodeJpeg checks for it to take its direct path.
constexpr unsigned int kNoTint = 0xFF000000u;
// JPEG boxes use the tint in the last kind slot.
constexpr int kJpegTintIndex = kKindCount - 1;
// The JPEG decoder primes its bit reader with four bytes; shorter scans are not a box.
constexpr int kMinJpegScan = 4;

// Each tint is ORed into the decoded palette colours of its kind, so a debug tint forces some
// channels to full.
const unsigned int kDebugTints[kKindCount] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu,
                                              0xFFFFFF00u, 0xFF00FFFFu, 0xFFE0C0A0u};

// Corner marks: the corner pixel and its two neighbours along each edge, in every corner.
const int kCornerMarks[] = {0,   1,   2,   16,  32,  13,  14,  15,  31,  47,
                            208, 224, 240, 241, 242, 223, 239, 253, 254, 255};
// The four pixels diagonal to the box centre, at rows and columns 7 and 9.
const int kCentreMarks[] = {7 * 16 + 7, 7 * 16 + 9, 9 * 16 + 7, 9 * 16 + 9};

// A palette op and its NOPAL variant share one outline colour. The default covers 16-colour, JPEG
// and raw boxes.
unsigned int outlineColor(int op) {
    switch (op) {
    case OP_1_COLOR:
    case OP_1_COLORS_NOPAL:
        return 0x00FF00;
    case OP_1_COLOR_MUL:
    case OP_1_COLOR_MUL_NOPAL:
        return 0xA0A0A0;
    case OP_1_COLOR_MUL_EXT:
    case OP_1_COLOR_MUL_EXT_NOPAL:
        return 0xD0D0D0;
    case OP_2_COLORS:
    case OP_2_COLORS_NOPAL:
        return 0x00A0A0;
    case OP_4_COLORS:
    case OP_4_COLORS_NOPAL:
        return 0x0000D0;
    case OP_8_COLORS:
    case OP_8_COLORS_NOPAL:
        return 0xD00000;
    default:
        return 0xA000A0;
    }
}

// A chunk ends where an op's operands would run past its end.
struct TruncatedOp {
    int op;
};

} // namespace

GridDecoder::GridDecoder() {
    reset();
}

void GridDecoder::enableDebugBoxColorization(bool on) {
    // Tints change only boxes decoded after the call.
    tinting = on;
    for (int i = 0; i < kKindCount; ++i)
        tints[i] = on ? kDebugTints[i] : kNoTint;
}

void GridDecoder::reset() {
    // The current colourization choice carries over a reset.
    enableDebugBoxColorization(tinting);
    boxFrame.ensureSize(kBoxSize, kBoxSize, 0);
    // A zero grid makes decode return at once until new screen info arrives.
    width = height = columns = rows = 0;
    streaming = false;
    clearColors();
    jpegDecoder.setRawImageFormat(kJpegQuality, kBoxSize, kBoxSize);
    scale = JPEGTables::scaleForQuality(kJpegQuality);
    cache.allocate(BoxCache::kDefaultSlots);
    cachedFrame = nullptr;
    zoomPercent = 0;
}

void GridDecoder::clearColors() {
    // After a reset or new screen info, a NOPAL op reads these defined values and not a stale
    // palette.
    for (unsigned int& entry : palette)
        entry = kWireColorTop;
}

const unsigned char* GridDecoder::decodeParams(const unsigned char* bytes) {
    // Only the first byte is read. The returned pointer is past it, and decode does not use it.
    streaming = (bytes[0] & kFlagStreaming) != 0;
    return bytes + 1;
}

void GridDecoder::decodeScreen(const unsigned char* data, int length) {
    ScreenInfo info;
    // Screen info that cannot be read is dropped, and the previous grid stays in use.
    if (!info.read(data, length)) {
        logWarning(QStringLiteral("GridDecoder::decodeScreen: screen info of %1 bytes dropped")
                       .arg(length));
        return;
    }
    clearColors();
    const bool sizeChanged = info.width != width || info.height != height;
    width = info.width;
    height = info.height;
    jpegDecoder.setDecoderParams(info.scale, kBoxSize, kBoxSize);
    scale = info.scale;
    zoomPercent = info.zoomPercent;
    // The counts are rounded up: width 1366 gives 86 columns, the last one 6 pixels wide.
    columns = (width + kBoxSize - 1) / kBoxSize;
    rows = (height + kBoxSize - 1) / kBoxSize;
    // The listener hears of the size only when it changes. The palette is cleared on every screen
    // info.
    if (listener && sizeChanged)
        listener->onScreenDimension(width, height);
}

void GridDecoder::decode(const unsigned char* data, int length) {
    if (columns == 0 || rows == 0 || !data || length <= 0)
        return;
    const unsigned char* p = data;
    const unsigned char* const end = data + length;
    // Each chunk starts again at the first box of the grid.
    position = 0;
    // Takes n operand bytes; a chunk cut inside an op ends there.
    auto take = [&](int op, int n) {
        // Throwing leaves the loop. The boxes already emitted stay reported.
        if (end - p < n)
            throw TruncatedOp{op};
        const unsigned char* at = p;
        p += n;
        return at;
    };
    try {
        while (p < end) {
            const int op = *p++;
            // Cleared for each op, so a solid box's cached frame is never reported for a later op.
            cachedFrame = nullptr;
            switch (op) {
            case OP_STREAM_HEADER:
                decodeParams(take(op, 1));
                // A stream header also clears the palette.
                clearColors();
                break;
            case OP_RESET:
                position = 0;
                break;
            case OP_SKIP:
                skipBoxes(1);
                break;
            case OP_SKIP_MUL:
                skipBoxes(*take(op, 1));
                break;
            case OP_SKIP_MUL_EXT:
                skipBoxes(getUint16(take(op, 2)));
                break;
            case OP_1_COLOR:
            case OP_1_COLOR_MUL:
            case OP_1_COLOR_MUL_EXT:
                // The palette form stores its colour in entry 0, then falls through to share the
                // run handling with the NOPAL forms, which reuse that entry.
                palette[0] = kWireColorTop | getColor(take(op, 3)) | tints[0];
                [[fallthrough]];
            case OP_1_COLORS_NOPAL:
            case OP_1_COLOR_MUL_NOPAL:
            case OP_1_COLOR_MUL_EXT_NOPAL: {
                // Runs carry a 1-byte (41, 42) or 2-byte (43, 44) count.
                int count = 1;
                if (op == OP_1_COLOR_MUL || op == OP_1_COLOR_MUL_NOPAL) {
                    count = *take(op, 1);
                } else if (op == OP_1_COLOR_MUL_EXT || op == OP_1_COLOR_MUL_EXT_NOPAL) {
                    count = getUint16(take(op, 2));
                }
                decodeSolid(palette[0], op);
                // A count of 0 still emits one box, because emitBox raises it to 1.
                emitBox(count);
                break;
            }
            case OP_2_COLORS:
            case OP_4_COLORS:
            case OP_8_COLORS:
            case OP_16_COLORS: {
                // The op code serves as the kind here: it sets the palette size, the tint slot
                // (kind - 1) and the packed index length.
                const int kind = op;
                const int entries = paletteEntries(kind);
                const unsigned char* colors = take(op, 3 * entries);
                const unsigned char* packed = take(op, indexBytes(kind));
                for (int i = 0; i < entries; ++i)
                    palette[i] = kWireColorTop | getColor(colors + 3 * i) | tints[kind - 1];
                decodePalette(packed, kind);
                markOutline(op);
                emitBox(1);
                break;
            }
            case OP_2_COLORS_NOPAL:
            case OP_4_COLORS_NOPAL:
            case OP_8_COLORS_NOPAL:
            case OP_16_COLORS_NOPAL: {
                // The kind comes from the fixed offset between the NOPAL codes and the palette
                // codes, so both families must stay numbered in parallel.
                const int kind = op - (OP_1_COLORS_NOPAL - OP_1_COLOR);
                decodePalette(take(op, indexBytes(kind)), kind);
                markOutline(op);
                emitBox(1);
                break;
            }
            case OP_X_COLORS_JPEG: {
                const int scanLength = getUint16(take(op, 2));
                // A scan too short to prime the bit reader ends the chunk like a cut op.
                if (scanLength < kMinJpegScan)
                    throw TruncatedOp{op};
                decodeJpeg(take(op, scanLength), scanLength);
                emitBox(1);
                break;
            }
            case OP_X_COLORS_RAW:
                // A raw box carries three bytes for each of its 256 pixels.
                decodeRaw(take(op, 3 * kBoxPixels));
                emitBox(1);
                break;
            default:
                // Codes the format does not define are single bytes that move nothing.
                break;
            }
        }
    } catch (const TruncatedOp& cut) {
        logWarning(QStringLiteral("GridDecoder::decode: op %1 cut off at byte %2 of %3, rest "
                                  "of the chunk dropped")
                       .arg(cut.op)
                       .arg(p - data)
                       .arg(length));
    } catch (...) {
        logInfo(QStringLiteral("Crash in GridDecoder::decode"));
    }
    // No cached frame outlives a chunk. In streaming mode the listener hears of the pass even when
    // the chunk was cut.
    cachedFrame = nullptr;
    if (listener && streaming)
        listener->onDecodePassCompleted();
}

void GridDecoder::skipBoxes(int count) {
    // The product is formed in long long, so a large grid cannot overflow it. Skips stop at the
    // end of the grid.
    const long long total = static_cast<long long>(columns) * rows;
    position += count;
    if (position > total)
        position = total;
}

void GridDecoder::emitBox(int count) {
    const long long total = static_cast<long long>(columns) * rows;
    if (count < 1)
        count = 1;
    long long last = position + count;
    // A run is clamped at the end of the grid, and position advances even without a listener.
    if (last > total)
        last = total;
    if (listener) {
        VideoFrame* frame = cachedFrame ? cachedFrame : &boxFrame;
        const int restRight = width % kBoxSize;
        const int restBottom = height % kBoxSize;
        for (long long at = position; at < last; ++at) {
            const int column = static_cast<int>(at % columns);
            const int row = static_cast<int>(at / columns);
            // Only the last column and row are partial: width 1366 gives restRight 6, so boxes in
            // column 85 are 6 wide. A width that is a multiple of 16 gives full boxes.
            const int w = column == columns - 1 && restRight ? restRight : kBoxSize;
            const int h = row == rows - 1 && restBottom ? restBottom : kBoxSize;
            listener->onBoxDecoded(frame, column * kBoxSize, row * kBoxSize, w, h);
        }
    }
    position = last;
}

void GridDecoder::decodeSolid(unsigned int color, int op) {
    // In outline mode the box is built in boxFrame, so the marks never change the cached frame
    // that other boxes share.
    if (outlining) {
        boxFrame.clear(color);
        markOutline(op);
        cachedFrame = nullptr;
        return;
    }
    cachedFrame = cache.lookup(color);
}

namespace {

// Unpacks and looks up in one pass: the colours are ordered by the reversed index first, so a
// field of the packed word picks its colour directly, and the width known at compile time lets
// each group of eight pixels unroll.
template <int Bits>
void mapPackedIndices(const unsigned char* packed, const unsigned int* palette,
                      unsigned int* out) {
    constexpr unsigned int kMask = (1u << Bits) - 1;
    unsigned int byField[kMask + 1];
    const unsigned char* reversed = reversedIndices.of[Bits];
    for (unsigned int field = 0; field <= kMask; ++field)
        byField[field] = palette[reversed[field]];
    // Each group of 8 pixels takes Bits bytes, put together little-endian with the first pixel in
    // the low bits: with Bits 2 that is 2 bytes per group, 64 bytes for the box.
    for (int group = 0; group < kBoxPixels; group += 8, packed += Bits) {
        unsigned int word = 0;
        for (int b = 0; b < Bits; ++b)
            word |= static_cast<unsigned int>(packed[b]) << (8 * b);
        for (int i = 0; i < 8; ++i)
            out[group + i] = byField[(word >> (Bits * i)) & kMask];
    }
}

} // namespace

void GridDecoder::decodePalette(const unsigned char* packed, int kind) {
    unsigned int* out = boxFrame.pixels.items;
    switch (indexBits(kind)) {
    case 1:
        mapPackedIndices<1>(packed, palette, out);
        break;
    case 2:
        mapPackedIndices<2>(packed, palette, out);
        break;
    case 3:
        mapPackedIndices<3>(packed, palette, out);
        break;
    // Any index width other than 1, 2 or 3 takes the 4-bit path.
    default:
        mapPackedIndices<4>(packed, palette, out);
        break;
    }
}

void GridDecoder::decodeJpeg(const unsigned char* scan, int length) {
    unsigned int* out = boxFrame.pixels.items;
    const unsigned int tint = tints[kJpegTintIndex];
    if (tint == kNoTint) {
        // Straight into the box: no copy of the decoder's image, the opaque top set as it goes.
        const int n = jpegDecoder.decodeRawInto(scan, length, out, kBoxPixels, kWireColorTop);
        // Pixels the decoder did not produce are filled with kWireColorTop, so the box never keeps
        // pixels from an earlier box.
        std::fill(out + n, out + kBoxPixels, kWireColorTop);
        return;
    }
    jpegDecoder.decodeRaw(scan, length, jpegPixels);
    const int n = jpegPixels.getCount() < kBoxPixels ? jpegPixels.getCount() : kBoxPixels;
    for (int i = 0; i < n; ++i) {
        const unsigned int pixel = static_cast<unsigned int>(jpegPixels[i]) & kRgbMask;
        unsigned int blended = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const unsigned int t = (tint >> shift) & 0xFF;
            const unsigned int c = (pixel >> shift) & 0xFF;
            // Each channel is weighted two thirds image and one third tint: tint 255 over image 0
            // gives 85. Only the three colour bytes are blended.
            blended |= ((t + 2 * c) / 3) << shift;
        }
        out[i] = blended;
    }
    for (int i = n; i < kBoxPixels; ++i)
        out[i] = kWireColorTop;
}

void GridDecoder::decodeRaw(const unsigned char* pixels) {
    unsigned int* out = boxFrame.pixels.items;
    for (int i = 0; i < kBoxPixels; ++i)
        out[i] = kWireColorTop | getColor(pixels + 3 * i);
}

void GridDecoder::markOutline(int op) {
    if (!outlining)
        return;
    // Centre marks go on ops in the OP_1_COLOR to OP_16_COLORS range and on the two
    // colour-carrying run ops. NOPAL boxes get corner marks only.
    const bool carriesColors = op >= OP_1_COLOR && op <= OP_16_COLORS;
    mark_box(&boxFrame, outlineColor(op),
             carriesColors || op == OP_1_COLOR_MUL || op == OP_1_COLOR_MUL_EXT);
}

// Only the op decides the name. JPEG and raw boxes both show as X_COLORS, and any other code, the
// stream header included, shows as UNKNOWN.
QString GridDecoder::printDebugInfo(int op, int /*first*/, int /*second*/) {
    switch (op) {
    case OP_SKIP:
        return QStringLiteral("SKIP");
    case OP_SKIP_MUL:
        return QStringLiteral("SKIP_MUL");
    case OP_SKIP_MUL_EXT:
        return QStringLiteral("SKIP_MUL_EXT");
    case OP_1_COLOR:
        return QStringLiteral("1_COLOR");
    case OP_1_COLORS_NOPAL:
        return QStringLiteral("1_COLORS_NOPAL");
    case OP_1_COLOR_MUL:
        return QStringLiteral("1_COLOR_MUL");
    case OP_1_COLOR_MUL_NOPAL:
        return QStringLiteral("1_COLOR_MUL_NOPAL");
    case OP_1_COLOR_MUL_EXT:
        return QStringLiteral("1_COLOR_MUL_EXT");
    case OP_1_COLOR_MUL_EXT_NOPAL:
        return QStringLiteral("1_COLOR_MUL_EXT_NOPAL");
    case OP_2_COLORS:
        return QStringLiteral("2_COLORS");
    case OP_2_COLORS_NOPAL:
        return QStringLiteral("2_COLORS_NOPAL");
    case OP_4_COLORS:
        return QStringLiteral("4_COLORS");
    case OP_4_COLORS_NOPAL:
        return QStringLiteral("4_COLORS_NOPAL");
    case OP_8_COLORS:
        return QStringLiteral("8_COLORS");
    case OP_8_COLORS_NOPAL:
        return QStringLiteral("8_COLORS_NOPAL");
    case OP_16_COLORS:
        return QStringLiteral("16_COLORS");
    case OP_16_COLORS_NOPAL:
        return QStringLiteral("16_COLORS_NOPAL");
    case OP_X_COLORS_JPEG:
    case OP_X_COLORS_RAW:
        return QStringLiteral("X_COLORS");
    case OP_RESET:
        return QStringLiteral("RESET");
    default:
        return QStringLiteral("UNKNOWN");
    }
}

String color2hexStr(unsigned int color) {
    // Six hex digits in red, green, blue order. The top byte is dropped.
    String text = Convert::byte2hexString(static_cast<unsigned char>(color >> 16));
    text += Convert::byte2hexString(static_cast<unsigned char>(color >> 8));
    text += Convert::byte2hexString(static_cast<unsigned char>(color));
    return text;
}

void box_setPixel(VideoFrame* frame, int row, int column, unsigned int value) {
    // Positions outside the box, and frames smaller than one box, are ignored.
    if (!frame || row < 0 || column < 0 || row >= kBoxSize || column >= kBoxSize ||
        frame->pixels.getCount() < kBoxPixels)
        return;
    // Pixels are in row-major order with a stride of kBoxSize.
    frame->pixels[row * kBoxSize + column] = value;
}

void mark_box(VideoFrame* frame, unsigned int color, bool centre) {
    // Each index is split into row and column for a 16-wide box: 47 is row 2, column 15.
    for (int index : kCornerMarks)
        box_setPixel(frame, index / kBoxSize, index % kBoxSize, color);
    if (centre)
        for (int index : kCentreMarks)
            box_setPixel(frame, index / kBoxSize, index % kBoxSize, color);
}

void setScreen(VideoFrame*) {}
