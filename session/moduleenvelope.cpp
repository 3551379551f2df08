#include "session/moduleenvelope.h"

#include "runtime/convert.h"
#include "runtime/string.h"
#include "session/pdata.h"
#include "session/sessioncommands.h"

namespace {

// Finds the zero byte that ends the text starting at `position`; -1 when the text runs past the
// packet's end or is longer than an id text may be.
int idTextEnd(const unsigned char* bytes, int count, int position) {
    const int limit = position + ModuleEnvelope::MAX_ID_TEXT;
    for (int i = position; i < count && i <= limit; ++i)
        if (bytes[i] == 0)
            return i;
    return -1;
}

} // namespace

bool ModuleEnvelope::parse(const unsigned char* packet, int length) {
    if (!packet || length < 3)
        return false;
    code = packet[1];
    int end = idTextEnd(packet, length, 2);
    if (end < 0)
        return false;
    sender = Convert::str2int(String(reinterpret_cast<const char*>(packet + 2), end - 2));
    recipientCount = 0;
    int position = end + 1;
    for (;;) {
        end = idTextEnd(packet, length, position);
        if (end < 0)
            return false;
        if (end == position)
            break;
        ++recipientCount;
        position = end + 1;
    }
    payload = packet + end + 1;
    payloadLength = length - (end + 1);
    return true;
}

namespace {

// The decimal text of an id and its zero byte, into `text` (room for 12 bytes); its length with
// the zero.
int idText(int id, char* text) {
    char digits[12];
    unsigned int magnitude = id < 0 ? 0u - static_cast<unsigned int>(id) : static_cast<unsigned int>(id);
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    int length = 0;
    if (id < 0)
        text[length++] = '-';
    while (n > 0)
        text[length++] = digits[--n];
    text[length++] = 0;
    return length;
}

} // namespace

void ModuleEnvelope::write(PData& packet, unsigned char code, int sender, const int* recipients,
                           int count) {
    char text[12];
    const unsigned char head[] = {static_cast<unsigned char>(CMD_MODULE_MESSAGE), code};
    packet.append(head, 2);
    packet.append(reinterpret_cast<const unsigned char*>(text), idText(sender, text));
    for (int i = 0; i < count; ++i)
        packet.append(reinterpret_cast<const unsigned char*>(text), idText(recipients[i], text));
    packet.append(static_cast<unsigned char>(0));
}

int ModuleEnvelope::size(int sender, const int* recipients, int count) {
    char text[12];
    int total = 2 + idText(sender, text) + 1;
    for (int i = 0; i < count; ++i)
        total += idText(recipients[i], text);
    return total;
}
