// Text lines and dotted addresses as they arrive from peers: lines read through a buffered
// stream with a length limit, and each line read as a dotted IPv4 address.
#include "fuzz/piecedsource.h"
#include "runtime/bufferedinputstream.h"
#include "runtime/sockaddress.h"
#include "runtime/socketsystem.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 1 << 16)
        return 0;
    const int maxLineSize = data[0];
    const int block = data[1] + 1;
    PiecedSource peer(data + 2, size - 2, block);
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
