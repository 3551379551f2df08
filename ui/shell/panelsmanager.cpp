/*
 * Keeps the panels in registration order and passes each notice to every one of them through
 * tellPanels, which walks a snapshot of the list. The participant callbacks of ParticipantNotices
 * forward to the same broadcasts.
 */
#include "ui/shell/panelsmanager.h"

#include "model/participantinfo.h"
#include "ui/shell/panel.h"

void PanelsManager::registerPanel(const QSharedPointer<Panel>& panel) {
    // A null pointer or a panel already in the list is ignored, so each panel is told each notice
    // once.
    if (panel && !panels.contains(panel))
        panels.append(panel);
}

template <typename Notice> void PanelsManager::tellPanels(Notice notice) {
    // A copy: a panel may register another one while it is told.
    const QList<QSharedPointer<Panel>> told = panels;
    for (const QSharedPointer<Panel>& panel : told)
        notice(*panel);
}

void PanelsManager::notifyPanelsProfileListChanged() {
    tellPanels([](Panel& panel) { panel.onProfileListChanged(); });
}

void PanelsManager::notifyUpdateParticipantList() {
    tellPanels([](Panel& panel) { panel.onUpdateParticipantList(); });
    // The hook runs only after every panel has updated.
    if (afterParticipantListUpdate)
        afterParticipantListUpdate();
}

void PanelsManager::notifyPanelsParticipantAdded(QSharedPointer<ParticipantInfo> participant) {
    tellPanels([&](Panel& panel) { panel.onParticipantAdded(participant); });
}

void PanelsManager::notifyPanelsParticipantRemoved(QSharedPointer<ParticipantInfo> participant) {
    tellPanels([&](Panel& panel) { panel.onParticipantRemoved(participant); });
}

void PanelsManager::participantAdded(QSharedPointer<ParticipantInfo> participant) {
    notifyPanelsParticipantAdded(participant);
}

void PanelsManager::participantRemoved(QSharedPointer<ParticipantInfo> participant) {
    notifyPanelsParticipantRemoved(participant);
}
