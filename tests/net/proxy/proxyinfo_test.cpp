/*
 * Tests ProxyInfo, one proxy configuration made of type, source, host, port, name, password,
 * domain and script, plus the requiresDomain and isNull flags. The tests cover construction, reset
 * and copying, access through the property system, and the comparisons isEqual, hasEqualHostPort
 * and hasBasiclySameType in value and shared-pointer forms. They also cover hasCredentials,
 * isEmpty, and the host:port text that pack writes and unpack reads. Both flags are left out of
 * equality.
 */
#include "net/proxy/proxyinfo.h"

#include <gtest/gtest.h>

#include <QVariant>

namespace {

// A full manual HTTPS configuration with every field set, including a domain, so requiresDomain is
// true.
ProxyInfo sample() {
    return ProxyInfo(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, "gate.example", 8080, "user",
                     "secret", "CORP", "http://wpad/proxy.pac");
}

TEST(ProxyInfo, FreshConfigurationIsNullAndUndefined) {
    ProxyInfo info;
    EXPECT_EQ(info.type, ProxyInfo::PT_UNDEFINED);
    EXPECT_EQ(info.source, ProxyInfo::PS_AUTO);
    EXPECT_TRUE(info.host.isEmpty());
    EXPECT_EQ(info.port, 0);
    EXPECT_TRUE(info.name.isEmpty() && info.password.isEmpty() && info.domain.isEmpty() &&
                info.script.isEmpty());
    EXPECT_FALSE(info.requiresDomain);
    EXPECT_TRUE(info.isNull);
    // With an empty host and port 0, pack gives just the colon and the 0.
    EXPECT_EQ(info.pack(), ":0");
}

TEST(ProxyInfo, ResetMakesDirectNotUndefined) {
    ProxyInfo info = sample();
    // reset clears every field and sets isNull, but the type becomes DIRECT where a fresh object
    // has UNDEFINED.
    info.reset();
    EXPECT_EQ(info.type, ProxyInfo::PT_DIRECT);
    EXPECT_EQ(info.source, ProxyInfo::PS_AUTO);
    EXPECT_TRUE(info.host.isEmpty() && info.name.isEmpty() && info.password.isEmpty() &&
                info.domain.isEmpty() && info.script.isEmpty());
    EXPECT_EQ(info.port, 0);
    EXPECT_FALSE(info.requiresDomain);
    EXPECT_TRUE(info.isNull);
}

TEST(ProxyInfo, ConstructorsSetAndCopies) {
    ProxyInfo info = sample();
    EXPECT_FALSE(info.isNull);
    EXPECT_TRUE(info.requiresDomain);
    EXPECT_EQ(info.parent(), nullptr);

    ProxyInfo noDomain(ProxyInfo::PT_SOCKS5, ProxyInfo::PS_AUTO, "h", 1, "u", "p", "", "");
    EXPECT_FALSE(noDomain.requiresDomain);
    // set replaces every value and works out requiresDomain again from the new domain, D here.
    noDomain.set(ProxyInfo::PT_SOCKS4, ProxyInfo::PS_SCRIPT, "h2", 2, "u", "p", "D", "s");
    EXPECT_TRUE(noDomain.requiresDomain);
    EXPECT_EQ(noDomain.type, ProxyInfo::PT_SOCKS4);
    EXPECT_EQ(noDomain.source, ProxyInfo::PS_SCRIPT);

    // Copies carry both flags, also a flag that disagrees with the domain.
    info.requiresDomain = false;
    ProxyInfo copy(info);
    // isEqual holds even though requiresDomain now disagrees with the domain CORP.
    EXPECT_TRUE(copy.isEqual(info));
    EXPECT_FALSE(copy.requiresDomain);
    EXPECT_FALSE(copy.isNull);

    // Copying a fresh configuration makes the target null again.
    copy.copyInfo(ProxyInfo());
    EXPECT_TRUE(copy.isNull);
    EXPECT_EQ(copy.type, ProxyInfo::PT_UNDEFINED);
    EXPECT_TRUE(copy.host.isEmpty());
}

TEST(ProxyInfo, PropertiesReadAndWrite) {
    ProxyInfo info;
    ASSERT_TRUE(info.setProperty("host", QStringLiteral("h")));
    ASSERT_TRUE(info.setProperty("port", QVariant::fromValue<quint16>(3128)));
    ASSERT_TRUE(info.setProperty("type", QVariant::fromValue(ProxyInfo::PT_SOCKS5)));
    EXPECT_EQ(info.host, "h");
    EXPECT_EQ(info.port, 3128);
    EXPECT_EQ(info.type, ProxyInfo::PT_SOCKS5);
    EXPECT_EQ(info.property("name").toString(), QString());
    // The property system also reads isNull as true on a fresh configuration.
    EXPECT_EQ(info.property("isNull").toBool(), true);

    // Writing the domain decides whether a domain is asked for; other writes touch nothing else.
    info.setProperty("domain", QStringLiteral("CORP"));
    EXPECT_TRUE(info.requiresDomain);
    info.setProperty("name", QStringLiteral("u"));
    EXPECT_TRUE(info.requiresDomain);
    // Writing an empty domain clears the flag; setDomain sets it the same way the property write
    // does.
    info.setProperty("domain", QString());
    EXPECT_FALSE(info.requiresDomain);
    info.setDomain("X");
    EXPECT_TRUE(info.property("requiresDomain").toBool());
}

TEST(ProxyInfo, IsEqualComparesTheEightValuesExactly) {
    const ProxyInfo base = sample();
    ProxyInfo other(base);
    // Flipping both flags changes nothing, since isEqual ignores requiresDomain and isNull.
    other.requiresDomain = !other.requiresDomain;
    other.isNull = true;
    EXPECT_TRUE(base.isEqual(other));

    // Each change alters one of the eight compared values. The host, name, password and domain
    // changes differ only in letter case, so these compare case-sensitively; an empty script
    // differs from a set one. Both directions are checked for each change.
    struct Change {
        const char* what;
        void (*apply)(ProxyInfo&);
    } const changes[] = {
        {"type", [](ProxyInfo& i) { i.type = ProxyInfo::PT_HTTP_WEB; }},
        {"source", [](ProxyInfo& i) { i.source = ProxyInfo::PS_AUTO; }},
        {"host case", [](ProxyInfo& i) { i.host = "Gate.example"; }},
        {"port", [](ProxyInfo& i) { i.port = 8081; }},
        {"name", [](ProxyInfo& i) { i.name = "User"; }},
        {"password", [](ProxyInfo& i) { i.password = "secreT"; }},
        {"domain", [](ProxyInfo& i) { i.domain = "corp"; }},
        {"script", [](ProxyInfo& i) { i.script = ""; }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        ProxyInfo changed(base);
        change.apply(changed);
        EXPECT_FALSE(base.isEqual(changed));
        EXPECT_FALSE(changed.isEqual(base));
    }
}

TEST(ProxyInfo, HostPortAndTypeRelations) {
    ProxyInfo a = sample();
    ProxyInfo b(ProxyInfo::PT_SOCKS4, ProxyInfo::PS_AUTO, "gate.example", 8080, "", "", "", "");
    EXPECT_TRUE(a.hasEqualHostPort(b));
    b.host = "GATE.example";
    // Host comparison is case-sensitive here too.
    EXPECT_FALSE(a.hasEqualHostPort(b));
    b.host = "gate.example";
    b.port = 1;
    EXPECT_FALSE(a.hasEqualHostPort(b));

    using T = ProxyInfo::ProxyType;
    // HTTPS, HTTP_WEB and HTTP_TUNNEL count as one kind in either order. Each other pair shown
    // matches only when both types are the same, so AUTO and DIRECT never match HTTPS.
    const struct {
        T left, right;
        bool same;
    } pairs[] = {
        {ProxyInfo::PT_HTTPS, ProxyInfo::PT_HTTP_WEB, true},
        {ProxyInfo::PT_HTTP_WEB, ProxyInfo::PT_HTTPS, true},
        {ProxyInfo::PT_HTTP_WEB, ProxyInfo::PT_HTTP_TUNNEL, true},
        {ProxyInfo::PT_HTTP_TUNNEL, ProxyInfo::PT_HTTP_WEB, true},
        {ProxyInfo::PT_HTTPS, ProxyInfo::PT_HTTP_TUNNEL, true},
        {ProxyInfo::PT_HTTP_TUNNEL, ProxyInfo::PT_HTTPS, true},
        {ProxyInfo::PT_SOCKS4, ProxyInfo::PT_SOCKS5, false},
        {ProxyInfo::PT_UNDEFINED, ProxyInfo::PT_UNDEFINED, true},
        {ProxyInfo::PT_SOCKS5, ProxyInfo::PT_SOCKS5, true},
        {ProxyInfo::PT_DIRECT, ProxyInfo::PT_HTTPS, false},
        {ProxyInfo::PT_AUTO, ProxyInfo::PT_HTTPS, false},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(testing::Message() << pair.left << " " << pair.right);
        ProxyInfo left, right;
        left.type = pair.left;
        right.type = pair.right;
        EXPECT_EQ(left.hasBasiclySameType(right), pair.same);
    }
}

TEST(ProxyInfo, SharedPointerFormsRefuseNull) {
    const ProxyInfo info = sample();
    const QSharedPointer<ProxyInfo> none;
    // A null pointer makes every form return false.
    EXPECT_FALSE(info.isEqual(none));
    EXPECT_FALSE(info.hasEqualHostPort(none));
    EXPECT_FALSE(info.hasBasiclySameType(none));

    const QSharedPointer<ProxyInfo> same(new ProxyInfo(info));
    EXPECT_TRUE(info.isEqual(same));
    EXPECT_TRUE(info.hasEqualHostPort(same));
    EXPECT_TRUE(info.hasBasiclySameType(same));
}

TEST(ProxyInfo, CredentialsAndEmptiness) {
    ProxyInfo info;
    // hasCredentials needs both a name and a password.
    EXPECT_FALSE(info.hasCredentials());
    info.name = "u";
    EXPECT_FALSE(info.hasCredentials());
    info.name.clear();
    info.password = "p";
    EXPECT_FALSE(info.hasCredentials());
    info.name = "u";
    EXPECT_TRUE(info.hasCredentials());

    // isEmpty is false only when both host and port are set: h with port 0 is empty, h with port 1
    // is not.
    EXPECT_TRUE(info.isEmpty());
    info.host = "h";
    EXPECT_TRUE(info.isEmpty());
    info.port = 1;
    EXPECT_FALSE(info.isEmpty());
    info.host.clear();
    EXPECT_TRUE(info.isEmpty());
}

TEST(ProxyInfo, PackAndUnpack) {
    ProxyInfo info;
    info.host = "10.1.2.3";
    info.port = 8080;
    // pack joins host and port with one colon.
    EXPECT_EQ(info.pack(), "10.1.2.3:8080");

    // unpack splits at the first colon. With no colon only the host changes; text after the colon
    // that is not a number gives 80. A number outside 0 to 65535, including -1 and one too long
    // for any integer type, leaves the port as it was. Example: in h:1:2 the port text is 1:2, not
    // a number, so the port becomes 80.
    const struct {
        const char* text;
        const char* host;
        int port;
    } cases[] = {
        {"proxy.lan", "proxy.lan", 1234}, // no colon: the port stays
        {"proxy.lan:3128", "proxy.lan", 3128},
        {"proxy.lan:abc", "proxy.lan", 80}, // no number: the web port
        {"proxy.lan:", "proxy.lan", 80},
        {":8080", "", 8080},
        {"h:0", "h", 0},
        {"h:65535", "h", 65535},
        {"h:70000", "h", 1234}, // out of range: refused, the port stays
        {"h:-1", "h", 1234},
        {"h:99999999999999999999999", "h", 1234},
        {"h:1:2", "h", 80}, // the first colon splits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ProxyInfo target;
        target.port = 1234;
        target.unpack(c.text);
        EXPECT_EQ(target.host, c.host);
        EXPECT_EQ(target.port, c.port);
        // unpack changes only host and port, so isNull and the type stay as in a fresh object.
        EXPECT_TRUE(target.isNull);
        EXPECT_EQ(target.type, ProxyInfo::PT_UNDEFINED);
    }

    // Round trip: the full sample and a fresh object, whose pack is :0, come back with the same
    // host and port.
    for (const ProxyInfo& original : {sample(), ProxyInfo()}) {
        ProxyInfo back;
        back.unpack(original.pack());
        EXPECT_TRUE(back.hasEqualHostPort(original));
    }
}

} // namespace
