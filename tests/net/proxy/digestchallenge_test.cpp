/*
 * Tests the Digest challenge parser and the Authorization values it builds. parseParameters splits
 * a parameter list, parse picks a qop and algorithm it can answer, and authorize writes a header
 * value. Each value is read back with readFields and checked against expectedResponse, which
 * recomputes the RFC 2617 digest from the header's own fields, so the checks do not rest on how
 * the class computes it. authorize follows a successful parse; each call raises nc and draws a new
 * cnonce, and the next parse starts the count again.
 */
#include "net/proxy/digestchallenge.h"
#include "tests/support/bytetext.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QRegularExpression>

#include <map>
#include <set>
#include <string>

namespace {

// The fields of an Authorization value, with a note of which were quoted.
struct Fields {
    // Field name to value, with escapes undone; a name that appears twice keeps its later value.
    std::map<std::string, std::string> values;
    // Names whose value was written as a quoted string, even an empty one, as opposed to a bare
    // token.
    std::set<std::string> quoted;
    // Names in the order they appear in the header, duplicates included, so tests can check field
    // order.
    std::vector<std::string> order;
};

// Matches one field at a time, anchored where the previous match ended, so any byte that fits no
// field fails the test instead of being skipped.
Fields readFields(const String& header) {
    Fields fields;
    const QString text = QString::fromLatin1(header.c_str());
    EXPECT_TRUE(text.startsWith("Digest "));
    // A field is a lowercase name and either a quoted string, where a backslash escapes any
    // character, or a bare token without commas, blanks or quotes; it must end in ", " or at the
    // end of the text.
    static const QRegularExpression field(
        QStringLiteral("([a-z]+)=(?:\"((?:[^\"\\\\]|\\\\.)*)\"|([^,\\s\"]*))(?:, |$)"));
    // 7 is the length of "Digest ", so reading starts at the first field.
    int at = 7;
    while (at < text.size()) {
        const auto match = field.match(text, at, QRegularExpression::NormalMatch,
                                       QRegularExpression::AnchoredMatchOption);
        // Without a match `at` would not advance, so the loop stops after recording the failure.
        if (!match.hasMatch()) {
            ADD_FAILURE() << "unreadable at " << at << ": " << header.c_str();
            break;
        }
        const std::string name = match.captured(1).toStdString();
        // capturedStart(2) >= 0 separates a quoted value from a bare one even when the quoted
        // value is empty: opaque="" captures group 2 as "" at a real offset.
        if (match.capturedStart(2) >= 0) {
            QString value = match.captured(2);
            value.replace(QRegularExpression(QStringLiteral("\\\\(.)")), QStringLiteral("\\1"));
            fields.values[name] = value.toStdString();
            fields.quoted.insert(name);
        } else {
            fields.values[name] = match.captured(3).toStdString();
        }
        fields.order.push_back(name);
        // The next field starts after the ", " that ended this one.
        at = match.capturedEnd(0);
    }
    return fields;
}

// The response as RFC 2617 defines it, computed here from the header's own fields.
std::string expectedResponse(const Fields& f, const std::string& method,
                             const std::string& password, const std::string& body = "") {
    // A field that is missing reads as empty, so a header without qop falls through to the RFC
    // 2069 form below.
    const auto value = [&](const char* name) {
        auto it = f.values.find(name);
        return it == f.values.end() ? std::string() : it->second;
    };
    std::string ha1 = md5(value("username") + ":" + value("realm") + ":" + password);
    std::string algorithm = value("algorithm");
    // Lowered before comparing, so "MD5-sess" and "md5-sess" both select the session HA1 that
    // folds in nonce and cnonce.
    for (auto& c : algorithm)
        c = static_cast<char>(tolower(c));
    if (algorithm == "md5-sess")
        ha1 = md5(ha1 + ":" + value("nonce") + ":" + value("cnonce"));
    std::string a2 = method + ":" + value("uri");
    // Only auth-int adds the body's hash to A2; for auth or no qop, A2 is just method and uri.
    if (value("qop") == "auth-int")
        a2 += ":" + md5(body);
    const std::string ha2 = md5(a2);
    // Without qop the response covers HA1, nonce and HA2 only; with it, nc, cnonce and qop sit
    // between nonce and HA2.
    if (value("qop").empty())
        return md5(ha1 + ":" + value("nonce") + ":" + ha2);
    return md5(ha1 + ":" + value("nonce") + ":" + value("nc") + ":" + value("cnonce") + ":" +
               value("qop") + ":" + ha2);
}

// The list has leading blanks, a blank before a comma, escaped quotes and a comma inside a quoted
// value, a bare token containing '=', and an empty quoted value.
TEST(DigestChallenge, ParametersWithQuotedListsAndEscapes) {
    NamedArray parameters;
    ASSERT_TRUE(DigestChallenge::parseParameters(
        R"( realm="a, \"b\"" ,qop="auth,auth-int",  nonce=abc==, stale=TRUE,opaque="")",
        parameters));
    ASSERT_EQ(parameters.items.getCount(), 5);
    // The lookup uses "REALM" for a parameter written "realm", so it does not depend on the case
    // of the name.
    EXPECT_STREQ(parameters["REALM"].value.c_str(), "a, \"b\"");
    EXPECT_STREQ(parameters["qop"].value.c_str(), "auth,auth-int");
    EXPECT_STREQ(parameters["nonce"].value.c_str(), "abc==");
    EXPECT_STREQ(parameters["stale"].value.c_str(), "TRUE");
    EXPECT_STREQ(parameters["opaque"].value.c_str(), "");

