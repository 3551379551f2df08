/*
 * Wraps one sockaddr_in: setters fill its address and port from names, dotted text or host-order
 * numbers, converting to network order on the way in, and getters convert back; names go through
 * SocketSystem.
 */
#include "runtime/sockaddress.h"

#include "runtime/convert.h"
#include "runtime/exception.h"
#include "runtime/log.h"
#include "runtime/socketsystem.h"

#include <cstdint>
#include <cstring>

SockAddress::SockAddress() {
    // Zero address and zero port mean the wildcard; the record's other fields stay zero.
    std::memset(&record, 0, sizeof(record));
    record.sin_family = AF_INET;
}

void SockAddress::setHostName(const char* host, int port) {
    record.sin_addr.s_addr =
        host ? static_cast<in_addr_t>(SocketSystem::getAddressByHost(host)) : 0;
    if (port >= 0)
        setPort(port);
}

String SockAddress::getHostName() const {
    return SocketSystem::getHostByAddress(*this);
}

bool SockAddress::parse(const char* text, int port) {
    String host;
    if (text) {
        const char* separator = text;
        while (*separator && *separator != ':' && static_cast<unsigned char>(*separator) > 0x20)
            ++separator;
        if (*separator) {
            port = Convert::str2int(separator + 1);
            host = String(text, static_cast<int>(separator - text));
        } else {
            host = String(text);
        }
    }
    unsigned long address = 0;
    // A null or empty text keeps address 0, so the record becomes the wildcard with the given port
    // and the call succeeds.
    if (text && *text) {
        try {
            address = SocketSystem::getAddressByHost(host.c_str());
        } catch (const SocketException& e) {
            // A SocketException whose message is just its class name is not logged; every failure
            // returns before the record is touched.
            if (e.getErrorMessage() != QLatin1String("SocketException"))
                logError1("SockAddress::parse:SocketException: %1",
                          e.getErrorMessage().toLocal8Bit().constData());
            return false;
        } catch (const Exception& e) {
            logError1("SockAddress::parse:Exception: %1",
                      e.getErrorMessage().toLocal8Bit().constData());
            return false;
        } catch (...) {
            logError("SockAddress::parse: Unhandled C Exception: %1");
            return false;
        }
    }
    record.sin_addr.s_addr = static_cast<in_addr_t>(address);
    if (port >= 0)
        setPort(port);
    return true;
}

bool SockAddress::parseIPString(const char* text, unsigned long& address) {
    if (!text)
        return false;
    unsigned char bytes[4];
    int part = 0;
    const char* p = text;
    for (;;) {
        int digits = 0;
        int value = 0;
        while (*p >= '0' && *p <= '9') {
            // Four or more digits are refused even when the value would fit, so "0001.2.3.4"
            // fails.
            if (++digits > 3)
                return false;
            value = value * 10 + (*p - '0');
            ++p;
        }
        // Empty parts and values above 255 are refused rather than read as some other address.
        if (digits == 0 || value > 255)
            return false;
        bytes[part++] = static_cast<unsigned char>(value);
        if (*p == '\0')
            break;
        // A fifth part, as in "1.2.3.4.5", and any other trailing character end in failure.
        if (*p != '.' || part == 4)
            return false;
        ++p;
    }
    if (part != 4)
        return false;
    uint32_t networkOrder;
    // The bytes are copied in text order, so the first part is the first byte in memory: network
    // order on any processor.
    std::memcpy(&networkOrder, bytes, sizeof(networkOrder));
    address = networkOrder;
    return true;
}

void SockAddress::setAddressHostOrder(unsigned long address, int port) {
    record.sin_addr.s_addr = static_cast<in_addr_t>(SocketSystem::hostToNetworkOrder(address));
    if (port >= 0)
        setPort(port);
}

unsigned long SockAddress::getAddressHostOrder() const {
    return SocketSystem::networkToHostOrder(record.sin_addr.s_addr);
}

unsigned long SockAddress::getAddress() const {
    return record.sin_addr.s_addr;
}

void SockAddress::setAddress(unsigned long networkOrder) {
    record.sin_addr.s_addr = static_cast<in_addr_t>(networkOrder);
}

int SockAddress::getPort() const {
    // ntohs turns the stored network-order port back into host order.
    return ntohs(record.sin_port);
}

void SockAddress::setPort(int port) {
    record.sin_port = htons(static_cast<uint16_t>(port));
}

String SockAddress::getIPString() const {
    return SocketSystem::getIPString(getAddress());
}
