// The hand-over of an address from a new launch to the running program, over a real local
// socket: the offering side on a thread of its own, as a second process would block.
#include "app/startparameters/addresshandover.h"

#include "tests/support/serveevents.h"

#include <QCoreApplication>
#include <QFileOpenEvent>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Keeps the file-open events posted to the application.
class FileOpenCatcher : public QObject {
public:
    FileOpenCatcher() { QCoreApplication::instance()->installEventFilter(this); }
    ~FileOpenCatcher() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* target, QEvent* event) override {
        if (target == QCoreApplication::instance() && event->type() == QEvent::FileOpen) {
            urls.append(static_cast<QFileOpenEvent*>(event)->url());
            return true;
        }
        return false;
    }
    QList<QUrl> urls;
};

QString uniqueName() {
    return AddressHandOver::serverName(QUuid::createUuid().toString());
}

// Offers on a thread of its own while this thread serves the listener.
bool offerServed(const QString& name, const QString& address) {
    std::atomic<int> result{-1};
    std::thread launch([&] { result = AddressHandOver::offer(name, address, 20000) ? 1 : 0; });
    const bool done = serveEventsUntil([&] { return result.load() >= 0; }, 30000);
    launch.join();
    return done && result.load() == 1;
}

TEST(AddressHandOver, TheAddressBecomesAFileOpenEventOfTheRunningProgram) {
    FileOpenCatcher catcher;
    AddressHandOver running;
    const QString name = uniqueName();
    ASSERT_TRUE(running.listen(name));
    const QString address = QStringLiteral("pandello://session?sid=123456789/sn=J%C3%BCrgen");
    ASSERT_TRUE(offerServed(name, address));
    ASSERT_TRUE(serveEventsUntil([&] { return !catcher.urls.isEmpty(); }, 10000));
    EXPECT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.first().toString(QUrl::FullyEncoded), address);

    // A second launch is served as well.
    ASSERT_TRUE(offerServed(name, QStringLiteral("pandello://session?sid=987654321")));
    ASSERT_TRUE(serveEventsUntil([&] { return catcher.urls.size() == 2; }, 10000));
}

TEST(AddressHandOver, WithoutARunningProgramTheLaunchGoesOn) {
    EXPECT_FALSE(AddressHandOver::offer(uniqueName(), QStringLiteral("pandello://session?sid=1"), 2000));
}

TEST(AddressHandOver, SomethingOtherThanAnAddressIsNotTaken) {
    FileOpenCatcher catcher;
    AddressHandOver running;
    const QString name = uniqueName();
    ASSERT_TRUE(running.listen(name));
    EXPECT_FALSE(offerServed(name, QStringLiteral("/etc/passwd")));
    serveEventsUntil([] { return false; }, 200);
    EXPECT_TRUE(catcher.urls.isEmpty());
}

TEST(AddressHandOver, ASecondListenerDoesNotTakeOverButAStaleSocketIsReplaced) {
    const QString name = uniqueName();
    {
        AddressHandOver first;
        ASSERT_TRUE(first.listen(name));
        AddressHandOver second;
        EXPECT_FALSE(second.listen(name));
        EXPECT_TRUE(first.isListening());
    }
    // A server that ended without removing its socket file.
    QTemporaryDir folder;
    QLocalServer stale;
    stale.setSocketOptions(QLocalServer::UserAccessOption);
    ASSERT_TRUE(stale.listen(folder.filePath(QStringLiteral("s"))));
    const QString path = stale.fullServerName();
    // Closing removes the file; a crashed program leaves it, which a plain file stands in for.
    stale.close();
    QFile leftOver(path);
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();
    AddressHandOver next;
    EXPECT_TRUE(next.listen(path));
}

TEST(AddressHandOver, TheAddressOfALaunch) {
    EXPECT_EQ(AddressHandOver::addressIn({"pandello", "pandello://session?sid=1/sn=Anna", "Smith"}),
              QStringLiteral("pandello://session?sid=1/sn=Anna Smith"));
    EXPECT_TRUE(AddressHandOver::addressIn({"pandello", "-asp", "pandello://session?sid=1"}).isEmpty());
    EXPECT_TRUE(AddressHandOver::addressIn({"pandello"}).isEmpty());
    // One user's folders, one name; another user's, another.
    EXPECT_EQ(AddressHandOver::serverName(QStringLiteral("/home/a/x")),
              AddressHandOver::serverName(QStringLiteral("/home/a/x")));
    EXPECT_NE(AddressHandOver::serverName(QStringLiteral("/home/a/x")),
              AddressHandOver::serverName(QStringLiteral("/home/b/x")));
}

} // namespace
