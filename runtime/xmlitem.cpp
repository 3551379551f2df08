/*
 * Reads a lenient XML text into a tree of XMLItem objects and writes such a tree back as text.
 * parse cuts comments and declarations out of a copy of the text, clears the item and hands a
 * cursor to parseTag, which walks the tags recursively; extractTagParams turns each tag's
 * attributes into leaf children. generateInto walks the tree back into text and writes leaf
 * children as attributes only in the compact form. Each item owns its children through raw
 * pointers, which destroyChildren deletes and copyChildren deep-copies.
 */
#include "runtime/xmlitem.h"

#include "runtime/file.h"
#include "runtime/runtimeproperties.h"

#include <cstring>

// Default-constructed, so a missing child reads with the name "xml", an empty value and no
// children.
const XMLItem XMLItem::s_nullItem;

namespace {

constexpr char kDefaultName[] = "xml";

// The only entities known, in encoding order: the ampersand first.
struct Entity {
    const char* character;
    const char* name;
};
// Encoding replaces the ampersand first; if it came later, the "&" of every "&lt;" already written
// would turn into "&amp;lt;".
constexpr Entity kEntities[] = {
    {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"'", "&apos;"}, {"\"", "&quot;"},
};
constexpr int kEntityCount = sizeof kEntities / sizeof kEntities[0];
// Bytes that end an element name inside a tag.
constexpr char kNameEnd[] = " />\t\r\n";

// Space and every control byte count as blank; bytes from 0x80 up do not, because of the unsigned
// cast.
bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}

bool isNameEnd(char c) {
    return c != '\0' && std::strchr(kNameEnd, c) != nullptr;
}

void trimEnd(String& text) {
    int end = text.length;
    while (end > 0 && isBlank(text.data[end - 1]))
        --end;
    if (end < text.length)
        text.remove(end, -1);
}

void trimInPlace(String& text) {
    trimEnd(text);
    int start = 0;
    while (start < text.length && isBlank(text.data[start]))
        ++start;
    if (start > 0)
        text.remove(0, start);
}

const char* skipBlanks(const char* p) {
    while (*p && isBlank(*p))
        ++p;
    return p;
}

// Removes every construct from `opener` through the first `closer` after it, rescanning across
// each join as if the search restarted from the start of the text; an unclosed construct is cut
// off with the rest of the text. Works in place in one pass.
void removeConstructs(String& text, const char* opener, const char* closer) {
    const int openerLength = static_cast<int>(std::strlen(opener));
    const int closerLength = static_cast<int>(std::strlen(closer));
    char* bytes = text.data;
    const int length = text.length;
    int write = 0;
    int read = 0;
    while (read < length) {
        // Copying first and then testing the last bytes written finds an opener that forms across
        // a join: in "<<!--x-->!--y-->" the first "<" and the "!--" left after the first removal
        // form a second opener, and the result is empty.
        bytes[write++] = bytes[read++];
        if (write < openerLength ||
            std::memcmp(bytes + write - openerLength, opener, openerLength) != 0)
            continue;
        // The opener just written is dropped, and the closer is sought only after it, so the two
        // never share bytes.
        write -= openerLength;
        const void* found = memmem(bytes + read, length - read, closer, closerLength);
        if (!found) {
            read = length;
            break;
        }
        read = static_cast<int>(static_cast<const char*>(found) - bytes) + closerLength;
    }
    if (write < length)
        text.remove(write, -1);
}

} // namespace

XMLItem::XMLItem() : name(kDefaultName) {}

XMLItem::XMLItem(const char* itemName) : name(itemName) {}

XMLItem::XMLItem(const char* itemName, const char* itemValue) : name(itemName), value(itemValue) {}

XMLItem& XMLItem::addSubItem(const char* itemName, const String& itemValue) {
    XMLItem* child = new XMLItem(itemName);
    child->value = itemValue;
    subItems.append(child);
    return *child;
}

void XMLItem::setSubItem(const char* itemName, const String& itemValue) {
    const int index = getSubItemIndex(itemName);
    if (index < 0)
        addSubItem(itemName, itemValue);
    else
        subItems.items[index]->value = itemValue;
}

XMLItem::XMLItem(const XMLItem& other) : name(other.name), value(other.value) {
    copyChildren(other);
}

