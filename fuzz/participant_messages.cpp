// Payloads of the participant, settings, key-combination and company-logo module messages, as
// any participant could send them, given to the readers the controller uses on them.
//
// Input: a code byte (its value modulo the table below picks the message), then the payload.
#include "app/sessionevents/participantmessages.h"
#include "config/sessionsettings.h"
#include "runtime/xmlitem.h"

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 20))
        return 0;
    static const int codes[] = {21, 22, 65, 66, 68, 69, 70, 75, 76, 79, 80};
    const int code = codes[data[0] % (sizeof(codes) / sizeof(codes[0]))];
    const unsigned char* payload = data + 1;
    const int length = static_cast<int>(size - 1);
    using namespace ParticipantMessages;
    switch (code) {
    case 21:
    case 22: {
        const QByteArray text(reinterpret_cast<const char*>(payload), length);
        XMLItem item;
        if (item.parse(text.constData())) {
            SessionSettings settings;
            settings.load(item);
            (void)settings.asXmlItem();
        }
        break;
    }
    case 65:
    case 80: {
        bool change = false;
        int id = 0;
        int status = 0;
        parseStatus(withoutChangeFlag(readUtf16Text(payload, length), change), id, status);
        break;
    }
    case 66: {
        int id = 0;
        bool change = false;
        QString name;
        parseRename(readUtf16Text(payload, length), id, change, name);
        break;
    }
    case 68:
    case 69:
        (void)readUtf16Text(payload, length);
        break;
    case 70: {
        qint32 number = 0;
        readNumber(payload, length, number);
        break;
    }
    case 75:
    case 79: {
        int id = 0;
        QColor color;
        readColor(payload, length, id, color);
        break;
    }
    case 76: {
        QImage logo;
        if (readLogo(payload, length, logo))
            (void)logoPayload(logo);
        break;
    }
    }
    return 0;
}
