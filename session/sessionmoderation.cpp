// Role and moderation requests to the server, the order to move to another server, the voice
// handed to the recorder, and the way from the controller to the file-transfer managers.
#include "runtime/convert.h"
#include "runtime/log.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "session/sessioncommands.h"
#include "session/sessioncommunicator.h"

namespace {

// Replaces the value of the leaf child `name`, or adds the child.
// The samples the recorder will read are all inside the array.
bool holdsSamples(const QSharedPointer<QByteArray>& samples, int sampleCount, int channels) {
    if (!samples || sampleCount < 0 || channels < 0)
        return false;
    return static_cast<int64_t>(sampleCount) * channels * 2 <= samples->size();
}

QString withSeparator(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

void SessionCommunicator::sendControlRequest(unsigned char code, int participant) {
    auto packet = QSharedPointer<PData>::create(code);
    packet->append(Convert::int2str(participant, 10));
    queueControl(packet);
}

void SessionCommunicator::sendInitOrganizerRequest() {
    sendControlCommand(REQ_INIT_ORGANIZER);
}

void SessionCommunicator::lockSession() {
    logDebug("SessionCommunicator::lockSession");
    sendControlCommand(REQ_LOCK_SESSION);
    sessionLocked = true;
}

void SessionCommunicator::unlockSession() {
    logDebug("SessionCommunicator::unlockSession");
    sendControlCommand(REQ_UNLOCK_SESSION);
    sessionLocked = false;
}

void SessionCommunicator::disconnectViewer(int viewer) {
    logDebug(QStringLiteral("SessionCommunicator::disconnectViewer: viewer_id: %1").arg(viewer));
    sendControlRequest(REQ_DISCONNECT_VIEWER, viewer);
}

void SessionCommunicator::sendSwitchOrganizer(int viewer) {
    logDebug(QStringLiteral("SessionCommunicator::sendSwitchOrganizer: viewer_id %1").arg(viewer));
    sendControlRequest(NOTIFY_SWITCH_ORGANIZER, viewer);
}

void SessionCommunicator::sendStopPresenterRequest() {
    sendControlCommand(REQ_STOP_PRESENTER);
}

void SessionCommunicator::sendStopPresenterOK() {
    sendControlCommand(RESP_STOP_PRESENTER_OK);
}

void SessionCommunicator::sendStartPresenterRequest(int participant) {
    sendControlRequest(REQ_START_PRESENTER, participant);
}

void SessionCommunicator::sendStartPresenterOK() {
    sendControlCommand(RESP_START_PRESENTER_OK);
}

void SessionCommunicator::sendStartPresenterFail() {
    sendControlCommand(RESP_START_PRESENTER_FAIL);
}

bool SessionCommunicator::parseServerAddress(const unsigned char* text, int length, QString& host,
                                             int& port) {
    host.clear();
    port = 0;
    if (!text || length <= 0)
        return false;
    int end = 0;
    while (end < length && text[end] != 0)
        ++end;
    const QByteArray address(reinterpret_cast<const char*>(text), end);
    const int colon = address.indexOf(':');
    if (colon < 0) {
        host = QString::fromLatin1(address);
        return false;
    }
    host = QString::fromLatin1(address.left(colon));
    const QByteArray portText = address.mid(colon + 1);
    port = Convert::str2int(String(portText.constData(), portText.size()));
    // Digits only: a sign, blanks or anything after the number make the address invalid.
    if (portText.isEmpty() || portText.size() > 5)
        return false;
    for (char c : portText)
        if (c < '0' || c > '9')
            return false;
    return !host.isEmpty() && port >= 1 && port <= 65535;
}

void SessionCommunicator::onRequestChangeServer(const unsigned char* data, int length) {
    QString host;
    int port = 0;
    if (!data || length <= 1 || !parseServerAddress(data + 1, length - 1, host, port)) {
        logError(QStringLiteral("SessionCommunicator::onRequestChangeServer: Invalid Server "
                                "address: %1:%2")
                     .arg(host)
                     .arg(port));
        return;
    }
    // A leave under way is not overtaken by the move: it ends with this server, or with this
    // connection, as any leave does, and the new server never sees this participant come back.
    const int state = getConnectionState();
    if (state == CS_LEAVING_SESSION) {
        logInfo(QStringLiteral("SessionCommunicator::onRequestChangeServer: not followed while "
                               "leaving: %1:%2")
                    .arg(host)
                    .arg(port));
        return;
    }
    // The reconnect step connects to the stored address; there is no new lookup.
    sessionServerHost = host;
    sessionServerPort = port;
    // What was queued is dropped with the old connection; what is said from here on, while the
    // state is still relaying, waits for the new one.
    suspendChannels();
    if (!moveState(state, CS_RECONNECTING)) {
        // Left meanwhile: the request went with the suspended link, and no server is left to
        // confirm it, so the leave ends here, as one made while away does.
        logInfo("SessionCommunicator::onRequestChangeServer: left meanwhile, not followed");
        closeChannels();
        if (moveState(CS_LEAVING_SESSION, CS_IDLE))
            listener().onSessionLeft();
        return;
    }
}

void SessionCommunicator::onAudioDataCapture(QSharedPointer<QByteArray> samples, int sampleCount,
                                             int channels) {
    if (holdsSamples(samples, sampleCount, channels))
        rec().onAudioDataCap(reinterpret_cast<const unsigned char*>(samples->constData()),
                             sampleCount, channels, 0);
}

void SessionCommunicator::onAudioDataSpeaker(QSharedPointer<QByteArray> samples, int sampleCount,
                                             int channels) {
    if (holdsSamples(samples, sampleCount, channels))
        rec().onAudioDataSpk(reinterpret_cast<const unsigned char*>(samples->constData()),
                             sampleCount, channels, 0);
}

void SessionCommunicator::sendFilesTo(int participant, const Array<QString, int>& files) {
    fileSendManager->sendFilesTo(participant, files);
}

void SessionCommunicator::sendFilesTo(const Array<int, int>& participants,
                                      const Array<QString, int>& files) {
    fileSendManager->sendFilesTo(participants, files);
}

QString SessionCommunicator::safeFileName(const QString& offered) {
    QString name = offered;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    QString kept;
    kept.reserve(name.size());
    for (QChar c : name)
        if (c.category() != QChar::Other_Control)
            kept.append(c);
    if (kept == QLatin1String(".") || kept == QLatin1String(".."))
        return QString();
    return kept;
}

void SessionCommunicator::acceptFileTransfer(int sender, const QString& screenName,
                                             const QString& folder,
                                             Array<FileRequestInfo, int>& files, bool accept) {
    const QString target = withSeparator(folder);
    XMLItem tree;
    for (int i = 0; i < files.getCount(); ++i) {
        const FileRequestInfo& file = files.items[i];
        // The peer names the file; only its last component decides where it lands here.
        const QString safeName = safeFileName(file.name);
        const QString saveName = target + safeName;
        const QString fullName = withSeparator(file.path) + file.name;
        tree.setSubItem("file_name", Text::encodeBytes(file.name));
        tree.setSubItem("path_file_name", Text::encodeBytes(fullName));
        tree.setSubItem("save_file_name", Text::encodeBytes(saveName));
        tree.setSubItem("screen_name", Text::encodeBytes(screenName));
        tree.setSubItem("file_time", Convert::time2str(static_cast<time_t>(file.time)));
        const String text = tree.generate(-1, true);
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.c_str());
        if (accept && safeName.isEmpty())
            logError(QStringLiteral("SessionCommunicator::acceptFileTransfer: offered name "
                                    "without a usable file name refused: %1")
                         .arg(file.name));
        if (accept && !safeName.isEmpty()) {
            fileReceiveManager->onFileAccepted(sender, file.name, file.size, saveName, file.time);
            sendModuleMessage(MM_RESP_FILE_SEND_OK, sender, bytes, text.length);
        } else {
            sendModuleMessage(MM_RESP_FILE_SEND_NO, sender, bytes, text.length);
        }
    }
}

void SessionCommunicator::cancelAllFileTransfers(int participant) {
    fileSendManager->cancelUserTransfers(participant);
    fileReceiveManager->cancelUserTransfers(participant);
}

void SessionCommunicator::cancelAllFileTransfers() {
    fileSendManager->cancelAllTransfers();
    fileReceiveManager->cancelAllTransfers();
}
