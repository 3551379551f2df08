// Voice packet encryption: the two custom-packet hooks and the filters each connection attempt
// makes from the server password, against vectors computed apart from our own code.
#include "tests/support/logcapture.h"
#include "tests/support/voiceserver.h"
#include "tests/voice/voicetesting.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QWeakPointer>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

using namespace voicetesting;
using namespace tools::ts3sdk;

namespace {

// The channel key as peers derive it: MD5 of the password's first 16 bytes (zero-filled), ":" and
// the password in lower-case hex, then MD5 of the rest the same way.
QByteArray channelKey(const QByteArray& password) {
    QByteArray padded = password.left(32);
    padded.append(QByteArray(32 - padded.size(), '\0'));
    const QByteArray hex = password.toHex();
    QCryptographicHash first(QCryptographicHash::Md5);
    first.addData(padded.left(16));
    first.addData(":");
    first.addData(hex);
    QCryptographicHash second(QCryptographicHash::Md5);
    second.addData(password.size() > 32 ? password.mid(16) : padded.mid(16, 16));
    second.addData(":");
    second.addData(hex);
    return first.result() + second.result();
}

// AES-256-ECB by the openssl tool over the zero-padded plaintext.
QByteArray opensslEcb(const QByteArray& key, QByteArray plain) {
    plain.append(QByteArray((16 - plain.size() % 16) % 16, '\0'));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("enc"), QStringLiteral("-aes-256-ecb"), QStringLiteral("-nopad"),
                   QStringLiteral("-K"), QString::fromLatin1(key.toHex())});
    if (!openssl.waitForStarted(30000))
        return QByteArray();
    openssl.write(plain);
    openssl.closeWriteChannel();
    openssl.waitForFinished(30000);
    return openssl.readAllStandardOutput();
}

QByteArray plaintext(int size) {
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>(0x31 + i * 7));
    return bytes;
}

// A packet through a hook as the library hands it over: the bytes it points at afterwards, and
// whether it still points into its own buffer.
struct Hooked {
    QByteArray bytes;
    bool inPlace = false;
};

Hooked hook(bool encrypt, const QByteArray& packet) {
    // A buffer of exactly the packet's length, as the library's: a write past it is the
    // sanitizer's to see.
    std::vector<char> buffer(packet.begin(), packet.end());
    char* data = buffer.data();
    char* const original = data;
    unsigned int size = static_cast<unsigned int>(packet.size());
    if (encrypt)
        AUDIOPlugin::ts3client_onCustomPacketEncryptEvent_Callback(&data, &size);
    else
        AUDIOPlugin::ts3client_onCustomPacketDecryptEvent_Callback(&data, &size);
    return {QByteArray(data, static_cast<int>(size)), data == original};
}

} // namespace

class Hooks : public PluginTest {
protected:
    // A connection attempt makes the filters, even one the library then refuses.
    void attemptWith(const char* password) {
        ASSERT_TRUE(plugin->isLoaded() || loadLibrary());
        EXPECT_NE(plugin->ts3client_startConnection(0, "", "127.0.0.1", 1, "nobody", nullptr, "",
                                                    password),
                  1u);
    }
};

TEST_F(Hooks, PacketsPassUnchangedBeforeAnyConnectionAttemptOrWithoutALoader) {
    for (bool encrypt : {true, false}) {
        for (int size : {1, 16, 17, 300}) {
            const Hooked out = hook(encrypt, plaintext(size));
            EXPECT_EQ(out.bytes, plaintext(size));
            EXPECT_TRUE(out.inPlace);
        }
    }
    ASSERT_TRUE(loadLibrary());
    EXPECT_EQ(hook(true, plaintext(17)).bytes, plaintext(17));
    attemptWith("secret");
    EXPECT_NE(hook(true, plaintext(17)).bytes, plaintext(17));
    AUDIOPlugin::Delete();
    plugin = nullptr;
    EXPECT_EQ(hook(true, plaintext(17)).bytes, plaintext(17));
    EXPECT_EQ(hook(false, plaintext(17)).bytes, plaintext(17));
    plugin = AUDIOPlugin::Instance();
    // Null and empty packets are left alone.
    char* none = nullptr;
    unsigned int size = 5;
    AUDIOPlugin::ts3client_onCustomPacketEncryptEvent_Callback(&none, &size);
    AUDIOPlugin::ts3client_onCustomPacketDecryptEvent_Callback(nullptr, &size);
    AUDIOPlugin::ts3client_onCustomPacketDecryptEvent_Callback(&none, nullptr);
    EXPECT_EQ(size, 5u);
}

