// Shows the JPEG codec on screen boxes: the bare scan of a box at the two usual scale bytes, a
// complete file read back, and a file the reader refuses.
#include "codec/jpegdecoder.h"
#include "codec/jpegencoder.h"
#include "codec/jpegtables.h"
#include "tools/driver/driverstep.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// A photograph-like picture: soft waves in three colours.
std::vector<unsigned int> picture(int width, int height) {
    // Row-major 0xRRGGBB values. r stays within 28..228, g within 38..218 and b within 48..208, so
    // no channel leaves 0..255.
    std::vector<unsigned int> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int r = int(128 + 100 * std::sin(x * 0.3 + y * 0.05));
            int g = int(128 + 90 * std::cos(y * 0.25));
            int b = int(128 + 80 * std::sin((x + y) * 0.15));
            pixels.push_back(unsigned(r) << 16 | unsigned(g) << 8 | unsigned(b));
        }
    }
    return pixels;
}

// The squared error over all three channels of every pixel. 255² × 3 × pixels divided by that sum
// gives the ratio; an identical picture returns 99.
double psnr(const std::vector<unsigned int>& a, const Array<int>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8) {
            int d = int((a[i] >> shift) & 255) - int((unsigned(b[int(i)]) >> shift) & 255);
            sum += d * d;
        }
    return sum == 0 ? 99 : 10 * std::log10(255.0 * 255.0 * 3 * double(a.size()) / sum);
}

void run() {
    JPEGEncoder encoder;
    JPEGDecoder decoder;
    std::vector<unsigned int> box = picture(16, 16);
    ByteArray scan;
    Array<int> pixels;
    // A bare scan has no header, so the decoder is told the quality and the 16 × 16 size before it
    // reads. The encoder gets the scale derived from that same quality.
    for (int quality : {90, 70}) {
        const int scale = JPEGTables::scaleForQuality(quality);
        encoder.setScaleFactor(scale);
        decoder.setRawImageFormat(quality, 16, 16);
        // scan and pixels are reused, so each pass reports only its own result.
        encoder.encodeRaw(box.data(), 16, 16, scan);
        decoder.decodeRaw(scan.items, scan.count, pixels);
        std::printf("  box at quality %d (scale %d): %d scan bytes, read back with PSNR %.1f dB\n",
                    quality, scale, scan.count, psnr(box, pixels));
    }

    std::vector<unsigned int> image = picture(100, 60);
    ByteArray file;
    // The complete file is encoded at scale factor 26.
    encoder.setScaleFactor(26);
    encoder.encode(image.data(), 100, 60, file, "Pandello+");
    // The width and height printed come from the file the decoder read.
    bool read = decoder.decode(file.items, file.count, pixels);
    if (read)
        std::printf("  JFIF file 100x60: %d bytes, read back as %dx%d with PSNR %.1f dB\n",
                    file.count, decoder.getWidth(), decoder.getHeight(), psnr(image, pixels));
    else
        std::printf("  JFIF file 100x60: %d bytes, NOT read back\n", file.count);

    // In a file that begins with SOI and a JFIF APP0 segment (2 + 2 + 2 bytes, then the 5-byte
    // identifier), the major version is at offset 11 and the minor version at 12. This sets the
    // minor version to 2.
    file[12] = 2; // JFIF 1.2
    read = decoder.decode(file.items, file.count, pixels);
    std::printf("  the same as JFIF 1.2: %s\n", read ? "read" : "refused");
}

DriverStep step("21-codec-jpeg", run);

} // namespace
