// Grabs the screen through the desktop monitor, as the presenter's screen thread would get it,
// and writes the picture where it can be looked at. Without a display the picture is the warning
// frame that viewers would see.
#include "codec/videoframe.h"
#include "presenter/desktopmonitor.h"
#include "tools/driver/driverstep.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>

#include <cstdio>

namespace {

void run() {
    QSharedPointer<DesktopMonitor> monitor = DesktopMonitor::getInstance(true);
    std::printf("  %-22s %d\n", "monitors", monitor->captureStruct().count());
    const QRect capture = monitor->getCaptureRect();
    std::printf("  %-22s %dx%d at (%d, %d)\n", "capture rectangle", capture.width(), capture.height(), capture.x(),
                capture.y());
    QElapsedTimer timer;
    timer.start();
    VideoFrame* frame = monitor->captureScreen(nullptr, 0);
    const qint64 ms = timer.elapsed();
    if (!frame || frame->width <= 0 || frame->height <= 0) {
        std::printf("  no frame\n");
    } else {
        std::printf("  %-22s %dx%d in %lld ms\n", "grabbed", frame->width, frame->height, static_cast<long long>(ms));
        // The frame's pixels are QImage's RGB32 words.
        QImage image(reinterpret_cast<const uchar*>(frame->pixels.items), frame->width, frame->height,
                     frame->width * 4, QImage::Format_RGB32);
        const QString path = QDir::temp().filePath(QStringLiteral("pandello-capture.png"));
        std::printf("  %-22s %s\n", "written to",
                    image.save(path) ? qPrintable(path) : qPrintable(QStringLiteral("(could not write %1)").arg(path)));
    }
    monitor.clear();
    DesktopMonitor::releaseInstance();
}

DriverStep step("50-presenter-capture", run);

}  // namespace
