/*
 * Runs the window a viewer waits in until the organizer starts the session. The constructor builds
 * and scales the widgets. setSessionInfo stores the parsed session text, and update refreshes
 * first the picture, then the texts. describe turns the session information into display strings
 * without touching widgets, so updateInfo and the dial-in reply handler share it. The picture
 * comes from a cache in the bin folder: verifyWlUrl checks the session's picture address against
 * the address recorded for its base name in the list file, and updateImage loads the cached copy
 * only when that check confirmed it.
 */
#include "ui/start/join/waitingloungedialog.h"

#include "model/telcolist.h"
#include "model/texttemplates.h"
#include "runtime/convert.h"
#include "runtime/log.h"
#include "runtime/text.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/tools.h"
#include "config/configurationmanager.h"
#include "ui/shell/formscale.h"
#include "ui/start/startpanelshost.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QTimer>

const char* const WaitingLoungeDialog::DEFAULT_PICTURE = ":/images/waitinglounge.png";
const char* const WaitingLoungeDialog::LIST_FILE_NAME = "wlurls.txt";

namespace {

// A function-local static, so it is built on first use; while it holds an empty function,
// twelveHourClock asks Tools instead.
std::function<bool()>& loungeClockFormatQuery() {
    static std::function<bool()> query;
    return query;
}

// Applied to the list file whenever it is created or rewritten.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The design geometry of every form widget, scaled once after the form is built.
struct Placed {
    QWidget* widget;
    QRect design;
};

// The trailing separator lets callers append a file name directly; with no store or no folder the
// result is empty, and the file names appended to it stay relative to the working directory.
QString binFolder() {
    ConfigurationManager* store = MainWindow::settingsStore();
    QString folder = store ? store->getBinDir() : QString();
    if (!folder.isEmpty() && !folder.endsWith(QDir::separator()) && !folder.endsWith(QLatin1Char('/')))
        folder += QDir::separator();
    return folder;
}

// Every label of the form uses Arial at the given point size; the object name lets style sheets
// and lookups find the widget.
QLabel* label(QWidget* parent, const char* name, int pointSize = 10) {
    auto* made = new QLabel(parent);
    made->setObjectName(QLatin1String(name));
    made->setFont(QFont(QStringLiteral("Arial"), pointSize));
    return made;
}

// The words are stored as one space-separated string in the "class" dynamic property, which style
// sheets can select on.
void setStyleClass(QWidget* widget, const char* words) {
    widget->setProperty("class", QLatin1String(words));
}

} // namespace

