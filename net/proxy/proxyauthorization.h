#pragma once

#include "net/proxy/digestchallenge.h"
#include "net/proxy/proxyinfo.h"
#include "runtime/string.h"

// The "Proxy-Authorization" a client sends unasked once a proxy accepted its credentials: a
// fixed value (Basic, NTLM) or a Digest challenge answered afresh for every request. It belongs
// to the proxy it was made for (kind, host and port) and is never sent to another one.
class ProxyAuthorization {
public:
    enum Scheme { NONE, BASIC, DIGEST, NTLM };

    // Forgets everything.
    void clear();
    bool isEmpty() const { return scheme == NONE; }
    Scheme getScheme() const { return scheme; }

    // A fixed value for the proxy.
    void remember(const ProxyInfo& proxy, Scheme fixedScheme, const String& value);
    // A Digest challenge whose later answers count on from its nonce count.
    void remember(const ProxyInfo& proxy, const DigestChallenge& challenge);

    // Whether what is remembered was made for this proxy.
    bool isFor(const ProxyInfo& proxy) const;
    // The value for the next request to `proxy` (empty when nothing is remembered for it). A
    // Digest value answers the request's method and target with the proxy's credentials.
    String valueFor(const ProxyInfo& proxy, const char* method, const char* uri,
                    const String& body = String());

    // "Basic " and the Base64 of "user:password" (local 8-bit texts).
    static String basicValue(const QString& user, const QString& password);

private:
    Scheme scheme = NONE;
    ProxyInfo::ProxyType type = ProxyInfo::PT_UNDEFINED;
    QString host;
    quint16 port = 0;
    String value;
    DigestChallenge digest;
};
