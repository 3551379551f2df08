#pragma once

#include "runtime/array.h"

#include <QColor>
#include <QObject>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

// One shape on the whiteboard: what the overlay draws, and what a viewer sends the presenter as an
// annotation record (module message 73).
//
// The record is a row of 32-bit big-endian integers; its layout depends on the class (shape,
// free-hand, pointer, text picture). Records come from peers: every deserialize checks the
// payload against its layout and the value ranges below before it changes anything, and drops a
// record that does not fit with one log line.
//
// The fully transparent colour is the erasing colour: an object drawn in it clears what it covers.
class GObject : public QObject {
public:
    // Type ids; the overlay's tool ids are the same numbers.
    enum Type {
        TYPE_NONE = 0,
        TYPE_LINE = 1,
        TYPE_FREEHAND = 2,
        TYPE_RECTANGLE = 3,
        TYPE_FILLED_RECTANGLE = 4,
        TYPE_ELLIPSE = 5,
        TYPE_FILLED_ELLIPSE = 6,
        TYPE_RIGHT_ARROW = 7,
        TYPE_LEFT_ARROW = 8,
        TYPE_FILLED_RIGHT_ARROW = 9,
        TYPE_FILLED_LEFT_ARROW = 10,
        TYPE_POINTER = 11,
        // A tool only: it draws a transparent free-hand stroke.
        TYPE_ERASER = 12,
        // No object: the record is the type id alone.
        TYPE_ERASE_ALL = 13,
        // The presenter's text box; never sent.
        TYPE_TEXT = 14,
        TYPE_TEXT_PICTURE = 15,
        TYPE_POINTER_GONE = 16,
    };

    // Record sizes in bytes: a free-hand record adds 8 per point, a text picture 4 per pixel.
    static constexpr int SHAPE_RECORD_SIZE = 40;
    static constexpr int FREEHAND_RECORD_SIZE = 28;
    static constexpr int POINTER_RECORD_SIZE = 16;
    static constexpr int ERASE_ALL_RECORD_SIZE = 4;
    static constexpr int TEXT_PICTURE_HEADER_SIZE = 36;

    // No sender produces values beyond these; larger ones would overflow the painter's integer
    // conversions or keep its stroker busy on the GUI thread.
    static constexpr int MAX_COORDINATE = 32767;
    static constexpr int MAX_PEN_WIDTH = 255;
    // About 18 minutes of mouse moves.
    static constexpr int MAX_STROKE_POINTS = 65536;

    // Read and written directly by the overlay and the receiver.
    QPoint startPoint;
    QPoint endPoint;
    QColor color;
    int penWidth = 0;
    int type = TYPE_NONE;

    GObject() = default;
    ~GObject() override = default;

    // Paints the object; `preview` is true while it is still being made. Changes the painter's
    // pen, brush and composition mode without restoring them.
    virtual void draw(QPainter* painter, bool preview) = 0;
    // What draw may touch: the spanned rectangle widened by half the pen width and one pixel.
    virtual QRect getEnclosingRect(bool whole) const;
    // Replaces `out`'s bytes with the object's record (the shape record here).
    virtual void serialize(ByteArray& out) const;
    // Fills the object from a record starting at `data` (the type id at offset 0 is not read);
    // halves every coordinate and the pen width when `half`. False, with one log line and the
    // object unchanged, when the record does not fit.
    virtual bool deserialize(const unsigned char* data, int length, bool half);

    // From the viewer's window to the presenter's screen: the start point is rounded to nearest,
    // the end point truncated.
    virtual void stretchCoords(double fx, double fy, int offX, int offY);
    virtual void offsetCoords(const QPoint& offset);
    // Undoes the presenter's zoom: every coordinate times 100 / percent. A percent outside 10 to
    // 100 counts as 100.
    virtual void correctPresenterScale(int percent);
    virtual void setStartPoint(const QPoint& point) { startPoint = point; }
    virtual void setEndPoint(const QPoint& point) { endPoint = point; }

    // Ten-pixel black marks at the corners of the spanned rectangle, widened by half the pen.
    void drawEnclosingRectAngles(QPainter* painter) const;
    // With a one-pixel pen, a circle `d` pixels across from (x - d / 2, y - d / 2); nothing
    // for 0.
    static void drawCircle(QPainter& painter, int x, int y, int d);

    // Byte helpers of the record, big-endian; `half` halves toward zero (-7 becomes -3).
    static ByteArray int32ToByteArr(int v);
    static int byteArrToInt32(const unsigned char* data, int pos, bool half);
    static ByteArray pointToByteArr(const QPoint& p);
    static QPoint byteArrToPoint(const unsigned char* data, int pos, bool half);
    // Red, green, blue, alpha.
    static ByteArray colorToByteArr(const QColor& c);
    static QColor byteArrToColor(const unsigned char* data, int pos);

protected:
    // The rectangle spanned by start and end point, whatever their order: left, top, right and
    // bottom are the smaller and larger coordinates, inclusive.
    QRect spannedRect() const;
    // Solid pen of the colour and pen width with round caps and joins.
    QPen roundPen() const;
    // Switches the painter to clearing when the colour is the erasing colour.
    void setErasingMode(QPainter* painter) const;
    bool isErasing() const { return color == QColor(Qt::transparent); }

    // Record writing: `out` holds exactly `size` bytes afterwards.
    static unsigned char* startRecord(ByteArray& out, int size);
    static unsigned char* putInt32(unsigned char* at, int v);
    static unsigned char* putPoint(unsigned char* at, const QPoint& p);
    static unsigned char* putColor(unsigned char* at, const QColor& c);
    // Sets the components one by one on `target`, as read from the record.
    static void readColorInto(QColor& target, const unsigned char* data, int pos);

    // Record checks: each logs "<operation>: record dropped: <why>" and returns false when the
    // value does not fit.
    static bool holds(const char* operation, const unsigned char* data, int length, int needed);
    // Both coordinates of the point at `pos`.
    static bool pointFits(const char* operation, const unsigned char* data, int pos);
    static bool penWidthFits(const char* operation, int w);
    static bool drop(const char* operation, const QString& why);

    static int halved(int v, bool half) { return half ? v / 2 : v; }
    static bool scalesByPercent(int percent) { return percent >= 10 && percent < 100; }
    // Both coordinates times 100 / percent, computed in 64 bits.
    static QPoint scaledByPercent(const QPoint& p, int percent);
    // (p - offset) times the factors, rounded to nearest or truncated.
    static QPoint stretched(const QPoint& p, double fx, double fy, int offX, int offY, bool round);
};
