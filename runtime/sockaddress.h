#pragma once

#include "runtime/string.h"

#include <netinet/in.h>
#include <sys/socket.h>

// An IPv4 address and port, held in the platform's socket-address record itself so that it can
// be handed unchanged to bind, connect and accept. Addresses are in network byte order, ports in
// host order at every interface. A new record is the wildcard 0.0.0.0 with port 0.
class SockAddress {
public:
    SockAddress();

    // The address of `host` (a dotted text or a name), or 0 for a null host; the port only when
    // `port` >= 0. `UnknownHostException` passes to the caller.
    void setHostName(const char* host, int port);
    String getHostName() const;
    // "host:port" or "host port" (the port replaces `port`), or a host alone with `port`. Logs
    // and returns false when the host cannot be resolved.
    bool parse(const char* text, int port);
    // Exactly four dot-separated decimal parts of one to three digits, each at most 255.
    static bool parseIPString(const char* text, unsigned long& address);

    void setAddressHostOrder(unsigned long address, int port);
    unsigned long getAddressHostOrder() const;
    // The address in network order, as it lies in the record.
    unsigned long getAddress() const;
    void setAddress(unsigned long networkOrder);
    int getPort() const;
    void setPort(int port);
    String getIPString() const;

    sockaddr* sockAddr() { return reinterpret_cast<sockaddr*>(&record); }
    const sockaddr* sockAddr() const { return reinterpret_cast<const sockaddr*>(&record); }
    static constexpr socklen_t size() { return sizeof(sockaddr_in); }

private:
    sockaddr_in record;
};
