/*
 * Builds and drives the scheduler form that creates or edits one reservation record. setupUi lays
 * out widgets in base pixels. The constructor then scales them for DPI, hides the conference call
 * group and moves the reminder rows up, and retranslate fills the combo boxes. A record comes in
 * through createNewReservation or editReservation, whose fields (or defaults) initializeFields
 * copies into members and then into widgets via updateData. saveChangesAndClose reads the widgets
 * back with getData, checks the reminder address, writes the record and hands it to the owning
 * SchedulerSessionsList; because handBack clears record first, each record goes back once, whether
 * by Save, Cancel or hiding.
 */
#include "scheduler/scheduledsessionedit.h"

#include "config/permissions.h"
#include "model/reservationdata.h"
#include "model/texttemplates.h"
#include "runtime/log.h"
#include "scheduler/schedulerservices.h"
#include "scheduler/schedulersessionslist.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/formscale.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/panel.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/qcustomcombobox.h"
#include "ui/shell/tools.h"
#include "ui/shell/namedwidget.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimeEdit>
#include <QUrl>

// Session lengths in minutes, indexed by the duration combo box. kDurationEntries below must list
// the same values in the same order.
const int DURATIONS[17] = {5, 10, 15, 20, 30, 45, 60, 90, 120, 180, 240, 300, 360, 420, 480, 540, 600};

namespace {

constexpr int kDurationCount = int(sizeof(DURATIONS) / sizeof(DURATIONS[0]));
// Used by getDuration for an index outside the table, such as -1 from a combo box with nothing
// selected.
constexpr int kFallbackMinutes = 15;

// The number part of each duration entry and whether its unit is "min" (0), "hour" (1) or
// "hours" (2).
const struct {
    const char* number;
    int unit;
} kDurationEntries[kDurationCount] = {
    {"5 ", 0},   {"10 ", 0}, {"15 ", 0}, {"20 ", 0}, {"30 ", 0}, {"45 ", 0},
    {"1 ", 1},   {"1.5 ", 2}, {"2 ", 2}, {"3 ", 2}, {"4 ", 2},  {"5 ", 2},
    {"6 ", 2},   {"7 ", 2},  {"8 ", 2}, {"9 ", 2}, {"10 ", 2}};

// Parses the digit-only UTC start string that the record returns.
const QString kDateTimeDigits = QStringLiteral("yyyyMMddHHmmss");

} // namespace

int getDuration(int index) {
    return index >= 0 && index < kDurationCount ? DURATIONS[index] : kFallbackMinutes;
}

// Rounds up to the first entry of at least `minutes`: 25 gives index 4 (30 min) and 60 gives index
// 6.
int getDurationIdx(int minutes) {
    for (int i = 0; i < kDurationCount; ++i)
        if (DURATIONS[i] >= minutes)
            return i;
    // A longer session keeps the longest entry rather than shrinking when it is saved again.
    return kDurationCount - 1;
}

bool validateEmailAddress(const QString& address) {
    if (address.isEmpty())
        return false;
    // Addresses may well begin with a digit ("1st.floor@...").
    const QChar first = address.at(0);
    if (!first.isLetter() && !first.isDigit())
        return false;
    const int at = address.indexOf(QLatin1Char('@'));
    // at < 1 also rejects an address with no '@', where indexOf gives -1.
    if (at < 1 || at != address.lastIndexOf(QLatin1Char('@')))
        return false;
    const int dot = address.lastIndexOf(QLatin1Char('.'));
    return dot >= at + 2 && address.size() - dot - 1 >= 2;
}

// The form.

