#pragma once

#include <QSharedPointer>

class ParticipantInfo;

// What the participants list tells the views when an entry comes or goes. The main window's panel
// framework installs one receiver at start-up, so this library needs nothing of the views.
class ParticipantNotices {
public:
    virtual ~ParticipantNotices() = default;
    virtual void participantAdded(QSharedPointer<ParticipantInfo> participant) = 0;
    virtual void participantRemoved(QSharedPointer<ParticipantInfo> participant) = 0;
};
