/*
 * Tells whether a QObject's meta-object lists a normalised method signature, so setPageOf can
 * invoke setWidgetState by name only where it exists. A miss is logged once per class and
 * signature, remembered in a static set behind a static mutex.
 */
#include "app/controller/veskpanelaccess.h"

#include "runtime/log.h"

#include <QByteArray>
#include <QSet>

#include <mutex>

namespace veskpanels {

bool offers(const QObject* object, const char* signature) {
    if (!object)
        return false;
    if (object->metaObject()->indexOfMethod(signature) >= 0)
        return true;
    static std::mutex lock;
    static QSet<QByteArray> warned;
    const QByteArray key = QByteArray(object->metaObject()->className()) + "::" + signature;
    {
        std::lock_guard<std::mutex> hold(lock);
        if (warned.contains(key))
            return false;
        warned.insert(key);
    }
    // Logged outside the lock; only the first caller for a key gets this far.
    logWarning(
        QStringLiteral("Vesk: %1 has no %2; the call does nothing")
            .arg(QLatin1String(object->metaObject()->className()), QLatin1String(signature)));
    return false;
}

} // namespace veskpanels
