#pragma once

#include "runtime/array.h"

class PData;

// The envelope of a module message inside a CMD_MODULE_MESSAGE packet: the command byte, the
// module code, the sender's id text, the recipients' id texts and an empty text that ends them,
// then the payload. Ids are decimal texts, each ended by a zero byte.
//
// Reading never leaves the packet: each text must end inside it and within MAX_ID_TEXT bytes, and
// the list must be ended by its empty text; otherwise the envelope is malformed and the message
// is dropped. Nothing is copied: the payload points into the packet.
class ModuleEnvelope {
public:
    // Longest id text accepted ("-2147483648" is eleven bytes; a few blanks of slack).
    static constexpr int MAX_ID_TEXT = 16;

    unsigned char code = 0;
    int sender = 0;
    int recipientCount = 0;
    const unsigned char* payload = nullptr;
    int payloadLength = 0;

    // Reads the whole packet, command byte included. False for a malformed envelope; the fields
    // are then not to be used.
    bool parse(const unsigned char* packet, int length);

    // Appends the envelope (command byte, code, sender, the recipients and the empty text) to an
    // empty packet; the caller appends the payload. With room enough in the packet (see `size`)
    // it allocates nothing.
    static void write(PData& packet, unsigned char code, int sender, const int* recipients,
                      int count);
    // The bytes `write` appends.
    static int size(int sender, const int* recipients, int count);
};
