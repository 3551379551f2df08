/*
 * Carries a viewer's text as a picture. serialize writes a header and then the unscaled picture as
 * little-endian 32-bit ARGB pixels; deserialize checks the header and the length before it builds
 * a picture from those bytes. draw shows the unscaled picture for good and scaledPicture in the
 * preview. scaledPicture changes only in scaleTextPixmap, which setFactors calls, so a picture set
 * by setTextPixmap reaches the preview only after one of those calls.
 */
#include "whiteboard/gtextviewer.h"

#include <QPainter>
#include <QPixmap>
#include <QtEndian>

void GTextViewer::draw(QPainter* painter, bool preview) {
    // Combining by XOR would paint the glyphs wherever nothing was drawn yet.
    if (isErasing() && !preview)
        painter->setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter->drawImage(startPoint, preview ? scaledPicture : picture);
}

QRect GTextViewer::getEnclosingRect(bool whole) const {
    return QRect(startPoint, (whole ? picture : scaledPicture).size());
}

void GTextViewer::serialize(ByteArray& out) const {
    // A picture from a pixmap is premultiplied; the receiver reads straight alpha.
    const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = straight.width();
    const int h = straight.height();
    // Four bytes a pixel after the header: a 10 x 3 picture adds 120 bytes.
    unsigned char* at = startRecord(out, TEXT_PICTURE_HEADER_SIZE + 4 * w * h);
    at = putInt32(at, type);
    at = putPoint(at, startPoint);
    at = putInt32(at, w);
    at = putInt32(at, h);
    at = putColor(at, color);
    // Each row is copied as w 32-bit values stored little-endian, so every pixel's bytes come out
    // blue, green, red, alpha whatever the host's byte order.
    for (int row = 0; row < h; ++row, at += 4 * w)
        qToLittleEndian<quint32>(straight.constScanLine(row), w, at);
}

bool GTextViewer::deserialize(const unsigned char* data, int length, bool half) {
    static const char* const operation = "GTextViewer::deserialize";
    if (!holds(operation, data, length, TEXT_PICTURE_HEADER_SIZE) ||
        !pointFits(operation, data, 4))
        return false;
    // The header's width and height sit at offsets 12 and 16 and its colour at 20, in the order
    // serialize writes them.
    const int w = byteArrToInt32(data, 12, false);
    const int h = byteArrToInt32(data, 16, false);
    if (w < 0 || h < 0)
        return drop(operation, QStringLiteral("a picture of %1 x %2").arg(w).arg(h));
    // In 64 bits: the size of two 31-bit sides wraps in 32, and a wrapped size would pass.
    if (qint64(w) * h > (length - TEXT_PICTURE_HEADER_SIZE) / 4)
        return drop(operation, QStringLiteral("%1 bytes do not hold a picture of %2 x %3")
                                   .arg(length)
                                   .arg(w)
                                   .arg(h));

    QImage received;
    // A zero side leaves the picture null; the record is still accepted, and the old picture is
    // replaced by an empty one.
    if (w > 0 && h > 0) {
        received = QImage(w, h, QImage::Format_ARGB32);
        // A null image here means the pixel buffer could not be allocated.
        if (received.isNull())
            return drop(operation, QStringLiteral("no memory for a picture of %1 x %2").arg(w).arg(h));
        const unsigned char* pixels = data + TEXT_PICTURE_HEADER_SIZE;
        for (int row = 0; row < h; ++row, pixels += 4 * w)
            qFromLittleEndian<quint32>(pixels, w, received.scanLine(row));
    }
    // The fields are set only after every check has passed, so a dropped record leaves the object
    // as it was.
    startPoint = byteArrToPoint(data, 4, half);
    readColorInto(color, data, 20);
    picture = received;
    return true;
}

std::function<int()> GTextViewer::zoomPercentSource;

void GTextViewer::setTextPixmap(const QPixmap& pixmap) {
    picture = pixmap.toImage();
}

void GTextViewer::setFactors(double fx, double fy) {
    widthFactor = fx;
    heightFactor = fy;
    scaleTextPixmap();
}

void GTextViewer::scaleTextPixmap() {
    // With no source installed the zoom is 100, and the sizes stay the picture's own.
    const int z = zoomPercentSource ? zoomPercentSource() : 100;
    int w = picture.width(), h = picture.height();
    if (z != 100) {
        // The size is reduced by (100 - z) percent and rounded: w = 200 at z = 75 gives 200 - 50 +
        // 0.5, truncated to 150.
        w = static_cast<int>(w - double(w * (100 - z)) / 100 + 0.5);
        h = static_cast<int>(h - double(h * (100 - z)) / 100 + 0.5);
    }
    // A null picture or a factor of zero or below skips both the zoom and the factors: the preview
    // is the picture itself.
    if (picture.isNull() || widthFactor <= 0 || heightFactor <= 0) {
        scaledPicture = picture;
        return;
    }
    // Divided by the factors and truncated: 150 / 1.5 gives 100 pixels.
    scaledPicture = picture.scaled(static_cast<int>(w / widthFactor),
                                   static_cast<int>(h / heightFactor), Qt::IgnoreAspectRatio,
                                   Qt::FastTransformation);
}