WaitingLoungeDialog::WaitingLoungeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WaitingLoungeClass"));
    m_lblPicture = new QLabel(this);
    m_lblPicture->setObjectName(QStringLiteral("m_lblPicture"));
    m_frSessionInformation = new QFrame(this);
    m_frSessionInformation->setObjectName(QStringLiteral("m_frSessionInformation"));
    m_frSessionInformation->setFrameShape(QFrame::StyledPanel);
    m_frSessionInformation->setFrameShadow(QFrame::Raised);
    QWidget* info = m_frSessionInformation;
    m_lblTopic = label(info, "m_lblTopic");
    m_lblOrganizer = label(info, "m_lblOrganizer");
    m_lblParticipant = label(info, "m_lblParticipant");
    m_lblStart = label(info, "m_lblStart");
    m_lblTimeZone = label(info, "m_lblTimeZone");
    m_lblDuration = label(info, "m_lblDuration");
    m_lblSessionID = label(info, "m_lblSessionID");
    // The value labels fill the column to the right of these captions, so the captions align right
    // and wrap instead of spilling into it.
    for (QLabel* caption : {m_lblTopic, m_lblOrganizer, m_lblParticipant, m_lblStart,
                            m_lblTimeZone, m_lblDuration}) {
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setWordWrap(true);
    }
    m_lblSessionID->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_lblSessionID->setWordWrap(true);
    m_lblTopicVar = label(info, "m_lblTopicVar");
    m_lblOrganizerVar = label(info, "m_lblOrganizerVar");
    m_lblParticipantVar = label(info, "m_lblParticipantVar");
    m_lblStartVar = label(info, "m_lblStartVar");
    m_lblTimeZoneVar = label(info, "m_lblTimeZoneVar");
    m_lblTimeZoneVar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblDurationVar = label(info, "m_lblDurationVar");
    m_lblSessionIDVar = label(info, "m_lblSessionIDVar");
    m_lblSessionIDVar->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblPleaseWait = label(this, "m_lblPleaseWait", 14);
    m_lblPleaseWait->setWordWrap(true);
    m_lblSessionNotStarted = label(this, "m_lblSessionNotStarted");
    m_lblInformation = label(this, "m_lblInformation");
    m_lblInformation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblInformation->setWordWrap(true);
    m_lblConfereneceCallInfo = label(this, "m_lblConfereneceCallInfo");
    m_frameCallInfo = new QFrame(this);
    m_frameCallInfo->setObjectName(QStringLiteral("m_frameCallInfo"));
    m_frameCallInfo->setFrameShape(QFrame::StyledPanel);
    m_frameCallInfo->setFrameShadow(QFrame::Raised);
    m_editCallInfo = new QCustomTextEdit(m_frameCallInfo);
    m_editCallInfo->setObjectName(QStringLiteral("m_editCallInfo"));
    m_editCallInfo->setReadOnly(true);

    // Placement must come before setHeightWithCallInfo, which reads the placed geometry of the
    // caption and the two frames.
    setupObjectsWithScaleFactorDPI();
    m_useDefaultPicture = true;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    m_lblPicture->setAlignment(Qt::AlignCenter);
    setWindowTitle(QObject::tr("Pandello+"));
    setStyleClass(m_frSessionInformation, "framecontainter waitinglounge");
    setStyleClass(m_editCallInfo, "textbox waitinglounge");
    setStyleClass(m_frameCallInfo, "textboxframe waitinglounge");
    setMacLabelProperties();
    // The dialog starts collapsed, with the conference-call section below the bottom edge.
    setHeightWithCallInfo(false);
    m_telcoRetryCount = 0;
    // The list file's path is fixed once here; the picture file's path is recomputed from the
    // address on each use.
    m_listFilePath = binFolder() + QLatin1String(LIST_FILE_NAME);
    retranslate();
}

// Child rectangles are relative to their parent, e.g. m_lblTopic at (4, 3) sits inside the session
// frame, which is itself at (10, 316) in the dialog; FormScale converts each design value for the
// current DPI.
void WaitingLoungeDialog::setupObjectsWithScaleFactorDPI() {
    const FormScale scale;
    setFixedSize(scale.x(FORM_WIDTH), scale.y(FORM_HEIGHT));
    const Placed form[] = {
        {m_lblPicture, {10, 10, 600, 294}},
        {m_frSessionInformation, {10, 316, 322, 157}},
        {m_lblTopic, {4, 3, 120, 20}},
        {m_lblOrganizer, {4, 25, 120, 20}},
        {m_lblParticipant, {4, 47, 120, 20}},
        {m_lblStart, {4, 69, 120, 20}},
        {m_lblTimeZone, {4, 91, 120, 20}},
        {m_lblDuration, {4, 113, 120, 20}},
        {m_lblSessionID, {4, 135, 120, 20}},
        {m_lblTopicVar, {130, 3, 190, 20}},
        {m_lblOrganizerVar, {130, 25, 190, 20}},
        {m_lblParticipantVar, {130, 47, 190, 20}},
        {m_lblStartVar, {130, 69, 190, 20}},
        {m_lblTimeZoneVar, {130, 91, 190, 20}},
        {m_lblDurationVar, {130, 113, 190, 20}},
        {m_lblSessionIDVar, {130, 135, 190, 20}},
        {m_lblPleaseWait, {356, 316, 261, 51}},
        {m_lblSessionNotStarted, {356, 372, 261, 21}},
        {m_lblInformation, {356, 397, 261, 81}},
        {m_lblConfereneceCallInfo, {10, 475, 601, 16}},
        {m_frameCallInfo, {9, 493, 603, 93}},
        {m_editCallInfo, {1, 1, 601, 91}},
    };
    for (const Placed& p : form)
        scale.place(p.widget, p.design.x(), p.design.y(), p.design.width(), p.design.height());
}

