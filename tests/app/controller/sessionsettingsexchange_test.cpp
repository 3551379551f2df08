// The presenter's feature switches between real participants: the controller's session and
// three pandello-sessionpeer processes meet through the fake web service and the loopback session
// server; one switch sends the whole session settings to each of them, and each answers.
#include "tests/app/peersessionrig.h"

#include "session/sessioncommands.h"
#include "ui/settings/sessionsettingswidget.h"

#include <QCheckBox>
#include <QGroupBox>

namespace {

using Peer = SessionPeerProcess;
using SessionSettingsOverTheSessionServer = ControllerBesidePeers;

// The click on the presenter group's Chat box is the only action; everything after it checks what
// that one click sent and what came back.
TEST_F(SessionSettingsOverTheSessionServer, OneSwitchSendsTheSettingsOnceToEachOtherParticipant) {
    // An empty key means the create failed; the listener's recorded calls are printed then, so the
    // failure shows what the session heard.
    const QString key = createAsOrganizer();
    ASSERT_FALSE(key.isEmpty()) << listener.calls().join('\n').toStdString();
    const int own = session().partyId.load();
    ASSERT_GT(own, 0);

    // `peers` and `ids` stay index-aligned: ids[i] is the party id peers[i] got on entering. The
    // route and confirmation checks below rely on that pairing and on the entry order Ann, Bo, Cy.
    std::vector<std::unique_ptr<Peer>> peers;
    std::vector<int> ids;
    list(own, QStringLiteral("Org"), true, true);
    for (const char* name : {"Ann", "Bo", "Cy"}) {
        peers.push_back(
            std::make_unique<Peer>(false, web.url(), peerPool(), key, QLatin1String(name)));
        ids.push_back(peers.back()->enter());
        ASSERT_GT(ids.back(), 0) << peers.back()->output().toStdString();
        list(ids.back(), QLatin1String(name));
    }
    controller->setSessionCreatorForTests(true);
    controller->getSessionSettings().getUserFeatures()->setChatEnabled(true);
    // Built with a null panel. If several boxes in the presenter group read "Chat", the loop keeps
    // the last one.
    SessionSettingsWidget page(QSharedPointer<Panel>(), nullptr);
    QCheckBox* chat = nullptr;
    for (QCheckBox* box : page.presenterGroup()->findChildren<QCheckBox*>())
        if (box->text() == QStringLiteral("Chat"))
            chat = box;
    ASSERT_TRUE(chat);
    // The box's state before the click fixes the expected presenter chat value (!before). The
    // check ties the box to the controller's presenter feature it mirrors.
    const bool before = chat->isChecked();
    EXPECT_EQ(before, controller->getSessionSettings().getPresenterFeatures()->isChatAllowed());
    // Empties the tap, so the routes read after the click hold only what the click sent.
    tap.taken();

    chat->click();

    // A record of the test's own with the same change.
    SessionSettings expected;
    expected.getUserFeatures()->setChatEnabled(true);
    expected.getPresenterFeatures()->setChatIsAllowed(!before);
    expected.setPictureQualityValue(controller->getSessionSettings().getPictureQualityValue());
    // The payload must be a single line, because each peer reports the module's body as hex and
    // that text is compared with line.toHex().
    const QByteArray line(expected.asXmlItem().generate(-1, true).c_str());
    ASSERT_FALSE(line.contains('\n'));
    // Module 22 goes once to each peer, in entry order. No entry is addressed to the organizer's
    // own id.
    EXPECT_EQ(routes(tap.taken()), (QStringList{QStringLiteral("22>%1").arg(ids[0]),
                                                QStringLiteral("22>%1").arg(ids[1]),
                                                QStringLiteral("22>%1").arg(ids[2])}));
    for (size_t i = 0; i < peers.size(); ++i) {
        SCOPED_TRACE(i);
        // Each peer must have received MM_CHANGE_SESSION_SETTINGS from `own` with exactly the
        // expected bytes. Each peer then answers with MM_CONFIRM_SESSION_SETTINGS addressed back
        // to `own`.
        EXPECT_EQ(peers[i]->nextModule(MM_CHANGE_SESSION_SETTINGS, own),
                  QString::fromLatin1(line.toHex()));
        peers[i]->send(QStringLiteral("module %1 %2").arg(MM_CONFIRM_SESSION_SETTINGS).arg(own));
    }
    // Each peer's confirmation must reach the controller's listener as module 23 from that peer's
    // id, within 10 s each.
    EXPECT_TRUE(listener.waitFor(QStringLiteral("onModuleMessage %1 23").arg(ids[0]), 10000));
    EXPECT_TRUE(listener.waitFor(QStringLiteral("onModuleMessage %1 23").arg(ids[1]), 10000));
    EXPECT_TRUE(listener.waitFor(QStringLiteral("onModuleMessage %1 23").arg(ids[2]), 10000));
    // No module message from the organizer's own id may appear, so the controller did not message
    // itself.
    EXPECT_FALSE(listener.has(QStringLiteral("onModuleMessage %1 ").arg(own)));
    // Each peer process must exit with status 0.
    for (auto& peer : peers)
        EXPECT_EQ(peer->finish(), 0);
}

} // namespace
