#pragma once

#include "whiteboard/gobject.h"

#include <QVector>

// A free-hand stroke, also the eraser's (in the erasing colour). While drawing, start and end
// point span only the newest segment; the stroke holds every point in drawing order.
class GFreeHand : public GObject {
public:
    GFreeHand() { type = TYPE_FREEHAND; }

    // The preview paints the newest segment only, as the overlay calls it on every mouse move; a
    // press without a move, or a stroke of one point, paints a dot of the pen's width.
    void draw(QPainter* painter, bool preview) override;
    // `whole` covers every point (the maximum starts at 0, so the rectangle is at worst too
    // large); otherwise the newest segment.
    QRect getEnclosingRect(bool whole) const override;
    // Record: type, n, the n points, pen width, colour.
    void serialize(ByteArray& out) const override;
    // Appends the record's points to the stroke.
    bool deserialize(const unsigned char* data, int length, bool half) override;
    // These move the stroke; start and end point stay.
    void stretchCoords(double fx, double fy, int offX, int offY) override;
    void offsetCoords(const QPoint& offset) override;
    void correctPresenterScale(int percent) override;
    // Starts a new stroke at `point`.
    void setStartPoint(const QPoint& point) override;
    // Appends `point`; the previous end point becomes the start point.
    void setEndPoint(const QPoint& point) override;

    QVector<QPoint> points;

private:
    void drawDot(QPainter* painter, const QPoint& at) const;
};
