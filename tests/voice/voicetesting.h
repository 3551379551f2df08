#pragma once

// The binding's tests: a fresh loader per test (deleted at the end), the resource sets, a private
// audio folder, and the library's sound kept to its null devices.

#include "voice/audioplugin.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace voicetesting {

using tools::ts3sdk::AUDIOPlugin;

// Registers ":/audio/" and the test sets ":/audio_missing/" and ":/audio_testing/" once.
void initResources();
// The set with the tests' build of the library, which has its test hooks.
inline const QString kTestingSet = QStringLiteral(":/audio_testing/");

class PluginTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The library written into the temporary folder, loaded and resolved.
    bool loadLibrary();
    // ... and initialised (the log lines of the library reach our log).
    bool initialiseLibrary();
    QString audioFolder() const { return folder.path() + QStringLiteral("/audio"); }

    QTemporaryDir folder;
    AUDIOPlugin* plugin = nullptr;
};

// Waits for `done`, serving events, with a generous limit.
bool waitFor(const std::function<bool()>& done, int limitMs = 20000);

QByteArray resourceBytes(const QString& path);
QByteArray fileBytes(const QString& path);
int modeOf(const QString& path); // permission bits, -1 when the path is missing

} // namespace voicetesting
