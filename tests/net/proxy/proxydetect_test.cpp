/*
 * Tests ProxyDetect's list of candidate proxy configurations: the built-in fill, the cursor that
 * nextConfiguration walks, duplicate refusal in addConfiguration and contains, and the fill hooks
 * that add nothing. nextConfiguration fills the list on first use and returns one candidate per
 * call until it returns null. fillConfigurations rewinds the cursor, emptyConfigurations clears
 * the list so the next call fills it again, and initialize also leaves it empty. Log lines are
 * read through LogCapture.
 */
#include "net/proxy/proxydetect.h"

#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <thread>

namespace {

using P = ProxyInfo;

// A built-in candidate holds only a type: it is marked automatic and not null, with no host, port
// or credentials.
void expectCandidate(const QSharedPointer<ProxyInfo>& p, P::ProxyType type) {
    ASSERT_TRUE(p);
    EXPECT_EQ(p->type, type);
    EXPECT_EQ(p->source, P::PS_AUTO);
    EXPECT_TRUE(p->host.isEmpty());
    EXPECT_EQ(p->port, 0);
    EXPECT_FALSE(p->isNull);
    EXPECT_TRUE(p->name.isEmpty() && p->password.isEmpty() && p->domain.isEmpty());
}

TEST(ProxyDetectTest, FillOffersDirectThenTunnel) {
    LogCapture log;
    ProxyDetect detect;
    detect.fillConfigurations();
    ASSERT_EQ(detect.getConfigurations().size(), 2);
    expectCandidate(detect.getConfigurations().at(0), P::PT_DIRECT);
    expectCandidate(detect.getConfigurations().at(1), P::PT_HTTP_TUNNEL);
    EXPECT_EQ(log.count(QStringLiteral(
                  "ProxyDetect::fillConfigurations: Check for connection configurations")),
              1);
    EXPECT_EQ(log.count(QStringLiteral(
                  "ProxyDetect::fillConfigurations: 2 Connection configurations found")),
              1);

    // A second fill adds nothing, rewinds and reports the same count.
    EXPECT_TRUE(detect.nextConfiguration());
    detect.fillConfigurations();
    EXPECT_EQ(detect.getConfigurations().size(), 2);
    // The shorter text matches the same log line, which has now been written twice.
    EXPECT_EQ(log.count(QStringLiteral("2 Connection configurations found")), 2);
    expectCandidate(detect.nextConfiguration(), P::PT_DIRECT);

    detect.initialize();
    EXPECT_TRUE(detect.getConfigurations().isEmpty());
}

TEST(ProxyDetectTest, NextFillsOnceThenRunsOut) {
    ProxyDetect detect;
    // No fill call comes first: the first nextConfiguration fills the list itself.
    expectCandidate(detect.nextConfiguration(), P::PT_DIRECT);
    expectCandidate(detect.nextConfiguration(), P::PT_HTTP_TUNNEL);
    EXPECT_FALSE(detect.nextConfiguration());
    // Past the end it keeps returning null and does not refill.
    EXPECT_FALSE(detect.nextConfiguration());
    EXPECT_EQ(detect.getConfigurations().size(), 2);
    detect.emptyConfigurations();
    expectCandidate(detect.nextConfiguration(), P::PT_DIRECT);
}

TEST(ProxyDetectTest, AddRefusesEqualCandidates) {
    ProxyDetect detect;
    QSharedPointer<ProxyInfo> first =
        detect.addConfiguration(P::PT_HTTPS, P::PS_MANUAL, QStringLiteral("proxy"), 8080,
                                QStringLiteral("u"), QStringLiteral("p"), QString(), QString());
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isNull);
    EXPECT_FALSE(first->requiresDomain);
    // The list holds the object it returned.
    EXPECT_EQ(detect.getConfigurations().at(0), first);
    // Equal values (type, source, host, port and credentials) give a null result and add nothing.
    EXPECT_FALSE(detect.addConfiguration(P::PT_HTTPS, P::PS_MANUAL, QStringLiteral("proxy"), 8080,
                                         QStringLiteral("u"), QStringLiteral("p"), QString(),
                                         QString()));

