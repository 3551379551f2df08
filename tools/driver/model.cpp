// Shows the session data model: the participants list, a scheduled session, the dial-in rows
// and an invitation written as an e-mail file.
#include "model/participantsmanager.h"
#include "model/reservationdata.h"
#include "model/telcolist.h"
#include "model/texttemplates.h"
#include "resources/resources.h"
#include "runtime/xmlitem.h"
#include "tools/driver/driverstep.h"

#include <QFile>
#include <cstdio>

namespace {

// Prints the value as UTF-8 bytes, so non-Latin text such as the umlauts in the invitation subject
// reaches the terminal intact, after a label padded to 22 columns.
void show(const char* label, const QString& value) {
    std::printf("  %-22s %s\n", label, value.toUtf8().constData());
}

void showParticipants() {
    // The list is one shared static object, so the clear() at the end of this function leaves it
    // empty for anything else that runs later in the same driver process.
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    QSharedPointer<ParticipantInfo> ann(new ParticipantInfo(11, "Ann"));
    ann->presenter = true;
    // The features arrive as an XML attribute string; the printed "may chat" answer shows whether
    // setFeatures turned can_chat into the canChat flag.
    ann->setFeatures("<f can_presenter=\"yes\" can_chat=\"yes\"/>");
    QSharedPointer<ParticipantInfo> bob(new ParticipantInfo(12, "Bob"));
    list.addParticipant(ann);
    list.addParticipant(bob);
    // getPresenter() is dereferenced here, so Ann must have been added with presenter set before
    // this line.
    show("participants", QString("%1, %2 viewer(s), presenter %3, Ann may chat: %4")
                             .arg(list.getParticipantsCount())
                             .arg(list.getViewersCount())
                             .arg(list.getPresenter()->name)
                             .arg(ann->canChat ? "yes" : "no"));
    list.clear();
}

void showReservation() {
    XMLItem item;
    // The reply holds a nine-digit key, a duration, a recurrence number and a start stamp followed
    // by a time-zone description, which is the form load() and parseDateTimeStr() are given to
    // read.
    item.parse("<reservation><key>123456789</key><duration>75</duration><recurrence>2</recurrence>"
               "<start_local_time>20260312153000 (UTC+01:00)_Amsterdam,_BerlinUTC+01"
               "</start_local_time></reservation>");
    ReservationData record;
    record.load(item);
    QString date;
    QString time;
    // date and time are filled as out-parameters from the start stamp that load() kept.
    record.parseDateTimeStr(date, time);
    // The unit words are passed in by the caller, so the duration text uses whatever wording is
    // given here; "weekly" is written by this line and is not read from the record.
    show("scheduled session", record.getGUIKey() + ", " + date + " " + time + ", " +
                                  record.getDurationStr("hours", "hour", "min") + ", weekly");
    show("start in UTC", QString::fromLatin1(record.getUTCstarttime().c_str()));
    show("start-time text", QString::fromLatin1(record.makeTimeString().c_str()));
}

void showDialInAndInvitation() {
    Resources::init();
    XMLItem reply;
    // The two entries use different forms, child elements for DE and attributes for CH, so the
    // printout shows how extractInfoFromXML reads each.
    reply.parse("<xml><reason>Success</reason>"
                "<entry><abb>DE</abb><name>Germany</name><num>+49 30 1234567</num></entry>"
                "<entry abb=\"CH\" name=\"Switzerland\" num=\"+41 44 0000000\"/></xml>");
    QSharedPointer<TelcoList> telco = TelcoList::Instance();
    telco->extractInfoFromXML(reply);
    // countryNames and flagPaths are indexed by the same i as phoneNumbers, so all three lists
    // must be at least as long as phoneNumbers.
    for (int i = 0; i < telco->phoneNumbers.size(); ++i)
        show("dial-in", telco->countryNames.at(i) + " " + telco->phoneNumbers.at(i) + "  " +
                            telco->flagPaths.at(i) +
                            (QFile::exists(telco->flagPaths.at(i)) ? " (picture)" : ""));

    QSharedPointer<TextTemplates> templates = TextTemplates::Instance();
    // This sets the language on the shared templates object, so it also replaces any language set
    // earlier in the run.
    templates->setCurrentLanguage("de");
    bool untranslated = false;
    // untranslated is an out-parameter that is filled but not printed.
    QString steps = templates->getInvitationEmailJoiningSteps(true, untranslated);
    steps.replace("<app_name>", "Pandello+");
    steps.replace("<url_join_session>", "https://example.org/join?sid=123456789");
    steps.replace("<url_session_login>", "https://example.org/join");
    steps.replace("<session_key>", "123-456-789");
    // Drops everything from the password start marker to the end marker, plus the newline after
    // it, as for a session without a password.
    steps.remove(QRegExp("<pwd_line_beg>.*<pwd_line_end>\\n"));
    steps.replace("<call_info>", "");
    show("language", templates->getFullNameOfLanguage(false));
    // The subject has non-ASCII letters, and the first eight lines printed below show how the
    // header was written; the file is removed afterwards so none remains.
    const QString path = templates->createEml(QString::fromUtf8("Einladung für Jürgen"), steps);
    show("invitation file", path);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (int i = 0; i < qMin(8, lines.size()); ++i)
            std::printf("    %s\n", lines.at(i).trimmed().constData());
    }
    QFile::remove(path);
}

} // namespace

// Because main matches step names by substring, running the driver with "model" runs this step
// alone.
static DriverStep step("30-model", [] {
    std::printf("session data model\n");
    showParticipants();
    showReservation();
    showDialInAndInvitation();
});
