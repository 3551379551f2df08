// Draws a small test card into a frame, runs it through the presenter's frame operations and
// writes the picture where it can be looked at.
#include "codec/videoframe.h"
#include "tools/driver/driverstep.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <vector>

namespace {

// FNV-1a over the colour bytes, so that runs on any machine can be compared.
unsigned int checksum(const VideoFrame& f) {
    // 2166136261 is the 32-bit FNV offset basis, and 16777619 below is the FNV prime.
    unsigned int h = 2166136261u;
    for (int i = 0; i < f.pixels.count; ++i)
        for (int shift : {16, 8, 0}) {
            h ^= (f.pixels.items[i] >> shift) & 0xFF;
            // Unsigned multiplication wraps modulo 2^32, so the result is defined on every
            // platform.
            h *= 16777619u;
        }
    return h;
}

void show(const char* label, const VideoFrame& f) {
    // The checksum is printed as eight zero-padded hexadecimal digits.
    std::printf("  %-22s %dx%d, checksum %08x\n", label, f.width, f.height, checksum(f));
}

// Binary PPM: a header and three bytes per pixel, red, green, blue.
QString writePpm(const VideoFrame& f, const QString& name) {
    ByteArray rgb;
    f.compactFrame(rgb);
    const QString path = QDir::temp().filePath(name);
    QFile file(path);
    // On failure a message string is returned instead of a path, and the caller prints it in the
    // same place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("(could not write %1)").arg(path);
    // For the card this writes "P6\n320 200\n255\n".
    file.write(QByteArray("P6\n") + QByteArray::number(f.width) + ' ' +
               QByteArray::number(f.height) + "\n255\n");
    file.write(reinterpret_cast<const char*>(rgb.items), rgb.count);
    return path;
}

void run() {
    VideoFrame card;
    // The frame starts from 320 × 200 = 64000 black pixels, which are then cleared to the
    // background colour.
    card.setPixels(std::vector<unsigned int>(320 * 200, 0).data(), 320, 200);
    card.clear(0x102040);
    VideoFrame::bar(card.pixels.items, 320, 200, 10, 10, 150, 90, 0x2E7D32);
    VideoFrame::circle(card.pixels.items, 320, 200, 240, 55, 40, 0xF9A825, true);
    // The same circle is drawn again unfilled in white, outlining the filled one.
    VideoFrame::circle(card.pixels.items, 320, 200, 240, 55, 40, 0xFFFFFF, false);
    VideoFrame::ellipse(card.pixels.items, 320, 200, 196, 120, 312, 192, 0xC62828, false);
    VideoFrame::line(card.pixels.items, 320, 200, 0, 199, 319, 100, 0x90CAF9);
    VideoFrame::fill(card.pixels.items, 320, 200, 270, 160, 0x6A1B9A);
    card.drawTextOutline(16, 104, "Pandello+ codec", 0xFFFFFF, 0x000000, 1);
    card.drawText(16, 124, "frames, text\nand filters", 0xB0BEC5, 2);
    card.drawNumber(20, 30, 2026, 0xFFFFFF, 3);
    show("test card", card);
    std::printf("  %-22s %s\n", "written to", qPrintable(writePpm(card, "pandello-codec.ppm")));

    // Working on a copy leaves card unchanged, so it can be compared with the reduced frame.
    VideoFrame reduced = card;
    VideoFrame::decreaseColors12bit(reduced.pixels.items, reduced.width, reduced.height);
    show("12-bit colours", reduced);

    Array<int, int> differences;
    // The differences from card to the reduced frame are gathered and then packed; the printout
    // compares the two sizes.
    card.calcDifferencesStrict(&reduced, differences);
    ByteArray packed;
    VideoFrame::compactDifferences(differences.items, differences.count, packed);
    std::printf("  %-22s %d ints, %d bytes packed\n", "changed runs", differences.count,
                packed.count);

    VideoFrame scaled = card;
    // 240 × 150 is 75 % of 320 × 200 in each direction, as the label says.
    scaled.stretchPixels(240, 150);
    show("stretched to 75 %", scaled);
    VideoFrame half = card;
    half.shrinkHalf();
    show("halved", half);
}

// Built during static initialisation, this object hands DriverStep the name and run.
DriverStep step("20-codec", run);

} // namespace
