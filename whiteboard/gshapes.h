#pragma once

#include "whiteboard/gobject.h"

// The shapes that travel as the 40-byte shape record and draw from their two corners alone.

class GLine : public GObject {
public:
    GLine() { type = TYPE_LINE; }
    void draw(QPainter* painter, bool preview) override;
};

// The four edges, with square caps and miter joins so the corners are closed.
class GRectangle : public GObject {
public:
    GRectangle() { type = TYPE_RECTANGLE; }
    void draw(QPainter* painter, bool preview) override;
};

// Exactly the spanned rectangle; the pen width plays no part.
class GFilledRectangle : public GRectangle {
public:
    GFilledRectangle() { type = TYPE_FILLED_RECTANGLE; }
    void draw(QPainter* painter, bool preview) override;
};

// Drawn in the largest box of even width and height inside the spanned rectangle; nothing when
// that rectangle is one pixel wide or high. The preview adds the corner marks.
class GEllipse : public GObject {
public:
    GEllipse() { type = TYPE_ELLIPSE; }
    void draw(QPainter* painter, bool preview) override;
    // Ten pixels wider on every side while the ellipse is small, so its corner marks repaint.
    QRect getEnclosingRect(bool whole) const override;

protected:
    void drawEllipse(QPainter* painter, bool preview, const QBrush& brush) const;
};

class GFilledEllipse : public GEllipse {
public:
    GFilledEllipse() {
        type = TYPE_FILLED_ELLIPSE;
        penWidth = 1;
    }
    void draw(QPainter* painter, bool preview) override;
};
