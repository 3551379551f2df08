// The event switch's in-session half: what participants send each other during a session
// (module messages turned into events by the receivers) is handled here on the GUI thread.
#include "app/sessionevents/customevent.h"
#include "app/sessionevents/participantmessages.h"
#include "app/controller/vesk.h"
#include "app/controller/veskpanelaccess.h"
#include "model/participantsmanager.h"
#include "runtime/log.h"
#include "runtime/text.h"
#include "session/sessioncommands.h"
#include "ui/session/sharedscreen/applicationselectionpanel.h"
#include "ui/session/panels/chatpanel.h"
#include "ui/session/panels/chatwidget.h"
#include "ui/session/panels/remotekeyboardpanel.h"
#include "ui/session/panels/sessioninformationwidget.h"
#include "ui/session/dialogs/urlpushdialogs.h"
#include "ui/shell/companylogopanel.h"

#include <QPixmap>

namespace {

const unsigned char* bytesOf(const CustomEvent& event) {
    return reinterpret_cast<const unsigned char*>(event.payload());
}

int lengthOf(const CustomEvent& event) {
    return event.payload() ? int(event.getValue2()) : 0;
}

QString textOf(const CustomEvent& event) {
    return ParticipantMessages::readUtf16Text(bytesOf(event), lengthOf(event));
}

SessionInformationWidget* informationWidget() {
    return veskpanels::widgetOf<SessionInformationWidget>(Panel::PanelID::SessionInformation);
}

void notifyParticipantList() {
    if (MainWindow::exists())
        MainWindow::Instance()->getPanelsManager()->notifyUpdateParticipantList();
}

} // namespace

bool Vesk::handleInSessionEvent(const CustomEvent& event) {
    if (handleInSessionTextEvent(event))
        return true;
    switch (event.getCode()) {
    case CustomEvent::CHANGE_SESSION_SETTINGS:
        onChangeSessionSettingsLoaded();
        return true;
    case CustomEvent::REMOTE_CONTROL_STOPPED:
        onRemoteControlEnded();
        return true;
    case CustomEvent::ASK_FOR_REMOTE_CONTROL:
        onAskGiveRemoteControl(event.getValue1(), event.getValue2());
        return true;
    case CustomEvent::SWITCH_PRESENTER_NOT_SUPPORTED:
        onSwitchPresenterNotSupported(event.getValue1(), event.getValue2());
        return true;
    case CustomEvent::GROUP_CHAT_ALLOWED:
        onGroupChat(true);
        return true;
    case CustomEvent::GROUP_CHAT_DISALLOWED:
        onGroupChat(false);
        return true;
    case CustomEvent::REMOTE_KEYBOARD_COMBINATION:
        playRemoteKeyboardCombination(qint64(event.getValue1()));
        return true;
    case CustomEvent::APPLICATION_SELECTION_PIXMAP:
        onApplicationSelectionPixmap(event.getValue1(), event.getValue2());
        return true;
    case CustomEvent::PARTICIPANT_COLOR:
        onParticipantColor(bytesOf(event), lengthOf(event));
        return true;
    case CustomEvent::COMPANY_LOGO:
        onCompanyLogo(bytesOf(event), lengthOf(event));
        return true;
    case CustomEvent::NEW_PARTICIPANT_COLOR:
        // The operation reads the copy; the event keeps owning it.
        onNewParticipantColor(event.getValue1(), event.getValue2());
        return true;
    case CustomEvent::AUDIO_COMMAND:
        onAudioCommandReceived(event.getSender(), bytesOf(event), lengthOf(event));
        return true;
    case CustomEvent::AUDIO_REMOTE_QUERY:
        onAudioRemoteQueryReceived(event.getSender(), bytesOf(event), lengthOf(event));
        return true;
    case CustomEvent::AUDIO_REMOTE_RESPONSE:
        onAudioRemoteResponseReceived(event.getSender(), bytesOf(event), lengthOf(event));
        return true;
    case CustomEvent::TELCO_STARTED:
        onTelcoStartedReceived(event.getSender(), bytesOf(event), lengthOf(event));
        return true;
    case CustomEvent::TELCO_ENDED:
        onTelcoEndedReceived(event.getSender(), bytesOf(event), lengthOf(event));
        return true;
    case CustomEvent::REMOTE_CONTROL_DENIED:
        onRemoteControlRefused();
        return true;
    case CustomEvent::ASK_BECOME_PRESENTER:
        onRequestBecomePresenter(int(qint64(event.getValue1())), event.getText(),
                                 event.getValue2() != 0);
        return true;
    case CustomEvent::CANCEL_BECOME_PRESENTER:
        onCancelBecomePresenterRequest();
        return true;
    case CustomEvent::BECOME_PRESENTER_OK:
        onBecomePresenterAccepted();
        return true;
    case CustomEvent::BECOME_PRESENTER_DENIED:
        onBecomePresenterRefused(int(qint64(event.getValue1())));
        return true;
    case CustomEvent::REQ_STOP_PRESENTER:
        // A viewer side has answered the server itself; a presenter stops and answers here.
        onStopPresenterRequested();
        return true;
    case CustomEvent::REQ_START_PRESENTER:
        onStartPresenter();
        return true;
    case CustomEvent::RESP_STOP_PRESENTER_OK:
        onStopPresenterConfirmed();
        return true;
    case CustomEvent::RESP_START_PRESENTER_OK:
        onStartPresenterConfirmed();
        return true;
    case CustomEvent::RESP_START_PRESENTER_FAIL:
        onStartPresenterFailed();
        return true;
    default:
        return false;
    }
}

