#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <ctime>

class XMLItem;

// Base of the session object: its key, id, limits, keep-alive deadlines and expiry. Ten of them
// are Qt properties; the controller and the session code also use the other fields directly.
//
// The keep-alive deadlines and the expiry are checked on the monotonic clock, in whole seconds
// (DateTime::monotonicMillis() / 1000), so setting the system time neither drops a connection
// nor ends a session early. The expiry is also kept as a calendar time for display.
class ISession : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sessionKey READ getSessionKey WRITE setSessionKey)
    Q_PROPERTY(int sessionID READ getSessionID WRITE setSessionID)
    Q_PROPERTY(int maxViewers READ getMaxViewers WRITE setMaxViewers)
    Q_PROPERTY(
        int maxIdleParticipantTime READ getMaxIdleParticipantTime WRITE setMaxIdleParticipantTime)
    Q_PROPERTY(int pingTimeout READ getPingTimeout WRITE setPingTimeout)
    Q_PROPERTY(int participantsCount READ getParticipantsCount WRITE setParticipantsCount)
    Q_PROPERTY(QDateTime sessionStartTime READ getSessionStartTime WRITE setSessionStartTime)
    Q_PROPERTY(bool showParticipants READ getShowParticipants WRITE setShowParticipants)
    Q_PROPERTY(time_t sessionExpireTime READ getSessionExpireTime WRITE setSessionExpireTime)
    Q_PROPERTY(ISession::SessionExpireType sessionExpireType READ getSessionExpireType WRITE
                   setSessionExpireType)

public:
    // Taken from the flag bits of the server's expiry notification.
    enum SessionExpireType {
        SessionExpireType0 = 0,
        SessionExpireType1 = 1,
        SessionExpireType2 = 2
    };
    Q_ENUM(SessionExpireType)

    explicit ISession(QObject* parent = nullptr);
    ~ISession() override;

    // Takes the server lookup's reply into the session; false for a reply that is no success.
    virtual bool initSession(int sessionId, XMLItem& reply) = 0;

    // Expiry type = `type`; expiry = now + `seconds`.
    void setExpireTime(SessionExpireType type, int seconds);
    // True when an expiry is set and has passed.
    bool isExpired() const;

    // The monotonic seconds clock of the deadlines.
    static int64_t monotonicSeconds();

    QString getSessionKey() const { return sessionKey; }
    void setSessionKey(const QString& key) { sessionKey = key; }
    int getSessionID() const { return sessionID; }
    void setSessionID(int id) { sessionID = id; }
    int getMaxViewers() const { return maxViewers; }
    void setMaxViewers(int count) { maxViewers = count; }
    int getMaxIdleParticipantTime() const { return maxIdleParticipantTime; }
    void setMaxIdleParticipantTime(int seconds) { maxIdleParticipantTime = seconds; }
    int getPingTimeout() const { return pingTimeout; }
    void setPingTimeout(int seconds) { pingTimeout = seconds; }
    int getParticipantsCount() const { return participantsCount; }
    void setParticipantsCount(int count) { participantsCount = count; }
    QDateTime getSessionStartTime() const { return sessionStartTime; }
    void setSessionStartTime(const QDateTime& time) { sessionStartTime = time; }
    bool getShowParticipants() const { return showParticipants; }
    void setShowParticipants(bool show) { showParticipants = show; }
    // The calendar time (seconds since the epoch) at which the session expires; 0 = none.
    time_t getSessionExpireTime() const { return sessionExpireTime; }
    // Also moves the monotonic expiry deadline to the same distance from now.
    void setSessionExpireTime(time_t time);
    SessionExpireType getSessionExpireType() const { return sessionExpireType; }
    void setSessionExpireType(SessionExpireType type) { sessionExpireType = type; }

    // Nine digits without dashes.
    QString sessionKey;
    QString sessionPassword;
    // Sent with a create; nothing sets it.
    QString group;
    // The lookup reply's "session" element as XML text.
    QString sessionDescription;
    int sessionID = 0;
    int maxViewers = 0;
    // Limits from the lookup reply, in seconds.
    int maxSessionTime = 0;
    int maxSessionIdleTime = 0;
    int maxReconnectTime = 120;
    std::atomic<bool> showParticipants{true};
    // Keep-alive deadlines of the relay loop, monotonic seconds; 0 = not armed.
    int64_t idleExpireTime = 0;
    int64_t pingExpireTime = 0;
    // Written by the session thread, read each second by the tray on the GUI thread.
    std::atomic<time_t> sessionExpireTime{0};
    SessionExpireType sessionExpireType = SessionExpireType0;
    // Silence on the channels, in seconds, after which the connection counts as lost; at 0 or
    // less neither deadline is armed.
    int maxIdleParticipantTime = 30;
    // Silence, in seconds, after which pings are sent.
    int pingTimeout = 10;
    std::atomic<int> participantsCount{0};
    QDateTime sessionStartTime;
    std::atomic<bool> sessionLocked{false};

private:
    // The expiry on the monotonic seconds clock; 0 = none.
    int64_t expireDeadline = 0;
};
