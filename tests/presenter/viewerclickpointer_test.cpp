/*
 * Checks ViewerClickPointer's drawing without a screen: the arrow resource itself, the pure layout
 * arithmetic of layoutFace, the per-channel mean of colorize, and the faces that createFace and
 * replaceColor produce from a bitmap and a colour. The face tests recompute the expected layout
 * from nameFont's metrics and the expected arrow pixels from colorize, so they follow those
 * helpers rather than fixed numbers.
 */
#include "presenter/viewerclickpointer.h"

#include "presenter/colormanager.h"
#include "resources/resources.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Resources are initialised before loading so the arrow's resource path resolves.
QPixmap arrow() {
    Resources::init();
    return QPixmap(QStringLiteral(":/images/viewer_arrow.png"));
}

} // namespace

TEST(ViewerClickPointer, TheArrowIsAResourceOfItsOwnSize) {
    const QPixmap bitmap = arrow();
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.size(), QSize(39, 38));
    const QImage image = bitmap.toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the corner outside the arrow is transparent";
    EXPECT_EQ(qAlpha(image.pixel(5, 15)), 255) << "the arrow's body is opaque";
}

// The name box starts 2 below the arrow at y 40 and the text sits 4 right and 3 down inside it;
// for example, text 21 x 13 ends at (25, 56) and the box at (27, 58). The picture is the larger of
// arrow + (1, 3) and box end + (2, 2), giving 40 x 60.
TEST(ViewerClickPointer, TheFaceIsLaidOutFromTheTextSize) {
    const struct {
        QSize bitmap, text;
        double scale;
        QRect nameRect, textRect;
        QSize picture;
    } cases[] = {
        // A three-letter name measured 21 x 13 under the 39 x 38 arrow.
        {{39, 38}, {21, 13}, 1.0, QRect(QPoint(0, 40), QPoint(27, 58)), QRect(QPoint(4, 43), QPoint(25, 56)), {40, 60}},
        // No name: the arrow alone, with a margin.
        {{39, 38}, {}, 1.0, QRect(), QRect(), {40, 41}},
        // A long name makes the picture wider than the arrow; the factor scales the text size.
        {{39, 38}, {100, 15}, 1.0, QRect(QPoint(0, 40), QPoint(106, 60)), QRect(QPoint(4, 43), QPoint(104, 58)), {108, 62}},
        {{39, 38}, {21, 13}, 1.5, QRect(QPoint(0, 40), QPoint(37, 64)), QRect(QPoint(4, 43), QPoint(35, 62)), {40, 66}},
    };
    for (const auto& c : cases) {
        const ViewerClickPointer::FaceLayout layout =
            ViewerClickPointer::layoutFace(c.bitmap, c.text, c.scale);
        EXPECT_EQ(layout.nameRect, c.nameRect) << c.text.width() << " x " << c.text.height();
        EXPECT_EQ(layout.textRect, c.textRect) << c.text.width() << " x " << c.text.height();
        EXPECT_EQ(layout.picture, c.picture) << c.text.width() << " x " << c.text.height();
    }
}

TEST(ViewerClickPointer, ColouringTakesTheMeanAndKeepsAlpha) {
    QImage bitmap(4, 1, QImage::Format_ARGB32);
    bitmap.setPixel(0, 0, qRgba(255, 255, 255, 255));
    bitmap.setPixel(1, 0, qRgba(0, 0, 0, 255));
    bitmap.setPixel(2, 0, qRgba(10, 20, 31, 128));
    bitmap.setPixel(3, 0, qRgba(200, 200, 200, 0));
    const QImage colored = ViewerClickPointer::colorize(bitmap, qRgb(255, 99, 71));
    // Each channel is the mean of the pixel and the colour: (255 + 99) / 2 = 177, and for black 99
    // / 2 = 49.
    EXPECT_EQ(colored.pixel(0, 0), qRgba(255, 177, 163, 255));
    EXPECT_EQ(colored.pixel(1, 0), qRgba(127, 49, 35, 255));
    // Alpha 128 is kept while the colour channels still average, (10 + 255) / 2 = 132.
    EXPECT_EQ(colored.pixel(2, 0), qRgba(132, 59, 51, 128));
    EXPECT_EQ(colored.pixel(3, 0), 0u) << "fully transparent becomes transparent black";
}

