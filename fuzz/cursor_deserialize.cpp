// Reads arbitrary bytes as a cursor shape from a peer; an accepted shape must survive its own
// wire form unchanged, and the viewer's cache must take or refuse it the same way.
#include "session/cursorsengine.h"
#include "session/veskcursor.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int length = size > 1 << 20 ? 1 << 20 : static_cast<int>(size);
    VeskCursor cursor;
    const int read = cursor.deserialize(data, length);
    CursorsEngine engine;
    const bool cached = engine.cacheCursor(1, data, length, true);
    if ((read > 0) != cached)
        std::abort();
    if (read == 0)
        return 0;
    const QImage& image = cursor.getImage();
    if (read > length || (!image.isNull() && (image.width() != cursor.getWidth() ||
                                              image.height() != cursor.getHeight())))
        std::abort();

    QByteArray wire;
    cursor.serialize(wire);
    VeskCursor back;
    if (back.deserialize(reinterpret_cast<const unsigned char*>(wire.constData()), wire.size()) !=
            wire.size() ||
        back.getImage() != cursor.getImage() || back.getKind() != cursor.getKind())
        std::abort();
    return 0;
}