bool Vesk::handleInSessionTextEvent(const CustomEvent& event) {
    switch (event.getCode()) {
    case CustomEvent::URL_PUSH:
        onUrlPush(event.getSender(),
                  Text::decode(QString::fromLatin1(event.payload(), lengthOf(event))));
        return true;
    case CustomEvent::REMOTE_CONTROL_SET_ICON:
        onRemoteControl(event.getSender(), textOf(event));
        return true;
    case CustomEvent::CALL_INFO:
        setConferenceCallInfo(textOf(event));
        return true;
    case CustomEvent::EMOTION_STATUS:
        onEmotionStatusReceived(event.getSender(), textOf(event));
        return true;
    case CustomEvent::AUDIO_STATUS:
        onAudioStatusReceived(event.getSender(), textOf(event));
        return true;
    case CustomEvent::PARTICIPANT_RENAMED:
        onParticipantRenamedReceived(event.getSender(), textOf(event));
        return true;
    case CustomEvent::WHITEBOARD_VIEWER_ENABLE:
        onWhiteboardEnabled();
        return true;
    case CustomEvent::WHITEBOARD_VIEWER_DISABLE:
        onWhiteboardDisabled();
        return true;
    case CustomEvent::WHITEBOARD_GOBJECT:
        onWhiteboardGObject(event);
        return true;
    case CustomEvent::WHITEBOARD_POINTER_NEW:
        onWhiteboardPointerNew();
        return true;
    default:
        return false;
    }
}

void Vesk::postPayloadEvent(int code, const unsigned char* data, int length, int senderId) {
    postToController(
        CustomEvent::withPayload(code, reinterpret_cast<const char*>(data), length, senderId));
}

void Vesk::onCheckGroupChatStatus(int senderId, const unsigned char*, int) {
    if (!presenting.load()) {
        logError(QStringLiteral("Vesk::onCheckGroupChatStatus: asked by participant %1 while not "
                                "presenting, dropped")
                     .arg(senderId));
        return;
    }
    sendModuleMessage(groupChatEnabled.load() ? MM_GROUP_CHAT_ALLOWED : MM_GROUP_CHAT_DISALLOWED,
                      senderId, nullptr, 0);
}

void Vesk::onEmotionStatusReceived(int senderId, const QString& text) {
    bool change = false;
    const QString status = ParticipantMessages::withoutChangeFlag(text, change);
    if (!updateEmotionStatusInParticipantsList(status, senderId))
        return;
    if (SessionInformationWidget* information = informationWidget())
        information->displayEmotionStatus(status);
    if (change)
        signalPanelChange(int(Panel::PanelID::SessionInformation));
}

