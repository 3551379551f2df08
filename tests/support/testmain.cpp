// Every test program runs inside a Qt application object, so code that posts events, uses
// timers or reads Qt settings behaves as it does in the program.
#include <gtest/gtest.h>

#ifdef PANDELLO_TEST_GUI
#include "tests/support/guisanitizeroptions.h"

#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
