/*
 * Checks the fake screen layout and screen grabber, and checks that QtScreenLayout keeps the same
 * conventions as the fake. Index -1 means the primary screen, and an index past the last screen
 * gives an empty rectangle.
 */
#include "platform/fakes/fakescreengrabber.h"
#include "platform/fakes/fakescreenlayout.h"
#include "platform/qtscreenlayout.h"

#include <gtest/gtest.h>

#include <QVector>

using namespace platform;

TEST(FakeScreenLayout, AnswersFromItsTableAndNoticesChanges) {
    FakeScreenLayout layout;
    QVector<int> counts, resizes;
    QObject::connect(&layout, &ScreenLayout::screenCountChanged, [&](int n) { counts << n; });
    QObject::connect(&layout, &ScreenLayout::resized, [&](int i) { resizes << i; });
    // Screen 1 is primary. The desktop geometry is the union of the two screens: 3200 wide and as
    // tall as the taller one, 1080.
    layout.setScreens({QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)}, 1);
    EXPECT_EQ(counts, QVector<int>{2});
    EXPECT_EQ(layout.screenCount(), 2);
    EXPECT_EQ(layout.primaryScreen(), 1);
    EXPECT_EQ(layout.screenGeometry(-1), QRect(1280, 0, 1920, 1080));
    EXPECT_EQ(layout.desktopGeometry(), QRect(0, 0, 3200, 1080));
    EXPECT_EQ(layout.screenGeometry(2), QRect());
    layout.setAvailableGeometry(0, QRect(0, 30, 1280, 994));
    EXPECT_EQ(layout.availableGeometry(0), QRect(0, 30, 1280, 994));

    // The count stays at two, so no count signal is sent. Only screen 1 changed size, so resized
    // reports index 1.
    layout.setScreens({QRect(0, 0, 1280, 1024), QRect(1280, 0, 2560, 1440)}, 1);
    EXPECT_EQ(counts.size(), 1);
    EXPECT_EQ(resizes, QVector<int>{1});
}

TEST(QtScreenLayout, ReadsQtsScreens) {
    QtScreenLayout layout;
    ASSERT_GE(layout.screenCount(), 1);
    EXPECT_EQ(layout.screenGeometry(layout.primaryScreen()), layout.screenGeometry(-1));
    EXPECT_TRUE(layout.desktopGeometry().contains(layout.screenGeometry(-1)));
    EXPECT_EQ(layout.screenGeometry(layout.screenCount()), QRect());
}

TEST(FakeScreenGrabber, FillsMaskedPatternPixelsOrFails) {
    FakeScreenGrabber grabber;
    unsigned int pixels[6] = {};
    ASSERT_TRUE(grabber.grabDisplayRect(QRect(10, 20, 3, 2), pixels));
    EXPECT_EQ(pixels[0], 0x0A145Au);
    EXPECT_EQ(pixels[5], 0x0C155Au);
    grabber.setFailing(true);
    pixels[0] = 7;
    // A failing grab returns false and leaves the buffer untouched, which the 7 written beforehand
    // shows.
    EXPECT_FALSE(grabber.grabDisplayRect(QRect(0, 0, 3, 2), pixels));
    EXPECT_EQ(pixels[0], 7u);
    EXPECT_FALSE(grabber.initialize());
    grabber.setFailing(false);
    EXPECT_TRUE(grabber.initialize());
}
