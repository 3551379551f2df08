#include "scheduler/schedulersessionslist.h"

#include "model/reservationdata.h"

QString SchedulerSessionsList::composeDateTimeStr(const QDateTime& start) {
    // One writer of the digits for the list and the record it shows.
    return ReservationData::composeDateTimeStr(start);
}
