// The loader: writing the library files out of the resources, loading and resolving them, the
// callback table, unloading and the object's life.
#include "tests/support/logcapture.h"
#include "tests/voice/voicetesting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <QResource>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace voicetesting;
using namespace tools::ts3sdk;

namespace {

const QString kLibraryResource = QStringLiteral(":/audio/libpvsdk.so");
const QString kBackendResource = QStringLiteral(":/audio/libpvsdk_sound.so");

// Counts its own calls and returns the running total, so the first call ever returns 1. If unload
// had called it through the destroy slot, the test's own later call would return 2.
unsigned int countingDestroy() {
    static int calls = 0;
    return static_cast<unsigned int>(++calls);
}

} // namespace

using Loader = PluginTest;

// Both resources must exist, hold bytes and be stored with no compression.
TEST_F(Loader, TheResourcesHoldTheLibraryAndItsBackendUncompressed) {
    for (const QString& path : {kLibraryResource, kBackendResource}) {
        QResource resource(path);
        ASSERT_TRUE(resource.isValid()) << path.toStdString();
        EXPECT_GT(resource.size(), 0);
        EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression) << path.toStdString();
    }
}

// The given path mixes a slash and a backslash. Every folder on the way is missing, so load has to
// create the whole chain before it writes the two files.
TEST_F(Loader, ExtractsIntoAMissingNestedFolderWithPrivateModesAndPlatformSeparators) {
    // A backslash is a separator too.
    const QString given = folder.path() + QStringLiteral("/one\\two/audio");
    // The expected folder, with the backslash turned into a forward slash.
    const QString F = folder.path() + QStringLiteral("/one/two/audio");
    ASSERT_TRUE(plugin->load(given));
    EXPECT_TRUE(plugin->isLoaded());
    EXPECT_EQ(plugin->libraryPath(), F + QStringLiteral("/libpvsdk.so"));
    EXPECT_EQ(plugin->soundBackendPath(), F + QStringLiteral("/soundbackends/libpvsdk_sound.so"));
    // The resources folder ends with a separator, unlike the two file paths.
    EXPECT_EQ(plugin->resourcesFolder(), F + QStringLiteral("/"));

    EXPECT_EQ(fileBytes(plugin->libraryPath()), resourceBytes(kLibraryResource));
    EXPECT_EQ(fileBytes(plugin->soundBackendPath()), resourceBytes(kBackendResource));
    EXPECT_EQ(modeOf(plugin->libraryPath()), 0600);
    EXPECT_EQ(modeOf(plugin->soundBackendPath()), 0600);
    // Each folder that load created gets mode 0700, including the intermediate one and two, not
    // only the last one.
    for (const QString& made :
         {folder.path() + QStringLiteral("/one"), folder.path() + QStringLiteral("/one/two"), F,
          F + QStringLiteral("/soundbackends")})
        EXPECT_EQ(modeOf(made), 0700) << made.toStdString();
    // Nothing else is left beside the files: no temporary copies.
    EXPECT_EQ(QDir(F).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("libpvsdk.so"), QStringLiteral("soundbackends")}));
}

// A folder that already exists with looser modes (0755 and 0777) is narrowed to 0700 rather than
// refused. A folder owned by another user is refused, and that half runs only as root.
TEST_F(Loader, AnExistingAudioFolderIsTightenedAndOneOfAnotherUserRefused) {
    const QString F = audioFolder();
    ASSERT_TRUE(QDir().mkpath(F + QStringLiteral("/soundbackends")));
    ASSERT_EQ(::chmod(QFile::encodeName(F).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(F + QStringLiteral("/soundbackends")).constData(), 0777),
              0);
    ASSERT_TRUE(plugin->load(F));
    EXPECT_EQ(modeOf(F), 0700);
    EXPECT_EQ(modeOf(F + QStringLiteral("/soundbackends")), 0700);
    // After unload, mkpath below recreates the folder in case unload removed it, so the refusal is
    // tested on an existing folder.
    plugin->unload();

    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs root";
    ASSERT_TRUE(QDir().mkpath(F));
    // The numeric user and group are simply ids that differ from the running user; the load must
    // then write nothing into the folder.
    ASSERT_EQ(::chown(QFile::encodeName(F).constData(), 65534, 65534), 0);
    EXPECT_FALSE(plugin->load(F));
    EXPECT_FALSE(plugin->isLoaded());
    EXPECT_FALSE(QFileInfo::exists(F + QStringLiteral("/libpvsdk.so")));
}

