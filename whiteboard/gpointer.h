#pragma once

#include "whiteboard/gobject.h"

// A viewer's laser pointer (type 11) or its withdrawal (type 16). It paints nothing itself: the
// overlay draws the pointer picture at its position.
class GPointer : public GObject {
public:
    GPointer() { type = TYPE_POINTER; }

    void draw(QPainter* painter, bool preview) override;
    // Record: type, position, sender id.
    void serialize(ByteArray& out) const override;
    bool deserialize(const unsigned char* data, int length, bool half) override;
    // Only the position; the end point is not used.
    void correctPresenterScale(int percent) override;

    // Participant id of the viewer who points; 0 when not set.
    int senderId = 0;
};
