#pragma once

#include "whiteboard/gobject.h"

#include <QVector>

// Block arrows in the spanned rectangle: a head over the full height and a shaft two fifths of
// it high. The seven outline points are rebuilt before every drawing.

class GLeftArrow : public GObject {
public:
    GLeftArrow() { type = TYPE_LEFT_ARROW; }
    void draw(QPainter* painter, bool preview) override;
    // Tip at the left edge.
    void createArrow();

    QVector<QPoint> arrowPoints;
};

class GFLeftArrow : public GLeftArrow {
public:
    GFLeftArrow() { type = TYPE_FILLED_LEFT_ARROW; }
    void draw(QPainter* painter, bool preview) override;
};

class GRightArrow : public GObject {
public:
    GRightArrow() { type = TYPE_RIGHT_ARROW; }
    void draw(QPainter* painter, bool preview) override;
    // Tip at the right edge.
    void createArrow();

    QVector<QPoint> arrowPoints;
};

class GFRightArrow : public GRightArrow {
public:
    GFRightArrow() { type = TYPE_FILLED_RIGHT_ARROW; }
    void draw(QPainter* painter, bool preview) override;
};
