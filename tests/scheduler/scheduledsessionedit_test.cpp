// The scheduled-session editor inside the registered panel's list: what a new session and an
// edited one show, what Save writes into the record and sends, Cancel, the reminder address,
// the telephone-conference permission, the clock and the zone offset of the chosen date.
#include "scheduler/scheduledsessionedit.h"
#include "tests/scheduler/schedulerfixture.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/tools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTranslator>

namespace {

// Shows the panel and replaces the scheduler's new and update services with recorders. Each call
// appends "new " or "update " plus the record's key to requests and copies the record into saved,
// so a test sees what Save sent without a service.
class ScheduledSessionEditTest : public SchedulerFixture {
protected:
    void SetUp() override {
        SchedulerFixture::SetUp();
        panel->showPanel();
        // Reset so that a value left by an earlier test cannot satisfy a check.
        saved = ReservationData();
        SchedulerServices services = SchedulerServices::current();
        services.requestNew = [this](ReservationData* r) {
            requests << QStringLiteral("new ") + r->key;
            saved = *r;
        };
        services.requestUpdate = [this](ReservationData* r) {
            requests << QStringLiteral("update ") + r->key;
            saved = *r;
        };
        SchedulerServices::install(services);
    }
    // Asks the list for a new reservation and returns the editor it opened.
    ScheduledSessionEdit* openNew() {
        list->createNewReservation();
        return list->sessionEdit();
    }
    // Loads the session into the list and opens it in the editor.
    ScheduledSessionEdit* openEdit(ReservationData* record) {
        load({record});
        list->tree()->setCurrentItem(list->tree()->topLevelItem(0));
        list->editCurrentReservation();
        return list->sessionEdit();
    }
    // Looks the widget up by object name inside the editor; findChild gives null when no child of
    // that type and name exists, so a renamed widget shows up as a null pointer.
    template <typename T> T* field(const char* name) const {
        return list->sessionEdit()->findChild<T*>(QLatin1String(name));
    }
    // Saves through a real button click, so the same slot path a user triggers runs.
    void save() { field<QPushButton>("m_Save")->click(); }
    ReservationData saved;
};

TEST_F(ScheduledSessionEditTest, ANewSessionOpensWithItsDefaults) {
    ScheduledSessionEdit* edit = openNew();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_FALSE(list->frameScheduler()->isVisible());
    // The editor opens at a fixed 250 by 435 and replaces the list, which is hidden.
    EXPECT_EQ(edit->size(), QSize(250, 435));
    EXPECT_EQ(field<QDateEdit>("m_Date")->date(), now.date());
    EXPECT_EQ(field<QTimeEdit>("m_Time")->time().toString("HH:mm"), QStringLiteral("12:00"));
    EXPECT_EQ(field<QComboBox>("m_ExpectedDuration")->currentText(), QStringLiteral("15 min"));
    // 17 duration choices, at indexes 0 to 16.
    EXPECT_EQ(field<QComboBox>("m_ExpectedDuration")->count(), 17);
    EXPECT_EQ(field<QComboBox>("m_RecurrencePattern")->currentText(), QStringLiteral("one-time"));
    EXPECT_EQ(field<QLineEdit>("m_Name")->text(), displayName);
    EXPECT_TRUE(field<QLineEdit>("m_SessionPassword")->text().isEmpty());
    EXPECT_TRUE(field<QLineEdit>("m_Topic")->text().isEmpty());
    EXPECT_FALSE(field<QCheckBox>("m_RemindMe")->isChecked());
    EXPECT_EQ(field<QLineEdit>("m_EmailAddress")->text(), storedRemindEmail);
    // The reminder address shows the stored default but stays disabled until Remind me is checked.
    EXPECT_FALSE(field<QLineEdit>("m_EmailAddress")->isEnabled());
    EXPECT_EQ(field<QLineEdit>("m_LocalTimeZone")->text(), Tools::getLocalTimeZoneFromOS());
    EXPECT_FALSE(field<QLineEdit>("m_LocalTimeZone")->isEnabled());
    // The AM/PM box stays hidden under the default 24-hour clock.
    EXPECT_FALSE(field<QComboBox>("m_AMPM")->isVisible());
    EXPECT_EQ(edit->focusWidget(), field<QLineEdit>("m_Topic"));

    // New while it is open does nothing; Cancel hands the record back and the list returns.
    list->createNewReservation();
    field<QPushButton>("m_Cancel")->click();
    EXPECT_FALSE(edit->isVisible());
    EXPECT_TRUE(list->frameScheduler()->isVisible());
    // Neither the second New nor Cancel sends anything.
    EXPECT_TRUE(requests.isEmpty());
}

TEST_F(ScheduledSessionEditTest, EditingLoadsEveryFieldAndSaveSendsTheUpdate) {
    // A weekly session, recurrence 2, at 18:45 local time in December.
    ReservationData* record = session("123456789", reading(2026, 12, 21, 18, 45), 2);
    record->duration = 25;
    record->password = QStringLiteral("pw 9");
    record->remindMe = true;
    record->remindEmail = QStringLiteral("team@example.org");
    record->profile = 4;
    ScheduledSessionEdit* edit = openEdit(record);
    ASSERT_TRUE(edit->isVisible());
    EXPECT_TRUE(edit->isEditMode());
    EXPECT_EQ(field<QLineEdit>("m_Topic")->text(), QStringLiteral("Topic 9"));
    EXPECT_EQ(field<QDateEdit>("m_Date")->date(), QDate(2026, 12, 21));
    EXPECT_EQ(field<QTimeEdit>("m_Time")->time(), QTime(18, 45));
    // 25 minutes is not in the table, so the editor shows the next entry up, 30 min, and Save
    // writes 30.
    EXPECT_EQ(field<QComboBox>("m_ExpectedDuration")->currentText(), QStringLiteral("30 min"));
    EXPECT_EQ(field<QComboBox>("m_RecurrencePattern")->currentText(), QStringLiteral("weekly"));
    EXPECT_EQ(field<QLineEdit>("m_Name")->text(), QStringLiteral("Olga"));
    EXPECT_EQ(field<QLineEdit>("m_SessionPassword")->text(), QStringLiteral("pw 9"));
    EXPECT_TRUE(field<QCheckBox>("m_RemindMe")->isChecked());
    EXPECT_EQ(field<QLineEdit>("m_EmailAddress")->text(), QStringLiteral("team@example.org"));
    EXPECT_TRUE(field<QLineEdit>("m_EmailAddress")->isEnabled());
    EXPECT_EQ(field<QLineEdit>("m_LocalTimeZone")->text(), QStringLiteral("Europe/Berlin"));

    field<QLineEdit>("m_Topic")->setText(QStringLiteral("Renamed"));
    save();
    EXPECT_EQ(requests, QStringList{QStringLiteral("update 123456789")});
    EXPECT_EQ(saved.topic, QStringLiteral("Renamed"));
    EXPECT_EQ(saved.duration, 30);
    EXPECT_EQ(saved.recurrence, 2);
    EXPECT_EQ(saved.profile, 4);
    EXPECT_EQ(saved.password, QStringLiteral("pw 9"));
    EXPECT_EQ(saved.startLocal, reading(2026, 12, 21, 18, 45));
    // December in Berlin is UTC+1, so 18:45 local becomes 17:45 UTC.
    EXPECT_EQ(saved.startUtc, reading(2026, 12, 21, 17, 45));
    EXPECT_TRUE(saved.remindMe);
    // The row's record changes only with the service's answer.
    EXPECT_EQ(list->getItemData(0)->topic, QStringLiteral("Topic 9"));
    EXPECT_FALSE(edit->isVisible());
}

TEST_F(ScheduledSessionEditTest, DurationsFollowTheTableAndNeverShrinkALongSession) {
    // Indexes out of range, -1 and 17, fall back to 15 minutes; index 0 is 5 minutes and index 16
    // is 600.
    EXPECT_EQ(getDuration(-1), 15);
    EXPECT_EQ(getDuration(17), 15);
    EXPECT_EQ(getDuration(0), 5);
    EXPECT_EQ(getDuration(16), 600);
    // Minutes map to the first entry not shorter than them: 1 and 5 go to index 0, 6 to 1 and 25
    // to 4. 700 is past the end and clamps to 16.
    const std::pair<int, int> indexes[] = {{1, 0}, {5, 0}, {6, 1}, {25, 4}, {600, 16}, {700, 16}};
    for (const auto& [minutes, index] : indexes)
        EXPECT_EQ(getDurationIdx(minutes), index) << minutes;

    // Minutes of a loaded session -> minutes saved; -1: the list without a selection.
    const std::pair<int, int> saves[] = {{25, 30}, {600, 600}, {700, 600}, {-1, 15}};
    for (const auto& [minutes, written] : saves) {
        ReservationData* record = session("100000001", reading(2026, 12, 20, 9, 0));
        // The no-selection row still loads a valid duration, then clears the combo after opening.
        record->duration = minutes < 0 ? 30 : minutes;
        openEdit(record);
        if (minutes < 0)
            field<QComboBox>("m_ExpectedDuration")->setCurrentIndex(-1);
        save();
        // 700 minutes saves as 600, the longest choice, and no selection saves the 15-minute
        // default.
        EXPECT_EQ(saved.duration, written) << minutes;
    }
}

TEST_F(ScheduledSessionEditTest, ATwelveHourClockRoundTripsItsTimes) {
    // A US English default locale switches the editor to the 12-hour clock.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(Tools::isAMPMClockFormatInUse());
    ReservationData* record = session("100000001", reading(2026, 12, 20, 0, 30));
    openEdit(record);
    // 00:30 shows as 12:30 with AM, in the h:mm format.
    EXPECT_EQ(field<QTimeEdit>("m_Time")->time(), QTime(12, 30));
    EXPECT_EQ(field<QComboBox>("m_AMPM")->currentText(), QStringLiteral("  AM"));
    EXPECT_TRUE(field<QComboBox>("m_AMPM")->isVisible());
    EXPECT_EQ(field<QTimeEdit>("m_Time")->displayFormat(), QStringLiteral("h:mm"));

    struct Case {
        QTime shown;
        int amPm;
        QTime saved;
    };
    // AM/PM index 0 is AM and 1 is PM: 12:30 AM saves as 00:30, 12:15 PM stays 12:15, and 7:05 PM
    // becomes 19:05.
    const Case cases[] = {{QTime(12, 30), 0, QTime(0, 30)},
                          {QTime(12, 15), 1, QTime(12, 15)},
                          {QTime(7, 5), 1, QTime(19, 5)}};
    for (const Case& c : cases) {
        openEdit(session("100000001", reading(2026, 12, 20, 9, 0)));
        field<QTimeEdit>("m_Time")->setTime(c.shown);
        field<QComboBox>("m_AMPM")->setCurrentIndex(c.amPm);
        save();
        EXPECT_EQ(saved.startLocal.time(), c.saved) << qPrintable(c.saved.toString());
    }
}

TEST_F(ScheduledSessionEditTest, EmailAddressesAreCheckedAsTheServiceExpects) {
    // The rejected rows cover an empty address, a missing local part or domain, two '@' signs, no
    // '@', a leading dot, a domain without a dot, and a one-letter final label.
    const std::pair<const char*, bool> cases[] = {
        {"a@b.cd", true},          {"olga.berg@example.org", true}, {"1st.floor@example.org", true},
        {"A@b.c", false},          {"", false},                     {"@b.cd", false},
        {"a@.cd", false},          {"a@b@c.de", false},             {"ab.cd", false},
        {".a@b.cd", false},        {"a@bcd", false},                {"a@b.cd.e", false},
    };
    for (const auto& [address, valid] : cases)
        EXPECT_EQ(validateEmailAddress(QString::fromLatin1(address)), valid) << address;
}

TEST_F(ScheduledSessionEditTest, AnInvalidReminderAddressKeepsTheEditorOpenOnTheField) {
    ScheduledSessionEdit* edit = openNew();
    field<QLineEdit>("m_Topic")->setText(QStringLiteral("Planning"));
    field<QCheckBox>("m_RemindMe")->setChecked(true);
    EXPECT_TRUE(field<QLineEdit>("m_EmailAddress")->isEnabled());
    field<QLineEdit>("m_EmailAddress")->setText(QStringLiteral("a@b.c"));
    save();
    // A rejected address raises one message box with the Question icon and keeps the editor open,
    // with focus on the address field and the typed topic intact.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Invalid email address.")});
    EXPECT_EQ(boxIcons.value(0), QMessageBox::Question);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->focusWidget(), field<QLineEdit>("m_EmailAddress"));
    EXPECT_EQ(field<QLineEdit>("m_Topic")->text(), QStringLiteral("Planning"));
    EXPECT_TRUE(requests.isEmpty());
    EXPECT_EQ(remindEmailStores, 0);

