#pragma once

// Shared by the viewer window's tests, its driver step and its benchmark: a viewer window that
// answers the session's questions itself, a drawn test picture, and the picture's way through
// the box-grid encoder and decoder as the presenter's and the viewer's screen relays take it.

#include "codec/griddecoder.h"
#include "codec/gridencoder.h"
#include "codec/iencoder.h"
#include "codec/videoframe.h"
#include "viewer/viewerdlg.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <atomic>
#include <cstring>
#include <vector>

namespace viewertest {

// The window without a session: connected, not paused, unless a test says otherwise. Unless
// `placed`, it keeps the size and place it is given: a new screen size does not move it on the
// desktop, so a test or picture of the window's contents chooses its window.
class StandaloneViewer : public ViewerDlg {
public:
    explicit StandaloneViewer(bool placed = false) {
        if (!placed)
            QObject::disconnect(this, &ViewerDlg::repositionViewerWindow, nullptr, nullptr);
    }

    std::atomic<bool> paused{false};
    std::atomic<bool> connected{true};
    std::atomic<bool> debugColouring{false};
    std::atomic<bool> relayStopping{false};
    std::atomic<int> status{-1};

protected:
    bool isSessionPaused() const override { return paused; }
    bool isSessionConnected() const override { return connected; }
    void setSessionStatus(int s) override { status = s; }
    bool isDebugBoxColouring() const override { return debugColouring; }
    bool isScreenRelayStopping() const override {
        return relayStopping || ViewerDlg::isScreenRelayStopping();
    }
};

// Records the region of every paint a widget gets.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) { widget->installEventFilter(this); }
    QList<QRegion> paints;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            paints.append(static_cast<QPaintEvent*>(e)->region());
        return false;
    }
};

inline QImage toImage(const VideoFrame& frame) {
    return QImage(reinterpret_cast<const uchar*>(frame.pixels.begin()), frame.width, frame.height,
                  frame.width * 4, QImage::Format_RGB32)
        .copy();
}

inline void fromImage(const QImage& source, VideoFrame& frame) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    frame.pixels.setCount(image.width() * image.height());
    frame.width = image.width();
    frame.height = image.height();
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(frame.pixels.begin() + y * image.width(), image.constScanLine(y),
                    static_cast<size_t>(image.width()) * 4);
}

// Colour bars, a gradient, a fine checkerboard (which shows whether the picture is scaled), a
// labelled grid and a title: every region tells where it came from.
inline void drawTestPicture(VideoFrame& frame, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, QColor(30, 60, 120));
    gradient.setColorAt(1, QColor(200, 220, 240));
    p.fillRect(image.rect(), gradient);
    const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue, Qt::black};
    const int barHeight = height / 8;
    for (int i = 0; i < 8; ++i)
        p.fillRect(QRect(i * width / 8, 0, width / 8 + 1, barHeight), bars[i]);
    const QRect checker(width / 16, height / 4, width / 4, height / 4);
    for (int y = checker.top(); y <= checker.bottom(); ++y)
        for (int x = checker.left(); x <= checker.right(); ++x)
            image.setPixel(x, y, ((x + y) & 1) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    const int cell = std::max(40, width / 12);
    QFont small;
    small.setPixelSize(std::max(8, cell / 4));
    p.setFont(small);
    for (int y = height / 2; y + cell <= height; y += cell)
        for (int x = width / 16; x + cell <= width - width / 16; x += cell) {
            p.setBrush(QColor((x * 7) % 256, (y * 3) % 256, ((x + y) * 5) % 256));
            p.drawRect(x, y, cell - 4, cell - 4);
            p.drawText(QRect(x, y, cell - 4, cell - 4), Qt::AlignCenter,
                       QStringLiteral("%1,%2").arg(x / cell).arg(y / cell));
        }
    QFont title;
    title.setPixelSize(std::max(10, height / 14));
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(250, 250, 250));
    p.drawText(QRect(width / 3, height / 4, width * 2 / 3 - width / 32, height / 4),
               Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Pandello+ shared screen %1 x %2").arg(width).arg(height));
    p.end();
    fromImage(image, frame);
}

// The six bytes of a screen-info record: width and height big-endian, JPEG scale, one more.
inline std::vector<unsigned char> screenInfo(int width, int height) {
    return {static_cast<unsigned char>(width >> 8), static_cast<unsigned char>(width),
            static_cast<unsigned char>(height >> 8), static_cast<unsigned char>(height), 26, 100};
}

// One picture encoded as the presenter's screen relay sends it: a stream cut into chunks.
struct EncodedPicture : IEncoder::IEventListener {
    std::vector<std::vector<unsigned char>> chunks;
    std::vector<unsigned char> info;

    void onEncodingStart() override { chunks.clear(); }
    void onDataEncoded(unsigned char* data, int length) override { chunks.emplace_back(data, data + length); }
    void onEncodingEnd(unsigned char* data, int length) override {
        if (length > 0)
            chunks.emplace_back(data, data + length);
    }

    explicit EncodedPicture(VideoFrame& frame) : info(screenInfo(frame.width, frame.height)) {
        GridEncoder encoder;
        encoder.setEventListener(this);
        encoder.setStreaming(true);
        encoder.setScreenDimension(frame.width, frame.height);
        Array<unsigned char, int> out(1024);
        encoder.encode(&frame, 0, 0, frame.width, frame.height, out);
    }
};

// The viewer's screen relay taking one picture: decoded chunk by chunk into the window.
inline void decodeInto(GridDecoder& decoder, ViewerDlg& view, const EncodedPicture& picture) {
    view.onDecodeBegin();
    for (const auto& chunk : picture.chunks)
        decoder.decode(chunk.data(), static_cast<int>(chunk.size()));
    view.onDecodeCompleted();
}

} // namespace viewertest
