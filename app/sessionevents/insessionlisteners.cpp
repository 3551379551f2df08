// Module messages as the two listeners hear them: routed on the session thread, each code to
// the controller's receiver for it (moduledispatch.cpp).
#include "app/sessionevents/eventlisteners.h"

#include "app/sessionevents/moduledispatch.h"
#include "app/controller/vesk.h"

namespace {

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

void ViewerEventListener::onModuleMessage(int sender, unsigned char code,
                                          const unsigned char* data, int length) {
    route(ModuleDispatch::Side::Viewer, sender, code, data, length);
}
