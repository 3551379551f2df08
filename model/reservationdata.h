#pragma once

#include "runtime/string.h"

#include <QDateTime>
#include <QString>

class XMLItem;

// One scheduled session as the web service keeps it.
//
// Start times are clock readings without a zone: `startLocal` is what a clock in the organizer's
// zone shows, `startUtc` what a UTC clock shows, both carried as Qt::UTC so that neither this
// machine's zone nor its daylight-saving changes ever shift or invalidate them. The offset
// arithmetic works on those readings.
class ReservationData {
public:
    bool active = false;
    // Nine digits.
    QString key;
    QString password;
    QDateTime startLocal;
    QDateTime startUtc;
    // The organizer's offset, eleven characters such as "(UTC+01:00)".
    QString utcDelay;
    // The organizer's zone name, or the offset text when no name is known.
    QString timeZone;
    QString topic;
    QString organizer;
    // Minutes.
    int duration = 15;
    // 0 once, 1 daily, 2 weekly.
    int recurrence = 0;
    int profile = 0;
    bool includeCallInfo = false;
    bool useExternalCallInfo = false;
    QString callInfo;
    QString remindEmail;
    bool remindMe = false;

    ReservationData() = default;

    // Fills every field from one reservation element of the scheduler reply; a missing item
    // reads as an empty value.
    void load(const XMLItem& item);

    // The start-time text of the web service: "yyyyMMddHHmmss (UTC+01:00)_Zone_NameUTC+01", or
    // the digits and " (UTC+00:00)" without a zone name.
    String makeTimeString() const;
    // The start moved back by the offset, as "yyyyMMddHHmmss".
    String getUTCstarttime() const;

    // The three readers of a start-time text.
    static QDateTime parseSessionTime(const QString& text);
    static QString parseSessionTimeZone(const QString& text);
    static QString parseSessionUTCdelay(const QString& text);

    // The start for invitations: "2026-03-12" and "15:30 (UTC+01:00)".
    void parseDateTimeStr(QString& date, QString& time) const;
    // The local start as fourteen digits, seconds written "00".
    QString composeDateTimeStr() const;
    static QString composeDateTimeStr(const QDateTime& start);

    // The duration in words: "1 hour 15 min", "2 hours", "45 min"; empty for none.
    QString getDurationStr(const QString& hoursWord, const QString& hourWord,
                           const QString& minutesWord) const;
    static QString getDurationStr(int minutes, const QString& hoursWord, const QString& hourWord,
                                  const QString& minutesWord);

    // Whether the session (or its daily or weekly series) falls on today's date of this
    // machine's clock.
    bool isToday() const;
    // The same against a given clock reading; its zone is ignored.
    bool isToday(const QDateTime& now) const;
    bool isOneTimeOnly() const { return recurrence == 0; }
    bool isDaily() const { return recurrence == 1; }
    bool isWeekly() const { return recurrence == 2; }

    // The key as three groups of three digits joined by "-".
    QString getGUIKey() const;

    // The text of an application resource, empty when there is none.
    static QString loadBinResources(const QString& name);
};
