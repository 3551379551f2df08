#include "presenter/viewerclicksthread.h"

namespace {

std::array<QColor, 4>& pointerColors() {
    static std::array<QColor, 4> colours;
    return colours;
}

const QPixmap*& bitmap() {
    static const QPixmap* picture = nullptr;
    return picture;
}

} // namespace

void ViewerClicksThread::setColors(const QColor& c1, const QColor& c2, const QColor& c3,
                                   const QColor& c4) {
    pointerColors() = {c1, c2, c3, c4};
}

std::array<QColor, 4> ViewerClicksThread::colors() {
    return pointerColors();
}

void ViewerClicksThread::setPointerBitmap(QPixmap* picture) {
    bitmap() = picture;
}

const QPixmap* ViewerClicksThread::pointerBitmap() {
    return bitmap();
}
