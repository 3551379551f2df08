// The pause cover over the presenter's previews: its pixels at the bars' edges, small pictures,
// the painter left as it was, and the previews that take it once per pause.
#include "codec/videoframe.h"
#include "ui/session/sharedscreen/applicationselectionpanel.h"
#include "ui/session/sharedscreen/backmonitordialog.h"
#include "ui/session/sharedscreen/pausecover.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// Grey 100 under the cover: 50% black gives 50, 50% white over that gives 152 or 153.
constexpr int kGrey = 100;

QImage covered(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(kGrey, kGrey, kGrey));
    QPainter painter(&picture);
    paintPauseCover(painter, width, height);
    return picture;
}

bool darkened(const QImage& picture, int x, int y) {
    return qRed(picture.pixel(x, y)) == kGrey / 2;
}

bool bar(const QImage& picture, int x, int y) {
    const int red = qRed(picture.pixel(x, y));
    return red >= 152 && red <= 153 && qGreen(picture.pixel(x, y)) == red &&
           qBlue(picture.pixel(x, y)) == red;
}

TEST(PauseCoverTest, BarsOfA400By300PictureCoverTheirRowsAndColumnsAndTheRestIsDarkened) {
    const QImage picture = covered(400, 300);
    int barPixels = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const bool inRows = y >= 120 && y <= 179;
            const bool inColumns = (x >= 170 && x <= 184) || (x >= 215 && x <= 229);
            if (inRows && inColumns) {
                ASSERT_TRUE(bar(picture, x, y)) << x << "," << y;
                ++barPixels;
            } else {
                ASSERT_TRUE(darkened(picture, x, y)) << x << "," << y;
            }
        }
    EXPECT_EQ(barPixels, 2 * 15 * 60);
}

TEST(PauseCoverTest, PicturesUnderTwentyPixelsHighGetNoBarsAndTheCornersAreDarkened) {
    for (const QSize size : {QSize(400, 19), QSize(5, 1), QSize(1, 19)}) {
        const QImage picture = covered(size.width(), size.height());
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                ASSERT_TRUE(darkened(picture, x, y)) << size.width() << "x" << size.height();
    }
    // Twenty pixels high is the first with bars: one pixel wide, four high.
    const QImage twenty = covered(400, 20);
    EXPECT_TRUE(bar(twenty, 198, 8));
    EXPECT_TRUE(bar(twenty, 201, 11));
    EXPECT_TRUE(darkened(twenty, 199, 8));
    EXPECT_TRUE(darkened(twenty, 198, 12));
}

TEST(PauseCoverTest, ThePainterKeepsItsOpacityBrushAndPen) {
    QImage picture(50, 50, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setOpacity(0.8);
    painter.setBrush(QBrush(Qt::red, Qt::Dense4Pattern));
    painter.setPen(QPen(Qt::green, 3));
    paintPauseCover(painter, 50, 50);
    EXPECT_DOUBLE_EQ(painter.opacity(), 0.8);
    EXPECT_EQ(painter.brush().color(), QColor(Qt::red));
    EXPECT_EQ(painter.brush().style(), Qt::Dense4Pattern);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    EXPECT_EQ(painter.pen().width(), 3);
}

QPixmap greyPixmap(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(QColor(kGrey, kGrey, kGrey));
    return pixmap;
}

// Each preview covers its picture at the first answer of a pause only; a new picture is bare
// again until the next answer.
template <typename Preview> void coversOncePerPicture(Preview& preview) {
    preview.setPreview(greyPixmap(400, 300));
    preview.onPauseResponseSent();
    QImage once = preview.preview().toImage();
    EXPECT_TRUE(darkened(once, 0, 0));
    EXPECT_TRUE(bar(once, 170, 120));
    preview.onPauseResponseSent();
    // A second cover would darken 50 to 25.
    EXPECT_EQ(preview.preview().toImage(), once);
    EXPECT_TRUE(preview.isPauseCovered());

    preview.setPreview(greyPixmap(400, 300));
    EXPECT_FALSE(preview.isPauseCovered());
    EXPECT_EQ(qRed(preview.preview().toImage().pixel(0, 0)), kGrey);
    preview.onPauseResponseSent();
    EXPECT_TRUE(darkened(preview.preview().toImage(), 0, 0));
}

// The back monitor panel takes its pictures through updatePreview.
struct SelectionPreview {
    ApplicationSelectionWidget widget{nullptr, nullptr};
    void setPreview(QPixmap picture) { widget.updatePreview(&picture); }
    void onPauseResponseSent() { widget.onPauseResponseSent(); }
    QPixmap preview() const { return widget.preview(); }
    bool isPauseCovered() const { return widget.isPauseCovered(); }
};

TEST(PauseCoverTest, ApplicationSelectionCoversItsPreviewOncePerPicture) {
    SelectionPreview selection;
    coversOncePerPicture(selection);
}

TEST(PauseCoverTest, TheBackMonitorCoversItsPictureOnceAndOnlyRemembersAnAnswerWithoutOne) {
    BackMonitorDialog monitor(nullptr);
    VideoFrame grey;
    grey.ensureSize(1280, 800, 0x00646464u);
    monitor.onPreviewUpdated(&grey);
    ASSERT_FALSE(monitor.preview().isNull());
    EXPECT_FALSE(monitor.isPauseCovered());
    monitor.onPauseResponseSent();
    const QImage once = monitor.preview().toImage();
    EXPECT_TRUE(darkened(once, 0, 0));
    monitor.onPauseResponseSent();
    EXPECT_EQ(monitor.preview().toImage(), once);
    // A new picture comes bare.
    monitor.onPreviewUpdated(&grey);
    EXPECT_FALSE(monitor.isPauseCovered());
    EXPECT_EQ(qRed(monitor.preview().toImage().pixel(0, 0)), kGrey);

    BackMonitorDialog empty(nullptr);
    empty.onPauseResponseSent();
    EXPECT_TRUE(empty.isPauseCovered());
    EXPECT_TRUE(empty.preview().isNull());
}

} // namespace
