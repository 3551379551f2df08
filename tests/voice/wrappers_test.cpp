// The call wrappers: one per library function of the header's list (but five), each refusing an
// unloaded library, containing what its function throws and serialising the calls.
#include "tests/support/logcapture.h"
#include "tests/voice/voicetesting.h"

#include <QSignalSpy>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <vector>

using namespace voicetesting;
using namespace tools::ts3sdk;

namespace {

// Every pointer argument points at a block of its own filled with one byte; scalars are zero.
class Sentinels {
public:
    // Owns the blocks handed out as pointer arguments; the fill byte given here is what untouched
    // later compares against.
    explicit Sentinels(unsigned char fill) : fill(fill) {}
    void* next() {
        // Each block is held through a unique_ptr, so growing the vector never moves a block whose
        // address a wrapper already holds.
        blocks.push_back(std::make_unique<std::array<unsigned char, 64>>());
        blocks.back()->fill(fill);
        return blocks.back()->data();
    }
    // True when no byte of any block differs from the fill; with no blocks handed out it is
    // trivially true.
    bool untouched() const {
        for (const auto& block : blocks)
            for (unsigned char byte : *block)
                if (byte != fill)
                    return false;
        return true;
    }
    size_t count() const { return blocks.size(); }

private:
    const unsigned char fill;
    std::vector<std::unique_ptr<std::array<unsigned char, 64>>> blocks;
};

// Pointer parameters of any type get a fresh sentinel block; every other parameter is
// value-initialised, so integers and enums arrive as zero.
template <class T> T argument(Sentinels& sentinels) {
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(sentinels.next());
    else
        return T{};
}

// Only the specialisation for functions returning unsigned int is defined, so a slot type with
// another return type fails to compile here.
template <class F> struct Caller;
template <class... A> struct Caller<unsigned int (*)(A...)> {
    template <class Call> static unsigned int run(Sentinels& sentinels, Call call) {
        // Expands the parameter pack into one generated argument per parameter and hands them all
        // to the wrapper call.
        return call(argument<A>(sentinels)...);
    }
};

// A library function of the right type that throws.
template <class F> struct Thrower;
// Same parameter list as the slot's type, so the wrapper calls it exactly as it would the
// library's function and meets the exception.
template <class... A> struct Thrower<unsigned int (*)(A...)> {
    static unsigned int call(A...) { throw std::runtime_error("thrown by the test"); }
};

// One generated wrapper: the name used in failure messages and crashText, its slot index, a caller
// that feeds it sentinel arguments, and its thrower cast to QFunctionPointer for
// setFunctionForTesting.
struct WrapperRow {
    const char* name;
    int slot;
    unsigned int (*call)(AUDIOPlugin*, Sentinels&);
    QFunctionPointer thrower;
};

// Stringises the name and pastes it onto slot_ and ts3client_; the generic lambda forwards
// whatever Caller built, so one macro serves every signature. Each row ends in a comma for the
// brace list.
#define WRAPPER_ROW(name)                                                                          \
    {#name, slot_##name,                                                                           \
     [](AUDIOPlugin* plugin, Sentinels& sentinels) {                                               \
         return Caller<SdkFunction<slot_##name>::Type>::run(                                       \
             sentinels, [plugin](auto... a) { return plugin->ts3client_##name(a...); });           \
     },                                                                                            \
     reinterpret_cast<QFunctionPointer>(&Thrower<SdkFunction<slot_##name>::Type>::call)},
// Yields a row only for the names AUDIOPLUGIN_IF_GENERATED admits; the other names expand to
// nothing.
#define GENERATED_ROW(name) AUDIOPLUGIN_IF_GENERATED(name, WRAPPER_ROW(name))

// The 104 generated wrappers, straight from the library header's list.
std::vector<WrapperRow> generatedRows() {
    return {PVSDK_FUNCTION_NAMES(GENERATED_ROW)};
}

#define COUNT_WRAPPED(name) AUDIOPLUGIN_IF_WRAPPED(name, +1)
// Each admitted name appends +1 to the leading 0, so three admitted names would give 0 +1 +1 +1 =
// 3; the static_assert stops the build when the list's count changes.
constexpr int kWrapperCount = 0 PVSDK_FUNCTION_NAMES(COUNT_WRAPPED);
static_assert(kWrapperCount == 105, "105 wrappers");

// The critical line of a wrapper whose function threw.
QString crashText(const QString& name) {
    // The seven wrappers whose critical line departs from the common pattern, kept exactly as they
    // write it, spacing included.
    static const QMap<QString, QString> departures = {
        {"closePlaybackDevice", "Crash in  AUDIOPlugin::closePlaybackDevice"},
        {"requestServerConnectionInfo", "Crash in  AUDIOPlugin::requestServerConnectionInfo"},
        {"setClientSelfVariableAsInt", "Crash in  AUDIOPlugin::setClientSelfVariableAsInt"},
        {"getChannelVariableAsInt", "Crash in  AUDIOPlugin::getChannelVariableAsInt"},
        {"requestServerVariables", "Crash in  AUDIOPlugin::requestServerVariables"},
        {"startVoiceRecording", "AUDIOPlugin::startVoiceRecording"},
        {"requestMuteClients", "Crash in AUDIOPlugin::requestMuteClient"},
    };
    // Any other name falls back to the pattern, e.g. "getClientLibVersion" gives "Crash in
    // AUDIOPlugin::getClientLibVersion".
    return departures.value(name, QStringLiteral("Crash in AUDIOPlugin::") + name);
}

// Whether `work` finishes on a thread of its own within the limit.
bool completesOnAnotherThread(const std::function<void()>& work, int limitMs = 20000) {
    // The flag lives in a shared_ptr and work is copied into the thread, so both stay alive for a
    // thread that is detached and outlives this call.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([work, done] {
        work();
        done->store(true);
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    // Polls every 2 ms rather than joining, because a join on a thread stuck on a lock would never
    // return.
    while (!done->load() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (done->load()) {
        thread.join();
        return true;
    }
    // Detaching is required since destroying a joinable std::thread calls std::terminate; the
    // stuck thread is left behind.
    thread.detach();
    return false;
}

// Globals because slowVersion is stored as a plain function pointer and can capture nothing; the
// test that uses them resets all three first.
std::atomic<bool> slowEntered{false};
std::atomic<bool> slowRelease{false};
std::atomic<bool> slowFinished{false};

// Stays inside until released (or, should the test fail, for a minute).
unsigned int slowVersion(char** result) {
    // Matches the getClientLibVersion slot. It tells the test it is inside, then waits for the
    // release; the one-minute cap keeps a failed test from hanging the run.
    slowEntered = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!slowRelease.load() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    slowFinished = true;
    // Gives the caller's out-parameter a defined null value.
    if (result)
        *result = nullptr;
    return 0;
}

struct InitArguments {
    const PvsdkCallbacks* callbacks = nullptr;
    // These defaults differ from what a correct call passes (reserved non-null, log types -1), so
    // the checks only pass once failingInit has overwritten them.
    const void* reserved = reinterpret_cast<const void*>(1);
    int logTypes = -1;
    // Copied into QByteArray so the checks don't read through the call's pointers after it
    // returns.
    QByteArray logFolder;
    QByteArray resourcesFolder;
};
InitArguments initArguments;

unsigned int failingInit(const PvsdkCallbacks* callbacks, const void* reserved, int logTypes,
                         const char* logFolder, const char* resourcesFolder) {
    // Records every argument, then refuses with 9 so the test can see a nonzero status stored and
    // signalled.
    initArguments = {callbacks, reserved, logTypes, logFolder, resourcesFolder};
    return 9;
}

} // namespace

using Wrappers = PluginTest;

TEST_F(Wrappers, EveryWrapperRefusesAnUnloadedLibraryAndLeavesItsArgumentsAlone) {
    const std::vector<WrapperRow> rows = generatedRows();
    // The generated rows are one short of the 105 wrapped functions.
    ASSERT_EQ(rows.size() + 1, 105u);
    // A function pointer alone is not enough: without a loaded library nothing is called.
    for (const WrapperRow& row : rows)
        plugin->setFunctionForTesting(row.slot, row.thrower);
    // With throwers in every slot, any wrapper that called through would throw and log a critical
    // line, which the check at the end rules out.
    LogCapture log;
    for (const WrapperRow& row : rows) {
        Sentinels sentinels(0xA5);
        // An unloaded library is refused with 1 before any argument is touched.
        EXPECT_EQ(row.call(plugin, sentinels), 1u) << row.name;
        EXPECT_TRUE(sentinels.untouched()) << row.name;
    }
    // A distinctive status of 3 shows that the refused initClientLib stores nothing and emits
    // nothing.
    plugin->setLibInitStatus(3);
    QSignalSpy changes(plugin, &AUDIOPlugin::libInitStatusChanged);
    EXPECT_EQ(plugin->ts3client_initClientLib(6, "log"), 1u);
    EXPECT_EQ(plugin->getLibInitStatus(), 3u);
    EXPECT_EQ(changes.count(), 0);
    // Only the destroy wrapper changes the status, whether it called or not.
    EXPECT_EQ(plugin->ts3client_destroyClientLib(), 1u);
    EXPECT_EQ(plugin->getLibInitStatus(), 1u);
    EXPECT_EQ(changes.count(), 0);
    // Nothing was thrown, so nothing critical; stopping a connection writes its debug line.
    EXPECT_TRUE(log.messages(LOG_LEVEL_CRITICAL).isEmpty());
    EXPECT_EQ(log.messages(LOG_LEVEL_DEBUG),
              QStringList({QStringLiteral("AUDIOPlugin::stopConnection")}));
}

TEST_F(Wrappers, AThrowingFunctionGivesOneCriticalLineAndLeavesTheLockFree) {
    ASSERT_TRUE(loadLibrary());
    // Every row is run against the loaded library with its slot replaced by the thrower.
    for (const WrapperRow& row : generatedRows()) {
        LogCapture log;
        // Each round starts from 0 so that the destroy row's reset to 1 can be seen.
        plugin->setLibInitStatus(0);
        plugin->setFunctionForTesting(row.slot, row.thrower);
        Sentinels sentinels(0); // texts are empty, not unterminated
        // A caught exception turns into the return value 1 and exactly one critical line.
        EXPECT_EQ(row.call(plugin, sentinels), 1u) << row.name;
        EXPECT_EQ(log.messages(LOG_LEVEL_CRITICAL),
                  QStringList({crashText(QLatin1String(row.name))}))
            << row.name;
        if (row.slot == slot_destroyClientLib) {
            EXPECT_EQ(plugin->getLibInitStatus(), 1u);
        }
        // Restores the library's functions before probing, so the probe below does not call a
        // thrower.
        ASSERT_TRUE(plugin->initAllFunctions());
        // The probe runs on another thread, so a lock left held by the throwing wrapper shows up
        // as a timeout instead of blocking this thread.
        ASSERT_TRUE(completesOnAnotherThread([this] {
            char* version = nullptr;
            plugin->ts3client_getClientLibVersion(&version);
            plugin->ts3client_freeMemory(version);
        })) << row.name
            << " left the call lock taken";
    }

    LogCapture log;
    // initClientLib is checked on its own: when it throws, the status of 1 stays and no signal is
    // emitted.
    plugin->setLibInitStatus(1);
    QSignalSpy changes(plugin, &AUDIOPlugin::libInitStatusChanged);
    plugin->setFunctionForTesting(
        slot_initClientLib,
        reinterpret_cast<QFunctionPointer>(&Thrower<SdkFunction<slot_initClientLib>::Type>::call));
    EXPECT_EQ(plugin->ts3client_initClientLib(6, "log"), 1u);
    EXPECT_EQ(log.messages(LOG_LEVEL_CRITICAL),
              QStringList({QStringLiteral("Crash in AUDIOPlugin::initClientLib")}));
    EXPECT_EQ(plugin->getLibInitStatus(), 1u);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(Wrappers, FreeingClosingPlaybackAndErrorTextsDoNotWaitForASlowCall) {
    ASSERT_TRUE(loadLibrary());
    // Reset because these globals persist across the tests of the process.
    slowEntered = false;
    slowRelease = false;
    slowFinished = false;
    plugin->setFunctionForTesting(slot_getClientLibVersion,
                                  reinterpret_cast<QFunctionPointer>(&slowVersion));
    std::thread slow([this] {
        char* version = nullptr;
        plugin->ts3client_getClientLibVersion(&version);
    });
    // Spins until slowVersion is inside, so the slow thread holds the call lock from here on.
    while (!slowEntered.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    std::atomic<bool> lockedDone{false};
    std::thread locked([&] {
        // A locking wrapper: it must stay blocked until slowRelease is set.
        plugin->ts3client_flushClientSelfUpdates(1);
        lockedDone = true;
    });

    EXPECT_EQ(plugin->ts3client_freeMemory(nullptr), 0u);
    // 1 is the refusal code, so any other answer for the unknown handler 12345 means the call
    // reached the library while the lock was held.
    EXPECT_NE(plugin->ts3client_closePlaybackDevice(12345), 1u);
    char* text = nullptr;
    EXPECT_EQ(plugin->ts3client_getErrorMessage(PVSDK_ERR_NOT_CONNECTED, &text), 0u);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(plugin->ts3client_freeMemory(text), 0u);
    // All three came back while the slow call was still inside; a locking wrapper waits for it.
    EXPECT_FALSE(slowFinished.load());
    // A 100 ms grace period: had flushClientSelfUpdates not been waiting, it would have finished
    // by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(lockedDone.load());

    // Releasing lets the slow call finish and the locked one proceed; both threads are joined so
    // that neither is destroyed joinable.
    slowRelease = true;
    slow.join();
    locked.join();
    EXPECT_TRUE(lockedDone.load());
}

TEST_F(Wrappers, InitialisationStoresTheStatusAndTellsItOnce) {
    ASSERT_TRUE(loadLibrary());
    QSignalSpy changes(plugin, &AUDIOPlugin::libInitStatusChanged);
    // A successful init stores 0 and emits it once.
    EXPECT_EQ(plugin->ts3client_initClientLib(PVSDK_LOG_USERLOGGING, "log"), 0u);
    EXPECT_TRUE(plugin->isInitialised());
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toUInt(), 0u);

    // Destroying resets the status without a word.
    EXPECT_EQ(plugin->ts3client_destroyClientLib(), 0u);
    EXPECT_FALSE(plugin->isInitialised());
    EXPECT_EQ(plugin->getLibInitStatus(), 1u);
    EXPECT_EQ(changes.count(), 1);

    // A refusal is stored and told as it came; the library got our table, null, the log types,
    // the log folder and the resources folder.
    plugin->setFunctionForTesting(slot_initClientLib,
                                  reinterpret_cast<QFunctionPointer>(&failingInit));
    EXPECT_EQ(plugin->ts3client_initClientLib(6, "log"), 9u);
    EXPECT_EQ(plugin->getLibInitStatus(), 9u);
    EXPECT_FALSE(plugin->isInitialised());
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(1).at(0).toUInt(), 9u);
    EXPECT_EQ(initArguments.callbacks, &clUIFuncs);
    EXPECT_EQ(initArguments.reserved, nullptr);
    EXPECT_EQ(initArguments.logTypes, 6);
    EXPECT_EQ(initArguments.logFolder, QByteArray("log"));
    // The resources folder gets a trailing slash and UTF-8 encoding, e.g. "<tmp>/audio" becomes
    // "<tmp>/audio/".
    EXPECT_EQ(initArguments.resourcesFolder, (audioFolder() + QStringLiteral("/")).toUtf8());
}

TEST_F(Wrappers, StoppingAConnectionIsLoggedEvenWhenNothingIsLoaded) {
    LogCapture log;
    // The debug line is written before the load check, so even the call refused with 1 logs it.
    EXPECT_EQ(plugin->ts3client_stopConnection(1, "bye"), 1u);
    EXPECT_EQ(log.messages(LOG_LEVEL_DEBUG),
              QStringList({QStringLiteral("AUDIOPlugin::stopConnection")}));
    ASSERT_TRUE(initialiseLibrary());
    log.clear();
    // Once initialised, the unknown handler gets the library's own error rather than the refusal
    // code, and the line still appears exactly once.
    EXPECT_NE(plugin->ts3client_stopConnection(12345, "bye"), 1u);
    EXPECT_EQ(log.count(QStringLiteral("AUDIOPlugin::stopConnection")), 1);
}

TEST_F(Wrappers, CallsReachTheLoadedLibrary) {
    ASSERT_TRUE(initialiseLibrary());
    uint64 handler = 0;
    ASSERT_EQ(plugin->ts3client_spawnNewServerConnectionHandler(0, &handler), 0u);
    EXPECT_NE(handler, 0u);
    char* identity = nullptr;
    ASSERT_EQ(plugin->ts3client_createIdentity(&identity), 0u);
    ASSERT_NE(identity, nullptr);
    EXPECT_GT(qstrlen(identity), 0u);
    // Library allocations go back through the freeMemory wrapper.
    plugin->ts3client_freeMemory(identity);
    int status = -1;
    ASSERT_EQ(plugin->ts3client_getConnectionStatus(handler, &status), 0u);
    // A handler that never connected reports status 0.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(plugin->ts3client_destroyServerConnectionHandler(handler), 0u);
    // An error code comes back unchanged.
    EXPECT_EQ(plugin->ts3client_destroyServerConnectionHandler(handler),
              static_cast<unsigned>(PVSDK_ERR_INVALID_HANDLER));
}
