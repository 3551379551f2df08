// Module messages: the envelope of CMD_MODULE_MESSAGE, the routing of received codes, the
// presenter switch between participants and the file-transfer codes handed to the managers.
#include "runtime/convert.h"
#include "runtime/log.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "session/moduleenvelope.h"
#include "session/sessioncommands.h"
#include "session/sessioncommunicator.h"

#include <algorithm>
#include <cstring>

namespace {

// The payload as XML; it need not end with a zero byte. An unparsable payload leaves an empty
// tree, whose elements then read as empty texts.
void parsePayload(const unsigned char* data, int length, XMLItem& tree) {
    if (!data || length <= 0)
        return;
    const String text(reinterpret_cast<const char*>(data), length);
    if (!tree.parse(text.c_str()))
        tree.clear();
}

String valueOf(const XMLItem& tree, const char* name) {
    return tree.getSubItem(name).value;
}

const unsigned char* bytesOf(const String& text) {
    return reinterpret_cast<const unsigned char*>(text.c_str());
}

} // namespace

void SessionCommunicator::sendModuleMessage(unsigned char code, int recipient,
                                            const unsigned char* data, int length) {
    // No bytes means an empty payload, whatever the length says.
    const int size = data && length > 0 ? length : 0;
    unsigned char* payload = nullptr;
    QSharedPointer<PData> packet = prepareModuleMessage(code, recipient, size, payload);
    if (size > 0)
        std::memcpy(payload, data, static_cast<size_t>(size));
    queueModuleMessage(packet);
}

QSharedPointer<PData> SessionCommunicator::prepareModuleMessage(unsigned char code, int recipient,
                                                                int length,
                                                                unsigned char*& payload) {
    const int sender = partyId;
    const int envelope = ModuleEnvelope::size(sender, &recipient, 1);
    QSharedPointer<PData> packet = modulePackets.take(envelope + std::max(length, 0));
    ModuleEnvelope::write(*packet, code, sender, &recipient, 1);
    packet->data.setCount(envelope + std::max(length, 0));
    payload = packet->data.items + envelope;
    if (recipient == 0)
        logError("SessionCommunicator::sendModuleMessage: NULL recipientID!");
    return packet;
}

void SessionCommunicator::queueModuleMessage(QSharedPointer<PData> packet) {
    if (!packet)
        return;
    // A message waits only for a connection that is being made again (a lost one, a move to
    // another server) and goes out on it under the same id; what was queued before the old one
    // closed went with it. Otherwise it would wait for the next session's connection and speak
    // there of this one, under the id this participant had here (or, while a join is not through,
    // under none). The channel decides under its own lock, so a close meanwhile cannot leave it
    // behind; a message it refuses never goes out and so is not recorded. One it takes is
    // recorded before the session thread can write it, so the recording never shows an answer
    // before the message it answers.
    const bool taken = controlChannel.sendUnlessClosed(packet, [this](const PData& message) {
        rec().onControlData(message.data.items, message.data.getCount(), 0);
    });
    if (!taken)
        logDebug(QStringLiteral("SessionCommunicator::queueModuleMessage: no connection, a module "
                                "message of %1 bytes is not sent")
                     .arg(packet->data.getCount()));
}

void SessionCommunicator::sendModuleMessage(unsigned char code, const Array<int, int>& recipients,
                                            const unsigned char* data, int length) {
    const int count = recipients.getCount();
    const int sender = partyId;
    QSharedPointer<PData> packet = modulePackets.take(
        ModuleEnvelope::size(sender, recipients.items, count) + std::max(length, 0));
    ModuleEnvelope::write(*packet, code, sender, recipients.items, count);
    packet->append(data, length);
    if (count == 0)
        logError("SessionCommunicator::sendModuleMessage:Empty recipients list!");
    for (int i = 0; i < count; ++i)
        if (recipients.items[i] <= 0)
            logError("SessionCommunicator::sendModuleMessage: NULL recipientID!");
    queueModuleMessage(packet);
}

void SessionCommunicator::onRawModuleMessage(QSharedPointer<PData> packet) {
    if (!packet || packet->data.getCount() <= 0)
        return;
    ModuleEnvelope envelope;
    if (!envelope.parse(packet->data.items, packet->data.getCount())) {
        logError(QStringLiteral("SessionCommunicator::onRawModuleMessage: malformed module "
                                "message of %1 bytes dropped")
                     .arg(packet->data.getCount()));
        return;
    }
    if (envelope.code < REQ_MOUSE_CURSOR)
        onModuleMessage(envelope.sender, envelope.code, envelope.payload, envelope.payloadLength);
    else
        onSysModuleMessage(envelope.sender, envelope.code, envelope.payload,
                           envelope.payloadLength);
}

