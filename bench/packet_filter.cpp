// Throughput of the packet filter, each figure beside its reference measured in the same process:
// - AES-256 through the filter beside libcrypto's EVP AES-256-ECB alone (what `openssl speed -evp
//   aes-256-ecb` measures);
// - zlib + AES-256 on a 64 KiB screen answer beside the compressor it runs alone and beside the
//   previous packet compressor (zlib's compress2 at its default level) followed by the cipher;
// - a whole 1920x1080 first screen, cut into answers as the presenter streams them, through the
//   filter and through the previous compressor;
// - the deflate levels of zlib and libdeflate on each kind of packet the channels carry (screen
//   answers, module messages, file chunks of noise and of text): MB/s and bytes.
// Rates are per CPU second, so other processes on the machine disturb them less; the summary
// quotes ratios.
#include "bench/screenpixels.h"
#include "codec/gridencoder.h"
#include "codec/videoframe.h"
#include "runtime/xpacketfilterzipaes.h"
#include "runtime/zip.h"

#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// This size is used for the synthetic screen answer, for the buffer EVP encrypts alone, and for
// sizing compressorAlone's output buffer.
constexpr int kAnswerSize = 64 * 1024;
// A screen answer as the box-grid encoder writes it: runs of solid boxes, two- and four-colour
// boxes of text with their packed indices, and JPEG scans of photo-like boxes, which barely
// compress.
const ByteArray& screenAnswer() {
    // Built once, on first call, into a function-local static. The fixed seed 2024 makes the
    // bytes, and so every rate and ratio, repeat from run to run.
    static const ByteArray answer = [] {
        std::mt19937 random(2024);
        ByteArray data;
        data.growBy = 4096;
        auto put = [&](int byte) { data.append(static_cast<unsigned char>(byte)); };
        auto colour = [&](int c) {
            put(c >> 16);
            put(c >> 8);
            put(c);
        };
        const int palette[] = {0xffffff, 0x000000, 0x3c78d8, 0xf1f1f1, 0x202124, 0xd93025};
        // Three fixed leading bytes come first. Then come records, each starting with a tag byte
        // (41, 2, 3 or 6) followed by its fields.
        put(201);
        put(0);
        put(200);
        // Records are appended whole, so the last one can run past 64 KiB. setCount below trims
        // the data back to exactly kAnswerSize, which may cut that record short.
        while (data.getCount() < kAnswerSize) {
            // kind is 0..9: 0-3 give a background run (40%), 4-6 two-colour text (30%), 7-8
            // four-colour text (20%), and 9 a photo scan (10%).
            const unsigned kind = random() % 10;
            if (kind < 4) { // a run of background boxes
                put(41);
                colour(palette[random() % 2]);
                // Run length is 2..41 boxes.
                put(2 + random() % 40);
            } else if (kind < 7) { // a box of text: two colours
                put(2);
                colour(palette[0]);
                colour(palette[1 + random() % 5]);
                // The 32 index bytes come from one random word. Byte i is the word shifted right
                // by i % 24, masked with 0x18 when i is a multiple of 4 and with 0x7e otherwise.
                // The bytes therefore repeat in patterns deflate can find.
                const unsigned glyphs = random();
                for (int i = 0; i < 32; ++i)
                    put((glyphs >> (i % 24)) & (i % 4 ? 0x7e : 0x18));
            } else if (kind < 9) { // anti-aliased text: four colours
                put(3);
                for (int i = 0; i < 4; ++i)
                    colour(palette[i]);
                // Of every eight index bytes, two are zero; the rest are 0x00, 0x55, 0xAA or 0xFF
                // (0x55 times 0..3).
                for (int i = 0; i < 64; ++i)
                    put(i % 8 < 2 ? 0 : 0x55 * (random() % 4));
            } else { // a photo-like box: an entropy-coded JPEG scan
                // length is 120..319 and is written big-endian in two bytes. It covers the length
                // - 2 random bytes plus the two closing bytes, so the record holds length + 3
                // bytes in all.
                const int length = 120 + static_cast<int>(random() % 200);
                put(6);
                put(length >> 8);
                put(length);
                for (int i = 0; i < length - 2; ++i)
                    put(static_cast<int>(random()));
                put(0xff);
                put(0xd9);
            }
        }
        data.setCount(kAnswerSize);
        return data;
    }();
    return answer;
}

