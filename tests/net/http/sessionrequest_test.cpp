/*
 * Checks how SessionRequest is built from an XML item, a URL, or both, and how it is copied. An
 * XML request's body must equal the item's generated text without a trailing zero byte. The
 * numeric argument and flag must be kept as given. A copy must hold its own response bytes and
 * take no parent.
 */
#include "net/http/sessionrequest.h"
#include "runtime/xmlitem.h"

#include "httptestsupport.h"

#include <QSharedPointer>

#include <gtest/gtest.h>

namespace {

// Builds a root with two child items; tests compare the body against this item's own generate(0,
// true) output rather than a fixed string.
XMLItem sampleRequest() {
    XMLItem root;
    root.subItems.append(new XMLItem("cmd", "JOIN_SESSION"));
    root.subItems.append(new XMLItem("sid", "123456789"));
    return root;
}

TEST(SessionRequestTest, XmlRequestCarriesTheGeneratedText) {
    XMLItem xml = sampleRequest();
    // The value sits near the top of the 64-bit range, so any narrowing on the way in would show
    // up in the comparison below.
    SessionRequest request(7, xml, 0xFFFFFFFFFFFFFFFEull, true);
    EXPECT_TRUE(request.url.isEmpty());
    EXPECT_EQ(request.kind, 7);
    EXPECT_EQ(request.value, 0xFFFFFFFFFFFFFFFEull);
    EXPECT_TRUE(request.flag);
    String generated = xml.generate(0, true);
    ASSERT_GT(generated.length, 0);
    EXPECT_EQ(text(request.body), text(generated)); // no terminating zero
    EXPECT_NE(request.body[request.body.getCount() - 1], 0);
    EXPECT_EQ(request.response.getCount(), 0);
    EXPECT_EQ(request.parent(), nullptr);
}

TEST(SessionRequestTest, UrlRequestHasNoBody) {
    QObject owner;
    // Casting -5 to unsigned long long wraps to 2^64 - 5, which is 0xFFFFFFFFFFFFFFFB.
    SessionRequest request(3, QStringLiteral("http://files.example.com/update.xml"),
                           static_cast<unsigned long long>(-5LL), false, &owner);
    EXPECT_EQ(request.url, QStringLiteral("http://files.example.com/update.xml"));
    EXPECT_EQ(request.body.getCount(), 0);
    EXPECT_EQ(request.value, 0xFFFFFFFFFFFFFFFBull); // a small parameter, sign-extended
    EXPECT_FALSE(request.flag);
    EXPECT_EQ(request.parent(), &owner);
}

TEST(SessionRequestTest, UrlAndXmlTogether) {
    XMLItem xml = sampleRequest();
    SessionRequest request(9, QStringLiteral("http://ws.example.com/"), xml, 42, false);
    EXPECT_EQ(request.url, QStringLiteral("http://ws.example.com/"));
    EXPECT_EQ(text(request.body), text(xml.generate(0, true)));
    EXPECT_EQ(request.value, 42u);
}

TEST(SessionRequestTest, CopyCarriesTheAnswerAndHasNoParent) {
    QObject owner;
    SessionRequest original(5, sampleRequest(), 11, true, &owner);
    original.response.copy(0, reinterpret_cast<const unsigned char*>("<xml>done</xml>"), 15);
    // The original has an owner when copied, so a null parent on the copy shows the parent is not
    // carried over.
    QSharedPointer<SessionRequest> copy(new SessionRequest(original));
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->kind, 5);
    EXPECT_EQ(copy->value, 11u);
    EXPECT_TRUE(copy->flag);
    EXPECT_EQ(text(copy->body), text(original.body));
    EXPECT_EQ(text(copy->response), "<xml>done</xml>");
    // The copy owns its bytes.
    original.response.clear();
    EXPECT_EQ(text(copy->response), "<xml>done</xml>");
}

} // namespace
