#pragma once

#include <QSharedPointer>
#include <QString>

class PData;

// Command codes of the session packets. Byte 0 of a control-channel packet is a control code,
// byte 0 of a screen-channel packet a screen code, and byte 1 of a module message (control code
// CMD_MODULE_MESSAGE) a module code. Module codes from 224 up are system messages that the
// session layer routes itself.

enum ControlCommand : unsigned char {
    NO_COMMAND = 0,
    REQ_CONTROL_PING = 1,
    // The answer to a control ping carries the ping's payload back; the name table calls it
    // REQ_CONTROL_PING as well.
    RESP_CONTROL_PONG = 2,
    REQ_INIT_ORGANIZER = 3,
    RESP_INIT_ORGANIZER_OK = 4,
    RESP_INIT_ORGANIZER_DENIED = 5,
    REQ_PARTICIPANT_LEAVE = 6,
    RESP_PARTICIPANT_LEAVE = 7,
    REQ_SESSION_END = 8,
    RESP_SESSION_END = 9,
    REQ_MOUSE_INFO = 10,
    RESP_MOUSE_INFO = 11,
    NOTIFY_PRESENTER_MOUSE_READY = 12,
    REQ_START_REMOTE_CONTROL = 22,
    REQ_STOP_REMOTE_CONTROL = 23,
    REQ_REMOTE_CONTROL_INFO = 24,
    RESP_REMOTE_CONTROL_INFO_OK = 25,
    REQ_ASK_REMOTE_CONTROL = 26,
    RESP_REMOTE_CONTROL_DENIED = 27,
    NOTIFY_REMOTE_CONTROL_STOPPED = 28,
    REQ_LOCK_SESSION = 30,
    REQ_UNLOCK_SESSION = 31,
    REQ_DISCONNECT_VIEWER = 32,
    CMD_MODULE_MESSAGE = 40,
    REQ_EXT_VIEWER_JOIN = 50,
    RESP_EXT_VIEWER_JOIN_OK = 51,
    RESP_EXT_VIEWER_JOIN_DENIED = 52,
    NOTIFY_EXT_VIEWER_LEFT = 53,
    REQ_DISCONNECT_EXT_VIEWER = 54,
    NOTIFY_PARTICIPANT_JOINED = 60,
    NOTIFY_PARTICIPANT_LEFT = 61,
    NOTIFY_PARTICIPANT_DISCONNECTED = 62,
    NOTIFY_PARTICIPANT_RECONNECTED = 63,
    NOTIFY_ORGANIZER_INFO = 64,
    NOTIFY_PRESENTER_INFO = 65,
    NOTIFY_VIEWER_CLICK = 66,
    NOTIFY_SWITCH_ORGANIZER = 67,
    NOTIFY_SESSION_EXPIRE_TIME = 68,
    REQ_STOP_PRESENTER = 74,
    RESP_STOP_PRESENTER_OK = 75,
    REQ_START_PRESENTER = 76,
    RESP_START_PRESENTER_OK = 77,
    RESP_START_PRESENTER_FAIL = 78,
    REQ_RECONNECT_ANOTHER_SERVER = 80,
    REQ_FLUSH = 81,
    RESP_FLUSH = 82,
    SYS_MODULE_MESSAGES_END = 255,
};

