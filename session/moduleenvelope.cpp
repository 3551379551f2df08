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

void ModuleEnvelope::write(PData& packet, unsigned char code, int sender, const int* recipients,
                           int count) {
    packet.append(static_cast<unsigned char>(CMD_MODULE_MESSAGE));
    packet.append(code);
    packet.append(Convert::int2str(sender, 10));
    for (int i = 0; i < count; ++i)
        packet.append(Convert::int2str(recipients[i], 10));
    packet.append(static_cast<unsigned char>(0));
}
