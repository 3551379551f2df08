#pragma once

#include "runtime/array.h"
#include "runtime/string.h"

// The ordered header list of an HTTP message. Names keep the spelling they were received or
// added with; every lookup ignores ASCII case and takes the first header of a name, so with
// repeated headers the first one counts.
class HttpHeaders {
public:
    class Header {
    public:
        Header() = default;
        explicit Header(const char* name) : name(name) {}

        // The value after "=" of the first ";"-separated part whose name matches `subName`
        // (trimmed, case ignored); quotation marks stay. Empty when nothing matches.
        String getSubValue(const char* subName) const;
        // The trimmed part at `index`; empty outside the parts.
        String getSubValue(int index) const;
        // The number of ";"-separated parts as written: a trailing ";" opens no further part,
        // and an empty value counts one.
        int getSubValuesCount() const;

        String name;
        String value;
    };

    // The empty header handed out for a position outside the list.
    static const Header s_nullItem;

    HttpHeaders();

    // Appends a header; -1 and nothing added for a null or empty name. A null value is empty.
    int add(const char* name, const char* value);
    // Index of the first header at or after `start` with that name; -1 when none or no name.
    int getHeaderIndex(const char* name, int start = 0) const;
    // Removes the first header of that name.
    bool remove(const char* name);
    // The first header of that name; appended with an empty value when there is none.
    Header& operator[](const char* name);
    String getSubHeaderValue(const char* name, const char* subName) const;
    String getSubHeaderValue(const char* name, int index) const;
    int getSubHeadersCount(const char* name) const;
    // "Name: value" and CR LF per header, in order.
    operator String() const;

    int getCount() const { return items.getCount(); }
    // The header at `index`, or s_nullItem outside the list.
    const Header& at(int index) const;
    void clear() { items.clear(); }

    Array<Header, int> items;
};
