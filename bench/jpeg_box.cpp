// Our JPEG box codec beside libjpeg-turbo on the same 16x16 boxes: ns per box to encode and to
// decode, bytes per box and PSNR. libjpeg-turbo gets the same quantisation (linear scale 26 and
// 77 of the example tables), 4:4:4, the standard Huffman tables and the float transforms. It is
// set up once and then only runs its per-image steps; its bytes count its headers, its scan
// bytes the entropy-coded part alone, which is what our raw scan holds.
//
// Beside the boxes, whole 1920x1080 frames: ours encoded box by box as the box-grid stream sends
// them (each box's bare scan read where the box lies in the frame and written where it goes, as
// the box-grid encoder reads the copy of a changed box that its change detection keeps anyway;
// the last row of boxes is 8 pixels high), libjpeg-turbo encoding the frame as one file. Figures: ms per frame, bytes per frame,
// PSNR of the frame read back. The per-box lead and the cost of a whole frame are then both in
// view.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <vector>

#include "codec/jpegdecoder.h"
#include "codec/jpegencoder.h"
#include "tests/codec/jpegimages.h"

namespace {

using jpegtest::Pixels;

const char* const kBoxNames[] = {"text", "gradient", "photo"};

Pixels box(int kind) {
    switch (kind) {
    case 0:
        return jpegtest::textImage(16, 16);
    case 1:
        return jpegtest::gradientImage(16, 16);
    default:
        return jpegtest::photoImage(16, 16);
    }
}

std::vector<unsigned char> toRgb(const Pixels& pixels) {
    std::vector<unsigned char> rgb;
    for (unsigned int p : pixels) {
        rgb.push_back(static_cast<unsigned char>(p >> 16));
        rgb.push_back(static_cast<unsigned char>(p >> 8));
        rgb.push_back(static_cast<unsigned char>(p));
    }
    return rgb;
}

Pixels fromRgb(const unsigned char* rgb, int count) {
    Pixels pixels;
    for (int i = 0; i < count; ++i)
        pixels.push_back(jpegtest::rgb(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]));
    return pixels;
}

void describe(benchmark::State& state, int kind, int scale) {
    char label[64];
    std::snprintf(label, sizeof label, "%s box, scale %d", kBoxNames[kind], scale);
    state.SetLabel(label);
}

// libjpeg-turbo compressing RGB pictures (16x16 boxes or whole frames) into memory, set up once.
struct TurboCompressor {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    int width;
    int height;
    // Far more than any box's file or a whole frame's file at these scales needs, so the library
    // never has to grow it.
    unsigned long capacity;
    unsigned char* buffer;
    unsigned long size = 0;
    std::vector<unsigned char> rgb;

    TurboCompressor(const Pixels& pixels, int scale, int width = 16, int height = 16)
        : width(width), height(height), capacity(65536 + 8ul * pixels.size()),
          buffer(static_cast<unsigned char*>(std::malloc(capacity))), rgb(toRgb(pixels)) {
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        info.image_width = JDIMENSION(width);
        info.image_height = JDIMENSION(height);
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        jpeg_set_defaults(&info);
        jpeg_set_linear_quality(&info, scale, TRUE);
        info.dct_method = JDCT_FLOAT;
        info.optimize_coding = FALSE;
        for (int c = 0; c < 3; ++c)
            info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    }
    ~TurboCompressor() {
        jpeg_destroy_compress(&info);
        std::free(buffer);
    }

    // The picture's file into `buffer`.
    void compress() {
        unsigned char* out = buffer;
        unsigned long room = capacity;
        jpeg_mem_dest(&info, &out, &room);
        jpeg_start_compress(&info, TRUE);
        while (info.next_scanline < info.image_height) {
            JSAMPROW row = rgb.data() + size_t(3 * width) * info.next_scanline;
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
        size = room;
    }

    // Bytes after the scan header, EOI included.
    unsigned long scanSize() const {
        for (unsigned long i = 0; i + 1 < size; ++i)
            if (buffer[i] == 0xFF && buffer[i + 1] == 0xDA)
                return size - (i + 2 + ((buffer[i + 2] << 8) | buffer[i + 3]));
        return 0;
    }
};

struct TurboDecompressor {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    std::vector<unsigned char> rgb;

    explicit TurboDecompressor(int pixels = 16 * 16) : rgb(size_t(3 * pixels)) {
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
    }
    ~TurboDecompressor() { jpeg_destroy_decompress(&info); }

    void decompress(const unsigned char* data, unsigned long size) {
        jpeg_mem_src(&info, data, size);
        jpeg_read_header(&info, TRUE);
        info.dct_method = JDCT_FLOAT;
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = rgb.data() + size_t(3 * info.output_width) * info.output_scanline;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
    }
};

// Our codec on one box: the scan of the box and the decoder preset for it.
struct OurCodec {
    Pixels pixels;
    JPEGEncoder encoder;
    JPEGDecoder decoder;
    ByteArray scan;
    Array<int> decoded;

