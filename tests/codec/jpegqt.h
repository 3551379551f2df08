#pragma once

// Qt's JPEG reader and writer: the independent codec the JPEG tests check against.

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "jpegimages.h"

namespace jpegtest {

// Qt's own JPEG reader, an independent decoder: 0x00RRGGBB pixels, empty when it refuses.
inline Pixels qtDecode(const unsigned char* data, int length, int* width = nullptr,
                       int* height = nullptr) {
    QImage image;
    if (!image.loadFromData(data, length, "JPEG"))
        return {};
    image = image.convertToFormat(QImage::Format_RGB32);
    if (width)
        *width = image.width();
    if (height)
        *height = image.height();
    Pixels p;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            p.push_back(image.pixel(x, y) & 0xFFFFFF);
    return p;
}

// Qt's own JPEG writer: a baseline file with 4:2:0 sampling.
inline QByteArray qtEncode(const Pixels& pixels, int width, int height, int quality) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, pixels[size_t(y * width + x)]);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

} // namespace jpegtest
