#pragma once

#include "runtime/polimorfevent.h"

#include <QString>

// A received chat message on its way to the GUI thread: the recipient number the sender put in
// front of it and the text. Made on the session thread from the message's payload.
class ChatTextEvent : public PolimorfEvent {
public:
    // The first four bytes are a big-endian number, the rest UTF-16 up to its zero unit or the
    // payload's end (an odd last byte dropped). A payload of four bytes or fewer has no text:
    // the event then holds an empty text and 0.
    ChatTextEvent(int sender, const char* payload, int length);

    // GUI thread: the controller shows the text.
    void executeEvent() override;

    int getSender() const { return sender; }
    int getRecipient() const { return recipient; }
    const QString& getText() const { return text; }

private:
    int sender;
    int recipient = 0;
    QString text;
};