    OurCodec(int kind, int scale) : pixels(box(kind)) {
        encoder.setScaleFactor(scale);
        encoder.prepare(16, 16, scan);
        decoder.setDecoderParams(scale, 16, 16);
        encode();
        decode();
    }
    void encode() { encoder.encodeRaw(pixels.data(), scan); }
    void decode() { decoder.decodeRaw(scan.items, scan.count, decoded); }
    void report(benchmark::State& state) {
        state.counters["bytes"] = scan.count;
        state.counters["psnr"] = jpegtest::psnr(pixels.data(), decoded.items, 256);
    }
};

// libjpeg-turbo on the same box: its file of the box and what it reads back from it.
struct TurboCodec {
    Pixels pixels;
    TurboCompressor compressor;
    TurboDecompressor decompressor;

    TurboCodec(int kind, int scale) : pixels(box(kind)), compressor(pixels, scale) {
        compress();
        decompress();
    }
    void compress() { compressor.compress(); }
    void decompress() { decompressor.decompress(compressor.buffer, compressor.size); }
    void report(benchmark::State& state) {
        Pixels decoded = fromRgb(decompressor.rgb.data(), 256);
        state.counters["bytes"] = double(compressor.size);
        state.counters["scan_bytes"] = double(compressor.scanSize());
        state.counters["psnr"] = jpegtest::psnr(pixels.data(), decoded.data(), 256);
    }
};

// Times one step of a codec on the box and scale of the benchmark's arguments.
template <class Codec, class Step> void measure(benchmark::State& state, Step step) {
    int kind = int(state.range(0)), scale = int(state.range(1));
    Codec codec(kind, scale);
    for (auto _ : state) {
        (codec.*step)();
        benchmark::ClobberMemory();
    }
    codec.report(state);
    describe(state, kind, scale);
}

void OursEncode(benchmark::State& state) {
    measure<OurCodec>(state, &OurCodec::encode);
}
void OursDecode(benchmark::State& state) {
    measure<OurCodec>(state, &OurCodec::decode);
}
void TurboCompress(benchmark::State& state) {
    measure<TurboCodec>(state, &TurboCodec::compress);
}
void TurboDecompress(benchmark::State& state) {
    measure<TurboCodec>(state, &TurboCodec::decompress);
}

constexpr int kFrameWidth = 1920;
constexpr int kFrameHeight = 1080;
const char* const kFrameNames[] = {"text", "photo"};

Pixels frame(int kind) {
    return kind == 0 ? jpegtest::textImage(kFrameWidth, kFrameHeight)
                     : jpegtest::photoImage(kFrameWidth, kFrameHeight);
}

void describeFrame(benchmark::State& state, int kind, int scale) {
    char label[64];
    std::snprintf(label, sizeof label, "%s frame %dx%d, scale %d", kFrameNames[kind], kFrameWidth,
                  kFrameHeight, scale);
    state.SetLabel(label);
    state.SetItemsProcessed(state.iterations() * kFrameWidth * kFrameHeight);
}

// Our encoder on a whole frame, box by box: one encoder prepared for the full boxes, one for the
// boxes of the last row, which the frame's height cuts short.
struct OurFrameCodec {
    static constexpr int kBox = 16;
    Pixels pixels;
    JPEGEncoder full;
    JPEGEncoder cut;
    const int cutHeight = kFrameHeight % kBox;
    ByteArray scan;
    long bytes = 0;

    OurFrameCodec(int kind, int scale) : pixels(frame(kind)) {
        full.setScaleFactor(scale);
        cut.setScaleFactor(scale);
        full.prepare(kBox, kBox, scan);
        if (cutHeight > 0)
            cut.prepare(kBox, cutHeight, scan);
    }

    // Every box of the frame, its scan read from where it lies; `visit` sees each box's place,
    // size and scan.
    template <class Visit> void eachBox(Visit visit) {
        for (int top = 0; top < kFrameHeight; top += kBox) {
            const int height = std::min(kBox, kFrameHeight - top);
            JPEGEncoder& encoder = height == kBox ? full : cut;
            for (int left = 0; left < kFrameWidth; left += kBox) {
                scan.setCount(encoder.encodeRawTo(&pixels[size_t(top * kFrameWidth + left)],
                                                  kFrameWidth, scan.items));
                visit(left, top, height);
            }
        }
    }
    void encode() {
        long total = 0;
        eachBox([&](int, int, int) { total += scan.count; });
        bytes = total;
    }
    void report(benchmark::State& state, int scale) {
        Pixels shown(pixels.size());
        JPEGDecoder decoder;
        Array<int> decoded;
        eachBox([&](int left, int top, int height) {
            decoder.setDecoderParams(scale, kBox, height);
            decoder.decodeRaw(scan.items, scan.count, decoded);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < kBox; ++x)
                    shown[size_t((top + y) * kFrameWidth + left + x)] =
                        unsigned(decoded.items[y * kBox + x]);
        });
        state.counters["bytes"] = double(bytes);
        state.counters["psnr"] =
            jpegtest::psnr(pixels.data(), shown.data(), kFrameWidth * kFrameHeight);
    }
};

