// Text lines and dotted addresses as they arrive from peers: lines read through a buffered
// stream with a length limit, and each line read as a dotted IPv4 address.
#include "runtime/bufferedinputstream.h"
#include "runtime/sockaddress.h"
#include "runtime/socketsystem.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Serves the input in blocks of a chosen size, then the end of the stream.
class PeerBytes : public InputStream {
public:
    PeerBytes(const uint8_t* data, size_t size, int block) : data(data), size(size), block(block) {}
    using InputStream::read;
    int read(int) override { return at < size ? data[at++] : -1; }
    int read(unsigned char* buffer, int length, int) override {
        if (at >= size)
            return -1;
        size_t count =
            std::min({static_cast<size_t>(length), static_cast<size_t>(block), size - at});
        std::memcpy(buffer, data + at, count);
        at += count;
        return static_cast<int>(count);
    }
    int64_t available() override { return static_cast<int64_t>(size - at); }

private:
    const uint8_t* data;
    size_t size;
    int block;
    size_t at = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 1 << 16)
        return 0;
    const int maxLineSize = data[0];
    const int block = data[1] + 1;
    PeerBytes peer(data + 2, size - 2, block);
    BufferedInputStream stream(peer);
    stream.setMaxLineSize(maxLineSize);
    for (;;) {
        String line;
        try {
            line = stream.readLine();
        } catch (const InputStream::LineSizeLimitExceeded&) {
            if (maxLineSize == 0)
                std::abort();
            stream.setMaxLineSize(0);
            continue;
        }
        if (line.length < 0 ||
            (stream.getMaxLineSize() > 0 && line.length > stream.getMaxLineSize()) ||
            std::memchr(line.c_str(), '\n', static_cast<size_t>(line.length)))
            std::abort();
        unsigned long address = 0;
        if (SockAddress::parseIPString(line.c_str(), address) &&
            SocketSystem::getIPString(address).length > 15)
            std::abort();
        if (stream.available() == 0 && line.isEmpty())
            break;
    }
    return 0;
}