    // The shared-pointer form keeps a copy, and ignores null and equal ones.
    QSharedPointer<ProxyInfo> other = QSharedPointer<ProxyInfo>::create(*first);
    // Equal to first, so refused like the null pointer after it.
    detect.addConfiguration(other);
    detect.addConfiguration(QSharedPointer<ProxyInfo>());
    EXPECT_EQ(detect.getConfigurations().size(), 1);
    other->name = QStringLiteral("v");
    detect.addConfiguration(other);
    ASSERT_EQ(detect.getConfigurations().size(), 2);
    // The list holds its own copy rather than other, so the later change to other does not reach
    // it.
    EXPECT_NE(detect.getConfigurations().at(1), other);
    other->name = QStringLiteral("w");
    EXPECT_EQ(detect.getConfigurations().at(1)->name, QStringLiteral("v"));

    // contains compares values, not pointers: a fresh copy of a stored entry counts as contained.
    EXPECT_TRUE(
        detect.contains(QSharedPointer<ProxyInfo>::create(*detect.getConfigurations().at(1))));
    EXPECT_FALSE(detect.contains(other));
    EXPECT_FALSE(detect.contains(QSharedPointer<ProxyInfo>()));

    QSharedPointer<ProxyInfo> withDomain = detect.addConfiguration(
        P::PT_HTTPS, P::PS_MANUAL, QStringLiteral("proxy"), 8080, QStringLiteral("u"),
        QStringLiteral("p"), QStringLiteral("D"), QString());
    ASSERT_TRUE(withDomain);
    // A non-empty domain sets requiresDomain; this entry differs from first only in the domain, so
    // it is added.
    EXPECT_TRUE(withDomain->requiresDomain);
}

TEST(ProxyDetectTest, HooksAddNothing) {
    LogCapture log;
    ProxyDetect detect;
    detect.fillConfigurations();
    detect.fillOSManualSettings();
    detect.fillAutoProxy();
    detect.fillProxyPacFile();
    // A zero-terminated text of 16-bit characters, one character long, for parseAutoProxy.
    const unsigned short text[] = {'x', 0};
    detect.parseAutoProxy(1, text, P::PS_SCRIPT);
    detect.fillProxyPacFile(QStringLiteral("http://127.0.0.1/proxy.pac"), P::PS_SCRIPT);
    EXPECT_EQ(detect.getConfigurations().size(), 2);
    // With a pac address given, no warning is logged.
    EXPECT_FALSE(log.contains(QStringLiteral("No proxy.pac file specified.")));

    // An empty address logs exactly one warning and adds nothing.
    detect.fillProxyPacFile(QString(), P::PS_SCRIPT);
    EXPECT_EQ(detect.getConfigurations().size(), 2);
    const QStringList warnings = log.messages(LOG_LEVEL_WARNING);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings.at(0),
              QStringLiteral("ProxyDetect::fillProxyPacFile: No proxy.pac file specified."));
}

// On the GUI thread a fill keeps the event loop turning; on other threads it touches no events.
TEST(ProxyDetectTest, FillServesGuiEventsOnlyOnTheMainThread) {
    bool fired = false;
    // The timer fires only when events are processed on the main thread.
    QTimer::singleShot(0, [&fired] { fired = true; });
    ProxyDetect onWorker;
    std::thread worker([&onWorker] { onWorker.fillConfigurations(); });
    worker.join();
    // The fill on the worker processed no main-thread events, so the timer has not run.
    EXPECT_FALSE(fired);

    ProxyDetect onMain;
    onMain.fillConfigurations();
    // The fill on the main thread processed pending events, which ran the timer.
    EXPECT_TRUE(fired);
}

} // namespace