    field<QLineEdit>("m_EmailAddress")->setText(QStringLiteral("a@b.cd"));
    save();
    // A new record has no key yet, so the request reads "new " with nothing after it.
    EXPECT_EQ(requests, QStringList{QStringLiteral("new ")});
    EXPECT_EQ(saved.remindEmail, QStringLiteral("a@b.cd"));
    EXPECT_EQ(saved.topic, QStringLiteral("Planning"));
    EXPECT_FALSE(edit->isVisible());
}

TEST_F(ScheduledSessionEditTest, TheReminderAddressBecomesTheDefaultOnlyWhenItChanged) {
    struct Case {
        bool remind;
        const char* address;
        int stores;
    };
    // Only a checked reminder whose address differs from the stored default stores that address,
    // once. The same address or an unchecked box stores nothing, yet the record keeps whatever
    // address was typed.
    const Case cases[] = {{true, "olga@example.org", 0},
                          {true, "team@example.org", 1},
                          {false, "other@example.org", 0}};
    for (const Case& c : cases) {
        storedRemindEmail = QStringLiteral("olga@example.org");
        remindEmailStores = 0;
        openNew();
        field<QCheckBox>("m_RemindMe")->setChecked(c.remind);
        field<QLineEdit>("m_EmailAddress")->setText(QLatin1String(c.address));
        save();
        EXPECT_EQ(remindEmailStores, c.stores) << c.address;
        EXPECT_EQ(saved.remindEmail, QLatin1String(c.address));
        EXPECT_EQ(saved.remindMe, c.remind);
    }
    EXPECT_EQ(storedRemindEmail, QStringLiteral("olga@example.org"));
}

