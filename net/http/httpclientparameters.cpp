/*
 * Keeps ordered name/value parameters in two parallel arrays and renders them as form-encoded
 * text. The writable operator[] appends a name with an empty value when it is absent, which keeps
 * both arrays the same length. The read-only one hands back a shared empty string instead of
 * adding. getHttpParams joins the pairs with "&" and "=", encoding each side with formEncoding.
 */
#include "net/http/httpclient.h"

#include "net/http/httptext.h"
#include "runtime/convert.h"

#include <cstring>

using namespace HttpText;

namespace {

// Names are compared exactly, with case.
int findName(const Array<String, int>& names, const char* name) {
    String key(name);
    for (int i = 0; i < names.getCount(); ++i)
        if (names[i] == key)
            return i;
    return -1;
}

} // namespace

String& HttpClient::Parameters::operator[](const char* name) {
    int index = findName(names, name);
    if (index < 0) {
        names.append(String(name));
        values.append(String());
        index = names.getCount() - 1;
    }
    return values[index];
}

const String& HttpClient::Parameters::operator[](const char* name) const {
    // The static object keeps the returned reference valid after the call.
    static const String empty;
    int index = findName(names, name);
    return index < 0 ? empty : values[index];
}

String HttpClient::Parameters::getHttpParams() const {
    String text;
    for (int i = 0; i < names.getCount(); ++i) {
        if (i > 0)
            text += "&";
        text += formEncoding(bytes(names[i]));
        text += "=";
        text += formEncoding(bytes(values[i]));
    }
    return text;
}

// Letters, digits, '.' and '_' pass unchanged, and a space becomes '+'. Every other byte goes
// through Convert::urlEncodeCharacter, so "a b&c" becomes "a+b", the encoded '&', then "c". A null
// text gives an empty result.
String HttpClient::Parameters::formEncoding(const char* text) {
    String result;
    if (!text)
        return result;
    for (const char* p = text; *p; ++p) {
        char c = *p;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '.' || c == '_')
            result += c;
        else if (c == ' ')
            result += '+';
        else
            result += Convert::urlEncodeCharacter(c);
    }
    return result;
}