void WaitingLoungeDialog::setMacLabelProperties() {
    for (QLabel* caption : {m_lblTopic, m_lblOrganizer, m_lblParticipant, m_lblStart, m_lblDuration,
                            m_lblSessionID, m_lblSessionNotStarted, m_lblInformation,
                            m_lblConfereneceCallInfo})
        setStyleClass(caption, "mac label_big");
    setStyleClass(m_lblPleaseWait, "mac wl_lbl_pleasewait");
    // Three byte values become the six hex digits of the wait notice's colour; it is set on the
    // label itself, on top of its style class.
    const QString colour = QString::fromLatin1(Convert::byte2hexString(98).c_str()) +
                           QString::fromLatin1(Convert::byte2hexString(117).c_str()) +
                           QString::fromLatin1(Convert::byte2hexString(142).c_str());
    m_lblPleaseWait->setStyleSheet(QStringLiteral("color: #%1;").arg(colour));
}

// Only fixed captions are set here; the value labels come from updateInfo, which changeEvent calls
// right after this.
void WaitingLoungeDialog::retranslate() {
    m_lblTopic->setText(tr("Topic:"));
    m_lblOrganizer->setText(tr("Organizer:"));
    m_lblParticipant->setText(tr("Participant:"));
    m_lblStart->setText(tr("Start:"));
    m_lblTimeZone->setText(tr("Time Zone:"));
    m_lblDuration->setText(tr("Duration:"));
    m_lblSessionID->setText(tr("Session ID:"));
    m_lblPleaseWait->setText(tr("Please wait."));
    Tools::setBoldLabelText(m_lblSessionNotStarted, tr("The session has not started yet."));
    Tools::setBoldLabelText(
        m_lblInformation,
        tr("You will be connected automatically\nwhen the organizer starts the session."));
    Tools::setBoldLabelText(m_lblConfereneceCallInfo, tr("Conference Call Information"));
}

// ---- Session information ----

void WaitingLoungeDialog::setSessionInfo(const char* xml) {
    // m_sessionInfo changes only on a successful parse: null, empty and unparsable text all keep
    // the previous information, and a parse failure is logged.
    if (!xml || !*xml)
        return;
    XMLItem parsed;
    if (!parsed.parse(xml)) {
        logWarning("WaitingLoungeDialog::setSessionInfo: the session information does not parse");
        return;
    }
    m_sessionInfo = parsed;
}

void WaitingLoungeDialog::setSessionInfo(const QString& xml) {
    // The UTF-8 bytes stay alive until the char overload returns.
    const QByteArray bytes = xml.toUtf8();
    setSessionInfo(bytes.constData());
}

QString WaitingLoungeDialog::item(const char* name) const {
    return QString::fromUtf8(m_sessionInfo.getSubItem(name).value.c_str());
}

QString WaitingLoungeDialog::retrieveSessionKeyForTelcoListRequest() const {
    // E.g. "123-456-789" becomes "123456789".
    return item("key").remove(QLatin1Char('-'));
}

// Examples: 0 or less gives an empty string, 45 gives "45 min", 60 gives "1 hour", and 135 gives
// "2 hours 15 min".
QString WaitingLoungeDialog::getDurationStr(int minutes) {
    if (minutes <= 0)
        return QString();
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    if (hours == 0)
        return QStringLiteral("%1 %2").arg(rest).arg(tr("min"));
    QString text = QStringLiteral("%1 %2").arg(hours).arg(hours == 1 ? tr("hour") : tr("hours"));
    if (rest != 0)
        text += QStringLiteral(" %1 %2").arg(rest).arg(tr("min"));
    return text;
}

// Only the part before the first blank is the timestamp; text that does not match the 14-digit
// format gives an invalid QDateTime.
QDateTime WaitingLoungeDialog::parseSessionTime(const QString& text) {
    const int blank = text.indexOf(QLatin1Char(' '));
    return QDateTime::fromString(blank < 0 ? text : text.left(blank),
                                 QStringLiteral("yyyyMMddhhmmss"));
}

// The zone name is read from the copy that has underscores turned into blanks and its last six
// characters cut. It starts eleven characters after "UTC", e.g. at index 16 when "UTC" is at index
// 5. When there is no "UTC" or the name comes out empty, the UTC offset text is returned instead.
QString WaitingLoungeDialog::parseSessionTimeZone(const QString& text) {
    QString shortened = text;
    shortened.replace(QLatin1Char('_'), QLatin1Char(' '));
    shortened.chop(6);
    const int utc = text.indexOf(QLatin1String("UTC"));
    if (utc >= 0) {
        const QString name = shortened.mid(utc + 11);
        if (!name.isEmpty())
            return name;
    }
    return parseSessionUTCdelay(text);
}