// A regular file sits at the library path, and a symlink to a file outside the folder sits at the
// backend path. Both are replaced by fresh copies, and the link's target keeps its bytes.
TEST_F(Loader, APlantedFileOrLinkIsReplacedNeverReusedOrWrittenThrough) {
    const QString F = audioFolder();
    ASSERT_TRUE(QDir().mkpath(F + QStringLiteral("/soundbackends")));
    {
        QFile planted(F + QStringLiteral("/libpvsdk.so"));
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
        planted.write("not the library");
    }
    const QString victim = folder.path() + QStringLiteral("/victim");
    {
        QFile target(victim);
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write("keep me");
    }
    ASSERT_TRUE(QFile::link(victim, F + QStringLiteral("/soundbackends/libpvsdk_sound.so")));

    ASSERT_TRUE(plugin->initializePlugin(F));
    EXPECT_TRUE(plugin->isLoaded());
    EXPECT_EQ(fileBytes(plugin->libraryPath()), resourceBytes(kLibraryResource));
    EXPECT_FALSE(QFileInfo(plugin->soundBackendPath()).isSymLink());
    EXPECT_EQ(fileBytes(plugin->soundBackendPath()), resourceBytes(kBackendResource));
    EXPECT_EQ(fileBytes(victim), QByteArray("keep me"));
    // What was loaded is the real library: it answers its version.
    char* version = nullptr;
    // A zero result with a non-null string shows the real library's symbol was resolved and
    // called.
    ASSERT_EQ(plugin->ts3client_getClientLibVersion(&version), 0u);
    ASSERT_NE(version, nullptr);
    EXPECT_NE(QString::fromUtf8(version).indexOf(QStringLiteral("Pandello voice library")), -1);
    // The string came from the library, so it is released through the library's own free function.
    plugin->ts3client_freeMemory(version);
}

