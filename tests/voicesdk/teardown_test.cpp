// Tearing the library down while events flow.
#include "tests/voicesdk/voicesdktesting.h"

#include <atomic>

namespace {

// Set only after destroyClientLib has returned, so any callback that sees it true ran after
// teardown and counts as late.
std::atomic<bool> destroyed{false};
std::atomic<int> lateCallbacks{0};
std::atomic<uint64> callbackHandler{0};
// The code destroyClientLib returned when called inside the logging callback; the callback tries
// again only while this is 0.
std::atomic<unsigned> destroyFromCallback{0};

void countLate(uint64, int, unsigned) {
    if (destroyed)
        ++lateCallbacks;
}

void countLateMove(uint64, anyID, uint64, uint64, int, const char*) {
    if (destroyed)
        ++lateCallbacks;
}

} // namespace

TEST(VoiceTeardown, DestroyWhileEventsFlowJoinsEveryThreadAndNoCallbackFollows) {
    LoopbackVoiceServer server;
    PvsdkCallbacks callbacks = recordingCallbacks();
    callbacks.onNewChannelCreatedEvent = [](uint64, uint64, uint64, anyID, const char*, const char*) {
        if (destroyed)
            ++lateCallbacks;
    };
    callbacks.onClientMoveEvent = countLateMove;
    VoiceRecorder::instance().clear();
    // The table records every event, but creation and move events only count late callbacks
    // against `destroyed`.
    ASSERT_EQ(ts3client_initClientLib(&callbacks, nullptr, 6, "log", PVSDK_RESOURCES), 0u);
    std::vector<uint64> handlers;
    for (int i = 0; i < 3; ++i) {
        uint64 h = 0;
        ASSERT_EQ(ts3client_spawnNewServerConnectionHandler(0, &h), 0u);
        char* id = nullptr;
        ASSERT_EQ(ts3client_createIdentity(&id), 0u);
        const std::string nick = "n" + std::to_string(i);
        ASSERT_EQ(ts3client_startConnection(h, id, "127.0.0.1", server.port(), nick.c_str(), nullptr, "", ""), 0u);
        ts3client_freeMemory(id);
        handlers.push_back(h);
    }
    // Every handler must report status "4" before the churn begins, so events stream to live
    // connections when the library is destroyed.
    for (uint64 h : handlers)
        ASSERT_TRUE(VoiceRecorder::instance().waitFor(kStatus, h, {"4"}));

    std::atomic<bool> stop{false};
    // A scripted client creates a channel and moves into it on each round, which sends creation
    // and move events to all three handlers until `stop` is set.
    std::thread churn([&] {
        const uint16_t script = server.addClient("churn");
        for (int i = 0; !stop; ++i) {
            const std::string name = "c" + std::to_string(i);
            server.createChannel(script, name, "", 0, true);
            server.move(script, script, name);
        }
    });
    // Lets the events flow first, so the destroy happens in the middle of the stream.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(ts3client_destroyClientLib(), 0u);
    destroyed = true;
    // Churn goes on for 300 ms after the destroy, giving any thread still running time to call
    // back.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    stop = true;
    churn.join();
    EXPECT_EQ(lateCallbacks.load(), 0);
    uint64 h = 0;
    // The library must refuse work after the destroy, so spawning a handler reports it as not
    // initialised.
    EXPECT_EQ(ts3client_spawnNewServerConnectionHandler(0, &h), static_cast<unsigned>(PVSDK_ERR_NOT_INITIALISED));
    // Reset, because this global outlives the test and would count callbacks in later tests.
    destroyed = false;
}

TEST(VoiceTeardown, DestroyFromInsideACallbackIsRefused) {
    PvsdkCallbacks callbacks{};
    // Runs on the library's callback thread, where the destroy must be refused.
    callbacks.onUserLoggingMessageEvent = [](const char*, int, const char*, uint64, const char*, const char*) {
        if (!destroyFromCallback)
            destroyFromCallback = ts3client_destroyClientLib();
    };
    destroyFromCallback = 0;
    ASSERT_EQ(ts3client_initClientLib(&callbacks, nullptr, PVSDK_LOG_USERLOGGING, "log", PVSDK_RESOURCES), 0u);
    // Polls for up to 500 × 10 ms = 5 s for the logging callback to make its attempt.
    for (int i = 0; i < 500 && !destroyFromCallback; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(destroyFromCallback.load(), static_cast<unsigned>(PVSDK_ERR_CALLBACK_THREAD));
    // The refused call left the library running, so a destroy from the test thread still succeeds.
    EXPECT_EQ(ts3client_destroyClientLib(), 0u);
    (void)countLate;
    (void)callbackHandler;
}
