/*
 * Holds the one CurtainServices record the process shares, starting as an empty record so
 * current() never returns null; install builds the replacement before taking the lock and swaps it
 * in, and current copies the shared pointer under the same lock.
 */
#include "ui/session/sharedscreen/curtainservices.h"

#include <mutex>

namespace {
std::mutex servicesLock;
std::shared_ptr<const CurtainServices>& installed() {
    static std::shared_ptr<const CurtainServices> services =
        std::make_shared<const CurtainServices>();
    return services;
}
} // namespace

void CurtainServices::install(CurtainServices services) {
    auto fresh = std::make_shared<const CurtainServices>(std::move(services));
    std::lock_guard<std::mutex> hold(servicesLock);
    // After the swap, fresh holds the old record, which is released after the lock is let go
    // unless a reader still holds it.
    installed().swap(fresh);
}

std::shared_ptr<const CurtainServices> CurtainServices::current() {
    std::lock_guard<std::mutex> hold(servicesLock);
    return installed();
}

bool CurtainServices::isPausedForPreview() const {
    if (isSessionCreator && isSessionCreator())
        return isSessionPaused && isSessionPaused();
    return isViewerPaused && isViewerPaused();
}
