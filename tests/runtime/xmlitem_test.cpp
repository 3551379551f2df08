/*
 * Checks XMLItem, a tree of items that each have a name, a text value and a list of children.
 * Generation has a compact form (indent -1), where leaf children become attributes. It also has an
 * indented form (indent 0 and up), with a tab for each depth. Parsing turns attributes back into
 * leaf children. The helpers build trees, print a tree's shape as one line, and parse input while
 * checking the result.
 */
#include "runtime/xmlitem.h"
#include "tests/support/bytetext.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

namespace {

// Appends a new item to the parent's list and returns it, so callers can add grandchildren under
// it.
XMLItem* child(XMLItem& parent, const char* name, const char* value = nullptr) {
    XMLItem* item = new XMLItem(name, value);
    parent.subItems.append(item);
    return item;
}

// The message of the examples: two leaf children and a child with one leaf of its own.
XMLItem sampleMessage() {
    XMLItem msg("msg");
    child(msg, "session_key", "123");
    child(msg, "reason", "a<b");
    XMLItem* features = child(msg, "features");
    child(*features, "can_chat", "1");
    return msg;
}

// Tree shape as text: name=value{children}.
std::string shape(const XMLItem& item) {
    // A leaf shows no braces, so "b=" is an empty leaf, and "=" is an item whose name and value
    // are both empty.
    std::string out = text(item.name) + "=" + text(item.value);
    if (item.subItems.count > 0) {
        out += "{";
        for (int i = 0; i < item.subItems.count; ++i)
            out += (i ? "," : "") + shape(*item.subItems[i]);
        out += "}";
    }
    return out;
}

// The shape is returned even when parsing fails, so a failed parse can still be compared.
std::string parsed(const char* input, bool expected = true) {
    XMLItem item;
    EXPECT_EQ(item.parse(input), expected) << input;
    return shape(item);
}

TEST(XMLItem, CompactAndIndentedForms) {
    XMLItem msg = sampleMessage();
    // Leaf children are written as entity-coded attributes. "features" has only a leaf child, so
    // it closes itself.
    EXPECT_EQ(text(msg.generate(-1, true)),
              "<msg session_key=\"123\" reason=\"a&lt;b\"><features can_chat=\"1\"/></msg>");
    EXPECT_EQ(text(msg.generate(0, true)), "<msg>\n"
                                           "\t<session_key>123</session_key>\n"
                                           "\t<reason>a&lt;b</reason>\n"
                                           "\t<features>\n"
                                           "\t\t<can_chat>1</can_chat>\n"
                                           "\t</features>\n"
                                           "</msg>\n");
    // Indent 1 puts one tab before the top element, as if it were nested one level deep.
    EXPECT_EQ(text(msg.generate(1, true)).substr(0, 7), "\t<msg>\n") << "starts at its depth";
}

TEST(XMLItem, EmptyElements) {
    XMLItem item;
    // A default item is named "xml". With no value and no children, the short flag makes it close
    // itself.
    EXPECT_EQ(text(item.generate(-1, true)), "<xml/>");
    // No caller writes the long form; the flag is checked here only as the generator's own.
    EXPECT_EQ(text(item.generate(-1, false)), "<xml></xml>");
    EXPECT_EQ(text(item.generate(0, true)), "<xml/>\n");

    XMLItem withEmptyLeaf("a");
    child(withEmptyLeaf, "b", "");
    // An empty leaf still becomes an attribute, written as b="".
    EXPECT_EQ(text(withEmptyLeaf.generate(-1, true)), "<a b=\"\"/>");
}

TEST(XMLItem, ValueBesideChildrenGoesOnItsOwnLine) {
    XMLItem a("a", "text");
    child(a, "b", "1");
    // The value is written after the children, on its own line at the children's depth. Parsing
    // trims it back to "text".
    EXPECT_EQ(text(a.generate(0, true)), "<a>\n\t<b>1</b>\n\ttext\n</a>\n");
    XMLItem back;
    ASSERT_TRUE(back.parse(a.generate(0, true).c_str()));
    EXPECT_EQ(shape(back), "a=text{b=1}");
}

TEST(XMLItem, RoundTripsInBothForms) {
    XMLItem msg = sampleMessage();
    child(msg, "quotes", "'single' & \"double\" <>");
    XMLItem* deep = child(msg, "deep");
    child(*child(*deep, "deeper"), "leaf", "x");
    for (int indent : {-1, 0}) {
        XMLItem back;
        ASSERT_TRUE(back.parse(msg.generate(indent, true).c_str())) << indent;
        EXPECT_EQ(text(back.generate(indent, true)), text(msg.generate(indent, true)));
        if (indent == 0) {
            EXPECT_EQ(shape(back), shape(msg));
        } else { // attributes come first in the compact form
            EXPECT_EQ(shape(back), "msg={session_key=123,reason=a<b,quotes='single' & \"double\" "
                                   "<>,features={can_chat=1},deep={deeper={leaf=x}}}");
        }
    }
}

TEST(XMLItem, AttributesAreLeafChildren) {
    // An attribute and a child element with text produce the same tree.
    EXPECT_EQ(parsed("<a b=\"1\"/>"), parsed("<a><b>1</b></a>"));
    EXPECT_EQ(parsed("<a b='1' c=\"x y\" />"), "a={b=1,c=x y}");
    EXPECT_EQ(parsed("<a b=\"&lt;&amp;\"/>"), "a={b=<&}");
    // Blanks around "=" or a value without quotes: nothing of the tag's attributes is kept from
    // there on, and the parse goes on.
    EXPECT_EQ(parsed("<a b = \"1\">x</a>"), "a=x");
    EXPECT_EQ(parsed("<a b=1>x</a>"), "a=x");
    EXPECT_EQ(parsed("<a b=\"1\" c=2 d=\"3\">x</a>"), "a=x{b=1}");
    // The quote is still open when the first '>' comes, so no attribute is read.
    EXPECT_EQ(parsed("<a b=\"1>x</a>"), "a=x") << "the tag ends at its first >";
}

TEST(XMLItem, TextValuesAndStructure) {
    // The text pieces on both sides of a child are joined into a single value, here "x y".
    EXPECT_EQ(parsed("<a> x <b/> y </a>"), "a=x y{b=}");
    EXPECT_EQ(parsed("<a>\n\t value \r\n</a>"), "a=value");
    // The end tag </c> does not match, yet it still closes b, and d becomes a sibling of b.
    EXPECT_EQ(parsed("<a><b>1</c><d/></a>"), "a={b=1,d=}") << "any end tag ends the element";
    EXPECT_EQ(parsed("<a/><b/>"), "a={b=}") << "a second top-level element is a child";
    // Text before the first tag goes into the value, giving "lead" followed by "v".
    EXPECT_EQ(parsed("lead<a>v</a>"), "a=leadv");
    EXPECT_EQ(parsed("<a>x"), "a=") << "text without a following tag is not read";
    // Empty input parses successfully and leaves both the name and the value empty.
    EXPECT_EQ(parsed(""), "=");
    EXPECT_EQ(parsed("<a\tb='1'\n/>"), "a={b=1}");
}

TEST(XMLItem, EntityOrder) {
    // The ampersand is replaced first, so the & of entities added later is not escaped again. That
    // is also why "&lt;" encodes as "&amp;lt;".
    EXPECT_EQ(text(XMLItem::encode(String("&<>'\""))), "&amp;&lt;&gt;&apos;&quot;");
    EXPECT_EQ(text(XMLItem::encode(String("&lt;"))), "&amp;lt;");
    // Decoding replaces &amp; last, so "&amp;lt;" gives "&lt;" and not "<".
    EXPECT_EQ(text(XMLItem::decode(String("&amp;lt;"))), "&lt;") << "ampersand decoded last";
    EXPECT_EQ(text(XMLItem::decode(String("&lt;&gt;&apos;&quot;&amp;"))), "<>'\"&");
    // Numeric entities and unknown names are left as they stand.
    EXPECT_EQ(text(XMLItem::decode(String("&#65;&unknown;"))), "&#65;&unknown;");
    EXPECT_EQ(parsed("<a>&amp;lt;</a>"), "a=&lt;");
}

TEST(XMLItem, CommentsDeclarationsAndUnterminatedConstructs) {
    const struct {
        const char* input;
        const char* tree;
    } cases[] = {
        {"<?xml version=\"1.0\"?><!DOCTYPE a><!-- note --><a>1</a>", "a=1"},
        {"<a><!-- c --><b/></a>", "a={b=}"}, // a tag right after a comment stays intact
        {"<a>1<!-- <b/> --></a>", "a=1"},
        // Removing a comment can join an opener; the text is rescanned across the join.
        {"<a>x<!<!-- -->-- hidden --></a>", "a=x"},
        // A construct that is never closed ends the text.
        {"<a>1</a><!-- never closed <b/>", "a=1"},
        {"<a><b/><? unclosed", "a={b=}"},
        {"<a><b/><!unclosed", "a={b=}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parsed(c.input), c.tree) << c.input;

    const struct {
        const char* raw;
        const char* cleaned;
    } passes[] = {{"a<!-- 1 -->b<?p ?>c<!x>d", "abcd"}, {"keep<!-- x", "keep"}, {"", ""}};
    for (const auto& c : passes) {
        String raw(c.raw);
        XMLItem::cleanComments(raw);
        EXPECT_EQ(text(raw), c.cleaned) << c.raw;
    }
}

TEST(XMLItem, FailuresAndDepth) {
    XMLItem item;
    // A null input fails, and so does input that ends inside an open tag.
    EXPECT_FALSE(item.parse(nullptr));
    EXPECT_FALSE(item.parse("<a><b"));
    EXPECT_FALSE(item.parse("<a><b><c>1</c></b><d"));

    auto nested = [](int depth) {
        std::string s;
        for (int i = 0; i < depth; ++i)
            s += "<e>";
        s += "v";
        for (int i = 0; i < depth; ++i)
            s += "</e>";
        return s;
    };
    // Exactly MAX_DEPTH nested levels are accepted, and one level more is rejected.
    EXPECT_TRUE(item.parse(nested(XMLItem::MAX_DEPTH).c_str()));
    EXPECT_FALSE(item.parse(nested(XMLItem::MAX_DEPTH + 1).c_str()));
    EXPECT_FALSE(item.parse(nested(100000).c_str())) << "no stack overflow";
    std::string unnamed;
    // The input is 100000 empty tags "<>". Only the fact that the parse returns is checked.
    for (int i = 0; i < 100000; ++i)
        unnamed += "<>";
    item.parse(unnamed.c_str()); // must return, whatever it decides
}

TEST(XMLItem, LookupAndRemoval) {
    XMLItem msg = sampleMessage();
    // Name lookup ignores letter case. A missing name or a null name gives -1.
    EXPECT_EQ(msg.getSubItemIndex("REASON"), 1);
    EXPECT_EQ(msg.getSubItemIndex("missing"), -1);
    EXPECT_EQ(msg.getSubItemIndex(nullptr), -1);
    EXPECT_EQ(text(msg.getSubItem("Session_Key").value), "123");
    const XMLItem& absent = msg.getSubItem("missing");
    // A missing child yields the shared static s_nullItem, named "xml" and with an empty value. No
    // child is added, so the count stays at 3.
    EXPECT_EQ(&absent, &XMLItem::s_nullItem);
    EXPECT_EQ(text(absent.value), "");
    EXPECT_EQ(text(absent.name), "xml");
    EXPECT_EQ(msg.subItems.count, 3) << "reading adds nothing";

    XMLItem stranger("x");
    // Removal fails for a null pointer and for an item that is not in this list. Removing the
    // first child keeps the others in their order.
    EXPECT_FALSE(msg.removeSubItem(&stranger));
    EXPECT_FALSE(msg.removeSubItem(nullptr));
    EXPECT_TRUE(msg.removeSubItem(msg.subItems[0]));
    EXPECT_EQ(shape(msg), "msg={reason=a<b,features={can_chat=1}}");
}

TEST(XMLItem, CopiesAreDeep) {
    XMLItem msg = sampleMessage();
    XMLItem copy(msg);
    // Changing a grandchild of the copy leaves the original's grandchild at "1".
    copy.subItems[2]->subItems[0]->value = "0";
    EXPECT_EQ(text(msg.subItems[2]->subItems[0]->value), "1");

    XMLItem assigned("other");
    child(assigned, "z");
    assigned = msg;
    EXPECT_EQ(shape(assigned), shape(msg));
    // Self-assignment, through a second name as it comes in real code, changes nothing.
    const XMLItem& same = assigned;
    assigned = same;
    EXPECT_EQ(shape(assigned), shape(msg));
    // Assigning one's own descendant.
    assigned = *assigned.subItems[2];
    EXPECT_EQ(shape(assigned), "features={can_chat=1}");

    // clear() restores the default state: the name "xml", no value and no children.
    msg.clear();
    EXPECT_EQ(shape(msg), "xml=");
    XMLItem fresh;
    EXPECT_EQ(shape(fresh), "xml=");
    EXPECT_TRUE(fresh.parse("<a/>"));
    EXPECT_EQ(text(fresh.name), "a");
    // A null name and a null value both give empty text.
    EXPECT_EQ(shape(XMLItem(nullptr, nullptr)), "=");
}

TEST(XMLItem, SaveAndLoadFiles) {
    QTemporaryDir dir;
    XMLItem msg = sampleMessage();
    // The sample's leaf children already come before "features", so even the compact form loads
    // back with the same order.
    for (bool compact : {true, false}) {
        std::string path = dir.path().toStdString() + (compact ? "/c.xml" : "/i.xml");
        ASSERT_TRUE(msg.save(path.c_str(), compact));
        XMLItem back;
        ASSERT_TRUE(back.load(path.c_str()));
        EXPECT_EQ(shape(back), shape(msg));
    }
    XMLItem missing;
    EXPECT_FALSE(missing.load((dir.path().toStdString() + "/none.xml").c_str()));
    // Loading a file that does not exist fails, and saving into a folder that does not exist
    // fails.
    EXPECT_FALSE(msg.save((dir.path().toStdString() + "/no/dir.xml").c_str(), true));
}

TEST(XMLItem, FindCharacter) {
    const char* s = "ab=c";
    // find returns a pointer to the first match. It returns null when the character is absent or
    // the string is null.
    EXPECT_EQ(XMLItem::find(s, '='), s + 2);
    EXPECT_EQ(XMLItem::find(s, 'z'), nullptr);
    EXPECT_EQ(XMLItem::find(nullptr, 'a'), nullptr);
}

} // namespace

TEST(XMLItem, LeafChildrenAreAddedOrSet) {
    XMLItem tree;
    // addSubItem appends every time, so the two "a" children both stay.
    tree.addSubItem("a", "1");
    tree.addSubItem("a", "2");
    EXPECT_EQ(tree.subItems.getCount(), 2);
    // Setting changes the first child of that name, in any letter case, and appends otherwise.
    tree.setSubItem("A", "3");
    // A value holding an embedded zero byte is kept at its full length of 3.
    tree.setSubItem("b", String("x\0y", 3));
    ASSERT_EQ(tree.subItems.getCount(), 3);
    EXPECT_EQ(text(tree.subItems.items[0]->value), "3");
    EXPECT_EQ(text(tree.subItems.items[1]->value), "2");
    EXPECT_EQ(tree.subItems.items[2]->value.length, 3);
    // The compact form writes the duplicate "a" attributes in list order.
    EXPECT_EQ(text(tree.generate(-1, true)).substr(0, 19), "<xml a=\"3\" a=\"2\" b=");
}
