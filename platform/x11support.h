#pragma once

// Process-wide X11 set-up. The stand-ins in this folder each open a display connection of
// their own and may be used from several threads, so Xlib must be told so before anything else
// touches it.
namespace platform {

// Makes Xlib thread-safe. Call it first in main, before any thread or Qt object exists.
void initX11Threads();

// Installs the process's one Xlib error handler, which records each error against its display
// instead of ending the process (Xlib's default handler exits, a failed XShmAttach included).
// Qt's xcb plugin sets an error-ignoring handler of its own when the application connects, so
// this must run after the QApplication exists; every X11 stand-in calls it again when it opens
// its display, which keeps ours in place whatever ran in between. Idempotent and thread-safe.
void installX11ErrorHandler();

// Sets what runs when an Xlib connection finds its X server gone (a closed display, a lost remote
// connection), on whichever thread made the call. Xlib's own answer, and Qt's, end the process
// with exit() from that thread, running the exit handlers while the other threads still run.
// `handler` should not return; if it does, the process ends at once with 1. The handler takes
// effect with the next installX11ErrorHandler().
void setDisplayLostHandler(void (*handler)());

}  // namespace platform
