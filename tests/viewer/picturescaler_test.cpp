// The fit view's scaling: any part scaled on its own matches the same part of a whole rescale
// pixel for pixel, the part a change touches is found whole, and the sampling averages and blends
// as a smooth scaling must.
#include "viewer/picturescaler.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>

namespace {

QImage noisePicture(int width, int height, unsigned seed) {
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xFF000000u | (random() & 0xFFFFFFu);
    }
    return image;
}

QImage scaleWhole(PictureScaler& scaler, const QImage& source, const QSize& to) {
    scaler.setSizes(source.size(), to);
    return scaler.scale(source, QRect(QPoint(0, 0), to));
}

int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

TEST(PictureScalerTest, APartScaledAfterAChangeMatchesAWholeRescaleOfTheChangedPicture) {
    struct Case {
        QSize from, to;
    };
    const Case cases[] = {
        {{1920, 1080}, {960, 540}},  {{1920, 1080}, {1280, 720}}, {{1366, 768}, {1001, 563}},
        {{3840, 2160}, {1920, 1080}}, {{640, 400}, {1280, 800}},   {{800, 600}, {1111, 777}},
        {{333, 200}, {333, 200}},     {{500, 300}, {7, 5}},        {{300, 200}, {299, 201}},
    };
    std::mt19937 random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2 to %3x%4")
                         .arg(c.from.width())
                         .arg(c.from.height())
                         .arg(c.to.width())
                         .arg(c.to.height())
                         .toStdString());
        QImage picture = noisePicture(c.from.width(), c.from.height(), 1);
        PictureScaler scaler;
        QImage shown = scaleWhole(scaler, picture, c.to);
        ASSERT_EQ(shown.size(), c.to);
        for (int round = 0; round < 6; ++round) {
            // A box of new pixels anywhere, touching the edges in some rounds.
            const int w = 1 + int(random() % std::min(120, c.from.width()));
            const int h = 1 + int(random() % std::min(120, c.from.height()));
            const int x = round == 0 ? 0 : int(random() % (c.from.width() - w + 1));
            const int y = round == 1 ? c.from.height() - h : int(random() % (c.from.height() - h + 1));
            const QRect box(x, y, w, h);
            {
                QPainter painter(&picture);
                painter.drawImage(box.topLeft(), noisePicture(w, h, 100 + round));
            }
            const QRect part = scaler.targetRectOf(box);
            ASSERT_FALSE(part.isEmpty());
            {
                QPainter painter(&shown);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.drawImage(part.topLeft(), scaler.scale(picture, part));
            }
            PictureScaler fresh;
            const QImage whole = scaleWhole(fresh, picture, c.to);
            ASSERT_EQ(shown, whole) << "box " << x << "," << y << " " << w << "x" << h;
            // Found whole but not more than a change can reach: about the box's size scaled,
            // plus a pixel of blending on each side.
            const double sx = double(c.to.width()) / c.from.width();
            const double sy = double(c.to.height()) / c.from.height();
            EXPECT_LE(part.width(), int(w * sx) + 3);
            EXPECT_LE(part.height(), int(h * sy) + 3);
        }
    }
}

TEST(PictureScalerTest, SamplingAveragesWhenShrinkingAndBlendsWhenGrowing) {
    PictureScaler scaler;
    // A flat colour stays exactly that colour at any size.
    QImage flat(301, 199, QImage::Format_RGB32);
    flat.fill(QColor(10, 200, 77));
    for (const QSize to : {QSize(97, 61), QSize(301, 199), QSize(640, 480), QSize(1, 1)}) {
        const QImage scaled = scaleWhole(scaler, flat, to);
        ASSERT_EQ(scaled.size(), to);
        for (int y = 0; y < to.height(); ++y)
            for (int x = 0; x < to.width(); ++x)
                ASSERT_EQ(scaled.pixel(x, y), flat.pixel(0, 0)) << x << "," << y;
    }
    // Halving: each output pixel is the mean of its 2x2 block.
    const QImage noise = noisePicture(64, 48, 3);
    const QImage half = scaleWhole(scaler, noise, QSize(32, 24));
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x) {
            int r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                const QRgb p = noise.pixel(2 * x + k % 2, 2 * y + k / 2);
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
            ASSERT_LE(channelDistance(half.pixel(x, y), qRgb(r / 4, g / 4, b / 4)), 1);
        }
    // Doubling: the pixels between two input pixels lie between their colours, a black and
    // white edge turns grey around its middle.
    QImage edge(8, 2, QImage::Format_RGB32);
    edge.fill(Qt::black);
    for (int x = 4; x < 8; ++x)
        for (int y = 0; y < 2; ++y)
            edge.setPixel(x, y, qRgb(255, 255, 255));
    const QImage grown = scaleWhole(scaler, edge, QSize(16, 4));
    EXPECT_EQ(qRed(grown.pixel(0, 0)), 0);
    EXPECT_EQ(qRed(grown.pixel(15, 0)), 255);
    EXPECT_GT(qRed(grown.pixel(7, 1)), 20);
    EXPECT_LT(qRed(grown.pixel(7, 1)), 128);
    EXPECT_GT(qRed(grown.pixel(8, 1)), 128);
    EXPECT_LT(qRed(grown.pixel(8, 1)), 235);
}

TEST(PictureScalerTest, NothingIsMadeOfAPartOutsideThePictureOrOfAPictureOfAnotherSize) {
    PictureScaler scaler;
    scaler.setSizes(QSize(100, 80), QSize(50, 40));
    EXPECT_TRUE(scaler.targetRectOf(QRect(200, 10, 5, 5)).isEmpty());
    EXPECT_EQ(scaler.targetRectOf(QRect(-10, -10, 500, 500)), QRect(0, 0, 50, 40));
    EXPECT_TRUE(scaler.scale(noisePicture(100, 80, 1), QRect(40, 30, 20, 20)).isNull());
    EXPECT_TRUE(scaler.scale(noisePicture(90, 80, 1), QRect(0, 0, 10, 10)).isNull());
    EXPECT_EQ(scaler.scale(noisePicture(100, 80, 1), QRect(10, 10, 20, 20)).size(), QSize(20, 20));
}
