#pragma once

#include "runtime/string.h"
#include "runtime/xmlitem.h"

#include <QString>
#include <cstddef>

// The XML form shared by the value records of profiles and session settings: one element named
// after the record, with one leaf child per field. Switches travel as "yes" or "no" and are read
// without regard to case ("yes", "true" and "1" are on, everything else off). A reader acts only
// on an element of exactly its own name, finds children without regard to case and reads a
// missing child as an empty value, so as off, empty or 0.
class XMLRecord {
public:
    // One switch of a record: its child element and the member that holds it.
    template <class Record> struct Switch {
        const char* name;
        bool Record::*field;
    };

    // Whether the element bears exactly this name, letter case included.
    static bool isNamed(const XMLItem& item, const char* name);
    // Appends a leaf child and returns it.
    static XMLItem& addItem(XMLItem& parent, const char* name, const String& value);
    static XMLItem& addItem(XMLItem& parent, const char* name, const QString& latin1Value);
    static void addSwitch(XMLItem& parent, const char* name, bool on);
    // A leaf element holding a decimal number.
    static XMLItem numberElement(const char* name, int value);
    // Appends a whole element tree.
    static void addElement(XMLItem& parent, const XMLItem& element);
    // The value of the child of that name (any letter case), empty when there is none.
    static const String& childValue(const XMLItem& item, const char* name);
    static bool readSwitch(const XMLItem& item, const char* name);

    // The element of a record made of switches only, children in table order.
    template <class Record, std::size_t N>
    static XMLItem write(const char* element, const Record& record,
                         const Switch<Record> (&switches)[N]) {
        XMLItem item(element);
        for (const Switch<Record>& one : switches)
            addSwitch(item, one.name, record.*(one.field));
        return item;
    }

    // Sets every switch of the record from an element of its name; false (nothing changed) for
    // an element of another name.
    template <class Record, std::size_t N>
    static bool read(const XMLItem& item, const char* element, Record& record,
                     const Switch<Record> (&switches)[N]) {
        if (!isNamed(item, element))
            return false;
        for (const Switch<Record>& one : switches)
            record.*(one.field) = readSwitch(item, one.name);
        return true;
    }
};
