#pragma once

#include "runtime/array.h"

#include <QRect>
#include <functional>
#include <memory>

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

    static void install(CurtainServices services);
    static std::shared_ptr<const CurtainServices> current();

    // Whether the session is paused as the previews show it: the presenter's own pause when this
    // client created the session, else what the presenter reported to this viewer.
    bool isPausedForPreview() const;
};
