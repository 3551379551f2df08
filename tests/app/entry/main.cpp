// The entry tests run inside the program's own application object, as the program does; each
// test is its own process under ctest.
#include "platform/x11support.h"
#include "resources/resources.h"
#include "tests/app/entry/entryapplication.h"
#include "tests/support/nosessionbus.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

std::unique_ptr<Application>& entryApplication() {
    static std::unique_ptr<Application> application;
    return application;
}

int main(int argc, char** argv) {
    useNoAutolaunchedSessionBus();
    platform::initX11Threads();
    ::testing::InitGoogleTest(&argc, argv);
    // The controller builds its settings folders when the application object is made: in a home
    // of the test's own.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/.local/share")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    Resources::init();
    entryApplication() = std::make_unique<Application>(argc, argv);
    const int result = RUN_ALL_TESTS();
    entryApplication().reset();
    return result;
}
