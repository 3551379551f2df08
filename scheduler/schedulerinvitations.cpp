// The scheduled-session list's invitations: the menu with its three actions (an e-mail in the
// user's mail program, the text on the clipboard, a calendar entry) and the invitation text they
// share, filled from the invitation template and the selected session's record.
#include "config/permissions.h"
#include "model/reservationdata.h"
#include "model/texttemplates.h"
#include "runtime/log.h"
#include "scheduler/schedulerservices.h"
#include "scheduler/schedulersessionslist.h"
#include "ui/shell/tools.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QSignalMapper>
#include <QUrl>

namespace {

// The captions in menu order. Each index is both the action's mapper number and its case in
// onMenuInvitationChange, so the order here must match the switch. The macro only marks them for
// translation, and tr() translates them where they are used.
const char* const kInvitationCaptions[3] = {
    QT_TRANSLATE_NOOP("SchedulerSessionsList", "Email Invitation"),
    QT_TRANSLATE_NOOP("SchedulerSessionsList", "Copy Invitation"),
    QT_TRANSLATE_NOOP("SchedulerSessionsList", "Add to Calendar"),
};

// Placeholders of the date and time in the invitation and call-info templates. They are filled
// either one by one with digits or as a whole span by replaceSpan.
const QString kYear = QStringLiteral("<year>");
const QString kMonth = QStringLiteral("<month>");
const QString kDay = QStringLiteral("<day>");
const QString kHour = QStringLiteral("<hour>");
const QString kMinute = QStringLiteral("<minute>");

// The span from `first` to the end of the `last` that follows it becomes `by`; false when the
// two are not there in that order.
bool replaceSpan(QString& text, const QString& first, const QString& last, const QString& by,
                 bool lastAfterFirst) {
    // For "at <hour>:<minute> on" with first "<hour>" and last "<minute>", from is 3 and to is 10.
    // The replaced length is 10 + 8 - 3 = 15, which covers "<hour>:<minute>". A missing `last`
    // gives -1, which is below from, so nothing changes.
    const int from = text.indexOf(first);
    if (from < 0)
        return false;
    // With lastAfterFirst false, `last` is searched from the start of the text. A `last` that
    // stands before `first` then makes to < from, and the text stays as it is.
    const int to = lastAfterFirst ? text.indexOf(last, from) : text.indexOf(last);
    if (to < from)
        return false;
    text.replace(from, to + last.size() - from, by);
    return true;
}

// The number is padded with zeros to at least two digits: 7 becomes "07". Wider numbers are kept
// whole.
QString twoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

// Every action's triggered signal goes to the mapper's no-argument map(), which the cast selects.
// The mapper then emits mappedInt with the action's index, so one slot serves all three. The
// action pointers are stored through `actions` so that retranslation can reach them later.
void SchedulerSessionsList::createInvitationMenuActions() {
    m_invitationMenu = new QMenu(this);
    m_invitationMenu->setObjectName(QStringLiteral("m_invitationMenu"));
    m_invitationMenu->setWindowOpacity(0.99);
    m_invitationMapper = new QSignalMapper(this);
    QAction** actions[3] = {&m_actionEmailInvitation, &m_actionCopyInvitation,
                            &m_actionAddToCalendar};
    const char* const names[3] = {"m_actionEmailInvitation", "m_actionCopyInvitation",
                                  "m_actionAddToCalendar"};
    for (int i = 0; i < 3; ++i) {
        QAction* action = m_invitationMenu->addAction(tr(kInvitationCaptions[i]));
        action->setObjectName(QLatin1String(names[i]));
        connect(action, &QAction::triggered, m_invitationMapper,
                static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
        m_invitationMapper->setMapping(action, i);
        *actions[i] = action;
    }
    connect(m_invitationMapper, &QSignalMapper::mappedInt, this,
            &SchedulerSessionsList::onMenuInvitationChange);
}

// The null checks let this run before the menu has been built.
void SchedulerSessionsList::retranslateInvitationMenu() {
    QAction* actions[3] = {m_actionEmailInvitation, m_actionCopyInvitation, m_actionAddToCalendar};
    for (int i = 0; i < 3; ++i)
        if (actions[i])
            actions[i]->setText(tr(kInvitationCaptions[i]));
}

// The menu opens at the mouse pointer and blocks until it is closed; without a built menu nothing
// happens.
void SchedulerSessionsList::onBtnInvitation() {
    if (m_invitationMenu)
        m_invitationMenu->exec(QCursor::pos());
}

// Indexes outside 0 to 2 are ignored.
void SchedulerSessionsList::onMenuInvitationChange(int menuIndex) {
    switch (menuIndex) {
    case 0:
        onBtnEmailInvitation();
        break;
    case 1:
        onBtnCopyInvitation();
        break;
    case 2:
        onBtnAddToCalendar();
        break;
    default:
        break;
    }
}

// The callers treat a null result as "no row selected" and do nothing.
ReservationData* SchedulerSessionsList::selectedRecord() const {
    return getItemData(getSelectedItemIndex());
}

// A null record gives an empty text. OnInitDialog runs before the member strings for hours,
// minutes, daily and day names are read. The call information is filled in its own block because
// it is inserted into the text only after the text's placeholders are replaced.
QString SchedulerSessionsList::prepareEmailInfo(ReservationData* record, bool withNumbers) {
    if (!record)
        return {};
    OnInitDialog();
    const ReservationData& session = *record;
    TextTemplates& templates = *TextTemplates::Instance();

    // The session ID is the key without hyphens, so "123-456-789" becomes "123456789". The display
    // key comes from getGUIKey.
    QString sessionId = session.key;
    sessionId.remove(QLatin1Char('-'));
    const QString displayKey = session.getGUIKey();
    const QDate date = session.startLocal.date();
    const QTime clock = session.startLocal.time();
    const QString year = QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
    const QString time = startTimeText(session);
    const QString duration = session.getDurationStr(m_strHours, m_strHour, m_strMin);
    // Without all seven day names a weekly session is dated by its first date.
    const bool named = session.isDaily() || (session.isWeekly() && m_dayNames.size() >= 7 &&
                                             date.dayOfWeek() >= 1);
    // A daily session uses the "daily" word. A weekly one with all day names uses the name at
    // dayOfWeek - 1, so Monday (1) reads index 0. Otherwise the word is empty and fillDate does
    // not use it.
    const QString dayWord =
        session.isDaily() ? m_strDaily
                          : (named ? m_dayNames.at(date.dayOfWeek() - 1) : QString());

    const QString partner = SchedulerServices::partnerAddress();
    const QString join = TextTemplates::secureAddress(SchedulerServices::joinAddress());
    // Without a login address, the join address stands in for it.
    QString login = SchedulerServices::loginAddress();
    if (login.isEmpty())
        login = join;

    // When a day word applies, the span from <year> to <day> becomes that word, so
    // "<year>-<month>-<day>" becomes "Tuesday". One-time and unnamed weekly sessions get
    // four-digit year, month and day digits instead. Any other pattern leaves the placeholders as
    // they are.
    const auto fillDate = [&](QString& text) {
        if (named) {
            replaceSpan(text, kYear, kDay, dayWord, false);
        } else if (session.isOneTimeOnly() || session.isWeekly()) {
            text.replace(kYear, year);
            text.replace(kMonth, twoDigits(date.month()));
            text.replace(kDay, twoDigits(date.day()));
        }
    };

    bool untranslated = false;
    QString text = templates.getInvitationTemplate(untranslated);

    // Call information is added only when the record asks for it and the account has the
    // phone-service permission. Otherwise it stays empty and <call_info> is simply removed. The
    // user's own text replaces the template when useExternalCallInfo is set.
    QString callInfo;
    if (session.includeCallInfo &&
        SchedulerServices::granted(Permissions::INTEGRATION_PHONE_SERVICE)) {
        callInfo = session.useExternalCallInfo ? session.callInfo
                                               : templates.getCallInfo(withNumbers, untranslated);
        callInfo.replace(QLatin1String("<session_id>"), sessionId);
        callInfo.replace(QLatin1String("<session_key>"), displayKey);
        callInfo.replace(QLatin1String("<session_password>"), session.password);
        callInfo.replace(QLatin1String("<topic>"), session.topic);
        callInfo.replace(QLatin1String("<url_telco>"),
                         templates.appendUilangToURL(TextTemplates::secureAddress(partner) +
                                                     QStringLiteral("/jump/telco")));
        fillDate(callInfo);
        // Unlike the main text, the call information has no fallback for separate hour and minute
        // placeholders.
        replaceSpan(callInfo, kHour, kMinute, time, true);
    }

    // The join address brings its own <session_password> and <session_id> placeholders, so it must
    // be inserted before the lines that fill them.
    text.replace(QLatin1String("<url_join_session>"),
                 join + QStringLiteral("/?sp=<session_password>&sid=<session_id>"));
    text.replace(QLatin1String("<url_dowload_guide>"),
                 templates.appendUilangToURL(TextTemplates::secureAddress(partner) +
                                             QStringLiteral("/jump/quickguide")));
    text.replace(QLatin1String("<url_product>"), partner);
    text.replace(QLatin1String("<app_name>"), QObject::tr("Pandello+"));
    text.replace(QLatin1String("<session_id>"), sessionId);
    text.replace(QLatin1String("<session_key>"), displayKey);
    // The join address's query carries the password percent-encoded, the steps as typed.
    text.replace(QLatin1String("sp=<session_password>"),
                 QStringLiteral("sp=") + Tools::mailEncode(session.password));
    // This runs after the "sp=" replacement, or it would also fill the query's password unencoded.
    text.replace(QLatin1String("<session_password>"), session.password);
    text.replace(QLatin1String("<topic>"), session.topic);
    text.replace(QLatin1String("<url_session_login>"), login);

    fillDate(text);
    // Without an in-order <hour>…<minute> span, each placeholder gets the two-digit local hour or
    // minute, so 9:05 gives "09" and "05".
    if (!replaceSpan(text, kHour, kMinute, time, true)) {
        text.replace(kHour, twoDigits(clock.hour()));
        text.replace(kMinute, twoDigits(clock.minute()));
    }
    text.replace(QLatin1String("<duration>"), duration);
    // The call information goes in after the text's other placeholders are filled, so those
    // replacements never touch it.
    text.replace(QLatin1String("<call_info>"), callInfo);

    // With no password, the whole span from the begin marker through the end marker is removed.
    // Otherwise the markers are dropped and the end marker becomes a line break, so
    // "<pwd_line_beg>Password: x<pwd_line_end>" becomes "Password: x\n".
    const QString lineBegin = QStringLiteral("<pwd_line_beg>");
    const QString lineEnd = QStringLiteral("<pwd_line_end>");
    if (session.password.isEmpty())
        replaceSpan(text, lineBegin, lineEnd, QString(), false);
    text.replace(lineBegin, QString());
    text.replace(lineEnd, QStringLiteral("\n"));
    // CRLF line endings are reduced to LF, including those in the inserted call information.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

void SchedulerSessionsList::onBtnEmailInvitation() {
    ReservationData* record = selectedRecord();
    if (!record)
        return;
    // The body and subject are encoded by Tools::mailEncode before they go into the mailto
    // address's query.
    const QString body = prepareEmailInfo(record, true);
    const QString subject = Tools::withAppName(tr("You have been invited to a [app_name] session"));
    QString address = QStringLiteral("mailto:?body=<body>&subject=<subject>");
    address.replace(QLatin1String("<body>"), Tools::mailEncode(body));
    address.replace(QLatin1String("<subject>"), Tools::mailEncode(subject));
    // Every byte is encoded already; the address must reach the mail program as it stands.
    Tools::openUrl(QUrl::fromEncoded(address.toLatin1(), QUrl::StrictMode));
}

void SchedulerSessionsList::onBtnCopyInvitation() {
    ReservationData* record = selectedRecord();
    if (!record)
        return;
    // Nothing is copied when there is no clipboard.
    if (QClipboard* clipboard = QApplication::clipboard())
        clipboard->setText(prepareEmailInfo(record, true), QClipboard::Clipboard);
}

void SchedulerSessionsList::onBtnAddToCalendar() {
    ReservationData* record = selectedRecord();
    if (!record)
        return;
    const QString description = prepareEmailInfo(record, true);
    QString rule;
    // Daily and weekly sessions repeat every day or every week; other patterns get no repeat rule.
    if (record->isDaily())
        rule = QStringLiteral("DAILY;INTERVAL=1");
    else if (record->isWeekly())
        rule = QStringLiteral("WEEKLY;INTERVAL=1");

    QString date = record->startLocal.toString(QStringLiteral("yyyyMMdd"));
    // Seconds are dropped and replaced by "00", so 14:30:45 becomes "143000".
    QString time = record->startLocal.toString(QStringLiteral("HHmmss")).left(4) +
                   QStringLiteral("00");
    // A session of another zone is written in UTC, so the calendar places it at its own moment.
    if (Tools::createUTCdelayString() != record->utcDelay &&
        Tools::getLocalTimeZoneFromOS() != record->timeZone) {
        // This branch is taken only when both the offset string and the zone name differ from the
        // system's. The time then ends in "Z" to mark it as UTC.
        date = record->startUtc.toString(QStringLiteral("yyyyMMdd"));
        time = record->startUtc.toString(QStringLiteral("HHmmss")).left(4) +
               QStringLiteral("00Z");
    }

    QString key = record->key;
    // A key without hyphens gets one at 6 and then one at 3, so "123456789" becomes "123-456-789".
    // Inserting at 6 first keeps index 3 in place. A key of 4 to 6 characters gets only the one at
    // 3.
    if (!key.contains(QLatin1Char('-'))) {
        if (key.size() > 6)
            key.insert(6, QLatin1Char('-'));
        if (key.size() > 3)
            key.insert(3, QLatin1Char('-'));
    }
    const QString location =
        QObject::tr("Pandello+") + QStringLiteral(" - ") + tr("Session ID") + QLatin1Char(' ') + key;

    // The duration is passed as a plain number. An empty path means the entry was not written, and
    // the user is warned.
    const QString path =
        Tools::createICS(SchedulerServices::userName(), record->topic, location, description, date,
                         time, QString::number(record->duration), rule);
    if (path.isEmpty()) {
        logWarning("SchedulerSessionsList: the calendar entry could not be written");
        showMessageBox(tr("The calendar entry could not be written."), QMessageBox::Warning);
    }
}