TEST_F(ScheduledSessionEditTest, CallInformationFollowsTheTelephonePermission) {
    // Without the permission: the row is hidden and nothing of it is saved.
    ReservationData* record = session("100000001", reading(2026, 12, 20, 9, 0));
    record->includeCallInfo = true;
    record->callInfo = QStringLiteral("old");
    openEdit(record);
    // Both the checkbox and its label stay hidden without the permission.
    EXPECT_FALSE(field<QCheckBox>("m_IncludeConferenceCallInformation")->isVisible());
    EXPECT_FALSE(field<QLabel>("m_IncludePhoneConferenceInformation")->isVisible());
    save();
    EXPECT_FALSE(saved.includeCallInfo);
    EXPECT_FALSE(saved.useExternalCallInfo);
    EXPECT_TRUE(saved.callInfo.isEmpty());

    // With it: the default text, its page on the partner's host over https.
    granted << Permissions::INTEGRATION_PHONE_SERVICE;
    SchedulerServices services = SchedulerServices::current();
    // The partner address is given with http, and the saved text must carry it as https with the
    // /jump/telco path and no placeholder left.
    services.partnerBaseAddress = [] { return QStringLiteral("http://www.pandello.example"); };
    SchedulerServices::install(services);
    openNew();
    EXPECT_TRUE(field<QCheckBox>("m_IncludeConferenceCallInformation")->isVisible());
    EXPECT_TRUE(field<QLabel>("m_IncludePhoneConferenceInformation")->isVisible());
    // The widgets for custom call text stay hidden while the default text is in use.
    EXPECT_FALSE(field<QWidget>("m_OwnConferenceCallInformation")->isVisible());
    EXPECT_FALSE(field<QWidget>("m_UseOwnConferenceCallService")->isVisible());
    field<QCheckBox>("m_IncludeConferenceCallInformation")->setChecked(true);
    save();
    EXPECT_TRUE(saved.includeCallInfo);
    EXPECT_FALSE(saved.useExternalCallInfo);
    EXPECT_TRUE(saved.callInfo.startsWith(QStringLiteral("To join the conference call")));
    EXPECT_TRUE(saved.callInfo.contains(QStringLiteral("https://www.pandello.example/jump/telco")))
        << qPrintable(saved.callInfo);
    EXPECT_FALSE(saved.callInfo.contains(QStringLiteral("<url_telco>")));
}