TEST_F(Hooks, SentPacketsAreTheFilterByteAndTheAesBodyOfIndependentVectors) {
    struct Case {
        int size;
        int sent;
        unsigned char filterByte;
    };
    const Case cases[] = {{1, 17, 0x8F}, {16, 17, 0x80}, {17, 33, 0x8F}};
    // The empty password's key is the same on every client; one longer than 32 bytes keys too.
    const QByteArray passwords[] = {QByteArray(), QByteArray("secret"),
                                    QByteArray("p\xc3\xa4ssw\xc3\xb6rd"),
                                    QByteArray("a password well beyond thirty-two bytes")};
    for (const QByteArray& password : passwords) {
        attemptWith(password.isNull() ? "" : password.constData());
        const QByteArray key = channelKey(password);
        for (const Case& c : cases) {
            const QByteArray plain = plaintext(c.size);
            const Hooked sent = hook(true, plain);
            EXPECT_FALSE(sent.inPlace);
            ASSERT_EQ(sent.bytes.size(), c.sent) << password.constData() << " " << c.size;
            EXPECT_EQ(static_cast<unsigned char>(sent.bytes[0]), c.filterByte);
            EXPECT_EQ(sent.bytes.mid(1), opensslEcb(key, plain))
                << password.constData() << " " << c.size;
            // And back, in place.
            const Hooked received = hook(false, sent.bytes);
            EXPECT_TRUE(received.inPlace);
            EXPECT_EQ(received.bytes, plain);
        }
        // A packet that would compress well is still sent whole under the cipher, as peers expect.
        const QByteArray repetitive(200, 'a');
        const Hooked sent = hook(true, repetitive);
        ASSERT_EQ(sent.bytes.size(), 1 + 208);
        EXPECT_EQ(static_cast<unsigned char>(sent.bytes[0]), 0x88);
        EXPECT_EQ(sent.bytes.mid(1), opensslEcb(key, repetitive));
    }
}

TEST_F(Hooks, ReceivedPayloadsThatDoNotDecodeReachTheLibraryUnchanged) {
    attemptWith("secret");
    QByteArray wrongLength("\x85");
    wrongLength.append(plaintext(20)); // not whole AES blocks
    QByteArray bothCompressors("\x60");
    bothCompressors.append(plaintext(16));
    const QByteArray payloads[] = {QByteArray("\x8F", 1), wrongLength, bothCompressors};
    for (const QByteArray& payload : payloads) {
        const Hooked out = hook(false, payload);
        EXPECT_EQ(out.bytes, payload);
        EXPECT_TRUE(out.inPlace);
    }
    // The plain filter byte is accepted: the body is the packet.
    QByteArray plain("\x00", 1);
    plain.append(plaintext(9));
    EXPECT_EQ(hook(false, plain).bytes, plaintext(9));
}

namespace {

// A zlib packet (filter byte 0x40) of `size` bytes of "v".
QByteArray zipped(int size) {
    QByteArray packet("\x40");
    packet.append(qCompress(QByteArray(size, 'v')).mid(4));
    return packet;
}

// The number of "v" whose zlib packet is `grown` bytes shorter than it unpacks to.
int unpackingBeyondItsPacketBy(int grown) {
    for (int size = 1; size < 4096; ++size)
        if (size - zipped(size).size() == grown)
            return size;
    return 0;
}

} // namespace

// zlib payloads are accepted as the filter decodes them: one that unpacks within its own packet
// stays there, a longer one goes to a kept buffer, one beyond any datagram reaches the library as
// it came and nothing is kept.
TEST_F(Hooks, ACompressedPayloadGrowsIntoAKeptBufferUnlessItIsNoVoicePacket) {
    attemptWith("secret");
    struct Case {
        const char* what;
        int size;   // bytes of "v" packed
        bool kept;  // unpacked into a buffer of its own
        bool unpacked;
    };
    const Case cases[] = {
        {"as long as its packet", unpackingBeyondItsPacketBy(0), false, true},
        {"one byte longer than its packet", unpackingBeyondItsPacketBy(1), true, true},
        {"600 bytes", 600, true, true},
        {"the largest datagram", 65535, true, true},
        {"one byte beyond any datagram", 65536, false, false},
        {"a megabyte", 1 << 20, false, false},
    };
    int keptBuffers = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(c.size, 0);
        const QByteArray packet = zipped(c.size);
        const Hooked out = hook(false, packet);
        keptBuffers += c.kept ? 1 : 0;
        EXPECT_EQ(out.inPlace, !c.kept);
        EXPECT_EQ(out.bytes, c.unpacked ? QByteArray(c.size, 'v') : packet);
        EXPECT_EQ(plugin->packetBuffersForTesting(false).size(), keptBuffers);
    }
}

