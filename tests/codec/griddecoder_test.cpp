/*
 * Checks the grid decoder against hand-built chunks. Each test feeds a six-byte screen record
 * through decodeScreen, then byte chunks through decode, and RecordingListener collects the
 * reported sizes, every box handed on with its place, and every completed pass. StreamBuilder
 * writes the chunks as op codes, their operands and three-byte colours. The screen record must
 * come first, because chunks before it draw nothing; it also blackens the palette, so tests that
 * change the scale or the tint send it again. BoxCache and the GridStream index packing are also
 * tested on their own.
 */
#include <set>

#include "codec/jpegdecoder.h"
#include "codec/jpegencoder.h"
#include "tests/codec/gridharness.h"

using namespace gridtest;

namespace {

// The opaque top byte the decoder adds to each colour it reads, so a palette entry that is still
// black reads as exactly this value.
constexpr unsigned int kTop = 0xFF000000u;

// One onBoxDecoded call. frame may point at a cached frame that later ops refill, so the top-left
// pixel is copied when the call is made; w and h are the visible part, which shrinks in the last
// column and row.
struct Placed {
    const VideoFrame* frame;
    int x, y, w, h;
    unsigned int topLeft;
};

// Records every box handed on, with its place and its top-left pixel at that moment.
struct RecordingListener : IDecoderListener {
    std::vector<Placed> boxes;
    // Gets an entry only when decodeScreen sees a width or height different from the last one.
    std::vector<std::pair<int, int>> dimensions;
    // In these tests a pass completes at the end of each chunk decoded while streaming is on.
    int passes = 0;
    void onScreenDimension(int width, int height) override {
        dimensions.emplace_back(width, height);
    }
    void onBoxDecoded(VideoFrame* box, int x, int y, int w, int h) override {
        boxes.push_back({box, x, y, w, h, box->pixels[0]});
    }
    void onDecodePassCompleted() override { ++passes; }
    void onDecodeCompleted() override {}
};

// Scale 26 matches the scale GridEncoder gives for its default quality of 90.
Bytes screenInfo(int width, int height, int scale = 26, int zoom = 100) {
    Bytes record(6);
    GridStream::ScreenInfo{width, height, scale, zoom}.write(record.data());
    return record;
}

class GridDecoderTest : public ::testing::Test {
protected:
    GridDecoder decoder;
    RecordingListener listener;

