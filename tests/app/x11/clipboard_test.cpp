// Clipboard sharing on a real X server: this program presents (or views) through the loopback
// session server while peers of the test hold remote control or not. The X clipboard is set and
// read with xclip, as another program of the desktop would.
#include "app/controller/applicationclipboard.h"
#include "runtime/text.h"
#include "tests/app/sessionrig.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryFile>

#include <thread>

namespace {

constexpr int kClipboard = 20;

class ClipboardTest : public ControllerSessionRig {
protected:
    void SetUp() override {
        withTrayIcon = false;
        ControllerSessionRig::SetUp();
        clipboard = ApplicationClipboard::Instance();
    }
    void TearDown() override {
        clipboard.clear();
        ApplicationClipboard::Delete();
        ControllerSessionRig::TearDown();
    }

    // Another program copies `text` (UTF-8): xclip owns the selection from then on.
    void xclipCopy(const QString& text) {
        QTemporaryFile file;
        ASSERT_TRUE(file.open());
        file.write(text.toUtf8());
        file.flush();
        int heard = 0;
        const QMetaObject::Connection listening = QObject::connect(
            QGuiApplication::clipboard(), &QClipboard::changed,
            [&heard](QClipboard::Mode mode) { heard += mode == QClipboard::Clipboard; });
        QProcess xclip;
        xclip.setStandardOutputFile(QProcess::nullDevice());
        xclip.setStandardErrorFile(QProcess::nullDevice());
        xclip.start(QStringLiteral("xclip"),
                    {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i"),
                     file.fileName()});
        ASSERT_TRUE(xclip.waitForStarted());
        // xclip stays in the background as the owner; this process serves events meanwhile, since
        // Qt gives up its own ownership here.
        ASSERT_TRUE(serveEventsUntil([&] { return xclip.state() == QProcess::NotRunning; }, 20000));
        // The change is heard (and shared or not) before the test goes on.
        const bool changed = serveEventsUntil([&] { return heard > 0; }, 20000);
        QObject::disconnect(listening);
        ASSERT_TRUE(changed);
        EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), text);
    }
    // What another program pastes. This process may own the selection: it answers the request
    // while the test serves its events.
    QString xclipPaste() {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"),
                    {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")});
        if (!xclip.waitForStarted())
            return QStringLiteral("<xclip did not start>");
        serveEventsUntil([&] { return xclip.state() == QProcess::NotRunning; }, 20000);
        return QString::fromUtf8(xclip.readAllStandardOutput());
    }
    // A module message 20 as the session thread hands it over.
    void receive(int sender, const QString& text) {
        const QString payload = QString::fromLatin1(ApplicationClipboard::encodePayload(text));
        std::thread session([&] { clipboard->onClipboardDataReceived(sender, payload); });
        session.join();
    }
    // The texts of the non-empty clipboard messages `peer` received from the controller.
    QStringList textsAt(Peer* peer) {
        QStringList texts;
        for (const PayloadListener::Message& m : peer->listener.received(kClipboard)) {
            EXPECT_EQ(m.sender, own);
            if (!m.payload.isEmpty())
                texts << ApplicationClipboard::decodePayload(m.payload);
        }
        return texts;
    }
    void settle() { serveEventsUntil([] { return false; }, 500); }

    QSharedPointer<ApplicationClipboard> clipboard;
};

TEST_F(ClipboardTest, PresenterCopyGoesOnlyToTheHolderInTheTextForm) {
    ASSERT_TRUE(startSession(0));
    Peer* v1 = join(QStringLiteral("V1"));
    Peer* v2 = join(QStringLiteral("V2"));
    ASSERT_TRUE(v1 && v2);
    // Nobody holds control: nothing goes out.
    xclipCopy(QStringLiteral("before"));
    controller->startRemoteControl(v1->id());
    const QString text = QStringLiteral("Copy \u0416 ok");
    xclipCopy(text);
    ASSERT_TRUE(serveEventsUntil([&] { return !v1->listener.received(kClipboard).empty(); }, 20000));
    const PayloadListener::Message first = v1->listener.received(kClipboard).at(0);
    EXPECT_EQ(first.sender, own);
    EXPECT_EQ(first.payload, QByteArray("0043006F00700079002004160020006F006B"));
    settle();
    EXPECT_EQ(textsAt(v1), QStringList({text}));
    EXPECT_TRUE(v2->listener.received(kClipboard).empty());
}

