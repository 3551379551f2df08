// Colours between real participants: the controller's session and two pandello-sessionpeer
// processes meet through the fake web service and the loopback session server.
#include "tests/app/peersessionrig.h"

#include "app/sessionevents/participantmessages.h"
#include "session/sessioncommands.h"

namespace {

using namespace ParticipantMessages;
using Peer = SessionPeerProcess;

class ColoursOverTheSessionServer : public ControllerBesidePeers {
protected:
    // Lists a participant as the join handling would.
    void listed(int id, const QString& name, bool organizer) {
        list(id, name, organizer, organizer);
    }
    static QString hexOf(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()); }
};

TEST_F(ColoursOverTheSessionServer, OrganizerSendsColoursToEverybodyButItself) {
    session().screenName = QStringLiteral("Org");
    session().createSession(QStringLiteral("anna"), QStringLiteral("konto"), QString(), QString(),
                            false, false);
    ASSERT_TRUE(listener.waitFor("onSessionCreated", 20000)) << listener.calls().join('\n').toStdString();
    const QString key = listener.calls().filter("onSessionCreated").value(0).section(' ', 1, 1);
    const int own = session().partyId.load();
    ASSERT_GT(own, 0);
    ASSERT_TRUE(session().organizer.load());

    Peer ann(false, web.url(), peerPool(), key, QStringLiteral("Ann"));
    Peer bo(false, web.url(), peerPool(), key, QStringLiteral("Bo"));
    const int annId = ann.enter();
    const int boId = bo.enter();
    ASSERT_GT(annId, 0) << ann.output().toStdString();
    ASSERT_GT(boId, 0) << bo.output().toStdString();
    listed(own, QStringLiteral("Org"), true);
    listed(annId, QStringLiteral("Ann"), false);
    listed(boId, QStringLiteral("Bo"), false);
    tap.taken();

    // Its own colour reaches both peers and nothing goes to itself.
    controller->updateParticipantColor(QColor(1, 2, 3), own);
    const QString ownColour = hexOf(colorPayload(own, QColor(1, 2, 3)));
    EXPECT_EQ(ann.nextModule(MM_PARTICIPANT_COLOR, own), ownColour);
    EXPECT_EQ(bo.nextModule(MM_PARTICIPANT_COLOR, own), ownColour);
    EXPECT_EQ(routes(tap.taken()),
              QStringList({QStringLiteral("75>%1").arg(annId), QStringLiteral("75>%1").arg(boId)}));

    // A peer's colour changed by the organizer reaches everybody, that peer included.
    controller->updateParticipantColor(QColor(4, 5, 6), annId);
    const QString annColour = hexOf(colorPayload(annId, QColor(4, 5, 6)));
    EXPECT_EQ(ann.nextModule(MM_PARTICIPANT_COLOR, own), annColour);
    EXPECT_EQ(bo.nextModule(MM_PARTICIPANT_COLOR, own), annColour);

    // Bo asks for a colour: Ann learns it, Bo is not told its own request back.
    const QByteArray request = colorPayload(boId, QColor(7, 8, 9));
    controller->onNewParticipantColor(quint64(uintptr_t(request.constData())),
                                      quint64(request.size()));
    EXPECT_EQ(ann.nextModule(MM_PARTICIPANT_COLOR, own), hexOf(request));
    // A marker after it: whatever Bo was sent before has arrived once the marker has.
    controller->sendParticipantColor(boId, 4242, QColor(0, 0, 0));
    EXPECT_EQ(bo.nextModule(MM_PARTICIPANT_COLOR, own),
              hexOf(colorPayload(4242, QColor(0, 0, 0))));
    EXPECT_FALSE(bo.output().contains(hexOf(request)));
    // Nothing came back to this participant.
    EXPECT_FALSE(listener.has("onModuleMessage"));

    EXPECT_EQ(ann.finish(), 0);
    EXPECT_EQ(bo.finish(), 0);
}

TEST_F(ColoursOverTheSessionServer, ViewerAsksTheOrganizerOnceForItsOwnColour) {
    Peer organizer(true, web.url(), peerPool(), QString(), QStringLiteral("Org"));
    const QString created = organizer.waitForLine(QStringLiteral("CREATED "));
    ASSERT_FALSE(created.isEmpty()) << organizer.output().toStdString();
    const int organizerId = organizer.enter();
    ASSERT_GT(organizerId, 0);
    const QString key = created.section(QLatin1Char(' '), 1);
    Peer other(false, web.url(), peerPool(), key, QStringLiteral("Other"));
    const int otherId = other.enter();
    ASSERT_GT(otherId, 0);

    session().joinSession(QString(), key, QString(), QStringLiteral("Me"), false);
    ASSERT_TRUE(listener.waitFor("onJoinSuccess", 20000)) << listener.calls().join('\n').toStdString();
    ASSERT_TRUE(serveEventsUntil([&] { return session().organizerId.load() == organizerId; }));
    const int own = session().partyId.load();
    listed(organizerId, QStringLiteral("Org"), true);
    listed(otherId, QStringLiteral("Other"), false);
    listed(own, QStringLiteral("Me"), false);
    tap.taken();

    controller->updateParticipantColor(QColor(10, 11, 12), own);
    EXPECT_EQ(organizer.nextModule(MM_NEW_PARTICIPANT_COLOR, own),
              hexOf(colorPayload(own, QColor(10, 11, 12))));
    EXPECT_EQ(routes(tap.taken()), QStringList({QStringLiteral("79>%1").arg(organizerId)}));
    EXPECT_FALSE(other.output().contains(QStringLiteral("MODULE")));

    EXPECT_EQ(other.finish(), 0);
    EXPECT_EQ(organizer.finish(), 0);
}

} // namespace