    // A following challenge ends the list.
    NamedArray two;
    // The parameters stop where a new scheme name begins, so only realm="x" is counted.
    ASSERT_TRUE(DigestChallenge::parseParameters(R"(realm="x", Basic realm="y")", two));
    EXPECT_EQ(two.items.getCount(), 1);

    NamedArray broken;
    // A quoted value without its closing quote makes the whole parse fail.
    EXPECT_FALSE(DigestChallenge::parseParameters(R"(realm="unterminated)", broken));
}

// Each row gives a header, whether parse accepts it, and the qop and session mode it should
// choose. When both qop values are offered, auth wins; auth-conf alone, SHA-256 and other schemes
// are refused. The scheme name matches in any case but must be the whole word, so "Digestive"
// fails.
TEST(DigestChallenge, ParseChoosesWhatItCanAnswer) {
    const struct {
        const char* header;
        bool ok;
        const char* qop;
        bool session;
    } cases[] = {
        {R"(Digest realm="r", nonce="n")", true, "", false},
        {R"(digest realm="r", nonce="n", qop="auth")", true, "auth", false},
        {R"(Digest realm="r", nonce="n", qop="auth-int,auth")", true, "auth", false},
        {R"(Digest realm="r", nonce="n", qop="auth-int")", true, "auth-int", false},
        {R"(Digest realm="r", nonce="n", qop="auth-conf")", false, "", false},
        {R"(Digest realm="r", nonce="n", algorithm=MD5)", true, "", false},
        {R"(Digest realm="r", nonce="n", algorithm="md5-sess", qop="auth")", true, "auth", true},
        {R"(Digest realm="r", nonce="n", algorithm=SHA-256)", false, "", false},
        {R"(Basic realm="r")", false, "", false},
        {R"(Digestive realm="r")", false, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        DigestChallenge challenge;
        EXPECT_EQ(challenge.parse(c.header), c.ok);
        if (!c.ok) {
            // A refused header leaves the challenge empty rather than half filled.
            EXPECT_TRUE(challenge.isEmpty());
            continue;
        }
        EXPECT_STREQ(challenge.realm.c_str(), "r");
        EXPECT_STREQ(challenge.nonce.c_str(), "n");
        EXPECT_STREQ(challenge.qop.c_str(), c.qop);
        EXPECT_EQ(challenge.session, c.session);
    }
}

// The rows cover no qop, auth, MD5-sess with and without qop, and auth-int over a POST body, so
// each branch of expectedResponse is reached.
TEST(DigestChallenge, ResponsesMatchAnIndependentDigest) {
    const struct {
        const char* header;
        const char* method;
        const char* uri;
        const char* body;
    } cases[] = {
        {R"(Digest realm="proxy", nonce="dcd98b7102dd2f0e8b11d0f600bfb0c093")", "CONNECT",
         "target.lan:443", ""},
        {R"(Digest realm="proxy", nonce="n1", qop="auth")", "CONNECT", "target.lan:443", ""},
        {R"(Digest realm="proxy", nonce="n1", qop="auth", algorithm=MD5-sess)", "CONNECT",
         "10.0.0.1:5938", ""},
        {R"(Digest realm="proxy", nonce="n1", algorithm="md5-sess")", "CONNECT", "h:1", ""},
        {R"(Digest realm="proxy", nonce="n1", qop="auth-int", opaque="5ccc")", "POST",
         "/service/x?a=1", "payload"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        DigestChallenge challenge;
        ASSERT_TRUE(challenge.parse(c.header));
        const String value =
            challenge.authorize(c.method, c.uri, "Mufasa", "Circle Of Life", String(c.body));
        const Fields f = readFields(value);
        EXPECT_EQ(f.values.at("username"), "Mufasa");
        EXPECT_EQ(f.values.at("uri"), c.uri);
        // expectedResponse uses the nonce, cnonce and nc that authorize actually wrote, so a fresh
        // random cnonce does not break the comparison.
        EXPECT_EQ(f.values.at("response"), expectedResponse(f, c.method, "Circle Of Life", c.body));
    }
}

TEST(DigestChallenge, HeaderFieldsOrderAndQuoting) {
    DigestChallenge plain;
    ASSERT_TRUE(plain.parse(R"(Digest realm="r", nonce="n")"));
    Fields f = readFields(plain.authorize("CONNECT", "h:443", "u", "p"));
    // Without qop the value holds only these five fields: no nc, cnonce, algorithm or opaque.
    EXPECT_EQ(f.order, (std::vector<std::string>{"username", "realm", "nonce", "uri", "response"}));

    DigestChallenge full;
    ASSERT_TRUE(full.parse(
        R"(Digest realm="r", nonce="n", qop="auth,auth-int", algorithm=MD5-sess, opaque="o")"));
    f = readFields(full.authorize("CONNECT", "h:443", "u", "p"));
    // With qop, nc and cnonce follow qop before response, and algorithm and opaque come after it.
    EXPECT_EQ(f.order, (std::vector<std::string>{"username", "realm", "nonce", "uri", "qop", "nc",
                                                 "cnonce", "response", "algorithm", "opaque"}));
    EXPECT_EQ(f.values["qop"], "auth");
    // The first answer to a challenge counts as 1, written as eight hex digits.
    EXPECT_EQ(f.values["nc"], "00000001");
    EXPECT_EQ(f.values["algorithm"], "MD5-sess"); // echoed as the proxy wrote it
    // qop, nc and algorithm are written as bare tokens; every other field is quoted.
    EXPECT_EQ(f.quoted, (std::set<std::string>{"username", "realm", "nonce", "uri", "cnonce",
                                               "response", "opaque"}));
    // The client nonce is checked to be 32 lowercase hex digits.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$")
                    .match(QString::fromStdString(f.values["cnonce"]))
                    .hasMatch());

    // Quotes and backslashes in a user name are escaped; line breaks never reach the header.
    DigestChallenge odd;
    ASSERT_TRUE(odd.parse(R"(Digest realm="r", nonce="n", qop=auth)"));
    // The user name holds a quote, a backslash and a CR LF followed by text shaped like another
    // header line.
    const String value = odd.authorize("CONNECT", "h:1", "a\"b\\c\r\nX: y", "p");
    EXPECT_EQ(String(value).find("\r"), -1);
    EXPECT_EQ(String(value).find("\n"), -1);
    // Once escapes are undone the name reads back whole except for the removed CR and LF.
    EXPECT_EQ(readFields(value).values["username"], "a\"b\\cX: y");
}

// Three answers to one challenge must count 1, 2, 3, each with a correct response and its own
// cnonce.
TEST(DigestChallenge, EachAnswerCountsAndDrawsANewClientNonce) {
    DigestChallenge challenge;
    ASSERT_TRUE(challenge.parse(R"(Digest realm="r", nonce="n", qop="auth")"));
    std::set<std::string> clientNonces;
    for (int i = 1; i <= 3; ++i) {
        const Fields f = readFields(challenge.authorize("CONNECT", "h:1", "u", "p"));
        char expected[9];
        // "%08x" turns i = 3 into "00000003", the form nc takes in the header.
        snprintf(expected, sizeof expected, "%08x", i);
        EXPECT_EQ(f.values.at("nc"), expected);
        EXPECT_EQ(f.values.at("response"), expectedResponse(f, "CONNECT", "p"));
        clientNonces.insert(f.values.at("cnonce"));
    }
    EXPECT_EQ(clientNonces.size(), 3u);

    // A new challenge starts counting again.
    ASSERT_TRUE(challenge.parse(R"(Digest realm="r", nonce="m", qop="auth", stale=true)"));
    EXPECT_TRUE(challenge.stale);
    EXPECT_EQ(readFields(challenge.authorize("CONNECT", "h:1", "u", "p")).values.at("nc"),
              "00000001");
}

} // namespace
