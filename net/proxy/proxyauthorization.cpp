/*
 * Keeps one Proxy-Authorization tied to a proxy's kind, host and port: remember always clears
 * first, and valueFor gives nothing for another proxy, the stored value for Basic and NTLM, or a
 * fresh Digest answer.
 */
#include "net/proxy/proxyauthorization.h"

#include "runtime/base64.h"

void ProxyAuthorization::clear() {
    scheme = NONE;
    type = ProxyInfo::PT_UNDEFINED;
    host.clear();
    port = 0;
    value.clear();
    digest.clear();
}

void ProxyAuthorization::remember(const ProxyInfo& proxy, Scheme fixedScheme,
                                  const String& fixedValue) {
    clear();
    // Digest needs its challenge, so through this overload it, like NONE, leaves everything
    // cleared.
    if (fixedScheme == NONE || fixedScheme == DIGEST)
        return;
    scheme = fixedScheme;
    type = proxy.type;
    host = proxy.host;
    port = proxy.port;
    value = fixedValue;
}

void ProxyAuthorization::remember(const ProxyInfo& proxy, const DigestChallenge& challenge) {
    clear();
    scheme = DIGEST;
    type = proxy.type;
    host = proxy.host;
    port = proxy.port;
    digest = challenge;
}

bool ProxyAuthorization::isFor(const ProxyInfo& proxy) const {
    return scheme != NONE && proxy.type == type && proxy.host == host && proxy.port == port;
}

String ProxyAuthorization::valueFor(const ProxyInfo& proxy, const char* method, const char* uri,
                                    const String& body) {
    if (!isFor(proxy))
        return String();
    if (scheme != DIGEST)
        return value;
    // The credentials are read from the proxy passed in, in local 8-bit encoding, at each call.
    return digest.authorize(method, uri, String(proxy.name.toLocal8Bit().constData()),
                            String(proxy.password.toLocal8Bit().constData()), body);
}

String ProxyAuthorization::basicValue(const QString& user, const QString& password) {
    // User "u" and password "p" give "u:p", encoded as "dTpw", so the result is "Basic dTpw".
    const QByteArray credentials = (user + QLatin1Char(':') + password).toLocal8Bit();
    String encoded;
    Base64::encode(reinterpret_cast<const unsigned char*>(credentials.constData()),
                   credentials.size(), encoded);
    String result("Basic ");
    result += encoded;
    return result;
}