TEST_F(Hooks, TheLast1024ReplacementBuffersAreKept) {
    attemptWith("secret");
    hook(true, plaintext(40));
    QWeakPointer<ByteArray> first;
    {
        const auto buffers = plugin->packetBuffersForTesting(true);
        ASSERT_EQ(buffers.size(), 1);
        first = buffers.first();
    }
    for (int i = 1; i < 1024; ++i)
        hook(true, plaintext(40));
    EXPECT_EQ(plugin->packetBuffersForTesting(true).size(), 1024);
    EXPECT_FALSE(first.isNull());
    hook(true, plaintext(40));
    EXPECT_EQ(plugin->packetBuffersForTesting(true).size(), 1024);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(plugin->packetBuffersForTesting(false).isEmpty());
}

TEST_F(Hooks, APacketDecodesUnderItsOwnPasswordOnly) {
    const QByteArray plain = plaintext(45);
    attemptWith("alpha");
    const QByteArray sent = hook(true, plain).bytes;
    attemptWith("alpha");
    EXPECT_EQ(hook(false, sent).bytes, plain);
    attemptWith("beta");
    const QByteArray wrong = hook(false, sent).bytes;
    EXPECT_NE(wrong, plain);
    EXPECT_NE(wrong, sent);
    attemptWith("");
    EXPECT_EQ(hook(false, hook(true, plain).bytes).bytes, plain);
    // A stop leaves the filters as they are.
    EXPECT_NE(plugin->ts3client_stopConnection(0, "bye"), 1u);
    EXPECT_EQ(hook(false, hook(true, plain).bytes).bytes, plain);
}

namespace {

// Connect statuses per handler, as the library reports them.
struct CallWatch {
    std::mutex mutex;
    std::map<quint64, int> status;
};

} // namespace

TEST_F(Hooks, TwoClientsWithOneServerPasswordHearEachOtherWhileFiltersAreRemade) {
    LoopbackVoiceServer::Options options;
    options.password = "voice secret";
    LoopbackVoiceServer server(options);
    ASSERT_TRUE(initialiseLibrary());
    CallWatch watch;
    std::atomic<int> heard{0};
    // Goes first, taking its connections along, should the test end early.
    QObject context;
    QObject::connect(
        plugin, &AUDIOPlugin::audioplugin_onConnectStatusChangeEvent_Callback, &context,
        [&watch](quint64 handler, int status, uint) {
            std::lock_guard<std::mutex> hold(watch.mutex);
            watch.status[handler] = status;
        },
        Qt::DirectConnection);
    // Only Bob plays, so any sound in the playback tap is what he heard from Alice.
    QObject::connect(
        plugin, &AUDIOPlugin::audiopluginspk_signal, &context,
        [&heard](QSharedPointer<QByteArray> buffer, int, int) {
            const auto* samples = reinterpret_cast<const short*>(buffer->constData());
            for (int i = 0; i < buffer->size() / 2; ++i)
                if (std::abs(samples[i]) > heard.load())
                    heard = std::abs(samples[i]);
        },
        Qt::DirectConnection);

    char* identity = nullptr;
    ASSERT_EQ(plugin->ts3client_createIdentity(&identity), 0u);
    const QByteArray id(identity);
    plugin->ts3client_freeMemory(identity);
    uint64 alice = 0;
    uint64 bob = 0;
    ASSERT_EQ(plugin->ts3client_spawnNewServerConnectionHandler(0, &alice), 0u);
    ASSERT_EQ(plugin->ts3client_spawnNewServerConnectionHandler(0, &bob), 0u);
    for (uint64 handler : {alice, bob})
        ASSERT_EQ(plugin->ts3client_startConnection(
                      handler, id.constData(), "127.0.0.1", server.port(),
                      handler == alice ? "alice" : "bob", nullptr, "", "voice secret"),
                  0u);
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard<std::mutex> hold(watch.mutex);
        return watch.status[alice] == 4 && watch.status[bob] == 4;
    }));
    ASSERT_EQ(plugin->ts3client_openPlaybackDevice(bob, "", "null_output"), 0u);
    ASSERT_EQ(plugin->ts3client_openCaptureDevice(alice, "", "test_tone"), 0u);
    ASSERT_EQ(plugin->ts3client_activateCaptureDevice(alice), 0u);

    // Every attempt remakes both filters while the library's threads run the hooks.
    for (int i = 0; i < 200; ++i) {
        EXPECT_NE(plugin->ts3client_startConnection(alice, id.constData(), "127.0.0.1",
                                                    server.port(), "alice", nullptr, "",
                                                    "voice secret"),
                  0u);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(waitFor([&] { return heard.load() > 1000; })) << "loudest sample " << heard.load();
    EXPECT_GT(plugin->packetBuffersForTesting(true).size(), 0);
    EXPECT_EQ(plugin->ts3client_closeCaptureDevice(alice), 0u);
    EXPECT_EQ(plugin->ts3client_destroyClientLib(), 0u);
}
