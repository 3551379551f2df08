/*
 * Tests SnappingWidget's static snap lines and margin, which every test resets through clearAxes
 * because they persist between tests. A move is simulated in two calls: OnSnapEnterSizeMove
 * records where the pointer grips the frame, then OnSnapMoving places the frame under a new
 * pointer position and pulls an edge onto a line closer than the margin. The final test installs a
 * fake screen layout so that constructing a widget derives default lines from the screens'
 * available areas.
 */
#include "presenter/snappingwidget.h"

#include "platform/fakes/fakescreenlayout.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies the axis array into a std::vector so that gtest can compare the whole sequence and print
// it on failure.
std::vector<int> values(const Array<int, int>& axes) {
    return std::vector<int>(axes.begin(), axes.end());
}

// One screen whose available area is (0, 22) to (1439, 899), margin 10.
struct OneScreen : ::testing::Test {
    void SetUp() override {
        // Axes are static and outlive each test, so lines left by an earlier test are cleared
        // before this screen's lines are added.
        SnappingWidget::clearAxes();
        SnappingWidget::addXAxis(0);
        SnappingWidget::addXAxis(1439);
        SnappingWidget::addYAxis(22);
        SnappingWidget::addYAxis(899);
        SnappingWidget::setSnapMargin(10);
    }
    void TearDown() override { SnappingWidget::clearAxes(); }

    // A 300 x 200 window grabbed 50 right of and 10 below its top-left corner, dragged to the
    // pointer.
    static QRect drag(QPoint pointer, QRect start = QRect(500, 500, 300, 200)) {
        // The grip is the pointer's offset from the frame's top-left, here (50, 10), so a pointer
        // at (55, 400) puts the top-left at (5, 390) before snapping.
        SnappingWidget::OnSnapEnterSizeMove(start, start.topLeft() + QPoint(50, 10));
        QRect frame = start;
        SnappingWidget::OnSnapMoving(frame, pointer);
        return frame;
    }
};

} // namespace

// The right and bottom edges are inclusive, at left + 299 and top + 199; for example, pointer x
// 1186 gives left 1136 and right 1435, which snaps to 1439 and moves left to 1140.
TEST_F(OneScreen, EdgesSnapOnlyWhenCloserThanTheMargin) {
    const struct {
        QPoint pointer;
        QPoint topLeft;
        const char* what;
    } cases[] = {
        {{55, 400}, {0, 390}, "left 5 snaps to 0"},
        {{60, 400}, {10, 390}, "left 10 is not closer than the margin"},
        {{59, 400}, {0, 390}, "left 9 snaps"},
        {{1186, 400}, {1140, 390}, "right 1435 snaps to 1439"},
        {{1180, 400}, {1130, 390}, "right 1429 stays"},
        {{500, 35}, {450, 22}, "top 25 snaps to 22"},
        {{500, 700}, {450, 690}, "bottom 889 stays, 10 away"},
        {{500, 705}, {450, 700}, "bottom 894 snaps to 899"},
        {{55, 35}, {0, 22}, "both axes snap at once"},
        {{-20, 400}, {-70, 390}, "left -70 is far: no snap"},
    };
    for (const auto& c : cases) {
        const QRect frame = drag(c.pointer);
        EXPECT_EQ(frame.topLeft(), c.topLeft) << c.what;
        EXPECT_EQ(frame.size(), QSize(300, 200)) << c.what;
    }
}

TEST_F(OneScreen, TheFirstLineInListOrderWins) {
    // A second screen to its right, from x 1440.
    SnappingWidget::addXAxis(1440);
    SnappingWidget::addXAxis(2879);
    // Pointer 1486 gives left 1436, which is 3 from 1439 and 4 from 1440, and both are within the
    // margin.
    EXPECT_EQ(drag(QPoint(1486, 400)).left(), 1439) << "left 1436 is near 1439 and 1440";

    // The left edge is tested before the right one, for each line in turn.
    SnappingWidget::clearAxes();
    SnappingWidget::addXAxis(305);
    SnappingWidget::addXAxis(0);
    EXPECT_EQ(drag(QPoint(52, 400)).left(), 6) << "right 301 snaps to the first line, 305";
}

