// The library as a whole: initialisation, texts, logging, identities, the test hooks.
#include "tests/voicesdk/voicesdktesting.h"

#include <QDir>
#include <QTemporaryDir>

#include <set>

using VoiceLibrary = VoiceLibraryTest;

TEST(VoiceLibraryLifecycle, InitialisesWithoutWritingAnyFileAndRefusesTwice) {
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    // Switches to an empty temporary folder, so any file the library writes relative to the
    // working folder, such as under the "log" argument, would show up there.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const PvsdkCallbacks callbacks = recordingCallbacks();
    const unsigned first = ts3client_initClientLib(&callbacks, nullptr, 6, "log", PVSDK_RESOURCES);
    const unsigned second = ts3client_initClientLib(&callbacks, nullptr, 6, "log", PVSDK_RESOURCES);
    // Destroyed before the folder is restored, so files written on shutdown would also land in the
    // checked folder.
    EXPECT_EQ(ts3client_destroyClientLib(), 0u);
    QDir::setCurrent(before);
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(second, static_cast<unsigned>(PVSDK_ERR_ALREADY_INITIALISED));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // A destroy after the destroy is refused, just as a second init was.
    EXPECT_EQ(ts3client_destroyClientLib(), static_cast<unsigned>(PVSDK_ERR_NOT_INITIALISED));
}

TEST(VoiceLibraryLifecycle, CallsBeforeInitialisationAreRefused) {
    uint64 handler = 0;
    char* text = nullptr;
    // This fixture never initialises the library, so each call is refused and leaves its output
    // untouched.
    EXPECT_EQ(ts3client_spawnNewServerConnectionHandler(0, &handler), static_cast<unsigned>(PVSDK_ERR_NOT_INITIALISED));
    EXPECT_EQ(ts3client_createIdentity(&text), static_cast<unsigned>(PVSDK_ERR_NOT_INITIALISED));
    EXPECT_EQ(text, nullptr);
    // Null callbacks are refused as an invalid parameter.
    EXPECT_EQ(ts3client_initClientLib(nullptr, nullptr, 6, "log", PVSDK_RESOURCES),
              static_cast<unsigned>(PVSDK_ERR_INVALID_PARAMETER));
}

TEST_F(VoiceLibrary, LogMaskSendsLinesToTheLoggingSlotFromTheLibrarysThread) {
    // Log lines come from the library's thread, so the test waits for the initialisation line
    // rather than reading at once.
    ASSERT_TRUE(recorder.waitFor([](const VoiceEvent& e) {
        return e.slot == kLogLine && e.args[0].find("initialised") != std::string::npos;
    }));
    for (const VoiceEvent& e : recorder.events(kLogLine, 0)) {
        EXPECT_NE(e.thread, std::this_thread::get_id());
        EXPECT_EQ(e.args[1], std::to_string(LogLevel_INFO));
        EXPECT_NE(e.args[5].find(e.args[0]), std::string::npos);  // the complete line holds the message
    }
    // The backend below the resources folder was found.
    EXPECT_TRUE(recorder.waitFor([](const VoiceEvent& e) {
        return e.slot == kLogLine && e.args[0].find("sound backend loaded;") != std::string::npos;
    }));
}

TEST_F(VoiceLibrary, VersionTextIsNeverEmpty) {
    char* version = nullptr;
    ASSERT_EQ(ts3client_getClientLibVersion(&version), 0u);
    EXPECT_FALSE(take(version).empty());
}

TEST_F(VoiceLibrary, EveryCodeHasAnErrorTextAndNoCodeIsOne) {
    std::set<std::string> texts;
    // Codes 0 to 69 each need a non-empty text other than "?". Code 1 and codes from
    // PVSDK_ERR_LAST on are kept out of the set, so if PVSDK_ERR_LAST were 10, codes 0 and 2 to 9
    // would give 9 distinct texts.
    for (unsigned code = 0; code < 70; ++code) {
        const std::string text = errorText(code);
        EXPECT_FALSE(text.empty()) << code;
        EXPECT_NE(text, "?") << code;
        if (code != 1 && code < PVSDK_ERR_LAST)
            texts.insert(text);
    }
    EXPECT_EQ(texts.size(), static_cast<size_t>(PVSDK_ERR_LAST - 1));  // every used code its own text
    EXPECT_EQ(errorText(1), "unknown error 1");
    // The unknown number is printed as unsigned decimal, not as -1.
    EXPECT_EQ(errorText(0xFFFFFFFFu), "unknown error 4294967295");
}

