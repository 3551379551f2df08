#pragma once

#include "net/http/httpexception.h"
#include "net/proxy/proxyclient.h"
#include "net/proxy/proxyvalidate.h"

#include <QChar>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

// Shared by the validator's tests: attempts scripted as throws, and the blacklist texts.
namespace validatetesting {

// One scripted attempt: a throw, or nothing for a pass.
using Step = std::function<void()>;

inline const Step pass = [] {};
template <class E> Step raise() {
    return [] { throw E(); };
}
inline const Step raiseInt = [] { throw 42; };
// A refusal carries the refused scheme as its code.
inline Step refused(ProxyAuthorization::Scheme scheme) {
    return [scheme] { throw ProxyClient::ProxyAuthenticationFailedException(scheme, "refused"); };
}

// A validator whose attempts play `steps` in turn (a proxy failure once they are used up) and
// are noted as "host#webDbId".
class ScriptedValidate : public ProxyValidate {
public:
    QList<Step> steps;
    QStringList attempts;

protected:
    void attempt(const QSharedPointer<ProxyInfo>& candidate, const QSharedPointer<SessionRequest>&,
                 int webDbId, bool) override {
        attempts.append(QStringLiteral("%1#%2").arg(candidate->host).arg(webDbId));
        if (steps.isEmpty())
            throw ProxyClient::ProxyException();
        steps.takeFirst()();
    }
};

inline QSharedPointer<ProxyInfo> candidate(const QString& host,
                                           ProxyInfo::ProxyType type = ProxyInfo::PT_HTTPS,
                                           quint16 port = 8080,
                                           ProxyInfo::ProxySource source = ProxyInfo::PS_MANUAL) {
    return QSharedPointer<ProxyInfo>::create(type, source, host, port, QString(), QString(),
                                             QString(), QString());
}

inline QString numberCharacter(int number) {
    return QString(QChar(static_cast<ushort>(number)));
}

// The entry of the connection and authentication blacklists.
inline QString entry(const QString& host, quint16 port, ProxyInfo::ProxyType type) {
    return host + QLatin1Char(':') + numberCharacter(port) + QLatin1Char(':') +
           numberCharacter(type);
}

// An entry of the time-out blacklist.
inline QString timeoutEntry(const QString& host, quint16 port, ProxyInfo::ProxyType type) {
    return (host.isEmpty() ? QStringLiteral("empty") : host) + QLatin1Char(':') +
           numberCharacter(port) + QLatin1Char(':') + numberCharacter(type) + QLatin1Char(';');
}

} // namespace validatetesting
