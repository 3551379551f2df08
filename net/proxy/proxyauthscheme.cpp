/*
 * Reads a 407's Proxy-Authenticate headers in their order: of names each challenge's scheme by its
 * first word, choose picks one scheme from them, and findDigestChallenge and ntlmChallenge pull
 * out what the chosen scheme answers. refused builds the exception that reports a failed scheme by
 * name.
 */
#include "net/proxy/proxyauthscheme.h"

#include "net/http/httpresponse.h"
#include "net/http/httptext.h"

using namespace HttpText;

namespace ProxyAuthScheme {

ProxyAuthorization::Scheme of(const String& challenge) {
    const String text = trimmed(challenge);
    // The scheme word ends at the first blank, tab or comma: "Digest realm=x" gives "digest", a
    // bare "NTLM" is taken whole.
    const int blank = text.findOneOf(" \t,", 0);
    const String scheme = lowered(blank < 0 ? text : slice(text, 0, blank));
    if (scheme == "ntlm")
        return ProxyAuthorization::NTLM;
    if (scheme == "basic")
        return ProxyAuthorization::BASIC;
    if (scheme == "digest")
        return ProxyAuthorization::DIGEST;
    return ProxyAuthorization::NONE;
}

ProxyAuthorization::Scheme choose(const HttpResponse& response) {
    ProxyAuthorization::Scheme chosen = ProxyAuthorization::NONE;
    bool offersBasic = false;
    bool offersDigest = false;
    for (int i = response.headers.getHeaderIndex("Proxy-Authenticate", 0); i >= 0;
         i = response.headers.getHeaderIndex("Proxy-Authenticate", i + 1)) {
        const ProxyAuthorization::Scheme scheme = of(response.headers.at(i).value);
        offersBasic = offersBasic || scheme == ProxyAuthorization::BASIC;
        offersDigest = offersDigest || scheme == ProxyAuthorization::DIGEST;
        // Headers naming no known scheme do not take first place: with "Negotiate" then "Basic",
        // Basic is chosen.
        if (chosen == ProxyAuthorization::NONE)
            chosen = scheme;
    }
    // For offers "Basic" then "Digest", Digest replaces Basic, and falls back to Basic below only
    // when no Digest challenge parses; a lone unparsable Digest stays chosen.
    if (chosen == ProxyAuthorization::BASIC && offersDigest)
        chosen = ProxyAuthorization::DIGEST;
    if (chosen == ProxyAuthorization::DIGEST && offersBasic) {
        DigestChallenge probe;
        if (!findDigestChallenge(response, probe))
            chosen = ProxyAuthorization::BASIC;
    }
    return chosen;
}

bool findDigestChallenge(const HttpResponse& response, DigestChallenge& challenge) {
    for (int i = response.headers.getHeaderIndex("Proxy-Authenticate", 0); i >= 0;
         i = response.headers.getHeaderIndex("Proxy-Authenticate", i + 1)) {
        const String& value = response.headers.at(i).value;
        if (of(value) == ProxyAuthorization::DIGEST && challenge.parse(value.c_str()))
            return true;
    }
    return false;
}

String ntlmChallenge(const HttpResponse& response) {
    for (int i = response.headers.getHeaderIndex("Proxy-Authenticate", 0); i >= 0;
         i = response.headers.getHeaderIndex("Proxy-Authenticate", i + 1)) {
        const String& value = response.headers.at(i).value;
        if (of(value) != ProxyAuthorization::NTLM)
            continue;
        Array<String, int> parts;
        // Only the first NTLM header is looked at; its second space-separated word is the token,
        // and "NTLM" alone gives an empty text.
        trimmed(value).split(' ', parts, true);
        return parts.getCount() >= 2 ? parts[1] : String();
    }
    return String();
}

ProxyClient::ProxyAuthenticationFailedException refused(ProxyAuthorization::Scheme scheme) {
    // Any scheme other than Basic and Digest is named NTLM.
    const char* name = scheme == ProxyAuthorization::BASIC    ? "Basic"
                       : scheme == ProxyAuthorization::DIGEST ? "Digest"
                                                              : "NTLM";
    return ProxyClient::ProxyAuthenticationFailedException(scheme, QLatin1String(name));
}

} // namespace ProxyAuthScheme
