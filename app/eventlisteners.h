#pragma once

#include "presenter/iprovidereventlistener.h"
#include "viewer/nulleventlistener.h"

// Receives the presenter side's callbacks on the network threads and hands them to the
// controller on the GUI thread. Until the controller's handlers exist it hears everything and
// does nothing, as the communicators' null listeners do.
class ProviderEventListener : public ProviderCommunicatorNullEventListener {
    Q_OBJECT
signals:
    void setPanelStartStateInstantSessions();
    void providerAuthentificationFailed();
};

// The same for the viewer side.
class ViewerEventListener : public NullEventListener {
    Q_OBJECT
public:
    int getState() const { return state; }

signals:
    void setPanelJoinStateJoinSession();

private:
    int state = 0;
};

// The two process-wide listeners, made before main.
extern ProviderEventListener g_providerEventListener;
extern ViewerEventListener g_viewerEventListener;
