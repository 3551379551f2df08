#pragma once

#include "runtime/array.h"

// The picture type of the whole program: a block of 32-bit pixels (red in bits 16..23, green in
// 8..15, blue in 0..7; the top byte means nothing) with its width and height. Rows are stored top
// row first without padding.
//
// Almost every operation is a static function over a raw buffer (pointer, width, height), so the
// same code serves a frame's own pixels, a box, a scratch buffer or the bits of a desktop image.
// Operations never report errors: null pointers and empty sizes make them do nothing, and the
// caller guarantees that every buffer holds the pixels its stated size needs.
//
// Top byte: operations that compute a pixel write 0 there; operations that move pixels (copies,
// flips, clear, nearest-sample scaling) carry it through; drawing writes colours as given.
class VideoFrame {
public:
    Array<unsigned int, int> pixels;
    // Scratch space of the member resampling and rotation operations; its storage only grows, so
    // a stream of frames of one size allocates nothing after the first.
    Array<unsigned int, int> tempPixels;
    int width = 0;
    int height = 0;

    VideoFrame() = default;
    virtual ~VideoFrame() = default;
    VideoFrame(const VideoFrame&) = default;
    VideoFrame& operator=(const VideoFrame&) = default;

    // ---- Storage, copies and conversions ----

    // Takes a copy of w x h pixels and that size; nothing when src is null.
    void setPixels(const unsigned int* src, int w, int h);
    // Writes the colour, top byte included, into every pixel.
    void clear(unsigned int colour);
    // Gives the frame w x h pixels of the colour, unless it has that size and its pixels already:
    // then they stay as they are.
    void ensureSize(int w, int h, unsigned int colour);

    static unsigned int getPixel(const unsigned int* buffer, int w, int h, int x, int y);
    static void setPixel(unsigned int* buffer, int w, int h, int x, int y, unsigned int colour);

    // Copies the copyWidth x copyHeight block at (srcX, srcY) of the source to (dstX, dstY) of the
    // destination, clipped against both buffers.
    static void copy(unsigned int* dst, int dstWidth, int dstHeight, const unsigned int* src,
                     int srcWidth, int srcHeight, int dstX, int dstY, int copyWidth, int copyHeight,
                     int srcX, int srcY);

    static void flipXAxis(unsigned int* buffer, int w, int h);
    static void flipYAxis(unsigned int* buffer, int w, int h);

    // Turns a bottom-up device bitmap (16-bit RGB565, 24-bit BGR, 32-bit, or YUY2 when the
    // compression code is kCompressionYUY2 at 16 bits) into top-down pixels.
    static constexpr int kCompressionYUY2 = 0x32595559;
    static void setBitmapPixels(const unsigned char* data, int w, int h, unsigned char bitsPerPixel,
                                int compression, Array<unsigned int, int>& out);

    // Packed YUY2 (Y0 U Y1 V per pixel pair) to and from pixels; both turn the picture upside
    // down. convertRGBtoYUY2 reads its pixels with red in the low byte and blue in bits 16..23.
    static void convertYUY2toRGB(const unsigned char* data, unsigned int* out, int w, int h);
    static void convertRGBtoYUY2(const unsigned int* pixels, unsigned char* out, int w, int h);

    // Three bytes per pixel: red, green, blue (BGR: blue, green, red).
    void compactFrame(ByteArray& out) const;
    void compactFrameBGR(ByteArray& out) const;
    void uncompactFrame(const unsigned char* data, int w, int h);
    static void compactFrame(const unsigned int* pixels, int w, int h, ByteArray& out);
    static void compactFrameBGR(const unsigned int* pixels, int w, int h, ByteArray& out);
    static void uncompactFrame(const unsigned char* data, int w, int h,
                               Array<unsigned int, int>& out);

    // ---- Scaling ----

