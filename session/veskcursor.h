#pragma once

#include <QByteArray>
#include <QImage>
#include <memory>

class ICursorCapturer;
class QPainter;

// One mouse-pointer shape: an image with its hot spot, its wire form, and drawing.
//
// Wire form (big-endian numbers): kind (1), width (2), height (2), hot spot x (2), hot spot y (2),
// pixel byte count (2), then the pixels row after row from the top, each 0xAARRGGBB stored least
// significant byte first. The count is 16 bits wide, so the sender scales a shape down until
// width x height x 4 fits, and no side exceeds MAX_SIDE.
//
// A cursor has no lock of its own.
class VeskCursor {
public:
    static constexpr int HEADER_SIZE = 11;
    static constexpr int MAX_SIDE = 256;
    // The most pixels whose byte count fits the 16-bit count field.
    static constexpr int MAX_WIRE_PIXELS = 0xFFFF / 4;
    // A 32-bit colour shape with alpha: the only kind that is drawn.
    static constexpr int KIND_ARGB = 2;

    VeskCursor();
    VeskCursor(QImage* image, int hotX, int hotY);
    VeskCursor(const VeskCursor&) = delete;
    VeskCursor& operator=(const VeskCursor&) = delete;
    virtual ~VeskCursor();

    // Shares the image; sizes from it, kind KIND_ARGB. Always true.
    bool create(QImage* image, int hotX, int hotY);
    // Sizes and hot spot 0, kind KIND_ARGB; the image stays.
    void clear();
    // Clears, then takes the system shape with that id from the capturer; false for 0 or an
    // unknown id.
    bool capture(unsigned int id);
    // The id of the system pointer shape shown now.
    unsigned int getActiveCursor();
    // Sets every field at once; the capturer fills a cursor through it.
    void setShape(int kind, int width, int height, int hotX, int hotY, const QImage& image);

    // With the hot spot at (x, y). Only a shape of kind KIND_ARGB is drawn.
    void draw(QPainter* painter, int x, int y) const;
    // Scaled into w x h (aspect ratio kept) with the scaled hot spot at (x, y).
    void stretch(QPainter* painter, int x, int y, int w, int h) const;
    // The given image with its top-left corner at (x, y).
    void drawCursor(QPainter& painter, int x, int y, const QImage& image) const;

    // Replaces `out` with the wire form.
    void serialize(QByteArray& out) const;
    // Reads a wire form of at most `length` bytes; returns the bytes read. A shape whose count
    // is not width x height x 4, that is larger than MAX_SIDE or that does not fit in `length`
    // is dropped with a log line: the result is 0 and the cursor is left as it was.
    int deserialize(const unsigned char* data, int length);

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getHotX() const { return hotX; }
    int getHotY() const { return hotY; }
    int getKind() const { return kind; }
    const QImage& getImage() const { return image; }

private:
    void reset();

    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    int kind = KIND_ARGB;
    QImage image;
    std::unique_ptr<ICursorCapturer> capturer;
};
