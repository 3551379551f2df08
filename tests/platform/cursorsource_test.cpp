#include "platform/cursorsource.h"
#include "tests/support/loopback.h"
#include "tests/support/x11client.h"

#include <gtest/gtest.h>

#include <utility>

using platform::CursorSource;

TEST(CursorSource, XPixelsAreNarrowedAndUnpremultiplied) {
    const std::pair<unsigned long, uint32_t> cases[] = {
        {0xFFFFFFFF00000000ul, 0x00000000u},  // upper half ignored, fully clear
        {0xDEADBEEFFF102030ul, 0xFF102030u},  // opaque stays as it is
        {0x0000000080402010ul, 0x80804020u},  // half alpha: colours doubled
        {0x12345678000000FFul, 0x00000000u},  // clear: no colour survives
        {0x0000000040404040ul, 0x40FFFFFFu},
    };
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(CursorSource::fromXPixel(x), expected) << std::hex << x;
}

TEST(CursorSource, TheDisplaysPointerIsReadWithASerialThatFollowsItsChanges) {
    X11Client desktop;
    if (!desktop.isOpen())
        GTEST_SKIP() << "no X display";
    desktop.movePointer(10, 10);
    desktop.showWindowWithCursor(100, 100, 50, 50, X11Client::WATCH);
    auto source = CursorSource::x11();
    EXPECT_EQ(source, CursorSource::x11()) << "one source for the process";

    CursorSource::Shape root;
    ASSERT_TRUE(source->read(root));
    ASSERT_GT(root.width, 0);
    ASSERT_EQ(root.pixels.size(), size_t(root.width) * root.height);
    EXPECT_NE(root.serial, 0ul);
    EXPECT_EQ(source->currentSerial(), root.serial) << "nothing changed";

    // The server moves a pointer that XTest moved once it handles its input queue, which on a
    // busy machine can be after the other client's request is answered, and each shape it shows
    // on the way sends a notice: the shape is read until the serial stays with what was read.
    const auto readSettled = [&](CursorSource::Shape& shape, const auto& showing) {
        return eventually([&] {
            return source->read(shape) && source->currentSerial() == shape.serial && showing(shape);
        });
    };
    desktop.movePointer(120, 120);
    CursorSource::Shape watch;
    ASSERT_TRUE(readSettled(watch, [&](const auto& shape) { return shape.pixels != root.pixels; }));
    EXPECT_NE(watch.serial, root.serial);

    desktop.movePointer(10, 10);
    CursorSource::Shape back;
    ASSERT_TRUE(readSettled(back, [&](const auto& shape) { return shape.pixels == root.pixels; }));
    EXPECT_NE(back.serial, watch.serial);
}