    // Every test starts with the recorder attached; tests that detach it attach it again before
    // checking.
    void SetUp() override { decoder.setListener(&listener); }
    // Decoding a screen record also blackens the palette and takes the scale, so tests call this
    // before any chunk, and again to start over from black.
    void screen(int width, int height, int scale = 26) {
        const Bytes record = screenInfo(width, height, scale);
        decoder.decodeScreen(record.data(), static_cast<int>(record.size()));
    }
    void decode(const Bytes& chunk) {
        decoder.decode(chunk.data(), static_cast<int>(chunk.size()));
    }
};

// Until a screen record arrives, chunks are ignored; after it, a null buffer with a positive
// length and a zero-length buffer each draw nothing and complete no pass.
TEST_F(GridDecoderTest, NothingBeforeScreenInfoOrForEmptyChunks) {
    decode(StreamBuilder().header()({200, 1}).color(0xFF0000).bytes);
    EXPECT_TRUE(listener.boxes.empty());
    screen(32, 16);
    decoder.decode(nullptr, 5);
    decoder.decode(Bytes{1}.data(), 0);
    EXPECT_TRUE(listener.boxes.empty());
    EXPECT_EQ(listener.passes, 0);
}

TEST_F(GridDecoderTest, ScreenInfoReportsOnlyNewSizes) {
    screen(1000, 700);
    // Columns and rows round up: 1000 / 16 = 62.5 gives 63 and 700 / 16 = 43.75 gives 44, and the
    // last ones are only partly shown.
    EXPECT_EQ(decoder.getColumns(), 63);
    EXPECT_EQ(decoder.getRows(), 44);
    // Op 1 carries one colour, which lands in palette entry 0 with the opaque top byte added.
    decode(StreamBuilder()({1}).color(0x112233).bytes);
    EXPECT_EQ(decoder.getPalette()[0], 0xFF112233u);
    // Same size again: no report, but the palette is black again and the scale is taken.
    screen(1000, 700, 77);
    EXPECT_EQ(decoder.getScale(), 77);
    EXPECT_EQ(decoder.getPalette()[0], kTop);
    ASSERT_EQ(listener.dimensions.size(), 1u);
    EXPECT_EQ(listener.dimensions[0], std::make_pair(1000, 700));
    screen(1001, 700);
    EXPECT_EQ(listener.dimensions.size(), 2u);
}

TEST_F(GridDecoderTest, ShortScreenInfoIsDropped) {
    screen(64, 32);
    // Three bytes is less than the six a record needs, so width, height and the reported sizes
    // stay as before; a null buffer is dropped the same way.
    const Bytes shortRecord{0, 16, 0};
    decoder.decodeScreen(shortRecord.data(), 3);
    EXPECT_EQ(decoder.getWidth(), 64);
    EXPECT_EQ(decoder.getHeight(), 32);
    decoder.decodeScreen(nullptr, 6);
    EXPECT_EQ(decoder.getWidth(), 64);
    EXPECT_EQ(listener.dimensions.size(), 1u);
}

TEST_F(GridDecoderTest, LongRunHandsOnOneCachedFrame) {
    screen(1001 * 16, 16);
    // Op 43 is a run of one colour with a two-byte count, 0x03E8 = 1000 boxes on a row of 1001; op
    // 1 then draws box 1000 in a second colour.
    decode(StreamBuilder()({43}).color(0x336699)({0x03, 0xE8, 1}).color(0x010203).bytes);
    ASSERT_EQ(listener.boxes.size(), 1001u);
    for (int i = 0; i < 1000; ++i) {
        // Every box of the run is the same cached frame object, not a copy made for each box.
        EXPECT_EQ(listener.boxes[i].frame, listener.boxes[0].frame);
        EXPECT_EQ(listener.boxes[i].x, i * 16);
    }
    EXPECT_EQ(listener.boxes[0].topLeft, 0xFF336699u);
    // The position moved past the run.
    EXPECT_EQ(listener.boxes[1000].x, 1000 * 16);
    EXPECT_EQ(listener.boxes[1000].topLeft, 0xFF010203u);
}

// Op 20 skips by a one-byte count, op 40 by a two-byte one, and 200 sets the position back to box
// 0. With 63 columns, a skip of 62 reaches box 62 at x 992, which shows 1000 - 992 = 8 columns. 63
// * 43 = 2709 = 0x0A95, written as bytes 10 and 149, starts the last row at y 688, which shows 12
// rows. After that box, a skip of 61 reaches box 2771, the last one of all.
TEST_F(GridDecoderTest, BoxesInLastColumnAndRowAreCut) {
    screen(1000, 700);
    // Box 62 is the last of row 0; box 63 * 43 begins the last row.
    decode(StreamBuilder()({20, 62, 21, 200, 40})
               .repeat(1, (63 * 43) >> 8)({(63 * 43) & 0xFF, 21, 20, 61, 21})
               .bytes);
    ASSERT_EQ(listener.boxes.size(), 3u);
    EXPECT_EQ(listener.boxes[0].x, 62 * 16);
    EXPECT_EQ(listener.boxes[0].w, 8);
    EXPECT_EQ(listener.boxes[0].h, 16);
    EXPECT_EQ(listener.boxes[1].y, 43 * 16);
    EXPECT_EQ(listener.boxes[1].w, 16);
    EXPECT_EQ(listener.boxes[1].h, 12);
    EXPECT_EQ(listener.boxes[2].w, 8);
    EXPECT_EQ(listener.boxes[2].h, 12);
}

TEST_F(GridDecoderTest, FirstNoPaletteBoxIsBlack) {
    screen(16, 16);
    // Op 21 draws palette entry 0 without a colour of its own, so right after the screen record it
    // shows the black the palette starts with.
    decode(StreamBuilder().header()({200, 21}).bytes);
    ASSERT_EQ(listener.boxes.size(), 1u);
    EXPECT_EQ(listener.boxes[0].topLeft, kTop);
}

TEST_F(GridDecoderTest, PaletteCarriesAcrossChunks) {
    screen(32, 16);
    // Two-colour boxes use one bit per pixel, 256 / 8 = 32 bytes; setting byte 0 to 1 sets bit 0,
    // which holds pixel 0's index.
    Bytes indices(32, 0);
    indices[0] = 1; // pixel 0 takes entry 1
    StreamBuilder first;
    // header(true) turns streaming on; op 2 brings its two colours, followed by its indices.
    first.header(true)({200, 200, 2}).color(0x0000AA).color(0x00BB00);
    first.bytes.insert(first.bytes.end(), indices.begin(), indices.end());
    decode(first.bytes);
    StreamBuilder second;
    // Op 0 skips box 0, and op 22 draws box 1 with the same indices, using the palette the first
    // chunk left behind.
    second({0, 22});
    second.bytes.insert(second.bytes.end(), indices.begin(), indices.end());
    decode(second.bytes);
    ASSERT_EQ(listener.boxes.size(), 2u);
    EXPECT_EQ(listener.boxes[1].x, 16);
    EXPECT_EQ(listener.boxes[1].topLeft, 0xFF00BB00u);
    EXPECT_EQ(listener.boxes[1].frame->pixels[1], 0xFF0000AAu);
    // Streaming: each chunk ends with a completed pass.
    EXPECT_EQ(listener.passes, 2);
    // With streaming off, a chunk ends without a completed pass.
    decoder.setStreaming(false);
    decode(second.bytes);
    EXPECT_EQ(listener.passes, 2);
}

TEST_F(GridDecoderTest, IndexLayoutsUnpack) {
    screen(16, 16);
    // 8 colours, indices 0 to 7 in pixels 0 to 7: the 3-bit index of pixel 2 straddles bytes.
    StreamBuilder s;
    // Op 4 carries 8 colours and 3-bit indices, 256 * 3 / 8 = 96 bytes: 3 are written and 93 are
    // zero. Indices 0 to 7 give the bits 000 001 010 011 100 101 110 111; bits 0 to 7 of byte 0
    // are then 0,0,0,0,0,1,0,1, which is 0xA0, and pixel 2 takes stream bits 6 to 8.
    s({4});
    for (int i = 0; i < 8; ++i)
        s.color(0x010101u * static_cast<unsigned int>(i + 1));
    s({0xA0, 0x9C, 0xEE}).repeat(93, 0);
    decode(s.bytes);
    ASSERT_EQ(listener.boxes.size(), 1u);
    const VideoFrame* box = listener.boxes[0].frame;
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(box->pixels[i], kTop | (0x010101u * static_cast<unsigned int>(i + 1))) << i;
    // Pixel 8 and every later pixel have index 0, so they show entry 0's colour.
    EXPECT_EQ(box->pixels[8], kTop | 0x010101u);

    // 16 colours: 4-bit indices, high bit first from bit 0 of each byte.
    listener.boxes.clear();
    StreamBuilder sixteen;
    // Op 5 carries 16 colours and 4-bit indices, 128 bytes in all.
    sixteen({5});
    for (int i = 0; i < 16; ++i)
        sixteen.color(0x100000u * static_cast<unsigned int>(i));
    // Pixel 0 index 1 (0001): bit 3; pixel 1 index 8 (1000): bit 4.
    sixteen({0x18}).repeat(127, 0);
    decode(sixteen.bytes);
    ASSERT_EQ(listener.boxes.size(), 1u);
    EXPECT_EQ(listener.boxes[0].frame->pixels[0], kTop | 0x100000u);
    EXPECT_EQ(listener.boxes[0].frame->pixels[1], kTop | 0x800000u);
    // Index 0 picks entry 0, colour 0, which reads as the opaque black kTop.
    EXPECT_EQ(listener.boxes[0].frame->pixels[2], kTop);
}

// Every palette width, over packed bytes of many values: each pixel is the colour its
// index picks through the plain unpacking.
TEST_F(GridDecoderTest, EveryPaletteWidthPicksTheColourOfEachIndex) {
    screen(16, 16);
    for (int kind = 2; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        const int entries = GridStream::paletteEntries(kind);
        StreamBuilder s;
        s({kind});
        // Even the largest entry, 16 * 0x0F1E2D = 0xF1E2D0, fits in three bytes, so each expected
        // value is just the colour with kTop added.
        for (int i = 0; i < entries; ++i)
            s.color(0x0F1E2Du * static_cast<unsigned int>(i + 1));
        Bytes packed(static_cast<size_t>(GridStream::indexBytes(kind)));
        // i * 37 + 11 wraps as a byte, giving varied bit patterns across every index boundary.
        for (size_t i = 0; i < packed.size(); ++i)
            packed[i] = static_cast<unsigned char>(i * 37 + 11);
        s.bytes.insert(s.bytes.end(), packed.begin(), packed.end());
        listener.boxes.clear();
        decode(s.bytes);
        ASSERT_EQ(listener.boxes.size(), 1u);
        unsigned char indices[GridStream::kBoxPixels];
        // The decoder's output is checked against GridStream's own unpacking, which the packing
        // test below checks bit by bit.
        GridStream::unpackIndices(packed.data(), GridStream::indexBits(kind), indices);
        const VideoFrame* box = listener.boxes[0].frame;
        for (int i = 0; i < GridStream::kBoxPixels; ++i)
            ASSERT_EQ(box->pixels[i], kTop | (0x0F1E2Du * (indices[i] + 1u))) << i;
    }
}

TEST_F(GridDecoderTest, RawBoxIsRead) {
    screen(16, 16);
    StreamBuilder s;
    // Op 7 carries 256 colours of three bytes each and no palette. Only the low three bytes
    // travel: i = 255 gives 16843005, which is past 0xFFFFFF, hence the mask in the check.
    s({7});
    for (int i = 0; i < 256; ++i)
        s.color(static_cast<unsigned int>(i * 0x010203));
    decode(s.bytes);
    ASSERT_EQ(listener.boxes.size(), 1u);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(listener.boxes[0].frame->pixels[i],
                  kTop | (static_cast<unsigned int>(i * 0x010203) & 0xFFFFFF));
}

TEST_F(GridDecoderTest, UndefinedCodesMoveNothing) {
    screen(48, 16);
    // None of the codes before the 0 draws or moves the position; op 0 then skips box 0, and op 21
    // draws box 1 at x 16.
    decode(Bytes{8, 100, 255, 202, 19, 26, 39, 45, 199, 0, 21});
    ASSERT_EQ(listener.boxes.size(), 1u);
    EXPECT_EQ(listener.boxes[0].x, 16);
}

TEST_F(GridDecoderTest, WithoutListenerPaletteStaysInStep) {
    screen(16, 16);
    // Without a listener, op 1 still writes the palette, so the op 21 in the next chunk shows that
    // colour.
    decoder.setListener(nullptr);
    decode(StreamBuilder()({1}).color(0x445566).bytes);
    decoder.setListener(&listener);
    decode(Bytes{21});
    ASSERT_EQ(listener.boxes.size(), 1u);
    EXPECT_EQ(listener.boxes[0].topLeft, 0xFF445566u);
}

TEST_F(GridDecoderTest, StreamHeaderSetsStreamingAndBlackensPalette) {
    screen(16, 16);
    decode(StreamBuilder()({1}).color(0x445566).bytes);
    // A streaming header blackens the palette, so op 21 shows kTop, and this chunk is the only one
    // here that completes a pass.
    decode(StreamBuilder().header(true)({200, 21}).bytes);
    EXPECT_TRUE(decoder.isStreaming());
    ASSERT_EQ(listener.boxes.size(), 2u);
    EXPECT_EQ(listener.boxes[1].topLeft, kTop);
    EXPECT_EQ(listener.passes, 1);
    decode(StreamBuilder().header(false).bytes);
    EXPECT_FALSE(decoder.isStreaming());
    const unsigned char flags[] = {0x03};
    // decodeParams reads one flag byte and returns the pointer just past it; the value 0x03
    // switches streaming back on.
    EXPECT_EQ(decoder.decodeParams(flags), flags + 1);
    EXPECT_TRUE(decoder.isStreaming());
}

TEST_F(GridDecoderTest, CacheEvictsTheLeastHitColour) {
    screen(64 * 16, 16);
    StreamBuilder s;
    // Colour 0 is hit twice more; colours 1 to 19 fill the other slots once.
    s({1}).color(0x000001)({21, 21});
    for (unsigned int c = 2; c <= 20; ++c)
        s({1}).color(c);
    decode(s.bytes);
    BoxCache& cache = decoder.getCache();
    EXPECT_EQ(cache.size(), 20);
    const VideoFrame* first = listener.boxes[0].frame;
    const VideoFrame* second = listener.boxes[3].frame; // colour 2, hit count 0
    // A 21st colour takes the least-hit slot (colour 2, the first among equals).
    listener.boxes.clear();
    // topLeft records each box's colour at the moment it was handed on, which is how two uses of
    // one frame with different colours are told apart here.
    decode(StreamBuilder()({1}).color(21)({1}).color(1)({1}).color(2).bytes);
    ASSERT_EQ(listener.boxes.size(), 3u);
    EXPECT_EQ(listener.boxes[0].frame, second);
    EXPECT_EQ(listener.boxes[0].topLeft, kTop | 21u);
    EXPECT_EQ(listener.boxes[1].frame, first);
    // Colour 2 is created anew, in the first least-hit slot (colour 21's, never hit).
    EXPECT_EQ(listener.boxes[2].frame, second);
    EXPECT_EQ(listener.boxes[2].topLeft, kTop | 2u);
}

TEST(BoxCache, LookupFillsAndReuses) {
    BoxCache cache;
    // lookup hands back a 16 by 16 frame filled with the value; looking up the same value again
    // returns the same pointer.
    VideoFrame* red = cache.lookup(0xFFFF0000u);
    ASSERT_EQ(red->width, 16);
    ASSERT_EQ(red->height, 16);
    for (unsigned int p : red->pixels)
        EXPECT_EQ(p, 0xFFFF0000u);
    EXPECT_EQ(cache.lookup(0xFFFF0000u), red);
    // The whole 32-bit value counts.
    EXPECT_NE(cache.lookup(0x00FF0000u), red);
    // With two slots, colour 1 is looked up twice and so holds a hit; colour 3 then displaces the
    // unhit colour 2 and refills the whole frame, down to pixel 255.
    cache.allocate(2);
    EXPECT_EQ(cache.size(), 2);
    cache.lookup(1);
    cache.lookup(1);
    cache.lookup(2);
    VideoFrame* three = cache.lookup(3); // replaces colour 2
    EXPECT_EQ(three->pixels[255], 3u);
    // clean leaves the size as it was.
    cache.clean();
    EXPECT_EQ(cache.size(), 2);
}

// Malformed chunks: every operand is checked against the end of the chunk, and no box is handed
// on outside the screen.
TEST_F(GridDecoderTest, TruncatedOpsEndTheChunk) {
    // 3 by 3 boxes leave room for every box the complete ops draw, including the runs of 2 and 3.
    screen(40, 40);
    StreamBuilder jpeg;
    // Op 6 carries a two-byte length, here 10, followed by that many bytes.
    jpeg({6, 0, 10}).repeat(10, 0x55);
    // Each entry is one op of exactly its full length. Palette ops 2 to 5 carry 2, 4, 8 or 16
    // three-byte colours and then 32, 64, 96 or 128 index bytes; ops 22 to 25 carry only the
    // indices, and op 7 carries 256 colours.
    const Bytes complete[] = {
        StreamBuilder()({201, 1}).bytes,
        StreamBuilder()({20, 1}).bytes,
        StreamBuilder()({40, 0, 1}).bytes,
        StreamBuilder()({1}).color(0x123456).bytes,
        StreamBuilder()({41}).color(0x123456)({3}).bytes,
        StreamBuilder()({43}).color(0x123456)({0, 3}).bytes,
        StreamBuilder()({42, 2}).bytes,
        StreamBuilder()({44, 0, 2}).bytes,
        StreamBuilder()({2}).repeat(6 + 32, 0x0F).bytes,
        StreamBuilder()({3}).repeat(12 + 64, 0x0F).bytes,
        StreamBuilder()({4}).repeat(24 + 96, 0x0F).bytes,
        StreamBuilder()({5}).repeat(48 + 128, 0x0F).bytes,
        StreamBuilder()({22}).repeat(32, 0x0F).bytes,
        StreamBuilder()({23}).repeat(64, 0x0F).bytes,
        StreamBuilder()({24}).repeat(96, 0x0F).bytes,
        StreamBuilder()({25}).repeat(128, 0x0F).bytes,
        StreamBuilder()({7}).repeat(768, 0x0F).bytes,
        jpeg.bytes,
    };
    for (const Bytes& op : complete) {
        SCOPED_TRACE(int(op[0]));
        // Every prefix, from one byte to one short of the whole op, must end the chunk without a
        // box, whichever operand the cut falls in.
        for (size_t cut = 1; cut < op.size(); ++cut) {
            listener.boxes.clear();
            // On the heap at exactly its length, so a read past the end is caught.
            std::vector<unsigned char> chunk(op.begin(), op.begin() + static_cast<long>(cut));
            decode(chunk);
            EXPECT_TRUE(listener.boxes.empty()) << cut;
        }
        listener.boxes.clear();
        decode(op);
        // Ops 201, 20 and 40 draw nothing even when whole; every other op, the JPEG one included,
        // hands on a box once complete.
        const bool codesBoxes = op[0] != 201 && op[0] != 20 && op[0] != 40;
        EXPECT_EQ(listener.boxes.empty(), !codesBoxes);
    }
}

TEST_F(GridDecoderTest, JpegBoxesShowTheScansPixelsOpaqueAndTintedOnlyWhenAsked) {
    // Real scans at the screen's scale, whole and cut (grey from the break), in a box inside the
    // screen and in one its edge cuts: the box holds exactly the scan's pixels, opaque, or with
    // the debug tint blended in.
    std::vector<unsigned int> photo(256);
    // A fixed 16 by 16 picture with different values in all three channels, so a mix-up between
    // channels would show.
    for (int i = 0; i < 256; ++i)
        photo[size_t(i)] = (unsigned(i * 37) & 0xFF) << 16 | (unsigned(i * 11) & 0xFF) << 8 |
                           (unsigned(255 - i) & 0xFF);
    JPEGEncoder encoder;
    encoder.setScaleFactor(26);
    ByteArray whole;
    // The scan is encoded at scale 26, the same scale the screen record and the reference decoder
    // use, so the outputs can be compared pixel for pixel.
    encoder.encodeRaw(photo.data(), 16, 16, whole);
    // The second scan keeps only a third of the bytes; the reference decoder still yields 256
    // pixels from it.
    const Bytes scans[] = {Bytes(whole.items, whole.items + whole.count),
                           Bytes(whole.items, whole.items + whole.count / 3)};
    for (const bool tinted : {false, true}) {
        decoder.enableDebugBoxColorization(tinted);
        // The screen record is sent again for each tint setting to start from a fresh screen; 20
        // by 20 pixels make 2 by 2 boxes.
        screen(20, 20, 26);
        for (const Bytes& scan : scans) {
            SCOPED_TRACE(testing::Message() << "tinted " << tinted << ", " << scan.size());
            JPEGDecoder reference;
            reference.setDecoderParams(26, 16, 16);
            Array<int> expected;
            reference.decodeRaw(scan.data(), int(scan.size()), expected);
            ASSERT_EQ(expected.getCount(), 256);
            for (const int at : {0, 3}) { // the first box, and the last: 4 by 4 of it shows
                listener.boxes.clear();
                const int length = int(scan.size());
                StreamBuilder stream;
                // Op 20 with a count of 3 skips to box 3 at (16, 16), whose visible part is 20 -
                // 16 = 4 pixels wide.
                if (at > 0)
                    stream({20, at});
                // The JPEG op's length goes as two bytes, high byte first.
                stream({6, length >> 8, length & 0xFF});
                for (unsigned char byte : scan)
                    stream({byte});
                decode(stream.bytes);
                ASSERT_EQ(listener.boxes.size(), 1u);
                EXPECT_EQ(listener.boxes[0].w, at ? 4 : 16);
                const unsigned int* shown = listener.boxes[0].frame->pixels.items;
                // All 256 pixels of the box frame are checked, including the 12 columns that the
                // cut box does not show.
                for (int i = 0; i < 256; ++i) {
                    const unsigned int pixel = unsigned(expected[i]) & 0xFFFFFFu;
                    unsigned int want = kTop | pixel;
                    // Tinted pixels blend one part tint with two parts pixel in each channel,
                    // rounding down, and carry a zero top byte; for example, a red channel of 0x30
                    // with tint 0xE0 gives (0xE0 + 0x60) / 3 = 0x6A.
                    if (tinted) {
                        want = 0;
                        const unsigned int tint = 0xE0C0A0u; // the JPEG kind's debug tint
                        for (int shift = 0; shift <= 16; shift += 8)
                            want |= ((((tint >> shift) & 0xFF) + 2 * ((pixel >> shift) & 0xFF)) / 3)
                                    << shift;
                    }
                    ASSERT_EQ(shown[i], want) << i;
                }
            }
        }
    }
}

TEST_F(GridDecoderTest, JpegLengthIsChecked) {
    screen(16, 16);
    // Longer than the chunk, and too short to be a scan: the chunk ends, nothing is drawn.
    decode(StreamBuilder()({6, 0, 200}).repeat(50, 0).bytes);
    // A three-byte scan ends the chunk, so the op 21 behind it is never read.
    decode(StreamBuilder()({6, 0, 3, 0xFF, 0xD9, 0})({21}).bytes);
    // A zero length ends the chunk as well.
    decode(StreamBuilder()({6, 0, 0, 21}).bytes);
    EXPECT_TRUE(listener.boxes.empty());
}

TEST_F(GridDecoderTest, PositionsOutsideTheGridAreDropped) {
    screen(40, 40); // 3 by 3 boxes
    // Op 20 skips to box 8, the last one; op 43 with a count of 65535 would run far past it, but
    // only box 8, at (32, 32), is handed on.
    decode(StreamBuilder()({20, 8, 43}).color(0x010101)({255, 255}).bytes);
    ASSERT_EQ(listener.boxes.size(), 1u);
    EXPECT_EQ(listener.boxes[0].x, 32);
    EXPECT_EQ(listener.boxes[0].y, 32);
    listener.boxes.clear();
    // Far past the end, even with skips that would overflow a 32-bit position.
    StreamBuilder far;
    // 40000 skips of 65535 come to 2,621,400,000 boxes, more than a signed 32-bit int holds; the
    // complete ops after them must still draw nothing.
    for (int i = 0; i < 40000; ++i)
        far({40, 255, 255});
    far({21, 1}).color(0x020202)({2}).repeat(6 + 32, 0)({7}).repeat(768, 0);
    decode(far.bytes);
    EXPECT_TRUE(listener.boxes.empty());
    // A reset brings the position back.
    decode(StreamBuilder()({40, 255, 255, 200, 21}).bytes);
    ASSERT_EQ(listener.boxes.size(), 1u);
    EXPECT_EQ(listener.boxes[0].x, 0);
}

TEST_F(GridDecoderTest, RunCountsBelowTwoCodeOneBox) {
    screen(64, 16);
    // Four boxes across. Op 41 with count 0, op 42 with count 1, op 44 with two-byte count 0 and
    // op 43 with two-byte count 1 each draw one box, so the fourth box lands at x 48.
    decode(StreamBuilder()({41}).color(0x010101)({0, 42, 1, 44, 0, 0, 43}).color(2)({0, 1}).bytes);
    ASSERT_EQ(listener.boxes.size(), 4u);
    EXPECT_EQ(listener.boxes[3].x, 48);
}

TEST_F(GridDecoderTest, DebugTintingOrsKindColours) {
    decoder.enableDebugBoxColorization(true);
    // The tint setting survives reset().
    decoder.reset();
    EXPECT_TRUE(decoder.isEnabledDebugBoxColorization());
    screen(32, 16);
    StreamBuilder s;
    s({1}).color(0x000011)({2}).color(0x000022).color(0x000033).repeat(32, 0);
    decode(s.bytes);
    ASSERT_EQ(listener.boxes.size(), 2u);
    // Op 1 gets 0xFF0000 ORed into its colour and op 2 gets 0x00FF00. All of op 2's indices are 0,
    // so box 1's top-left pixel is entry 0, 0x22. The JPEG kind blends its tint instead, as the
    // test above shows.
    EXPECT_EQ(listener.boxes[0].topLeft, 0xFFFF0011u);
    EXPECT_EQ(listener.boxes[1].topLeft, 0xFF00FF22u);
    decoder.enableDebugBoxColorization(false);
    listener.boxes.clear();
    decode(StreamBuilder()({1}).color(0x000011).bytes);
    EXPECT_EQ(listener.boxes[0].topLeft, 0xFF000011u);
}

TEST_F(GridDecoderTest, DebugOutlineMarksCorners) {
    decoder.enableDebugBoxOutline(true);
    screen(16, 16);
    decode(StreamBuilder()({1}).color(0x000011).bytes);
    ASSERT_EQ(listener.boxes.size(), 1u);
    const VideoFrame* box = listener.boxes[0].frame;
    // Each corner gets three pixels along each edge, sharing the corner pixel itself, set to green
    // with a zero top byte; at the top left these are 0, 1 and 2 along row 0 and 16 and 32 down
    // column 0. The four centre pixels at (7,7), (9,7), (7,9) and (9,9) get the same mark.
    const std::set<int> corners = {0,   1,   2,   16,  32,  13,  14,  15,  31,  47,
                                   208, 224, 240, 241, 242, 223, 239, 253, 254, 255};
    const std::set<int> centre = {7 * 16 + 7, 7 * 16 + 9, 9 * 16 + 7, 9 * 16 + 9};
    for (int i = 0; i < 256; ++i) {
        const unsigned int expected = corners.count(i) || centre.count(i) ? 0x00FF00u : 0xFF000011u;
        EXPECT_EQ(box->pixels[i], expected) << i;
    }
}

TEST(GridDecoderNames, DebugNamesAndHexColours) {
    // Names follow the op code: codes 6 and 7 share a name, and codes 201 and 100 read UNKNOWN.
    EXPECT_EQ(GridDecoder::printDebugInfo(0, 0, 0), "SKIP");
    EXPECT_EQ(GridDecoder::printDebugInfo(44, 0, 0), "1_COLOR_MUL_EXT_NOPAL");
    EXPECT_EQ(GridDecoder::printDebugInfo(25, 0, 0), "16_COLORS_NOPAL");
    EXPECT_EQ(GridDecoder::printDebugInfo(6, 0, 0), "X_COLORS");
    EXPECT_EQ(GridDecoder::printDebugInfo(7, 0, 0), "X_COLORS");
    EXPECT_EQ(GridDecoder::printDebugInfo(200, 0, 0), "RESET");
    EXPECT_EQ(GridDecoder::printDebugInfo(201, 0, 0), "UNKNOWN");
    EXPECT_EQ(GridDecoder::printDebugInfo(100, 0, 0), "UNKNOWN");
    // color2hexStr drops the top byte and writes six lower-case hex digits.
    EXPECT_STREQ(color2hexStr(0xFF0A1BFCu).c_str(), "0a1bfc");
}

TEST(GridStreamPacking, PackAndUnpackAreInverse) {
    // Index widths run from 1 to 4 bits; 256 indices of 4 bits need all 128 bytes of packed.
    for (int bits = 1; bits <= 4; ++bits) {
        SCOPED_TRACE(bits);
        unsigned char indices[256];
        Random random(static_cast<uint32_t>(bits));
        for (unsigned char& index : indices)
            index = static_cast<unsigned char>(random.next() % (1u << bits));
        unsigned char packed[128];
        GridStream::packIndices(indices, bits, packed);
        // Bit by bit: index i's bit j (from the high end) is stream bit i * bits + j.
        for (int i = 0; i < 256; ++i)
            for (int j = 0; j < bits; ++j) {
                const int at = i * bits + j;
                // For example, with 3 bits, index 2's high bit is stream bit 6 in byte 0, and its
                // low bit is stream bit 8, which is bit 0 of byte 1.
                const int bit = (packed[at / 8] >> (at % 8)) & 1;
                ASSERT_EQ(bit, (indices[i] >> (bits - 1 - j)) & 1) << i << " " << j;
            }
        unsigned char back[256];
        GridStream::unpackIndices(packed, bits, back);
        // Unpacking the packed bytes must give back every index.
        EXPECT_EQ(0, std::memcmp(indices, back, 256));
    }
}

} // namespace