TEST_F(ClipboardTest, TextFromTheHolderReachesTheXClipboardOnceAndFromOthersNever) {
    ASSERT_TRUE(startSession(0));
    Peer* v1 = join(QStringLiteral("V1"));
    Peer* v2 = join(QStringLiteral("V2"));
    ASSERT_TRUE(v1 && v2);
    controller->startRemoteControl(v1->id());
    xclipCopy(QStringLiteral("mine"));

    receive(v2->id(), QStringLiteral("from V2"));
    settle();
    EXPECT_EQ(xclipPaste(), QStringLiteral("mine"));

    const QString zhe = QStringLiteral("\u0416uk");
    receive(v1->id(), zhe);
    ASSERT_TRUE(serveEventsUntil(
        [&] { return QGuiApplication::clipboard()->text(QClipboard::Clipboard) == zhe; }, 20000));
    EXPECT_EQ(xclipPaste(), zhe);

    // The same text again after a local copy in between is still not taken.
    xclipCopy(QStringLiteral("local"));
    receive(v1->id(), zhe);
    settle();
    EXPECT_EQ(xclipPaste(), QStringLiteral("local"));
    // Empty texts are never taken.
    receive(v1->id(), QString());
    settle();
    EXPECT_EQ(xclipPaste(), QStringLiteral("local"));
}

TEST_F(ClipboardTest, APeerEchoingWhatItReceivesMakesNoLoop) {
    ASSERT_TRUE(startSession(0));
    Peer* v1 = join(QStringLiteral("V1"));
    ASSERT_NE(v1, nullptr);
    controller->startRemoteControl(v1->id());

    // Our copy goes out, comes back, and stops here.
    xclipCopy(QStringLiteral("ping"));
    ASSERT_TRUE(serveEventsUntil([&] { return textsAt(v1) == QStringList({"ping"}); }, 20000));
    receive(v1->id(), QStringLiteral("ping"));
    settle();
    EXPECT_EQ(textsAt(v1), QStringList({"ping"}));

    // The peer's text is set here, which sends it back once; its echo of that stops here too.
    receive(v1->id(), QStringLiteral("pong"));
    ASSERT_TRUE(
        serveEventsUntil([&] { return textsAt(v1) == QStringList({"ping", "pong"}); }, 20000));
    receive(v1->id(), QStringLiteral("pong"));
    settle();
    EXPECT_EQ(textsAt(v1), QStringList({"ping", "pong"}));
    EXPECT_EQ(xclipPaste(), QStringLiteral("pong"));
}

TEST_F(ClipboardTest, AViewerSharesOnlyWhileItHoldsControlAndOnlyWithThePresenter) {
    ASSERT_TRUE(startSession(1));
    Peer* presenter = join(QStringLiteral("P"));
    Peer* other = join(QStringLiteral("V2"));
    ASSERT_TRUE(presenter && other);
    // The server's presenter notice is handled first, so the marks below are not taken back by it.
    ASSERT_TRUE(serveEventsUntil([&] { return !list().getPresenter().isNull(); }, 20000));
    // The list marks the presenter for what is sent, the server's notice for what is taken.
    for (int i = 0; i < list().getParticipantsCount(); ++i)
        list().getParticipant(i)->presenter = list().getParticipant(i)->id == presenter->id();
    controller->getSessionCommunicator().presenterId = presenter->id();
    ASSERT_TRUE(controller->isViewing());

    // Without control: neither sends nor takes.
    xclipCopy(QStringLiteral("viewer text"));
    receive(presenter->id(), QStringLiteral("presenter text"));
    settle();
    EXPECT_TRUE(presenter->listener.received(kClipboard).empty());
    EXPECT_EQ(xclipPaste(), QStringLiteral("viewer text"));

    controller->getViewerCommunicator().setRemoteControlActive(true);
    xclipCopy(QStringLiteral("viewer copy"));

    ASSERT_TRUE(serveEventsUntil(
        [&] { return textsAt(presenter) == QStringList({"viewer copy"}); }, 20000));
    receive(other->id(), QStringLiteral("not the presenter"));
    settle();
    EXPECT_EQ(xclipPaste(), QStringLiteral("viewer copy"));
    receive(presenter->id(), QStringLiteral("presenter copy"));
    ASSERT_TRUE(serveEventsUntil([&] { return xclipPaste() == QStringLiteral("presenter copy"); },
                                 20000));
    EXPECT_TRUE(other->listener.received(kClipboard).empty());
    controller->getViewerCommunicator().setRemoteControlActive(false);
}

TEST(ClipboardPayloadTest, TheTextFormRoundTripsAndPartialGroupsAreDropped) {
    const QString text = QStringLiteral("A\u0416\U0001F600");
    const QByteArray payload = ApplicationClipboard::encodePayload(text);
    EXPECT_EQ(payload, QByteArray("00410416D83DDE00"));
    EXPECT_EQ(ApplicationClipboard::decodePayload(payload), text);
    EXPECT_TRUE(ApplicationClipboard::encodePayload(QString()).isEmpty());
    EXPECT_EQ(ApplicationClipboard::decodePayload("004100"), QStringLiteral("A"));
    EXPECT_TRUE(ApplicationClipboard::decodePayload(QByteArray()).isEmpty());
}

} // namespace
