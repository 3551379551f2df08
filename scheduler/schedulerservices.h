#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class QObject;
class ReservationData;
class SchedulerSessionsList;

// What the scheduler's views need of the controller; the controller installs it once
// (SchedulerServices::install) and empties it when it goes. An empty function answers with the
// default written beside it. GUI thread.
struct SchedulerServices {
    // The account in use ("" : none); whether a user name and a password are stored (false).
    std::function<QString()> accountUserName;
    std::function<bool()> hasAccountInformation;
    // Whether the account has the feature (a Permissions::Feature) (false).
    std::function<bool(int feature)> featureGranted;
    // 0 no session, 1 presenting, 2 viewing (0).
    std::function<int()> applicationState;
    // The address the pricing page hangs under ("").
    std::function<QString()> partnerBaseAddress;
    // The join page's host that invitations send their guests to ("").
    std::function<QString()> joinBaseAddress;
    // The account's own session-login address, the data of its session-login permission ("").
    std::function<QString()> sessionLoginAddress;
    // Connects the list's start signal to the session worker and the worker's close signal back
    // to the list, both queued (nothing: starts reach nobody).
    std::function<void(SchedulerSessionsList& list)> connectSessionWorker;
    // A tray notice.
    std::function<void(const QString& text)> notify;
    // The account's display name, the organizer of a new session ("").
    std::function<QString()> accountDisplayName;
    // The stored reminder address and its writer ("" : none; nothing stored).
    std::function<QString()> schedulerRemindEmail;
    std::function<void(const QString& address)> setSchedulerRemindEmail;
    // The web-service requests of scheduled sessions; a record travels with its request and
    // comes back with the reply.
    std::function<void()> requestList;
    std::function<void(ReservationData* record)> requestNew;
    std::function<void(ReservationData* record)> requestUpdate;
    std::function<void(ReservationData* record)> requestDelete;
    // The offline dial-in list with the retry number.
    std::function<void(int retry)> requestTelcoListOffline;
    // Seconds since 1970 (the machine's clock) and the local date and time (the machine's).
    std::function<qint64()> now;
    std::function<QDateTime()> currentDateTime;
    // Runs `call` once after `ms` milliseconds unless `context` went first (a Qt single-shot
    // timer of the GUI thread).
    std::function<void(int ms, QObject* context, std::function<void()> call)> singleShot;

    static void install(SchedulerServices services);
    static const SchedulerServices& current();

    // The calls with their defaults.
    static QString userName();
    static bool accountInformationStored();
    static bool granted(int feature);
    static int state();
    static QString partnerAddress();
    static QString joinAddress();
    static QString loginAddress();
    static void connectWorker(SchedulerSessionsList& list);
    static void trayNotice(const QString& text);
    static QString displayName();
    static QString remindEmail();
    static void storeRemindEmail(const QString& address);
    static void askList();
    static void askNew(ReservationData* record);
    static void askUpdate(ReservationData* record);
    static void askDelete(ReservationData* record);
    static void askTelcoListOffline(int retry);
    static qint64 secondsNow();
    static QDateTime dateTimeNow();
    static void after(int ms, QObject* context, std::function<void()> call);
};
