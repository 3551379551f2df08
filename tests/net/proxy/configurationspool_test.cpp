/*
 * Exercises ConfigurationsPool against real files in a temporary folder. It covers loading a pool
 * file of semicolon-separated key=value lines and saving it back in a fixed field order with
 * encoded credentials and owner-only permissions. It also covers the in-memory rules for adding,
 * removing, handing out and walking entries. PoolTest supplies the folder and helpers that write,
 * read and load the one connections.ini file. Later tests cover saveConnectionConfiguration,
 * updateConnectionConfigurationCredentials, the refusal of values that would break the line
 * format, and walks on other threads that see whole, ordered lists while the pool changes.
 */
#include "net/http/internettools.h"
#include "net/proxy/configurationspool.h"

#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using P = ProxyInfo;

// Fills ProxyInfo's eight constructor arguments so cases can leave credentials, domain and script
// empty; each call makes a new object, which lets tests show the pool copies what it is given.
QSharedPointer<ProxyInfo> config(P::ProxyType type, P::ProxySource source, const QString& host,
                                 quint16 port, const QString& name = QString(),
                                 const QString& password = QString(),
                                 const QString& domain = QString(),
                                 const QString& script = QString()) {
    return QSharedPointer<ProxyInfo>::create(type, source, host, port, name, password, domain,
                                             script);
}