TEST_F(ScheduledSessionEditTest, CancelLeavesTheRecordAsItWas) {
    ReservationData* record = session("123456789", reading(2026, 12, 21, 18, 45));
    openEdit(record);
    field<QLineEdit>("m_Topic")->setText(QStringLiteral("Changed"));
    // Index 16 is 600 minutes; Cancel discards it, and the row keeps 30.
    field<QComboBox>("m_ExpectedDuration")->setCurrentIndex(16);
    field<QPushButton>("m_Cancel")->click();
    EXPECT_TRUE(requests.isEmpty());
    const ReservationData* row = list->getItemData(0);
    EXPECT_EQ(row->topic, QStringLiteral("Topic 9"));
    EXPECT_EQ(row->duration, 30);
    EXPECT_TRUE(list->frameScheduler()->isVisible());
    // The editor is either closed or no longer in edit mode.
    EXPECT_FALSE(list->sessionEdit()->isEditMode() && list->sessionEdit()->isVisible());
}

TEST_F(ScheduledSessionEditTest, HidingTheListWithTheEditorOpenGivesTheRecordBack) {
    ScheduledSessionEdit* edit = openNew();
    // Hiding the panel with the editor open closes it and takes the record back, so takeRecord has
    // nothing left to give.
    panel->hidePanel();
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(edit->takeRecord(), nullptr);
    EXPECT_TRUE(requests.isEmpty());
    // Opened again, and the list goes while it is open: ASan's leak check watches the record.
    panel->showPanel();
    openNew();
}

