/*
 * Implements the value operations of one connection configuration. These are copying all ten
 * fields, setting the eight values, and comparing by full value, by endpoint (host and port) or by
 * connection family. There is also a "host:port" text form. The copy constructor gives the copy no
 * parent, so it belongs to whoever holds it, such as a QSharedPointer. `set` clears `isNull` and
 * derives `requiresDomain` from the domain; `reset` goes through `set` and then marks the
 * configuration null again.
 */
#include "net/proxy/proxyinfo.h"

#include <QRegularExpression>

ProxyInfo::ProxyInfo(QObject* parent) : QObject(parent) {}

ProxyInfo::ProxyInfo(ProxyType type, ProxySource source, const QString& host, quint16 port,
                     const QString& name, const QString& password, const QString& domain,
                     const QString& script, QObject* parent)
    : QObject(parent) {
    set(type, source, host, port, name, password, domain, script);
}

ProxyInfo::ProxyInfo(const ProxyInfo& other) : QObject(nullptr) {
    copyInfo(other);
}

void ProxyInfo::copyInfo(const ProxyInfo& other) {
    if (this == &other)
        return;
    type = other.type;
    source = other.source;
    host = other.host;
    port = other.port;
    name = other.name;
    password = other.password;
    domain = other.domain;
    script = other.script;
    requiresDomain = other.requiresDomain;
    isNull = other.isNull;
}

void ProxyInfo::set(ProxyType newType, ProxySource newSource, const QString& newHost,
                    quint16 newPort, const QString& newName, const QString& newPassword,
                    const QString& newDomain, const QString& newScript) {
    type = newType;
    source = newSource;
    host = newHost;
    port = newPort;
    name = newName;
    password = newPassword;
    setDomain(newDomain);
    script = newScript;
    isNull = false;
}

void ProxyInfo::reset() {
    set(PT_DIRECT, PS_AUTO, QString(), 0, QString(), QString(), QString(), QString());
    // `set` always clears `isNull`, so the flag has to be raised after the call.
    isNull = true;
}

void ProxyInfo::setDomain(const QString& value) {
    domain = value;
    requiresDomain = !value.isEmpty();
}

bool ProxyInfo::isEqual(const ProxyInfo& other) const {
    return type == other.type && source == other.source && host == other.host &&
           port == other.port && name == other.name && password == other.password &&
           domain == other.domain && script == other.script;
}

bool ProxyInfo::isEqual(const QSharedPointer<ProxyInfo>& other) const {
    return other && isEqual(*other);
}

bool ProxyInfo::hasEqualHostPort(const ProxyInfo& other) const {
    return host == other.host && port == other.port;
}

bool ProxyInfo::hasEqualHostPort(const QSharedPointer<ProxyInfo>& other) const {
    return other && hasEqualHostPort(*other);
}

namespace {
// These three kinds meet the proxy with the same CONNECT handshake. Direct, SOCKS4, SOCKS5, auto
// and undefined each match only their own type.
bool reachedWithConnect(ProxyInfo::ProxyType type) {
    return type == ProxyInfo::PT_HTTPS || type == ProxyInfo::PT_HTTP_WEB ||
           type == ProxyInfo::PT_HTTP_TUNNEL;
}
} // namespace

bool ProxyInfo::hasBasiclySameType(const ProxyInfo& other) const {
    return type == other.type || (reachedWithConnect(type) && reachedWithConnect(other.type));
}

bool ProxyInfo::hasBasiclySameType(const QSharedPointer<ProxyInfo>& other) const {
    return other && hasBasiclySameType(*other);
}

bool ProxyInfo::hasCredentials() const {
    return !name.isEmpty() && !password.isEmpty();
}

bool ProxyInfo::isEmpty() const {
    return host.isEmpty() || port == 0;
}

QString ProxyInfo::pack() const {
    return host + QLatin1Char(':') + QString::number(port);
}

void ProxyInfo::unpack(const QString& text) {
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        host = text;
        return;
    }
    host = text.left(colon);
    const QString number = text.mid(colon + 1);
    bool ok = false;
    const qlonglong value = number.toLongLong(&ok, 10);
    // The host is already replaced at this point, whatever happens to the port. For example,
    // "proxy:8080" gives port 8080, while "proxy:70000" and "proxy:-1" keep the old port.
    if (ok) {
        // A port the configuration cannot hold is refused rather than cut to its low bits.
        if (value >= 0 && value <= 0xFFFF)
            port = static_cast<quint16>(value);
        return;
    }
    // A number too long for any integer is out of range too; only a text that is no number at
    // all falls back to the web port.
    static const QRegularExpression digits(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    // With `number` as the text after the colon: "proxy:abc" and "proxy:" (an empty part matches
    // no digit) both give 80. "proxy:99999999999999999999" fails the conversion but matches the
    // pattern, so the old port stays.
    if (!digits.match(number).hasMatch())
        port = 80;
}