void SessionCommunicator::onModuleMessage(int sender, unsigned char code, const unsigned char* data,
                                          int length) {
    listener().onModuleMessage(sender, code, data, length);
}

void SessionCommunicator::onSysModuleMessage(int sender, unsigned char code,
                                             const unsigned char* data, int length) {
    if (code >= MM_REQ_FILE_SEND && code <= MM_FILE_SEND_RESUME_RESP && logPasses(LOG_LEVEL_DEBUG))
        logDebug(
            code == MM_FILE_SEND_DATA
                ? QStringLiteral("R: MM_FILE_SEND_DATA size %1").arg(length)
                : QStringLiteral("R: %1").arg(QLatin1String(SessionCommands::moduleName(code))));
    bool honoured = true;
    switch (code) {
    case REQ_ASK_BECOME_PRESENTER:
        honoured = onAskBecomePresenter(sender, data, length);
        break;
    case REQ_CANCEL_BECOME_PRESENTER:
        honoured = onCancelBecomePresenter(sender);
        break;
    case RESP_BECOME_PRESENTER_OK:
        honoured = onBecomePresenterOK(sender);
        break;
    case RESP_BECOME_PRESENTER_DENIED:
        honoured = onBecomePresenterDenied(sender, data, length);
        break;
    case MM_REQ_FILE_SEND:
        onSendFileModuleMessage(sender, data, length);
        break;
    case MM_RESP_FILE_SEND_OK:
        onSendFileAccepted(sender, data, length);
        break;
    case MM_RESP_FILE_SEND_NO:
        onSendFileDeclined(sender, data, length);
        break;
    case MM_FILE_SEND_ACK:
        fileSendManager->onAck(sender, data, length);
        break;
    case MM_FILE_SEND_START:
        fileReceiveManager->onFileStart(sender, data, length);
        break;
    case MM_FILE_SEND_DATA:
        fileReceiveManager->onFileData(sender, data, length);
        break;
    case MM_FILE_SEND_END:
        fileReceiveManager->onFileEnd(sender, data, length);
        break;
    case MM_FILE_SEND_CANCEL:
        onFileSendCancel(sender, data, length);
        break;
    case MM_FILE_SEND_RESUME_REQ:
        fileReceiveManager->onResumeRequest(sender, data, length);
        break;
    case MM_FILE_SEND_RESUME_RESP:
        fileSendManager->onResume(sender, data, length);
        break;
    default:
        break;
    }
    // A dropped become-presenter message reaches nobody.
    if (honoured)
        listener().onSysModuleMessage(sender, code, data, length);
}

void SessionCommunicator::sendBecomePresenterRequest(int participant, bool remoteControl) {
    logDebug(QStringLiteral("SessionCommunicator::sendBecomePresenterRequest: viewer_id: %1")
                 .arg(participant));
    becomePresenterTargetId = participant;
    XMLItem tree;
    auto* sender = new XMLItem("sender");
    sender->addSubItem("id", Convert::int2str(partyId, 10));
    sender->addSubItem("name", Text::encodeBytes(screenName));
    tree.subItems.append(sender);
    tree.addSubItem("remote_control", Convert::bool2str(remoteControl));
    const String text = tree.generate(-1, true);
    sendModuleMessage(REQ_ASK_BECOME_PRESENTER, participant, bytesOf(text), text.length + 1);
}

void SessionCommunicator::cancelBecomePresenterRequest() {
    logDebug("SessionCommunicator::cancelBecomePresenterRequest");
    sendModuleMessage(REQ_CANCEL_BECOME_PRESENTER, becomePresenterTargetId.exchange(0), nullptr, 0);
}

void SessionCommunicator::sendBecomePresenterOK() {
    const int asker = becomePresenterSenderId.exchange(0);
    becomePresenterAcceptedId = asker;
    logDebug(QStringLiteral("SessionCommunicator::sendBecomePresenterOK to %1").arg(asker));
    if (asker == 0) {
        logError("SessionCommunicator::sendBecomePresenterOK to NULL");
        return;
    }
    sendModuleMessage(RESP_BECOME_PRESENTER_OK, asker, nullptr, 0);
}

void SessionCommunicator::sendBecomePresenterDenied(int code, const char* description) {
    const int asker = becomePresenterSenderId.exchange(0);
    logDebug(QStringLiteral("SessionCommunicator::sendBecomePresenterDenied to %1").arg(asker));
    if (asker == 0) {
        logError("SessionCommunicator::sendBecomePresenterDenied to NULL");
        return;
    }
    XMLItem tree;
    auto* reason = new XMLItem("reason");
    reason->addSubItem("code", Convert::int2str(code, 10));
    reason->addSubItem("descr", description ? description : "");
    tree.subItems.append(reason);
    const String text = tree.generate(-1, true);
    sendModuleMessage(RESP_BECOME_PRESENTER_DENIED, asker, bytesOf(text), text.length + 1);
}