TEST_F(ScheduledSessionEditTest, TheStartInUtcUsesTheOffsetOfTheChosenDate) {
    // Whatever today is, a summer date has Berlin's summer offset and a winter date its own.
    const int year = QDate::currentDate().year() + 1;
    struct Case {
        QDate date;
        const char* offset;
        int hoursBehind;
    };
    // July in Berlin is UTC+2 and January is UTC+1, so 10:00 local saves as 08:00 and 09:00 UTC
    // respectively.
    const Case cases[] = {{QDate(year, 7, 15), "(UTC+02:00)", 2},
                          {QDate(year, 1, 15), "(UTC+01:00)", 1}};
    for (const Case& c : cases) {
        openNew();
        field<QDateEdit>("m_Date")->setDate(c.date);
        field<QTimeEdit>("m_Time")->setTime(QTime(10, 0));
        save();
        EXPECT_EQ(saved.utcDelay, QLatin1String(c.offset));
        // startLocal holds the wall-clock time tagged as UTC, without conversion.
        EXPECT_EQ(saved.startLocal, QDateTime(c.date, QTime(10, 0), Qt::UTC));
        EXPECT_EQ(saved.startUtc, QDateTime(c.date, QTime(10 - c.hoursBehind, 0), Qt::UTC));
        EXPECT_EQ(saved.timeZone, Tools::getLocalTimeZoneFromOS());
    }

    // A session of another zone keeps its own offset, summer or not.
    ReservationData* record = session("100000001", reading(year, 1, 20, 9, 0));
    record->timeZone = QStringLiteral("America/Chicago");
    record->utcDelay = QStringLiteral("(UTC-06:00)");
    openEdit(record);
    field<QDateEdit>("m_Date")->setDate(QDate(year, 7, 20));
    save();
    EXPECT_EQ(saved.utcDelay, QStringLiteral("(UTC-06:00)"));
    EXPECT_EQ(saved.timeZone, QStringLiteral("America/Chicago"));
    // The record's own offset of -06:00 applies even in July: 09:00 local plus six hours is 15:00
    // UTC.
    EXPECT_EQ(saved.startUtc, QDateTime(QDate(year, 7, 20), QTime(15, 0), Qt::UTC));
}

