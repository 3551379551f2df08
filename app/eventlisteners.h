#pragma once

#include "presenter/iprovidereventlistener.h"
#include "viewer/iviewereventlistener.h"

#include <QObject>

// Receives the presenter side's callbacks on the network threads and hands them to the
// controller on the GUI thread.
class ProviderEventListener : public QObject, public IProviderEventListener {
    Q_OBJECT
signals:
    void setPanelStartStateInstantSessions();
    void providerAuthentificationFailed();
};

// The same for the viewer side.
class ViewerEventListener : public QObject, public IViewerEventListener {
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
