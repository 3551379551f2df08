/*
 * Tests how a session writes, reads and routes module messages, and the presenter-switch exchange
 * built on them. A written message is an envelope: a lead byte 0x28, one code byte, the sender's
 * party id as decimal text ended by a NUL, each recipient id likewise, a NUL closing the list,
 * then the payload. OfflineSession captures what the session sends and takes packets as if
 * received. ModuleEnvelope parses a packet back into code, sender, recipient count and payload.
 * The presenter tests pass packets between two OfflineSessions through carry, which replaces the
 * sender with the id the test names, as the server would stamp it.
 */
#include "tests/session/moduletesting.h"

#include "runtime/convert.h"
#include "runtime/wakeevent.h"
#include "session/moduleenvelope.h"
#include "session/sessioncommands.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Takes an explicit length so the NUL bytes that end each id stay inside the packet instead of
// cutting it short.
QByteArray raw(const char* bytes, int length) {
    return QByteArray(bytes, length);
}

// --- The envelope on the wire ---

TEST(ModuleEnvelopeWrite, OneRecipientWithoutPayloadIsTheTenByteExample) {
    OfflineSession s;
    s.session.partyId = 12;
    s.session.sendModuleMessage(RESP_BECOME_PRESENTER_OK, 345, nullptr, 0);
    // Traced: 0x28, code 0xe4 (228), "12" and its NUL, the single recipient "345" and its NUL,
    // then the NUL closing the list; no payload follows, so ten bytes in all.
    EXPECT_EQ(s.sent.hex(), QStringList{"28 e4 31 32 00 33 34 35 00 00"});
    // What is recorded waits to go out.
    EXPECT_TRUE(s.session.controlChannel.hasDataToSend());
}

// Notes, for each control packet recorded, whether the session thread had been woken for it yet.
class WakeAtRecord : public NullSessionRecorder {
public:
    explicit WakeAtRecord(WakeEvent& wake) : wake(wake) {}
    bool onControlData(const unsigned char*, int, unsigned short) override {
        woken.push_back(wake.clear());
        return true;
    }
    WakeEvent& wake;
    std::vector<bool> woken;
};

// A message is recorded while the channel takes it, before the session thread is woken to write
// it: whatever answers it is recorded after it, however quickly the answer comes.
TEST(ModuleEnvelopeWrite, IsRecordedBeforeTheSessionThreadIsWokenForIt) {
    WakeEvent wake;
    WakeAtRecord recorder(wake);
    OfflineSession s;
    s.session.partyId = 12;
    s.session.controlChannel.setWakeEvent(&wake);
    s.session.setRecorder(&recorder);
    const std::function<void()> sends[] = {
        [&] { s.session.sendModuleMessage(MM_CHAT_DATA_SEND, 345, nullptr, 0); },
        [&] { s.session.sendBecomePresenterRequest(345, true); },
    };
    for (const auto& send : sends) {
        // Emptied for each send so that exactly one recorded packet is expected per message.
        recorder.woken.clear();
        send();
        // One packet was recorded, and the wake was not yet set when it was.
        EXPECT_EQ(recorder.woken, std::vector<bool>{false});
        // The wake is set afterwards, so the session thread was woken only once the message was on
        // record.
        EXPECT_TRUE(wake.clear()) << "the message did not wake the session thread";
    }
    // Both are detached before the test body ends, leaving the session with no pointer to the
    // recorder or the wake.
    s.session.setRecorder(nullptr);
    s.session.controlChannel.setWakeEvent(nullptr);
}

TEST(ModuleEnvelopeWrite, ListsEmptyListsAndNullRecipients) {
    LogCapture log;
    OfflineSession s;
    s.session.partyId = -7;
    const unsigned char payload[] = {'h', 'i'};
    Array<int, int> three;
    three.append(3);
    three.append(10);
    three.append(2);
    // Three recipients are written in list order, each as text with its own NUL, before the
    // payload "hi".
    s.session.sendModuleMessage(MM_CHAT_DATA_SEND, three, payload, 2);
    Array<int, int> none;
    // An empty list still goes out: the sender's NUL is followed straight by the closing NUL, then
    // the payload.
    s.session.sendModuleMessage(MM_CHAT_DATA_SEND, none, payload, 2);
    Array<int, int> withZero;
    withZero.append(0);
    withZero.append(-4);
    // A zero recipient is still written as "0", and -4 keeps its minus sign as text.
    s.session.sendModuleMessage(MM_GROUP_CHAT_ALLOWED, withZero, nullptr, 0);
    // The single-id overload with id 0 writes the list "0" and no payload bytes, since the length
    // given is 0.
    s.session.sendModuleMessage(MM_GROUP_CHAT_ALLOWED, 0, payload, 0);
    EXPECT_EQ(s.sent.hex(), (QStringList{
                                "28 3d 2d 37 00 33 00 31 30 00 32 00 00 68 69",
                                "28 3d 2d 37 00 00 68 69",
                                "28 3e 2d 37 00 30 00 2d 34 00 00",
                                "28 3e 2d 37 00 30 00 00",
                            }));
    EXPECT_EQ(log.count("SessionCommunicator::sendModuleMessage:Empty recipients list!"), 1);
    // All four packets above are written even though these log lines are produced.
    EXPECT_EQ(log.count("SessionCommunicator::sendModuleMessage: NULL recipientID!"), 3);
}