// Seven day names in one sentence, cut short by a translation.
class ShortDayNames : public QTranslator {
public:
    // Returns three short names for the weekday sentence and an empty string for everything else,
    // which Qt treats as untranslated.
    QString translate(const char*, const char* source, const char*, int) const override {
        if (QLatin1String(source).startsWith(QLatin1String("Monday Tuesday")))
            return QStringLiteral("Mo Di Mi");
        return QString();
    }
    // Reporting non-empty makes Qt use this translator.
    bool isEmpty() const override { return false; }
};

TEST_F(ScheduledSessionEditTest, WeeklyRowsShowTheDateWhenDayNamesAreMissing) {
    load({session("100000001", reading(2026, 12, 17, 9, 0), 2)});
    EXPECT_EQ(role(0, 33).toString(), QStringLiteral("Thursday"));
    ShortDayNames names;
    // Installing the translator posts a language-change event, and processEvents delivers it so
    // the row is rebuilt with the new names.
    QCoreApplication::installTranslator(&names);
    QCoreApplication::processEvents();
    // With only three names there is none for Thursday, so the row falls back to the date.
    EXPECT_EQ(role(0, 33).toString(), QStringLiteral("2026-12-17"));
    QCoreApplication::removeTranslator(&names);
}

TEST_F(ScheduledSessionEditTest, TheDefaultCallInformationIsKeptPrivatelyInTheDataFolder) {
    QTemporaryDir data;
    // Keeps the old value for restoring at the end, then points the data folder at the temporary
    // directory.
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    ScheduledSessionEdit* edit = openNew();
    auto* text = field<QCustomTextEdit>("m_OwnConferenceCallInformation");
    const QString path = ScheduledSessionEdit::callInfoFilePath();
    EXPECT_TRUE(path.startsWith(data.path()));

    // Non-ASCII text checks that the file is written and read back as UTF-8.
    text->setPlainText(QStringLiteral("Dial 030 1234 - Zugangscode 42 \u20ac"));
    edit->onBtnSetAsDefaultCallInfo();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), text->toPlainText());
    // 0x0077 covers Qt's group and other permission bits, so neither the file nor its folder may
    // grant anything beyond the owner.
    EXPECT_EQ(file.permissions() & 0x0077, 0);
    EXPECT_EQ(QFile::permissions(QFileInfo(path).absolutePath()) & 0x0077, 0);
    file.close();

    text->clear();
    edit->onBtnLoadDefaultCallInfo();
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Dial 030 1234 - Zugangscode 42 \u20ac"));
    // No reset text is shipped: Reset changes nothing.
    edit->onBtnResetCallInfo();
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Dial 030 1234 - Zugangscode 42 \u20ac"));

    text->clear();
    // Setting empty text as the default removes the file, and loading with no file leaves the
    // current text as it is.
    edit->onBtnSetAsDefaultCallInfo();
    EXPECT_FALSE(QFile::exists(path));
    text->setPlainText(QStringLiteral("kept"));
    edit->onBtnLoadDefaultCallInfo();
    EXPECT_EQ(text->toPlainText(), QStringLiteral("kept"));

    // Restores or unsets the variable so later tests see the original data folder.
    if (savedData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedData);
}

} // namespace