TEST_F(OneScreen, AStartWithoutWindowKeepsThePreviousGrip) {
    drag(QPoint(700, 700)); // grip (50, 10)
    // The null window leaves the grip at (50, 10), so pointer (650, 610) gives (600, 600), far
    // from every line.
    SnappingWidget::OnSnapEnterSizeMove(static_cast<QWidget*>(nullptr), QPoint(0, 0));
    QRect frame(0, 0, 300, 200);
    SnappingWidget::OnSnapMoving(frame, QPoint(650, 610));
    EXPECT_EQ(frame.topLeft(), QPoint(600, 600));
}

TEST_F(OneScreen, AStartTakesTheWindowsFrame) {
    QWidget window;
    window.setGeometry(200, 300, 300, 200);
    const QRect start = window.frameGeometry();
    SnappingWidget::OnSnapEnterSizeMove(&window, start.topLeft() + QPoint(30, 5));
    QRect frame = start;
    SnappingWidget::OnSnapMoving(frame, QPoint(630, 505));
    // The grip (30, 5) comes from the window's frame geometry, so pointer (630, 505) minus the
    // grip gives (600, 500).
    EXPECT_EQ(frame.topLeft(), QPoint(600, 500));
    EXPECT_EQ(frame.size(), start.size());
}

TEST(SnappingWidget, LinesAreKeptOnceInTheOrderAdded) {
    SnappingWidget::clearAxes();
    SnappingWidget::addXAxis(5);
    SnappingWidget::addXAxis(1);
    // A repeated value is ignored, so the list keeps 5 once, in its first position.
    SnappingWidget::addXAxis(5);
    SnappingWidget::addYAxis(7);
    SnappingWidget::removeXAxis(99); // absent: nothing
    EXPECT_EQ(values(SnappingWidget::xAxes()), (std::vector<int>{5, 1}));
    SnappingWidget::removeXAxis(5);
    EXPECT_EQ(values(SnappingWidget::xAxes()), (std::vector<int>{1}));
    SnappingWidget::removeYAxis(7);
    EXPECT_TRUE(SnappingWidget::yAxes().isEmpty());

    SnappingWidget::setSnapMargin(3);
    // Closeness is a distance strictly below the margin: 2 counts as close, and 3 does not in
    // either order.
    EXPECT_TRUE(SnappingWidget::isSnapClose(10, 12));
    EXPECT_FALSE(SnappingWidget::isSnapClose(10, 13));
    EXPECT_FALSE(SnappingWidget::isSnapClose(13, 10));
    SnappingWidget::clearAxes();
}

TEST(SnappingWidget, TheScreensAvailableAreasGiveTheDefaultLines) {
    auto layout = QSharedPointer<platform::FakeScreenLayout>::create();
    layout->setScreens({QRect(0, 0, 1440, 900), QRect(1440, 0, 1280, 1024)}, 0);
    layout->setAvailableGeometry(0, QRect(0, 22, 1440, 878));
    platform::ScreenLayout::setInstance(layout);
    SnappingWidget::clearAxes();
    // The margin is zeroed first so the assertion below proves that the constructor sets it to 10.
    SnappingWidget::setSnapMargin(0);
    {
        SnappingWidget widget; // margin 10 and the screens' lines
        EXPECT_EQ(SnappingWidget::snapMargin(), 10);
    }
    // Lines survive the widget's destruction. Each screen's available area adds its left and
    // inclusive right, for example 1440 + 1280 - 1 = 2719; the second screen has no available
    // geometry set, and its lines match its full rectangle.
    EXPECT_EQ(values(SnappingWidget::xAxes()), (std::vector<int>{0, 1439, 1440, 2719}));
    // The first screen's available top 22 and bottom 22 + 878 - 1 = 899 come before the second
    // screen's 0 and 1023, in screen order.
    EXPECT_EQ(values(SnappingWidget::yAxes()), (std::vector<int>{22, 899, 0, 1023}));
    SnappingWidget::addDefaultScreenAxes(); // again: nothing twice
    EXPECT_EQ(SnappingWidget::xAxes().getCount(), 4);
    // Resetting the instance keeps the fake layout from reaching later tests.
    platform::ScreenLayout::setInstance({});
    SnappingWidget::clearAxes();
}