TEST_F(VoiceLibrary, FunctionsTheProgramNeverCallsAnswerNotImplemented) {
    uint64 number = 0;
    uint64 handle = 0;
    anyID* clients = nullptr;
    const unsigned notImplemented = PVSDK_ERR_NOT_IMPLEMENTED;
    // Each refuses with not implemented, and the checks below show no output was written.
    EXPECT_EQ(ts3client_getClientLibVersionNumber(&number), notImplemented);
    EXPECT_EQ(ts3client_playWaveFileHandle(1, "/tmp/x.wav", 0, &handle), notImplemented);
    EXPECT_EQ(ts3client_getClientList(1, &clients), notImplemented);
    EXPECT_EQ(ts3client_requestSendServerTextMsg(1, "hi", nullptr), notImplemented);
    EXPECT_EQ(ts3client_setLogVerbosity(LogLevel_DEVEL), notImplemented);
    EXPECT_EQ(ts3client_requestServerVariables(1), notImplemented);
    EXPECT_EQ(clients, nullptr);
    EXPECT_EQ(handle, 0u);
}

TEST_F(VoiceLibrary, IdentitiesAreFreshEachTime) {
    const std::string a = identity();
    const std::string b = identity();
    // Each identity is five characters plus 64.
    EXPECT_EQ(a.size(), 5u + 64u);
    EXPECT_NE(a, b);
}

TEST_F(VoiceLibrary, HooksFailANamedCallOnceAndListTheCalls) {
    pvsdk_test_clearCalls();
    // Only the next call of that name fails, with the given code; the version output stays null,
    // and the next call succeeds.
    pvsdk_test_failNext("getClientLibVersion", 777);
    char* version = nullptr;
    EXPECT_EQ(ts3client_getClientLibVersion(&version), 777u);
    EXPECT_EQ(version, nullptr);
    ASSERT_EQ(ts3client_getClientLibVersion(&version), 0u);
    take(version);
    uint64 handler = 0;
    ASSERT_EQ(ts3client_spawnNewServerConnectionHandler(0, &handler), 0u);
    EXPECT_EQ(handler, 1u);  // handler ids start at 1
    char* calls = nullptr;
    ASSERT_EQ(pvsdk_test_calls(&calls), 0u);
    // Every call is logged in order, the failed one included, each ending in a newline; clearCalls
    // at the start keeps earlier calls out.
    EXPECT_EQ(take(calls), "getClientLibVersion\ngetClientLibVersion\nspawnNewServerConnectionHandler\n");
}

TEST_F(VoiceLibrary, PreprocessorAndPlaybackSettingsAreCheckedAndReadBack) {
    uint64 h = 0;
    ASSERT_EQ(ts3client_spawnNewServerConnectionHandler(0, &h), 0u);
    struct Case {
        const char* key;
        const char* value;
        unsigned code;
    } cases[] = {
        {"voiceactivation_level", "-10", 0},       {"voiceactivation_level", "31", PVSDK_ERR_INVALID_VALUE},
        {"agc_level", "15000", 0},                 {"agc_level", "-1", PVSDK_ERR_INVALID_VALUE},
        {"echo_canceling", "true", 0},             {"denoise", "maybe", PVSDK_ERR_INVALID_VALUE},
        {"agc_level", "12abc", PVSDK_ERR_INVALID_VALUE}, {"no_such_key", "1", PVSDK_ERR_INVALID_VARIABLE},
    };
    // Voice activation takes -10 but not 31, and the agc level takes 15000 but neither -1 nor
    // "12abc", so trailing text is refused. A boolean must be a real boolean, and an unknown key
    // gives invalid variable rather than invalid value.
    for (const Case& c : cases)
        EXPECT_EQ(ts3client_setPreProcessorConfigValue(h, c.key, c.value), c.code) << c.key << "=" << c.value;
    char* value = nullptr;
    ASSERT_EQ(ts3client_getPreProcessorConfigValue(h, "voiceactivation_level", &value), 0u);
    EXPECT_EQ(take(value), "-10");
    ASSERT_EQ(ts3client_getPreProcessorConfigValue(h, "denoise", &value), 0u);
    // The refused "maybe" left denoise reading false.
    EXPECT_EQ(take(value), "false");
    EXPECT_EQ(ts3client_setPlaybackConfigValue(h, "volume_modifier", "-6.5"), 0u);
    // -6.5 is accepted and read back below, while 1 is refused.
    EXPECT_EQ(ts3client_setPlaybackConfigValue(h, "volume_modifier", "1"), static_cast<unsigned>(PVSDK_ERR_INVALID_VALUE));
    float volume = 0;
    ASSERT_EQ(ts3client_getPlaybackConfigValueAsFloat(h, "volume_modifier", &volume), 0u);
    EXPECT_FLOAT_EQ(volume, -6.5f);
}
