#include "runtime/inputstream.h"

#include "runtime/datetime.h"

void InputStream::appendToLine(char c) {
    if (lineBuffer.getCount() == lineBuffer.capacity)
        lineBuffer.reallocate(lineBuffer.capacity > 0 ? lineBuffer.capacity * 2 : 64);
    lineBuffer.append(c);
}

String InputStream::readLine() {
    const int limit = timeout;
    const int64_t start = DateTime::monotonicMillis();
    int byte = read(limit);
    while (byte != -1 && byte != '\n') {
        int count = lineBuffer.getCount();
        if ((maxLineSize > 0 && count >= maxLineSize) || count >= LineSizeCap)
            throw LineSizeLimitExceeded();
        appendToLine(static_cast<char>(byte));
        int remaining = limit;
        if (limit >= 0) {
            int64_t left = start + limit - DateTime::monotonicMillis();
            if (left < 0)
                throw TimeoutException();
            remaining = static_cast<int>(left);
        }
        byte = read(remaining);
    }
    int length = lineBuffer.getCount();
    if (length > 0 && lineBuffer[length - 1] == '\r')
        --length;
    String line(lineBuffer.items, length);
    lineBuffer.clear();
    return line;
}
