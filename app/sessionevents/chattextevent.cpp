/*
 * Decodes a chat payload into a recipient and a text on the session thread, then hands both to the
 * controller when the event is executed.
 */
#include "app/sessionevents/chattextevent.h"

#include "app/sessionevents/participantmessages.h"
#include "app/controller/vesk.h"

ChatTextEvent::ChatTextEvent(int sender, const char* payload, int length) : sender(sender) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(payload);
    // For a null or too-short payload, the recipient stays 0 and the text stays empty.
    if (!bytes || length <= 4)
        return;
    qint32 number = 0;
    ParticipantMessages::readNumber(bytes, length, number);
    recipient = number;
    text = ParticipantMessages::readUtf16Text(bytes + 4, length - 4);
}

void ChatTextEvent::executeEvent() {
    if (const QSharedPointer<Vesk> controller = Vesk::existingInstance())
        controller->onChatText(text, recipient);
}
