// Packed difference maps: unpacking any bytes must stay inside the input, applying the list
// must stay inside the frame, and packing the list again must give the list back.
#include "codec/videoframe.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return 0;
    Array<int, int> list;
    VideoFrame::uncompactDifferences(data, static_cast<int>(size), list);

    VideoFrame frame;
    frame.setPixels(std::vector<unsigned int>(64 * 64, 0).data(), 64, 64);
    frame.mergeDifferences(list.items, list.count);
    frame.lightenDifferences(list.items, list.count, 0x808080);

    ByteArray packed;
    Array<int, int> again;
    VideoFrame::compactDifferences(list.items, list.count, packed);
    VideoFrame::uncompactDifferences(packed.items, packed.count, again);
    if (again.count != list.count)
        __builtin_trap();
    for (int i = 0; i < list.count; ++i)
        if (again.items[i] != list.items[i])
            __builtin_trap();
    return 0;
}
