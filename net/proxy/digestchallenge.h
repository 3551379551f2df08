#pragma once

#include "runtime/array.h"
#include "runtime/namedarray.h"
#include "runtime/string.h"

// A proxy's Digest challenge (MD5 or MD5-sess, qop auth or auth-int, or neither) and the
// "Proxy-Authorization" values that answer it. One challenge answers any number of requests:
// each answer counts the nonce up and draws a new client nonce, until the proxy sends a new
// challenge.
class DigestChallenge {
public:
    String realm;
    String nonce;
    String opaque;
    // As the challenge wrote it; empty when it named none (then MD5 is meant).
    String algorithm;
    // MD5-sess: the first hash takes the nonces in.
    bool session = false;
    // The protection chosen from the offered list: "auth" before "auth-int"; empty when the
    // challenge offered none.
    String qop;
    bool stale = false;
    // Answers given under this nonce so far.
    unsigned int nonceCount = 0;

    // Reads one challenge, "Digest" and its parameters. False when it cannot be answered: another
    // scheme, an algorithm other than MD5 and MD5-sess, or a qop list naming neither auth nor
    // auth-int. On false the object is left cleared.
    bool parse(const char* headerValue);
    void clear();
    bool isEmpty() const { return nonce.isEmpty() && realm.isEmpty(); }

    // The next header value for a request. `uri` is the request target (for CONNECT the
    // "host:port" authority); `body` is the entity body, which only auth-int hashes in.
    String authorize(const char* method, const char* uri, const String& user,
                     const String& password, const String& body = String());

    // The auth-params after the scheme word: name=token or name="quoted string" pairs separated
    // by commas, quoted strings unescaped (commas inside them included). Names of `out` keep the
    // order of the text. Stops at the end of the text or at the first piece that is no
    // parameter (a following challenge); false for text it cannot read at all.
    static bool parseParameters(const char* text, NamedArray& out);
    // 32 lower-case hexadecimal digits from the system's secure random source.
    static String newClientNonce();
};