// The same 32 bytes (3, 10, 17, ...) are rewritten on each call, so the filter, the previous path
// and EVP all encrypt with one fixed key.
const unsigned char* benchKey() {
    static unsigned char key[32];
    for (int i = 0; i < 32; ++i)
        key[i] = static_cast<unsigned char>(i * 7 + 3);
    return key;
}

// This uses the same key and arguments as previousEncode's AES. kConfigs passes -1 as the method
// for its AES256 row.
void keyFilter(XPacketFilterZipAes& filter, int method) {
    filter.aes.makeKey(benchKey(), 32, 16);
    filter.setCompressionMethod(method);
}

using Payloads = std::vector<ByteArray>;

// The bytes are copied into a fresh ByteArray, so each chunk holds its own bytes after the
// encoder's callback returns.
ByteArray bytesOf(const unsigned char* data, int length) {
    ByteArray bytes;
    bytes.setCount(length);
    std::memcpy(bytes.items, data, static_cast<size_t>(length));
    return bytes;
}

// A 1920x1080 first screen as the presenter sends it: the box-grid stream cut into answers of
// about 20,000 bytes.
const Payloads& firstScreen() {
    // Built once: the desktop-like pixels are copied into a VideoFrame and encoded in one
    // streaming pass. Each chunk the listener receives becomes one payload, in arrival order.
    static const Payloads answers = [] {
        struct Collector : IEncoder::IEventListener {
            Payloads chunks;
            void onEncodingStart() override {}
            void onDataEncoded(unsigned char* data, int length) override {
                chunks.push_back(bytesOf(data, length));
            }
            // The end callback may carry a final tail; an empty one adds no payload.
            void onEncodingEnd(unsigned char* data, int length) override {
                if (length > 0)
                    chunks.push_back(bytesOf(data, length));
            }
        } collector;
        const std::vector<unsigned int> pixels = benchscreen::desktopLikePixels(1920, 1080);
        VideoFrame frame;
        frame.ensureSize(1920, 1080, 0);
        std::memcpy(frame.pixels.items, pixels.data(), pixels.size() * sizeof(unsigned int));
        GridEncoder encoder;
        encoder.setEventListener(&collector);
        encoder.setStreaming(true);
        encoder.setScreenDimension(1920, 1080);
        // The encoder's output array is not read; the payloads come only from the listener.
        Array<unsigned char, int> unused;
        encoder.encode(&frame, 0, 0, 1920, 1080, unused);
        return collector.chunks;
    }();
    return answers;
}

// Module messages as the control channel carries them: an envelope and an XML payload.
const Payloads& moduleMessages() {
    static const Payloads messages = [] {
        const char* const texts[] = {
            "<><files><file name=\"0072006500700006F00720074002E007000640066\" "
            "path=\"002F0068006F006D0065002F0075007300650072\" size=\"1048576\" "
            "time=\"20261213164200\"/></files></>",
            "< file_name=\"007200650070006F00720074002E007000640066\" "
            "save_file_name=\"002F0074006D0070002F007200650070006F00720074\" "
            "file_time=\"20261213164200\" file_size=\"1048576\"/>",
            "<chat from=\"0041006C006900630065\" to=\"all\" text=\"00480065006C006C006F002C"
            "00200065007600650072007900620064006F00640079\"/>",
            "<file_transfer_resume_response progress=\"40000\" size=\"1048576\" pos=\"40000\" "
            "file_name=\"007200650070006F00720074\" file_time=\"20261213164200\"/>",
        };
        Payloads list;
        // Each message is the same 7-byte envelope followed by the text. The text is copied at
        // message.count, so it sits directly after the envelope.
        for (const char* text : texts) {
            ByteArray message;
            const unsigned char envelope[] = {40, 230, '3', 0, '5', 0, 0};
            message.copy(0, envelope, static_cast<int>(sizeof envelope));
            message.copy(message.count, reinterpret_cast<const unsigned char*>(text),
                         static_cast<int>(std::strlen(text)));
            list.push_back(message);
        }
        return list;
    }();
    return messages;
}

