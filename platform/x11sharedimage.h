#pragma once

// For the X11 stand-ins inside platform/ only: include it after every Qt header (see
// x11display.h).
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

namespace platform::x11 {

// An image whose pixels lie in a memory segment shared with the X server, so that pixels pass
// between the server and this process without a copy through the connection.
struct SharedImage {
    XImage* image = nullptr;
    XShmSegmentInfo info{};
    bool attached = false;

    // Makes a w x h image of the visual and attaches its segment, which the server may only read
    // when `readOnly`. Null when it worked, else what failed; the image is then released. A server
    // on another machine cannot attach: the display's error handler records that instead of
    // ending the process.
    const char* make(Display* display, Visual* visual, int depth, int w, int h, bool readOnly);
    // Detaches the segment once the server has handled every earlier request that reads or writes
    // it, and frees the image and the segment.
    void release(Display* display);
};

}  // namespace platform::x11