void Ui_ScheduledSessionEdit::setupUi(QWidget* form) {
    // Geometry here is in base pixels; the editor's constructor rescales every direct child
    // afterwards, so new coordinates must use the same base units.
    form->setObjectName(QStringLiteral("ScheduledSessionEditClass"));
    form->resize(ScheduledSessionEdit::FORM_WIDTH, ScheduledSessionEdit::FORM_HEIGHT);
    form->setMinimumSize(ScheduledSessionEdit::FORM_WIDTH, ScheduledSessionEdit::FORM_HEIGHT);
    form->setMaximumSize(11250, 22435);

    m_frTitle = named(new PanelTitle(form), "m_frTitle");
    m_frTitle->setGeometry(0, 0, 250, 23);
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);

    // Each row: its label on the left, its control on the right.
    const auto row = [form](QLabel*& label, const char* labelName, QWidget* field, int y) {
        label = named(new QLabel(form), labelName);
        label->setGeometry(10, y, 100, 22);
        // The field is parented here because callers create it without a parent; label and field
        // share the row's y.
        field->setParent(form);
        field->setGeometry(112, y, 128, 22);
    };
    m_Topic = named(new QCustomLineEdit, "m_Topic");
    m_Topic->setMaxLength(255);
    row(m_lblTopic, "m_lblTopic", m_Topic, 32);

    // Date, time and AM/PM share one row without labels, and initializeFields shows m_AMPM only
    // with a 12-hour clock.
    m_Date = named(new QDateEdit(form), "m_Date");
    m_Date->setGeometry(10, 60, 98, 22);
    m_Date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_Date->setCalendarPopup(true);
    m_Date->setTimeSpec(Qt::LocalTime);
    m_Time = named(new QTimeEdit(form), "m_Time");
    m_Time->setGeometry(112, 60, 64, 22);
    m_AMPM = named(new ElidingComboBox(form), "m_AMPM");
    m_AMPM->setGeometry(180, 60, 60, 22);

    // The zone comes from the record or the OS, never from typing.
    m_LocalTimeZone = named(new QLineEdit, "m_LocalTimeZone");
    m_LocalTimeZone->setReadOnly(true);
    m_LocalTimeZone->setEnabled(false);
    row(m_lblLocalTimeZone, "m_lblLocalTimeZone", m_LocalTimeZone, 88);
    m_ExpectedDuration = named(new QComboBox, "m_ExpectedDuration");
    row(m_lblDuration, "m_lblDuration", m_ExpectedDuration, 116);
    m_RecurrencePattern = named(new QComboBox, "m_RecurrencePattern");
    row(m_lblRecurrence, "m_lblRecurrence", m_RecurrencePattern, 144);
    m_Name = named(new QCustomLineEdit, "m_Name");
    row(m_lblYourName, "m_lblYourName", m_Name, 172);
    m_SessionPassword = named(new QCustomLineEdit, "m_SessionPassword");
    m_SessionPassword->setMaxLength(20);
    row(m_lblSessionPassword, "m_lblSessionPassword", m_SessionPassword, 200);

    // The conference call group below is laid out here, but the constructor hides and disables it.
    m_IncludeConferenceCallInformation =
        named(new QCheckBox(form), "m_IncludeConferenceCallInformation");
    m_IncludeConferenceCallInformation->setGeometry(10, 232, 16, 16);
    m_IncludePhoneConferenceInformation =
        named(new QLabel(form), "m_IncludePhoneConferenceInformation");
    m_IncludePhoneConferenceInformation->setGeometry(30, 226, 210, 27);
    m_IncludePhoneConferenceInformation->setWordWrap(true);
    m_UseVeskConferenceCallService = named(new QRadioButton(form), "m_UseVeskConferenceCallService");
    m_UseVeskConferenceCallService->setGeometry(10, 256, 230, 18);
    m_UseOwnConferenceCallService = named(new QRadioButton(form), "m_UseOwnConferenceCallService");
    m_UseOwnConferenceCallService->setGeometry(10, 274, 230, 18);
    m_OwnConferenceCallInformation =
        named(new QCustomTextEdit(form), "m_OwnConferenceCallInformation");
    m_OwnConferenceCallInformation->setGeometry(10, 294, 200, 70);
    m_SetAsDefault = named(new QPushButton(form), "m_SetAsDefault");
    m_SetAsDefault->setGeometry(216, 294, 22, 22);
    m_LoadDefault = named(new QPushButton(form), "m_LoadDefault");
    m_LoadDefault->setGeometry(216, 318, 22, 22);
    m_Reset = named(new QPushButton(form), "m_Reset");
    m_Reset->setGeometry(216, 342, 22, 22);

    m_RemindMe = named(new QCheckBox(form), "m_RemindMe");
    m_RemindMe->setGeometry(10, 372, 230, 18);
    m_lblEmailAddress = named(new QLabel(form), "m_lblEmailAddress");
    m_lblEmailAddress->setGeometry(10, 392, 100, 20);
    m_EmailAddress = named(new QCustomLineEdit(form), "m_EmailAddress");
    m_EmailAddress->setGeometry(112, 394, 128, 22);
    m_EmailAddress->setMaxLength(200);
    // At these positions Save and Cancel overlap the email row; the constructor moves them below
    // it.
    m_Save = named(new QPushButton(form), "m_Save");
    m_Save->setGeometry(90, 404, 70, 25);
    m_Save->setDefault(true);
    m_Cancel = named(new QPushButton(form), "m_Cancel");
    m_Cancel->setGeometry(170, 404, 70, 25);
    m_frTitle->raise();
}

