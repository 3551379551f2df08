#pragma once

#include "runtime/array.h"
#include "whiteboard/gobject.h"

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Records as plain byte vectors, written by hand from 32-bit big-endian words, and pictures
// checked pixel by pixel.

using Bytes = std::vector<unsigned char>;

inline Bytes words(std::initializer_list<int64_t> values) {
    Bytes bytes;
    for (int64_t v : values) {
        const uint32_t u = static_cast<uint32_t>(v);
        for (int shift : {24, 16, 8, 0})
            bytes.push_back(static_cast<unsigned char>(u >> shift));
    }
    return bytes;
}

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes bytesOf(const ByteArray& array) {
    return Bytes(array.items, array.items + array.count);
}

// Groups of four bytes, so a failed comparison shows which word differs.
inline std::string hex(const Bytes& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            text += ' ';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

inline std::string recordOf(const GObject& object) {
    ByteArray out;
    object.serialize(out);
    return hex(bytesOf(out));
}

// A copy in a heap block of exactly `length` bytes, so that reading past its end is caught by the
// address sanitizer.
inline std::unique_ptr<unsigned char[]> exactCopy(const Bytes& bytes, size_t length) {
    std::unique_ptr<unsigned char[]> copy(new unsigned char[length]);
    std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length), copy.get());
    return copy;
}

// Whiteboard pictures are 32-bit ARGB, transparent where nothing is drawn.
inline QImage canvas(int w, int h, QColor fill = Qt::transparent) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

inline QImage drawnAlone(GObject& object, bool preview, int w = 200, int h = 120) {
    QImage image = canvas(w, h);
    QPainter painter(&image);
    object.draw(&painter, preview);
    return image;
}

// The smallest rectangle around every pixel that differs from `background`; empty when none.
inline QRect paintedBounds(const QImage& image, QRgb background = 0) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

inline int countPainted(const QImage& image, QRgb background = 0) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != background;
    return n;
}