QString WaitingLoungeDialog::parseSessionUTCdelay(const QString& text) {
    // A "UTC" only counts at index 25 or lower; the result is the eleven characters starting one
    // before it, or at index 0 when "UTC" comes first.
    const int utc = text.indexOf(QLatin1String("UTC"));
    if (utc < 0 || utc >= 26)
        return QString();
    return text.mid(qMax(utc - 1, 0), 11);
}

// The date part is reformatted and whatever follows the first blank is appended unchanged. Without
// a blank, the result keeps a trailing blank; an unparsable timestamp leaves the date part empty.
QString WaitingLoungeDialog::getDateStr(const char* text) {
    if (!text)
        return QString();
    const QString whole = QString::fromUtf8(text);
    const int blank = whole.indexOf(QLatin1Char(' '));
    const QDateTime time = QDateTime::fromString(blank < 0 ? whole : whole.left(blank),
                                                 QStringLiteral("yyyyMMddHHmmss"));
    const QString result = time.toString(QStringLiteral("yyyy-MM-dd HH:mm ")) +
                           (blank < 0 ? QString() : whole.mid(blank + 1));
    logDebug(QStringLiteral("WaitingLoungeDialog::getDateStr %1").arg(result));
    return result;
}

QString WaitingLoungeDialog::sessionIdText(const QString& key) {
    if (key.isEmpty())
        return QStringLiteral(" ");
    QString text = key;
    // Examples: "123456789" becomes "123-456789", and since that is longer than 7, it becomes
    // "123-456-789". "12345" becomes "123-45" only. Keys that already hold a "-", and keys of at
    // most 4 characters, stay as they are.
    if (!text.contains(QLatin1Char('-')) && text.size() > 4) {
        text.insert(3, QLatin1Char('-'));
        if (text.size() > 7)
            text.insert(7, QLatin1Char('-'));
    }
    return text;
}

QString WaitingLoungeDialog::shortened(const QString& text) {
    return text.size() > 20 ? text.left(20) + QStringLiteral("...") : text;
}

// The 12-hour form converts the time through Tools and appends " PM" when Tools reports index 1,
// else " AM". An invalid time gets no suffix, and its toString is empty.
QString WaitingLoungeDialog::startText(const QDateTime& start, bool twelveHour) {
    const QString date = start.date().toString(QStringLiteral("yyyy-MM-dd"));
    QString time;
    if (twelveHour) {
        time = Tools::getAMPMTimeFrom24hTime(start.time()).toString(QStringLiteral("hh:mm"));
        if (start.time().isValid())
            time += Tools::getAMPMIndexFrom24hTime(start.time()) == 1 ? QStringLiteral(" PM")
                                                                     : QStringLiteral(" AM");
    } else {
        time = start.time().toString(QStringLiteral("HH:mm"));
    }
    return date + QLatin1Char(' ') + time;
}

QString WaitingLoungeDialog::telcoAddress() {
    return TextTemplates::Instance()->appendUilangToURL(StartPanelsHost::partnerAddress() +
                                                        QStringLiteral("/jump/telco"));
}

// Fields marked wire go through Text::decode, the others are read as UTF-8, and flags are
// lowercased before str2bool. Without external call info, the call text is the template filled
// with the telco address and the dashed session id, even when includeCallInfo is false. Visibility
// is decided by the callers, not here. Empty fields become a single blank, except the time zone,
// which may stay empty.
WaitingLoungeDialog::Texts WaitingLoungeDialog::describe(const XMLItem& info,
                                                         const QString& participant,
                                                         bool twelveHour,
                                                         const QString& telco) {
    auto wire = [&](const char* name) { return Text::decode(info.getSubItem(name).value); };
    auto plain = [&](const char* name) {
        return QString::fromUtf8(info.getSubItem(name).value.c_str());
    };
    auto flag = [&](const char* name) {
        return Convert::str2bool(String(plain(name).toLower().toUtf8().constData()));
    };
    Texts t;
    QString topic = wire("topic");
    QString organizer = wire("organizer");
    QString callText = wire("call_info");
    const int duration = Convert::str2int(info.getSubItem("duration").value);
    const QString startLocal = plain("start_local_time");
    const QString key = plain("key");
    t.includeCallInfo = flag("include_call_info");
    t.useExternalCallInfo = flag("use_external_call_info");
    // The organizer's own text gets the raw key, while the template further down gets the dashed
    // form.
    callText.replace(QStringLiteral("<session_key>"), key);
    t.duration = getDurationStr(duration);
    t.start = startText(parseSessionTime(startLocal), twelveHour);
    t.timeZone = shortened(parseSessionTimeZone(startLocal));
    t.sessionId = sessionIdText(key);
    if (!t.includeCallInfo)
        callText.clear();
    auto blankIfEmpty = [](const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; };
    t.topic = blankIfEmpty(shortened(topic));
    t.organizer = blankIfEmpty(organizer);
    t.participant = blankIfEmpty(participant);
    t.duration = blankIfEmpty(t.duration);
    t.start = blankIfEmpty(t.start);
    if (!t.useExternalCallInfo) {
        callText = TextTemplates::Instance()->getCallInfo(true, false);
        callText.replace(QStringLiteral("<url_telco>"), telco);
        callText.replace(QStringLiteral("<session_key>"), t.sessionId);
    }
    t.callText = blankIfEmpty(callText);
    return t;
}