// Sets only the static texts. ScheduledSessionEdit::retranslate calls this first and then fills
// the combo boxes.
void Ui_ScheduledSessionEdit::retranslateUi(QWidget*) {
    m_lblTopic->setText(ScheduledSessionEdit::tr("Topic"));
    m_lblLocalTimeZone->setText(ScheduledSessionEdit::tr("Time Zone"));
    m_lblDuration->setText(ScheduledSessionEdit::tr("Duration"));
    m_lblRecurrence->setText(ScheduledSessionEdit::tr("Recurrence"));
    m_lblYourName->setText(ScheduledSessionEdit::tr("Your Name"));
    m_lblSessionPassword->setText(ScheduledSessionEdit::tr("Session Password"));
    m_IncludePhoneConferenceInformation->setText(
        ScheduledSessionEdit::tr("Include Phone Conference Information"));
    m_UseVeskConferenceCallService->setText(
        ScheduledSessionEdit::tr("Use default Conference Call Service"));
    m_UseOwnConferenceCallService->setText(
        ScheduledSessionEdit::tr("Use custom Conference Call Service"));
    m_SetAsDefault->setToolTip(ScheduledSessionEdit::tr("Set as default"));
    m_LoadDefault->setToolTip(ScheduledSessionEdit::tr("Load default"));
    m_Reset->setToolTip(ScheduledSessionEdit::tr("Reset"));
    m_RemindMe->setText(ScheduledSessionEdit::tr("Remind Me"));
    m_lblEmailAddress->setText(ScheduledSessionEdit::tr("Email Address"));
    m_Save->setText(ScheduledSessionEdit::tr("Save"));
    m_Cancel->setText(ScheduledSessionEdit::tr("Cancel"));
}

// The editor.

