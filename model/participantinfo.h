#pragma once

#include <QColor>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <atomic>

// One participant of the current session as the controller and the views see it. A value as far
// as its fields go: copies and assignment carry every field, never the QObject identity. It is a
// QObject only so that shared pointers can own it and views can keep it in item data.
//
// The fields are written on the GUI thread without a lock; another thread may read `id` of a
// record it holds through the participants list, and the two atomic confirmation flags.
class ParticipantInfo : public QObject {
    Q_OBJECT
public:
    // Given by the session server; 0 stands for no participant.
    int id = 0;
    QString name;
    bool presenter = false;
    bool organizer = false;
    bool canPresenter = false;
    bool canOrganizer = false;
    bool canRemoteControl = false;
    bool canFileTransfer = false;
    bool canChat = false;
    bool canMultiUserWhiteboard = false;
    bool canUrlPush = false;
    bool connected = false;
    int emotionStatus = 0;
    // Holds remote control of the presenter's desktop now.
    bool remoteControlStatus = false;
    int audioStatus = 0;
    // The record came for an id already in the list: a participant coming back.
    bool rejoined = false;
    QColor color;
    // Written by the thread that delivers module messages, read by the GUI thread's resend
    // rounds; copies take their values.
    std::atomic<bool> sessionSettingsConfirmed{false};
    std::atomic<bool> telcoConfirmed{false};

    explicit ParticipantInfo(QObject* parent = nullptr);
    ParticipantInfo(int id, const QString& name, QObject* parent = nullptr);
    // A new record without a parent.
    ParticipantInfo(const ParticipantInfo& other);
    ParticipantInfo& operator=(const ParticipantInfo& other);
    ~ParticipantInfo() override;

    bool isConnected() const { return connected; }

    // Sets the seven rights from the rights element that comes with a join notice ("can_chat"
    // and its siblings, as children or attributes). Every right the text does not grant, also
    // when the text cannot be read, is cleared.
    void setFeatures(const char* text);
};