// Stored for every dialog, as the query is shared static state.
void WaitingLoungeDialog::setClockFormatQuery(std::function<bool()> query) {
    loungeClockFormatQuery() = std::move(query);
}

bool WaitingLoungeDialog::twelveHourClock() {
    return loungeClockFormatQuery() ? loungeClockFormatQuery()() : Tools::isAMPMClockFormatInUse();
}

// The participant is the current screen name. The call section opens only when the session
// includes call info and the dial-in list already holds phone numbers.
void WaitingLoungeDialog::updateInfo() {
    setWindowTitle(QObject::tr("Pandello+"));
    const Texts t = describe(m_sessionInfo, StartPanelsHost::currentScreenName(), twelveHourClock(),
                             telcoAddress());
    Tools::setBoldLabelText(m_lblTopicVar, t.topic);
    Tools::setBoldLabelText(m_lblOrganizerVar, t.organizer);
    Tools::setBoldLabelText(m_lblParticipantVar, t.participant);
    Tools::setBoldLabelText(m_lblStartVar, t.start);
    Tools::setBoldLabelText(m_lblTimeZoneVar, t.timeZone);
    Tools::setBoldLabelText(m_lblDurationVar, t.duration);
    Tools::setBoldLabelText(m_lblSessionIDVar, t.sessionId);
    m_editCallInfo->setPlainText(t.callText);
    setHeightWithCallInfo(t.includeCallInfo && !TelcoList::Instance()->phoneNumbers.isEmpty());
}

void WaitingLoungeDialog::update() {
    // updateImage runs first because it settles the picture before the texts are refreshed.
    updateImage();
    updateInfo();
}

// ---- Conference-call information ----

void WaitingLoungeDialog::setHeightWithCallInfo(bool show) {
    // Collapsed, the dialog ends at the top of the call caption. Open, it adds the distance from
    // the session frame's bottom to the call frame's bottom. At design scale that is 475 + 585 -
    // 472 = 588. The text box is disabled while hidden.
    const int top = m_lblConfereneceCallInfo->frameGeometry().top();
    setFixedHeight(show ? top + m_frameCallInfo->frameGeometry().bottom() -
                              m_frSessionInformation->frameGeometry().bottom()
                        : top);
    m_editCallInfo->setEnabled(show);
}

void WaitingLoungeDialog::showCallInfo(bool show) {
    setHeightWithCallInfo(show);
}

// Only reply 62, the dial-in list, is handled. A reason other than "Success" keeps the previous
// dial-in list but still rebuilds the text. Only the flags and the external text are used from
// describe, so its clock argument does not matter here. The template gets item("key") as stored,
// with no dashes added.
void WaitingLoungeDialog::onCommThreadResponse(int code, XMLItem& reply) {
    if (code != 62)
        return;
    if (QString::fromUtf8(reply.getSubItem("reason").value.c_str()) == QLatin1String("Success"))
        TelcoList::Instance()->extractInfoFromXML(reply);
    const Texts t = describe(m_sessionInfo, QString(), false, telcoAddress());
    QString callText;
    if (t.useExternalCallInfo) {
        // The organizer's own text stays: the dial-in list adds nothing to it.
        callText = t.callText.trimmed().isEmpty() ? QString() : t.callText;
    } else {
        callText = TextTemplates::Instance()->getCallInfo(true, false);
        callText.replace(QStringLiteral("<url_telco>"), telcoAddress());
        callText.replace(QStringLiteral("<session_key>"), item("key"));
    }
    m_editCallInfo->setPlainText(callText);
    setHeightWithCallInfo(t.includeCallInfo && !callText.isEmpty() &&
                          !TelcoList::Instance()->phoneNumbers.isEmpty());
}

