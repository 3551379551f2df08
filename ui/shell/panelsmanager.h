#pragma once

#include "model/participantnotices.h"

#include <QList>
#include <QSharedPointer>
#include <functional>

class Panel;
class ParticipantInfo;

// The main window's registered panels, in the order of registration, and the notices every
// panel receives. Used on the GUI thread. It receives the participants list's notices once the
// main window has installed it there.
class PanelsManager : public ParticipantNotices {
public:
    void registerPanel(const QSharedPointer<Panel>& panel);
    const QList<QSharedPointer<Panel>>& getPanels() const { return panels; }

    // onProfileListChanged() of every panel, in the order of registration.
    void notifyPanelsProfileListChanged();
    // onUpdateParticipantList() of every panel, in the order of registration, then the hook the
    // program installed (the curtain's list of shared windows follows the participants too).
    void notifyUpdateParticipantList();
    void setAfterParticipantListUpdate(std::function<void()> hook) {
        afterParticipantListUpdate = std::move(hook);
    }
    // onParticipantAdded() (or onParticipantRemoved()) of every panel, in the order of
    // registration, on the calling thread.
    void notifyPanelsParticipantAdded(QSharedPointer<ParticipantInfo> participant);
    void notifyPanelsParticipantRemoved(QSharedPointer<ParticipantInfo> participant);

    void participantAdded(QSharedPointer<ParticipantInfo> participant) override;
    void participantRemoved(QSharedPointer<ParticipantInfo> participant) override;

private:
    QList<QSharedPointer<Panel>> panels;
    std::function<void()> afterParticipantListUpdate;

    template <typename Notice> void tellPanels(Notice notice);
};
