#pragma once

#include "net/proxy/digestchallenge.h"
#include "net/proxy/proxyauthorization.h"
#include "net/proxy/proxyclient.h"
#include "runtime/string.h"

class HttpResponse;

// How a client answers a proxy's 407: which of the offered schemes it takes and what it reads
// from the challenges. Shared by the proxy connector (CONNECT) and the HTTP client (web proxy).
namespace ProxyAuthScheme {

// The scheme a challenge names by its first word (case of letters ignored), or NONE.
ProxyAuthorization::Scheme of(const String& challenge);

// The scheme to answer the "Proxy-Authenticate" challenges of `response` with: the first one
// offered, except that Digest keeps the password off the wire and so wins over Basic wherever
// both are offered, unless no Digest challenge there can be answered. NONE when no challenge
// names a known scheme.
ProxyAuthorization::Scheme choose(const HttpResponse& response);

// The first Digest challenge of the answer that can be answered.
bool findDigestChallenge(const HttpResponse& response, DigestChallenge& challenge);

// The token of the first NTLM challenge of the answer ("NTLM <token>"); empty when there is none.
String ntlmChallenge(const HttpResponse& response);

// Credentials refused, or a challenge that cannot be answered: the code names the scheme and
// the reason its name, so that the owner asks again with the fields that scheme needs.
ProxyClient::ProxyAuthenticationFailedException refused(ProxyAuthorization::Scheme scheme);

} // namespace ProxyAuthScheme
