// The full-screen header: placement over a full-screen parent, its buttons, the fade driven tick
// by tick, the auto-hide and what it reports to its listener.
#include "resources/resources.h"
#include "viewer/fullscreenheader.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Collects every reported id in order, so a test can compare the whole sequence of clicks.
struct HeaderListener : FullScreenHeader::EventListener {
    std::vector<int> ids;
    void onButtonClick(int id) override { ids.push_back(id); }
};

// Each test gets a 1440×900 full-screen parent and a header bound to that parent and to the
// listener. Members are destroyed in reverse order of declaration, so the header goes before the
// parent.
class HeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::init();
        // A hidden parent can be given the full-screen state and any size.
        parent.resize(1440, 900);
        // The parent's full-screen state is what lets reposition() place the header. The
        // plain-parent test shows that without it the geometry stays as it was.
        parent.setWindowState(Qt::WindowFullScreen);
        header.setHeaderParent(&parent);
        header.setEventListener(&listener);
    }

    // One tick of the fade timer, as the timer would deliver it.
    bool tick() {
        // Sends the timer event synchronously with the header's own timer id, so each call
        // advances a fade by one step without an event loop. It returns false once the header has
        // no animation timer.
        if (header.animationTimerId() == -1)
            return false;
        QTimerEvent e(header.animationTimerId());
        QApplication::sendEvent(&header, &e);
        return true;
    }
    int ticksUntilStill() {
        int n = 0;
        // The cap of 1000 keeps a fade that never stops from hanging the test. The count returned
        // is the number of steps the fade took.
        while (tick() && n < 1000)
            ++n;
        return n;
    }
    void hover(QEvent::Type type) {
        QHoverEvent e(type, QPointF(5, 5), QPointF(-1, -1));
        QApplication::sendEvent(&header, &e);
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QMouseEvent e(type, at, button, button, Qt::NoModifier);
        QApplication::sendEvent(&header, &e);
    }
    // A linear search by id, returning null once a button has been removed.
    const FullScreenHeader::HeaderButton* button(int id) const {
        for (const auto& b : header.buttons())
            if (b.id == id)
                return &b;
        return nullptr;
    }

    QWidget parent;
    FullScreenHeader header;
    HeaderListener listener;
};

// A new header is hidden, locked and fully transparent, with -1024 as the hovered value meaning
// none. Its buttons are ids -1, 1, 2 and 3 in list order, each with a 16-pixel small and a
// 20-pixel big image. The lock button starts with the locked image, and auto-hide is a single-shot
// 3000 ms timer.
TEST_F(HeaderTest, StartsHiddenAndLockedWithItsFourButtonsAndDefaultColours) {
    EXPECT_TRUE(header.isHidden());
    EXPECT_TRUE(header.isLocked());
    EXPECT_EQ(header.animationState(), FullScreenHeader::HIDDEN);
    EXPECT_EQ(header.visibility(), 0.0);
    EXPECT_EQ(header.hoveredButton(), -1024);
    ASSERT_EQ(header.buttons().size(), 4);
    EXPECT_EQ(header.buttons()[0].id, -1);
    EXPECT_EQ(header.buttons()[1].id, 1);
    EXPECT_EQ(header.buttons()[2].id, 2);
    EXPECT_EQ(header.buttons()[3].id, 3);
    for (const auto& b : header.buttons()) {
        EXPECT_EQ(b.smallImage.size(), QSize(16, 16)) << b.id;
        EXPECT_EQ(b.bigImage.size(), QSize(20, 20)) << b.id;
    }
    EXPECT_EQ(header.buttons()[0].smallImage, FullScreenHeader::lockedImage(false));
    EXPECT_EQ(header.textColor(), QColor(255, 255, 255));
    EXPECT_EQ(header.textShadowColor(), QColor(85, 85, 85));
    EXPECT_EQ(header.gradientTop(), QColor(160, 183, 215));
    EXPECT_EQ(header.gradientBottom(), QColor(103, 136, 178));
    EXPECT_EQ(header.borderLight(), QColor(174, 194, 220));
    EXPECT_EQ(header.borderDark(), QColor(80, 105, 138));
    EXPECT_TRUE(header.autoHideTimer().isSingleShot());
    EXPECT_EQ(header.autoHideTimer().interval(), 3000);
}

