#pragma once

#include <QRect>

#include "codec/box.h"
#include "codec/iencoder.h"
#include "codec/jpegencoder.h"
#include "codec/screenmap.h"
#include "runtime/array.h"

// The box-grid screen encoder. It keeps the picture it sent last, compares every 16 by 16 box of a
// new frame with it, and writes the changed boxes as one stream in six passes, one per box kind,
// each box with the cheapest op: runs of solid boxes, reuse of the running palette, packed
// palette indices, and a raw JPEG scan for boxes of more than 16 colours.
//
// Whole streams reach the listener through onEncodingEnd. With streaming on, the stream is cut
// into chunks once the output reaches the flush threshold after a box; each chunk goes out through
// onDataEncoded and the next one starts with a skip to the box after the cut.
class GridEncoder : public IEncoder {
public:
    static constexpr int kDefaultQuality = 90;
    static constexpr int kDefaultFlushThreshold = 20000;

    GridEncoder();

    int getID() override { return 3; }
    void setScreenDimension(int width, int height) override;
    bool checkDimension(int width, int height) override;
    bool isFirstPass() override { return screenMap.getCount() == 0; }
    void reset() override;
    // Encodes the area at (x, y) of the frame. The stream goes to the listener; `output` is not
    // written. The reader lays the boxes over the whole screen, so owners pass the whole frame.
    void encode(VideoFrame* frame, int x, int y, int width, int height,
                Array<unsigned char, int>& output) override;

    // Update rectangles (right and bottom inclusive) for the encodes that follow; not owned. None,
    // or an empty array, compares every box.
    void setUpdates(Array<QRect, int>* rectangles) {
        updates = rectangles;
        updatesOnly = false;
    }
    // The same, but only the boxes the rectangles touch are compared, none for an empty array:
    // for callers that know every other box is as it was sent.
    void setOnlyUpdates(Array<QRect, int>* rectangles) {
        updates = rectangles;
        updatesOnly = rectangles != nullptr;
    }

    // The picture sent last. Clearing it with 0xFF000000 before an encode sends every box.
    ScreenMap& getScreenMap() { return screenMap; }

    // JPEG quality in percent, read at the start of each encode.
    void setQuality(int percent) { quality = percent; }
    int getQuality() const { return quality; }
    // The JPEG scale byte that the next encode uses; the screen-info record carries it.
    int getScale() const { return JPEGTables::scaleForQuality(quality); }

    // Boxes of a kind (1 to 6) that the last encode found changed.
    int changedBoxes(int kind) const { return boxesOfKind[kind].getCount(); }

    void setStreaming(bool on) { streaming = on; }
    bool isStreaming() const { return streaming; }
    void setFlushThreshold(int bytes) { flushThreshold = bytes; }
    int getFlushThreshold() const { return flushThreshold; }

protected:
    // Appends op 6 for a box of more than 16 colours. Virtual so that a test can make it fail.
    virtual void encodeBoxXColorsJPG(Box& box);

    // Op writers over the output; each reserves its bytes before touching anything, so a failure
    // leaves the output as it was.
    void encodeHeader();
    void encodeBox1Colors(Box& box, bool withColor);
    void encodeBox1ColorExt(Box& box, bool paletteChanged);
    void encodeBoxPalette(Box& box, bool paletteChanged);
    void encodeBoxXColorsRaw(Box& box);
    void encodeSkip(int boxes);

private:
    void generateBoxMap(VideoFrame* frame, int x, int y, int width, int height);
    void markUpdates(int columns, int rows);
    void encodeBoxes(int kind);
    bool paletteChanged(const Box& box) const;
    // For a box of kinds 2 to 5 whose colours the running palette's first entries of its kind
    // all hold: true, with the box's indices rewritten to those entries.
    bool pointIntoRunningPalette(Box& box) const;

    // Room for n more output bytes; returns where they go. Set the count with commit().
    unsigned char* reserve(int n);
    void commit(unsigned char* end) { output.count = static_cast<int>(end - output.items); }
    void appendByte(unsigned char value) {
        unsigned char* at = reserve(1);
        *at = value;
        commit(at + 1);
    }

    ScreenMap screenMap;
    Array<Box, int> boxes;
    Array<unsigned char, int> dirtyMap;
    Array<QRect, int>* updates = nullptr;
    bool updatesOnly = false;
    Array<unsigned char, int> output;
    // Box numbers of the current encode by kind, in increasing order.
    Array<int, int> boxesOfKind[GridStream::kKindCount + 1];
    unsigned char lastOp = GridStream::kNoLastOp;
    unsigned int previousPalette[GridStream::kPaletteSize] = {};
    JPEGEncoder jpegEncoder;
    int quality = kDefaultQuality;
    bool streaming = false;
    int flushThreshold = kDefaultFlushThreshold;
    // Bytes of the current stream already handed on in chunks, for the trace.
    long long streamedBytes = 0;
};