// Each test gets a fresh temporary folder, removed with the fixture, so files from one test never
// reach another.
class PoolTest : public ::testing::Test {
protected:
    // Without a usable folder every file check below would be meaningless, so the test stops at
    // once.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString filePath() const { return dir.filePath(QStringLiteral("connections.ini")); }
    // Truncate makes each write replace whatever an earlier case left; the file is closed when
    // QFile goes out of scope, before any load reads it.
    void writeFile(const QByteArray& bytes) {
        QFile file(filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // A missing or unreadable file yields an empty array.
    QByteArray readFile() const {
        QFile file(filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A pool loaded from `bytes`.
    void load(ConfigurationsPool& pool, const QByteArray& bytes) {
        writeFile(bytes);
        // Goes through initialize with folder and name separately, so the loading path is
        // exercised rather than setFileName.
        pool.initialize(dir.path(), QStringLiteral("connections.ini"));
    }

    QTemporaryDir dir;
};

// The folder with and without a trailing slash must reach the same one-line file and load one
// entry each time.
TEST_F(PoolTest, InitializeJoinsThePathOnce) {
    writeFile("type=1;source=3;host=a;port=1;username=;password=;domain=;script=\n");
    for (const QString& folder : {dir.path(), dir.path() + QLatin1Char('/')}) {
        ConfigurationsPool pool;
        pool.initialize(folder, QStringLiteral("connections.ini"));
        EXPECT_EQ(pool.size(), 1);
        EXPECT_TRUE(pool.configurationsPoolFileExists());
    }
    // A null name gives an empty pool that reports no file.
    ConfigurationsPool unnamed;
    unnamed.initialize(dir.path(), QString());
    EXPECT_TRUE(unnamed.isEmpty());
    EXPECT_FALSE(unnamed.configurationsPoolFileExists());
    // An empty name is a name: the path is the folder itself, which is no pool file.
    ConfigurationsPool empty;
    empty.initialize(dir.path(), QLatin1String(""));
    EXPECT_TRUE(empty.isEmpty());

    ConfigurationsPool missing;
    missing.initialize(dir.path(), QStringLiteral("none.ini"));
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_FALSE(missing.configurationsPoolFileExists());
    // Loading nothing leaves the pool unmodified, so save has nothing to write and returns false.
    EXPECT_FALSE(missing.save());
}

// One input line and what loading it must yield; source is a plain int so values outside the enum,
// such as 7, can be listed.
struct LoadCase {
    const char* name;
    QByteArray line;
    P::ProxyType type;
    int source;
    const char* host;
    quint16 port;
    const char* domain;
    const char* script;
};

// Lines written by hand or by other versions load by key, whatever their form.
TEST_F(PoolTest, LoadReadsOddLines) {
    // These cases pin down the parsing rules. Keys match case-insensitively, and blanks and a
    // trailing CR are ignored. A missing source becomes 3 with a host and 0 without. A port
    // outside 0..65535 or not a number becomes 0, and unparsable type or source become 0. A line
    // with no type key keeps PT_UNDEFINED. The last of a repeated key wins, only the first '='
    // splits, unknown keys are skipped and values are read as UTF-8.
    const LoadCase cases[] = {
        {"written form",
         "type=4;source=3;host=10.1.2.3;port=8080;username=;password=;domain=;script=",
         P::PT_HTTP_WEB, 3, "10.1.2.3", 8080, "", ""},
        {"other order, upper case, blanks, CR LF",
         " PORT = 8080 ; Host= 10.1.2.3 ;TYPE=4; SOURCE =3;domain=D\r", P::PT_HTTP_WEB, 3,
         "10.1.2.3", 8080, "D", ""},
        {"no source, with host", "type=1;host=proxy;port=3128", P::PT_HTTPS, 3, "proxy", 3128, "",
         ""},
        {"no source, no host", "type=0;port=0", P::PT_DIRECT, 0, "", 0, "", ""},
        {"source key in another case", "type=1;Source=1;host=h;script=http://s/p.pac", P::PT_HTTPS,
         1, "h", 0, "", "http://s/p.pac"},
        {"single word", "garbage", P::PT_UNDEFINED, 0, "", 0, "", ""},
        {"port beyond 16 bits", "type=1;source=3;host=h;port=70000", P::PT_HTTPS, 3, "h", 0, "",
         ""},
        {"negative port", "type=1;source=3;host=h;port=-1", P::PT_HTTPS, 3, "h", 0, "", ""},
        {"numbers that are none", "type=x;source=y;host=h;port=80a", P::PT_DIRECT, 0, "h", 0, "",
         ""},
        {"key twice, unknown keys, value with '='",
         "type=1;type=2;color=red;host=h;port=1;script=http://s/?a=b", P::PT_SOCKS4, 3, "h", 1, "",
         "http://s/?a=b"},
        {"type outside the kinds", "type=9;source=7;host=h;port=2", static_cast<P::ProxyType>(9), 7,
         "h", 2, "", ""},
        {"UTF-8 host", "type=1;source=3;host=pr\xc3\xb6xy;port=3", P::PT_HTTPS, 3, "pr\xc3\xb6xy",
         3, "", ""},
    };
    // Empty and blank lines around the case are skipped, so exactly one entry must load;
    // requiresDomain must follow whether the domain is non-empty.
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigurationsPool pool;
        load(pool, "\n  \n" + c.line + "\n\n");
        ASSERT_EQ(pool.size(), 1);
        QSharedPointer<ProxyInfo> p = pool.item(0);
        EXPECT_EQ(p->type, c.type);
        EXPECT_EQ(static_cast<int>(p->source), c.source);
        EXPECT_EQ(p->host, QString::fromUtf8(c.host));
        EXPECT_EQ(p->port, c.port);
        EXPECT_EQ(p->domain, QString::fromUtf8(c.domain));
        EXPECT_EQ(p->requiresDomain, !p->domain.isEmpty());
        EXPECT_EQ(p->script, QString::fromUtf8(c.script));
        EXPECT_TRUE(p->name.isEmpty());
        EXPECT_TRUE(p->password.isEmpty());
        EXPECT_FALSE(p->isNull);
    }
}

// Loading does not count as a change, so save returns false, and all eight lines are kept even
// though add caps the pool at five.
TEST_F(PoolTest, LoadedPoolIsNotModifiedAndKeepsEveryLine) {
    QByteArray lines;
    for (int i = 0; i < 8; ++i)
        lines += QByteArray("type=1;source=3;host=h") + QByteArray::number(i) + ";port=1\n";
    ConfigurationsPool pool;
    load(pool, lines);
    EXPECT_EQ(pool.size(), 8);
    EXPECT_FALSE(pool.save());
    // Each add at the limit drops one old entry, so the longer file shrinks slowly.
    EXPECT_TRUE(pool.add(config(P::PT_DIRECT, P::PS_AUTO, QString(), 0)));
    EXPECT_EQ(pool.size(), 8);
    EXPECT_EQ(pool.item(0)->type, P::PT_DIRECT);
    // Before the add the entries were h0..h7 in file order; the new one goes in front and h7 falls
    // off, so index 7 now holds h6.
    EXPECT_EQ(pool.item(7)->host, QStringLiteral("h6"));
}

// A pool pointed straight at a file with setFileName; entries go in newest first, so the file
// lists them in reverse order of add.
TEST_F(PoolTest, SaveWritesTheFileFormat) {
    ConfigurationsPool pool;
    pool.setFileName(filePath());
    EXPECT_FALSE(pool.save());                     // not modified
    pool.add(QSharedPointer<ProxyInfo>::create()); // a fresh configuration: type -1
    pool.add(config(P::PT_HTTP_WEB, P::PS_MANUAL, QStringLiteral("10.1.2.3"), 8080));
    pool.add(config(P::PT_HTTPS, P::PS_MANUAL, QStringLiteral("pr\u00f6xy"), 3128,
                    QStringLiteral("user"), QStringLiteral("secret"), QStringLiteral("DOM"),
                    QStringLiteral("http://s/p.pac")));
    // The first save writes and clears the modified state, so an immediate second save returns
    // false.
    ASSERT_TRUE(pool.save());
    EXPECT_FALSE(pool.save());

    const QByteArray file = readFile();
    // Three entries plus the empty piece after the final line feed give four parts.
    const QList<QByteArray> lines = file.split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines.at(3).isEmpty()); // every line ends with one line feed
    EXPECT_FALSE(file.contains('\r'));
    EXPECT_FALSE(file.startsWith("\xef\xbb\xbf"));
    // Credentials are written in encodePassword's form, so the expected line is built from that
    // same encoding; the plain password text must not appear in the file.
    const QString user = InternetTools::encodePassword(QStringLiteral("user"));
    const QString secret = InternetTools::encodePassword(QStringLiteral("secret"));
    ASSERT_FALSE(user.isEmpty());
    // Fields come in a fixed order (type, source, host, port, username, password, domain, script),
    // each written even when empty.
    EXPECT_EQ(lines.at(0), QStringLiteral("type=1;source=3;host=pr\u00f6xy;port=3128;username=%1;"
                                          "password=%2;domain=DOM;script=http://s/p.pac")
                               .arg(user, secret)
                               .toUtf8());
    EXPECT_EQ(lines.at(1),
              QByteArray("type=4;source=3;host=10.1.2.3;port=8080;username=;password=;domain=;"
                         "script="));
    // A default-constructed ProxyInfo writes type -1, source 0, port 0 and empty text.
    EXPECT_EQ(lines.at(2),
              QByteArray("type=-1;source=0;host=;port=0;username=;password=;domain=;script="));
    EXPECT_FALSE(file.contains("secret"));

    // Only the owner may read what may hold proxy credentials.
    struct stat status {};
    // Masking with 0777 keeps only the permission bits, so file-type bits do not affect the
    // comparison.
    ASSERT_EQ(::stat(filePath().toLocal8Bit().constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // And it all reads back, credentials decoded.
    ConfigurationsPool again;
    again.initialize(dir.path(), QStringLiteral("connections.ini"));
    ASSERT_EQ(again.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(again.item(i)->isEqual(pool.item(i))) << i;
    EXPECT_TRUE(again.item(0)->requiresDomain);
}

// The old file starts at 0604 (owner read and write, others read); save must leave 0600, not keep
// the wider mode of the file it replaces.
TEST_F(PoolTest, SaveReplacesAWiderFileAndRetriesAfterAFailure) {
    writeFile("type=1;source=3;host=old;port=1\n");
    ASSERT_TRUE(QFile::setPermissions(filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ReadOther));
    ConfigurationsPool pool;
    pool.initialize(dir.path(), QStringLiteral("connections.ini"));
    pool.add(config(P::PT_SOCKS5, P::PS_MANUAL, QStringLiteral("new"), 2));
    ASSERT_TRUE(pool.save());
    struct stat status {};
    ASSERT_EQ(::stat(filePath().toLocal8Bit().constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // A folder that does not exist yet: the write fails, the pool stays modified, and the same
    // save succeeds once the folder is there.
    const QString folder = dir.filePath(QStringLiteral("later"));
    ConfigurationsPool pending;
    pending.setFileName(folder + QStringLiteral("/connections.ini"));
    LogCapture log;
    EXPECT_TRUE(pending.add(config(P::PT_HTTPS, P::PS_MANUAL, QStringLiteral("h"), 1)));
    EXPECT_FALSE(pending.save());
    // LogCapture collects messages while it lives; the failed write must log exactly one error.
    EXPECT_EQ(log.messages(LOG_LEVEL_ERROR).size(), 1);
    // The pool is still modified here, as the successful save once the folder exists shows.
    EXPECT_FALSE(pending.save());
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(pending.save());
    EXPECT_FALSE(pending.save());
    EXPECT_TRUE(pending.configurationsPoolFileExists());
}

// Six distinct adds leave five, newest at index 0: h5 down to h1, with h0 dropped.
TEST_F(PoolTest, AddKeepsFiveNewestFirstAndMovesEqualOnes) {
    ConfigurationsPool pool;
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(pool.add(config(P::PT_HTTPS, P::PS_MANUAL, QStringLiteral("h%1").arg(i), 1)));
    ASSERT_EQ(pool.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pool.item(i)->host, QStringLiteral("h%1").arg(5 - i));

    // The third entry comes to the front; the pool does not grow.
    ASSERT_TRUE(pool.add(config(P::PT_HTTPS, P::PS_MANUAL, QStringLiteral("h3"), 1)));
    ASSERT_EQ(pool.size(), 5);
    // h3 was at index 2; it moves to the front and h5 and h4 shift down one.
    const char* order[] = {"h3", "h5", "h4", "h2", "h1"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pool.item(i)->host, QLatin1String(order[i]));

    // Null is refused by add and never contained; contains compares hosts case-sensitively, so H4
    // does not match h4.
    EXPECT_FALSE(pool.add(QSharedPointer<ProxyInfo>()));
    EXPECT_TRUE(pool.contains(config(P::PT_HTTPS, P::PS_MANUAL, QStringLiteral("h4"), 1)));
    EXPECT_FALSE(pool.contains(config(P::PT_HTTPS, P::PS_MANUAL, QStringLiteral("H4"), 1)));
    EXPECT_FALSE(pool.contains(QSharedPointer<ProxyInfo>()));

    // remove works on an equal configuration, not the same object, and ignores null; removeLast
    // then drops the oldest, h1, leaving h3, h5, h2.
    pool.remove(config(P::PT_HTTPS, P::PS_MANUAL, QStringLiteral("h4"), 1));
    pool.remove(QSharedPointer<ProxyInfo>());
    EXPECT_EQ(pool.size(), 4);
    pool.removeLast();
    EXPECT_EQ(pool.size(), 3);
    EXPECT_EQ(pool.item(2)->host, QStringLiteral("h2"));
    pool.clear();
    EXPECT_TRUE(pool.isEmpty());
    // removeLast on an empty pool does nothing.
    pool.removeLast();
    EXPECT_TRUE(pool.isEmpty());
}

// first and item hand out copies, so changing what they return leaves the stored entries alone; an
// empty pool and indexes outside 0..size-1 give null.
TEST_F(PoolTest, EntriesAreHandedOutAsCopies) {
    ConfigurationsPool pool;
    EXPECT_FALSE(pool.first());
    EXPECT_FALSE(pool.item(0));
    pool.add(config(P::PT_HTTPS, P::PS_MANUAL, QStringLiteral("a"), 1));
    pool.add(config(P::PT_HTTPS, P::PS_MANUAL, QStringLiteral("b"), 2));
    EXPECT_FALSE(pool.item(-1));
    EXPECT_FALSE(pool.item(pool.size()));

    QSharedPointer<ProxyInfo> newest = pool.first();
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->host, QStringLiteral("b"));
    newest->host = QStringLiteral("changed");
    pool.item(1)->host = QStringLiteral("changed");
    EXPECT_EQ(pool.item(0)->host, QStringLiteral("b"));
    EXPECT_EQ(pool.item(1)->host, QStringLiteral("a"));

    // A caller's object never becomes an entry either.
    QSharedPointer<ProxyInfo> mine = config(P::PT_SOCKS4, P::PS_MANUAL, QStringLiteral("c"), 3);
    // add stores its own copy, so a later change to the caller's object does not reach the pool.
    pool.add(mine);
    mine->host = QStringLiteral("changed");
    EXPECT_EQ(pool.item(0)->host, QStringLiteral("c"));
}

// A Walk holds its own snapshot: its position is independent of other walks and of later adds
// until first() rewinds it onto the pool's current contents.
TEST_F(PoolTest, AWalkIsItsCallers) {
    ConfigurationsPool pool;
    for (const char* host : {"a", "b", "c"})
        pool.add(config(P::PT_HTTPS, P::PS_MANUAL, QLatin1String(host), 1));
    ConfigurationsPool::Walk walk = pool.walk();
    ConfigurationsPool::Walk other = pool.walk();
    EXPECT_TRUE(walk.hasMore());
    EXPECT_EQ(walk.next()->host, QStringLiteral("c"));
    // Another walk and a change of the pool leave this walk where it was.
    EXPECT_EQ(other.first()->host, QStringLiteral("c"));
    pool.add(config(P::PT_HTTPS, P::PS_MANUAL, QStringLiteral("d"), 1));
    EXPECT_EQ(walk.next()->host, QStringLiteral("b"));
    EXPECT_EQ(walk.next()->host, QStringLiteral("a"));
    EXPECT_FALSE(walk.hasMore());
    // Past the end, next returns null and hasMore stays false.
    EXPECT_FALSE(walk.next());
    EXPECT_FALSE(walk.hasMore());
    // Rewinding takes the pool as it is now.
    EXPECT_EQ(walk.first()->host, QStringLiteral("d"));
    EXPECT_TRUE(walk.hasMore());

    ConfigurationsPool empty;
    ConfigurationsPool::Walk none = empty.walk();
    EXPECT_FALSE(none.hasMore());
    EXPECT_FALSE(none.first());
}

struct SaveCase {
    const char* name;
    QSharedPointer<ProxyInfo> given;
    bool stored;
    int source; // of the caller's object after the call
};

// saveConnectionConfiguration may rewrite the caller's source, then stores and saves only
// acceptable entries. A script source without a script is refused and nothing is written. A script
// address turns a manual entry into source 1. System settings keep 2 with a host but fall back to
// 1 with only a script. A manual entry with no host or port gets 0, and one with a port keeps 3.
TEST_F(PoolTest, SaveConnectionConfigurationNormalisesTheSource) {
    const QString script = QStringLiteral("http://s/p.pac");
    const SaveCase cases[] = {
        {"script source without script", config(P::PT_HTTPS, P::PS_SCRIPT, "h", 1), false, 1},
        {"script address, manual source",
         config(P::PT_HTTPS, P::PS_MANUAL, "h", 1, {}, {}, {}, script), true, 1},
        {"system settings with host and script",
         config(P::PT_HTTPS, P::PS_OS_SETTINGS, "h", 1, {}, {}, {}, script), true, 2},
        {"system settings, no host or port, script",
         config(P::PT_HTTPS, P::PS_OS_SETTINGS, {}, 0, {}, {}, {}, script), true, 1},
        {"manual without host and port", config(P::PT_DIRECT, P::PS_MANUAL, {}, 0), true, 0},
        {"manual with port only", config(P::PT_HTTPS, P::PS_MANUAL, {}, 8), true, 3},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no file, so the file's existence shows whether this case saved.
        QFile::remove(filePath());
        ConfigurationsPool pool;
        pool.setFileName(filePath());
        EXPECT_EQ(pool.saveConnectionConfiguration(c.given), c.stored);
        // The caller's object itself is changed, so it is checked after the call, and isEqual
        // shows the stored copy matches it.
        EXPECT_EQ(static_cast<int>(c.given->source), c.source);
        EXPECT_EQ(pool.size(), c.stored ? 1 : 0);
        EXPECT_EQ(QFile::exists(filePath()), c.stored);
        if (c.stored) {
            EXPECT_TRUE(pool.item(0)->isEqual(c.given));
        }
    }

    ConfigurationsPool pool;
    pool.setFileName(filePath());
    // A null pointer is refused.
    EXPECT_FALSE(pool.saveConnectionConfiguration(QSharedPointer<ProxyInfo>()));
    QSharedPointer<ProxyInfo> p = config(P::PT_HTTPS, P::PS_MANUAL, "h", 1);
    EXPECT_TRUE(pool.saveConnectionConfiguration(p));
    // The newest again: nothing changes, the file is left alone.
    QFile::remove(filePath());
    EXPECT_FALSE(pool.saveConnectionConfiguration(config(P::PT_HTTPS, P::PS_MANUAL, "h", 1)));
    EXPECT_FALSE(QFile::exists(filePath()));
    EXPECT_EQ(pool.size(), 1);
}

// Credentials go to every entry with the same host and port whose type is HTTPS or HTTP tunnel.
// Newest first, index 0 is the HTTPS entry with a script, 1 is SOCKS5, 2 is HTTPS on 8081 and 3 is
// the tunnel. So 0 and 3 are updated.
TEST_F(PoolTest, UpdateGivesCredentialsToTheSameProxy) {
    ConfigurationsPool pool;
    pool.setFileName(filePath());
    pool.add(config(P::PT_HTTP_TUNNEL, P::PS_MANUAL, "proxy", 8080));
    pool.add(config(P::PT_HTTPS, P::PS_MANUAL, "proxy", 8081));
    pool.add(config(P::PT_SOCKS5, P::PS_MANUAL, "proxy", 8080));
    pool.add(config(P::PT_HTTPS, P::PS_AUTO, "proxy", 8080, {}, {}, {}, "http://s"));
    ASSERT_TRUE(pool.save());

    ProxyInfo answer(P::PT_HTTPS, P::PS_MANUAL, "proxy", 8080, "user", "pass", "DOM", QString());
    EXPECT_TRUE(pool.updateConnectionConfigurationCredentials(answer));
    // HTTPS and tunnel entries of that proxy; not the SOCKS one, not the other port.
    const struct {
        int index;
        bool updated;
    } expected[] = {{0, true}, {1, false}, {2, false}, {3, true}};
    for (const auto& e : expected) {
        QSharedPointer<ProxyInfo> entry = pool.item(e.index);
        SCOPED_TRACE(e.index);
        EXPECT_EQ(entry->name, e.updated ? QStringLiteral("user") : QString());
        EXPECT_EQ(entry->password, e.updated ? QStringLiteral("pass") : QString());
        // The answer's domain DOM makes the updated entries require a domain.
        EXPECT_EQ(entry->requiresDomain, e.updated);
    }
    // Type, source and script stay.
    EXPECT_EQ(pool.item(0)->source, P::PS_AUTO);
    EXPECT_EQ(pool.item(0)->script, QStringLiteral("http://s"));
    EXPECT_EQ(pool.item(3)->type, P::PT_HTTP_TUNNEL);

    // And the reverse direction: a tunnel answer reaches an HTTPS entry.
    ProxyInfo tunnel(P::PT_HTTP_TUNNEL, P::PS_MANUAL, "proxy", 8081, "u2", "p2", {}, {});
    EXPECT_TRUE(pool.updateConnectionConfigurationCredentials(tunnel));
    EXPECT_EQ(pool.item(2)->name, QStringLiteral("u2"));
    // The tunnel answer has no domain, so the HTTPS entry on 8081 it reaches does not require one.
    EXPECT_FALSE(pool.item(2)->requiresDomain);

    // Nothing matched: nothing is written.
    QFile::remove(filePath());
    ProxyInfo stranger(P::PT_HTTPS, P::PS_MANUAL, "other", 8080, "u", "p", {}, {});
    EXPECT_FALSE(pool.updateConnectionConfigurationCredentials(stranger));
    EXPECT_FALSE(QFile::exists(filePath()));

    // A matching update saves on its own: the removed file is rewritten, and a fresh pool reads
    // back index 3's credentials and domain from the first update.
    ConfigurationsPool reloaded;
    pool.setFileName(filePath());
    ASSERT_TRUE(pool.updateConnectionConfigurationCredentials(tunnel));
    reloaded.initialize(dir.path(), QStringLiteral("connections.ini"));
    EXPECT_EQ(reloaded.item(3)->password, QStringLiteral("pass"));
    EXPECT_EQ(reloaded.item(3)->domain, QStringLiteral("DOM"));
}

// A value holding the separator or a line break would give the file more fields or lines.
TEST_F(PoolTest, SeparatorsAndControlCharactersAreRefused) {
    // Besides ';', LF and CR, the tab, U+0085 and U+2028 are refused as well.
    const QString bad[] = {QStringLiteral("a;b"),
                           QStringLiteral("a\nb"),
                           QStringLiteral("a\rb"),
                           QStringLiteral("a\tb"),
                           QString(QStringLiteral("a")) + QChar(0x85),
                           QString(QStringLiteral("a")) + QChar(0x2028)};
    ConfigurationsPool pool;
    pool.setFileName(filePath());
    QSharedPointer<ProxyInfo> good = config(P::PT_HTTPS, P::PS_MANUAL, "proxy", 1);
    ASSERT_TRUE(pool.saveConnectionConfiguration(good));
    const QByteArray before = readFile();
    for (const QString& text : bad) {
        SCOPED_TRACE(text.toStdString());
        // Each bad text is tried as host, domain and script; add and saveConnectionConfiguration
        // each refuse it and log one message, hence two per field.
        for (int field = 0; field < 3; ++field) {
            QSharedPointer<ProxyInfo> p = config(P::PT_HTTPS, P::PS_MANUAL, "other", 1);
            (field == 0 ? p->host : field == 1 ? p->domain : p->script) = text;
            LogCapture log;
            EXPECT_FALSE(pool.add(p));
            EXPECT_FALSE(pool.saveConnectionConfiguration(p));
            EXPECT_EQ(log.messages().size(), 2);
        }
        // An answer with a bad domain is refused whole, so even its valid user name is not stored.
        ProxyInfo answer(P::PT_HTTPS, P::PS_MANUAL, "proxy", 1, "user", "pass", text, QString());
        LogCapture log;
        EXPECT_FALSE(pool.updateConnectionConfigurationCredentials(answer));
        EXPECT_EQ(log.messages().size(), 1);
    }
    EXPECT_EQ(pool.size(), 1);
    EXPECT_TRUE(pool.item(0)->name.isEmpty());
    // No refused value reached memory or the file.
    EXPECT_EQ(readFile(), before);

    // User names and passwords go into the file in their stored form, so anything is allowed.
    ProxyInfo answer(P::PT_HTTPS, P::PS_MANUAL, "proxy", 1, "us;er\n", "pa;ss\r\n", "", "");
    // The reload yields one entry with these exact names, so their stored form keeps the line
    // intact.
    EXPECT_TRUE(pool.updateConnectionConfigurationCredentials(answer));
    ConfigurationsPool reloaded;
    reloaded.initialize(dir.path(), QStringLiteral("connections.ini"));
    ASSERT_EQ(reloaded.size(), 1);
    EXPECT_EQ(reloaded.item(0)->name, QStringLiteral("us;er\n"));
    EXPECT_EQ(reloaded.item(0)->password, QStringLiteral("pa;ss\r\n"));
}

// Two threads walk while a third changes the pool: each walk sees one whole, ordered list.
TEST_F(PoolTest, ConcurrentWalks) {
    ConfigurationsPool pool;
    pool.setFileName(filePath());
    for (int i = 0; i < 5; ++i)
        pool.add(config(P::PT_HTTPS, P::PS_MANUAL, QStringLiteral("h%1").arg(i), 1));
    // stop ends only the changer; each walker runs a fixed 300 rounds.
    std::atomic<bool> stop{false};
    std::atomic<int> broken{0};
    auto walker = [&] {
        for (int round = 0; round < 300; ++round) {
            ConfigurationsPool::Walk walk = pool.walk();
            // Starts above any host number, so the first entry always passes the falling-order
            // check.
            int previous = 1 << 30;
            int seen = 0;
            while (walk.hasMore()) {
                QSharedPointer<ProxyInfo> p = walk.next();
                const int number = p->host.mid(1).toInt();
                // Newest first: numbers only fall; credentials come whole or not at all.
                if (number >= previous || p->name.size() != p->password.size())
                    broken.fetch_add(1);
                previous = number;
                ++seen;
            }
            // The pool always holds entries during the run, so an empty walk counts as broken.
            if (seen == 0)
                broken.fetch_add(1);
        }
    };
    std::thread changer([&] {
        // Host numbers keep rising from h5, so a newer entry always has a higher number, which is
        // what the walkers' order check relies on.
        int next = 5;
        while (!stop.load()) {
            pool.add(config(P::PT_HTTPS, P::PS_MANUAL, QStringLiteral("h%1").arg(next++), 1));
            // Name and password share word's length, next % 7. For example, after adding h5, next
            // is 6, so h4 gets six letters each; unequal lengths in a walk would reveal a
            // half-applied update.
            const QString word = QStringLiteral("x").repeated(next % 7);
            pool.updateConnectionConfigurationCredentials(
                ProxyInfo(P::PT_HTTPS, P::PS_MANUAL, QStringLiteral("h%1").arg(next - 2), 1, word,
                          word, QString(), QString()));
        }
    });
    std::thread first(walker);
    std::thread second(walker);
    first.join();
    second.join();
    // stop is set only after both walkers finish, so changes continue for their whole run.
    stop.store(true);
    changer.join();
    EXPECT_EQ(broken.load(), 0);
    // Five entries remain after all the adds, as the cap requires.
    EXPECT_EQ(pool.size(), 5);
}

} // namespace
