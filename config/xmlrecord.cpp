/*
 * Helpers over XMLItem that every record uses to append leaf children and read them back by name.
 */
#include "config/xmlrecord.h"

#include "runtime/convert.h"

bool XMLRecord::isNamed(const XMLItem& item, const char* name) {
    return item.name == name;
}

XMLItem& XMLRecord::addItem(XMLItem& parent, const char* name, const String& value) {
    return parent.addSubItem(name, value);
}

XMLItem& XMLRecord::addItem(XMLItem& parent, const char* name, const QString& latin1Value) {
    // Characters outside Latin-1 become '?' in this conversion.
    const QByteArray bytes = latin1Value.toLatin1();
    return addItem(parent, name, String(bytes.constData(), bytes.size()));
}

void XMLRecord::addSwitch(XMLItem& parent, const char* name, bool on) {
    addItem(parent, name, Convert::bool2str(on));
}

XMLItem XMLRecord::numberElement(const char* name, int value) {
    XMLItem item(name);
    item.value = Convert::int2str(value, 10);
    return item;
}

void XMLRecord::addElement(XMLItem& parent, const XMLItem& element) {
    // A heap copy of the whole tree is appended, so the caller's element may be a temporary.
    parent.subItems.append(new XMLItem(element));
}

const String& XMLRecord::childValue(const XMLItem& item, const char* name) {
    // A reference, valid only while item lives.
    return item.getSubItem(name).value;
}

bool XMLRecord::readSwitch(const XMLItem& item, const char* name) {
    return Convert::str2bool(childValue(item, name));
}
