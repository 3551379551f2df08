#pragma once

#include <QString>

#include "codec/boxcache.h"
#include "codec/gridstream.h"
#include "codec/idecoder.h"
#include "codec/jpegdecoder.h"
#include "codec/videoframe.h"
#include "runtime/array.h"
#include "runtime/string.h"

// The box-grid screen decoder: reads the screen-info record and the chunks of the picture stream
// and hands every decoded box, with its place and visible size, to the listener.
//
// Colours read from the stream become 0xFFRRGGBB. Solid boxes come from a small cache of
// ready-made frames. Every operand is checked against the end of its chunk: a chunk whose op is
// cut off ends there, and boxes placed outside the grid are dropped.
class GridDecoder : public IDecoder {
public:
    GridDecoder();

    // Back to the start state: no screen size, black palette, empty cache, debug aids as set.
    void reset();
    // Reads a six-byte screen-info record; shorter records are dropped.
    void decodeScreen(const unsigned char* data, int length) override;
    // Decodes one chunk; nothing happens before the first screen-info record.
    void decode(const unsigned char* data, int length) override;

    // The streaming flag: set by the stream header, and by the owner around chunked pictures.
    void setStreaming(bool on) { streaming = on; }
    bool isStreaming() const { return streaming; }

    // Sets the running palette to black.
    void clearColors();
    // Takes the streaming flag from bit 0 of the first byte; returns the position after it.
    const unsigned char* decodeParams(const unsigned char* bytes);

    // Debug aids, off unless switched on: tint each box by its kind, mark each box's corners.
    void enableDebugBoxColorization(bool on);
    bool isEnabledDebugBoxColorization() const { return tinting; }
    void enableDebugBoxOutline(bool on) { outlining = on; }

    // The name of an op code ("UNKNOWN" for codes without one).
    static QString printDebugInfo(int op, int first, int second);

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getColumns() const { return columns; }
    int getRows() const { return rows; }
    int getScale() const { return scale; }
    int getZoomPercent() const { return zoomPercent; }
    const unsigned int* getPalette() const { return palette; }
    BoxCache& getCache() { return cache; }

private:
    // Hands the current box to the listener at `count` positions from the current one.
    void emitBox(int count);
    void skipBoxes(int count);
    void decodeSolid(unsigned int color, int kind);
    void decodePalette(const unsigned char* packed, int kind);
    void decodeJpeg(const unsigned char* scan, int length);
    void decodeRaw(const unsigned char* pixels);
    void markOutline(int op);

    bool tinting = false;
    bool outlining = false;
    // Tints of kinds 1 to 5 (ORed into colours) and of JPEG boxes (blended), index kind - 1.
    unsigned int tints[GridStream::kKindCount];
    unsigned int palette[GridStream::kPaletteSize];
    VideoFrame boxFrame;
    VideoFrame* cachedFrame = nullptr;
    int width = 0;
    int height = 0;
    int columns = 0;
    int rows = 0;
    int scale = 0;
    bool streaming = false;
    int zoomPercent = 0;
    // The position for this chunk, never beyond the box count (boxes there are dropped anyway).
    long long position = 0;
    Array<int, int> jpegPixels;
    JPEGDecoder jpegDecoder;
    BoxCache cache;
};

// The colour's red, green and blue as six hexadecimal digits, red first.
String color2hexStr(unsigned int color);
// Debug outline of a 16 by 16 frame: its corner marks and, with `centre`, the four centre marks.
void mark_box(VideoFrame* frame, unsigned int color, bool centre);
void box_setPixel(VideoFrame* frame, int row, int column, unsigned int value);
// Kept for callers of the debug aids; does nothing.
void setScreen(VideoFrame* frame);
