#include "viewer/viewerwindowhelpers.h"

#include "platform/windowhelpers.h"

namespace viewerwindow {

namespace {
// No menu bar stays above full-screen windows on this desktop.
constexpr int kMenuBarHeight = 0;
} // namespace

void setCollectionBehaviorActiveSpace(WId window, bool floating) {
    platform::set_mac_CollectionBehaviorActiveSpace(window, floating);
}

int headerTopOffset(QWidget* parent) {
    if (!parent)
        return 0;
    const bool menuBarAbove =
        platform::getMacActivationPolicy() != platform::getMacActivationPolicyRegular() &&
        platform::is_mac_WindowFullScren(parent->winId());
    return menuBarAbove ? kMenuBarHeight : 0;
}

} // namespace viewerwindow
