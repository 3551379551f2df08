// How each annotation object paints itself into a whiteboard picture and which rectangle it
// reports, checked pixel by pixel.
#include "tests/whiteboard/whiteboardtesting.h"
#include "whiteboard/garrows.h"
#include "whiteboard/gframe.h"
#include "whiteboard/gfreehand.h"
#include "whiteboard/gpointer.h"
#include "whiteboard/gshapes.h"
#include "whiteboard/gtextviewer.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

const QRgb RED = qRgba(255, 0, 0, 255);
const QRgb BLUE = qRgba(0, 0, 255, 255);

// Builds an owned object of type T with the corners exactly as given, not normalised, so tests can
// pass reversed corners. Where a test calls getEnclosingRect on the returned pointer directly, the
// object is destroyed at the end of that statement.
template <class T>
std::unique_ptr<T> spanned(QPoint start, QPoint end, int pen, QColor color = QColor(RED)) {
    auto object = std::make_unique<T>();
    object->startPoint = start;
    object->endPoint = end;
    object->penWidth = pen;
    object->color = color;
    return object;
}

// A painter that stays open across objects, as the overlay's may.
void drawInto(QImage& image, std::initializer_list<GObject*> objects, bool preview) {
    // One painter serves every object, so whatever one draw leaves set on it (brush, composition
    // mode) reaches the next. The painter is destroyed on return, which ends painting before the
    // caller reads the pixels.
    QPainter painter(&image);
    for (GObject* object : objects)
        object->draw(&painter, preview);
}

TEST(EllipseDrawing, OnePixelWideOrHighDrawsNothingNotEvenCornerMarks) {
    // Each end lies one pixel or less from (10, 10) in x or in y, or on it. The filled ellipse
    // gets the corners in reverse order, so both orders are covered.
    for (const QPoint& end : {QPoint(11, 40), QPoint(40, 11), QPoint(10, 10)}) {
        SCOPED_TRACE(end.x());
        auto ellipse = spanned<GEllipse>({10, 10}, end, 3);
        EXPECT_EQ(countPainted(drawnAlone(*ellipse, true)), 0);
        auto filled = spanned<GFilledEllipse>(end, {10, 10}, 3);
        EXPECT_EQ(countPainted(drawnAlone(*filled, true)), 0);
    }
}

