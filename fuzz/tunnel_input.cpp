// What reaches the local tunnel from outside: a local client's request head, and the frames and
// create answers of the tunnel server. The head is fed whole, one byte at a time and in reads of
// 600 bytes; all three must end the same way. Frames are read up to the first that does not fit.
#include "net/proxy/httptreq.h"
#include "net/proxy/tcphttpproxyn.h"
#include "net/proxy/tdata.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Outcome {
    int state;
    std::string method;
    std::string target;
    int contentLength;
    std::string authorization;
    std::string after;
};

std::string text(const String& s) {
    return std::string(s.c_str(), static_cast<size_t>(s.length));
}

Outcome feed(const uint8_t* data, size_t size, size_t chunk) {
    HttpTReq request;
    std::string untaken;
    for (size_t at = 0; at < size; at += chunk) {
        const size_t n = std::min(chunk, size - at);
        const int taken = request.addData(data + at, static_cast<int>(n));
        if (taken < 0 || static_cast<size_t>(taken) > n)
            std::abort();
        untaken.append(reinterpret_cast<const char*>(data + at + taken), n - taken);
    }
    if (request.getBodySizeBuffer() < 0 || request.getBodySizeBuffer() > request.contentLength)
        std::abort();
    const QByteArray rest = request.takeRest();
    return {request.state,
            text(request.method),
            text(request.target),
            request.contentLength,
            text(request.proxyAuthorization),
            std::string(rest.constData(), static_cast<size_t>(rest.size())) + untaken};
}

bool same(const Outcome& a, const Outcome& b) {
    if (a.state != b.state)
        return false;
    if (a.state == HttpTReq::RS_REFUSED)
        return true;
    return a.method == b.method && a.target == b.target && a.contentLength == b.contentLength &&
           a.authorization == b.authorization && a.after == b.after;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return 0;
    const Outcome whole = feed(data, size, size ? size : 1);
    if (!same(whole, feed(data, size, 1)) || !same(whole, feed(data, size, 600)))
        std::abort();

    int offset = 0;
    TData::Frame frame;
    while (TData::readFrame(data, static_cast<int>(size), offset, frame)) {
        if (frame.length < 0 || frame.data < data || frame.data + frame.length > data + size ||
            offset > static_cast<int>(size))
            std::abort();
    }

    Array<unsigned char, int> body;
    body.copy(0, data, static_cast<int>(size));
    int id = 0;
    if (TcpHttpProxyN::parseTunnelId(body, id) && id <= 0)
        std::abort();
    return 0;
}
