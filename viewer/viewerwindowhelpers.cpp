#include "viewer/viewerwindowhelpers.h"

namespace viewerwindow {

namespace {
// No menu bar stays above full-screen windows on this desktop.
constexpr int kMenuBarHeight = 0;
} // namespace

void setCollectionBehaviorActiveSpace(WId window, bool floating) {
    Q_UNUSED(window)
    Q_UNUSED(floating)
}

int headerTopOffset(QWidget* parent) {
    Q_UNUSED(parent)
    return kMenuBarHeight;
}

} // namespace viewerwindow