ScheduledSessionEdit::ScheduledSessionEdit(QSharedPointer<Panel> panelOfList, QWidget* parent)
    : QWidget(parent), panel(std::move(panelOfList)),
      list(qobject_cast<SchedulerSessionsList*>(parent)) {
    // list is null when parent is not a SchedulerSessionsList; handBack and hideEvent then skip
    // the list.
    ui.setupUi(this);
    // Scaling runs right after setupUi and before the moves below, so those moves work from scaled
    // positions with offsets scaled by h.
    setupObjectsWithScaleFactorDPI();
    // Caps the organizer name at 25 characters, a limit setupUi leaves open.
    ui.m_Name->setMaxLength(25);

    connect(ui.m_Save, &QPushButton::clicked, this, &ScheduledSessionEdit::saveChangesAndClose);
    connect(ui.m_Cancel, &QPushButton::clicked, this,
            &ScheduledSessionEdit::discardChangesAndClose);
    connect(ui.m_IncludeConferenceCallInformation, &QCheckBox::toggled, this,
            &ScheduledSessionEdit::includeCallInfoAndEnableCallInfoSection);
    connect(ui.m_RemindMe, &QCheckBox::toggled, this, &ScheduledSessionEdit::enableEmailReminder);
    connect(ui.m_UseVeskConferenceCallService, &QRadioButton::clicked, this,
            &ScheduledSessionEdit::disableExtCallInfoAndEnableCallInfoSection);
    connect(ui.m_UseOwnConferenceCallService, &QRadioButton::clicked, this,
            &ScheduledSessionEdit::enableExtCallInfoAndEnableCallInfoSection);
    connect(ui.m_LoadDefault, &QPushButton::clicked, this,
            &ScheduledSessionEdit::onBtnLoadDefaultCallInfo);
    connect(ui.m_SetAsDefault, &QPushButton::clicked, this,
            &ScheduledSessionEdit::onBtnSetAsDefaultCallInfo);
    connect(ui.m_Reset, &QPushButton::clicked, this, &ScheduledSessionEdit::onBtnResetCallInfo);
    // Closing from the title bar behaves like Cancel.
    connect(ui.m_frTitle, &PanelTitle::btnClosePanel, this,
            &ScheduledSessionEdit::discardChangesAndClose);
    // Without a panel, the roll button is not connected.
    if (panel)
        connect(ui.m_frTitle, &PanelTitle::btnRollPanel, panel.data(), &Panel::onBtnRollPanel);

    const std::pair<QPushButton*, const char*> icons[] = {
        {ui.m_SetAsDefault, ":/images/scheduler/make_default.png"},
        {ui.m_LoadDefault, ":/images/scheduler/load_default.png"},
        {ui.m_Reset, ":/images/scheduler/reset.png"}};
    for (const auto& [button, icon] : icons) {
        button->setFlat(true);
        button->setStyleSheet(QStringLiteral("border:none"));
        button->setIconSize(QSize(22, 22));
        button->setIcon(QIcon(QLatin1String(icon)));
    }
    // initializeFields later shows only the check box and its label, and only when telcoPermitted.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             ui.m_IncludeConferenceCallInformation, ui.m_IncludePhoneConferenceInformation,
             ui.m_UseVeskConferenceCallService, ui.m_UseOwnConferenceCallService,
             ui.m_OwnConferenceCallInformation, ui.m_SetAsDefault, ui.m_LoadDefault, ui.m_Reset}) {
        hidden->hide();
        hidden->setEnabled(false);
    }

    // The reminder group moves up under the check box, into the room of the custom call text.
    const double h = DPITools::getHScaleFactorDPI();
    const auto moveTo = [](QWidget* widget, int y) { widget->move(widget->x(), y); };
    const QCheckBox* include = ui.m_IncludeConferenceCallInformation;
    // At a factor of 1: the check box at y 232 with height 16 puts Remind Me at 253, the email
    // label at 273, the field at 275 and both buttons at 303.
    moveTo(ui.m_RemindMe, include->y() + include->height() + int(5 * h));
    moveTo(ui.m_lblEmailAddress, ui.m_RemindMe->y() + int(20 * h));
    moveTo(ui.m_EmailAddress, ui.m_RemindMe->y() + int(22 * h));
    moveTo(ui.m_Save, ui.m_lblEmailAddress->y() + int(30 * h));
    moveTo(ui.m_Cancel, ui.m_lblEmailAddress->y() + int(30 * h));

    resetControls();
    retranslate();
}

ScheduledSessionEdit::~ScheduledSessionEdit() = default;

// FormScale maps base form coordinates to the current DPI. The title panel is placed by its own
// rule and every other direct child by x, y, width and height; nested widgets move with their
// parents.
void ScheduledSessionEdit::setupObjectsWithScaleFactorDPI() {
    const FormScale scale;
    setFixedWidth(scale.x(FORM_WIDTH));
    setFixedHeight(scale.y(FORM_HEIGHT));
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child == ui.m_frTitle)
            scale.placeTitle(child, child->width(), child->height());
        else
            scale.place(child, child->x(), child->y(), child->width(), child->height());
    }
}

// Clears every field and widget back to now and empty. record is dropped without handBack.
void ScheduledSessionEdit::resetControls() {
    const QDateTime now = SchedulerServices::dateTimeNow();
    date = now.date();
    time = now.time();
    topic.clear();
    organizer.clear();
    password.clear();
    customCallInfo.clear();
    remindEmail.clear();
    profile = -1;
    recurrence = -1;
    remindMe = false;
    record = nullptr;
    editMode = false;
    ui.m_Topic->clear();
    ui.m_Name->clear();
    ui.m_SessionPassword->clear();
    ui.m_EmailAddress->clear();
    // In 12-hour mode the time edit holds 1:00-12:59, and the AM/PM box holds the half of the day.
    if (Tools::isAMPMClockFormatInUse()) {
        ui.m_Time->setTime(Tools::getAMPMTimeFrom24hTime(time));
        ui.m_AMPM->setCurrentIndex(Tools::getAMPMIndexFrom24hTime(time));
    } else {
        ui.m_Time->setTime(time);
    }
    ui.m_Date->setDate(date);
    ui.m_LocalTimeZone->clear();
    // Gives the popup calendar a dynamic property for styling.
    if (QCalendarWidget* calendar = ui.m_Date->calendarWidget())
        calendar->setProperty("class", QStringLiteral("#qt_calendar_navigationbar"));
    retranslate();
    ui.m_RemindMe->setChecked(false);
    ui.m_OwnConferenceCallInformation->clear();
    includeCallInfo = false;
    useExtCallInfo = false;
    setUseExtCallInfo(false);
}

