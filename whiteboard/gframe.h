#pragma once

#include "whiteboard/gobject.h"

// The dashed frame with eight handles around the presenter's text box, spanned by the box's
// corners. It has no type id and no record of its own.
class GFrame : public GObject {
public:
    // What `positionOverRect` reports.
    enum Position { OVER_NOTHING = 0, OVER_INSIDE = 1, OVER_HANDLE = 2 };
    // Handle codes, row by row.
    enum Handle {
        HANDLE_NONE = -1,
        HANDLE_TOP_LEFT = 0,
        HANDLE_TOP = 1,
        HANDLE_TOP_RIGHT = 2,
        HANDLE_LEFT = 3,
        HANDLE_RIGHT = 4,
        HANDLE_BOTTOM_LEFT = 5,
        HANDLE_BOTTOM = 6,
        HANDLE_BOTTOM_RIGHT = 7,
    };

    // Black dashes on white three pixels outside the box, and 5 x 5 black handles centred on
    // the corners and edge middles of the dashed line.
    void draw(QPainter* painter, bool preview) override;
    // For a point inside the box's enclosing rectangle: OVER_HANDLE with the handle's code when
    // the point is within two pixels of a handle's centre, else OVER_INSIDE with HANDLE_NONE.
    int positionOverRect(const QPoint& p, int& handle) const;
};