XMLItem& XMLItem::operator=(const XMLItem& other) {
    if (this == &other)
        return *this;
    // The source may be one of our own descendants: copy it before anything is destroyed.
    XMLItem copy(other);
    destroyChildren();
    name = copy.name;
    value = copy.value;
    subItems = std::move(copy.subItems);
    return *this;
}

XMLItem::~XMLItem() {
    destroyChildren();
}

void XMLItem::destroyChildren() {
    for (XMLItem* child : subItems)
        delete child;
    subItems.clear();
}

void XMLItem::copyChildren(const XMLItem& other) {
    subItems.growBy = other.subItems.count;
    for (const XMLItem* child : other.subItems)
        subItems.append(new XMLItem(*child));
    subItems.growBy = 0;
}

void XMLItem::clear() {
    destroyChildren();
    name = kDefaultName;
    value.clear();
}

String XMLItem::encode(const String& text) {
    String coded(text);
    // Each replacement runs over the whole text in table order: "a<b&c" becomes "a<b&amp;c", then
    // "a&lt;b&amp;c".
    for (const Entity& entity : kEntities)
        coded.replace(entity.character, entity.name);
    return coded;
}

String XMLItem::decode(const String& text) {
    String plain(text);
    // The ampersand last, so "&amp;lt;" reads as the text "&lt;", not as "<".
    for (int i = 1; i <= kEntityCount; ++i) {
        // i % kEntityCount visits the indices 1, 2, 3, 4 and then 0.
        const Entity& entity = kEntities[i % kEntityCount];
        plain.replace(entity.name, entity.character);
    }
    return plain;
}

const char* XMLItem::find(const char* text, char c) {
    if (!text)
        return nullptr;
    return std::strchr(text, c);
}

void XMLItem::cleanComments(String& text) {
    if (text.isEmpty())
        return;
    // Comments must go first: removed as a "<!" construct, "<!-- a > b -->" would end at its first
    // ">" and leave " b -->" in the text.
    removeConstructs(text, "<!--", "-->");
    removeConstructs(text, "<?", ">");
    removeConstructs(text, "<!", ">");
}

bool XMLItem::parse(const char* text) {
    if (!text)
        return false;
    String copy(text);
    cleanComments(copy);
    trimEnd(copy);
    // The old content is not restored when parsing fails, so a false result leaves whatever was
    // read up to that point.
    destroyChildren();
    name.clear();
    value.clear();
    const char* cursor = copy.c_str();
    return parseTag(cursor, 0);
}

bool XMLItem::parseTag(const char*& cursor, int depth) {
    if (depth > MAX_DEPTH)
        return false;
    while (*cursor) {
        const char* open = std::strchr(cursor, '<');
        if (!open)
            return true;
        const char* close = std::strchr(open + 1, '>');
        if (!close)
            return false;
        // Text between tags is decoded and appended, and the whole value is trimmed each time: in
        // "<a> x <b/> y </a>" the value becomes "x", then "x y ", which is trimmed to "x y".
        if (open > cursor)
            value += decode(String(cursor, static_cast<int>(open - cursor)));
        trimInPlace(value);
        String tag(open, static_cast<int>(close - open + 1));
        cursor = close + 1;

        if (open[1] == '!' || open[1] == '?')
            continue;
        // Any end tag closes this item's content and returns to the caller.
        if (open[1] == '/')
            return true; // whatever name the end tag carries

        // The name runs up to the first blank, "/" or ">".
        const char* nameEnd = open + 1;
        while (nameEnd < close && !isNameEnd(*nameEnd))
            ++nameEnd;
        String tagName(open + 1, static_cast<int>(nameEnd - open - 1));
        trimInPlace(tagName);

        XMLItem* element = this;
        // The name was cleared by parse, so the first start tag names this item, and its content
        // is read by a nested call on this same item whose name is no longer empty, so tags there
        // become children; an element after the root's end tag is also appended to the root.
        if (name.isEmpty()) {
            name = tagName;
        } else {
            element = new XMLItem(tagName.c_str());
            subItems.append(element);
        }
        element->extractTagParams(tag);
        // A tag ending in "/>" has no content to read; any other recurses one level deeper, and a
        // failure there fails the whole parse.
        if (!tag.endsWith("/>") && !element->parseTag(cursor, depth + 1))
            return false;
    }
    return true;
}