enum ModuleCommand : unsigned char {
    MM_NOTIFY_SHOW = 1,
    MM_REQ_WATCH = 2,
    MM_REQ_WATCH_CONTROL = 3,
    MM_RESP_WATCH_CONTROL_OK = 4,
    MM_RESP_WATCH_CONTROL_NO = 5,
    MM_RESP_WATCH_CONTROL_NO_CONTROL = 6,
    MM_RESP_WATCH_CONTROL_ALREADY_CONFIRMED = 7,
    MM_CLIPBOARD_DATA = 20,
    MM_SESSION_SETTINGS = 21,
    MM_CHANGE_SESSION_SETTINGS = 22,
    MM_CONFIRM_SESSION_SETTINGS = 23,
    MM_URL_PUSH = 60,
    MM_CHAT_DATA_SEND = 61,
    MM_GROUP_CHAT_ALLOWED = 62,
    MM_GROUP_CHAT_DISALLOWED = 63,
    MM_CHECK_GROUP_CHAT_STATUS = 64,
    MM_EMOTION_STATUS_SEND = 65,
    MM_PARTICIPANT_RENAMED = 66,
    MM_ASK_FOR_REMOTE_CONTROL = 67,
    MM_REMOTE_CONTROL_SET_ICON = 68,
    MM_CALL_INFO = 69,
    MM_REMOTE_KEYBOARD_COMBINATIONS = 70,
    MM_WHITEBOARD_VIEWER_ENABLE = 71,
    MM_WHITEBOARD_VIEWER_DISABLE = 72,
    MM_WHITEBOARD_GOBJECT_SEND = 73,
    MM_WHITEBOARD_POINTER_NEW = 74,
    // One code, two names.
    RESP_SWITCH_PRESENTER_NOT_SUPPORTED = 75,
    MM_PARTICIPANT_COLOR = 75,
    MM_COMPANY_LOGO = 76,
    MM_SESSION_LOCKED = 77,
    MM_SESSION_UNLOCKED = 78,
    MM_NEW_PARTICIPANT_COLOR = 79,
    MM_AUDIO_STATUS_SEND = 80,
    MM_AUDIO_COMMAND_SEND = 81,
    MM_AUDIO_REMOTE_QUERY_SEND = 82,
    MM_AUDIO_REMOTE_RESPONSE_SEND = 83,
    MM_RECORDING_STARTED = 87,
    MM_RECORDING_IN_PROGRESS = 88,
    MM_TELCO_STARTED_SEND = 90,
    MM_TELCO_STARTED_RECEIVED = 91,
    MM_TELCO_ENDED_SEND = 92,
    MM_TELCO_ENDED_RECEIVED = 93,
    // Not a module message: the one-byte packet a channel puts on its own receive list when it
    // has been connected again. Never sent.
    CHANNEL_RECONNECTED = 223,
    // System module messages, from here up.
    REQ_MOUSE_CURSOR = 224,
    RESP_MOUSE_CURSOR = 225,
    REQ_ASK_BECOME_PRESENTER = 226,
    REQ_CANCEL_BECOME_PRESENTER = 227,
    RESP_BECOME_PRESENTER_OK = 228,
    RESP_BECOME_PRESENTER_DENIED = 229,
    MM_REQ_FILE_SEND = 230,
    MM_RESP_FILE_SEND_OK = 231,
    MM_RESP_FILE_SEND_NO = 232,
    MM_FILE_SEND_ACK = 233,
    MM_FILE_SEND_START = 234,
    MM_FILE_SEND_DATA = 235,
    MM_FILE_SEND_END = 236,
    MM_FILE_SEND_CANCEL = 237,
    MM_FILE_SEND_RESUME_REQ = 238,
    MM_FILE_SEND_RESUME_RESP = 239,
};

enum ScreenCommand : unsigned char {
    REQ_SCREEN_PING = 224,
    RESP_SCREEN_PONG = 225,
    REQ_FULL_SCREEN = 226,
    REQ_SCREEN_UPDATES = 227,
    RESP_SCREEN_INFO = 233,
    RESP_SCREEN_DATA_START = 234,
    RESP_SCREEN_DATA_START_END = 235,
    RESP_SCREEN_DATA = 236,
    RESP_SCREEN_DATA_END = 237,
    RESP_SCREEN_PAUSE = 238,
    RESP_SCREEN_RESET = 239,
    NOTIFY_PRESENTER_SCREEN_READY = 240,
    RESP_SCREEN_FLUSH = 241,
};

// The byte after RESP_SCREEN_PAUSE: why the presenter's screen is paused.
enum ScreenPauseKind : unsigned char {
    PAUSE_MANUAL = '0',
    PAUSE_VISTA = '1',
    PAUSE_NO_PRESENTER = '2',
};

// Names of the codes as texts, for log lines. No side effects.
class SessionCommands {
public:
    // Name of the control code in byte 0; for CMD_MODULE_MESSAGE "CMD_MODULE_MESSAGE:" followed by
    // the module name of byte 1. Empty for a null or empty packet.
    static QString getMsgCmdControl(const QSharedPointer<PData>& packet);
    // Name of the module code in byte 1; empty for a null packet or one shorter than 2 bytes.
    static QString getMsgCmdModule(const QSharedPointer<PData>& packet);
    static QString getMsgCmdModule(unsigned char code);
    // Name of the screen code in byte 0; the pause kinds are looked up there as well. Empty for a
    // null or empty packet.
    static QString getMsgCmdScreen(const QSharedPointer<PData>& packet);

    // The bare table look-ups; null for a code the table does not list.
    static const char* controlName(unsigned char code);
    static const char* moduleName(unsigned char code);
    static const char* screenName(unsigned char code);
};
