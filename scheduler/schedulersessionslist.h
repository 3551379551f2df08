#pragma once

#include <QDateTime>
#include <QString>

// The list of scheduled sessions.
class SchedulerSessionsList {
public:
    // The date and time as fourteen digits, the seconds written "00".
    static QString composeDateTimeStr(const QDateTime& start);
};
