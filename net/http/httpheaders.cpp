/*
 * Implements the header list and its lookups. getHeaderIndex is the one linear, case-ignoring
 * search, and remove, operator[], and the getSubHeader functions all act on the first header it
 * finds for a name. Header answers sub-value queries by splitting its value at ';'. The String
 * conversion writes the headers in order as the lines of a message head.
 */
#include "net/http/httpheaders.h"

#include "net/http/httptext.h"
#include "runtime/eol.h"

using namespace HttpText;

const HttpHeaders::Header HttpHeaders::s_nullItem;

// Example: the value "text/html; charset=utf-8" with subName "Charset" gives "utf-8". The part
// "text/html" has no '=' and is skipped.
String HttpHeaders::Header::getSubValue(const char* subName) const {
    String key = lowered(trimmed(String(subName)));
    Array<String, int> parts;
    value.split(';', parts, true);
    for (const String& part : parts) {
        int equals = part.find("=", 0);
        if (equals < 0)
            continue;
        if (lowered(trimmed(bytes(part), equals)) == key)
            return trimmed(bytes(part) + equals + 1, size(part) - equals - 1);
    }
    return String();
}

String HttpHeaders::Header::getSubValue(int index) const {
    Array<String, int> parts;
    value.split(';', parts, true);
    if (index < 0 || index >= parts.getCount())
        return String();
    return parts[index];
}

// Counts the ';' bytes of the raw value rather than splitting it. "a;b" gives 2, "a;b;" gives 2,
// and "" gives 1.
int HttpHeaders::Header::getSubValuesCount() const {
    int length = size(value);
    if (length == 0)
        return 1;
    int separators = 0;
    for (int i = 0; i < length; ++i)
        if (bytes(value)[i] == ';')
            ++separators;
    return bytes(value)[length - 1] == ';' ? separators : separators + 1;
}

HttpHeaders::HttpHeaders() : items(10) {
    // Room for eight headers is reserved up front.
    items.reallocate(8);
}

int HttpHeaders::add(const char* name, const char* value) {
    if (!name || !*name)
        return -1;
    Header header(name);
    header.value = String(value);
    items.append(header);
    return items.getCount() - 1;
}

int HttpHeaders::getHeaderIndex(const char* name, int start) const {
    if (!name || !*name)
        return -1;
    // A negative start searches from the first header.
    for (int i = start < 0 ? 0 : start; i < items.getCount(); ++i)
        if (equalsNoCase(items[i].name, name))
            return i;
    return -1;
}

bool HttpHeaders::remove(const char* name) {
    int index = getHeaderIndex(name, 0);
    if (index < 0)
        return false;
    // Only one header goes, so a caller wanting all of a name removed calls this until it returns
    // false.
    items.remove(index, 1);
    return true;
}

HttpHeaders::Header& HttpHeaders::operator[](const char* name) {
    int index = getHeaderIndex(name, 0);
    if (index < 0) {
        // A missing header is appended at the end with an empty value, and the reference to it is
        // returned.
        items.append(Header(name));
        index = items.getCount() - 1;
    }
    return items[index];
}

String HttpHeaders::getSubHeaderValue(const char* name, const char* subName) const {
    int index = getHeaderIndex(name, 0);
    return index < 0 ? String() : items[index].getSubValue(subName);
}

String HttpHeaders::getSubHeaderValue(const char* name, int subIndex) const {
    int index = getHeaderIndex(name, 0);
    return index < 0 ? String() : items[index].getSubValue(subIndex);
}

int HttpHeaders::getSubHeadersCount(const char* name) const {
    int index = getHeaderIndex(name, 0);
    return index < 0 ? 0 : items[index].getSubValuesCount();
}

HttpHeaders::operator String() const {
    String text;
    for (const Header& header : items) {
        text += header.name;
        text += ": ";
        text += header.value;
        text += EOL;
    }
    return text;
}

const HttpHeaders::Header& HttpHeaders::at(int index) const {
    if (index < 0 || index >= items.getCount())
        return s_nullItem;
    // The reference points into the array, so a later append or removal can move the header it
    // refers to.
    return items[index];
}
