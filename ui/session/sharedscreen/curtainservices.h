#pragma once

#include "runtime/array.h"

#include <QColor>
#include <QRect>
#include <functional>
#include <memory>

class CurtainManager;
class DesktopMonitor;
class QImage;
class VideoFrame;

// What the screen curtain and the back monitor ask of the controller. The controller installs
// one record when it sets up its session panels and empties it when it goes; a missing entry
// answers "no" and does nothing. Read from the GUI thread and the capture threads: each reader
// holds its own reference to the record it got, so a change meanwhile frees nothing under it.
struct CurtainServices {
    // This client created the session it is in (the presenter flag of the previews).
    std::function<bool()> isSessionCreator;
    // The session link is up (relaying or leaving).
    std::function<bool()> isLinkUp;
    // The presenter paused the shared screen.
    std::function<bool()> isSessionPaused;
    // The presenter this viewer watches paused the screen.
    std::function<bool()> isViewerPaused;
    // The program's own windows are left out of the shared picture.
    std::function<bool()> areOwnWindowsHidden;
    // Every item is shown whatever the profile says.
    std::function<bool()> isSASMode;
    // The presenter's frame filter; its last step hands the frame to the curtain's listeners.
    std::function<void(VideoFrame* frame, Array<QRect, int>& changed)> filterScreen;

    // ---- The back monitor panel (GUI thread unless said) ----
    std::function<CurtainManager*()> curtainManager;
    std::function<DesktopMonitor*()> desktopMonitor;
    // The controller's curtain flags by the curtain's item index: 0 new applications shown,
    // 1 desktop, 2 taskbar and system windows, 3 wallpaper, 4 own windows hidden.
    std::function<void(int index, bool on)> setCurtainFlag;
    // The colour of hidden areas the controller keeps.
    std::function<QColor()> curtainColor;
    std::function<void(const QColor& colour)> setCurtainColor;
    // Presenting over a connected session.
    std::function<bool()> isPresenterConnected;
    // Resizes an open become-presenter request dialog by the panel's change of height; whether
    // one is open.
    std::function<bool(int oldHeight, int newHeight)> resizeBecomePresenterDialog;
    // Any thread: a reduced preview picture to the GUI thread, which owns it from here.
    std::function<void(QImage* picture)> postPreview;

    static void install(CurtainServices services);
    static std::shared_ptr<const CurtainServices> current();

    // Whether the session is paused as the previews show it: the presenter's own pause when this
    // client created the session, else what the presenter reported to this viewer.
    bool isPausedForPreview() const;
};
