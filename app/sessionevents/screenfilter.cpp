#include "app/sessionevents/screenfilter.h"

#include "app/sessionevents/eventlisteners.h"
#include "app/controller/vesk.h"
#include "codec/videoframe.h"
#include "model/participantsmanager.h"
#include "platform/screenlayout.h"
#include "presenter/desktopmonitor.h"

#include <QColor>

#include <algorithm>
#include <array>

namespace {

// A channel times the opacity, rounded: a premultiplied pixel stays premultiplied (the colour
// channels never exceed the alpha channel), and 0 stays 0.
const std::array<unsigned char, 256> kOpacityTable = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = static_cast<unsigned char>(c * ScreenFilter::kDrawingOpacity + 0.5);
    return table;
}();

unsigned int scaledByOpacity(unsigned int premultiplied) {
    return unsigned(kOpacityTable[premultiplied >> 24]) << 24 |
           unsigned(kOpacityTable[(premultiplied >> 16) & 0xFF]) << 16 |
           unsigned(kOpacityTable[(premultiplied >> 8) & 0xFF]) << 8 |
           kOpacityTable[premultiplied & 0xFF];
}

// A premultiplied pixel over a frame pixel: source + destination x (255 - source alpha) / 255 per
// channel, rounded. Red and blue are scaled together in one product; the sums cannot carry into
// the next channel since a colour never exceeds its alpha. The top byte comes out 0.
inline unsigned int over(unsigned int source, unsigned int destination) {
    const unsigned int keep = 255 - (source >> 24);
    unsigned int rb = (destination & 0xFF00FFu) * keep + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
    unsigned int g = (destination & 0x00FF00u) * keep + 0x008000u;
    g = ((g + ((g >> 8) & 0x00FF00u)) >> 8) & 0x00FF00u;
    return (source & 0xFFFFFFu) + rb + g;
}

bool hasPixels(const VideoFrame* frame) {
    return frame && frame->width > 0 && frame->height > 0 &&
           frame->pixels.getCount() / frame->width >= frame->height;
}

} // namespace

void ScreenFilter::reduceColours(unsigned int* pixels, int w, int h, int quality) {
    switch (quality) {
    case 0:
        VideoFrame::makeGray16Levels(pixels, w, h);
        break;
    case 1:
        VideoFrame::decreaseColors9bit(pixels, w, h);
        break;
    case 2:
        VideoFrame::decreaseColors12bit(pixels, w, h);
        break;
    case 3:
        VideoFrame::decreaseColors15bit(pixels, w, h);
        break;
    default:
        break;
    }
}

void ScreenFilter::reduce(VideoFrame* frame, Array<QRect, int>& changed, int quality) {
    if (!hasPixels(frame))
        return;
    reduceColours(frame->pixels.items, frame->width, frame->height, quality);
    if (quality != appliedQuality) {
        // The encoder only sends what differs from the last picture, and pixels that come out
        // the same at the new depth would keep their old one.
        changed.append(QRect(0, 0, frame->width, frame->height));
        appliedQuality = quality;
    }
}

void ScreenFilter::paintDrawing(VideoFrame* frame, const QImage& drawing, const QPoint& origin) {
    if (drawing.isNull() || !hasPixels(frame))
        return;
    if (!prepared || drawing.cacheKey() != preparedKey)
        prepare(drawing);
    blend(*frame, origin);
}

void ScreenFilter::prepare(const QImage& drawing) {
    // The two forms a drawing comes in are read in place, without a converted copy of the whole
    // picture (which Qt would also spread over its thread pool).
    const bool premultiplied = drawing.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage source = premultiplied || drawing.format() == QImage::Format_ARGB32
                              ? drawing
                              : drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const bool straight = source.format() == QImage::Format_ARGB32;
    const int w = source.width(), h = source.height();
    runs.clear();
    drawnPixels.clear();
    rowRuns.assign(size_t(h) + 1, 0);
    for (int y = 0; y < h; ++y) {
        rowRuns[size_t(y)] = int(runs.size());
        const auto* line = reinterpret_cast<const unsigned int*>(source.constScanLine(y));
        int x = 0;
        while (x < w) {
            // Most of a drawing is transparent: skip it four pixels at a time.
            while (x + 4 <= w && ((line[x] | line[x + 1] | line[x + 2] | line[x + 3]) >> 24) == 0)
                x += 4;
            while (x < w && (line[x] >> 24) == 0)
                ++x;
            if (x == w)
                break;
            Run run{y, x, x, int(drawnPixels.size())};
            for (; x < w && (line[x] >> 24) != 0; ++x)
                drawnPixels.push_back(scaledByOpacity(straight ? qPremultiply(line[x]) : line[x]));
            run.x1 = x;
            runs.push_back(run);
        }
    }
    rowRuns[size_t(h)] = int(runs.size());
    preparedSize = QSize(w, h);
    preparedKey = drawing.cacheKey();
    prepared = true;
}