    // Rescales the picture to the new size.
    void stretchPixels(int newWidth, int newHeight);
    // Scales an outside w x h picture into the frame at the frame's current size.
    void stretchPixels(const unsigned int* src, int w, int h);
    // Same size: copy; wider: smooth zoom; narrower: area-averaging shrink below 60 % of the
    // width, smooth zoom from 60 % on. Only the widths decide.
    static void stretchPixels(const unsigned int* src, int srcWidth, int srcHeight,
                              unsigned int* dst, int dstWidth, int dstHeight);
    // 16.16 fixed-point rescaling, nearest sample or bilinear.
    static void zoom(const unsigned int* src, int srcWidth, int srcHeight, unsigned int* dst,
                     int dstWidth, int dstHeight, bool smooth);
    // Each destination pixel is the channel average of a block of source pixels.
    static void shrinkPixels(const unsigned int* src, int srcWidth, int srcHeight,
                             unsigned int* dst, int dstWidth, int dstHeight);
    // Halves the picture by averaging 2 x 2 blocks; an odd last row or column is dropped.
    void shrinkHalf();
    static void shrinkHalf(unsigned int* dst, const unsigned int* src, int w, int h);

    // Colour reductions of the presenter's screen filter.
    static void decreaseColors15bit(unsigned int* buffer, int w, int h);
    static void decreaseColors12bit(unsigned int* buffer, int w, int h);
    static void decreaseColors9bit(unsigned int* buffer, int w, int h);
    static void makeGray16Levels(unsigned int* buffer, int w, int h);

    // ---- Drawing (pixels beyond an edge are clipped, clamped or stop the shape, as noted) ----

    static void hLine(unsigned int* buffer, int w, int h, int x0, int x1, int y,
                      unsigned int colour);
    static void vLine(unsigned int* buffer, int w, int h, int y0, int y1, int x,
                      unsigned int colour);
    static void line(unsigned int* buffer, int w, int h, int x0, int y0, int x1, int y1,
                     unsigned int colour);
    static void rectangle(unsigned int* buffer, int w, int h, int x0, int y0, int x1, int y1,
                          unsigned int colour);
    // Filled rectangle; both corners are clamped into the buffer first.
    static void bar(unsigned int* buffer, int w, int h, int x0, int y0, int x1, int y1,
                    unsigned int colour);
    // Outlines stop at the first point outside the buffer; filled shapes are clipped.
    static void circle(unsigned int* buffer, int w, int h, int cx, int cy, int r,
                       unsigned int colour, bool filled);
    static void _circle(unsigned int* buffer, int w, int h, int cx, int cy, int r,
                        unsigned int colour, bool filled);
    static void rasterCircle(unsigned int* buffer, int w, int h, int cx, int cy, int r,
                             unsigned int colour, bool filled);
    static void rasterCircle2(unsigned int* buffer, int w, int h, int cx, int cy, int r,
                              unsigned int colour, bool filled);
    static void ellipse(unsigned int* buffer, int w, int h, int x0, int y0, int x1, int y1,
                        unsigned int colour, bool filled);

    // Flood fill of the 4-connected area that has the colour found at (x, y).
    struct FillPoint {
        int x;
        int y;
    };
    static constexpr int kFloodFillStackSize = 70000;
    static void fill(unsigned int* buffer, int w, int h, int x, int y, unsigned int colour);
    // Helpers over a stack of kFloodFillStackSize points used from index 1 upwards.
    static bool floodFillPush(FillPoint* stack, int& top, int x, int y);
    static bool floodFillPop(FillPoint* stack, int& top, int& x, int& y);
    // The fill's engine; its stack (kFloodFillStackSize points) is used from index `top` upwards.
    static void scanLineFloodFill(unsigned int* buffer, int w, int h, FillPoint* stack, int& top,
                                  int x, int y, unsigned int newColour, unsigned int oldColour);

    // ---- Bitmap text: an 8 x 9 cell font for codes 32..127 and a 5 x 7 digit font ----

    // Rows of 8 cells, '#' set; column 7 is the spacing column, rows 7 and 8 the descenders.
    static const char s_font[96][9][9];
    // One byte per cell (1 set), 7 rows of 5, digit after digit.
    static const unsigned char NUMBERS[10 * 35];