// --- Reading the envelope ---

TEST(ModuleEnvelopeParse, ValidAndMalformedEnvelopes) {
    struct Case {
        QByteArray packet;
        bool valid;
        int code, sender, recipients;
        QByteArray payload;
    };
    // Each case gives the packet, whether parse accepts it, and for accepted ones the code,
    // sender, recipient count and payload bytes. A payload may hold NULs, an empty sender text
    // reads 0, and "-2147483648" is accepted as INT_MIN.
    const Case cases[] = {
        {raw("\x28\xe4"
             "12\0"
             "345\0\0",
             10),
         true, 228, 12, 1, ""},
        {raw("\x28\x3d"
             "5\0"
             "1\0"
             "22\0"
             "333\0\0"
             "abc",
             17),
         true, 61, 5, 3, "abc"},
        {raw("\x28\x3d"
             "5\0\0"
             "x\0y",
             8),
         true, 61, 5, 0, QByteArray("x\0y", 3)},
        {raw("\x28\x3d"
             "-2147483648\0\0",
             15),
         true, 61, INT_MIN, 0, ""},
        {raw("\x28\x3d"
             "\0\0",
             4),
         true, 61, 0, 0, ""},
        // Cut short: no sender end, no list end, nothing after the code.
        {raw("\x28\x3d"
             "12",
             4),
         false, 0, 0, 0, ""},
        {raw("\x28\x3d"
             "12\0"
             "3\0",
             7),
         false, 0, 0, 0, ""},
        {raw("\x28\x3d"
             "12\0",
             5),
         false, 0, 0, 0, ""},
        {raw("\x28\x3d", 2), false, 0, 0, 0, ""},
        {raw("\x28", 1), false, 0, 0, 0, ""},
        // An id text longer than any id runs past the bound.
        {raw("\x28\x3d"
             "12345678901234567890\0\0",
             24),
         false, 0, 0, 0, ""},
        {raw("\x28\x3d"
             "1\0"
             "99999999999999999999999\0\0",
             29),
         false, 0, 0, 0, ""},
    };
    // parse needs the sender's NUL, each recipient's NUL and the closing NUL; a packet cut before
    // the list is closed is rejected, as is an id text of 20 or more digits.
    for (const Case& c : cases) {
        ModuleEnvelope envelope;
        const bool valid = envelope.parse(reinterpret_cast<const unsigned char*>(c.packet.data()),
                                          c.packet.size());
        EXPECT_EQ(valid, c.valid) << c.packet.toHex().constData();
        // Fields are compared only when both the result and the expectation say valid; a mismatch
        // in validity is already reported above.
        if (!valid || !c.valid)
            continue;
        EXPECT_EQ(envelope.code, c.code);
        EXPECT_EQ(envelope.sender, c.sender);
        EXPECT_EQ(envelope.recipientCount, c.recipients);
        EXPECT_EQ(
            QByteArray(reinterpret_cast<const char*>(envelope.payload), envelope.payloadLength),
            c.payload)
            << c.packet.toHex().constData();
    }
}

TEST(ModuleEnvelopeParse, MalformedReceivedMessageIsDroppedWithOneLine) {
    LogCapture log;
    OfflineSession s;
    // This list is never closed, and the next packet stops inside the sender text; each is dropped
    // before any listener call, with one log line.
    s.receive(raw("\x28\x3d"
                  "12\0"
                  "3\0",
                  7));
    s.receive(raw("\x28\xe6"
                  "12",
                  4));
    EXPECT_TRUE(s.listener.calls().isEmpty());
    EXPECT_EQ(log.count("SessionCommunicator::onRawModuleMessage: malformed module message"), 2);
}

// --- Routing of received codes ---

