#pragma once

// For the X11 stand-ins inside platform/ only (and the platform tests): nothing outside this
// folder includes an X11 header. Include it after every Qt header: Xlib's macros (None, Bool,
// Status, CursorShape) clash with Qt's names.
#include <X11/Xlib.h>

namespace platform::x11 {

// Opens a connection to the named display (the DISPLAY environment variable when name is null
// or empty) with the process's error handler in place; null when no display can be reached.
Display* openDisplay(const char* name);

// Forgets what the handler recorded for the display and closes it. Null is ignored.
void closeDisplay(Display* display);

// The request code and error code the handler recorded last for the display since it was last
// cleared; 0 when none.
int lastError(Display* display);
void clearError(Display* display);

// Waits until the server has handled every request sent on the display, then gives and clears
// the error code recorded meanwhile (0 when none): a checked request is clearError, the
// request, syncAndTakeError.
int syncAndTakeError(Display* display);

}  // namespace platform::x11