// The path names a regular file as if it were a folder, so the audio folder can't be made. Load
// and initializePlugin both fail and leave nothing loaded.
TEST_F(Loader, AFolderThatCannotBeMadeLoadsNothing) {
    const QString file = folder.path() + QStringLiteral("/plain");
    {
        QFile plain(file);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(plugin->load(file + QStringLiteral("/audio")));
    EXPECT_FALSE(plugin->isLoaded());
    EXPECT_FALSE(plugin->initializePlugin(file + QStringLiteral("/audio")));
    EXPECT_FALSE(plugin->isLoaded());
    // With no library loaded, the call returns 1 without touching the null out-pointer.
    EXPECT_EQ(plugin->ts3client_getClientLibVersion(nullptr), 1u);
}

TEST_F(Loader, AShortWriteFailsTheLoadAndLeavesNoPartialFile) {
    // Writes beyond half the library fail (with the signal ignored, as a full disk would), so the
    // copy of the library stops midway whatever the build made it weigh.
    const int librarySize = resourceBytes(kLibraryResource).size();
    // Half the size must be positive, or the limit would be 0; a 1-byte library would give 1 / 2 =
    // 0.
    ASSERT_GT(librarySize / 2, 0);
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // SIGXFSZ is ignored so an over-limit write fails with an error instead of killing the test
    // process. The old handler is kept for restoring it.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit drops, e.g. 2,000,000 bytes gives 1,000,000. The hard limit is
    // unchanged, so raising the soft limit back needs no privilege.
    small.rlim_cur = static_cast<rlim_t>(librarySize / 2);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool loaded = plugin->load(audioFolder());
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(loaded);
    EXPECT_FALSE(plugin->isLoaded());
    // Only files are listed, so this checks that no partial library stays in the audio folder
    // itself; subfolders are not examined.
    EXPECT_TRUE(
        QDir(audioFolder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// A second loadLibrary on a loaded plugin reloads it. It reports the same three paths, and the
// files still exist afterwards.
TEST_F(Loader, TwoInitialisationsGiveTheSamePathsAndReloadTheLibrary) {
    ASSERT_TRUE(loadLibrary());
    const QStringList first = {plugin->libraryPath(), plugin->soundBackendPath(),
                               plugin->resourcesFolder()};
    ASSERT_TRUE(loadLibrary());
    EXPECT_EQ(
        QStringList({plugin->libraryPath(), plugin->soundBackendPath(), plugin->resourcesFolder()}),
        first);
    EXPECT_TRUE(plugin->isLoaded());
    EXPECT_TRUE(QFileInfo::exists(first[0]));
    EXPECT_TRUE(QFileInfo::exists(first[1]));
}

// The :/audio_missing/ prefix supplies a library that lacks one mandatory function.
// initializePlugin must refuse it, log exactly one critical line and remove what it wrote.
TEST_F(Loader, ALibraryLackingAFunctionIsRefusedWithOneLineAndItsFilesRemoved) {
    LogCapture log;
    const QString parent = folder.path() + QStringLiteral("/parent");
    const QString F = parent + QStringLiteral("/audio");
    plugin->setResourcePrefixForTesting(QStringLiteral(":/audio_missing/"));
    EXPECT_FALSE(plugin->initializePlugin(F));
    EXPECT_FALSE(plugin->isLoaded());
    // Exactly one such line, so resolution stops at the first missing symbol.
    EXPECT_EQ(log.count(QStringLiteral("can not get mandatory function")), 1);
    EXPECT_TRUE(
        log.messages(LOG_LEVEL_CRITICAL)
            .contains(QStringLiteral(
                          "AUDIOPlugin::initAllFunctions: %1/libpvsdk.so: can not get mandatory "
                          "function ->\"[audio]client_channelset3DAttributes\".")
                          .arg(F)));
    EXPECT_FALSE(QFileInfo::exists(F + QStringLiteral("/libpvsdk.so")));
    EXPECT_FALSE(QFileInfo::exists(F + QStringLiteral("/soundbackends")));
    EXPECT_FALSE(QFileInfo::exists(F));
    // Removal stops at the audio folder; the parent folder, created on the way, stays.
    EXPECT_TRUE(QFileInfo(parent).isDir());
}

// Unload removes only what it wrote. The audio folder survives because it still holds a foreign
// file.
TEST_F(Loader, UnloadKeepsAnAudioFolderThatHoldsOtherFiles) {
    ASSERT_TRUE(loadLibrary());
    {
        QFile other(audioFolder() + QStringLiteral("/notes.txt"));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(plugin->unload());
    EXPECT_FALSE(QFileInfo::exists(audioFolder() + QStringLiteral("/libpvsdk.so")));
    EXPECT_FALSE(QFileInfo::exists(audioFolder() + QStringLiteral("/soundbackends")));
    EXPECT_TRUE(QFileInfo::exists(audioFolder() + QStringLiteral("/notes.txt")));
    EXPECT_TRUE(QFileInfo(folder.path()).isDir());
}

// Slots 34, 35, 38 and 39 of the 43 must be null, and every other slot must be set.
TEST_F(Loader, TheCallbackTableLeavesTheFourReservedSlotsEmpty) {
    ASSERT_TRUE(loadLibrary());
    // This guards the memcpy below: the struct must be exactly 43 pointers for the raw copy to
    // cover it.
    static_assert(sizeof(PvsdkCallbacks) == 43 * sizeof(void*), "43 pointer slots");
    void* table[43];
    // The table is read as raw pointer slots, so each field is checked by index without naming it.
    std::memcpy(table, &clUIFuncs, sizeof table);
    for (int slot = 0; slot < 43; ++slot) {
        const bool reserved = slot == 34 || slot == 35 || slot == 38 || slot == 39;
        EXPECT_EQ(table[slot] == nullptr, reserved) << "slot " << slot;
    }
    // Seven named entries must point at the matching static callbacks of AUDIOPlugin.
    EXPECT_EQ(clUIFuncs.onConnectStatusChangeEvent,
              &AUDIOPlugin::ts3client_onConnectStatusChangeEvent_Callback);
    EXPECT_EQ(clUIFuncs.onSoundDeviceListChangedEvent,
              &AUDIOPlugin::ts3client_onSoundDeviceListChangedEvent_Callback);
    EXPECT_EQ(clUIFuncs.onEditMixedPlaybackVoiceDataEvent,
              &AUDIOPlugin::ts3client_onEditMixedPlaybackVoiceDataEvent_Callback);
    EXPECT_EQ(clUIFuncs.onEditCapturedVoiceDataEvent,
              &AUDIOPlugin::ts3client_onEditCapturedVoiceDataEvent_Callback);
    EXPECT_EQ(clUIFuncs.onUserLoggingMessageEvent,
              &AUDIOPlugin::ts3client_onUserLoggingMessageEvent_Callback);
    EXPECT_EQ(clUIFuncs.onCustomPacketEncryptEvent,
              &AUDIOPlugin::ts3client_onCustomPacketEncryptEvent_Callback);
    EXPECT_EQ(clUIFuncs.onCustomPacketDecryptEvent,
              &AUDIOPlugin::ts3client_onCustomPacketDecryptEvent_Callback);
}

// The destroy slot is filled, but no library is loaded, so unload must not call it. The status
// still drops from 5 to 1 without a change signal.
TEST_F(Loader, UnloadWithNothingLoadedCallsNothingSetsOneAndEmitsNothing) {
    // The destroy pointer is set, but no library is loaded: it must not be called.
    plugin->setFunctionForTesting(slot_destroyClientLib,
                                  reinterpret_cast<QFunctionPointer>(&countingDestroy));
    plugin->setLibInitStatus(5);
    // The spy starts after setLibInitStatus(5), so only what unload emits is counted.
    QSignalSpy changes(plugin, &AUDIOPlugin::libInitStatusChanged);
    EXPECT_TRUE(plugin->unload());
    EXPECT_EQ(plugin->getLibInitStatus(), 1u);
    EXPECT_EQ(changes.count(), 0);
    // A result of 1 proves unload never called countingDestroy.
    EXPECT_EQ(countingDestroy(), 1u); // its first call is this one
}

// Files and a folder named like the ones load writes are placed in the working folder. Unload and
// Delete before any load must leave all three.
TEST_F(Loader, UnloadBeforeAnyLoadDeletesNothingInTheWorkingFolder) {
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    for (const char* name : {"libpvsdk.so", "libpvsdk_sound.so"}) {
        QFile file(QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("soundbackends")));
    plugin->unload();
    AUDIOPlugin::Delete();
    // The fixture's pointer is replaced with the new instance because Delete destroyed the old
    // one.
    plugin = AUDIOPlugin::Instance();
    QDir::setCurrent(before);
    EXPECT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("/libpvsdk.so")));
    EXPECT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("/libpvsdk_sound.so")));
    EXPECT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("/soundbackends")));
}