TEST(ModuleRouting, CodesReachTheListenerAndTheManagers) {
    struct Case {
        int code;
        QByteArray payload;
        QStringList managers;
        QStringList calls;
    };
    // Names and paths are written as four hex digits per character: "0062" comes out as b and
    // "002F0074" as /t, and the empty time comes out as 0.
    const QByteArray offer(
        "<xml><files><file name=\"0061002E007400780074\" path=\"002F0074\" size=\"12\" "
        "time=\"20260101120000\"/><file name=\"0062\" path=\"002F\" size=\"0\" "
        "time=\"\"/></files></xml>");
    // The acceptance makes the sending manager send from path_file_name to save_file_name, here
    // /t/a to /d/a.
    const QByteArray accepted("<xml file_name=\"0061\" path_file_name=\"002F0074002F0061\" "
                              "save_file_name=\"002F0064002F0061\" screen_name=\"0041\" "
                              "file_time=\"20260101120000\"/>");
    // Each case gives code, payload, the file-manager calls it should cause and the listener
    // calls. Codes up to 223 reach onModuleMessage and 224 to 255 reach onSysModuleMessage, each
    // with sender and payload length; codes 230 to 239 also reach a file manager first.
    const Case cases[] = {
        {61, "hi", {}, {"onModuleMessage 9 61 2"}},
        // Below the system codes, even the reconnection marker is a user code.
        {223, "", {}, {"onModuleMessage 9 223 0"}},
        {224, "abcd", {}, {"onSysModuleMessage 9 224 4"}},
        {225, "", {}, {"onSysModuleMessage 9 225 0"}},
        {230,
         offer,
         {QStringLiteral("receive offer 9 [a.txt|/t|12|%1, b|/|0|0]")
              .arg(Convert::str2time("20260101120000"))},
         {QStringLiteral("onSysModuleMessage 9 230 %1").arg(offer.size())}},
        // A missing "files" is an empty offer, still handed on.
        {230, "<xml/>", {"receive offer 9 []"}, {"onSysModuleMessage 9 230 6"}},
        {231,
         accepted,
         {"send file 9 /t/a /d/a"},
         {QStringLiteral("onSysModuleMessage 9 231 %1").arg(accepted.size())}},
        {232, "<xml screen_name=\"0041\"/>", {"send declined 9  A"}, {"onSysModuleMessage 9 232 25"}},
        {233, "k", {"send ack 9 k"}, {"onSysModuleMessage 9 233 1"}},
        {234, "s", {"receive start 9 s"}, {"onSysModuleMessage 9 234 1"}},
        {235, "dd", {"receive data 9 dd"}, {"onSysModuleMessage 9 235 2"}},
        {236, "", {"receive end 9 "}, {"onSysModuleMessage 9 236 0"}},
        {237, "<xml type=\"sending\"/>", {"send cancel 9"}, {"onSysModuleMessage 9 237 21"}},
        {237, "<xml type=\"RECEIVING\"/>", {"receive cancel 9"}, {"onSysModuleMessage 9 237 23"}},
        {237, "<xml type=\"other\"/>", {}, {"onSysModuleMessage 9 237 19"}},
        {238, "", {"receive resume 9 "}, {"onSysModuleMessage 9 238 0"}},
        {239, "r", {"send resume 9 r"}, {"onSysModuleMessage 9 239 1"}},
        {240, "", {}, {"onSysModuleMessage 9 240 0"}},
        {255, "", {}, {"onSysModuleMessage 9 255 0"}},
    };
    // For code 237 the type is matched without regard to case ("sending" and "RECEIVING" both
    // match), and an unknown type reaches no manager.
    for (const Case& c : cases) {
        OfflineSession s;
        // Sender 9 with three recipients; the recipients change none of the expected calls.
        s.receive(OfflineSession::envelope(c.code, 9, {4, 5, 6}, c.payload));
        EXPECT_EQ(s.managers.all(), c.managers) << c.code;
        EXPECT_EQ(s.listener.calls(), c.calls) << c.code;
    }
}

// Each file code logs its own name; only the data code adds the payload size, 3 for "xyz".
TEST(ModuleRouting, FileCodesWriteTheirDebugLines) {
    LogCapture log;
    OfflineSession s;
    for (int code = 230; code <= 239; ++code)
        s.receive(OfflineSession::envelope(code, 9, {1}, "xyz"));
    for (const char* line :
         {"R: MM_REQ_FILE_SEND", "R: MM_RESP_FILE_SEND_OK", "R: MM_RESP_FILE_SEND_NO",
          "R: MM_FILE_SEND_ACK", "R: MM_FILE_SEND_START", "R: MM_FILE_SEND_DATA size 3",
          "R: MM_FILE_SEND_END", "R: MM_FILE_SEND_CANCEL", "R: MM_FILE_SEND_RESUME_REQ",
          "R: MM_FILE_SEND_RESUME_RESP"})
        EXPECT_TRUE(log.contains(QString::fromLatin1(line))) << line;
}