// libjpeg-turbo on the same frame as one file.
struct TurboFrameCodec {
    Pixels pixels;
    TurboCompressor compressor;

    TurboFrameCodec(int kind, int scale)
        : pixels(frame(kind)), compressor(pixels, scale, kFrameWidth, kFrameHeight) {}
    void encode() { compressor.compress(); }
    void report(benchmark::State& state, int) {
        TurboDecompressor decompressor(kFrameWidth * kFrameHeight);
        decompressor.decompress(compressor.buffer, compressor.size);
        Pixels decoded = fromRgb(decompressor.rgb.data(), kFrameWidth * kFrameHeight);
        state.counters["bytes"] = double(compressor.size);
        state.counters["psnr"] =
            jpegtest::psnr(pixels.data(), decoded.data(), kFrameWidth * kFrameHeight);
    }
};

template <class Codec> void measureFrame(benchmark::State& state) {
    int kind = int(state.range(0)), scale = int(state.range(1));
    Codec codec(kind, scale);
    for (auto _ : state) {
        codec.encode();
        benchmark::ClobberMemory();
    }
    codec.report(state, scale);
    describeFrame(state, kind, scale);
}

void OursEncodeFrameByBoxes(benchmark::State& state) {
    measureFrame<OurFrameCodec>(state);
}

// Our decoder on a whole frame as the box-grid viewer decodes it: every box's scan straight into
// its 16x16 box, then the box copied to its place in the frame.
void OursDecodeFrameByBoxes(benchmark::State& state) {
    const int kind = int(state.range(0)), scale = int(state.range(1));
    OurFrameCodec codec(kind, scale);
    const int box = OurFrameCodec::kBox;
    std::vector<ByteArray> scans;
    std::vector<int> places;
    codec.eachBox([&](int left, int top, int height) {
        scans.push_back(codec.scan);
        places.insert(places.end(), {left, top, height});
    });
    JPEGDecoder full, cut;
    full.setDecoderParams(scale, box, box);
    cut.setDecoderParams(scale, box, codec.cutHeight > 0 ? codec.cutHeight : box);
    std::vector<uint32_t> pixels(size_t(box * box));
    std::vector<uint32_t> shown(size_t(kFrameWidth * kFrameHeight));
    for (auto _ : state) {
        for (size_t i = 0; i < scans.size(); ++i) {
            const int left = places[3 * i], top = places[3 * i + 1], height = places[3 * i + 2];
            JPEGDecoder& decoder = height == box ? full : cut;
            decoder.decodeRawInto(scans[i].items, scans[i].count, pixels.data(), box * box,
                                  0xFF000000u);
            for (int y = 0; y < height; ++y)
                std::memcpy(&shown[size_t((top + y) * kFrameWidth + left)],
                            &pixels[size_t(y * box)], size_t(box) * 4);
        }
        benchmark::ClobberMemory();
    }
    long bytes = 0;
    for (const ByteArray& scan : scans)
        bytes += scan.count;
    state.counters["bytes"] = double(bytes);
    describeFrame(state, kind, scale);
}
void TurboCompressFrame(benchmark::State& state) {
    measureFrame<TurboFrameCodec>(state);
}

} // namespace

BENCHMARK(OursEncode)->ArgsProduct({{0, 1, 2}, {26, 77}})->ArgNames({"box", "scale"});
BENCHMARK(TurboCompress)->ArgsProduct({{0, 1, 2}, {26, 77}})->ArgNames({"box", "scale"});
BENCHMARK(OursDecode)->ArgsProduct({{0, 1, 2}, {26, 77}})->ArgNames({"box", "scale"});
BENCHMARK(TurboDecompress)->ArgsProduct({{0, 1, 2}, {26, 77}})->ArgNames({"box", "scale"});
BENCHMARK(OursEncodeFrameByBoxes)
    ->ArgsProduct({{0, 1}, {26, 77}})
    ->ArgNames({"frame", "scale"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OursDecodeFrameByBoxes)
    ->ArgsProduct({{0, 1}, {26, 77}})
    ->ArgNames({"frame", "scale"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TurboCompressFrame)
    ->ArgsProduct({{0, 1}, {26, 77}})
    ->ArgNames({"frame", "scale"})
    ->Unit(benchmark::kMillisecond);
