/*
 * Keeps the expiry in two forms: as calendar seconds for display, and as a deadline on the
 * monotonic seconds clock, which isExpired checks.
 */
#include "session/isession.h"

#include "runtime/datetime.h"

ISession::ISession(QObject* parent)
    : QObject(parent), sessionStartTime(QDateTime::currentDateTimeUtc()) {
    // The expiry property is read through Qt's property system by the name of its type.
    static const int registered = qRegisterMetaType<time_t>("time_t");
    Q_UNUSED(registered)
}

ISession::~ISession() = default;

int64_t ISession::monotonicSeconds() {
    return DateTime::monotonicMillis() / 1000;
}

void ISession::setExpireTime(SessionExpireType type, int seconds) {
    sessionExpireType = type;
    sessionExpireTime = std::time(nullptr) + seconds;
    expireDeadline = monotonicSeconds() + seconds;
}

void ISession::setSessionExpireTime(time_t time) {
    sessionExpireTime = time;
    // Example: a time 100 s after std::time, with the monotonic clock at 5000, gives a deadline of
    // 5100. A time of 0 clears the deadline.
    expireDeadline = time > 0 ? monotonicSeconds() + (time - std::time(nullptr)) : 0;
}

bool ISession::isExpired() const {
    // The comparison is strict, so a session counts as expired only from the second after the
    // deadline.
    return sessionExpireTime > 0 && expireDeadline < monotonicSeconds();
}
