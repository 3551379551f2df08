#pragma once

#include "platform/fakes/fakeinputinjector.h"
#include "presenter/providercontrolchannel.h"

#include <QPoint>

#include <memory>

// A presenter's desktop for tests that play no input on a screen: a fake injector, picture pixels
// that are screen points, and a pointer that stays at the corner.
inline ProviderControlChannel::Desktop fakeDesktop() {
    ProviderControlChannel::Desktop desktop;
    desktop.injector = std::make_unique<platform::FakeInputInjector>();
    desktop.mapping = [](int x, int y) { return QPoint(x, y); };
    desktop.unmap = [](QPoint point) { return point; };
    desktop.pointer = [] { return QPoint(); };
    return desktop;
}
