#pragma once

#include "runtime/exception.h"

// The proxy connector. The HTTP layer and the client's authentication steps throw its exception
// kinds, so they are declared with the connector.
class ProxyClient {
public:
    // Every failure of a proxy connection.
    PANDELLO_EXCEPTION(ProxyException, Exception);
    // The proxy answered 407; the kinds below say which credentials it wants.
    PANDELLO_EXCEPTION(ProxyAuthenticationRequiredException, ProxyException);
    PANDELLO_EXCEPTION(ProxyBasicAuthenticationRequiredException,
                       ProxyAuthenticationRequiredException);
    PANDELLO_EXCEPTION(ProxyDigestAuthenticationRequiredException,
                       ProxyAuthenticationRequiredException);
    PANDELLO_EXCEPTION(ProxyNTLMAuthenticationRequiredException,
                       ProxyAuthenticationRequiredException);
    // The 407 offers no scheme the client knows.
    PANDELLO_EXCEPTION(ProxyUnknownAuthenticationRequiredException,
                       ProxyAuthenticationRequiredException);
    // The proxy refused the credentials that were sent.
    PANDELLO_EXCEPTION(ProxyAuthenticationFailedException, ProxyException);

    // No connection configuration could be chosen; not a proxy failure.
    PANDELLO_EXCEPTION(HostException, Exception);
};
