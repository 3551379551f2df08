#pragma once

#include "runtime/exception.h"

#include <QByteArray>

namespace net {

// The name of what threw `e`, for a log line's %s.
inline QByteArray senderOf(const Exception& e) {
    return e.getErrorSender().toLatin1();
}

} // namespace net
