/*
 * Keeps one process-wide SchedulerServices value behind static calls. install replaces the whole
 * value, and each static call reads the function installed at that moment. When that function is
 * empty, the call falls back: an empty string, false, 0, doing nothing, the machine's clock, or a
 * plain Qt single-shot timer. The value is a function-local static built on first use, so calls
 * made before any install get every default.
 */
#include "scheduler/schedulerservices.h"

#include <QTimer>

#include <ctime>

namespace {

// Built on the first call from any accessor, so there is no static-initialisation order to keep
// with the controller that installs it.
SchedulerServices& installed() {
    static SchedulerServices services;
    return services;
}

// Returns the fallback instead of calling an empty std::function, which would throw
// std::bad_function_call.
template <typename R, typename... A>
R callOr(const std::function<R(A...)>& call, R fallback, A... arguments) {
    return call ? call(arguments...) : fallback;
}

} // namespace

// Moves the whole struct in, replacing every function at once; installing a default-constructed
// struct empties them all and puts every call back on its default.
void SchedulerServices::install(SchedulerServices services) {
    installed() = std::move(services);
}

const SchedulerServices& SchedulerServices::current() {
    return installed();
}

QString SchedulerServices::userName() {
    return callOr(installed().accountUserName, QString());
}

bool SchedulerServices::accountInformationStored() {
    return callOr(installed().hasAccountInformation, false);
}

bool SchedulerServices::granted(int feature) {
    return callOr<bool, int>(installed().featureGranted, false, feature);
}

int SchedulerServices::state() {
    return callOr(installed().applicationState, 0);
}

QString SchedulerServices::partnerAddress() {
    return callOr(installed().partnerBaseAddress, QString());
}

QString SchedulerServices::joinAddress() {
    return callOr(installed().joinBaseAddress, QString());
}

QString SchedulerServices::loginAddress() {
    return callOr(installed().sessionLoginAddress, QString());
}

void SchedulerServices::connectWorker(SchedulerSessionsList& list) {
    if (installed().connectSessionWorker)
        installed().connectSessionWorker(list);
}

void SchedulerServices::trayNotice(const QString& text) {
    if (installed().notify)
        installed().notify(text);
}

QString SchedulerServices::displayName() {
    return callOr(installed().accountDisplayName, QString());
}

QString SchedulerServices::remindEmail() {
    return callOr(installed().schedulerRemindEmail, QString());
}

void SchedulerServices::storeRemindEmail(const QString& address) {
    if (installed().setSchedulerRemindEmail)
        installed().setSchedulerRemindEmail(address);
}

void SchedulerServices::askList() {
    if (installed().requestList)
        installed().requestList();
}

void SchedulerServices::askNew(ReservationData* record) {
    if (installed().requestNew)
        installed().requestNew(record);
}

void SchedulerServices::askUpdate(ReservationData* record) {
    if (installed().requestUpdate)
        installed().requestUpdate(record);
}

void SchedulerServices::askDelete(ReservationData* record) {
    if (installed().requestDelete)
        installed().requestDelete(record);
}

void SchedulerServices::askTelcoListOffline(int retry) {
    if (installed().requestTelcoListOffline)
        installed().requestTelcoListOffline(retry);
}

// The fallback std::time counts whole seconds since 1970, the same unit the installed clock is
// expected to give.
qint64 SchedulerServices::secondsNow() {
    return installed().now ? installed().now() : qint64(std::time(nullptr));
}

QDateTime SchedulerServices::dateTimeNow() {
    return installed().currentDateTime ? installed().currentDateTime()
                                       : QDateTime::currentDateTime();
}

// The Qt fallback also takes the context object, so the call is dropped if `context` is destroyed
// before the timer fires.
void SchedulerServices::after(int ms, QObject* context, std::function<void()> call) {
    if (installed().singleShot)
        installed().singleShot(ms, context, std::move(call));
    else
        QTimer::singleShot(ms, context, std::move(call));
}
