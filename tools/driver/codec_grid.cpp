// Shows the box-grid screen codec end to end: a drawn screen is encoded (whole, then as an update
// and unchanged), the chunks are decoded into the viewer's picture, and the two are compared.
#include "codec/griddecoder.h"
#include "codec/gridencoder.h"
#include "codec/gridstream.h"
#include "codec/videoframe.h"
#include "tools/driver/driverstep.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Both sizes are multiples of 16, so the screen is an exact grid of 80 by 50 = 4000 boxes with no
// partial boxes at the right or bottom edge.
constexpr int kWidth = 1280;
constexpr int kHeight = 800;

// Passes the frame's own pixel buffer and size, so a bar is drawn into the same buffer the encoder
// reads.
void bar(VideoFrame& f, int x0, int y0, int x1, int y1, unsigned int colour) {
    VideoFrame::bar(f.pixels.items, f.width, f.height, x0, y0, x1, y1, colour);
}

// A desktop: wallpaper, a window with text, a toolbar of icons, and a photo.
void drawScreen(VideoFrame& f) {
    // The buffer must hold width × height pixels before clear, bar and the photo loop write into
    // it, because the photo loop indexes it directly as y * kWidth + x.
    f.pixels.setCount(kWidth * kHeight);
    f.width = kWidth;
    f.height = kHeight;
    f.clear(0x2E5C8A);
    // The taskbar covers the bottom 32 rows, from kHeight - 32 down to the last row.
    bar(f, 0, kHeight - 32, kWidth - 1, kHeight - 1, 0x202024);
    // Six icons 44 pixels apart, each colour stepped by 0x203010. The addition carries between
    // channels: for i = 5 it gives 0x406080 + 0xA0F050 = 0xE150D0.
    for (int i = 0; i < 6; ++i)
        bar(f, 40 + i * 44, kHeight - 28, 72 + i * 44, kHeight - 5,
            0x406080u + 0x203010u * static_cast<unsigned int>(i));
    // The window body, followed by its title bar drawn over the top 25 rows.
    bar(f, 80, 60, 760, 620, 0xF4F4F4);
    bar(f, 80, 60, 760, 84, 0x3C5A96);
    VideoFrame::drawText(&f, 90, 68, "notes.txt", 0xFFFFFF, 1);
    // 24 text lines, 20 pixels apart from y = 96, so the last starts at 556. The line added before
    // the "typing" step starts at 576, still inside the window, which ends at 620.
    for (int line = 0; line < 24; ++line) {
        char text[80];
        std::snprintf(text, sizeof text, "%02d  The viewer pastes box %d of row %d here.", line,
                      line * 37 % 80, line);
        VideoFrame::drawText(&f, 92, 96 + line * 20, text, 0x202020, 1);
    }
    // A photo: smooth colours with grain, many colours per box.
    for (int y = 120; y < 520; ++y)
        for (int x = 820; x < 1220; ++x) {
            // The grain is a fixed function of position in the range -6..+6 (a value mod 13, minus
            // 6), so every run draws the same photo.
            const int grain = static_cast<int>((x * 7919u + y * 104729u) % 13u) - 6;
            const int r = static_cast<int>(120 + 100 * std::sin(x / 40.0)) + grain;
            const int g = static_cast<int>(110 + 90 * std::cos(y / 55.0)) + grain;
            const int b = static_cast<int>(128 + 60 * std::sin((x + y) / 70.0)) + grain;
            auto clamp = [](int v) {
                return static_cast<unsigned int>(v < 0 ? 0 : v > 255 ? 255 : v);
            };
            // Packs the channels as 0xRRGGBB and leaves the top byte zero, like the other colours
            // drawn here.
            f.pixels[y * kWidth + x] = (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
        }
}

// Rebuilds the presenter's screen from decoded boxes. `boxes` counts the callbacks and is reset
// before each step.
struct Viewer : IDecoderListener {
    VideoFrame screen;
    int boxes = 0;
    // The picture is blanked to 0, so any box the decoder never delivers stays black and shows up
    // in the comparison.
    void onScreenDimension(int width, int height) override {
        screen.pixels.setCount(width * height);
        screen.width = width;
        screen.height = height;
        screen.clear(0);
    }
    // The box buffer is handed to copy as 16 × 16, and its w × h corner goes to (x, y).
    void onBoxDecoded(VideoFrame* box, int x, int y, int w, int h) override {
        ++boxes;
        VideoFrame::copy(screen.pixels.items, screen.width, screen.height, box->pixels.items, 16,
                         16, x, y, w, h, 0, 0);
    }
    void onDecodePassCompleted() override {}
    void onDecodeCompleted() override {}
};

// The presenter's side hands each chunk straight to the viewer's decoder.
struct Wire : IEncoder::IEventListener {
    // Must be set before the encoder runs, because deliver dereferences it for every chunk.
    GridDecoder* decoder = nullptr;
    int chunks = 0;
    int bytes = 0;
    // The counters restart with each encode, so each step prints only its own bytes and chunks.
    void onEncodingStart() override { chunks = bytes = 0; }
    void onDataEncoded(unsigned char* data, int length) override { deliver(data, length); }
    // The final chunk is decoded first, and only then is streaming switched off on the decoder.
    void onEncodingEnd(unsigned char* data, int length) override {
        deliver(data, length);
        decoder->setStreaming(false);
    }
    void deliver(unsigned char* data, int length) {
        ++chunks;
        bytes += length;
        // Decoding happens inside the encoder's callback, so encode returns only after the viewer
        // has the picture.
        decoder->decode(data, length);
    }
};

// Boxes of at most 16 colours must match exactly; JPEG boxes are measured by their PSNR.
void compare(const VideoFrame& sent, const VideoFrame& shown, int& wrongPixels, double& psnr) {
    wrongPixels = 0;
    double squared = 0;
    long samples = 0;
    // Each 16 × 16 box is judged separately. Its colours are collected first, and counting stops
    // once a 17th distinct colour is found.
    for (int by = 0; by < sent.height; by += 16)
        for (int bx = 0; bx < sent.width; bx += 16) {
            // 17 slots, because the 17th distinct colour is stored before the n <= 16 conditions
            // end the loops.
            unsigned int colours[17];
            int n = 0;
            for (int y = by; y < by + 16 && y < sent.height && n <= 16; ++y)
                for (int x = bx; x < bx + 16 && x < sent.width && n <= 16; ++x) {
                    // The top byte is masked off, so only the RGB value counts.
                    const unsigned int p = sent.pixels[y * sent.width + x] & 0xFFFFFF;
                    int k = 0;
                    while (k < n && colours[k] != p)
                        ++k;
                    if (k == n)
                        colours[n++] = p;
                }
            for (int y = by; y < by + 16 && y < sent.height; ++y)
                for (int x = bx; x < bx + 16 && x < sent.width; ++x) {
                    const unsigned int a = sent.pixels[y * sent.width + x] & 0xFFFFFF;
                    const unsigned int b = shown.pixels[y * shown.width + x] & 0xFFFFFF;
                    // A box with at most 16 colours counts every differing pixel. Any other box
                    // adds the squared error of each of its three channels to the PSNR sums.
                    if (n <= 16) {
                        wrongPixels += a != b;
                        continue;
                    }
                    for (int shift = 0; shift <= 16; shift += 8) {
                        const double d = double((a >> shift) & 0xFF) - double((b >> shift) & 0xFF);
                        squared += d * d;
                        ++samples;
                    }
                }
        }
    // 65025 is 255², so this is 10·log10(255² / mean squared error); a mean of 6.5 gives about
    // 40.0 dB. It is infinite when no box had more than 16 colours or nothing differed.
    psnr = samples && squared > 0 ? 10 * std::log10(65025.0 * samples / squared) : INFINITY;
}

void run() {
    GridEncoder encoder;
    encoder.setStreaming(true); // a large first screen leaves in chunks of about 20000 bytes
    GridDecoder decoder;
    Viewer viewer;
    decoder.setListener(&viewer);
    Wire wire;
    wire.decoder = &decoder;
    encoder.setEventListener(&wire);

    VideoFrame frame;
    drawScreen(frame);
    // The encoder learns the screen size before the first encode. The decoder learns it from the
    // ScreenInfo record: width, height, the encoder's JPEG scale and 100.
    encoder.setScreenDimension(frame.width, frame.height);
    unsigned char record[GridStream::ScreenInfo::kSize];
    const GridStream::ScreenInfo info{frame.width, frame.height, encoder.getScale(), 100};
    info.write(record);
    // The screen record goes straight to the decoder rather than through Wire, so it counts in no
    // step's bytes.
    decoder.decodeScreen(record, sizeof record);
    std::printf("  screen %dx%d, %d boxes, JPEG scale %d\n", frame.width, frame.height,
                ((frame.width + 15) / 16) * ((frame.height + 15) / 16), info.scale);

    auto step = [&](const char* name, bool whole) {
        // Every pixel drawScreen writes has a zero top byte, so a map filled with 0xFF000000 holds
        // a value none of the frame's pixels carry.
        if (whole)
            encoder.getScreenMap().clear(0xFF000000u);
        viewer.boxes = 0;
        // The output array is passed but not read; the encoded chunks reach the viewer through
        // Wire.
        Array<unsigned char, int> unused;
        const auto start = std::chrono::steady_clock::now();
        // The measured time covers decoding too, because Wire decodes each chunk before the
        // encoder continues.
        encoder.encode(&frame, 0, 0, frame.width, frame.height, unused);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        int wrong = 0;
        double psnr = 0;
        compare(frame, viewer.screen, wrong, psnr);
        std::printf("  %-16s %8d bytes in %2d chunk(s), %5d boxes, %6.2f ms to encode and decode; "
                    "picture matches: %s (JPEG boxes %.1f dB)\n",
                    name, wire.bytes, wire.chunks, viewer.boxes, ms, wrong == 0 ? "yes" : "NO",
                    psnr);
    };
    step("first screen", true);
    // After this, the frame differs from the screen last sent only in the boxes under the new
    // line. "unchanged" then encodes the same frame again.
    VideoFrame::drawText(&frame, 92, 96 + 24 * 20, "24  Typed a new line.", 0x202020, 1);
    step("typing", false);
    step("unchanged", false);
    // Three bytes per pixel: 1280 × 800 × 3 = 3,072,000 bytes, for comparison with the encoded
    // sizes.
    std::printf("  raw frame: %d bytes\n", frame.width * frame.height * 3);
}

// Steps run in name order, so this one runs just before "21-codec-jpeg".
DriverStep step("21-codec-grid", run);

} // namespace
