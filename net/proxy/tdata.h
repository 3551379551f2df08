#pragma once

#include "runtime/array.h"

#include <QByteArray>
#include <QList>
#include <QSharedPointer>

#include <cstdint>

// One frame of the HTTP tunnel, as queued for the next relay request: a type byte, the tunnel
// id and the data length (both 32-bit big-endian), then the data. Relay requests and their
// answers carry runs of frames without padding, the same format both ways.
class TData {
public:
    enum Type : unsigned char {
        TYPE_CLOSE = 0, // the tunnel is closed; from the server it may still carry data
        TYPE_DATA = 1,  // from the server, every type other than 0 is data
    };
    static constexpr int HEADER_SIZE = 9;

    // A frame as it lies in a received body; `data` points into that body.
    struct Frame {
        unsigned char type = 0;
        quint32 tunnelId = 0;
        const unsigned char* data = nullptr;
        int length = 0;
    };

    // Copies the data in.
    TData(const unsigned char* data, int length, int tunnelId, unsigned char type);
    virtual ~TData() = default;

    // Bytes of the frame in wire form.
    int wireSize() const { return HEADER_SIZE + bytes.size(); }
    // Appends the frame in wire form.
    void appendTo(Array<unsigned char, int>& body) const;

    // Reads the frame at `offset` of a body of `size` bytes and moves `offset` past it. False,
    // with `offset` unchanged, when the header or the data would run past the end: a body is
    // read only up to the first frame that does not fit.
    static bool readFrame(const unsigned char* body, int size, int& offset, Frame& frame);

    QByteArray bytes;
    int tunnelId;
    unsigned char type;
};

// The frames waiting for the next relay request, shared by the listener and its tunnels.
using TDataQueue = QList<QSharedPointer<TData>>;
