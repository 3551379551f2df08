// Remote control as the presenter's user decides it: a viewer's request is asked about (yes or
// no), unless he holds control already; a stop from the viewer's side or the hot key runs the
// tray's stop path, and a viewer told no sees the list and the tray as they stand. A question
// still open when this program stops presenting is refused as the role leaves: an answer given
// afterwards grants nothing, since this program has no screen to give control of.
#include "app/controller/vesk.h"
#include "app/controller/veskpanelaccess.h"
#include "model/participantsmanager.h"
#include "runtime/log.h"
#include "ui/session/dialogs/remotecontrolrequestdialog.h"
#include "ui/session/panels/sessioninformationwidget.h"
#include "ui/shell/messageprompt.h"

void Vesk::onAskGiveRemoteControl(quint64 participantId, quint64) {
    const int id = int(qint64(participantId));
    const QSharedPointer<ParticipantInfo> asker =
        ParticipantsManager::participantsManager.getParticipantById(id);
    if (!asker) {
        logInfo(QStringLiteral("Vesk::onAskGiveRemoteControl: participant %1 is not listed, "
                               "ignored")
                    .arg(id));
        return;
    }
    // The holder asks for what he has: asking the user would only let a Cancel refuse him,
    // which ends his input on his side while this side keeps him as the holder.
    if (providerCommunicator.controlChannel().getRemoteControlParticipant() == id) {
        logInfo(QStringLiteral("Vesk::onAskGiveRemoteControl: participant %1 holds control "
                               "already, not asked")
                    .arg(id));
        return;
    }
    // One question at a time: an earlier one ends unanswered.
    if (const QSharedPointer<QDialog> earlier = std::exchange(remoteControlRequest, {}))
        earlier->done(0);
    auto dialog = QSharedPointer<RemoteControlRequestDialog>::create(asker->name, nullptr);
    remoteControlRequest = dialog;
    remoteControlAsker = id;
    const int answer = MessagePrompt::run(*dialog);
    if (remoteControlRequest == dialog)
        remoteControlRequest.reset();
    // The role moved on while the question was open: the asker was refused as it left, and a Yes
    // given since (in the very turn the role moved, too) has nothing to grant.
    if (!presenting.load()) {
        logInfo(QStringLiteral("Vesk::onAskGiveRemoteControl: this program no longer presents, "
                               "participant %1 is given nothing")
                    .arg(id));
        return;
    }
    // Given control from the tray while the question was open: he keeps it, whatever the answer.
    // A refusal now would end his input on his side while this side keeps him as the holder, and
    // a grant would only stop and restart what he has.
    if (providerCommunicator.controlChannel().getRemoteControlParticipant() == id) {
        logInfo(QStringLiteral("Vesk::onAskGiveRemoteControl: participant %1 was given control "
                               "meanwhile")
                    .arg(id));
        return;
    }
    if (answer != QDialog::Accepted) {
        denyRemoteControl(id);
        return;
    }
    // The asker may have left while the question was open.
    const QSharedPointer<ParticipantInfo> still =
        ParticipantsManager::participantsManager.getParticipantById(id);
    if (still && sessionCreator.load()) {
        startRemoteControl(still);
        return;
    }
    denyRemoteControl(id);
    trayManager.showNotificator(tr("Remote keyboard and mouse control disabled."));
}

void Vesk::refuseOpenRemoteControlQuestion() {
    const QSharedPointer<QDialog> open = std::exchange(remoteControlRequest, {});
    if (!open)
        return;
    open->done(0);
    // Refused now, while the presenter's control channel still carries the refusal to him.
    denyRemoteControl(remoteControlAsker);
}

void Vesk::onRemoteControlEnded() {
    if (const QSharedPointer<QDialog> open = std::exchange(remoteControlRequest, {}))
        open->done(0);
    trayManager.stopRemoteControl();
}

void Vesk::onRemoteControlRefused() {
    logInfo("Vesk::onRemoteControlRefused");
    trayManager.customizeMenu();
    if (auto* information =
            veskpanels::widgetOf<SessionInformationWidget>(Panel::PanelID::SessionInformation))
        information->updateParticipantList();
    if (MainWindow::exists())
        MainWindow::Instance()->getPanelsManager()->notifyUpdateParticipantList();
}