// (10, 10)-(15, 40) is drawn in the even box of 4 x 30 at (10, 10), exactly as that box is
// drawn; (10, 10)-(14, 40) spans the same box.
TEST(EllipseDrawing, UsesTheLargestEvenBoxInsideTheCorners) {
    // The reference is drawn straight with a one-pixel round pen and a red brush in the 4 x 30
    // box. The spans are 5 x 30 for the odd case and 4 x 30 for the even one.
    QImage expected = canvas(200, 120);
    {
        QPainter painter(&expected);
        painter.setPen(QPen(QBrush(QColor(RED)), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(QColor(RED));
        painter.drawEllipse(QRect(10, 10, 4, 30));
    }
    auto odd = spanned<GFilledEllipse>({15, 40}, {10, 10}, 1);
    auto even = spanned<GFilledEllipse>({10, 10}, {14, 40}, 1);
    const QImage oddImage = drawnAlone(*odd, false);
    EXPECT_EQ(oddImage, expected);
    EXPECT_EQ(drawnAlone(*even, false), expected);
    // A one-pixel outline of a box covers its far edges too.
    EXPECT_EQ(paintedBounds(oddImage), QRect(QPoint(10, 10), QPoint(14, 40)));
}

// Pen 6 widens the marks by 3: 20 - 3 = 17, 120 + 3 = 123, 80 + 3 = 83. The points ten pixels on
// (27, 113, 73) are still black.
TEST(EllipseDrawing, PreviewAddsBlackCornerMarksWidenedByHalfThePen) {
    auto ellipse = spanned<GEllipse>({20, 20}, {120, 80}, 6);
    const QImage final = drawnAlone(*ellipse, false);
    const QImage preview = drawnAlone(*ellipse, true);
    // Marks at (17, 17)-(123, 83): ten pixels along each edge from each corner.
    const QRgb black = qRgba(0, 0, 0, 255);
    for (const QPoint& p : {QPoint(17, 17), QPoint(27, 17), QPoint(17, 27), QPoint(123, 17),
                            QPoint(113, 17), QPoint(123, 83), QPoint(123, 73), QPoint(17, 83),
                            QPoint(27, 83)}) {
        SCOPED_TRACE(p.x() * 1000 + p.y());
        EXPECT_EQ(preview.pixel(p), black);
        EXPECT_EQ(final.pixel(p), 0u);
    }
    // (40, 17) lies on the top edge's line but past the corner marks, so the marks are short
    // segments and not a full box.
    EXPECT_EQ(preview.pixel(40, 17), 0u);
}

// The painter belongs to the overlay and may have filled something before.
TEST(EllipseDrawing, OutlineStaysHollowAfterAFilledEllipse) {
    // The filled ellipse is drawn first on the shared painter; the outline must not keep its
    // brush.
    auto filled = spanned<GFilledEllipse>({0, 0}, {40, 40}, 1);
    auto outline = spanned<GEllipse>({100, 0}, {140, 40}, 1);
    QImage image = canvas(200, 120);
    drawInto(image, {filled.get(), outline.get()}, false);
    EXPECT_EQ(image.pixel(20, 20), RED);
    EXPECT_EQ(image.pixel(120, 20), 0u);
    // (120, 20) is the outline's centre and stays empty, while (100, 20) lies on its left edge.
    EXPECT_EQ(image.pixel(100, 20), RED);
}

TEST(EnclosingRect, WidensBySomeOfThePenAndForSmallEllipsesByTen) {
    struct Case {
        const char* name;
        QRect got;
        QRect expected;
    };
    auto freeHand = spanned<GFreeHand>({50, 60}, {40, 70}, 6);
    freeHand->points = {{5, 7}, {20, -3}, {9, 30}};
    auto negative = spanned<GFreeHand>({0, 0}, {0, 0}, 2);
    negative->points = {{-20, 5}, {-10, 8}};
    const Case cases[] = {
        // The spanned rectangle, normalised, widened by w/2 + 1.
        {"line", spanned<GLine>({30, 40}, {10, 20}, 5)->getEnclosingRect(true),
         QRect(QPoint(7, 17), QPoint(33, 43))},
        {"rectangle", spanned<GRectangle>({0, 0}, {100, 50}, 0)->getEnclosingRect(false),
         QRect(QPoint(-1, -1), QPoint(101, 51))},
        {"filled left arrow", spanned<GFLeftArrow>({0, 0}, {120, 50}, 21)->getEnclosingRect(true),
         QRect(QPoint(-11, -11), QPoint(131, 61))},
        {"pointer", spanned<GPointer>({5, 5}, {5, 5}, 0)->getEnclosingRect(true),
         QRect(QPoint(4, 4), QPoint(6, 6))},
        // Corners 6 apart in x: ten more on every side.
        {"narrow ellipse", spanned<GEllipse>({10, 10}, {16, 70}, 4)->getEnclosingRect(true),
         QRect(QPoint(-3, -3), QPoint(29, 83))},
        {"flat filled ellipse",
         spanned<GFilledEllipse>({10, 10}, {110, 19}, 4)->getEnclosingRect(true),
         QRect(QPoint(-3, -3), QPoint(123, 32))},
        {"ellipse", spanned<GEllipse>({10, 10}, {110, 60}, 4)->getEnclosingRect(true),
         QRect(QPoint(7, 7), QPoint(113, 63))},
        // The newest segment, or every point.
        {"stroke segment", freeHand->getEnclosingRect(false), QRect(QPoint(36, 56), QPoint(54, 74))},
        {"whole stroke", freeHand->getEnclosingRect(true), QRect(QPoint(1, -7), QPoint(24, 34))},
        // The maximum starts at 0: only ever too large.
        {"stroke left of 0", negative->getEnclosingRect(true), QRect(QPoint(-22, 3), QPoint(2, 10))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.name;

    // With no points the minimum stays near the largest int and the maximum near 0, so left lies
    // past right and the rectangle is empty rather than a point.
    const QRect empty = GFreeHand().getEnclosingRect(true);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.left(), std::numeric_limits<int>::max() - 1);
    EXPECT_EQ(empty.right(), 1);
}

TEST(ArrowDrawing, SevenPointsInTheBox) {
    // The corners are reversed yet the points lie in the normalised box (0, 0)-(120, 50). The tip
    // is at the middle of the left side, the head ends at x 50, and the shaft runs from y 15 to
    // 35.
    auto left = spanned<GLeftArrow>({120, 50}, {0, 0}, 1);
    left->createArrow();
    EXPECT_EQ(left->arrowPoints,
              (QVector<QPoint>{{0, 25}, {50, 0}, {50, 15}, {120, 15}, {120, 35}, {50, 35}, {50, 50}}));
    // The right arrow mirrors this: its head starts at x 70, which is 120 - 50.
    auto right = spanned<GRightArrow>({0, 0}, {120, 50}, 1);
    right->createArrow();
    EXPECT_EQ(right->arrowPoints,
              (QVector<QPoint>{{0, 15}, {70, 15}, {70, 0}, {120, 25}, {70, 50}, {70, 35}, {0, 35}}));
    // Drawing rebuilds them from the corners.
    auto filled = spanned<GFLeftArrow>({10, 10}, {130, 60}, 1);
    // A stale single point must be replaced. The new first point is the tip at (10, (10 + 60) / 2)
    // = (10, 35).
    filled->arrowPoints = {{1, 1}};
    drawnAlone(*filled, false);
    EXPECT_EQ(filled->arrowPoints.size(), 7);
    EXPECT_EQ(filled->arrowPoints.first(), QPoint(10, 35));
}

// The fill's one-pixel outline ignores the pen width; the outline arrow's edges carry it.
TEST(ArrowDrawing, FilledArrowsHaveAOnePixelOutline) {
    // With pen 21 and pen 1 the images are identical and stay inside (10, 10)-(130, 60). The test
    // point lies in the shaft for each direction.
    for (bool leftward : {true, false}) {
        SCOPED_TRACE(leftward);
        std::unique_ptr<GObject> thick, thin;
        if (leftward) {
            thick = spanned<GFLeftArrow>({10, 10}, {130, 60}, 21);
            thin = spanned<GFLeftArrow>({10, 10}, {130, 60}, 1);
        } else {
            thick = spanned<GFRightArrow>({10, 10}, {130, 60}, 21);
            thin = spanned<GFRightArrow>({10, 10}, {130, 60}, 1);
        }
        const QImage image = drawnAlone(*thick, false);
        EXPECT_EQ(image, drawnAlone(*thin, false));
        const QRect bounds = paintedBounds(image);
        EXPECT_TRUE(QRect(QPoint(10, 10), QPoint(130, 60)).contains(bounds));
        EXPECT_EQ(bounds.left(), 10);
        EXPECT_EQ(bounds.right(), 130);
        EXPECT_EQ(bounds.top(), 10);
        EXPECT_EQ(image.pixel(leftward ? 100 : 40, 35), RED);
    }
    // In the box (10, 10)-(130, 60) the shaft runs from y 25 to 45. (100, 35) is inside it and
    // stays empty, while (100, 25) is on its top edge.
    auto outline = spanned<GLeftArrow>({10, 10}, {130, 60}, 9);
    const QImage image = drawnAlone(*outline, false);
    EXPECT_EQ(image.pixel(100, 35), 0u);
    EXPECT_EQ(image.pixel(100, 25), RED);
    // Round ends about half the pen beyond each point.
    const QRect bounds = paintedBounds(image);
    // Pen 9 reaches at least 3 and at most 5 pixels beyond the box on each side.
    EXPECT_TRUE(bounds.contains(QRect(QPoint(7, 7), QPoint(133, 63))));
    EXPECT_TRUE(QRect(QPoint(5, 5), QPoint(135, 65)).contains(bounds));
}

TEST(RectangleDrawing, FilledCoversExactlyItsRectangleWhateverThePen) {
    // The same rectangle is given three ways: straight, reversed, and with the diagonal flipped.
    for (const auto& corners : {std::make_pair(QPoint(10, 10), QPoint(30, 20)),
                                std::make_pair(QPoint(30, 20), QPoint(10, 10)),
                                std::make_pair(QPoint(30, 10), QPoint(10, 20))}) {
        auto filled = spanned<GFilledRectangle>(corners.first, corners.second, 21);
        const QImage image = drawnAlone(*filled, false);
        EXPECT_EQ(paintedBounds(image), QRect(QPoint(10, 10), QPoint(30, 20)));
        // x 10..30 is 21 columns and y 10..20 is 11 rows; the pen of 21 adds nothing.
        EXPECT_EQ(countPainted(image), 21 * 11);
        EXPECT_EQ(image.pixel(20, 15), RED);
    }
}

TEST(RectangleDrawing, OutlineHasSquareCorners) {
    // Pen 5 reaches 2 beyond each corner, giving 18..62 by 18..52, and the inside stays empty.
    auto rectangle = spanned<GRectangle>({20, 20}, {60, 50}, 5);
    const QImage image = drawnAlone(*rectangle, false);
    EXPECT_EQ(image.pixel(40, 35), 0u);
    // Square caps fill every corner out to half the pen.
    for (const QPoint& p : {QPoint(18, 18), QPoint(62, 18), QPoint(18, 52), QPoint(62, 52)})
        EXPECT_EQ(image.pixel(p), RED) << p.x() << "," << p.y();
    EXPECT_EQ(paintedBounds(image), QRect(QPoint(18, 18), QPoint(62, 52)));
}

// The erasing colour clears what it covers instead of painting.
TEST(ErasingDrawing, TransparentObjectsClearTheirShape) {
    // Transparent here is the erasing colour, drawn over a blue canvas.
    auto line = spanned<GLine>({10, 50}, {190, 50}, 10, Qt::transparent);
    QImage image = canvas(200, 120, QColor(BLUE));
    drawInto(image, {line.get()}, false);
    for (int y = 46; y <= 54; ++y)
        EXPECT_EQ(image.pixel(100, y), 0u) << y;
    EXPECT_EQ(image.pixel(100, 40), BLUE);
    EXPECT_EQ(image.pixel(100, 60), BLUE);
    EXPECT_EQ(image.pixel(2, 50), BLUE);
    // A strip as wide as the pen with round ends, nothing else.
    EXPECT_EQ(paintedBounds(image, BLUE), QRect(QPoint(5, 45), QPoint(194, 54)));

    // The eraser stroke is an open polyline. (40, 50) lies inside its corner and stays blue, and
    // (99, 20) lies just left of the erased rectangle.
    auto eraser = spanned<GFreeHand>({0, 0}, {0, 0}, 6, Qt::transparent);
    eraser->points = {{20, 20}, {60, 20}, {60, 80}};
    auto rectangle = spanned<GFilledRectangle>({100, 10}, {120, 30}, 1, Qt::transparent);
    image = canvas(200, 120, QColor(BLUE));
    drawInto(image, {eraser.get(), rectangle.get()}, false);
    EXPECT_EQ(image.pixel(40, 20), 0u);
    EXPECT_EQ(image.pixel(60, 50), 0u);
    EXPECT_EQ(image.pixel(40, 50), BLUE);
    EXPECT_EQ(image.pixel(110, 20), 0u);
    EXPECT_EQ(image.pixel(99, 20), BLUE);
}

// As wide as a stroke of the same pen, centred on the point.
TEST(FreeHandDrawing, DotIsAsWideAsThePen) {
    for (int pen : {1, 2, 5, 11, 21}) {
        auto dot = spanned<GFreeHand>({50, 50}, {50, 50}, pen);
        const QRect bounds = paintedBounds(drawnAlone(*dot, true));
        // Pen 5, for example, gives (48, 48, 5, 5), which covers 48..52.
        EXPECT_EQ(bounds, QRect(50 - pen / 2, 50 - pen / 2, pen, pen)) << pen;
        auto line = spanned<GLine>({20, 50}, {80, 50}, pen);
        EXPECT_EQ(paintedBounds(drawnAlone(*line, false)).height(), pen) << pen;
    }
    auto dot = spanned<GFreeHand>({50, 50}, {50, 50}, 11);
    const QRect previewed = paintedBounds(drawnAlone(*dot, true));
    EXPECT_EQ(previewed.width(), 11);
    EXPECT_EQ(previewed.height(), 11);
    EXPECT_TRUE(previewed.contains(50, 50));
    EXPECT_EQ(drawnAlone(*dot, true).pixel(50, 50), RED);

    // Now the final drawing comes from the points. startPoint is moved to the origin so it cannot
    // be what is drawn, and the result must match the preview made from the corners.
    dot->points = {{50, 50}};
    dot->startPoint = {0, 0};
    EXPECT_EQ(paintedBounds(drawnAlone(*dot, false)), previewed);

    // Pen 0 paints nothing, in the preview from the corners and in the final drawing from one
    // point.
    auto none = spanned<GFreeHand>({50, 50}, {50, 50}, 0);
    EXPECT_EQ(countPainted(drawnAlone(*none, true)), 0);
    none->points = {{50, 50}};
    EXPECT_EQ(countPainted(drawnAlone(*none, false)), 0);
}

TEST(FreeHandDrawing, PreviewPaintsTheNewestSegmentAndFinalTheStroke) {
    // The preview paints only startPoint to endPoint, the x 100 segment. The final drawing paints
    // only the points' polyline.
    auto freeHand = spanned<GFreeHand>({100, 10}, {100, 60}, 1);
    freeHand->points = {{10, 10}, {50, 10}, {50, 60}};
    const QImage preview = drawnAlone(*freeHand, true);
    EXPECT_EQ(paintedBounds(preview), QRect(QPoint(100, 10), QPoint(100, 60)));
    const QImage final = drawnAlone(*freeHand, false);
    EXPECT_EQ(paintedBounds(final), QRect(QPoint(10, 10), QPoint(50, 60)));
    EXPECT_EQ(final.pixel(30, 10), RED);
    EXPECT_EQ(final.pixel(50, 40), RED);
    // No closing line back to the first point.
    EXPECT_EQ(final.pixel(30, 35), 0u);
    GFreeHand empty;
    EXPECT_EQ(countPainted(drawnAlone(empty, false)), 0);
}

TEST(PointerDrawing, PaintsNothing) {
    auto pointer = spanned<GPointer>({50, 50}, {60, 60}, 9);
    EXPECT_EQ(countPainted(drawnAlone(*pointer, false)), 0);
}

// The 400 x 250 canvas leaves room for handles outside the frame.
TEST(FrameDrawing, DashesOnWhiteAndEightHandles) {
    auto frame = spanned<GFrame>({100, 100}, {299, 149}, 0);
    const QImage image = drawnAlone(*frame, false, 400, 250);
    const QRgb black = qRgba(0, 0, 0, 255), white = qRgba(255, 255, 255, 255);
    // Handles 5 x 5, centred three pixels outside each corner and on the edge middles.
    const QRect handles[] = {{95, 95, 5, 5},   {300, 95, 5, 5},  {95, 150, 5, 5},
                             {300, 150, 5, 5}, {95, 122, 5, 5},  {197, 95, 5, 5},
                             {197, 150, 5, 5}, {300, 122, 5, 5}};
    // Corner handles centre 3 outside the corners (97 and 302, 97 and 152). The middle handles
    // centre at (100 + 299) / 2 = 199 and (100 + 149) / 2 = 124.
    for (const QRect& h : handles)
        for (int y = h.top(); y <= h.bottom(); ++y)
            for (int x = h.left(); x <= h.right(); ++x)
                ASSERT_EQ(image.pixel(x, y), black) << x << "," << y;
    EXPECT_EQ(paintedBounds(image), QRect(QPoint(95, 95), QPoint(304, 154)));
    // The dashed line between the handles: black dashes with white gaps.
    int blacks = 0, whites = 0;
    // x 110..189 lies between the top-left and top-middle handles on the row y 97. All 80 pixels
    // must be black or white.
    for (int x = 110; x < 190; ++x) {
        blacks += image.pixel(x, 97) == black;
        whites += image.pixel(x, 97) == white;
    }
    EXPECT_EQ(blacks + whites, 80);
    EXPECT_GT(blacks, 20);
    EXPECT_GT(whites, 20);
    EXPECT_EQ(image.pixel(200, 125), 0u);
}

TEST(FrameHitTest, HandlesAndInside) {
    auto frame = spanned<GFrame>({100, 100}, {299, 149}, 0);
    struct Case {
        QPoint p;
        int result, handle;
    };
    // Hit centres: columns 97, 199, 302; rows 97, 124, 152.
    const Case cases[] = {{{97, 97}, 2, 0},   {{199, 97}, 2, 1},  {{302, 97}, 2, 2},
                          {{97, 124}, 2, 3},  {{302, 124}, 2, 4}, {{97, 152}, 2, 5},
                          {{199, 152}, 2, 6}, {{302, 152}, 2, 7}, {{99, 99}, 2, 0},
                          {{95, 95}, 2, 0},   {{100, 100}, 1, -1}, {{200, 125}, 1, -1},
                          {{199, 124}, 1, -1}, {{304, 154}, 2, 7}, {{305, 152}, 1, -1}};
    for (const Case& c : cases) {
        int handle = 99;
        EXPECT_EQ(frame->positionOverRect(c.p, handle), c.result) << c.p.x() << "," << c.p.y();
        EXPECT_EQ(handle, c.handle) << c.p.x() << "," << c.p.y();
    }
}

// Glyphs opaque at x 0 and 2, nothing at x 1 and 3.
QImage glyphs(QRgb ink) {
    // A 4 x 1 picture inked only at x 0 and 2, turned into the premultiplied format.
    QImage image = canvas(4, 1);
    image.setPixel(0, 0, ink);
    image.setPixel(2, 0, ink);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(TextPictureDrawing, PaintsTheUnscaledPictureForGoodAndTheScaledOneAsPreview) {
    GTextViewer text;
    text.startPoint = {10, 20};
    text.color = Qt::black;
    // The picture keeps its own colours whatever the object's colour: (12, 20) reads red although
    // the colour is black.
    text.picture = glyphs(RED);
    text.scaledPicture = canvas(2, 1, QColor(BLUE));
    QImage final = drawnAlone(text, false);
    EXPECT_EQ(paintedBounds(final), QRect(10, 20, 3, 1));
    EXPECT_EQ(final.pixel(12, 20), RED);
    // The preview paints the 2 x 1 scaled picture. The enclosing rectangle uses the full picture's
    // size for true and the scaled one's for false.
    EXPECT_EQ(paintedBounds(drawnAlone(text, true)), QRect(10, 20, 2, 1));
    EXPECT_EQ(text.getEnclosingRect(true), QRect(10, 20, 4, 1));
    EXPECT_EQ(text.getEnclosingRect(false), QRect(10, 20, 2, 1));
}

// In the erasing colour the picture clears what lies under its glyphs and nothing else: over
// drawing both vanish, and where nothing was drawn it stays clear instead of showing the glyphs.
TEST(TextPictureDrawing, TransparentPictureErasesOnlyUnderItsGlyphs) {
    const QRgb grey = qRgba(161, 178, 193, 255);
    GTextViewer text;
    text.startPoint = {10, 20};
    text.color = Qt::transparent;
    text.picture = glyphs(grey);
    text.scaledPicture = text.picture;

    QImage drawing = canvas(40, 40, QColor(BLUE));
    drawInto(drawing, {&text}, false);
    // Only the glyph pixels at x 10 and 12 are cleared; the gaps between them keep the blue.
    EXPECT_EQ(drawing.pixel(10, 20), 0u);
    EXPECT_EQ(drawing.pixel(11, 20), BLUE);
    EXPECT_EQ(drawing.pixel(12, 20), 0u);
    EXPECT_EQ(drawing.pixel(13, 20), BLUE);
    EXPECT_EQ(countPainted(drawing, BLUE), 2);

    // On an empty canvas the same picture leaves nothing, so it never paints its glyphs in the
    // erasing colour.
    EXPECT_EQ(countPainted(drawnAlone(text, false)), 0);

    // The preview shows the grey glyphs where they will erase.
    QImage preview = canvas(40, 40, QColor(BLUE));
    drawInto(preview, {&text}, true);
    EXPECT_EQ(preview.pixel(10, 20), grey);
    EXPECT_EQ(preview.pixel(11, 20), BLUE);
}

} // namespace
