/*
 * Tests ProxyAuthorization, which keeps one authorization tied to the proxy it was made for and
 * builds Basic values. valueFor returns something only for a proxy with the same type, host and
 * port, and for a remembered Digest challenge it writes a fresh answer for each request's method
 * and target.
 */
#include "net/proxy/proxyauthorization.h"

#include <gtest/gtest.h>

namespace {

// A manual proxy with fixed credentials; only type, host and port vary between calls.
ProxyInfo proxy(ProxyInfo::ProxyType type, const char* host, quint16 port) {
    return ProxyInfo(type, ProxyInfo::PS_MANUAL, host, port, "u", "p", "", "");
}

TEST(ProxyAuthorization, BasicValue) {
    EXPECT_STREQ(ProxyAuthorization::basicValue("Aladdin", "open sesame").c_str(),
                 "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
    // An empty password still sends the user name and the colon.
    EXPECT_STREQ(ProxyAuthorization::basicValue("u", "").c_str(), "Basic dTo=");
}

TEST(ProxyAuthorization, BelongsToTheProxyItWasMadeFor) {
    ProxyAuthorization remembered;
    EXPECT_TRUE(remembered.isEmpty());
    const ProxyInfo gate = proxy(ProxyInfo::PT_HTTPS, "gate", 8080);
    remembered.remember(gate, ProxyAuthorization::BASIC, "Basic dTpw");
    EXPECT_EQ(remembered.getScheme(), ProxyAuthorization::BASIC);
    EXPECT_STREQ(remembered.valueFor(gate, "CONNECT", "h:1").c_str(), "Basic dTpw");

    // Each proxy differs from gate in exactly one of type, host or port, and each difference alone
    // is enough to withhold the value.
    for (const ProxyInfo& other :
         {proxy(ProxyInfo::PT_HTTP_WEB, "gate", 8080), proxy(ProxyInfo::PT_HTTPS, "gate2", 8080),
          proxy(ProxyInfo::PT_HTTPS, "gate", 8081)}) {
        EXPECT_FALSE(remembered.isFor(other));
        EXPECT_TRUE(remembered.valueFor(other, "CONNECT", "h:1").isEmpty());
    }
    remembered.clear();
    EXPECT_TRUE(remembered.valueFor(gate, "CONNECT", "h:1").isEmpty());
}

TEST(ProxyAuthorization, DigestIsAnsweredAfreshForEachRequest) {
    DigestChallenge challenge;
    ASSERT_TRUE(challenge.parse(R"(Digest realm="r", nonce="n", qop="auth")"));
    // The handshake's answer used nc 1, and the remembered challenge continues from it.
    challenge.authorize("CONNECT", "a:1", "u", "p"); // the handshake's answer, nc 1
    ProxyAuthorization remembered;
    const ProxyInfo gate = proxy(ProxyInfo::PT_HTTPS, "gate", 8080);
    remembered.remember(gate, challenge);

    const String first = remembered.valueFor(gate, "CONNECT", "b:2");
    const String second = remembered.valueFor(gate, "CONNECT", "c:3");
    // Each valueFor call raises nc by one and writes the uri it was given.
    EXPECT_NE(first.find("nc=00000002"), -1) << first.c_str();
    EXPECT_NE(first.find("uri=\"b:2\""), -1);
    EXPECT_NE(second.find("nc=00000003"), -1) << second.c_str();
    EXPECT_NE(second.find("uri=\"c:3\""), -1);
}

} // namespace
