// What the library exports, as the binding's loader sees it.
#include "voicesdk/pvsdk.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <dlfcn.h>
#include <set>
#include <string>
#include <vector>

namespace {

// PVSDK_FUNCTION_NAMES applies the given macro to each function name. Each expansion is a
// "ts3client_"-prefixed string literal plus a comma, so kNames keeps the list's order.
#define PVSDK_TEST_NAME(name) "ts3client_" #name,
const std::vector<std::string> kNames = {PVSDK_FUNCTION_NAMES(PVSDK_TEST_NAME)};

// Names of the defined dynamic symbols of a shared library, as nm lists them.
std::set<std::string> exportedNames(const std::string& path) {
    std::set<std::string> names;
    // The path is put in single quotes so that spaces in it survive the shell.
    FILE* pipe = popen(("nm -D --defined-only '" + path + "'").c_str(), "r");
    if (!pipe)
        return names;
    char line[512];
    while (fgets(line, sizeof line, pipe)) {
        char address[64], type[8], name[400];
        // Only lines with address, type and name fields are counted; any other line is skipped.
        if (sscanf(line, "%63s %7s %399s", address, type, name) == 3)
            names.insert(name);
    }
    pclose(pipe);
    return names;
}

} // namespace

TEST(VoiceExports, EveryListedFunctionResolvesInListOrder) {
    // The list length must match the count, its first and last names are pinned, and the set size
    // proves it has no duplicates.
    ASSERT_EQ(kNames.size(), static_cast<size_t>(PVSDK_FUNCTION_COUNT));
    EXPECT_EQ(kNames.front(), "ts3client_freeMemory");
    EXPECT_EQ(kNames.back(), "ts3client_requestServerVariables");
    EXPECT_EQ(std::set<std::string>(kNames.begin(), kNames.end()).size(), kNames.size());
    for (const char* path : {PVSDK_SHIPPED_LIBRARY, PVSDK_LIBRARY}) {
        SCOPED_TRACE(path);
        // RTLD_NOW resolves everything at load, so a library with an unresolved dependency fails
        // here rather than at its first call.
        void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        for (const std::string& name : kNames)
            EXPECT_NE(dlsym(library, name.c_str()), nullptr) << name;
        dlclose(library);
    }
}

// The library the program carries exports the functions alone; the tests' build has the test
// hooks besides.
TEST(VoiceExports, TheShippedLibraryExportsNoTestHookAndTheTestsBuildHasThemBesides) {
    const std::set<std::string> functions(kNames.begin(), kNames.end());
    std::set<std::string> withHooks = functions;
    for (const char* hook : {"pvsdk_test_failNext", "pvsdk_test_answerZeroNext", "pvsdk_test_ownVariable",
                             "pvsdk_test_calls", "pvsdk_test_clearCalls", "pvsdk_test_holdShutdownReport",
                             "pvsdk_test_changeNullDevice", "pvsdk_test_appendNullDevice", "pvsdk_test_feedCapture",
                             "pvsdk_test_soundState"})
        withHooks.insert(hook);
    // Each library is paired with the exact set nm must report: an extra symbol fails the check
    // just as a missing one does.
    const struct {
        const char* path;
        const std::set<std::string>& expected;
    } libraries[] = {{PVSDK_SHIPPED_LIBRARY, functions}, {PVSDK_LIBRARY, withHooks}};
    for (const auto& library : libraries) {
        SCOPED_TRACE(library.path);
        const std::set<std::string> exported = exportedNames(library.path);
        ASSERT_FALSE(exported.empty());
        EXPECT_EQ(exported, library.expected);
    }
}

TEST(VoiceExports, TheVariantLacksExactlyOneFunction) {
    void* library = dlopen(PVSDK_MISSING_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    std::vector<std::string> missing;
    // dlsym gives null for an absent name; the variant must lack only the 3D attributes function.
    for (const std::string& name : kNames)
        if (!dlsym(library, name.c_str()))
            missing.push_back(name);
    dlclose(library);
    EXPECT_EQ(missing, std::vector<std::string>{"ts3client_channelset3DAttributes"});
}

TEST(VoiceExports, TheSoundBackendExportsOnlyItsEntry) {
    // The backend must export that single entry point and nothing else.
    EXPECT_EQ(exportedNames(PVSDK_SOUND_LIBRARY), std::set<std::string>{"pvsdk_sound_backend"});
}
