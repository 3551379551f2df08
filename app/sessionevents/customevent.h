#pragma once

#include <QEvent>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QtGlobal>

#include <memory>

class QImage;

// The controller's event from other threads: a code and two values (0 and 0; a participant id
// and a flag; or a copied payload and its length). A payload is copied into the event and owned
// by it, so it goes with the event whether a handler took it or not.
class CustomEvent : public QEvent {
public:
    // Codes handled by the controller's event switch. Numbered events keep their numbers (they
    // are posted by number); the session life cycle's unnumbered events take codes from 300 and
    // the in-session ones from 350. These are event codes, not module-message codes: custom 22,
    // 23 and 92 are not modules 22, 23 and 92.
    enum Code {
        JOIN_CANCELLED = 23,
        ASK_FOR_REMOTE_CONTROL = 31,
        PROXY_AUTHENTICATION_REQUIRED = 61,
        CANCEL_JOIN_SESSION = 92,
        REMOTE_CONTROL_SET_ICON = 114,
        CALL_INFO = 115,
        REMOTE_KEYBOARD_COMBINATION = 116,
        WHITEBOARD_VIEWER_ENABLE = 118,
        WHITEBOARD_VIEWER_DISABLE = 119,
        WHITEBOARD_GOBJECT = 120,
        WHITEBOARD_POINTER_NEW = 121,
        PARTICIPANT_COLOR = 122,
        COMPANY_LOGO = 123,
        NEW_PARTICIPANT_COLOR = 128,

        // The session's life cycle, posted by the two listeners (vesksessionevents.cpp).
        VIEWER_JOIN_FAILED = 18,
        VIEWER_JOIN_SUCCESS = 19,
        WAITING_ORGANIZER = 22,
        REMOTE_CONTROL_STOPPED = 30,
        CONFIRM_CLOSE_VIEWER = 40,
        SWITCH_PRESENTER_NOT_SUPPORTED = 60,
        CANCEL_CREATE_SESSION = 93,
        SESSION_CREATED = 300,
        SESSION_CREATE_FAILED = 301,
        SERVER_UNREACHABLE = 302,
        UNABLE_TO_COMMUNICATE = 303,
        FIRST_SCREEN_RECEIVED = 304,
        PRESENTER_INFO = 305,
        ORGANIZER_INFO = 306,
        BECOME_ORGANIZER = 307,
        PARTY_JOINED = 308,
        PARTY_LEFT = 309,
        PARTY_DISCONNECTED = 310,
        PARTY_RECONNECTED = 311,
        CONNECTION_LOST = 312,
        SESSION_RECONNECTED = 313,
        RECONNECT_FAILED = 314,
        DISCONNECTED_BY_PRESENTER = 315,
        SESSION_LEFT = 316,
        SESSION_ENDED = 317,
        SESSION_EXPIRE_INFO = 318,
        PASSWORD_PROTECTED_SESSION = 319,
        AUTO_JOIN_SESSION = 320,
        // The presenter switch as the session reports it; taken by the in-session half.
        ASK_BECOME_PRESENTER = 321,
        CANCEL_BECOME_PRESENTER = 322,
        BECOME_PRESENTER_OK = 323,
        BECOME_PRESENTER_DENIED = 324,
        REQ_STOP_PRESENTER = 325,
        REQ_START_PRESENTER = 326,
        RESP_STOP_PRESENTER_OK = 327,
        RESP_START_PRESENTER_OK = 328,
        RESP_START_PRESENTER_FAIL = 329,

        // In-session events: statuses, chat, settings, remote control (vesk*insession*.cpp).
        CHANGE_SESSION_SETTINGS = 29,
        URL_PUSH = 106,
        GROUP_CHAT_ALLOWED = 111,
        GROUP_CHAT_DISALLOWED = 112,
        APPLICATION_SELECTION_PIXMAP = 117,
        AUDIO_STATUS = 129,
        AUDIO_COMMAND = 130,
        AUDIO_REMOTE_QUERY = 131,
        AUDIO_REMOTE_RESPONSE = 132,
        TELCO_STARTED = 133,
        TELCO_ENDED = 134,
        EMOTION_STATUS = 350,
        PARTICIPANT_RENAMED = 351,
        REMOTE_CONTROL_DENIED = 352,
    };

    CustomEvent(int code, quint64 value1 = 0, quint64 value2 = 0);
    // `value1` is the address of the copy of `length` bytes (null for none), `value2` the length;
    // `sender` is the participant the payload came from (-1 for none), for the handlers that
    // pass it on.
    static CustomEvent* withPayload(int code, const char* bytes, int length, int sender = -1);
    ~CustomEvent() override;

    // Events of the session's life cycle that carry more than two numbers: a text (a session
    // key, a screen name) or an object made on the posting thread (a participant's record),
    // both owned by the event.
    static CustomEvent* withText(int code, const QString& text, quint64 value1 = 0,
                                 quint64 value2 = 0);
    static CustomEvent* withObject(int code, QSharedPointer<QObject> object, quint64 value1 = 0,
                                   quint64 value2 = 0);
    // A picture made on the posting thread, owned by the event: value1 is its address while the
    // event lives, and it goes with an event that is never delivered.
    static CustomEvent* withImage(int code, std::unique_ptr<QImage> image);
    const QString& getText() const { return text; }
    QSharedPointer<QObject> getObject() const { return object; }

    // The Qt event type of these events, registered once.
    static QEvent::Type registeredType();

    int getCode() const { return code; }
    quint64 getValue1() const { return value1; }
    quint64 getValue2() const { return value2; }
    int getSender() const { return sender; }
    // The payload copy, valid while the event lives.
    const char* payload() const { return copy.get(); }

    // Live events; a test seam that shows nothing leaks.
    static int liveCount();

private:
    const int code;
    quint64 value1;
    quint64 value2;
    int sender = -1;
    std::unique_ptr<char[]> copy;
    QString text;
    QSharedPointer<QObject> object;
    std::unique_ptr<QImage> image;
};
