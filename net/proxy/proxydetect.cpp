/*
 * Builds the list of candidate connection configurations that the proxy manager validates in
 * order: the direct connection first, then the local HTTP tunnel, each listed once by value
 * equality. `nextConfiguration` fills an empty list on demand and hands candidates out through a
 * cursor, so a reader goes through the list front to back. `initialize` empties the list and
 * rewinds. A configuration added from outside is stored as a copy, so the list is not tied to the
 * caller's object.
 */
#include "net/proxy/proxydetect.h"

#include "net/proxy/applicationthread.h"
#include "runtime/log.h"

ProxyDetect::ProxyDetect(QObject* parent) : QObject(parent) {}

ProxyDetect::~ProxyDetect() = default;

void ProxyDetect::initialize() {
    candidates.clear();
    cursor = 0;
}

// Both candidates go through the eight-value form of `addConfiguration`, so a second fill adds
// nothing new, but the cursor is rewound anyway.
void ProxyDetect::fillConfigurations() {
    logDebug("ProxyDetect::fillConfigurations: Check for connection configurations");
    addConfiguration(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTO, QString(), 0, QString(), QString(),
                     QString(), QString());
    // Where other platforms ask the system for proxies, the GUI thread keeps serving its events.
    if (onApplicationThread()) {
        // The count of four rounds is fixed, and a worker thread skips them entirely.
        for (int step = 0; step < 4; ++step)
            QCoreApplication::processEvents();
    }
    addConfiguration(ProxyInfo::PT_HTTP_TUNNEL, ProxyInfo::PS_AUTO, QString(), 0, QString(),
                     QString(), QString(), QString());
    cursor = 0;
    logDebug(QStringLiteral("ProxyDetect::fillConfigurations: %1 Connection configurations found")
                 .arg(candidates.size()));
}

QSharedPointer<ProxyInfo> ProxyDetect::nextConfiguration() {
    if (candidates.isEmpty())
        fillConfigurations();
    // Once past the end, the cursor stays there: a non-empty list is never refilled, and only
    // `initialize` or `fillConfigurations` rewinds it. Each candidate is therefore handed out once
    // per pass.
    if (cursor >= candidates.size())
        return QSharedPointer<ProxyInfo>();
    return candidates.at(cursor++);
}

bool ProxyDetect::contains(const QSharedPointer<ProxyInfo>& p) const {
    if (!p)
        return false;
    for (const QSharedPointer<ProxyInfo>& candidate : candidates) {
        if (candidate->isEqual(*p))
            return true;
    }
    return false;
}

void ProxyDetect::addConfiguration(const QSharedPointer<ProxyInfo>& p) {
    if (!p || contains(p))
        return;
    // The stored copy is a separate object, so later changes the caller makes through `p` do not
    // reach the listed candidate.
    candidates.append(QSharedPointer<ProxyInfo>::create(*p));
}

QSharedPointer<ProxyInfo> ProxyDetect::addConfiguration(
    ProxyInfo::ProxyType type, ProxyInfo::ProxySource source, const QString& host, quint16 port,
    const QString& name, const QString& password, const QString& domain, const QString& script) {
    QSharedPointer<ProxyInfo> p = QSharedPointer<ProxyInfo>::create();
    p->set(type, source, host, port, name, password, domain, script);
    // Equality is `isEqual`: all eight values count and the two flags do not, so a candidate that
    // differs only in `isNull` counts as a duplicate.
    if (contains(p))
        return QSharedPointer<ProxyInfo>();
    candidates.append(p);
    return p;
}

void ProxyDetect::fillProxyPacFile(const QString& address, ProxyInfo::ProxySource source) {
    Q_UNUSED(source);
    if (address.isEmpty())
        logWarning("ProxyDetect::fillProxyPacFile: No proxy.pac file specified.");
}

void ProxyDetect::parseAutoProxy(int value, const unsigned short* text,
                                 ProxyInfo::ProxySource source) {
    Q_UNUSED(value);
    Q_UNUSED(text);
    Q_UNUSED(source);
}
