#include "app/controller/vesk.h"

#include "runtime/log.h"
#include "runtime/xmlitem.h"

void Vesk::sendModuleMessage(unsigned char code, int recipientId, const unsigned char* data,
                             int length) {
    // A negative id stands for a participant that was never found; the session server would
    // answer it with an error for the whole channel, so it stops here.
    if (recipientId < 0) {
        logError(QStringLiteral("Vesk::sendModuleMessage: Dropped sending module message: %1, "
                                "invalid recipientID: %2")
                     .arg(code)
                     .arg(recipientId));
        return;
    }
    sessionCommunicator.sendModuleMessage(code, recipientId, data, length);
}

void Vesk::sendModuleMessage(unsigned char code, int recipientId, const XMLItem& item) {
    // One line, leaves as attributes; receivers parse the text up to the payload's end: no
    // terminating zero.
    const String text = item.generate(-1, true);
    sendModuleMessage(code, recipientId, reinterpret_cast<const unsigned char*>(text.c_str()),
                      text.length);
}