// Once phone numbers exist, errors no longer retry. Otherwise each error schedules a new request
// after TELCO_RETRY_DELAY_MS while the count is below TELCO_RETRIES: with 10, errors one to ten
// schedule retries and raise the count to 10, and the eleventh resets it to 0 without a retry, so
// a later error starts a new series. The timer is bound to this dialog and does not fire after it
// is destroyed.
void WaitingLoungeDialog::onCommThreadError(int) {
    logDebug(QStringLiteral("WaitingLoungeDialog::onCommThreadError %1").arg(m_telcoRetryCount));
    if (!TelcoList::Instance()->phoneNumbers.isEmpty())
        return;
    if (m_telcoRetryCount < TELCO_RETRIES) {
        QTimer::singleShot(TELCO_RETRY_DELAY_MS, this,
                           &WaitingLoungeDialog::onTimerGetTelcoListForWaitingLounge);
        ++m_telcoRetryCount;
    } else {
        m_telcoRetryCount = 0;
    }
}

void WaitingLoungeDialog::onTimerGetTelcoListForWaitingLounge() {
    StartPanelsHost::askTelcoList();
}

// ---- Window ----

void WaitingLoungeDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        updateInfo();
    }
    QDialog::changeEvent(event);
}

// Closing the window leaves the session; the pending failure is cleared before leaving.
void WaitingLoungeDialog::closeEvent(QCloseEvent* event) {
    StartPanelsHost::clearFailureOnCancel();
    StartPanelsHost::leave();
    QDialog::closeEvent(event);
}

// ---- Picture cache ----

bool WaitingLoungeDialog::isUsableWlUrl(const QString& url) {
    if (!url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return false;
    for (const QChar c : url)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    const QString name = pictureBaseName(url);
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..");
}

QString WaitingLoungeDialog::pictureBaseName(const QString& url) {
    const int slash = url.lastIndexOf(QLatin1Char('/'));
    const int dot = url.lastIndexOf(QLatin1Char('.'));
    QString name = dot > slash ? url.mid(slash + 1, dot - slash - 1) : url.mid(slash + 1);
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('_') ||
              c == QLatin1Char('-')))
            c = QLatin1Char('_');
    return name;
}

