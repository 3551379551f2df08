/*
 * Gives each AUDIOPlugin test a fresh plugin instance, a private temporary folder and sound
 * limited to null devices, and deletes the instance afterwards. The resource sets are registered
 * once per process. Small helpers wait while serving events, read a file's bytes or report a
 * path's permission bits.
 */
#include "tests/voice/voicetesting.h"

#include "resources/resources.h"
#include "tests/support/serveevents.h"

#include <QFile>

#include <cstdlib>
#include <sys/stat.h>

static void initTestSets() {
    Q_INIT_RESOURCE(audio_missing);
    Q_INIT_RESOURCE(audio_testing);
}

namespace voicetesting {

void initResources() {
    // A function-local static initialiser runs only on the first call, so every later SetUp skips
    // the registration.
    static const bool done = [] {
        Resources::init();
        initTestSets();
        return true;
    }();
    (void)done;
}

void PluginTest::SetUp() {
    // The null devices only: no test depends on a sound server of the machine.
    setenv("PVSDK_SOUND_MODES", "null", 1);
    initResources();
    ASSERT_TRUE(folder.isValid());
    plugin = AUDIOPlugin::Instance();
}

void PluginTest::TearDown() {
    AUDIOPlugin::Delete();
    plugin = nullptr;
}

bool PluginTest::loadLibrary() {
    return plugin->initializePlugin(audioFolder());
}

bool PluginTest::initialiseLibrary() {
    return loadLibrary() && plugin->ts3client_initClientLib(PVSDK_LOG_USERLOGGING, "log") == 0;
}

bool waitFor(const std::function<bool()>& done, int limitMs) {
    return serveEventsUntil(done, limitMs);
}

QByteArray resourceBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray fileBytes(const QString& path) {
    return resourceBytes(path);
}

int modeOf(const QString& path) {
    struct stat info {};
    // lstat reports a symlink itself rather than its target.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<int>(info.st_mode & 07777);
}

} // namespace voicetesting
