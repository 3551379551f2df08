// What the two listeners hand to the controller during a session: module messages (routed on
// the session thread), remote-control requests, stops and refusals, and the answers of the
// presenter hand-over, each as a controller event for the GUI thread.
#include "app/eventlisteners.h"

#include "app/customevent.h"
#include "app/moduledispatch.h"
#include "app/vesk.h"

namespace {

// Looks the controller up on every call. When there is none, the event is silently dropped. Codes
// that carry no values post 0 and 0.
void post(int code, quint64 first = 0, quint64 second = 0) {
    if (const QSharedPointer<Vesk> controller = Vesk::existingInstance())
        controller->postEvent(code, first, second);
}

// Unlike post, this does the routing at once on the calling thread instead of posting an event.
// Without a controller the message is dropped.
void route(ModuleDispatch::Side side, int sender, unsigned char code, const unsigned char* data,
           int length) {
    if (const QSharedPointer<Vesk> controller = Vesk::existingInstance())
        ModuleDispatch::route(*controller, side, sender, code, data, length);
}

} // namespace

void ProviderEventListener::onModuleMessage(int sender, unsigned char code,
                                            const unsigned char* data, int length) {
    route(ModuleDispatch::Side::Presenter, sender, code, data, length);
}

void ProviderEventListener::onRequestRemoteControl(int participantId) {
    // Widening through qint64 sign-extends, so an id of -1 becomes 0xFFFFFFFFFFFFFFFF and reads
    // back as -1 when cast to qint64.
    post(CustomEvent::ASK_FOR_REMOTE_CONTROL, quint64(qint64(participantId)));
}

void ProviderEventListener::onRemoteControlStopped() {
    post(CustomEvent::REMOTE_CONTROL_STOPPED);
}

void ProviderEventListener::onBecomePresenterOK() {
    post(CustomEvent::BECOME_PRESENTER_ACCEPTED);
}

// Only the code travels; the description text is discarded.
void ProviderEventListener::onBecomePresenterDenied(int code, const QString&) {
    post(CustomEvent::BECOME_PRESENTER_DENIED, quint64(qint64(code)));
}

void ProviderEventListener::onReqStartPresenter() {
    post(CustomEvent::START_PRESENTER_REQUESTED);
}

void ProviderEventListener::onRespStartPresenterOK() {
    post(CustomEvent::START_PRESENTER_CONFIRMED);
}

void ProviderEventListener::onRespStartPresenterFail() {
    post(CustomEvent::START_PRESENTER_FAILED);
}

void ViewerEventListener::onModuleMessage(int sender, unsigned char code, const unsigned char* data,
                                          int length) {
    route(ModuleDispatch::Side::Viewer, sender, code, data, length);
}

void ViewerEventListener::onRemoteControlDenied() {
    post(CustomEvent::REMOTE_CONTROL_DENIED);
}

// The payload is one flag byte followed by the UTF-8 name, with the asker's id as sender. For
// example, remoteControl true and the name "Ann" give the four bytes 01 41 6E 6E. An empty name
// gives the flag byte alone.
void ViewerEventListener::onAskBecomePresenter(int id, const QString& name, bool remoteControl) {
    const QSharedPointer<Vesk> controller = Vesk::existingInstance();
    // Checked before the bytes are built, so nothing is encoded when no controller exists.
    if (!controller)
        return;
    // The flag, then the asker's name.
    QByteArray bytes(1, remoteControl ? '\1' : '\0');
    bytes.append(name.toUtf8());
    controller->postPayloadEvent(CustomEvent::BECOME_PRESENTER_ASKED,
                                 reinterpret_cast<const unsigned char*>(bytes.constData()),
                                 bytes.size(), id);
}

void ViewerEventListener::onCancelBecomePresenter() {
    post(CustomEvent::BECOME_PRESENTER_CANCELLED);
}

// Posts the same code as the presenter side's handler, so the event does not tell which listener
// received the answer.
void ViewerEventListener::onBecomePresenterOK() {
    post(CustomEvent::BECOME_PRESENTER_ACCEPTED);
}

void ViewerEventListener::onBecomePresenterDenied(int code, const QString&) {
    post(CustomEvent::BECOME_PRESENTER_DENIED, quint64(qint64(code)));
}

void ViewerEventListener::onRespStopPresenterOK() {
    post(CustomEvent::STOP_PRESENTER_CONFIRMED);
}

void ViewerEventListener::onRespStartPresenterOK() {
    post(CustomEvent::START_PRESENTER_CONFIRMED);
}

void ViewerEventListener::onRespStartPresenterFail() {
    post(CustomEvent::START_PRESENTER_FAILED);
}