// A file chunk as it goes out: the 8-byte position and 20,000 bytes of the file.
ByteArray fileChunk(bool text) {
    // 20008 bytes in all, and the whole chunk, position bytes included, is filled with either text
    // or noise. The fixed seed 77 makes both kinds repeat from run to run.
    ByteArray chunk;
    chunk.setCount(20008);
    std::mt19937 random(77);
    if (text) {
        std::string lines;
        // Lines are appended until at least 20008 bytes exist, and only the first 20008 are
        // copied, so the last line may be cut.
        for (int line = 0; lines.size() < 20008; ++line)
            lines += "2026-12-13 16:42:" + std::to_string(line % 60) + " session " +
                     std::to_string(random() % 1000) + " relayed a packet of " +
                     std::to_string(random() % 65536) + " bytes\n";
        std::memcpy(chunk.items, lines.data(), 20008);
    } else {
        // Every byte is random, which deflate cannot shrink; this tests how each compressor
        // handles incompressible input.
        for (auto& byte : chunk)
            byte = static_cast<unsigned char>(random());
    }
    return chunk;
}

const std::map<std::string, Payloads>& payloadKinds() {
    // std::map iterates in key order, so both the registrations and the summary table run in
    // alphabetical order: file chunk noise, file chunk text, first screen, module messages, screen
    // answer 64K.
    static const std::map<std::string, Payloads> kinds = [] {
        std::map<std::string, Payloads> all;
        all["screen answer 64K"] = {screenAnswer()};
        all["first screen"] = firstScreen();
        all["module messages"] = moduleMessages();
        all["file chunk, noise"] = {fileChunk(false)};
        all["file chunk, text"] = {fileChunk(true)};
        return all;
    }();
    return kinds;
}

int64_t totalBytes(const Payloads& payloads) {
    int64_t total = 0;
    for (const auto& p : payloads)
        total += p.getCount();
    return total;
}

void filterEncode(benchmark::State& state, int method, const Payloads& payloads) {
    XPacketFilterZipAes filter;
    keyFilter(filter, method);
    ByteArray out;
    int64_t wire = 0;
    // wire is reset at the start of each iteration, so afterwards it holds the bytes of one pass
    // over all payloads rather than a sum over iterations.
    for (auto _ : state) {
        wire = 0;
        for (const auto& data : payloads) {
            filter.encode(data.items, data.getCount(), out);
            wire += out.getCount();
        }
        benchmark::DoNotOptimize(out.items);
    }
    // Bytes processed count input bytes, so MB/s compares paths on the same input whatever size
    // they produce.
    state.SetBytesProcessed(int64_t(state.iterations()) * totalBytes(payloads));
    state.counters["wire_bytes"] = static_cast<double>(wire);
}

void filterDecode(benchmark::State& state, int method, const Payloads& payloads) {
    XPacketFilterZipAes filter;
    keyFilter(filter, method);
    // Each payload is encoded once before timing, and the int that encode returns is kept, because
    // decode takes it back as its last argument. The loop then times decode alone.
    std::vector<ByteArray> encoded(payloads.size());
    std::vector<int> filterBytes(payloads.size());
    for (size_t i = 0; i < payloads.size(); ++i)
        filterBytes[i] = filter.encode(payloads[i].items, payloads[i].getCount(), encoded[i]);
    ByteArray out;
    for (auto _ : state) {
        for (size_t i = 0; i < payloads.size(); ++i)
            if (!filter.decode(encoded[i].items, encoded[i].getCount(), out, filterBytes[i]))
                state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(out.items);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * totalBytes(payloads));
}