TEST_F(HeaderTest, PlacementOverA1440WideFullScreenParent) {
    header.reposition();
    // The header takes half of the 1440-pixel parent and is centred, so x = (1440 − 720) / 2 = 360
    // and the height is 24.
    EXPECT_EQ(header.geometry(), QRect(360, 0, 720, 24));
    struct {
        int id;
        int left;
    } const places[] = {{1, 676}, {2, 656}, {3, 636}, {-1, 24}, {-3, 64}, {-5, 104}};
    header.addButton(-3, QImage(), QImage());
    header.addButton(-5, QImage(), QImage());
    for (const auto& p : places) {
        const auto* b = button(p.id);
        ASSERT_NE(b, nullptr) << p.id;
        EXPECT_EQ(b->rect, QRect(p.left, 2, 20, 20)) << p.id;
    }
    // The text rect spans 180 to 539, the middle half of the 720-pixel width.
    EXPECT_EQ(header.textRect(), QRect(QPoint(180, 1), QPoint(539, 20)));
    // The outline slants in 23 pixels on each side over the 24 rows. The paint test checks that
    // pixels outside it stay transparent.
    EXPECT_EQ(header.shape(), QPolygon({QPoint(0, 0), QPoint(719, 0), QPoint(696, 23), QPoint(23, 23)}));
}

TEST_F(HeaderTest, APlainParentChangesNothing) {
    const QRect before = header.geometry();
    parent.setWindowState(Qt::WindowNoState);
    parent.resize(800, 600);
    header.reposition();
    EXPECT_EQ(header.geometry(), before);
}

// Id 0 is refused. Adding an existing id replaces both its images, even with null ones.
// setButtonImage replaces them the same way, and removeButton drops the entry.
TEST_F(HeaderTest, ButtonsAreAddedOnceAndRemovedById) {
    const QImage a(16, 16, QImage::Format_ARGB32), b(20, 20, QImage::Format_ARGB32);
    header.addButton(0, a, b);
    EXPECT_EQ(header.buttons().size(), 4) << "id 0 is never used";
    header.addButton(-3, a, QImage());
    header.addButton(-3, QImage(), b);
    ASSERT_EQ(header.buttons().size(), 5) << "an existing id only gets new images";
    EXPECT_TRUE(button(-3)->smallImage.isNull());
    EXPECT_EQ(button(-3)->bigImage.size(), QSize(20, 20));
    header.setButtonImage(-3, a, b);
    EXPECT_EQ(button(-3)->smallImage.size(), QSize(16, 16));
    header.removeButton(-3);
    EXPECT_EQ(button(-3), nullptr);
    EXPECT_EQ(header.buttons().size(), 4);
}

TEST_F(HeaderTest, FadesInOverTwentyTicksAndOutOverThirtyOne) {
    // Unlocked and starting from zero, so the fade in runs its full length.
    header.lock(false);
    header.setVisibility(0.0);
    header.showHeader();
    EXPECT_FALSE(header.isHidden());
    EXPECT_EQ(header.animationState(), FullScreenHeader::FADING_IN);
    // The fade in takes 20 ticks from 0 to 1 and the fade out 31 ticks back. The widget stays
    // shown at zero, and only a second hideHeader hides it.
    EXPECT_EQ(ticksUntilStill(), 20);
    EXPECT_EQ(header.visibility(), 1.0);
    EXPECT_EQ(header.animationState(), FullScreenHeader::SHOWN);

    header.hideHeader();
    EXPECT_EQ(header.animationState(), FullScreenHeader::FADING_OUT);
    EXPECT_EQ(ticksUntilStill(), 31);
    EXPECT_EQ(header.visibility(), 0.0);
    EXPECT_EQ(header.animationState(), FullScreenHeader::HIDDEN);
    EXPECT_FALSE(header.isHidden()) << "it stays a widget, painted fully transparent";

    // Hiding a transparent header hides the widget at once.
    header.hideHeader();
    EXPECT_TRUE(header.isHidden());
}

TEST_F(HeaderTest, AFadeInGoesOnWhenHiddenMidway) {
    header.lock(false);
    header.setVisibility(0.0);
    header.showHeader();
    // After one tick, hideHeader, autohide and a leave do not reverse the fade in, which finishes
    // its remaining 19 ticks.
    tick();
    header.hideHeader();
    header.autohide();
    hover(QEvent::HoverLeave);
    EXPECT_EQ(header.animationState(), FullScreenHeader::FADING_IN);
    EXPECT_EQ(ticksUntilStill(), 19);
    EXPECT_EQ(header.animationState(), FullScreenHeader::SHOWN);
}

TEST_F(HeaderTest, EnteringDuringAFadeOutFadesBackIn) {
    header.lock(false);
    header.setVisibility(1.0);
    header.showHeader();
    EXPECT_EQ(header.animationState(), FullScreenHeader::SHOWN);
    header.hideHeader();
    // After 10 of the 31 fade-out ticks, an enter reverses the fade.
    for (int i = 0; i < 10; ++i)
        tick();
    hover(QEvent::HoverEnter);
    EXPECT_EQ(header.animationState(), FullScreenHeader::FADING_IN);
    ticksUntilStill();
    EXPECT_EQ(header.visibility(), 1.0);
}

