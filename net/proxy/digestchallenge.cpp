/*
 * Parses a proxy's Digest challenge and builds the Proxy-Authorization values that answer it.
 * parse reads the scheme word and hands the rest to parseParameters. It checks the algorithm and
 * the qop before storing anything, so a refused challenge leaves the object cleared. authorize
 * then derives HA1, HA2 and the response hash from the stored fields and the caller's credentials.
 * Each call counts nonceCount up, and appendField and appendQuoted build the header fields.
 */
#include "net/proxy/digestchallenge.h"

#include "net/http/httptext.h"
#include "runtime/md5.h"

#include <QRandomGenerator>

#include <cstdio>

namespace {

// These are the characters a scheme word or parameter name may hold; any other character ends the
// word.
bool isTokenCharacter(char c) {
    if (c >= '0' && c <= '9')
        return true;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    switch (c) {
    case '!':
    case '#':
    case '$':
    case '%':
    case '&':
    case '\'':
    case '*':
    case '+':
    case '-':
    case '.':
    case '^':
    case '_':
    case '`':
    case '|':
    case '~':
        return true;
    default:
        return false;
    }
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

const char* skipBlanks(const char* p) {
    while (isBlank(*p))
        ++p;
    return p;
}

const String* findParameter(const NamedArray& parameters, const char* name) {
    const int index = parameters.getItemIndex(name);
    return index < 0 ? nullptr : &parameters.items[index].value;
}

// An absent parameter becomes an empty String, so callers treat missing and empty values alike.
String parameter(const NamedArray& parameters, const char* name) {
    const String* value = findParameter(parameters, name);
    return value ? *value : String();
}

String md5Hex(const String& text) {
    return MD5::calculate(reinterpret_cast<const unsigned char*>(text.c_str()), text.length, true);
}

// A quoted-string with backslash escapes; control bytes cannot enter a header line and are
// left out.
void appendQuoted(String& out, const String& value) {
    out += '"';
    for (int i = 0; i < value.length; ++i) {
        const char c = value.data[i];
        // For example, the value a"b is written as "a\"b". A line feed inside a value is dropped,
        // while a tab stays.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
            continue;
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
}

void appendField(String& out, const char* name, const String& value, bool quoted) {
    if (!out.isEmpty())
        out += ", ";
    out += name;
    out += '=';
    if (quoted)
        appendQuoted(out, value);
    else
        out += value;
}

} // namespace

bool DigestChallenge::parseParameters(const char* text, NamedArray& out) {
    const char* p = text ? text : "";
    for (;;) {
        // Blanks and empty list elements such as ",," between parameters are skipped.
        while (isBlank(*p) || *p == ',')
            ++p;
        if (!*p)
            return true;
        const char* nameStart = p;
        while (isTokenCharacter(*p))
            ++p;
        // A character that can start no name, such as '=' or '"', makes the whole text unreadable.
        if (p == nameStart)
            return false;
        const String name(nameStart, static_cast<int>(p - nameStart));
        p = skipBlanks(p);
        if (*p != '=')
            return true; // the scheme word of a following challenge
        p = skipBlanks(p + 1);
        String value;
        if (*p == '"') {
            ++p;
            while (*p && *p != '"') {
                // A backslash takes the next character literally. A backslash at the very end is
                // kept, and the missing closing quote then makes the result false.
                if (*p == '\\' && p[1])
                    ++p;
                value += *p++;
            }
            if (*p != '"')
                return false;
            ++p;
        } else {
            const char* valueStart = p;
            while (*p && *p != ',' && !isBlank(*p))
                ++p;
            value.assign(valueStart, static_cast<int>(p - valueStart));
        }
        out.add(name.c_str(), value.c_str());
        p = skipBlanks(p);
        // After a value, only a comma or the end may follow; anything else stops the parameters
        // with true.
        if (*p && *p != ',')
            return true;
    }
}

void DigestChallenge::clear() {
    realm.clear();
    nonce.clear();
    opaque.clear();
    algorithm.clear();
    session = false;
    qop.clear();
    stale = false;
    nonceCount = 0;
}

bool DigestChallenge::parse(const char* headerValue) {
    clear();
    const char* p = skipBlanks(headerValue ? headerValue : "");
    const char* schemeStart = p;
    while (isTokenCharacter(*p))
        ++p;
    // For example, "Digest realm=..." passes. "DigestX" fails because the token runs on, and
    // "Digest,realm" fails on the comma.
    if (!HttpText::equalsNoCase(String(schemeStart, static_cast<int>(p - schemeStart)), "digest") ||
        (*p && !isBlank(*p)))
        return false;

    NamedArray parameters;
    if (!parseParameters(p, parameters))
        return false;

    const String offeredAlgorithm = parameter(parameters, "algorithm");
    bool sessionAlgorithm = false;
    // An empty algorithm means MD5, and MD5-sess sets session. Any other name refuses the
    // challenge.
    if (HttpText::equalsNoCase(offeredAlgorithm, "md5-sess"))
        sessionAlgorithm = true;
    else if (!offeredAlgorithm.isEmpty() && !HttpText::equalsNoCase(offeredAlgorithm, "md5"))
        return false;

    // The qop list is one quoted string of comma-separated tokens.
    String chosenQop;
    const String offeredQop = parameter(parameters, "qop");
    Array<String, int> offered;
    // Empty pieces, as in ",auth", are skipped. auth wins over auth-int in whichever order they
    // come, and a list naming neither refuses the challenge.
    offeredQop.split(',', offered, true);
    bool offersAny = false;
    for (const String& option : offered) {
        if (option.isEmpty())
            continue;
        offersAny = true;
        if (HttpText::equalsNoCase(option, "auth"))
            chosenQop = "auth";
        else if (HttpText::equalsNoCase(option, "auth-int") && chosenQop.isEmpty())
            chosenQop = "auth-int";
    }
    if (offersAny && chosenQop.isEmpty())
        return false;

    // The fields are set only after every check has passed; the clear at the start has already
    // reset nonceCount.
    realm = parameter(parameters, "realm");
    nonce = parameter(parameters, "nonce");
    opaque = parameter(parameters, "opaque");
    algorithm = offeredAlgorithm;
    session = sessionAlgorithm;
    qop = chosenQop;
    stale = HttpText::equalsNoCase(parameter(parameters, "stale"), "true");
    return true;
}

String DigestChallenge::newClientNonce() {
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    char text[33];
    // Four 32-bit words, each printed as eight hex digits, give the 32 digits; the 33rd byte holds
    // the terminating zero.
    std::snprintf(text, sizeof(text), "%08x%08x%08x%08x", words[0], words[1], words[2], words[3]);
    return String(text);
}

String DigestChallenge::authorize(const char* method, const char* uri, const String& user,
                                  const String& password, const String& body) {
    // The count goes up before it is used, so the first answer sends nc=00000001, always eight hex
    // digits.
    ++nonceCount;
    char countText[9];
    std::snprintf(countText, sizeof(countText), "%08x", nonceCount);
    const String nc(countText);
    // The client nonce goes with every protected answer, and with MD5-sess, whose first hash
    // needs it even where the proxy asked for no protection.
    const bool sendsClientNonce = !qop.isEmpty() || session;
    const String cnonce = sendsClientNonce ? newClientNonce() : String();

    // HA1 is MD5(user:realm:password). With MD5-sess it becomes MD5(HA1:nonce:cnonce).
    String a1 = user;
    a1 += ':';
    a1 += realm;
    a1 += ':';
    a1 += password;
    String ha1 = md5Hex(a1);
    if (session) {
        String sessionKey = ha1;
        sessionKey += ':';
        sessionKey += nonce;
        sessionKey += ':';
        sessionKey += cnonce;
        ha1 = md5Hex(sessionKey);
    }

    String a2(method);
    a2 += ':';
    a2 += uri;
    // Only auth-int hashes the body into HA2. Otherwise HA2 is MD5(method:uri).
    if (qop == "auth-int") {
        a2 += ':';
        a2 += md5Hex(body);
    }
    const String ha2 = md5Hex(a2);

    String digest = ha1;
    digest += ':';
    digest += nonce;
    digest += ':';
    // With a qop, the response is MD5(HA1:nonce:nc:cnonce:qop:HA2); without one, it is
    // MD5(HA1:nonce:HA2).
    if (!qop.isEmpty()) {
        digest += nc;
        digest += ':';
        digest += cnonce;
        digest += ':';
        digest += qop;
        digest += ':';
    }
    digest += ha2;
    const String response = md5Hex(digest);

    String fields;
    appendField(fields, "username", user, true);
    appendField(fields, "realm", realm, true);
    appendField(fields, "nonce", nonce, true);
    appendField(fields, "uri", String(uri), true);
    if (!qop.isEmpty()) {
        // qop, nc and algorithm go out as bare tokens; every other value is quoted.
        appendField(fields, "qop", qop, false);
        appendField(fields, "nc", nc, false);
    }
    if (sendsClientNonce)
        appendField(fields, "cnonce", cnonce, true);
    appendField(fields, "response", response, true);
    if (!algorithm.isEmpty())
        appendField(fields, "algorithm", algorithm, false);
    if (!opaque.isEmpty())
        appendField(fields, "opaque", opaque, true);

    String value("Digest ");
    value += fields;
    return value;
}