TEST(ViewerClickPointer, APictureWithANameHasTheBoxMeasuredFromTheChosenFont) {
    const QPixmap bitmap = arrow();
    ViewerClickPointer pointer(7, QStringLiteral("Ann"));
    pointer.createFace(bitmap, 0x0000FF);

    const QFontMetrics metrics(ViewerClickPointer::nameFont());
    const QSize text(metrics.horizontalAdvance(QStringLiteral("Ann")), metrics.height());
    const ViewerClickPointer::FaceLayout expected = ViewerClickPointer::layoutFace(bitmap.size(), text, 1.0);
    EXPECT_EQ(pointer.nameRect(), expected.nameRect);
    // The drawn text area is 2 wider than the layout's; the picture and the widget both take the
    // layout's full size.
    EXPECT_EQ(pointer.textRect(), expected.textRect.adjusted(0, 0, 2, 0)) << "the text area grows by 2";
    EXPECT_EQ(pointer.picture().size(), expected.picture);
    EXPECT_EQ(pointer.size(), expected.picture);

    const QImage picture = pointer.picture().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage colored = ViewerClickPointer::colorize(bitmap.toImage(), qRgb(0, 0, 255));
    EXPECT_EQ(picture.pixel(5, 15), colored.pixel(5, 15)) << "arrow body";
    const QRect box = pointer.nameRect();
    // Row top + 3 on the box's left column lies on the frame, drawn in the second colour set on
    // the worker.
    EXPECT_EQ(picture.pixel(box.left(), box.top() + 3), qRgb(80, 105, 138)) << "frame";
    EXPECT_EQ(picture.pixel(box.left() + 1, box.top() + 1), qRgb(250, 252, 253)) << "box fill";
    // Somewhere in the text area the name is drawn in the text colour's hue.
    bool textDrawn = false;
    for (int y = pointer.textRect().top(); y <= pointer.textRect().bottom() && !textDrawn; ++y)
        for (int x = pointer.textRect().left(); x <= pointer.textRect().right() && !textDrawn; ++x)
            textDrawn = qBlue(picture.pixel(x, y)) > qRed(picture.pixel(x, y)) + 60;
    EXPECT_TRUE(textDrawn);
    // The far right of a row near the top lies beside the arrow, outside both the arrow and the
    // box, so it stays transparent.
    EXPECT_EQ(qAlpha(picture.pixel(picture.width() - 1, 2)), 0) << "beside the arrow stays clear";
}

TEST(ViewerClickPointer, APictureWithoutANameCarriesTheArrowAlone) {
    const QPixmap bitmap = arrow();
    ViewerClickPointer pointer(7, QString());
    pointer.createFace(bitmap, 0xFF0000);
    // Without a name the picture is the 39 x 38 arrow plus 1 by 3, as layoutFace gives for an
    // empty text.
    EXPECT_EQ(pointer.picture().size(), QSize(40, 41));
    EXPECT_TRUE(pointer.nameRect().isNull());

    const QImage picture = pointer.picture().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage colored = ViewerClickPointer::colorize(bitmap.toImage(), qRgb(255, 0, 0));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb expected = x < 39 && y < 38 ? colored.pixel(x, y) : 0u;
            // Partly transparent arrow edges are skipped; pixels outside the 39 x 38 arrow are
            // expected to be transparent black.
            if (qAlpha(expected) == 255 || qAlpha(expected) == 0) {
                ASSERT_EQ(picture.pixel(x, y), expected) << x << "," << y;
            }
        }
    }
}

TEST(ViewerClickPointer, ReplacingAColourChangesEveryPixelOfIt) {
    ViewerClickPointer pointer(7, QString());
    QPixmap plain(4, 4);
    plain.fill(Qt::white);
    pointer.createFace(plain, 0x000000);
    const QRgb grey = qRgba(127, 127, 127, 255);
    // The white square coloured with black averages to grey 127 in every channel, so every pixel
    // of the square is replaced.
    pointer.replaceColor(int(grey), int(qRgba(1, 2, 3, 255)));
    const QImage picture = pointer.picture().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(picture.pixel(0, 0), qRgba(1, 2, 3, 255));
    EXPECT_EQ(picture.pixel(3, 3), qRgba(1, 2, 3, 255));
    // The picture is 5 x 7, the 4 x 4 square plus 1 by 3, and its corner (4, 6) lies outside the
    // square and stays transparent.
    EXPECT_EQ(qAlpha(picture.pixel(4, 6)), 0);
}
