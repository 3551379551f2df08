#pragma once

// The check exchange with a session server's check service, by which a connection configuration
// proves that it carries a session channel: the client sends the selector byte that addresses
// the service, then the probe line (five ASCII letters, CR, LF); a working channel answers with
// the five letters of the probe answer. The session server's side uses the same constants.
struct ChannelProbe {
    static constexpr unsigned char SELECTOR = 0x40;
    static constexpr char LINE[] = "PROBE\r\n";
    static constexpr int LINE_LENGTH = 7;
    static constexpr char ANSWER[] = "ALIVE";
    static constexpr int ANSWER_LENGTH = 5;
};

static_assert(sizeof(ChannelProbe::LINE) == ChannelProbe::LINE_LENGTH + 1, "probe line length");
static_assert(sizeof(ChannelProbe::ANSWER) == ChannelProbe::ANSWER_LENGTH + 1,
              "probe answer length");