// --- The presenter switch ---

class PresenterSwitch : public ::testing::Test {
protected:
    // Two separate sessions; only the asker has a screen name, which its request carries.
    PresenterSwitch() {
        asker.session.partyId = 12;
        asker.session.screenName = QStringLiteral("Ann");
        asked.session.partyId = 345;
    }
    // Carries the last packet `from` sent to `to`, with the sender stamped as `stamp`.
    static void carry(OfflineSession& from, OfflineSession& to, int stamp) {
        // Takes the packet the sender just wrote, parses it and rebuilds it with the stamp as
        // sender and the receiver's own id as sole recipient, so the stamp, not the sending
        // session's id, decides who it is from.
        QByteArray packet = from.sent.packets().last();
        ModuleEnvelope envelope;
        ASSERT_TRUE(envelope.parse(reinterpret_cast<const unsigned char*>(packet.constData()),
                                   packet.size()));
        to.receive(OfflineSession::envelope(
            envelope.code, stamp, {to.session.partyId},
            QByteArray(reinterpret_cast<const char*>(envelope.payload), envelope.payloadLength)));
    }
    OfflineSession asker;
    OfflineSession asked;
};

TEST_F(PresenterSwitch, RequestAndAcceptance) {
    asker.session.sendBecomePresenterRequest(345, true);
    // The asker remembers whom it asked until an answer or a withdrawal clears it.
    EXPECT_EQ(asker.session.becomePresenterTargetId, 345);
    const QByteArray request = asker.sent.packets().last();
    // The payload is XML with the remote-control flag, the asker's id and its hex-encoded name
    // "Ann", followed by a closing NUL.
    const QByteArray expected =
        QByteArray("\x28\xe2"
                   "12\0"
                   "345\0\0",
                   10) +
        QByteArray("<xml remote_control=\"yes\"><sender id=\"12\" name=\"0041006E006E\"/></xml>") +
        QByteArray(1, '\0');
    EXPECT_EQ(request, expected);

    carry(asker, asked, 12);
    // Length 70 is the 69 characters of the XML plus its NUL; the flag true shows as 1.
    EXPECT_EQ(asked.listener.calls(),
              (QStringList{"onAskBecomePresenter 12 Ann 1", "onSysModuleMessage 12 226 70"}));
    EXPECT_EQ(asked.session.becomePresenterSenderId, 12);

    asked.session.sendBecomePresenterOK();
    EXPECT_EQ(asked.sent.hex().last(), QStringLiteral("28 e4 33 34 35 00 31 32 00 00"));
    // Accepting answers the remembered asker, 12, and clears that memory.
    EXPECT_EQ(asked.session.becomePresenterSenderId, 0);
    carry(asked, asker, 345);
    EXPECT_TRUE(asker.listener.has("onBecomePresenterOK"));
    EXPECT_EQ(asker.session.becomePresenterTargetId, 0);

    // Answering again: nobody is waiting.
    LogCapture log;
    // With no asker remembered, a second OK writes nothing and only logs.
    const int before = asked.sent.packets().size();
    asked.session.sendBecomePresenterOK();
    EXPECT_EQ(asked.sent.packets().size(), before);
    EXPECT_TRUE(log.contains("SessionCommunicator::sendBecomePresenterOK to NULL"));
}

TEST_F(PresenterSwitch, RefusalCarriesReasonCodeAndDescription) {
    asker.session.sendBecomePresenterRequest(345, false);
    carry(asker, asked, 12);
    EXPECT_TRUE(asked.listener.has("onAskBecomePresenter 12 Ann 0"));
    // The refusal uses code 0xe5 and carries the reason code and text in XML.
    asked.session.sendBecomePresenterDenied(2, "Deny");
    const QByteArray refusal = asked.sent.packets().last();
    EXPECT_EQ(refusal, QByteArray("\x28\xe5"
                                  "345\0"
                                  "12\0\0",
                                  10) +
                           QByteArray("<xml><reason code=\"2\" descr=\"Deny\"/></xml>") +
                           QByteArray(1, '\0'));
    carry(asked, asker, 345);
    EXPECT_TRUE(asker.listener.has("onBecomePresenterDenied 2 Deny"));
    EXPECT_EQ(asker.session.becomePresenterTargetId, 0);

    LogCapture log;
    // The asker was already answered, so this refusal also finds nobody and is only logged.
    asked.session.sendBecomePresenterDenied(1, nullptr);
    EXPECT_TRUE(log.contains("SessionCommunicator::sendBecomePresenterDenied to NULL"));
}

