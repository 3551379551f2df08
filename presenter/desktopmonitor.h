#pragma once

#include "presenter/iscreenproducer.h"

#include <QSharedPointer>
#include <mutex>

// The presenter's screen source: one shared instance, counted by its users.
class DesktopMonitor : public IScreenProducer {
public:
    // The instance, created when absent and `create` is set; each call counts one more user.
    static QSharedPointer<DesktopMonitor> getInstance(bool create);
    // One user fewer; the last one lets the instance go.
    static void releaseInstance();
    static int userCount();

private:
    static std::mutex mutex;
    static QSharedPointer<DesktopMonitor> instance;
    static int users;
};