void ScreenFilter::blend(VideoFrame& frame, const QPoint& origin) const {
    // Frame pixel (x, y) shows drawing pixel (x + origin.x, y + origin.y).
    const int top = std::max(0, origin.y());
    const int bottom = std::min(preparedSize.height(), origin.y() + frame.height);
    const int left = std::max(0, origin.x());
    const int right = std::min(preparedSize.width(), origin.x() + frame.width);
    if (top >= bottom || left >= right)
        return;
    for (int y = top; y < bottom; ++y) {
        unsigned int* frameRow = frame.pixels.items + size_t(y - origin.y()) * size_t(frame.width);
        for (int r = rowRuns[size_t(y)], end = rowRuns[size_t(y) + 1]; r < end; ++r) {
            const Run& run = runs[size_t(r)];
            if (run.x0 >= right)
                break;
            const int from = std::max(run.x0, left), to = std::min(run.x1, right);
            if (from >= to)
                continue;
            const unsigned int* source = drawnPixels.data() + run.offset + (from - run.x0);
            unsigned int* target = frameRow + (from - origin.x());
            for (int i = 0, n = to - from; i < n; ++i)
                target[i] = over(source[i], target[i]);
        }
    }
}

namespace {

// The drawing covers the desktop from its top-left corner, as the offsets of the objects that
// viewers draw are measured; the frame covers the capture rectangle (the one captured screen, or
// what the captured screens span).
QPoint drawingOrigin(Vesk& controller) {
    DesktopMonitor* monitor = controller.getDesktopMonitor();
    const QSharedPointer<platform::ScreenLayout> layout = platform::ScreenLayout::instance();
    if (!monitor || !layout)
        return QPoint();
    return monitor->getCaptureRect().topLeft() - layout->desktopGeometry().topLeft();
}

} // namespace

bool ProviderEventListener::onFilterScreen(VideoFrame* frame, Array<QRect, int>& changedAreas) {
    changedAreas.clear();
    const QSharedPointer<Vesk> controller = Vesk::existingInstance();
    if (!controller || !frame)
        return false;
    bool painted = false;
    controller->getCurtainManager().coverScreen(frame);
    if (controller->isSessionCreator() && controller->isSessionLinkUp()) {
        WelcomeInfo& welcome = controller->getWelcomeInfo();
        const bool welcoming = welcome.isArmed();
        painted = welcoming;
        welcome.coverScreen(frame,
                            ParticipantsManager::participantsManager.getParticipantsCount() > 1);
        // The page and its dots change under an unchanged screen, and the screen comes back
        // whole when the page goes; after that the capture's own changes say enough, and a
        // whole-frame mark on every frame would have the encoder compare every pixel.
        if (welcoming && frame->width > 0 && frame->height > 0)
            changedAreas.append(QRect(0, 0, frame->width, frame->height));
    }
    QImage drawing;
    controller->getWhiteboardImage(drawing);
    const QPoint origin = drawing.isNull() ? QPoint() : drawingOrigin(*controller);
    const int quality = controller->getPictureQuality();
    painted = painted || !drawing.isNull() || ScreenFilter::reducesColours(quality);
    {
        std::lock_guard<std::mutex> hold(screenFilterLock);
        screenFilter.paintDrawing(frame, drawing, origin);
        screenFilter.reduce(frame, changedAreas, quality);
    }
    // Outside the filter's lock: a preview listener may wait for the curtain's listener lock,
    // which the curtain's timer holds while it runs this filter.
    controller->getCurtainManager().notifyPreviewUpdated(frame);
    return painted;
}
