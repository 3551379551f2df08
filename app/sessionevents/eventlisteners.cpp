/*
 * Presenter-side callbacks reach the controller in two ways. GUI hand-overs are wrapped in an
 * event and posted, while pause answers and click filtering call the controller directly on the
 * calling thread.
 */
#include "app/sessionevents/eventlisteners.h"

#include "app/controller/vesk.h"

#include "runtime/polimorfevent.h"

namespace {

// Carries one hand-over to the GUI thread, where the controller gives it back to its presenter
// communicator.
class ProviderGUIEvent : public PolimorfEvent {
public:
    ProviderGUIEvent(int kind, QSharedPointer<QObject> object)
        : kind(kind), object(std::move(object)) {}
    void executeEvent() override {
        // The controller is looked up when the event runs, so a pair posted before the controller
        // goes away is dropped.
        if (const QSharedPointer<Vesk> controller = Vesk::existingInstance())
            controller->onProviderGUIEvent(kind, object);
    }

private:
    int kind;
    QSharedPointer<QObject> object;
};

} // namespace

ProviderEventListener::ProviderEventListener(QObject* parent)
    : ProviderCommunicatorNullEventListener(parent) {}

void ProviderEventListener::onPassGUIEvent(int kind, QSharedPointer<QObject> object) {
    PolimorfEvent::post(new ProviderGUIEvent(kind, std::move(object)));
}

void ProviderEventListener::onPauseResponseSent() {
    if (const QSharedPointer<Vesk> controller = Vesk::existingInstance())
        controller->onPauseResponseSent();
}

bool ProviderEventListener::onFilterRemoteControlClicks(int x, int y) {
    const QSharedPointer<Vesk> controller = Vesk::existingInstance();
    // Returns false only when a controller exists and its curtain's hit test returns 0.
    return !controller || controller->getCurtainManager().hitTest(x, y) != 0;
}