void Vesk::onAudioStatusReceived(int senderId, const QString& text) {
    bool change = false;
    const QString status = ParticipantMessages::withoutChangeFlag(text, change);
    if (!updateAudioStatusInParticipantsList(status, senderId))
        return;
    if (SessionInformationWidget* information = informationWidget())
        information->displayAudioStatus(status);
    emit audioParticipantUpdate(presenting.load());
}

void Vesk::onParticipantRenamedReceived(int senderId, const QString& text) {
    bool change = false;
    if (!applyParticipantRename(text, senderId, change))
        return;
    notifyParticipantList();
    // The presenter's new name goes to the viewer window's title and full-screen header.
    setViewerWindowTitle();
    if (change)
        signalPanelChange(int(Panel::PanelID::SessionInformation));
}

void Vesk::onRemoteControl(int senderId, const QString& text) {
    int id = 0;
    bool start = false;
    QString platform;
    if (!ParticipantMessages::readRemoteStatus(text, id, start, platform)) {
        logError(QStringLiteral("Vesk::onRemoteControl: malformed text from participant %1, "
                                "dropped")
                     .arg(senderId));
        return;
    }
    // Once this program has seen the presenter role move on, who holds control is the current
    // presenter's to say: a 68 from anybody else, an organizer who presented before and whose
    // word arrives late, names nobody. Until then this program knows the session as it found it
    // on arrival, and the organizer's 68 is its report of the holder to a newcomer.
    if (presenterMovedSinceArrival && !fromCurrentPresenter(senderId)) {
        logInfo(QStringLiteral("Vesk::onRemoteControl: participant %1 does not present since "
                               "the role moved, dropped")
                    .arg(senderId));
        return;
    }
    // A start names the holder; a stop leaves nobody holding it.
    setRemoteControlHolder(start ? id : 0, &platform);
}

bool Vesk::fromCurrentPresenter(int senderId) const {
    if (presenting.load())
        return senderId == sessionCommunicator.partyId.load();
    const QSharedPointer<ParticipantInfo> presenter =
        ParticipantsManager::participantsManager.getPresenter();
    return senderId > 0 && presenter && presenter->id == senderId;
}

void Vesk::endRemoteControlOfGone(int goneId, bool presenterGone, bool holderGone) {
    // Neither a presenter who quits nor a holder who leaves sends a stop: the leave notice is all
    // every program hears, so each ends its own share of the control here as a stop would.
    bool ended = holderGone;
    // This presenter's grant to the one who left: the keys released, the hot key off.
    if (providerCommunicator.controlChannel().getRemoteControlParticipant() == goneId) {
        providerCommunicator.stopRemoteControl();
        ended = true;
    }
    // This viewer's control of the desktop that left with its presenter: its input goes nowhere,
    // and its tray must not offer to give back what nobody holds.
    if (presenterGone && viewerCommunicator.isRemoteControlActive()) {
        endViewerRemoteControl();
        ended = true;
    }
    // Control is of the presenter's desktop: with the presenter gone nobody holds it.
    if (presenterGone && remoteControlHolder() != 0)
        ended = true;
    if (ended)
        setRemoteControlHolder(0);
}

void Vesk::endViewerRemoteControl() {
    viewerCommunicator.setRemoteControlActive(false);
    viewerCommunicator.clearControlEvents();
    onGuiThread([this] { viewerDlg.onRemoteControlStopped(); });
}

int Vesk::remoteControlHolder() const {
    const QSharedPointer<ParticipantInfo> holder =
        ParticipantsManager::participantsManager.getParticipantRemoteControl();
    return holder ? holder->id : 0;
}

