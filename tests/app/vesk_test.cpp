/*
 * Checks the identity text built from product, version, platform and build date, and that
 * initializing the communicators stores that same text in the session communicator.
 */
#include "app/vesk.h"

#include "ui/shell/mainwindow.h"

#include <gtest/gtest.h>

namespace {

TEST(VeskApplicationId, NamesProductVersionPlatformAndBuildDate) {
    // The date 2026-03-07 shows as 260307: two-digit year, then month, then day.
    EXPECT_EQ(Vesk::applicationIdText(QDate(2026, 3, 7)),
              QStringLiteral("Pandello+ 5.3.0 MAC [260307]"));
    EXPECT_TRUE(Vesk::buildDate().isValid());
    EXPECT_LE(Vesk::buildDate(), QDate::currentDate());
}

TEST(VeskApplicationId, CommunicatorsCarryItAfterInitialisation) {
    QSharedPointer<Vesk> controller = Vesk::Instance();
    controller->initializeCommunicators();
    const String& id = controller->getSessionCommunicator().applicationId;
    EXPECT_EQ(QString::fromLocal8Bit(id.c_str()), Vesk::applicationIdText(Vesk::buildDate()));
    controller.clear();
    Vesk::Delete();
    MainWindow::Delete();
}

} // namespace
