// Web-service replies read by the session data model: the dial-in list, a scheduler reply item
// and a participant's rights text.
#include "model/participantinfo.h"
#include "model/reservationdata.h"
#include "model/telcolist.h"
#include "runtime/xmlitem.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Feeds up to 64 KiB of arbitrary text to the session model's readers. When the text parses as
// XML, the same item fills a dial-in list and a reservation record, whose time and key methods
// then run. The raw text also goes to a participant's feature parser, whatever the parse gave.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16)
        return 0;
    String text(reinterpret_cast<const char*>(data), static_cast<int>(size));

    XMLItem reply;
    if (reply.parse(text.c_str())) {
        TelcoList list;
        list.extractInfoFromXML(reply);
        const int rows = list.abbreviations.size();
        // Aborts unless all five columns match the abbreviations' count and available is set
        // exactly when there is at least one row.
        if (list.countryNames.size() != rows || list.phoneNumbers.size() != rows ||
            list.flagPaths.size() != rows || list.receivedCountryNames.size() != rows ||
            list.available != (rows > 0))
            std::abort();

        ReservationData record;
        record.load(reply);
        record.makeTimeString();
        record.getUTCstarttime();
        record.getGUIKey();
        QString date;
        QString time;
        record.parseDateTimeStr(date, time);
        record.isToday();
    }

    ParticipantInfo participant;
    participant.setFeatures(text.c_str());
    return 0;
}