void Vesk::setRemoteControlHolder(int holder, const QString* platform) {
    // The list first, which every view reads: the holder alone is marked.
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    for (int i = 0, n = list.getParticipantsCount(); i < n; ++i)
        if (const QSharedPointer<ParticipantInfo> entry = list.getParticipant(i))
            if (entry->remoteControlStatus != (entry->id == holder))
                list.setRemoteControlStatusById(entry->id, entry->id == holder);
    // Then the views, each repeating the decision: the rows, the Control row and its mark.
    if (SessionInformationWidget* information = informationWidget())
        information->setRemoteControlIcon(holder, holder > 0);
    emit updateActionButtons();
    // The tray's give, request and stop entries and its keyboard entry.
    trayManager.customizeMenu();
    if (!MainWindow::exists())
        return;
    const QSharedPointer<Panel> keyboard =
        MainWindow::Instance()->getPanel(Panel::PanelID::RemoteKeyboard);
    if (!keyboard)
        return;
    if (!platform) {
        if (!keyboard->canShowInMainWindow())
            keyboard->hidePanel();
        return;
    }
    // The presenter's word carries its platform: the panel follows whether it may show now,
    // shown, hidden and shown again.
    keyboard->showPanel();
    if (auto* widget = qobject_cast<RemoteKeyboardWidget*>(keyboard->getWidget()))
        widget->setRemotePlatform(*platform);
    keyboard->hidePanel();
    keyboard->showPanel();
}

void Vesk::onUrlPush(int senderId, const QString& address) {
    logInfo(QStringLiteral("Vesk::onUrlPush: an address from participant %1").arg(senderId));
    // Each address gets a question of its own, which goes when answered.
    auto* dialog = new UrlPushOpenDialog();
    dialog->setUrl(address);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void Vesk::onChangeSessionSettingsLoaded() {
    emit updateActionButtons();
    notifyParticipantList();
    bool pointerAllowed = false;
    int quality = 0;
    {
        std::lock_guard<std::mutex> hold(sessionSettingsMutex);
        pointerAllowed = sessionSettings.getViewerFeatures()->isPointerAllowed();
        quality = sessionSettings.getPictureQualityValue();
    }
    providerCommunicator.setViewerPointers(pointerAllowed);
    pictureQuality = quality;
    trayManager.customizeMenu();
}

void Vesk::onApplicationSelectionPixmap(quint64 image, quint64) {
    // The event owns the picture, delivered or not.
    const auto* picture = reinterpret_cast<const QImage*>(uintptr_t(image));
    if (!picture)
        return;
    if (auto* widget = veskpanels::widgetOf<ApplicationSelectionWidget>(
            Panel::PanelID::ApplicationSelection)) {
        QPixmap pixmap = QPixmap::fromImage(*picture);
        widget->updatePreview(&pixmap);
    }
}

void Vesk::onParticipantColor(const unsigned char* data, int length) {
    int id = 0;
    QColor color;
    if (!ParticipantMessages::readColor(data, length, id, color)) {
        logError(QStringLiteral("Vesk::onParticipantColor: %1 bytes, dropped").arg(length));
        return;
    }
    if (const QSharedPointer<ParticipantInfo> entry =
            ParticipantsManager::participantsManager.getParticipantById(id))
        entry->color = color;
    colorManager.setParticipantColor(id, color);
    if (SessionInformationWidget* information = informationWidget())
        information->updateParticipantColor(id, color);
    if (auto chat = veskpanels::panelOf<ChatPanel>(Panel::PanelID::Chat)) {
        chat->onUpdateParticipantList();
        if (id == sessionCommunicator.partyId.load())
            if (ChatWidget* widget = chat->chatWidget())
                widget->updateChatColor(color);
    }
}

void Vesk::onCompanyLogo(const unsigned char* data, int length) {
    QImage logo;
    if (!ParticipantMessages::readLogo(data, length, logo)) {
        logError(
            QStringLiteral("Vesk::onCompanyLogo: malformed logo of %1 bytes, dropped").arg(length));
        return;
    }
    const QSharedPointer<Panel> panel = veskpanels::panelOf(Panel::PanelID::CompanyLogo);
    if (!panel)
        return;
    if (!panel->getWidget() && MainWindow::exists())
        panel->createWidget(MainWindow::Instance()->centralWidget());
    if (auto* widget = qobject_cast<CompanyLogoWidget*>(panel->getWidget()))
        widget->showLogo(logo);
}
