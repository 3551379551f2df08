// Our JPEG box codec beside libjpeg-turbo on the same 16x16 boxes: ns per box to encode and to
// decode, bytes per box and PSNR. libjpeg-turbo gets the same quantisation (linear scale 26 and
// 77 of the example tables), 4:4:4, the standard Huffman tables and the float transforms. It is
// set up once and then only runs its per-image steps; its bytes count its headers, its scan
// bytes the entropy-coded part alone, which is what our raw scan holds.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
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

// libjpeg-turbo compressing 16x16 RGB boxes into memory, set up once.
struct TurboCompressor {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    static constexpr unsigned long kCapacity = 65536;
    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(kCapacity));
    unsigned long size = 0;
    std::vector<unsigned char> rgb;

    TurboCompressor(const Pixels& pixels, int scale) : rgb(toRgb(pixels)) {
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        info.image_width = 16;
        info.image_height = 16;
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

    // The box's file into `buffer`; 64 KiB is far more than any 16x16 file needs, so the
    // library never has to grow it.
    void compress() {
        unsigned char* out = buffer;
        unsigned long capacity = kCapacity;
        jpeg_mem_dest(&info, &out, &capacity);
        jpeg_start_compress(&info, TRUE);
        JSAMPROW rows[16];
        for (int y = 0; y < 16; ++y)
            rows[y] = rgb.data() + 48 * y;
        jpeg_write_scanlines(&info, rows, 16);
        jpeg_finish_compress(&info);
        size = capacity;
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
    unsigned char rgb[16 * 16 * 3];

    TurboDecompressor() {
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
            JSAMPROW row = rgb + 48 * info.output_scanline;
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
        Pixels decoded = fromRgb(decompressor.rgb, 256);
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

} // namespace

BENCHMARK(OursEncode)->ArgsProduct({{0, 1, 2}, {26, 77}})->ArgNames({"box", "scale"});
BENCHMARK(TurboCompress)->ArgsProduct({{0, 1, 2}, {26, 77}})->ArgNames({"box", "scale"});
BENCHMARK(OursDecode)->ArgsProduct({{0, 1, 2}, {26, 77}})->ArgNames({"box", "scale"});
BENCHMARK(TurboDecompress)->ArgsProduct({{0, 1, 2}, {26, 77}})->ArgNames({"box", "scale"});
