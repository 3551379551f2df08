#pragma once

#include "runtime/xpacket.h"
#include "runtime/xpacketfilterzipaes.h"

// A packet that owns its compression and encryption filter; the frame of the session channels
// and of their handshake.
class XPacketZipAes : public XPacket {
public:
    XPacketZipAes() { filter = &zipAesFilter; }
    explicit XPacketZipAes(const TCPSocket& socket) : XPacket(socket) { filter = &zipAesFilter; }
    explicit XPacketZipAes(int socket) : XPacket(socket) { filter = &zipAesFilter; }
    XPacketZipAes(const XPacketZipAes&) = delete;
    XPacketZipAes& operator=(const XPacketZipAes&) = delete;

    XPacketFilterZipAes zipAesFilter;
};
