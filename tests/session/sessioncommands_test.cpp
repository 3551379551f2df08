/*
 * Checks that SessionCommands turns a packet's leading byte into a readable command name for the
 * control, module and screen tables. It also covers unknown codes, module messages named by their
 * second byte, and null or empty packets. A helper builds packets from byte lists. Each
 * table-driven test pairs a code with the exact expected string and tags any failure with that
 * code.
 */
#include "session/pdata.h"
#include "session/sessioncommands.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Builds a fresh PData and appends the bytes in order. An empty list yields an empty packet, which
// the last test relies on.
QSharedPointer<PData> packet(std::initializer_list<unsigned char> bytes) {
    QSharedPointer<PData> made = QSharedPointer<PData>::create();
    for (unsigned char byte : bytes)
        made->append(byte);
    return made;
}

// One row of a name table: a command byte and the exact string expected for it.
struct NameCase {
    unsigned char code;
    const char* name;
};

} // namespace

TEST(SessionCommands, ControlNames) {
    const NameCase cases[] = {
        {0, "NO_COMMAND"},
        {1, "REQ_CONTROL_PING"},
        {2, "REQ_CONTROL_PING"},
        {9, "RESP_SESSION_END"},
        {12, "NOTIFY_PRESENTER_MOUSE_READY"},
        {13, "Unknown control command ID: 13"},
        {28, "NOTIFY_REMOTE_CONTROL_STOPPED"},
        {32, "REQ_DISCONNECT_VIEWER"},
        {54, "REQ_DISCONNECT_EXT_VIEWER"},
        {68, "NOTIFY_SESSION_EXPIRE_TIME"},
        {69, "Unknown control command ID: 69"},
        {75, "RESP_STOP_PRESENTER_OK"},
        {80, "REQ_RECONNECT_ANOTHER_SERVER"},
        {82, "RESP_FLUSH"},
        {83, "Unknown control command ID: 83"},
        {255, "SYS_MODULE_MESSAGES_END"},
    };
    // The trailing bytes 1 and 2 show that, for these codes, bytes after the first do not change
    // the control name.
    for (const NameCase& c : cases)
        EXPECT_EQ(SessionCommands::getMsgCmdControl(packet({c.code, 1, 2})), c.name) << int(c.code);
}

TEST(SessionCommands, ModuleMessagesAreNamedByTheirSecondByte) {
    // A lone module-message byte still gets the prefix. With no second byte the suffix is empty,
    // matching getMsgCmdModule returning "" below.
    EXPECT_EQ(SessionCommands::getMsgCmdControl(packet({40})), "CMD_MODULE_MESSAGE:");
    EXPECT_EQ(SessionCommands::getMsgCmdControl(packet({40, 61, 0})),
              "CMD_MODULE_MESSAGE:MM_CHAT_DATA_SEND");
    EXPECT_EQ(SessionCommands::getMsgCmdControl(packet({40, 8})),
              "CMD_MODULE_MESSAGE:Unknown module command ID: 8");
    EXPECT_EQ(SessionCommands::getMsgCmdModule(packet({40})), "");
    // Given a packet, getMsgCmdModule names the second byte, here 225, not the leading 40.
    EXPECT_EQ(SessionCommands::getMsgCmdModule(packet({40, 225})), "RESP_MOUSE_CURSOR");
}

TEST(SessionCommands, ModuleNames) {
    const NameCase cases[] = {
        {0, "Unknown module command ID: 0"},
        {1, "MM_NOTIFY_SHOW"},
        {7, "MM_RESP_WATCH_CONTROL_ALREADY_CONFIRMED"},
        {8, "Unknown module command ID: 8"},
        {23, "MM_CONFIRM_SESSION_SETTINGS"},
        {70, "MM_REMOTE_KEYBOARD_COMBINATIONS"},
        {75, "RESP_SWITCH_PRESENTER_NOT_SUPPORTED or MM_PARTICIPANT_COLOR"},
        {84, "Unknown module command ID: 84"},
        {88, "MM_RECORDING_IN_PROGRESS"},
        {93, "MM_TELCO_ENDED_RECEIVED"},
        {223, "CHANNEL_RECONNECTED"},
        {224, "REQ_MOUSE_CURSOR"},
        {229, "RESP_BECOME_PRESENTER_DENIED"},
        {239, "MM_FILE_SEND_RESUME_RESP"},
        {240, "Unknown module command ID: 240"},
    };
    // This overload takes the code itself rather than a packet.
    for (const NameCase& c : cases)
        EXPECT_EQ(SessionCommands::getMsgCmdModule(c.code), c.name) << int(c.code);
    // Counts every byte value for which moduleName returns a non-null name. 58 codes are named,
    // and code 75 carries two names joined by "or".
    int named = 0;
    for (int code = 0; code < 256; ++code)
        named += SessionCommands::moduleName(static_cast<unsigned char>(code)) != nullptr;
    EXPECT_EQ(named, 58) << "one of them under two names";
}

// The characters '0' to '2' (48 to 50) are pause kinds. '3' is 51 and unknown, so its message
// shows the decimal value 51.
TEST(SessionCommands, ScreenNamesIncludeThePauseKinds) {
    const NameCase cases[] = {
        {224, "REQ_SCREEN_PING"},
        {225, "RESP_SCREEN_PONG"},
        {227, "REQ_SCREEN_UPDATES"},
        {228, "Unknown screen command ID: 228"},
        {233, "RESP_SCREEN_INFO"},
        {238, "RESP_SCREEN_PAUSE"},
        {241, "RESP_SCREEN_FLUSH"},
        {242, "Unknown screen command ID: 242"},
        {'0', "PAUSE_MANUAL"},
        {'1', "PAUSE_VISTA"},
        {'2', "PAUSE_NO_PRESENTER"},
        {'3', "Unknown screen command ID: 51"},
        {1, "Unknown screen command ID: 1"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(SessionCommands::getMsgCmdScreen(packet({c.code})), c.name) << int(c.code);
}

TEST(SessionCommands, NullAndEmptyPacketsHaveNoName) {
    // A default-constructed QSharedPointer is null, and each getter returns an empty string for
    // it, as for an empty packet.
    const QSharedPointer<PData> none;
    EXPECT_EQ(SessionCommands::getMsgCmdControl(none), "");
    EXPECT_EQ(SessionCommands::getMsgCmdModule(none), "");
    EXPECT_EQ(SessionCommands::getMsgCmdScreen(none), "");
    EXPECT_EQ(SessionCommands::getMsgCmdControl(packet({})), "");
    EXPECT_EQ(SessionCommands::getMsgCmdScreen(packet({})), "");
}