// The packet path as it was: zlib's compress2 at its default level, kept when smaller, then the
// cipher.
void previousEncode(benchmark::State& state, const Payloads& payloads) {
    AES aes;
    aes.makeKey(benchKey(), 32, 16);
    ByteArray packed, out;
    int64_t wire = 0;
    for (auto _ : state) {
        wire = 0;
        for (const auto& data : payloads) {
            // Compressed bytes are encrypted only when zipBuffer succeeds and its output is
            // strictly smaller. Otherwise the raw payload is encrypted, as the noise chunks are
            // likely to be.
            const bool smaller = Zip::zipBuffer(data.items, data.getCount(), packed) &&
                                 packed.getCount() < data.getCount();
            if (smaller)
                aes.encrypt(packed.items, packed.getCount(), out);
            else
                aes.encrypt(data.items, data.getCount(), out);
            wire += out.getCount();
        }
        benchmark::DoNotOptimize(out.items);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * totalBytes(payloads));
    state.counters["wire_bytes"] = static_cast<double>(wire);
}

void evpAlone(benchmark::State& state) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(context, EVP_aes_256_ecb(), nullptr, benchKey(), nullptr);
    // Padding is off because 65,536 is a multiple of the 16-byte AES block. EncryptUpdate can then
    // write the whole answer in one call with nothing held back. Context setup and free lie
    // outside the timed loop.
    EVP_CIPHER_CTX_set_padding(context, 0);
    const ByteArray& data = screenAnswer();
    std::vector<unsigned char> out(kAnswerSize);
    for (auto _ : state) {
        int written = 0;
        EVP_EncryptUpdate(context, out.data(), &written, data.items, kAnswerSize);
        benchmark::DoNotOptimize(out.data());
    }
    EVP_CIPHER_CTX_free(context);
    state.SetBytesProcessed(int64_t(state.iterations()) * kAnswerSize);
}

// One compressor at one level over a kind of payload: zlib's compress2 or libdeflate's
// zlib-format one-shot compressor.
void compressorAlone(benchmark::State& state, bool libdeflate, int level,
                     const Payloads& payloads) {
    // compressor stays null on the zlib path. The output buffer is sized from kAnswerSize, the
    // largest synthetic payload, plus slack.
    libdeflate_compressor* compressor = libdeflate ? libdeflate_alloc_compressor(level) : nullptr;
    std::vector<unsigned char> out(compressBound(kAnswerSize) + 100);
    int64_t wire = 0;
    for (auto _ : state) {
        wire = 0;
        for (const auto& data : payloads) {
            size_t size = out.size();
            if (libdeflate) {
                size = libdeflate_zlib_compress(compressor, data.items, data.getCount(),
                                                out.data(), out.size());
            } else {
                uLongf zsize = out.size();
                compress2(out.data(), &zsize, data.items, data.getCount(), level);
                size = zsize;
            }
            // Taking min(size, input) charges a packet at most its own size, as if an
            // incompressible packet were sent raw.
            wire += static_cast<int64_t>(std::min<size_t>(size, data.getCount()));
        }
        benchmark::DoNotOptimize(out.data());
    }
    // libdeflate_free_compressor accepts null, so the zlib path needs no separate branch here.
    libdeflate_free_compressor(compressor);
    state.SetBytesProcessed(int64_t(state.iterations()) * totalBytes(payloads));
    state.counters["wire_bytes"] = static_cast<double>(wire);
}

