/*
 * Maps the command bytes of session packets to their enumerator names for log lines. Each of the
 * three Entry lists is turned into a 256-slot table indexed by the byte. The table is built once,
 * on the first call of its look-up function, and slots no entry lists stay null. The getMsgCmd
 * functions check the packet's length before reading byte 0 or byte 1. They fall back to an
 * "Unknown … ID: n" text, and a control packet carrying CMD_MODULE_MESSAGE gets its module name
 * appended.
 */
#include "session/sessioncommands.h"

#include "session/pdata.h"

#include <array>

namespace {

// Pairs a command byte with the text printed for it.
struct Entry {
    unsigned char code;
    const char* name;
};

using NameTable = std::array<const char*, 256>;

// The array is value-initialised, so all 256 slots start null and only listed codes get a name.
// When two entries share a code, the later one wins. Because the code is an unsigned char, the
// index always lies in 0..255.
template <size_t N> NameTable makeTable(const Entry (&entries)[N]) {
    NameTable table{};
    for (const Entry& entry : entries)
        table[entry.code] = entry.name;
    return table;
}

// Stringises the enumerator, so the text is exactly the identifier; for example NAMED(REQ_FLUSH)
// gives {81, "REQ_FLUSH"}.
#define NAMED(code)                                                                                \
    { code, #code }

const Entry kControl[] = {
    NAMED(NO_COMMAND),
    NAMED(REQ_CONTROL_PING),
    {RESP_CONTROL_PONG, "REQ_CONTROL_PING"},
    NAMED(REQ_INIT_ORGANIZER),
    NAMED(RESP_INIT_ORGANIZER_OK),
    NAMED(RESP_INIT_ORGANIZER_DENIED),
    NAMED(REQ_PARTICIPANT_LEAVE),
    NAMED(RESP_PARTICIPANT_LEAVE),
    NAMED(REQ_SESSION_END),
    NAMED(RESP_SESSION_END),
    NAMED(REQ_MOUSE_INFO),
    NAMED(RESP_MOUSE_INFO),
    NAMED(NOTIFY_PRESENTER_MOUSE_READY),
    NAMED(REQ_START_REMOTE_CONTROL),
    NAMED(REQ_STOP_REMOTE_CONTROL),
    NAMED(REQ_REMOTE_CONTROL_INFO),
    NAMED(RESP_REMOTE_CONTROL_INFO_OK),
    NAMED(REQ_ASK_REMOTE_CONTROL),
    NAMED(RESP_REMOTE_CONTROL_DENIED),
    NAMED(NOTIFY_REMOTE_CONTROL_STOPPED),
    NAMED(REQ_LOCK_SESSION),
    NAMED(REQ_UNLOCK_SESSION),
    NAMED(REQ_DISCONNECT_VIEWER),
    NAMED(CMD_MODULE_MESSAGE),
    NAMED(REQ_EXT_VIEWER_JOIN),
    NAMED(RESP_EXT_VIEWER_JOIN_OK),
    NAMED(RESP_EXT_VIEWER_JOIN_DENIED),
    NAMED(NOTIFY_EXT_VIEWER_LEFT),
    NAMED(REQ_DISCONNECT_EXT_VIEWER),
    NAMED(NOTIFY_PARTICIPANT_JOINED),
    NAMED(NOTIFY_PARTICIPANT_LEFT),
    NAMED(NOTIFY_PARTICIPANT_DISCONNECTED),
    NAMED(NOTIFY_PARTICIPANT_RECONNECTED),
    NAMED(NOTIFY_ORGANIZER_INFO),
    NAMED(NOTIFY_PRESENTER_INFO),
    NAMED(NOTIFY_VIEWER_CLICK),
    NAMED(NOTIFY_SWITCH_ORGANIZER),
    NAMED(NOTIFY_SESSION_EXPIRE_TIME),
    NAMED(REQ_STOP_PRESENTER),
    NAMED(RESP_STOP_PRESENTER_OK),
    NAMED(REQ_START_PRESENTER),
    NAMED(RESP_START_PRESENTER_OK),
    NAMED(RESP_START_PRESENTER_FAIL),
    NAMED(REQ_RECONNECT_ANOTHER_SERVER),
    NAMED(REQ_FLUSH),
    NAMED(RESP_FLUSH),
    NAMED(SYS_MODULE_MESSAGES_END),
};

// Code 75 has two enumerators, so it is listed once with both names joined in its text. A second
// NAMED entry would simply overwrite the first in makeTable.
const Entry kModule[] = {
    NAMED(MM_NOTIFY_SHOW),
    NAMED(MM_REQ_WATCH),
    NAMED(MM_REQ_WATCH_CONTROL),
    NAMED(MM_RESP_WATCH_CONTROL_OK),
    NAMED(MM_RESP_WATCH_CONTROL_NO),
    NAMED(MM_RESP_WATCH_CONTROL_NO_CONTROL),
    NAMED(MM_RESP_WATCH_CONTROL_ALREADY_CONFIRMED),
    NAMED(MM_CLIPBOARD_DATA),
    NAMED(MM_SESSION_SETTINGS),
    NAMED(MM_CHANGE_SESSION_SETTINGS),
    NAMED(MM_CONFIRM_SESSION_SETTINGS),
    NAMED(MM_URL_PUSH),
    NAMED(MM_CHAT_DATA_SEND),
    NAMED(MM_GROUP_CHAT_ALLOWED),
    NAMED(MM_GROUP_CHAT_DISALLOWED),
    NAMED(MM_CHECK_GROUP_CHAT_STATUS),
    NAMED(MM_EMOTION_STATUS_SEND),
    NAMED(MM_PARTICIPANT_RENAMED),
    NAMED(MM_ASK_FOR_REMOTE_CONTROL),
    NAMED(MM_REMOTE_CONTROL_SET_ICON),
    NAMED(MM_CALL_INFO),
    NAMED(MM_REMOTE_KEYBOARD_COMBINATIONS),
    NAMED(MM_WHITEBOARD_VIEWER_ENABLE),
    NAMED(MM_WHITEBOARD_VIEWER_DISABLE),
    NAMED(MM_WHITEBOARD_GOBJECT_SEND),
    NAMED(MM_WHITEBOARD_POINTER_NEW),
    {MM_PARTICIPANT_COLOR, "RESP_SWITCH_PRESENTER_NOT_SUPPORTED or MM_PARTICIPANT_COLOR"},
    NAMED(MM_COMPANY_LOGO),
    NAMED(MM_SESSION_LOCKED),
    NAMED(MM_SESSION_UNLOCKED),
    NAMED(MM_NEW_PARTICIPANT_COLOR),
    NAMED(MM_AUDIO_STATUS_SEND),
    NAMED(MM_AUDIO_COMMAND_SEND),
    NAMED(MM_AUDIO_REMOTE_QUERY_SEND),
    NAMED(MM_AUDIO_REMOTE_RESPONSE_SEND),
    NAMED(MM_RECORDING_STARTED),
    NAMED(MM_RECORDING_IN_PROGRESS),
    NAMED(MM_TELCO_STARTED_SEND),
    NAMED(MM_TELCO_STARTED_RECEIVED),
    NAMED(MM_TELCO_ENDED_SEND),
    NAMED(MM_TELCO_ENDED_RECEIVED),
    NAMED(CHANNEL_RECONNECTED),
    NAMED(REQ_MOUSE_CURSOR),
    NAMED(RESP_MOUSE_CURSOR),
    NAMED(REQ_ASK_BECOME_PRESENTER),
    NAMED(REQ_CANCEL_BECOME_PRESENTER),
    NAMED(RESP_BECOME_PRESENTER_OK),
    NAMED(RESP_BECOME_PRESENTER_DENIED),
    NAMED(MM_REQ_FILE_SEND),
    NAMED(MM_RESP_FILE_SEND_OK),
    NAMED(MM_RESP_FILE_SEND_NO),
    NAMED(MM_FILE_SEND_ACK),
    NAMED(MM_FILE_SEND_START),
    NAMED(MM_FILE_SEND_DATA),
    NAMED(MM_FILE_SEND_END),
    NAMED(MM_FILE_SEND_CANCEL),
    NAMED(MM_FILE_SEND_RESUME_REQ),
    NAMED(MM_FILE_SEND_RESUME_RESP),
};

// The pause kinds are no packet codes, but the screen names look them up in byte 0 as well.
const Entry kScreen[] = {
    NAMED(REQ_SCREEN_PING),
    NAMED(RESP_SCREEN_PONG),
    NAMED(REQ_FULL_SCREEN),
    NAMED(REQ_SCREEN_UPDATES),
    NAMED(RESP_SCREEN_INFO),
    NAMED(RESP_SCREEN_DATA_START),
    NAMED(RESP_SCREEN_DATA_START_END),
    NAMED(RESP_SCREEN_DATA),
    NAMED(RESP_SCREEN_DATA_END),
    NAMED(RESP_SCREEN_PAUSE),
    NAMED(RESP_SCREEN_RESET),
    NAMED(NOTIFY_PRESENTER_SCREEN_READY),
    NAMED(RESP_SCREEN_FLUSH),
    NAMED(PAUSE_MANUAL),
    NAMED(PAUSE_VISTA),
    NAMED(PAUSE_NO_PRESENTER),
};

#undef NAMED

// A null name falls back to the numbered text; for example control code 13, which no entry lists,
// gives "Unknown control command ID: 13".
QString nameOrUnknown(const char* name, const char* unknown, unsigned char code) {
    return name ? QString::fromLatin1(name) : QString::fromLatin1(unknown).arg(code);
}

// False for a null pointer or a packet shorter than bytes, so callers return an empty string
// before indexing items.
bool holds(const QSharedPointer<PData>& packet, int bytes) {
    return packet && packet->data.count >= bytes;
}

} // namespace

const char* SessionCommands::controlName(unsigned char code) {
    // A function-local static, so the table is built once, on first use, with initialisation that
    // C++ makes thread-safe. Each later call is a single array index.
    static const NameTable table = makeTable(kControl);
    return table[code];
}

const char* SessionCommands::moduleName(unsigned char code) {
    static const NameTable table = makeTable(kModule);
    return table[code];
}

const char* SessionCommands::screenName(unsigned char code) {
    static const NameTable table = makeTable(kScreen);
    return table[code];
}

QString SessionCommands::getMsgCmdControl(const QSharedPointer<PData>& packet) {
    if (!holds(packet, 1))
        return QString();
    const unsigned char code = packet->data.items[0];
    // The module name comes from byte 1. A one-byte module packet makes getMsgCmdModule return
    // empty, so the result is "CMD_MODULE_MESSAGE:" with nothing after it.
    if (code == CMD_MODULE_MESSAGE)
        return QStringLiteral("CMD_MODULE_MESSAGE:") + getMsgCmdModule(packet);
    return nameOrUnknown(controlName(code), "Unknown control command ID: %1", code);
}

QString SessionCommands::getMsgCmdModule(const QSharedPointer<PData>& packet) {
    if (!holds(packet, 2))
        return QString();
    // Byte 1 is read only after holds has confirmed at least 2 bytes.
    return getMsgCmdModule(packet->data.items[1]);
}

QString SessionCommands::getMsgCmdModule(unsigned char code) {
    return nameOrUnknown(moduleName(code), "Unknown module command ID: %1", code);
}

QString SessionCommands::getMsgCmdScreen(const QSharedPointer<PData>& packet) {
    if (!holds(packet, 1))
        return QString();
    const unsigned char code = packet->data.items[0];
    // For example, byte 236 gives "RESP_SCREEN_DATA" and byte 5 gives "Unknown screen command ID:
    // 5".
    return nameOrUnknown(screenName(code), "Unknown screen command ID: %1", code);
}
