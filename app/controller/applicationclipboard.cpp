/*
 * Shares the clipboard text with the participant at the other end of remote control. A local
 * change is encoded and sent as a module message: to the control holder when presenting, or to the
 * presenter when viewing with remote control active. Incoming text must pass the sender check and
 * a repeat check. It is then queued to this object's thread, where it is decoded and written into
 * the clipboard.
 */
#include "app/controller/applicationclipboard.h"

#include "app/controller/vesk.h"
#include "model/participantsmanager.h"
#include "runtime/exception.h"
#include "runtime/log.h"
#include "runtime/text.h"

#include <QApplication>

namespace {
QSharedPointer<ApplicationClipboard>& clipboardInstance() {
    static QSharedPointer<ApplicationClipboard> clipboard;
    return clipboard;
}

bool connected(Vesk& controller) {
    // Text is sent only while relaying or while leaving the session.
    const int state = controller.getSessionCommunicator().getConnectionState();
    return state == SessionCommunicator::CS_RELAY || state == SessionCommunicator::CS_LEAVING_SESSION;
}
} // namespace

QSharedPointer<ApplicationClipboard> ApplicationClipboard::Instance() {
    if (!clipboardInstance())
        clipboardInstance().reset(new ApplicationClipboard());
    return clipboardInstance();
}

void ApplicationClipboard::Delete() {
    clipboardInstance().reset();
}

bool ApplicationClipboard::exists() {
    return !clipboardInstance().isNull();
}

ApplicationClipboard::ApplicationClipboard() {
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard)
        return;
    connect(clipboard, &QClipboard::changed, this, &ApplicationClipboard::onClipboardChanged);
    connect(this, &ApplicationClipboard::clipboardDataReceived, this,
            &ApplicationClipboard::onClipboardData, Qt::QueuedConnection);
}

ApplicationClipboard::~ApplicationClipboard() = default;

QByteArray ApplicationClipboard::encodePayload(const QString& text) {
    return Text::encode(text).toLatin1();
}

QString ApplicationClipboard::decodePayload(const QByteArray& payload) {
    return Text::decode(QString::fromLatin1(payload));
}

// Zero means nobody may set this clipboard: there is no controller, neither presenting nor viewing
// applies, or remote control is off while viewing.
int ApplicationClipboard::entitledSender() {
    const QSharedPointer<Vesk> controller = Vesk::existingInstance();
    if (!controller)
        return 0;
    if (controller->isPresenting())
        return controller->getProviderCommunicator().controlChannel().getRemoteControlParticipant();
    // The session server's word on who presents: the participants list's records belong to the
    // GUI thread, and this runs on the session thread.
    if (controller->isViewing() && controller->getViewerCommunicator().isRemoteControlActive())
        return controller->getSessionCommunicator().presenterId.load();
    return 0;
}

void ApplicationClipboard::onClipboardDataReceived(int senderId, const QString& text) {
    if (text.isEmpty())
        return;
    // Anybody in the session can address a module message to this participant; only the one
    // sharing the screen's control may write into the local clipboard.
    const int entitled = entitledSender();
    // A sender id of 0 is never accepted, since 0 also stands for nobody being entitled.
    if (entitled == 0 || senderId != entitled) {
        logDebug(QStringLiteral("ApplicationClipboard: clipboard text from %1 ignored").arg(senderId));
        return;
    }
    {
        // lastReceived is locked because this runs on the session thread. The same text arriving
        // twice in a row is passed on once.
        std::lock_guard<std::mutex> hold(lastLock);
        if (text == lastReceived)
            return;
        lastReceived = text;
    }
    // Queued to this object, so the clipboard is written on the thread this object lives on, not
    // on the session thread.
    emit clipboardDataReceived(text);
}

void ApplicationClipboard::onClipboardChanged(QClipboard::Mode mode) {
    // Only the clipboard proper is shared; the selection and find buffers are ignored.
    if (mode != QClipboard::Clipboard)
        return;
    try {
        const QSharedPointer<Vesk> controller = Vesk::existingInstance();
        if (!controller || !connected(*controller))
            return;
        const QByteArray payload = encodePayload(QApplication::clipboard()->text(QClipboard::Clipboard));
        const auto* bytes = reinterpret_cast<const unsigned char*>(payload.constData());
        if (controller->isPresenting()) {
            const int holder =
                controller->getProviderCommunicator().controlChannel().getRemoteControlParticipant();
            if (holder != 0)
                controller->getProviderCommunicator().sendModuleMessage(MM_CLIPBOARD_DATA, holder,
                                                                        bytes, payload.size());
        } else if (controller->isViewing()) {
            const QSharedPointer<ParticipantInfo> presenter =
                ParticipantsManager::participantsManager.getPresenter();
            // When viewing, the presenter comes from the participants list and gets the text only
            // while remote control is active.
            if (presenter && controller->getViewerCommunicator().isRemoteControlActive())
                controller->getViewerCommunicator().sendModuleMessage(
                    MM_CLIPBOARD_DATA, presenter->id, const_cast<unsigned char*>(bytes),
                    payload.size());
        }
    } catch (const Exception& e) {
        logDebug(QStringLiteral("ApplicationClipboard::onClipboardChanged: %1").arg(e.getErrorMessage()));
    } catch (...) {
        logDebug("ApplicationClipboard::onClipboardChanged: not sent");
    }
}

void ApplicationClipboard::onClipboardData(const QString& text) {
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard)
        return;
    const QString decoded = decodePayload(text.toLatin1());
    // Equal text is not written again. This ends the echo: writing fires changed here, which sends
    // the text back, and the first sender finds it already in its clipboard.
    if (clipboard->text(QClipboard::Clipboard) == decoded)
        return;
    clipboard->clear(QClipboard::Clipboard);
    clipboard->setText(decoded, QClipboard::Clipboard);
}