void ScheduledSessionEdit::retranslate() {
    // The chosen entries survive the refill.
    const int duration = ui.m_ExpectedDuration->currentIndex();
    const int pattern = ui.m_RecurrencePattern->currentIndex();
    const int amPm = ui.m_AMPM->currentIndex();
    ui.retranslateUi(this);
    ui.m_frTitle->setTitle(tr("Scheduler"));
    const QString units[] = {tr("min"), tr("hour"), tr("hours")};
    ui.m_ExpectedDuration->clear();
    // Example: the entry {"1.5 ", 2} becomes "1.5 " followed by the translated "hours".
    for (const auto& entry : kDurationEntries)
        ui.m_ExpectedDuration->addItem(QLatin1String(entry.number) + units[entry.unit]);
    ui.m_RecurrencePattern->clear();
    ui.m_RecurrencePattern->addItems({tr("one-time"), tr("daily"), tr("weekly")});
    ui.m_AMPM->clear();
    ui.m_AMPM->addItems({tr("  AM"), tr("  PM")});
    ui.m_IncludeConferenceCallInformation->setText(QString());
    // On the first fill the saved indices are -1, so each box is left with no selection until
    // updateData sets one.
    ui.m_ExpectedDuration->setCurrentIndex(duration);
    ui.m_RecurrencePattern->setCurrentIndex(pattern);
    ui.m_AMPM->setCurrentIndex(amPm);
}

void ScheduledSessionEdit::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A language switch refills the texts and combo boxes and keeps the current selections.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Loading a record.

void ScheduledSessionEdit::createNewReservation(ReservationData* data) {
    // editMode decides which list callback handBack uses. A new record is shown at once with focus
    // in the topic field, while editReservation leaves showing to its caller.
    editMode = false;
    record = data;
    initializeFields();
    ui.m_Topic->setFocus(Qt::OtherFocusReason);
    show();
}

void ScheduledSessionEdit::editReservation(ReservationData* data) {
    editMode = true;
    record = data;
    initializeFields();
}

ReservationData* ScheduledSessionEdit::takeRecord() {
    ReservationData* held = record;
    // Clearing record before returning makes the hand-back happen once: later handBack calls see
    // null and return.
    record = nullptr;
    return held;
}

QString ScheduledSessionEdit::telcoPageAddress() {
    // The page is asked over https, as every page of the service.
    QUrl page(SchedulerServices::partnerAddress() + QStringLiteral("/jump/telco"));
    if (page.scheme() == QLatin1String("http"))
        page.setScheme(QStringLiteral("https"));
    return TextTemplates::Instance()->appendUilangToURL(page.toString());
}

QString ScheduledSessionEdit::defaultCallInfo() {
    // The template's <url_telco> placeholder is replaced with the page address; the rest of the
    // text stays as the template gives it.
    return TextTemplates::Instance()->getCallInfo(true, false).replace(QStringLiteral("<url_telco>"),
                                                                        telcoPageAddress());
}

bool ScheduledSessionEdit::telcoPermitted() const {
    return SchedulerServices::granted(Permissions::INTEGRATION_PHONE_SERVICE);
}