// Collects bytes per second and bytes on the wire by benchmark name for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // The console output comes first. Then, per benchmark name, the reporter stores
    // bytes_per_second in MB/s (divided by 1e6), wire_bytes as is, and CPU time per iteration in
    // ms. A later run with the same name overwrites the earlier values.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            auto rate = run.counters.find("bytes_per_second");
            if (rate != run.counters.end())
                mbPerSecond[run.benchmark_name()] = rate->second.value / 1e6;
            auto wire = run.counters.find("wire_bytes");
            if (wire != run.counters.end())
                wireBytes[run.benchmark_name()] = wire->second.value;
            // Adjusted CPU time is in the run's unit. Multiplying by 1e3 and dividing by that
            // unit's multiplier gives ms: 2,000,000 ns × 1e3 / 1e9 = 2 ms, and 5 ms × 1e3 / 1e3 =
            // 5 ms.
            msPerIteration[run.benchmark_name()] = run.GetAdjustedCPUTime() * 1e3 /
                                                   benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
    std::map<std::string, double> mbPerSecond;
    std::map<std::string, double> wireBytes;
    std::map<std::string, double> msPerIteration;
};

// Each row registers an encode/ and a decode/ benchmark named after it, and gives one row of the
// summary.
const struct {
    const char* name;
    int method;
} kConfigs[] = {
    {"zlib+AES256", XPacketFilterZipAes::ZLIB_DEFAULT},
    {"LZO+AES256", XPacketFilterZipAes::LZO1X},
    {"AES256", -1},
};

// Names must read "libdeflate N" for the summary's deflateAlone lookup to find the entry for the
// filter's DEFAULT_LEVEL.
const struct {
    const char* name;
    bool libdeflate;
    int level;
} kCompressors[] = {
    {"zlib 1", false, 1},      {"zlib 3", false, 3},      {"zlib 6", false, 6},
    {"libdeflate 1", true, 1}, {"libdeflate 2", true, 2}, {"libdeflate 3", true, 3},
    {"libdeflate 4", true, 4}, {"libdeflate 6", true, 6},
};

} // namespace

