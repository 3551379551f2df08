/*
 * Writes and reads a viewer's pointer as a fixed-size record of type, position and sender id, and
 * rescales its position by a percent; it paints nothing.
 */
#include "whiteboard/gpointer.h"

void GPointer::draw(QPainter*, bool) {}

void GPointer::serialize(ByteArray& out) const {
    unsigned char* at = startRecord(out, POINTER_RECORD_SIZE);
    at = putInt32(at, type);
    at = putPoint(at, startPoint);
    putInt32(at, senderId);
}

bool GPointer::deserialize(const unsigned char* data, int length, bool half) {
    static const char* const operation = "GPointer::deserialize";
    if (!holds(operation, data, length, POINTER_RECORD_SIZE) || !pointFits(operation, data, 4))
        return false;
    startPoint = byteArrToPoint(data, 4, half);
    // The sender id follows the type at offset 0 and the point at offset 4, as serialize writes
    // them.
    senderId = byteArrToInt32(data, 12, false);
    return true;
}

void GPointer::correctPresenterScale(int percent) {
    if (!scalesByPercent(percent))
        return;
    startPoint = scaledByPercent(startPoint, percent);
}