// Fills the member fields from the record when editing, or from defaults otherwise. It then sets
// up the widgets that depend on the clock format and the permission, and finally copies the fields
// into the widgets with updateData.
void ScheduledSessionEdit::initializeFields() {
    // editMode with a null record falls back to the defaults of a new record.
    if (editMode && record) {
        date = record->startLocal.date();
        time = record->startLocal.time();
        topic = record->topic;
        recurrence = record->recurrence;
        organizer = record->organizer;
        profile = record->profile;
        password = record->password;
        includeCallInfo = record->includeCallInfo;
        useExtCallInfo = record->useExternalCallInfo;
        durationIdx = getDurationIdx(record->duration);
        // The custom text is the record's own only when it used an external service. Otherwise the
        // default text is preloaded, so switching to custom starts from it, and any <url_telco>
        // left in the text is filled in too.
        customCallInfo = useExtCallInfo ? record->callInfo : defaultCallInfo();
        customCallInfo.replace(QStringLiteral("<url_telco>"), telcoPageAddress());
        remindMe = record->remindMe;
        remindEmail = record->remindEmail;
        utcDelay = record->utcDelay;
        // A record without a zone name shows its UTC offset string instead.
        zoneText = record->timeZone.isEmpty() ? record->utcDelay : record->timeZone;
    } else {
        const QDateTime now = SchedulerServices::dateTimeNow();
        topic.clear();
        date = now.date();
        time = now.time();
        // Index 2 is 15 min in DURATIONS.
        durationIdx = 2;
        recurrence = 0;
        organizer = SchedulerServices::displayName();
        profile = 0;
        password.clear();
        includeCallInfo = false;
        useExtCallInfo = false;
        customCallInfo.clear();
        remindMe = false;
        remindEmail = SchedulerServices::remindEmail();
        zoneText = Tools::getLocalTimeZoneFromOS();
        // An empty utcDelay marks a session in this machine's zone, and saveChangesAndClose then
        // computes the offset from the chosen date.
        utcDelay.clear();
    }
    enableCallInfoSection();
    ui.m_EmailAddress->setEnabled(remindMe);
    ui.m_LocalTimeZone->setText(zoneText);
    ui.m_LocalTimeZone->setEnabled(false);
    if (Tools::isAMPMClockFormatInUse()) {
        ui.m_Time->setDisplayFormat(QStringLiteral("h:mm"));
        // The range matches the 12-hour display: hours 1 to 12.
        ui.m_Time->setTimeRange(QTime(1, 0, 0), QTime(12, 59, 59));
        ui.m_AMPM->show();
    } else {
        ui.m_Time->setDisplayFormat(QStringLiteral("HH:mm"));
        ui.m_Time->setTimeRange(QTime(0, 0, 0), QTime(23, 59, 59));
        ui.m_AMPM->hide();
    }
    // Only the include check box and its label follow the permission; the rest of the group stays
    // as the constructor left it.
    const bool permitted = telcoPermitted();
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui.m_IncludeConferenceCallInformation, ui.m_IncludePhoneConferenceInformation}) {
        control->setVisible(permitted);
        control->setEnabled(permitted);
    }
    updateData();
}

// Pushes the member fields into the widgets, the reverse of getData.
void ScheduledSessionEdit::updateData() {
    ui.m_Topic->setText(topic);
    ui.m_Date->setDate(date);
    if (Tools::isAMPMClockFormatInUse()) {
        ui.m_Time->setTime(Tools::getAMPMTimeFrom24hTime(time));
        ui.m_AMPM->setCurrentIndex(Tools::getAMPMIndexFrom24hTime(time));
    } else {
        ui.m_Time->setTime(time);
    }
    ui.m_ExpectedDuration->setCurrentIndex(durationIdx);
    ui.m_RecurrencePattern->setCurrentIndex(recurrence);
    ui.m_Name->setText(organizer);
    ui.m_SessionPassword->setText(password);
    setUseExtCallInfo(useExtCallInfo);
    ui.m_OwnConferenceCallInformation->setPlainText(customCallInfo);
    ui.m_RemindMe->setChecked(remindMe);
    ui.m_EmailAddress->setText(remindEmail);
}

void ScheduledSessionEdit::getData() {
    topic = ui.m_Topic->text();
    date = ui.m_Date->date();
    time = ui.m_Time->time();
    if (Tools::isAMPMClockFormatInUse())
        time = Tools::get24hTimeFromAMPMTime(time, ui.m_AMPM->currentIndex());
    durationIdx = ui.m_ExpectedDuration->currentIndex();
    recurrence = ui.m_RecurrencePattern->currentIndex();
    organizer = ui.m_Name->text();
    password = ui.m_SessionPassword->text();
    // These read the hidden controls too, so their state comes from initializeFields and the
    // toggle handlers.
    includeCallInfo = ui.m_IncludeConferenceCallInformation->isChecked();
    useExtCallInfo = ui.m_UseOwnConferenceCallService->isChecked();
    customCallInfo = ui.m_OwnConferenceCallInformation->toPlainText();
    remindMe = ui.m_RemindMe->isChecked();
    remindEmail = ui.m_EmailAddress->text();
}

// Save and Cancel.