TEST_F(PresenterSwitch, WithdrawalReachesTheAskedParticipant) {
    asker.session.sendBecomePresenterRequest(345, false);
    carry(asker, asked, 12);
    asker.session.cancelBecomePresenterRequest();
    // The withdrawal is an empty envelope, code 0xe3, from the asker to the one it asked.
    EXPECT_EQ(asker.sent.hex().last(), QStringLiteral("28 e3 31 32 00 33 34 35 00 00"));
    EXPECT_EQ(asker.session.becomePresenterTargetId, 0);
    carry(asker, asked, 12);
    EXPECT_TRUE(asked.listener.has("onCancelBecomePresenter"));
    EXPECT_EQ(asked.session.becomePresenterSenderId, 0);
}

// The sender of the envelope is stamped by the server: a request naming somebody else, an answer
// from a participant that was not asked and a cancel from one that did not ask (before or after
// the yes) are dropped, and reach no listener call at all.
TEST_F(PresenterSwitch, SpoofedMessagesAreDropped) {
    LogCapture log;
    asker.session.sendBecomePresenterRequest(345, false);
    // Stamp 77 disagrees with id 12 inside the request, so it is dropped and no asker is
    // remembered.
    carry(asker, asked, 77); // the record says 12, the server says 77
    EXPECT_TRUE(asked.listener.calls().isEmpty());
    EXPECT_EQ(asked.session.becomePresenterSenderId, 0);

    carry(asker, asked, 12);
    ASSERT_EQ(asked.session.becomePresenterSenderId, 12);
    // With 12's request pending, a cancel stamped 77 leaves it in place.
    asked.receive(OfflineSession::envelope(REQ_CANCEL_BECOME_PRESENTER, 77, {345}));
    EXPECT_FALSE(asked.listener.has("onCancelBecomePresenter"));
    EXPECT_EQ(asked.session.becomePresenterSenderId, 12);

    // After the yes, only the accepted asker may still withdraw.
    asked.session.sendBecomePresenterOK();
    // After the OK, the accepted id 12 is what a cancel must match.
    asked.receive(OfflineSession::envelope(REQ_CANCEL_BECOME_PRESENTER, 77, {345}));
    EXPECT_FALSE(asked.listener.has("onCancelBecomePresenter"));
    EXPECT_EQ(asked.session.becomePresenterAcceptedId, 12);
    asked.receive(OfflineSession::envelope(REQ_CANCEL_BECOME_PRESENTER, 12, {345}));
    EXPECT_TRUE(asked.listener.has("onCancelBecomePresenter"));
    EXPECT_EQ(asked.session.becomePresenterAcceptedId, 0);

    // The asker waits on 345, so an OK or refusal stamped 77 or 0 is dropped and the target stays
    // set.
    for (int code : {RESP_BECOME_PRESENTER_OK, RESP_BECOME_PRESENTER_DENIED})
        for (int sender : {77, 0})
            asker.receive(
                OfflineSession::envelope(code, sender, {12}, "<xml><reason code=\"1\"/></xml>"));
    EXPECT_TRUE(asker.listener.calls().isEmpty());
    EXPECT_EQ(asker.session.becomePresenterTargetId, 345);
    // Seven drops: the request stamped 77, the two cancels from 77 and the four answers.
    EXPECT_EQ(log.count("dropped"), 7);

    // With nothing asked, an answer from anybody is dropped.
    OfflineSession idle;
    // With no target remembered, even a stamp of 0 does not match.
    idle.receive(OfflineSession::envelope(RESP_BECOME_PRESENTER_OK, 0, {1}));
    EXPECT_TRUE(idle.listener.calls().isEmpty());
}

TEST_F(PresenterSwitch, EmptyRequestFromParticipantZeroIsTakenAsTheRecordSays) {
    // The record's missing id reads 0, which equals a sender text of "0".
    asked.receive(OfflineSession::envelope(REQ_ASK_BECOME_PRESENTER, 0, {345}, "garbage"));
    // "garbage" yields no name and flag 0, and the length is its 7 bytes.
    EXPECT_EQ(asked.listener.calls(),
              (QStringList{"onAskBecomePresenter 0  0", "onSysModuleMessage 0 226 7"}));
}

} // namespace
