/*
 * Provides the voice client tests with their fixtures: a loopback listener that never answers,
 * access to test hooks inside the audio library the plugin has already loaded, a recorder of the
 * client's signals, and the gtest fixture that ties them together. SetUp forces the null sound
 * mode, points the plugin at the testing resources, takes the client singleton and attaches a
 * Recorder to it. TearDown deletes the client and plugin before the recorder. The Recorder turns
 * queued signals into "name arg|arg" texts. One mutex guards those texts along with the
 * status-thread and voice lists, so readers on any thread get copies. connectTo initialises the
 * client if needed, connects to the loopback server and waits for an "established" event.
 */
#include "tests/voice/clienttesting.h"

#include <QFile>

#include <arpa/inet.h>
#include <cstdlib>
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace clienttesting {

using namespace voicetesting;

SilentListener::SilentListener() {
    // The address is value-initialised, so sin_port is 0 and bind lets the kernel choose a free
    // port; getsockname then reads the chosen port back.
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Any failing step returns early with port_ left at 0. A socket already opened is still closed
    // by the destructor, since fd stays non-negative. The backlog of 8 lets clients complete
    // connections although nothing ever calls accept.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 8) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    // The kernel reports the port in network byte order; ntohs turns it into the host value that
    // tests pass to clients.
    port_ = ntohs(address.sin_port);
}

SilentListener::~SilentListener() {
    if (fd >= 0)
        ::close(fd);
}

StandIn::StandIn() {
    // RTLD_NOLOAD only returns a handle when the plugin's library is already mapped, so no second
    // copy is ever loaded. A successful dlopen still takes a reference, which the destructor drops
    // with dlclose.
    AUDIOPlugin* plugin = AUDIOPlugin::existingForCallbacks();
    if (plugin && plugin->isLoaded())
        handle =
            ::dlopen(QFile::encodeName(plugin->libraryPath()).constData(), RTLD_NOW | RTLD_NOLOAD);
}

StandIn::~StandIn() {
    if (handle)
        ::dlclose(handle);
}

// The hook fills a char pointer with text the library allocated. The text is copied into a QString
// and then returned with the library's own free function, never with this module's allocator. A
// missing symbol, a non-zero result or a null text yields an empty list.
QStringList StandIn::calls() {
    using Calls = unsigned int (*)(char**);
    using Free = unsigned int (*)(void*);
    auto callsOf = reinterpret_cast<Calls>(::dlsym(handle, "pvsdk_test_calls"));
    auto release = reinterpret_cast<Free>(::dlsym(handle, "ts3client_freeMemory"));
    char* text = nullptr;
    if (!callsOf || !release || callsOf(&text) != 0 || !text)
        return {};
    // Empty segments are skipped, so a trailing newline adds no blank entry.
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    release(text);
    return lines;
}

void* StandIn::symbol(const char* name) {
    return handle ? ::dlsym(handle, name) : nullptr;
}

// When the hook is absent nothing happens, so a library without test hooks makes this a silent
// no-op.
void StandIn::clearCalls() {
    if (auto clear = reinterpret_cast<void (*)()>(::dlsym(handle, "pvsdk_test_clearCalls")))
        clear();
}

// The failure is handed to the library's hook unchanged; a library lacking the hook ignores the
// request.
void StandIn::failNext(const char* function, unsigned int code) {
    if (auto fail = reinterpret_cast<void (*)(const char*, unsigned int)>(
            ::dlsym(handle, "pvsdk_test_failNext")))
        fail(function, code);
}

Recorder::Recorder(AUDIOClient* client) {
    using C = AUDIOClient;
    // Queued delivery runs each lambda on the recorder's thread only when its event loop processes
    // the posted event, so texts appear only after the test lets events run.
    const auto queued = Qt::QueuedConnection;
    const auto flag = [](bool value) {
        return value ? QStringLiteral("true") : QStringLiteral("false");
    };
    connect(
        client, &C::ts3client_disconnected, this, [this] { add("disconnected"); }, queued);
    connect(
        client, &C::ts3client_connecting, this, [this] { add("connecting"); }, queued);
    connect(
        client, &C::ts3client_connected, this, [this] { add("connected"); }, queued);
    connect(
        client, &C::ts3client_connection_establishing, this, [this] { add("establishing"); },
        queued);
    connect(
        client, &C::ts3client_connection_established, this, [this] { add("established"); }, queued);
    connect(
        client, qOverload<QString, QString>(&C::ts3client_onNewChannel_Event), this,
        [this](QString name, QString parent) { add("newChannel " + name + "|" + parent); }, queued);
    connect(
        client, qOverload<QString, QString, QString>(&C::ts3client_onNewChannelCreated_Event), this,
        [this](QString name, QString parent, QString invoker) {
            add("created " + name + "|" + parent + "|" + invoker);
        },
        queued);
    connect(
        client, qOverload<QString, QString>(&C::ts3client_onDelChannel_Event), this,
        [this](QString name, QString invoker) { add("deleted " + name + "|" + invoker); }, queued);
    connect(
        client, qOverload<QString, QString, QString>(&C::ts3client_onChannelMove_Event), this,
        [this](QString name, QString parent, QString invoker) {
            add("channelMove " + name + "|" + parent + "|" + invoker);
        },
        queued);
    connect(
        client, qOverload<QString, QString, QString, bool>(&C::ts3client_onClientMove_Event), this,
        [this, flag](QString who, QString from, QString to, bool local) {
            add("move " + who + "|" + from + "|" + to + "|" + flag(local));
        },
        queued);
    using Six = void (C::*)(QString, QString, QString, QString, QString, bool);
    // Returns a fresh slot that prefixes its text with `name`. The pointer is captured as is, so
    // `name` must outlive the connection, as the string literals below do.
    const auto six = [this, flag](const char* name) {
        return [this, flag, name](QString who, QString from, QString to, QString by, QString text,
                                  bool local) {
            add(QLatin1String(name) + " " + who + "|" + from + "|" + to + "|" + by + "|" + text +
                "|" + flag(local));
        };
    };
    connect(client, static_cast<Six>(&C::ts3client_onClientMoveMoved_Event), this, six("moved"),
            queued);
    connect(client, static_cast<Six>(&C::ts3client_onClientKickFromChannel_Event), this,
            six("kickChannel"), queued);
    connect(client, static_cast<Six>(&C::ts3client_onClientKickFromServer_Event), this,
            six("kickServer"), queued);
    connect(
        client, qOverload<QString, bool, int, bool>(&C::ts3client_onTalkStatusChange_Event), this,
        [this, flag](QString who, bool talking, int whisper, bool local) {
            add("talk " + who + "|" + flag(talking) + "|" + QString::number(whisper) + "|" +
                flag(local));
        },
        queued);
    connect(
        client, qOverload<bool>(&C::ts3client_onUpdateChannel_Event), this,
        [this, flag](bool local) { add("update " + flag(local)); }, queued);
    connect(
        client, qOverload<bool>(&C::ts3client_onUpdateChannelEdited_Event), this,
        [this, flag](bool local) { add("edited " + flag(local)); }, queued);
    connect(
        client, qOverload<QString>(&C::ts3client_onServerStop_Event), this,
        [this](QString message) { add("stop " + message); }, queued);
    connect(
        client, &C::ts3client_onSoundDeviceListChanged_Signal, this,
        [this](int playOrCap) { add("devices " + QString::number(playOrCap)); }, queued);
    // The voice and status-thread slots run directly on the emitting library thread, which is why
    // they lock the mutex themselves and record QThread::currentThread.
    const auto direct = Qt::DirectConnection;
    connect(
        client, &C::ts3client_onEditCapturedVoiceDataEvent_Signal, this,
        [this](QSharedPointer<QByteArray> buffer, int samples, int channels) {
            std::lock_guard<std::mutex> lock(mutex);
            // Each list keeps only the first 50 buffers, so a long run stays bounded; later
            // buffers are dropped, not rotated.
            if (capturedList.size() < 50)
                capturedList.append({buffer, QThread::currentThread(), samples, channels});
        },
        direct);
    connect(
        client, &C::ts3client_onEditMixedPlaybackVoiceDataEvent_Signal, this,
        [this](QSharedPointer<QByteArray> buffer, int samples, int channels) {
            std::lock_guard<std::mutex> lock(mutex);
            if (playedList.size() < 50)
                playedList.append({buffer, QThread::currentThread(), samples, channels});
        },
        direct);
    // Where the status signals are emitted: not a receiver of the controller's, only a witness.
    for (auto signal :
         {&C::ts3client_disconnected, &C::ts3client_connecting, &C::ts3client_connected,
          &C::ts3client_connection_establishing, &C::ts3client_connection_established})
        connect(
            client, signal, this,
            [this] {
                std::lock_guard<std::mutex> lock(mutex);
                threads.append(QThread::currentThread());
            },
            direct);
}

// Queued slots call this on the recorder's thread, while readers may be on others; the lock keeps
// appends and copies apart.
void Recorder::add(const QString& event) {
    std::lock_guard<std::mutex> lock(mutex);
    list.append(event);
}

QStringList Recorder::events() const {
    std::lock_guard<std::mutex> lock(mutex);
    return list;
}

// Exact matches only: for events "connecting", "newChannel a|b", "connected" this returns
// "connecting", "connected".
QStringList Recorder::statuses() const {
    static const QStringList names = {"disconnected", "connecting", "connected", "establishing",
                                      "established"};
    QStringList found;
    for (const QString& event : events())
        if (names.contains(event))
            found.append(event);
    return found;
}

// A plain prefix match: "move" also selects "moved ..." texts, so "move " with its space keeps
// client moves alone.
QStringList Recorder::startingWith(const QString& prefix) const {
    QStringList found;
    for (const QString& event : events())
        if (event.startsWith(prefix))
            found.append(event);
    return found;
}

// Only the texts and status threads are emptied; captured and played voice lists stay as they
// were.
void Recorder::clear() {
    std::lock_guard<std::mutex> lock(mutex);
    list.clear();
    threads.clear();
}

QList<QThread*> Recorder::statusThreads() const {
    std::lock_guard<std::mutex> lock(mutex);
    return threads;
}

QList<Recorder::Voice> Recorder::captured() const {
    std::lock_guard<std::mutex> lock(mutex);
    return capturedList;
}

QList<Recorder::Voice> Recorder::played() const {
    std::lock_guard<std::mutex> lock(mutex);
    return playedList;
}

void ClientTest::SetUp() {
    // Set before the plugin or client exists, so the library sees the null sound mode when it
    // starts.
    setenv("PVSDK_SOUND_MODES", "null", 1);
    initResources();
    ASSERT_TRUE(folder.isValid());
    // The library the program carries has no test hooks: the client loads the tests' build.
    AUDIOPlugin::Instance()->setResourcePrefixForTesting(kTestingSet);
    client = AUDIOClient::Instance();
    ASSERT_NE(client, nullptr);
    // The recorder connects to the client created just above, so no signal emitted before this
    // line is recorded.
    recorder = std::make_unique<Recorder>(client);
}

void ClientTest::TearDown() {
    // The library's threads call the recorder's direct slots: they end with the library, and
    // only then may the recorder go.
    AUDIOClient::Delete();
    // The client goes first, then the plugin it uses.
    AUDIOPlugin::Delete();
    client = nullptr;
    recorder.reset();
}

QString ClientTest::initialise(const QString& identity, bool& ok) {
    return client->Initialise(identity, audioFolder(), ok);
}

bool ClientTest::connectTo(LoopbackVoiceServer& server, const QString& nickname,
                           const QString& password) {
    bool ok = false;
    // The result and `ok` are not checked here. A failed initialisation shows up later as a
    // refused connectServer or a wait that runs out.
    if (!client->isInitialised())
        initialise(QString(), ok);
    QString channelPassword;
    if (!client->connectServer(QStringLiteral("127.0.0.1"), nickname, password, channelPassword,
                               server.port()))
        return false;
    // An "established" already recorded in the same test satisfies this at once, so a second
    // connection should follow clear(). The event arrives queued and counts only after this
    // thread's events are processed.
    return waitFor([&] { return recorder->count(QStringLiteral("established")) > 0; }) &&
           client->isConnected();
}

uint16_t ClientTest::ownId(LoopbackVoiceServer& server, const QString& nickname) {
    // Looks the id up on the server by nickname, so it depends on the nickname used in connectTo.
    return server.clientByNickname(nickname.toStdString());
}

} // namespace clienttesting