TEST_F(HeaderTest, AutoHideStartsWhenTheMouseLeavesAndOnlyActsUnlocked) {
    // The header is still locked here. Leaving arms the auto-hide timer, but its time-out keeps
    // the state SHOWN and starts no animation.
    header.showHeader();
    ASSERT_EQ(header.animationState(), FullScreenHeader::FADING_IN);
    ticksUntilStill();
    hover(QEvent::HoverLeave);
    EXPECT_TRUE(header.autoHideTimer().isActive());
    // Locked: the time-out does nothing.
    header.autohide();
    EXPECT_EQ(header.animationState(), FullScreenHeader::SHOWN);
    EXPECT_EQ(header.animationTimerId(), -1);

    header.lock(false);
    hover(QEvent::HoverEnter);
    EXPECT_FALSE(header.autoHideTimer().isActive()) << "entering stops the auto-hide";
    hover(QEvent::HoverLeave);
    EXPECT_TRUE(header.autoHideTimer().isActive());
    // Once unlocked, the same time-out fades the header out over the usual 31 ticks.
    header.autohide();
    EXPECT_EQ(header.animationState(), FullScreenHeader::FADING_OUT);
    EXPECT_EQ(ticksUntilStill(), 31);
}

TEST_F(HeaderTest, LockingShowsFullyAndSwapsTheLockImages) {
    // Unlocking swaps the lock button to the unlocked images, which differ from the locked ones.
    header.lock(false);
    EXPECT_FALSE(header.isLocked());
    EXPECT_EQ(header.buttons()[0].smallImage, FullScreenHeader::unlockedImage(false));
    EXPECT_EQ(header.buttons()[0].bigImage, FullScreenHeader::unlockedImage(true));
    EXPECT_NE(FullScreenHeader::unlockedImage(false), FullScreenHeader::lockedImage(false));
    header.setVisibility(0.0);
    header.showHeader();
    tick();
    // Locking during a fade jumps to full visibility and stops the timer, but leaves the state at
    // FADING_IN.
    header.lock(true);
    EXPECT_EQ(header.visibility(), 1.0);
    EXPECT_EQ(header.animationTimerId(), -1);
    EXPECT_EQ(header.animationState(), FullScreenHeader::FADING_IN) << "the state is left as it is";
    EXPECT_EQ(header.buttons()[0].smallImage, FullScreenHeader::lockedImage(false));
}

TEST_F(HeaderTest, ClicksReportTheButtonIdAndADoubleClickRestores) {
    header.reposition();
    // With the header placed, x 680 falls in button 1 (676–695) and x 30 in button -1 (24–43). A
    // press on the text and a right press report nothing, while a double click on the text reports
    // 2.
    mouse(QEvent::MouseButtonPress, QPoint(680, 10));
    mouse(QEvent::MouseButtonPress, QPoint(30, 10));
    mouse(QEvent::MouseButtonPress, QPoint(300, 10));  // the text: no button
    mouse(QEvent::MouseButtonPress, QPoint(680, 10), Qt::RightButton);
    mouse(QEvent::MouseButtonDblClick, QPoint(300, 10));
    EXPECT_EQ(listener.ids, (std::vector<int>{1, -1, 2}));

    // hoveredButton gives a list index, which is 2 for button id 2 at 656–675. -1024 means no
    // button.
    mouse(QEvent::MouseMove, QPoint(660, 10), Qt::NoButton);
    EXPECT_EQ(header.hoveredButton(), 2) << "index of restore in the list";
    mouse(QEvent::MouseMove, QPoint(300, 10), Qt::NoButton);
    EXPECT_EQ(header.hoveredButton(), -1024);
}

TEST_F(HeaderTest, PaintsItsTabTextAndButtons) {
    header.reposition();
    header.setText(QStringLiteral("Presenter Name"));
    header.setVisibility(1.0);
    QImage picture(header.size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    header.render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
    // Inside the tab: the gradient; outside its slanted edges: nothing.
    EXPECT_EQ(qAlpha(picture.pixel(360, 12)), 255);
    EXPECT_EQ(qAlpha(picture.pixel(2, 20)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(717, 20)), 0);
    // gradientTop has blue 215 and gradientBottom 178, so the top row is bluer than the bottom
    // one.
    const QColor top = picture.pixelColor(300, 1), bottom = picture.pixelColor(300, 21);
    EXPECT_GT(top.blue(), bottom.blue()) << "lighter at the top";
    // The close glyph is white on the tab.
    bool white = false;
    // Scans a 16×16 area inside button 1's rect (676, 2, 20, 20) for at least one pure white
    // pixel.
    for (int y = 4; y < 20; ++y)
        for (int x = 678; x < 694; ++x)
            white = white || picture.pixelColor(x, y) == QColor(255, 255, 255);
    EXPECT_TRUE(white);
}

} // namespace
