// Shows the presenter's pointer-shape capture on the display the driver runs on: the id of the
// shape shown now and the shape itself, written to /tmp/pandello-pointer.png.
#include "presenter/cursorcapturer.h"
#include "session/veskcursor.h"
#include "tools/driver/driverstep.h"

#include <cstdio>

namespace {

void run() {
    VeskCursor pointer;
    const unsigned int id = pointer.getActiveCursor();
    VeskCursor shape;
    if (!shape.capture(id)) {
        std::printf("pointer: no shape can be read here (id %u); run with a DISPLAY\n", id);
        return;
    }
    std::printf("pointer: shape %u, %d x %d, hot spot (%d, %d)\n", id, shape.getWidth(),
                shape.getHeight(), shape.getHotX(), shape.getHotY());
    const char* path = "/tmp/pandello-pointer.png";
    if (shape.getImage().scaled(shape.getWidth() * 4, shape.getHeight() * 4).save(path))
        std::printf("pointer: written to %s, four times enlarged\n", path);
}

DriverStep step("52-presenter-pointer", run);

}  // namespace
