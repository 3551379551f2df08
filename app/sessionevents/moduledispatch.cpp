/*
 * Routes one module message heard by either listener to the controller. route first rejects a
 * negative length or a null buffer that claims bytes, then drops codes the listening side does not
 * take, then codes whose sender is not entitled, and only then switches on the code. Most codes go
 * straight to a controller receiver or are posted as a payload event. Clipboard, status, rename,
 * remote-control icon, URL push, chat and whiteboard objects are checked further here and dropped
 * when their payload does not read. Entitlement reads the session communicator's party, presenter
 * and organizer ids at the moment the message is routed.
 */
#include "app/sessionevents/moduledispatch.h"

#include "app/controller/applicationclipboard.h"
#include "app/sessionevents/chattextevent.h"
#include "app/sessionevents/customevent.h"
#include "app/sessionevents/participantmessages.h"
#include "app/controller/vesk.h"
#include "runtime/log.h"
#include "runtime/polimorfevent.h"
#include "runtime/text.h"
#include "session/sessioncommands.h"

namespace ModuleDispatch {

namespace {

// Every rejection goes through here, so each dropped message costs exactly one error log line
// naming the code, the sender and the reason.
void dropped(int sender, unsigned char code, const QString& why) {
    logError(QStringLiteral("ModuleDispatch: module %1 from participant %2 dropped: %3")
                 .arg(code)
                 .arg(sender)
                 .arg(why));
}

// The presenter as this client knows it: itself while presenting, else the one the session
// server named.
bool fromPresenter(Vesk& controller, int sender) {
    // Ids of zero or below never count as the presenter, so a sender of 0 cannot match a stored id
    // that is still 0.
    if (sender <= 0)
        return false;
    SessionCommunicator& session = controller.getSessionCommunicator();
    // While this client presents, it is the presenter itself, so its own party id is the one to
    // match; otherwise the id the server last named is used.
    if (controller.isPresenting())
        return sender == session.partyId.load();
    return sender == session.presenterId.load();
}

// Same guard as fromPresenter: a sender of 0 cannot match an organizer id that is still 0.
bool fromOrganizer(Vesk& controller, int sender) {
    return sender > 0 && sender == controller.getSessionCommunicator().organizerId.load();
}

QString text(const unsigned char* data, int length) {
    return ParticipantMessages::readUtf16Text(data, length);
}

void post(Vesk& controller, int code, int sender, const unsigned char* data, int length) {
    controller.postPayloadEvent(code, data, length, sender);
}

// The codes taken only from the presenter; 68 also from the organizer, whose join handling
// tells a newcomer who holds control. Which of the organizer's 68s still counts once the role
// has moved is the controller's to judge, in order with the presenter notices it handles.
bool entitled(Vesk& controller, int sender, unsigned char code) {
    // Codes not listed are taken from any sender. For example, a whiteboard pointer from
    // participant 7 passes only if 7 is the presenter, while a chat message from 7 passes whatever
    // 7's role.
    switch (code) {
    case MM_URL_PUSH:
    case MM_GROUP_CHAT_ALLOWED:
    case MM_GROUP_CHAT_DISALLOWED:
    case MM_WHITEBOARD_VIEWER_ENABLE:
    case MM_WHITEBOARD_VIEWER_DISABLE:
    case MM_WHITEBOARD_POINTER_NEW:
        return fromPresenter(controller, sender);
    case MM_REMOTE_CONTROL_SET_ICON:
        // Either check passing is enough; both return false for a sender of 0 or below.
        return fromPresenter(controller, sender) || fromOrganizer(controller, sender);
    default:
        return true;
    }
}

// The codes one side only hears.
bool heardOn(Side side, unsigned char code) {
    // The viewer-only list is the presenter-only list in entitled plus the company logo, so a
    // presenting client drops a URL push here before entitlement is asked. Codes not named are
    // heard on both sides.
    switch (code) {
    case MM_URL_PUSH:
    case MM_GROUP_CHAT_ALLOWED:
    case MM_GROUP_CHAT_DISALLOWED:
    case MM_WHITEBOARD_VIEWER_ENABLE:
    case MM_WHITEBOARD_VIEWER_DISABLE:
    case MM_WHITEBOARD_POINTER_NEW:
    case MM_COMPANY_LOGO:
        return side == Side::Viewer;
    case MM_CHECK_GROUP_CHAT_STATUS:
    case MM_WHITEBOARD_GOBJECT_SEND:
        return side == Side::Presenter;
    default:
        return true;
    }
}

void routeClipboard(Vesk& controller, Side side, int sender, const unsigned char* data,
                    int length) {
    // Only while remote control is in use, on either side.
    const bool inUse =
        side == Side::Presenter
            ? controller.getProviderCommunicator().controlChannel().getRemoteControlParticipant() !=
                  0
            : controller.getViewerCommunicator().isRemoteControlActive();
    // The remote-control check comes before the payload check, so an empty clipboard message
    // outside remote control is logged as not in use rather than as empty.
    if (!inUse) {
        dropped(sender, MM_CLIPBOARD_DATA, QStringLiteral("remote control is not in use"));
        return;
    }
    if (!data || length <= 0) {
        dropped(sender, MM_CLIPBOARD_DATA, QStringLiteral("empty"));
        return;
    }
    // With no clipboard object, the message is discarded without a log line.
    if (!ApplicationClipboard::exists())
        return;
    // The bytes become text one byte per character as Latin-1, taking exactly length bytes; no
    // terminator is looked for.
    ApplicationClipboard::Instance()->onClipboardDataReceived(
        sender, QString::fromLatin1(reinterpret_cast<const char*>(data), length));
}

void routeStatus(Vesk& controller, int sender, unsigned char code, int event,
                 const unsigned char* data, int length) {
    int id = 0;
    int status = 0;
    // The text is parsed only to validate it. The parsed id and status are discarded and the
    // original bytes are posted, so the receiver reads the payload again; "5;2;1" passes, while
    // "5" or "a;2" is dropped.
    if (!ParticipantMessages::readStatus(text(data, length), id, status)) {
        dropped(sender, code, QStringLiteral("not a status text (%1 bytes)").arg(length));
        return;
    }
    post(controller, event, sender, data, length);
}

} // namespace

void route(Vesk& controller, Side side, int sender, unsigned char code, const unsigned char* data,
           int length) {
    // A null buffer with length 0 passes this check, so each case below must cope with an empty
    // payload.
    if (length < 0 || (!data && length > 0)) {
        dropped(sender, code, QStringLiteral("bad length %1").arg(length));
        return;
    }
    // The side check runs before entitlement, so a code heard on the wrong side is logged as not
    // taken even when its sender is the presenter.
    if (!heardOn(side, code)) {
        dropped(sender, code,
                side == Side::Presenter ? QStringLiteral("not taken while presenting")
                                        : QStringLiteral("not taken while viewing"));
        return;
    }
    if (!entitled(controller, sender, code)) {
        dropped(sender, code, QStringLiteral("not from the presenter"));
        return;
    }
    switch (code) {
    case MM_CLIPBOARD_DATA:
        routeClipboard(controller, side, sender, data, length);
        break;
    case MM_SESSION_SETTINGS:
        controller.onSessionSettingsReceived(sender, code, data, length);
        break;
    case MM_CHANGE_SESSION_SETTINGS:
        // onSessionSettingsReceived runs whatever the sender; only the follow-up event depends on
        // the organizer check and a non-empty payload.
        controller.onSessionSettingsReceived(sender, code, data, length);
        // The refresh after the load, queued behind it; only for settings that were taken.
        if (fromOrganizer(controller, sender) && length > 0)
            controller.postEvent(CustomEvent::CHANGE_SESSION_SETTINGS, 0, 0);
        break;
    case MM_CONFIRM_SESSION_SETTINGS:
        controller.onConfirmSessionSettings(sender, data, length);
        break;
    case MM_URL_PUSH:
        // The address is read as Latin-1 and decoded with Text::decode. An empty result, including
        // from an empty payload, drops the push; otherwise the raw bytes are posted, not the
        // decoded text.
        if (Text::decode(QString::fromLatin1(reinterpret_cast<const char*>(data), length))
                .isEmpty()) {
            dropped(sender, code, QStringLiteral("no address"));
            return;
        }
        post(controller, CustomEvent::URL_PUSH, sender, data, length);
        break;
    case MM_CHAT_DATA_SEND: {
        logDebug("R: MM_CHAT_DATA_SEND");
        // The event is built before the text check and deleted here if it carries no text; once
        // posted, it is not touched here again.
        auto* event = new ChatTextEvent(sender, reinterpret_cast<const char*>(data), length);
        if (event->getText().isEmpty()) {
            delete event;
            dropped(sender, code, QStringLiteral("no text (%1 bytes)").arg(length));
            return;
        }
        PolimorfEvent::post(event);
        break;
    }
    case MM_GROUP_CHAT_ALLOWED:
        logDebug("R: MM_GROUP_CHAT_ALLOWED");
        controller.postEvent(CustomEvent::GROUP_CHAT_ALLOWED, 0, 0);
        break;
    case MM_GROUP_CHAT_DISALLOWED:
        logDebug("R: MM_GROUP_CHAT_DISALLOWED");
        controller.postEvent(CustomEvent::GROUP_CHAT_DISALLOWED, 0, 0);
        break;
    case MM_CHECK_GROUP_CHAT_STATUS:
        logDebug("R: MM_CHECK_GROUP_CHAT_STATUS");
        controller.onCheckGroupChatStatus(sender, data, length);
        break;
    case MM_EMOTION_STATUS_SEND:
        routeStatus(controller, sender, code, CustomEvent::EMOTION_STATUS, data, length);
        break;
    case MM_AUDIO_STATUS_SEND:
        routeStatus(controller, sender, code, CustomEvent::AUDIO_STATUS, data, length);
        break;
    case MM_PARTICIPANT_RENAMED: {
        int id = 0;
        bool change = false;
        QString name;
        // A rename needs at least two commas and a numeric id, so "12,1,Ann" passes while "12,Ann"
        // is dropped. As with the status codes, the raw payload is posted and the parsed fields go
        // unused.
        if (!ParticipantMessages::parseRename(text(data, length), id, change, name)) {
            dropped(sender, code, QStringLiteral("not a rename text (%1 bytes)").arg(length));
            return;
        }
        post(controller, CustomEvent::PARTICIPANT_RENAMED, sender, data, length);
        break;
    }
    case MM_ASK_FOR_REMOTE_CONTROL:
        controller.onAskForRemoteControl(sender, data, length);
        break;
    case MM_REMOTE_CONTROL_SET_ICON: {
        int id = 0;
        bool start = false;
        QString platform;
        // The text must be "id;start" or "id;stop", with any third field, before the receiver sees
        // it; the receiver gets the raw bytes, not the parsed fields.
        if (!ParticipantMessages::readRemoteStatus(text(data, length), id, start, platform)) {
            dropped(sender, code,
                    QStringLiteral("not a remote-control text (%1 bytes)").arg(length));
            return;
        }
        controller.onRemoteControlSetIcon(sender, data, length);
        break;
    }
    case MM_CALL_INFO:
        controller.onCallInfo(sender, data, length);
        break;
    case MM_REMOTE_KEYBOARD_COMBINATIONS:
        controller.onRemoteKeyboardCombinations(sender, data, length);
        break;
    case MM_WHITEBOARD_VIEWER_ENABLE:
        controller.onWhiteboardEnabledModuleMessage(sender, data, length);
        break;
    case MM_WHITEBOARD_VIEWER_DISABLE:
        controller.onWhiteboardDisabledModuleMessage(sender, data, length);
        break;
    case MM_WHITEBOARD_GOBJECT_SEND:
        // Only emptiness is checked here; the other whiteboard codes pass through whatever their
        // length.
        if (length <= 0) {
            dropped(sender, code, QStringLiteral("empty"));
            return;
        }
        controller.onWhiteboardGObjectSend(sender, data, length);
        break;
    case MM_WHITEBOARD_POINTER_NEW:
        controller.onWhiteboardPointerNewSend(sender, data, length);
        break;
    case MM_PARTICIPANT_COLOR:
        controller.onParticipantColorSend(sender, data, length);
        break;
    case MM_COMPANY_LOGO:
        controller.onCompanyLogoReceived(sender, data, length);
        break;
    case MM_NEW_PARTICIPANT_COLOR:
        controller.onNewParticipantColorSend(sender, data, length);
        break;
    case MM_AUDIO_COMMAND_SEND:
        post(controller, CustomEvent::AUDIO_COMMAND, sender, data, length);
        break;
    case MM_AUDIO_REMOTE_QUERY_SEND:
        post(controller, CustomEvent::AUDIO_REMOTE_QUERY, sender, data, length);
        break;
    case MM_AUDIO_REMOTE_RESPONSE_SEND:
        post(controller, CustomEvent::AUDIO_REMOTE_RESPONSE, sender, data, length);
        break;
    case MM_RECORDING_STARTED:
        controller.onRecordingStartedNotification(sender, data, length);
        break;
    case MM_RECORDING_IN_PROGRESS:
        controller.onRecordingInProgressNotification(sender, data, length);
        break;
    case MM_TELCO_STARTED_SEND:
        post(controller, CustomEvent::TELCO_STARTED, sender, data, length);
        break;
    case MM_TELCO_STARTED_RECEIVED:
        controller.onTelcoStartedConfirmed(sender, data, length);
        break;
    case MM_TELCO_ENDED_SEND:
        post(controller, CustomEvent::TELCO_ENDED, sender, data, length);
        break;
    case MM_TELCO_ENDED_RECEIVED:
        controller.onTelcoEndedConfirmed(sender, data, length);
        break;
    default:
        // The other user codes are not this client's to act on.
        break;
    }
}

} // namespace ModuleDispatch