// Delete destroys the object and removes its files. A second Delete does nothing. Instance then
// builds an object with defaults: not loaded, status 1, disconnected.
TEST_F(Loader, DeleteThenInstanceGivesAFreshObject) {
    ASSERT_TRUE(loadLibrary());
    // Set through the meta-object property, so the fresh object's status of 1 shows the value was
    // not carried over.
    plugin->setProperty("libInitStatus", 7u);
    plugin->setConnectStatus(AUDIOPlugin::STATUS_CONNECTED);
    AUDIOPlugin::Delete();
    EXPECT_EQ(AUDIOPlugin::existingForCallbacks(), nullptr);
    AUDIOPlugin::Delete(); // nothing to delete
    plugin = AUDIOPlugin::Instance();
    EXPECT_EQ(AUDIOPlugin::existingForCallbacks(), plugin);
    EXPECT_FALSE(plugin->isLoaded());
    EXPECT_EQ(plugin->getLibInitStatus(), 1u);
    EXPECT_EQ(plugin->getConnectStatus(), AUDIOPlugin::STATUS_DISCONNECTED);
    // The class info named "Version" on the meta-object reads 1.0.0.
    EXPECT_STREQ(
        plugin->metaObject()->classInfo(plugin->metaObject()->indexOfClassInfo("Version")).value(),
        "1.0.0");
    // Deleting a loaded object removed its files.
    EXPECT_FALSE(QFileInfo::exists(audioFolder()));
}

// Before initialisation, the description is empty and a critical line is logged. Afterwards the
// text comes from the library and is logged at debug level with the code's number.
TEST_F(Loader, ErrorTextsComeFromTheLibraryOnlyOnceItIsInitialised) {
    LogCapture log;
    EXPECT_EQ(plugin->getErrorCodeDescription(PVSDK_ERR_NOT_CONNECTED), QString());
    EXPECT_TRUE(
        log.messages(LOG_LEVEL_CRITICAL)
            .contains(QStringLiteral("AUDIOPlugin::getErrorCode: library not initialised!")));
    ASSERT_TRUE(initialiseLibrary());
    const QString text = plugin->getErrorCodeDescription(PVSDK_ERR_NOT_CONNECTED);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_TRUE(
        log.messages(LOG_LEVEL_DEBUG)
            .contains(QStringLiteral("AUDIOPlugin::getErrorCodeDescription: error 7 is: ") + text));
    // The property and its notification.
    QSignalSpy changes(plugin, &AUDIOPlugin::libInitStatusChanged);
    // The property reads 0 once the library is initialised.
    EXPECT_EQ(plugin->property("libInitStatus").toUInt(), 0u);
    // Writing the same value 0 still emits the notification once, carrying that value.
    plugin->setProperty("libInitStatus", 0u);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toUInt(), 0u);
}
