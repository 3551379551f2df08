#pragma once

#include "runtime/array.h"
#include "runtime/string.h"

// The XML element tree: an element with a name, a text value and child elements.
//
// A small, lenient reader and writer, not a validating parser. An attribute is stored as a leaf
// child (a child without children whose value is the attribute's value); the compact one-line form
// writes every leaf child as an attribute, the indented form every child as an element. End tags
// are not matched against their start tags, and comments, declarations and processing
// instructions are cut out before parsing. Only the five named entities are known.
class XMLItem {
public:
    // Deepest element nesting parse accepts; deeper text fails the parse.
    static constexpr int MAX_DEPTH = 64;

    String name;
    String value;
    // Child elements in document order, owned by the item.
    Array<XMLItem*, int> subItems;

    // Returned for a missing child, so that a missing element reads as an empty value.
    static const XMLItem s_nullItem;

    // Named "xml", empty value, no children.
    XMLItem();
    explicit XMLItem(const char* name);
    XMLItem(const char* name, const char* value);
    XMLItem(const XMLItem& other);
    XMLItem& operator=(const XMLItem& other);
    ~XMLItem();

    // Destroys the children, names the item "xml" again and empties its value.
    void clear();

    // Replaces the whole content by the tree read from `text`. False for a null text, a "<"
    // without a later ">", and nesting deeper than MAX_DEPTH.
    bool parse(const char* text);
    // Reads the whole file and parses it.
    bool load(const char* path);
    // The text form: indent -1 the compact form, 0 or more the indented form starting at that
    // depth. With `shortEmpty` an element without children and value is written "<name/>".
    String generate(int indent, bool shortEmpty) const;
    // Writes the compact or the indented form (indent 0) as the whole file.
    bool save(const char* path, bool compact) const;

    // Index of the first child whose name equals `name` (ASCII letters without case); -1 when
    // there is none or `name` is null.
    int getSubItemIndex(const char* name) const;
    // That child, or s_nullItem. A caller that needs the child to exist appends one itself.
    const XMLItem& getSubItem(const char* name) const;
    // Appends a leaf child with that name and value; the new child.
    XMLItem& addSubItem(const char* name, const String& value);
    // Gives the first child of that name (ASCII letters without case) the value, or appends a leaf
    // child when there is none.
    void setSubItem(const char* name, const String& value);
    // Destroys that child (matched by identity) and closes the gap; false when it is not a child.
    bool removeSubItem(XMLItem* item);

    static String encode(const String& text);
    static String decode(const String& text);
    // The first `c` in the text, or null.
    static const char* find(const char* text, char c);
    // The parse pre-pass: removes comments, then "<?...>", then "<!...>" constructs. One that is
    // never closed is cut off with everything after it.
    static void cleanComments(String& text);

private:
    // Reads elements from `cursor` into this item until its end tag or the end of the text.
    bool parseTag(const char*& cursor, int depth);
    // Reads the attributes of `tag` into leaf children.
    bool extractTagParams(const String& tag);
    void destroyChildren();
    void copyChildren(const XMLItem& other);
};
