/*
 * Turns captured frames into a welcome page until a count-down ends. The GUI thread sets the path
 * and duration and calls initialize, which arms the object and loads the picture when none is
 * held. Capture threads call coverScreen; the first call with countDown fixes the deadline, and
 * reaching it drops the picture and disarms. One mutex guards every field, and the clock is also
 * read under it.
 */
#include "ui/session/sharedscreen/welcomeinfo.h"

#include "codec/videoframe.h"
#include "runtime/filesystem.h"
#include "runtime/log.h"

#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <chrono>

WelcomeInfo::WelcomeInfo() : clock(&WelcomeInfo::monotonicSeconds) {}

WelcomeInfo::~WelcomeInfo() = default;

long long WelcomeInfo::monotonicSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void WelcomeInfo::setClock(Clock fresh) {
    std::lock_guard<std::mutex> hold(lock);
    // An empty clock falls back to the monotonic one, so clock() is always callable.
    clock = fresh ? std::move(fresh) : Clock(&WelcomeInfo::monotonicSeconds);
}

void WelcomeInfo::setImage(const QString& path) {
    std::lock_guard<std::mutex> hold(lock);
    picturePath = path;
}

void WelcomeInfo::setTimeToShow(int seconds) {
    std::lock_guard<std::mutex> hold(lock);
    timeToShow = seconds;
}

void WelcomeInfo::initialize() {
    bool load = false;
    {
        std::lock_guard<std::mutex> hold(lock);
        armed = true;
        deadline = 0;
        counting = false;
        // A picture kept from before is reused; only a missing one is loaded, after the lock is
        // released.
        load = !picture;
    }
    if (load)
        loadPicture();
}

void WelcomeInfo::loadPicture() {
    QString path;
    {
        std::lock_guard<std::mutex> hold(lock);
        path = picturePath;
    }
    const QByteArray local = path.toLocal8Bit();
    if (path.isEmpty() ||
        !(FileSystem::getBooleanAttributes(local.constData()) & FileSystem::BA_EXISTS)) {
        logWarning(QStringLiteral("Welcome screen picture file not found: %1.").arg(path));
        return;
    }
    // Decoded outside the lock: the capture threads keep covering with the current picture.
    QImageReader reader(path);
    const QSize size = reader.size();
    // The header's size is checked before decoding: 5000x4000 at 4 bytes is 80,000,000 bytes,
    // above the 67,108,864 limit, so it is refused unread.
    const bool tooLarge = size.isValid() && qint64(size.width()) * size.height() * 4 > kMaxPictureBytes;
    QImage image;
    if (!tooLarge)
        image = reader.read();
    // Checked again after decoding for files whose header gave no size.
    if (image.isNull() || qint64(image.width()) * image.height() * 4 > kMaxPictureBytes) {
        logWarning(QStringLiteral("Invalid welcome screen file %1.").arg(path));
        return;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    auto loaded = std::make_unique<VideoFrame>();
    loaded->pixels.setCount(image.width() * image.height());
    loaded->width = image.width();
    loaded->height = image.height();
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const unsigned int*>(image.constScanLine(y));
        unsigned int* target = loaded->pixels.items + size_t(y) * size_t(image.width());
        for (int x = 0; x < image.width(); ++x)
            target[x] = row[x] & 0x00FFFFFFu;
    }
    // The picture is swapped in only once complete, so a concurrent cover sees the old picture or
    // the new one whole.
    std::lock_guard<std::mutex> hold(lock);
    picture = std::move(loaded);
}

void WelcomeInfo::coverScreen(VideoFrame* frame, bool countDown) {
    std::lock_guard<std::mutex> hold(lock);
    if (!armed)
        return;
    const long long now = clock();
    if (countDown) {
        if (!counting) {
            // The deadline is fixed at the first counting call and kept until initialize or finish
            // clears counting.
            deadline = now + timeToShow;
            counting = true;
        }
        if (now >= deadline) {
            // At the deadline this frame stays uncovered and the picture is dropped; later calls
            // stop at the armed check.
            finishLocked();
            return;
        }
    }
    coverLocked(frame, now);
}

void WelcomeInfo::cover(VideoFrame* frame) {
    std::lock_guard<std::mutex> hold(lock);
    coverLocked(frame, clock());
}

void WelcomeInfo::coverLocked(VideoFrame* frame, long long now) {
    // A frame whose pixel buffer is shorter than width times height is left untouched.
    if (!frame || !picture || frame->width <= 0 || frame->height <= 0 || picture->width <= 0 ||
        picture->height <= 0 || frame->pixels.getCount() < frame->width * frame->height)
        return;
    const int w = frame->width, h = frame->height;
    std::fill(frame->pixels.items, frame->pixels.items + size_t(w) * size_t(h), kPageColour);
    // A picture larger than the frame shows its middle: the copy clips both sides.
    const int dx = (w - picture->width) / 2, dy = (h - picture->height) / 2;
    VideoFrame::copy(frame->pixels.items, w, h, picture->pixels.items, picture->width,
                     picture->height, dx, dy, picture->width, picture->height, 0, 0);
    if (!counting)
        return;
    const long long remaining = deadline - now;
    // A remainder at or below zero draws no dots; with 7 seconds left, 7 dots are drawn at x 5,
    // 11, ... 41 on row 5.
    const int dots = int(std::min<long long>(remaining, kMaxDots));
    for (int k = 0; k < dots; ++k) {
        // The radius-3 page-coloured disc under each radius-2 dot gives it a white ring.
        VideoFrame::circle(frame->pixels.items, w, h, 5 + 6 * k, 5, 3, kPageColour, true);
        VideoFrame::circle(frame->pixels.items, w, h, 5 + 6 * k, 5, 2, kDotColour, true);
    }
}

void WelcomeInfo::finish() {
    std::lock_guard<std::mutex> hold(lock);
    finishLocked();
}

void WelcomeInfo::finishLocked() {
    armed = false;
    deadline = 0;
    counting = false;
    picture.reset();
}

void WelcomeInfo::deletePicture() {
    std::lock_guard<std::mutex> hold(lock);
    picture.reset();
}

bool WelcomeInfo::isArmed() const {
    std::lock_guard<std::mutex> hold(lock);
    return armed;
}

bool WelcomeInfo::hasPicture() const {
    std::lock_guard<std::mutex> hold(lock);
    return picture != nullptr;
}

int WelcomeInfo::remainingSeconds() const {
    std::lock_guard<std::mutex> hold(lock);
    // Clamped to 0 once the deadline has passed but the count-down has not yet been finished.
    return counting ? int(std::max<long long>(deadline - clock(), 0)) : 0;
}
