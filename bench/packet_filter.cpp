// Throughput of the packet filter on a typical screen answer: 64 KiB of box-grid-like data, through
// zlib (default level) + AES-256, LZO + AES-256 and AES-256 alone, beside zlib's own compress2 /
// uncompress of the same data. Prints a summary table of MB/s after the benchmark rows.
#include "runtime/xpacketfilterzipaes.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>

namespace {

constexpr int kAnswerSize = 64 * 1024;

// A screen answer as the box-grid encoder writes it: runs of solid boxes, two- and four-colour
// boxes of text with their packed indices, and JPEG scans of photo-like boxes, which barely
// compress.
const ByteArray& screenAnswer() {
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
        put(201);
        put(0);
        put(200);
        while (data.getCount() < kAnswerSize) {
            const unsigned kind = random() % 10;
            if (kind < 4) { // a run of background boxes
                put(41);
                colour(palette[random() % 2]);
                put(2 + random() % 40);
            } else if (kind < 7) { // a box of text: two colours
                put(2);
                colour(palette[0]);
                colour(palette[1 + random() % 5]);
                const unsigned glyphs = random();
                for (int i = 0; i < 32; ++i)
                    put((glyphs >> (i % 24)) & (i % 4 ? 0x7e : 0x18));
            } else if (kind < 9) { // anti-aliased text: four colours
                put(3);
                for (int i = 0; i < 4; ++i)
                    colour(palette[i]);
                for (int i = 0; i < 64; ++i)
                    put(i % 8 < 2 ? 0 : 0x55 * (random() % 4));
            } else { // a photo-like box: an entropy-coded JPEG scan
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

void keyFilter(XPacketFilterZipAes& filter, int method) {
    unsigned char key[32];
    for (int i = 0; i < 32; ++i)
        key[i] = static_cast<unsigned char>(i * 7 + 3);
    filter.aes.makeKey(key, 32, 16);
    filter.setCompressionMethod(method);
}

void filterEncode(benchmark::State& state, int method) {
    XPacketFilterZipAes filter;
    keyFilter(filter, method);
    const ByteArray& data = screenAnswer();
    ByteArray out;
    int filterByte = 0;
    for (auto _ : state) {
        filterByte = filter.encode(data.items, data.getCount(), out);
        benchmark::DoNotOptimize(out.items);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * data.getCount());
    state.counters["wire_bytes"] = out.getCount();
    state.counters["filter_byte"] = filterByte;
}

void filterDecode(benchmark::State& state, int method) {
    XPacketFilterZipAes filter;
    keyFilter(filter, method);
    const ByteArray& data = screenAnswer();
    ByteArray encoded, out;
    const int filterByte = filter.encode(data.items, data.getCount(), encoded);
    for (auto _ : state) {
        if (!filter.decode(encoded.items, encoded.getCount(), out, filterByte))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(out.items);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * data.getCount());
}

void zlibCompress(benchmark::State& state) {
    const ByteArray& data = screenAnswer();
    ByteArray out;
    out.setCount(static_cast<int>(compressBound(kAnswerSize)));
    uLongf size = 0;
    for (auto _ : state) {
        size = static_cast<uLongf>(out.getCount());
        compress2(out.items, &size, data.items, kAnswerSize, Z_DEFAULT_COMPRESSION);
        benchmark::DoNotOptimize(out.items);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kAnswerSize);
    state.counters["wire_bytes"] = static_cast<double>(size);
}

void zlibUncompress(benchmark::State& state) {
    const ByteArray& data = screenAnswer();
    ByteArray packed, out;
    packed.setCount(static_cast<int>(compressBound(kAnswerSize)));
    uLongf packedSize = static_cast<uLongf>(packed.getCount());
    compress2(packed.items, &packedSize, data.items, kAnswerSize, Z_DEFAULT_COMPRESSION);
    out.setCount(kAnswerSize);
    for (auto _ : state) {
        uLongf size = kAnswerSize;
        uncompress(out.items, &size, packed.items, packedSize);
        benchmark::DoNotOptimize(out.items);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kAnswerSize);
}

const struct {
    const char* name;
    int method;
} kConfigs[] = {
    {"zlib+AES256", XPacketFilterZipAes::ZLIB_DEFAULT},
    {"LZO+AES256", XPacketFilterZipAes::LZO1X},
    {"AES256", -1},
};

// Collects bytes per second by benchmark name for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            auto rate = run.counters.find("bytes_per_second");
            if (rate != run.counters.end())
                mbPerSecond[run.benchmark_name()] = rate->second.value / 1e6;
            auto wire = run.counters.find("wire_bytes");
            if (wire != run.counters.end())
                wireBytes[run.benchmark_name()] = wire->second.value;
        }
    }
    std::map<std::string, double> mbPerSecond;
    std::map<std::string, double> wireBytes;
};

} // namespace

int main(int argc, char** argv) {
    for (const auto& config : kConfigs) {
        const int method = config.method;
        benchmark::RegisterBenchmark((std::string("encode/") + config.name).c_str(),
                                     [method](benchmark::State& s) { filterEncode(s, method); });
        benchmark::RegisterBenchmark((std::string("decode/") + config.name).c_str(),
                                     [method](benchmark::State& s) { filterDecode(s, method); });
    }
    benchmark::RegisterBenchmark("encode/zlib-compress2", zlibCompress);
    benchmark::RegisterBenchmark("decode/zlib-uncompress", zlibUncompress);

    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n64 KiB screen answer      encode MB/s  decode MB/s  bytes on the wire\n");
    auto row = [&](const std::string& label, const std::string& encode, const std::string& decode) {
        std::printf("%-24s %12.1f %12.1f %18.0f\n", label.c_str(), reporter.mbPerSecond[encode],
                    reporter.mbPerSecond[decode], reporter.wireBytes[encode]);
    };
    for (const auto& config : kConfigs)
        row(config.name, std::string("encode/") + config.name,
            std::string("decode/") + config.name);
    row("zlib compress2 (ref.)", "encode/zlib-compress2", "decode/zlib-uncompress");
    benchmark::Shutdown();
    return 0;
}
