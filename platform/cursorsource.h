#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The shape of the system pointer shown now.
//
// Shared by every pointer capturer of the process and called from several threads at once (the
// presenter's control thread, the session thread, the viewer's shape cache): implementations
// serialise their own state.
class CursorSource {
public:
    struct Shape {
        int width = 0;
        int height = 0;
        int hotX = 0;
        int hotY = 0;
        // Stays the same for as long as the source learns of no change of the shape; 0 when the
        // source cannot tell.
        unsigned long serial = 0;
        // width x height pixels 0xAARRGGBB, not premultiplied, row by row from the top.
        std::vector<uint32_t> pixels;
    };

    virtual ~CursorSource() = default;

    // Fills `shape` with the pointer shown now; false, with `shape` unspecified, when it cannot
    // be read.
    virtual bool read(Shape& shape) = 0;
    // The serial a read would give now, when the source knows it without reading the shape (it
    // is told of every change); 0 when it does not.
    virtual unsigned long currentSerial() = 0;
    // Where the shapes come from, for the log.
    virtual std::string name() const = 0;

    // The process's one source on the X display (DISPLAY), through XFixes. Its connection is
    // opened on first use; without a display it reads nothing.
    static std::shared_ptr<CursorSource> x11();

    // One pixel as XFixes hands it: premultiplied ARGB in the low 32 bits of a long whose upper
    // bits carry no meaning.
    static uint32_t fromXPixel(unsigned long pixel);
};

}  // namespace platform
