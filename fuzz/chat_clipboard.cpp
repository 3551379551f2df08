// Texts that arrive from peers for the chat and the shared clipboard: a chat text split into its
// colour, header and message, and a clipboard payload decoded from its Text wire form.
#include "app/controller/applicationclipboard.h"
#include "app/controller/vesk.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));

    // The chat text as the listeners read it: UTF-16 units.
    const QString chat = QString::fromUtf16(reinterpret_cast<const char16_t*>(data), int(size / 2));
    QString colour, header, message;
    if (Vesk::splitChatText(chat, colour, header, message)) {
        // The parts are the text, in order: the colour, the digits, then header and message
        // from the first "[" on.
        const int open = chat.indexOf(QLatin1Char('['));
        if (colour.size() != 7 || !chat.startsWith(colour) || open < 7 ||
            chat.mid(open) != header + message ||
            (!header.isEmpty() && !header.startsWith(QLatin1Char('['))))
            std::abort();
    } else if (message != chat || !colour.isEmpty() || !header.isEmpty()) {
        std::abort();
    }

    // The clipboard payload: at most one unit per complete group of four digits (a zero byte
    // ends the wire text).
    const QString text = ApplicationClipboard::decodePayload(bytes);
    if (text.size() > bytes.size() / 4)
        std::abort();
    if (ApplicationClipboard::decodePayload(ApplicationClipboard::encodePayload(text)) != text)
        std::abort();
    return 0;
}