    static void drawChar(VideoFrame* frame, int x, int y, char ch, unsigned int colour, int scale);
    static void drawText(VideoFrame* frame, int x, int y, const char* text, unsigned int colour,
                         int scale);
    static void drawTextOutline(VideoFrame* frame, int x, int y, const char* text,
                                unsigned int colour, unsigned int outlineColour, int scale);
    static void drawNumber(VideoFrame* frame, int x, int y, int value, unsigned int colour,
                           int scale);
    // The outline is white.
    static void drawNumberOutline(VideoFrame* frame, int x, int y, int value, unsigned int colour,
                                  int scale);
    static void drawSingleNumber(VideoFrame* frame, int x, int y, int digit, unsigned int colour);
    static void drawSingleNumber2(VideoFrame* frame, int x, int y, int digit, unsigned int colour,
                                  int scale);
    void drawChar(int x, int y, char ch, unsigned int colour, int scale);
    void drawText(int x, int y, const char* text, unsigned int colour, int scale);
    void drawTextOutline(int x, int y, const char* text, unsigned int colour,
                         unsigned int outlineColour, int scale);
    void drawNumber(int x, int y, int value, unsigned int colour, int scale);
    // Always at scale 1.
    void drawNumberOutline(int x, int y, int value, unsigned int colour);

    // ---- Filters (in place over w x h pixels) ----

    static const int VALUES_6BPP[4];
    static const int VALUES_9BPP[8];
    static const unsigned char DITHERS_UP[16][4];
    static const unsigned char DITHERS_UM[16][4];
    static const unsigned char DITHERS_DM[16][4];
    static const unsigned char DITHERS_DN[16][4];

    static void makeGray(unsigned int* buffer, int w, int h);
    static void makeGray4Levels(unsigned int* buffer, int w, int h);
    static void makeGray8Levels(unsigned int* buffer, int w, int h);
    static void makeSepia(unsigned int* buffer, int w, int h);
    static void makeColorSepia(unsigned int* buffer, int w, int h);
    static void makeLineArt(unsigned int* buffer, int w, int h);
    static void make3bppColor(unsigned int* buffer, int w, int h);
    static void make6bppColor(unsigned int* buffer, int w, int h);
    static void make9bppColor(unsigned int* buffer, int w, int h);
    static void makeBrightness(unsigned int* buffer, int w, int h, int delta);
    // 100 leaves the picture as it is; 0 makes it all mid-grey.
    static void makeContrast(unsigned int* buffer, int w, int h, int percent);
    static void makeGamma(unsigned int* buffer, int w, int h, double gamma);
    static void discretize(unsigned int* buffer, int w, int h, int step);

    // Ordered dither with a 4 x 4 pattern per level: 0xFFFFFF or 0 (255 or 0 for a grey value).
    static unsigned int ditherPixel(int x, int y, unsigned int pixel);
    static int ditherGrayValue(int x, int y, int grey);
    static void makeDither(unsigned int* buffer, int w, int h);
    static void makeRGBDither(unsigned int* buffer, int w, int h);
    // Floyd-Steinberg error diffusion.
    static void makeFSDither(unsigned int* buffer, int w, int h);
    static void make6bppFSDither(unsigned int* buffer, int w, int h);
    static void make9bppFSDither(unsigned int* buffer, int w, int h);
    static void makeFSRGBDither(unsigned int* buffer, int w, int h);

    // 3 x 3 blur: weight centreWeight for the pixel itself, 2 for direct and 1 for diagonal
    // neighbours. Nothing for a negative weight.
    static void blur(unsigned int* buffer, int w, int h, int centreWeight);

    // ---- Rotation ----

