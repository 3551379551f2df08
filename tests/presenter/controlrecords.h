/*
 * Builds remote-control test input. batchOf writes a count-prefixed batch of wire-encoded
 * ControlEvent records, and at, keyRecord and wheelRecord fill a ControlEvent's fields the way
 * pointer, key and wheel records carry their data.
 */
#pragma once

#include "session/pdata.h"
#include "viewer/controlevent.h"

#include <QSharedPointer>

#include <vector>

// The remote-control records the playback tests send, and the batch they travel in.
// A batch as the control channel hands it over: [24][count][records].
inline QSharedPointer<PData> batchOf(const std::vector<ControlEvent>& records, int count = -1) {
    auto batch = QSharedPointer<PData>::create(static_cast<unsigned char>(24));
    // A non-negative count replaces the real record count, so a test can announce more or fewer
    // records than follow. The count is written as two bytes, high byte first.
    const int announced = count < 0 ? int(records.size()) : count;
    batch->append(static_cast<unsigned char>(announced >> 8));
    batch->append(static_cast<unsigned char>(announced & 0xFF));
    for (const ControlEvent& record : records) {
        unsigned char bytes[ControlEvent::WireSize];
        record.toWire(bytes);
        batch->append(bytes, ControlEvent::WireSize);
    }
    return batch;
}

inline ControlEvent at(quint32 message, int x, int y) {
    // y fills the high 16 bits and x the low 16, so at(m, 5, 6) carries 0x00060005.
    return ControlEvent(message, 0, (quint32(y) << 16) | quint32(x), 0);
}

inline ControlEvent keyRecord(quint32 message, int virtualKey, quint32 nativeModifiers = 0) {
    return ControlEvent(message, 0, nativeModifiers, quint32(virtualKey));
}

inline ControlEvent wheelRecord(quint16 highHalf, int x = 5, int y = 6) {
    return ControlEvent(ControlEvent::WM_MOUSEWHEEL, 0, (quint32(y) << 16) | quint32(x),
                        quint32(highHalf) << 16);
}