bool XMLItem::extractTagParams(const String& tag) {
    int start = tag.findOneOf(kNameEnd, 0);
    if (start < 0)
        return false;
    const char* rest = skipBlanks(tag.c_str() + start + 1);
    while (const char* equals = std::strchr(rest, '=')) {
        // The quote must come right after "=", and the value ends at the next quote of the same
        // kind: x='a"b' gives the value a"b, while a blank between "=" and the quote ends the
        // reading with false.
        char quote = equals[1];
        if (quote != '"' && quote != '\'')
            return false;
        const char* closing = std::strchr(equals + 2, quote);
        if (!closing)
            return false;
        // Attribute children are appended before the element's content is read, so they come first
        // in subItems.
        String attributeName(rest, static_cast<int>(equals - rest));
        XMLItem* attribute = new XMLItem(attributeName.c_str());
        subItems.append(attribute);
        attribute->value = decode(String(equals + 2, static_cast<int>(closing - equals - 2)));
        rest = skipBlanks(closing + 1);
    }
    return true;
}

bool XMLItem::load(const char* path) {
    String text;
    if (!File::load(path, text))
        return false;
    return parse(text.c_str());
}

namespace {

void appendTabs(String& out, int count) {
    for (int i = 0; i < count; ++i)
        out += '\t';
}

// Writes `item` into `out`; indent -1 is the compact form.
void generateInto(const XMLItem& item, String& out, int indent, bool shortEmpty) {
    const bool compact = indent < 0;
    // The indented form writes every child as an element. For an item a with a leaf child id "7"
    // and the value "t", the compact form is <a id="7">t</a>; at indent 0 the output is four
    // lines: <a>, a tab and <id>7</id>, a tab and t, and </a>.
    auto isAttribute = [compact](const XMLItem* child) {
        return compact && child->subItems.isEmpty();
    };
    auto newline = [compact](String& text) {
        if (!compact)
            text += RuntimeProperties::LINE_SEPARATOR;
    };

    appendTabs(out, indent);
    out += '<';
    out += item.name;
    bool hasElements = false;
    for (const XMLItem* child : item.subItems) {
        if (!isAttribute(child)) {
            hasElements = true;
            continue;
        }
        out += ' ';
        out += child->name;
        out += "=\"";
        out += XMLItem::encode(child->value);
        out += '"';
    }
    if (!hasElements && item.value.isEmpty() && shortEmpty) {
        out += "/>";
        newline(out);
        return;
    }
    out += '>';
    if (hasElements) {
        newline(out);
        for (const XMLItem* child : item.subItems)
            if (!isAttribute(child))
                generateInto(*child, out, compact ? -1 : indent + 1, true);
        appendTabs(out, indent);
    }
    if (!item.value.isEmpty()) {
        // In the compact form the value follows the last child directly, with no tab or line
        // break.
        if (hasElements && !compact)
            out += '\t';
        out += XMLItem::encode(item.value);
        if (hasElements) {
            newline(out);
            appendTabs(out, indent);
        }
    }
    out += "</";
    out += item.name;
    out += '>';
    newline(out);
}

} // namespace

String XMLItem::generate(int indent, bool shortEmpty) const {
    String out;
    generateInto(*this, out, indent < 0 ? -1 : indent, shortEmpty);
    return out;
}

bool XMLItem::save(const char* path, bool compact) const {
    String text = generate(compact ? -1 : 0, true);
    return File::save(path, reinterpret_cast<const unsigned char*>(text.data), text.length);
}

int XMLItem::getSubItemIndex(const char* wanted) const {
    if (!wanted)
        return -1;
    for (int i = 0; i < subItems.count; ++i)
        if (subItems[i]->name.equalsNoCase(wanted))
            return i;
    return -1;
}

const XMLItem& XMLItem::getSubItem(const char* wanted) const {
    int index = getSubItemIndex(wanted);
    return index < 0 ? s_nullItem : *subItems[index];
}

bool XMLItem::removeSubItem(XMLItem* item) {
    if (!item)
        return false;
    for (int i = 0; i < subItems.count; ++i) {
        if (subItems[i] == item) {
            // Only direct children are searched, and only the first slot that holds this pointer
            // is removed.
            delete item;
            subItems.remove(i, 1);
            return true;
        }
    }
    return false;
}
