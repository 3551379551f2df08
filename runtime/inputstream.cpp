/*
 * Builds readLine on the byte-wise read(ms), giving each byte only the time left before one
 * deadline taken at the start of the call. Bytes collect in lineBuffer, which is cleared only when
 * a line is returned.
 */
#include "runtime/inputstream.h"

#include "runtime/datetime.h"

String InputStream::readLine() {
    const int limit = timeout;
    const int64_t start = DateTime::monotonicMillis();
    int byte = read(limit);
    while (byte != -1 && byte != '\n') {
        int count = lineBuffer.length;
        // Checked before each byte is added: with a limit of 10, ten buffered bytes and an
        // eleventh that is not a line feed, it throws.
        if ((maxLineSize > 0 && count >= maxLineSize) || count >= LineSizeCap)
            throw LineSizeLimitExceeded();
        lineBuffer += static_cast<char>(byte);
        int remaining = limit;
        if (limit >= 0) {
            int64_t left = start + limit - DateTime::monotonicMillis();
            if (left < 0)
                throw TimeoutException();
            remaining = static_cast<int>(left);
        }
        byte = read(remaining);
    }
    int length = lineBuffer.length;
    if (length > 0 && lineBuffer.data[length - 1] == '\r')
        --length;
    String line(lineBuffer.data, length);
    lineBuffer.clear();
    return line;
}
