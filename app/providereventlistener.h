#pragma once

#include "presenter/iprovidereventlistener.h"

#include <QSharedPointer>

class ProviderCommunicator;

// The controller's presenter listener, as far as the presenter's relays need it now: the objects
// a relay thread or the click-pointer worker hands over (a viewer's click, a pointer to hide) go
// back to the presenter communicator on the GUI thread. Every other event is heard and left alone
// until the controller's event switch takes them.
class ProviderEventListener : public ProviderCommunicatorNullEventListener {
    Q_OBJECT

public:
    explicit ProviderEventListener(ProviderCommunicator* communicator, QObject* parent = nullptr);

    // Any thread: posted to the runtime's GUI-thread receiver, where the communicator's
    // onGUIEvent runs with the same kind and object. Without a receiver the pair is dropped.
    void onPassGUIEvent(int kind, QSharedPointer<QObject> object) override;

private:
    ProviderCommunicator* communicator;
};