void ScheduledSessionEdit::saveChangesAndClose() {
    // getData runs before the check, so the members hold what was typed even when the form stays
    // open.
    getData();
    // The address is checked only when a reminder is on. On failure the form stays open with focus
    // on the field.
    if (remindMe && !validateEmailAddress(remindEmail)) {
        MessagePrompt::ask(nullptr, QObject::tr("Pandello+"), tr("Invalid email address."),
                           QMessageBox::Question, QMessageBox::Ok, QMessageBox::Ok);
        ui.m_EmailAddress->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Without a record there is nothing to write, so the form just hides.
    if (!record) {
        hide();
        return;
    }
    record->topic = topic;
    record->duration = getDuration(durationIdx);
    record->recurrence = recurrence;
    record->organizer = organizer;
    record->profile = profile;
    record->password = password;
    // Minutes, as the form shows them.
    const QTime start(time.hour(), time.minute());
    // Tagging the local wall-clock time as UTC keeps Qt from shifting it by any zone.
    record->startLocal = QDateTime(date, start, Qt::UTC);
    record->timeZone = ui.m_LocalTimeZone->text();
    // This machine's zone has the offset of the chosen date (summer or winter time); a session of
    // another zone keeps the offset it came with.
    if (utcDelay.isEmpty() || zoneText == Tools::getLocalTimeZoneFromOS())
        record->utcDelay = Tools::createUTCdelayString(QDateTime(date, start, Qt::LocalTime));
    else
        record->utcDelay = utcDelay;
    // startUtc comes from the record's own digit string (yyyyMMddHHmmss), so it follows the
    // startLocal and utcDelay just set.
    QDateTime utc = QDateTime::fromString(QString::fromLatin1(record->getUTCstarttime().c_str()),
                                          kDateTimeDigits);
    // fromString yields a local time; setting the spec to UTC keeps the parsed digits as UTC.
    utc.setTimeSpec(Qt::UTC);
    record->startUtc = utc;

    // Without the permission the call fields are cleared, whatever the hidden controls held.
    if (telcoPermitted()) {
        record->includeCallInfo = includeCallInfo;
        record->useExternalCallInfo = useExtCallInfo;
        // Not included gives empty text, custom gives the edited text, and otherwise the default
        // text is rebuilt.
        record->callInfo = !includeCallInfo ? QString()
                           : useExtCallInfo ? customCallInfo
                                            : defaultCallInfo();
    } else {
        record->includeCallInfo = false;
        record->useExternalCallInfo = false;
        record->callInfo.clear();
    }
    record->remindMe = remindMe;
    record->remindEmail = remindEmail;

    // The list gets the record before the form hides, so hideEvent's handBack then finds record
    // null and does nothing.
    handBack(true);
    // The address becomes the stored default only when a reminder is on and the address changed.
    if (remindMe && SchedulerServices::remindEmail() != remindEmail)
        SchedulerServices::storeRemindEmail(remindEmail);
    hide();
}

void ScheduledSessionEdit::discardChangesAndClose() {
    handBack(false);
    hide();
}

// saved and editMode pick one of four list callbacks. A null record or list ends the call here, so
// a second call after takeRecord does nothing.
void ScheduledSessionEdit::handBack(bool saved) {
    ReservationData* held = takeRecord();
    if (!held || !list)
        return;
    if (saved && editMode)
        list->onEditReservation(held);
    else if (saved)
        list->onAddReservation(held);
    else if (editMode)
        list->onDontEditReservation(held);
    else
        list->onDontAddReservation(held);
}

void ScheduledSessionEdit::closeEvent(QCloseEvent* event) {
    // Closing only hides the form: the widget stays alive for the next reservation, and hideEvent
    // does the hand-back.
    hide();
    event->ignore();
}

void ScheduledSessionEdit::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
}

void ScheduledSessionEdit::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hidden with the list (or closed) while a record is still open: it goes back unchanged, so
    // the list does not lose track of it.
    handBack(false);
    // The scheduler frame is shown again whenever the editor hides.
    if (list)
        list->frameScheduler()->show();
}

// The call-information controls (never shown: the account's call information comes from the
// service's own text).

void ScheduledSessionEdit::enableCallInfoSection() {
    // The radio buttons follow the include check; the text and its three buttons need both include
    // and custom.
    ui.m_UseVeskConferenceCallService->setEnabled(includeCallInfo);
    ui.m_UseOwnConferenceCallService->setEnabled(includeCallInfo);
    const bool custom = includeCallInfo && useExtCallInfo;
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui.m_OwnConferenceCallInformation, ui.m_SetAsDefault, ui.m_LoadDefault, ui.m_Reset})
        control->setEnabled(custom);
    // Brings the check box and radio states back in line with the fields.
    setUseExtCallInfo(useExtCallInfo);
}

