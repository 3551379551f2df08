#include "app/sessionevents/eventlisteners.h"

#include "app/controller/vesk.h"

#include "presenter/providercommunicator.h"
#include "runtime/polimorfevent.h"

namespace {

// Carries one hand-over to the GUI thread.
class ProviderGUIEvent : public PolimorfEvent {
public:
    ProviderGUIEvent(ProviderCommunicator* communicator, int kind, QSharedPointer<QObject> object)
        : communicator(communicator), kind(kind), object(std::move(object)) {}
    void executeEvent() override { communicator->onGUIEvent(kind, object); }

private:
    ProviderCommunicator* communicator;
    int kind;
    QSharedPointer<QObject> object;
};

} // namespace

ProviderEventListener::ProviderEventListener(ProviderCommunicator* communicator, QObject* parent)
    : ProviderCommunicatorNullEventListener(parent), communicator(communicator) {}

void ProviderEventListener::setCommunicator(ProviderCommunicator* newCommunicator) {
    communicator.store(newCommunicator);
}

void ProviderEventListener::onPassGUIEvent(int kind, QSharedPointer<QObject> object) {
    if (ProviderCommunicator* target = communicator.load())
        PolimorfEvent::post(new ProviderGUIEvent(target, kind, std::move(object)));
}

void ProviderEventListener::onPauseResponseSent() {
    if (const QSharedPointer<Vesk> controller = Vesk::existingInstance())
        controller->onPauseResponseSent();
}