// The text after the first "?" decides: "…?0:…" is inactive, while "…?1:…" or an address without a
// query is active. An empty address is never active.
bool WaitingLoungeDialog::activeWlUrl(const QString& url) {
    if (url.isEmpty())
        return false;
    const QStringList parts = url.split(QLatin1Char('?'), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return true;
    return !parts[1].startsWith(QLatin1String("0:"));
}

// An empty address passes through as empty; a refused one is logged, cut to 200 characters.
QString WaitingLoungeDialog::usableWlUrl() const {
    const QString url = item("wl_url");
    if (url.isEmpty() || isUsableWlUrl(url))
        return url;
    logWarning(QStringLiteral("WaitingLoungeDialog: picture address refused: %1").arg(url.left(200)));
    return QString();
}

// The cache file is "wl_<base name>.bin" in the bin folder. A current path that already ends in
// that name, after either separator, is kept as it is; no usable address clears the path.
void WaitingLoungeDialog::constructFilePath() {
    const QString url = usableWlUrl();
    if (url.isEmpty()) {
        m_filePath = QString();
        return;
    }
    const QString name = QStringLiteral("wl_") + pictureBaseName(url) + QStringLiteral(".bin");
    if (!m_filePath.endsWith(QLatin1Char('/') + name) &&
        !m_filePath.endsWith(QDir::separator() + name))
        m_filePath = binFolder() + name;
}

// The path is recomputed on every call, and the reference is to the member that constructFilePath
// just set.
QString& WaitingLoungeDialog::getFilePath() {
    constructFilePath();
    return m_filePath;
}

// A missing file is created empty with owner-only rights first, so later runs find it. An open
// failure leaves data empty. At most MAX_LIST_FILE bytes are read, and everything from the first
// NUL on is dropped.
void WaitingLoungeDialog::loadFile(const QString& path, QByteArray& data) {
    data.clear();
    QFile file(path);
    if (!file.exists()) {
        if (file.open(QIODevice::WriteOnly))
            file.close();
        QFile::setPermissions(path, kOwnerOnly);
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    data = file.read(MAX_LIST_FILE);
    const int zero = data.indexOf('\0');
    if (zero >= 0)
        data.truncate(zero);
}

void WaitingLoungeDialog::verifyWlUrl(const QString& url) {
    // The default picture stays unless the recorded address below proves a cached copy.
    m_useDefaultPicture = true;
    if (url.isEmpty())
        return;
    const QString name = pictureBaseName(url);
    QByteArray data;
    loadFile(m_listFilePath, data);
    QString list = QString::fromLocal8Bit(data);
    QString listed;
    bool found = false;
    // Lines are "name address" split on single blanks, and the first line with this name wins.
    for (const QString& line : list.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() < 2 || fields[0] != name)
            continue;
        found = true;
        listed = fields[1];
        break;
    }
    if (found && !listed.isEmpty()) {
        // Same address as recorded: nothing is written. The copy is used only when the address
        // holds "?1:" and the file exists. A missing copy of an active address is downloaded
        // again. An address without "?1:" keeps the default picture.
        if (listed == url) {
            if (url.contains(QLatin1String("?1:"))) {
                constructFilePath();
                if (QFile::exists(m_filePath))
                    m_useDefaultPicture = false;
                else if (activeWlUrl(url))
                    StartPanelsHost::download(url, 0);
            }
            return;
        }
        // This replaces every occurrence of the old address text in the list, not only on the
        // matched line.
        list.replace(listed, url);
    } else if (!found) {
        list += name + QLatin1Char(' ') + url + QLatin1Char('\n');
    } else {
        // A line of this name without an address: nothing to replace, nothing added.
    }
    // For a new or changed address, the download is requested before the list is rewritten. The
    // rewrite truncates the file and restores owner-only rights.
    if (activeWlUrl(url))
        StartPanelsHost::download(url, 0);
    QFile file(m_listFilePath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        file.write(list.toLocal8Bit());
        file.close();
        QFile::setPermissions(m_listFilePath, kOwnerOnly);
    }
}

// The limits are checked before decoding: the file may be at most MAX_PICTURE_FILE bytes, its
// format is read from its content (the suffix is ".bin"), only png, jpeg and gif are accepted, and
// each side may be at most MAX_PICTURE_SIDE, read from the header.
QPixmap WaitingLoungeDialog::loadCachedPicture(const QString& path) {
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile() || file.size() > MAX_PICTURE_FILE)
        return QPixmap();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "gif")
        return QPixmap();
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > MAX_PICTURE_SIDE || size.height() > MAX_PICTURE_SIDE)
        return QPixmap();
    return QPixmap::fromImage(reader.read());
}

void WaitingLoungeDialog::updateImage() {
    // verifyWlUrl sets m_useDefaultPicture, so it must run before the cache is consulted; an empty
    // address leaves the default picture.
    const QString url = usableWlUrl();
    verifyWlUrl(url);
    m_picture = QPixmap();
    if (!m_useDefaultPicture) {
        constructFilePath();
        m_picture = loadCachedPicture(m_filePath);
    }
    // A copy that cannot be shown leaves the built-in picture, not an empty label.
    if (m_picture.isNull())
        m_picture.load(QLatin1String(DEFAULT_PICTURE));
    bestFitImage();
    m_lblPicture->setPixmap(m_picture);
}

// A picture smaller than the label in both directions is shown as it is. Otherwise it is scaled to
// fit while keeping its proportions. E.g. for a 600x294 label, 1200x300 gives ratios 2 > 1.02, so
// the result is 600 wide and int(600 / 4 + 0.5) = 150 high; 300x600 gives 0.5 < 2.04, so the
// result is 294 high and int(294 * 0.5 + 0.5) = 147 wide.
void WaitingLoungeDialog::bestFitImage() {
    if (m_picture.isNull())
        return;
    const double pw = m_picture.width();
    const double ph = m_picture.height();
    const double lw = m_lblPicture->width();
    const double lh = m_lblPicture->height();
    if (pw < lw && ph < lh)
        return;
    QSize fit;
    if (pw / lw > ph / lh)
        fit = QSize(int(lw), int(lw / (pw / ph) + 0.5));
    else
        fit = QSize(int(lh * (pw / ph) + 0.5), int(lh));
    m_picture = m_picture.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
