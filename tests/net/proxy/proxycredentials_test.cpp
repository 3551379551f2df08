// The buffers of a proxy credential question: the copy rule and the question itself.
#include "net/proxy/proxycredentials.h"
#include "net/proxy/proxyinfo.h"
#include "tests/support/logcapture.h"

#include <QByteArray>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// copyInto writes at most size bytes of the text's UTF-8 form without splitting a character, then
// a zero one byte past them. Example: ü takes two bytes, so Jürgen with size 2 keeps only J and
// size 3 keeps Jü; € takes three, so size 2 keeps nothing.
TEST(ProxyCredentialsCopy, CutAtTheLastWholeCharacterWithinTheSizeThenAZero) {
    struct Row {
        QString text;
        int size;
        QByteArray expected;
    };
    const QString umlaut = QString::fromUtf8("J\xc3\xbcrgen");        // ü: two bytes
    const QString euro = QString::fromUtf8("\xe2\x82\xac" "5");      // €: three bytes
    const QString emoji = QString::fromUtf8("a\xf0\x9f\x98\x80");    // four bytes
    const QList<Row> rows = {
        {QStringLiteral("alice"), 512, "alice"},
        {QStringLiteral("alice"), 3, "ali"},
        {QStringLiteral("alice"), 5, "alice"},
        {QStringLiteral("alice"), 0, ""},
        {QString(), 10, ""},
        {umlaut, 512, "J\xc3\xbcrgen"},
        {umlaut, 3, "J\xc3\xbc"},
        {umlaut, 2, "J"},
        {euro, 2, ""},
        {euro, 3, "\xe2\x82\xac"},
        {emoji, 4, "a"},
        {emoji, 5, "a\xf0\x9f\x98\x80"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.toStdString() + " / " + std::to_string(row.size));
        // Filled with X, so the test sees exactly how far the copy wrote.
        char buffer[600];
        std::memset(buffer, 'X', sizeof buffer);
        ProxyCredentials::copyInto(buffer, row.size, row.text);
        EXPECT_EQ(QByteArray(buffer), row.expected);
        EXPECT_EQ(buffer[row.expected.size()], 0);
        // The byte after the terminator is still X: the copy adds no padding.
        EXPECT_EQ(buffer[row.expected.size() + 1], 'X');
    }
    // A null buffer and a negative size are ignored; the negative size leaves the buffer
    // unchanged.
    ProxyCredentials::copyInto(nullptr, 5, QStringLiteral("x"));
    char untouched[2] = {'X', 'X'};
    ProxyCredentials::copyInto(untouched, -1, QStringLiteral("x"));
    EXPECT_EQ(untouched[0], 'X');
}

// ask gives the callback 512-byte user and password buffers that start empty, even though the
// configuration already has a name. With false as the second argument there is no domain buffer
// and its size is 0. What the callback writes is read back as UTF-8 into name and password, and
// the log masks the password with asterisks.
TEST(ProxyCredentialsAsk, BuffersForTheKindAndAnswersReadBackMasked) {
    ProxyInfo configuration;
    configuration.name = QStringLiteral("old");
    configuration.password = QStringLiteral("oldpw");
    int domainSize = -1;
    bool domainGiven = true;
    LogCapture log;
    const bool answered = ProxyCredentials::ask(
        configuration, false, [&](char* user, int userSize, char* password, int passwordSize,
                                  char* domain, int size) {
            EXPECT_EQ(userSize, 512);
            EXPECT_EQ(passwordSize, 512);
            EXPECT_EQ(user[0], 0);
            domainGiven = domain != nullptr;
            domainSize = size;
            ProxyCredentials::copyInto(user, userSize, QString::fromUtf8("J\xc3\xbcrgen"));
            ProxyCredentials::copyInto(password, passwordSize, QStringLiteral("Sekr3t"));
        });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(domainGiven);
    EXPECT_EQ(domainSize, 0);
    EXPECT_EQ(configuration.name, QString::fromUtf8("J\xc3\xbcrgen"));
    EXPECT_EQ(configuration.password, QStringLiteral("Sekr3t"));
    EXPECT_TRUE(log.contains(QString::fromUtf8("User supplied authentication: [J\xc3\xbcrgen:********/]")));
    EXPECT_FALSE(log.contains(QStringLiteral("Sekr3t")));

    // No answer: the old credentials are gone and the question counts as declined.
    EXPECT_FALSE(ProxyCredentials::ask(configuration, true,
                                       [&](char*, int, char*, int, char* domain, int size) {
                                           // With true as the second argument, a domain buffer is
                                           // passed, 512 bytes like the others.
                                           EXPECT_NE(domain, nullptr);
                                           EXPECT_EQ(size, 512);
                                       }));
    EXPECT_TRUE(configuration.name.isEmpty());
    EXPECT_TRUE(configuration.password.isEmpty());
    // An empty password is logged as a dash instead of asterisks.
    EXPECT_TRUE(log.contains(QStringLiteral("User supplied authentication: [:-/]")));
}

} // namespace
