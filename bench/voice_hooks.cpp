// The voice binding's per-packet and per-buffer paths: the custom-packet hooks (encrypt and
// decrypt) in microseconds per packet at 60, 200 and 1000 bytes beside AES-256-ECB alone on the
// same bytes, and one captured-voice tap through a directly connected receiver.
#include "resources/resources.h"
#include "runtime/aes.h"
#include "runtime/string.h"
#include "runtime/xpacketfilterzipaes.h"
#include "voice/audioplugin.h"

#include <QByteArray>
#include <QSharedPointer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using tools::ts3sdk::AUDIOPlugin;

const char* const kPassword = "bench password";

QTemporaryDir* audioFolder = nullptr;

void cleanUp() {
    AUDIOPlugin::Delete();
    delete audioFolder;
    audioFolder = nullptr;
}

// The loader with our library written out and loaded, and a connection attempt made, so both
// hooks hold filters keyed from the password.
AUDIOPlugin* keyedPlugin() {
    static AUDIOPlugin* plugin = [] {
        setenv("PVSDK_SOUND_MODES", "null", 1);
        Resources::init();
        audioFolder = new QTemporaryDir();
        AUDIOPlugin* loader = AUDIOPlugin::Instance();
        if (loader->initializePlugin(audioFolder->path() + QStringLiteral("/audio")))
            loader->ts3client_startConnection(0, "", "127.0.0.1", 1, "bench", nullptr, "",
                                              kPassword);
        std::atexit(cleanUp);
        return loader;
    }();
    return plugin;
}

std::vector<char> packet(int size) {
    std::vector<char> bytes(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<char>(i * 13 + 5);
    return bytes;
}

void BM_EncryptHook(benchmark::State& state) {
    keyedPlugin();
    const std::vector<char> plain = packet(static_cast<int>(state.range(0)));
    std::vector<char> buffer = plain;
    for (auto _ : state) {
        std::memcpy(buffer.data(), plain.data(), plain.size());
        char* data = buffer.data();
        unsigned int size = static_cast<unsigned int>(buffer.size());
        AUDIOPlugin::ts3client_onCustomPacketEncryptEvent_Callback(&data, &size);
        benchmark::DoNotOptimize(data);
        if (size == plain.size()) {
            state.SkipWithError("the hook has no filter: the library did not load");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_DecryptHook(benchmark::State& state) {
    keyedPlugin();
    // One packet as a peer with the same password sends it.
    std::vector<char> plain = packet(static_cast<int>(state.range(0)));
    char* data = plain.data();
    unsigned int size = static_cast<unsigned int>(plain.size());
    AUDIOPlugin::ts3client_onCustomPacketEncryptEvent_Callback(&data, &size);
    const std::vector<char> sent(data, data + size);
    std::vector<char> buffer = sent;
    for (auto _ : state) {
        std::memcpy(buffer.data(), sent.data(), sent.size());
        char* in = buffer.data();
        unsigned int length = static_cast<unsigned int>(buffer.size());
        AUDIOPlugin::ts3client_onCustomPacketDecryptEvent_Callback(&in, &length);
        benchmark::DoNotOptimize(in);
        if (length != static_cast<unsigned int>(state.range(0))) {
            state.SkipWithError("the packet did not decrypt");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The cipher alone, keyed the same way, on the same bytes: what the hooks add is the rest.
void BM_AesAlone(benchmark::State& state) {
    ByteArray secret;
    const int length = static_cast<int>(std::strlen(kPassword));
    secret.setCount(length);
    std::memcpy(secret.items, kPassword, static_cast<size_t>(length));
    const QByteArray hex = QByteArray(kPassword).toHex();
    const ByteArray key =
        XPacketFilterZipAes::makeChannelKey(secret, String(hex.constData(), hex.size()));
    AES aes;
    aes.makeKey(key.items, key.getCount(), 16, nullptr);
    const std::vector<char> plain = packet(static_cast<int>(state.range(0)));
    ByteArray out;
    for (auto _ : state) {
        aes.encrypt(reinterpret_cast<const unsigned char*>(plain.data()),
                    static_cast<int>(plain.size()), out);
        benchmark::DoNotOptimize(out.items);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// One 10 ms buffer at 48 kHz (480 samples per channel) through the capture tap to a receiver
// connected directly, as the controller's recorder is.
void BM_CaptureTap(benchmark::State& state) {
    AUDIOPlugin* plugin = AUDIOPlugin::Instance();
    qint64 received = 0;
    QObject receiver;
    QObject::connect(
        plugin, &AUDIOPlugin::audioplugincap_signal, &receiver,
        [&received](QSharedPointer<QByteArray> buffer, int, int) { received += buffer->size(); },
        Qt::DirectConnection);
    const int channels = static_cast<int>(state.range(0));
    std::vector<short> samples(static_cast<size_t>(480 * channels), 1234);
    int edited = 0;
    for (auto _ : state)
        AUDIOPlugin::ts3client_onEditCapturedVoiceDataEvent_Callback(1, samples.data(), 480,
                                                                     channels, &edited);
    benchmark::DoNotOptimize(received);
    state.SetBytesProcessed(received);
}

} // namespace

BENCHMARK(BM_EncryptHook)->Arg(60)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecryptHook)->Arg(60)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AesAlone)->Arg(60)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CaptureTap)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