// The envelope's sender, stamped by the server from the authenticated connection, is the asker:
// a record that names somebody else is a forgery.
bool SessionCommunicator::onAskBecomePresenter(int sender, const unsigned char* data, int length) {
    XMLItem tree;
    parsePayload(data, length, tree);
    const XMLItem& asker = tree.getSubItem("sender");
    const int id = Convert::str2int(valueOf(asker, "id"));
    if (id != sender) {
        logError(QStringLiteral("SessionCommunicator::onAskBecomePresenter: request for %1 "
                                "from %2 dropped")
                     .arg(id)
                     .arg(sender));
        return false;
    }
    const QString name = Text::decode(valueOf(asker, "name"));
    const bool remoteControl = Convert::str2bool(valueOf(tree, "remote_control"));
    becomePresenterSenderId = id;
    becomePresenterAcceptedId = 0;
    listener().onAskBecomePresenter(id, name, remoteControl);
    return true;
}

// A cancel counts only from the participant whose request is pending, an answer only from the
// participant that was asked: the stored id is cleared only when it is the sender's.
static bool claimFrom(std::atomic<int>& pending, int sender, const char* handler) {
    int expected = sender;
    if (sender != 0 && pending.compare_exchange_strong(expected, 0))
        return true;
    logError(QStringLiteral("SessionCommunicator::%1: message from %2 dropped")
                 .arg(QLatin1String(handler))
                 .arg(sender));
    return false;
}

bool SessionCommunicator::onCancelBecomePresenter(int sender) {
    // The asker this side said yes to may withdraw as well as one still waiting for the answer.
    int accepted = sender;
    const bool wasAccepted =
        sender != 0 && becomePresenterAcceptedId.compare_exchange_strong(accepted, 0);
    if (!wasAccepted && !claimFrom(becomePresenterSenderId, sender, "onCancelBecomePresenter"))
        return false;
    listener().onCancelBecomePresenter();
    return true;
}

bool SessionCommunicator::onBecomePresenterOK(int sender) {
    if (!claimFrom(becomePresenterTargetId, sender, "onBecomePresenterOK"))
        return false;
    listener().onBecomePresenterOK();
    return true;
}

bool SessionCommunicator::onBecomePresenterDenied(int sender, const unsigned char* data,
                                                  int length) {
    if (!claimFrom(becomePresenterTargetId, sender, "onBecomePresenterDenied"))
        return false;
    XMLItem tree;
    parsePayload(data, length, tree);
    const XMLItem& reason = tree.getSubItem("reason");
    listener().onBecomePresenterDenied(Convert::str2int(valueOf(reason, "code")),
                                       QString::fromLatin1(valueOf(reason, "descr").c_str()));
    return true;
}

void SessionCommunicator::onSendFileModuleMessage(int sender, const unsigned char* data,
                                                  int length) {
    XMLItem tree;
    parsePayload(data, length, tree);
    const XMLItem& list = tree.getSubItem("files");
    Array<FileRequestInfo, int> files;
    for (int i = 0; i < list.subItems.getCount(); ++i) {
        const XMLItem& file = *list.subItems.items[i];
        FileRequestInfo info;
        info.name = Text::decode(valueOf(file, "name"));
        info.path = Text::decode(valueOf(file, "path"));
        info.size = Convert::str2int64(valueOf(file, "size"));
        info.time = static_cast<uint64_t>(Convert::str2time(valueOf(file, "time")));
        files.append(info);
    }
    fileReceiveManager->onFileRequest(sender, files);
}

// The path names one of the files offered to this sender; the send manager honours nothing else.
void SessionCommunicator::onSendFileAccepted(int sender, const unsigned char* data, int length) {
    XMLItem tree;
    parsePayload(data, length, tree);
    fileSendManager->sendFile(sender, Text::decode(valueOf(tree, "path_file_name")),
                              Text::decode(valueOf(tree, "save_file_name")));
}

void SessionCommunicator::onSendFileDeclined(int sender, const unsigned char* data, int length) {
    XMLItem tree;
    parsePayload(data, length, tree);
    fileSendManager->onSendFileDeclined(sender, Text::decode(valueOf(tree, "path_file_name")),
                                        Text::decode(valueOf(tree, "screen_name")));
}

void SessionCommunicator::onFileSendCancel(int sender, const unsigned char* data, int length) {
    XMLItem tree;
    parsePayload(data, length, tree);
    const QString type = QString::fromLatin1(valueOf(tree, "type").c_str()).toUpper();
    if (type == QLatin1String("SENDING"))
        fileSendManager->cancelUserTransfers(sender);
    else if (type == QLatin1String("RECEIVING"))
        fileReceiveManager->cancelUserTransfers(sender);
}