    // The odd quarter turns leave an h-wide, w-high picture in the buffer.
    static void rotate90(unsigned int* buffer, int w, int h);
    static void rotate180(unsigned int* buffer, int w, int h);
    static void rotate270(unsigned int* buffer, int w, int h);
    // Size that holds a w x h picture rotated by the angle (radians); outputs untouched for an
    // empty picture.
    static void calcRotationDestSize(int w, int h, float angle, int& widthOut, int& heightOut);
    // Rotates the w x h picture about its centre into the destination, which takes the size of
    // calcRotationDestSize; uncovered pixels get the background colour.
    static void rotate(const unsigned int* src, int w, int h, VideoFrame* destination, float angle,
                       int background, bool smooth);
    void rotate(float angle, int background, bool smooth);
    static float max4(float a, float b, float c, float d);

    // ---- Difference maps ----
    //
    // A difference list holds runs one after another: start index, length n, then n pixels.
    // Its packed form: 3 bytes start and 2 bytes length (big-endian), then red, green, blue per
    // pixel.

    // Lists the runs in which newFrame differs from the reference by more than the threshold in
    // some channel, merging runs that lie close together. Pixels within the threshold are set to
    // the reference's value in newFrame, so newFrame ends up as a receiver rebuilds it.
    static void calcDifferences(const VideoFrame* reference, VideoFrame* newFrame,
                                Array<int, int>& out, int threshold);
    void calcDifferences(VideoFrame* newFrame, Array<int, int>& out, int threshold) const;
    // Runs of pixels whose 32-bit values differ; newFrame is left alone.
    static void calcDifferencesStrict(const VideoFrame* reference, const VideoFrame* newFrame,
                                      Array<int, int>& out);
    void calcDifferencesStrict(const VideoFrame* newFrame, Array<int, int>& out) const;
    // Apply a list to the frame, or OR the mask into the pixels it covers. Runs that do not fit
    // the frame or the list end the walk.
    void mergeDifferences(const int* list, int count);
    void lightenDifferences(const int* list, int count, int mask);
    static void compactDifferences(const int* list, int count, ByteArray& out);
    // Unpacks as many whole runs as the bytes hold; a cut-off run at the end is dropped.
    static void uncompactDifferences(const unsigned char* data, int length, Array<int, int>& out);

    // ---- Further resampling ----

    // Nearest-sample shrink of the frame itself.
    void shrinkFast(int newWidth, int newHeight);
    static void shrinkPixelsF(const unsigned int* src, int srcWidth, int srcHeight,
                              unsigned int* dst, int dstWidth, int dstHeight);
    static void enlargePixels(const unsigned int* src, int srcWidth, int srcHeight,
                              unsigned int* dst, int dstWidth, int dstHeight);
    // Floating-point cells: the cell's first source pixel, or a running average.
    static void shrinkPixelsQF(const unsigned int* src, int srcWidth, int srcHeight,
                               unsigned int* dst, int dstWidth, int dstHeight);
    static void shrinkPixelsM(const unsigned int* src, int srcWidth, int srcHeight,
                              unsigned int* dst, int dstWidth, int dstHeight);
    // Running average over the cells of shrinkPixels.
    static void shrinkPixelsMediumQ(const unsigned int* src, int srcWidth, int srcHeight,
                                    unsigned int* dst, int dstWidth, int dstHeight);
    // Box filter with floating-point block bounds; only for 0 < dstWidth < srcWidth.
    static void shrinkPixelsQ(const unsigned int* src, int srcWidth, int srcHeight,
                              unsigned int* dst, int dstWidth, int dstHeight);
    // Bresenham scalers: nearest sample, or smoothed between neighbouring source pixels.
    static void ScaleLine(unsigned int* dst, const unsigned int* src, int srcLength, int dstLength);
    static void ScaleRect(unsigned int* dst, const unsigned int* src, int srcWidth, int srcHeight,
                          int dstWidth, int dstHeight);
    static void ScaleLineAvg(const unsigned int* src, int srcLength, unsigned int* dst,
                             int dstLength);
    static void ScaleRectAvg(const unsigned int* src, int srcWidth, int srcHeight,
                             unsigned int* dst, int dstWidth, int dstHeight);
};
