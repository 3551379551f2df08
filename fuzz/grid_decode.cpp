// Arbitrary bytes as box-grid chunks, after a valid screen-info record. The listener checks that
// every box it is handed lies inside the screen and reads all of its pixels.
//
// Input: byte 0 and 1 choose the screen's width and height (1 to 1021 pixels), byte 2 the JPEG
// scale; the rest is cut in two chunks at the point byte 3 chooses, so the palette and the
// streaming flag cross a chunk boundary.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "codec/griddecoder.h"
#include "codec/gridstream.h"
#include "codec/videoframe.h"

namespace {

struct CheckingListener : IDecoderListener {
    int width = 0;
    int height = 0;
    unsigned int sink = 0;
    void onScreenDimension(int w, int h) override {
        width = w;
        height = h;
    }
    void onBoxDecoded(VideoFrame* box, int x, int y, int w, int h) override {
        if (!box || box->width != 16 || box->height != 16 || box->pixels.getCount() < 256 ||
            x < 0 || y < 0 || w < 1 || h < 1 || w > 16 || h > 16 || x + w > width ||
            y + h > height || x % 16 != 0 || y % 16 != 0)
            std::abort();
        for (int i = 0; i < 256; ++i)
            sink += box->pixels[i];
    }
    void onDecodePassCompleted() override {}
    void onDecodeCompleted() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GridDecoder decoder;
    static CheckingListener listener;
    if (size < 4)
        return 0;
    decoder.reset();
    decoder.setListener(&listener);
    listener.width = listener.height = 0;

    unsigned char record[GridStream::ScreenInfo::kSize];
    GridStream::ScreenInfo{1 + data[0] * 4, 1 + data[1] * 4, data[2], 100}.write(record);
    decoder.decodeScreen(record, sizeof record);

    const size_t rest = size - 4;
    const size_t cut = rest == 0 ? 0 : data[3] % (rest + 1);
    // Each chunk in its own buffer of exactly its length, so a read past its end is caught.
    std::vector<uint8_t> first(data + 4, data + 4 + cut);
    std::vector<uint8_t> second(data + 4 + cut, data + size);
    decoder.decode(first.data(), static_cast<int>(first.size()));
    decoder.decode(second.data(), static_cast<int>(second.size()));
    return 0;
}