void ScheduledSessionEdit::setUseExtCallInfo(bool on) {
    // Keeps the two radio buttons exclusive by hand and reapplies includeCallInfo to the check
    // box, so updateData can use it too.
    useExtCallInfo = on;
    ui.m_UseVeskConferenceCallService->setChecked(!on);
    ui.m_UseOwnConferenceCallService->setChecked(on);
    ui.m_UseVeskConferenceCallService->setEnabled(includeCallInfo);
    ui.m_UseOwnConferenceCallService->setEnabled(includeCallInfo);
    // setChecked emits toggled only on a change, so this does not re-enter
    // includeCallInfoAndEnableCallInfoSection.
    ui.m_IncludeConferenceCallInformation->setChecked(includeCallInfo);
}

void ScheduledSessionEdit::includeCallInfoAndEnableCallInfoSection(bool isCallInfoIncluded) {
    includeCallInfo = isCallInfoIncluded;
    enableCallInfoSection();
}

void ScheduledSessionEdit::disableExtCallInfoAndEnableCallInfoSection() {
    setUseExtCallInfo(false);
    enableCallInfoSection();
}

void ScheduledSessionEdit::enableExtCallInfoAndEnableCallInfoSection() {
    QString unused;
    // Choosing custom preloads the saved default text when its file exists; otherwise the text
    // field keeps what it had.
    if (loadDefaultCustomCallInfo(unused))
        ui.m_OwnConferenceCallInformation->setPlainText(customCallInfo);
    setUseExtCallInfo(true);
    enableCallInfoSection();
}

void ScheduledSessionEdit::enableEmailReminder(bool isEnabled) {
    remindMe = isEnabled;
    ui.m_EmailAddress->setEnabled(isEnabled);
    // Focus moves to the field when a reminder is turned on.
    if (isEnabled)
        ui.m_EmailAddress->setFocus(Qt::OtherFocusReason);
}

// The default call information.

QString ScheduledSessionEdit::callInfoFilePath() {
    // The file lives in the per-user app data folder and holds only the UTF-8 text.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/call_info.txt");
}

void ScheduledSessionEdit::onBtnSetAsDefaultCallInfo() {
    saveDefaultCustomCallInfo(ui.m_OwnConferenceCallInformation->toPlainText());
}

void ScheduledSessionEdit::onBtnLoadDefaultCallInfo() {
    QString unused;
    if (loadDefaultCustomCallInfo(unused))
        ui.m_OwnConferenceCallInformation->setPlainText(customCallInfo);
}

void ScheduledSessionEdit::onBtnResetCallInfo() {
    QString unused;
    if (loadResetCallInfo(unused))
        ui.m_OwnConferenceCallInformation->setPlainText(customCallInfo);
}

void ScheduledSessionEdit::saveDefaultCustomCallInfo(const QString& callInfo) {
    const QString path = callInfoFilePath();
    // Empty text deletes the stored default instead of writing an empty file.
    if (callInfo.isEmpty()) {
        QFile::remove(path);
        return;
    }
    const QString folder = QFileInfo(path).absolutePath();
    // The folder and the file are limited to their owner, and any failure returns before writing.
    if (!QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner))
        return;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the previous default in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(callInfo.toUtf8());
    if (!file.commit())
        logWarning(QStringLiteral("ScheduledSessionEdit: the default call information could not "
                                  "be written"));
}

// Returns whether the file exists. After a successful read, customCallInfo holds the text up to
// any NUL byte.
bool ScheduledSessionEdit::loadDefaultCustomCallInfo(QString&) {
    QFile file(callInfoFilePath());
    if (!file.exists())
        return false;
    // A file that cannot be read still counts as there: the text stays as it was.
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        // The text stops at the first NUL byte: the bytes ab, NUL, cd load as ab.
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        customCallInfo = QString::fromUtf8(bytes);
    }
    return true;
}

// Reads the built-in reset text from the Qt resources. Unlike the default file, a file that cannot
// be opened returns false.
bool ScheduledSessionEdit::loadResetCallInfo(QString&) {
    QFile file(QStringLiteral(":/reset_call_info.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    customCallInfo = QString::fromUtf8(bytes);
    return true;
}
