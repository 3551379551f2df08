#pragma once

#include "net/proxy/proxyinfo.h"

#include <QSharedPointer>
#include <QString>

// Copies that share no text data with their source, for values that pass to another thread.
// Qt counts the users of shared text partly inside its library, out of sight of the thread
// checker the tests run under; whole copies keep each thread's texts its own.
inline QString unshared(const QString& text) {
    return text.isNull() ? QString() : QString(text.constData(), text.size());
}

inline QSharedPointer<ProxyInfo> unsharedCopy(const ProxyInfo& p) {
    QSharedPointer<ProxyInfo> copy = QSharedPointer<ProxyInfo>::create();
    copy->type = p.type;
    copy->source = p.source;
    copy->host = unshared(p.host);
    copy->port = p.port;
    copy->name = unshared(p.name);
    copy->password = unshared(p.password);
    copy->domain = unshared(p.domain);
    copy->script = unshared(p.script);
    copy->requiresDomain = p.requiresDomain;
    copy->isNull = p.isNull;
    return copy;
}