int main(int argc, char** argv) {
    // answer is captured by reference; this holds because every benchmark runs inside
    // RunSpecifiedBenchmarks, before main returns.
    const Payloads answer = {screenAnswer()};
    for (const auto& config : kConfigs) {
        const int method = config.method;
        benchmark::RegisterBenchmark((std::string("encode/") + config.name).c_str(),
                                     [method, &answer](benchmark::State& s) {
                                         filterEncode(s, method, answer);
                                     });
        benchmark::RegisterBenchmark((std::string("decode/") + config.name).c_str(),
                                     [method, &answer](benchmark::State& s) {
                                         filterDecode(s, method, answer);
                                     });
    }
    benchmark::RegisterBenchmark("encode/previous zlib-default+AES256",
                                 [&answer](benchmark::State& s) { previousEncode(s, answer); });
    benchmark::RegisterBenchmark("encode/EVP AES-256-ECB alone", evpAlone);
    benchmark::RegisterBenchmark("first screen/zlib+AES256", [](benchmark::State& s) {
        filterEncode(s, XPacketFilterZipAes::ZLIB_DEFAULT, firstScreen());
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("first screen/previous zlib-default+AES256",
                                 [](benchmark::State& s) { previousEncode(s, firstScreen()); })
        ->Unit(benchmark::kMillisecond);
    // Payloads are taken by pointer into the static map, which lives for the whole process. This
    // registers 5 kinds × 8 compressors = 40 benchmarks.
    for (const auto& kind : payloadKinds())
        for (const auto& compressor : kCompressors) {
            const Payloads* payloads = &kind.second;
            const bool libdeflate = compressor.libdeflate;
            const int level = compressor.level;
            benchmark::RegisterBenchmark(
                ("level/" + kind.first + "/" + compressor.name).c_str(),
                [payloads, libdeflate, level](benchmark::State& s) {
                    compressorAlone(s, libdeflate, level, *payloads);
                });
        }

    // Initialize is called after registration, so command-line filters apply to every benchmark
    // registered above.
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // operator[] on these maps inserts 0 for a name that did not run, for example when filtered
    // out. Ratios using it then print inf or nan instead of failing.
    auto& mb = reporter.mbPerSecond;
    auto& wire = reporter.wireBytes;

    std::printf("\n64 KiB screen answer                encode MB/s  decode MB/s  bytes on the wire\n");
    auto row = [&](const std::string& label, const std::string& encode, const std::string& decode) {
        // Rows with no decode benchmark pass an empty name and show 0.0 in the decode column.
        std::printf("%-36s %11.1f %12.1f %18.0f\n", label.c_str(), mb[encode],
                    decode.empty() ? 0.0 : mb[decode], wire[encode]);
    };
    for (const auto& config : kConfigs)
        row(config.name, std::string("encode/") + config.name,
            std::string("decode/") + config.name);
    row("previous: zlib default + AES256", "encode/previous zlib-default+AES256", "");
    row("EVP AES-256-ECB alone (ref.)", "encode/EVP AES-256-ECB alone", "");

    // This is the filter's own compressor alone, at the filter's level, on the same 64 KiB answer.
    // Both process the same bytes, so the compressor's MB/s over the filter's MB/s equals the
    // filter's time over the compressor's time.
    const std::string deflateAlone =
        "level/screen answer 64K/libdeflate " + std::to_string(XPacketFilterZipAes::DEFAULT_LEVEL);
    std::printf("\nratios in this run\n");
    std::printf("  AES256 filter / EVP AES-256-ECB alone               %6.2fx  (aim >= 0.8x)\n",
                mb["encode/AES256"] / mb["encode/EVP AES-256-ECB alone"]);
    std::printf("  zlib+AES256 encode / previous zlib default + AES256 %6.2fx  (aim >= 4x)\n",
                mb["encode/zlib+AES256"] / mb["encode/previous zlib-default+AES256"]);
    std::printf("  its bytes on the wire / previous                    %6.3fx  (aim <= 1.1x)\n",
                wire["encode/zlib+AES256"] / wire["encode/previous zlib-default+AES256"]);
    std::printf("  zlib+AES256 encode time / its compressor alone      %6.2fx  (aim <= 1.1x)\n",
                mb[deflateAlone] / mb["encode/zlib+AES256"]);
    // CPU ms for one pass over every first-screen answer, as stored by the reporter.
    const double screenMs = reporter.msPerIteration["first screen/zlib+AES256"];
    const double previousMs = reporter.msPerIteration["first screen/previous zlib-default+AES256"];
    std::printf("  1920x1080 first screen (%zu answers, %lld bytes): %.2f ms, previous %.2f ms: "
                "%.3fx of the time (aim < 0.2x); wire %.0f / %.0f bytes\n",
                firstScreen().size(), static_cast<long long>(totalBytes(firstScreen())),
                screenMs, previousMs, screenMs / previousMs, wire["first screen/zlib+AES256"],
                wire["first screen/previous zlib-default+AES256"]);

    // Each cell shows MB/s, then output bytes (capped at input) out of input bytes, for one kind
    // and one compressor.
    std::printf("\ncompressor alone by packet kind: MB/s (bytes out of bytes in)\n%-20s",
                "");
    for (const auto& compressor : kCompressors)
        std::printf(" %22s", compressor.name);
    std::printf("\n");
    for (const auto& kind : payloadKinds()) {
        std::printf("%-20s", kind.first.c_str());
        for (const auto& compressor : kCompressors) {
            const std::string name = "level/" + kind.first + "/" + compressor.name;
            char cell[64];
            std::snprintf(cell, sizeof cell, "%.1f (%.0f/%lld)", mb[name], wire[name],
                          static_cast<long long>(totalBytes(kind.second)));
            std::printf(" %22s", cell);
        }
        std::printf("\n");
    }
    benchmark::Shutdown();
    return 0;
}
