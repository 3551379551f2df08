// The session information panel in the main window on a real X server, used with xdotool as a
// user would: a row's menu mark opens the participant menu with that row's items, and a click on
// a mood there tells every other participant; a click on the presenter combo opens its list of
// candidates, and a click on one asks that participant to present; the control combo gives
// control the same way.
#include "tests/app/sessionrig.h"
#include "ui/session/panels/sessioninformationpanel.h"
#include "ui/shell/qcustomcombobox.h"

#include <QAction>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QTreeWidget>

namespace {

using W = SessionInformationWidget;

class ParticipantMenuTest : public ControllerSessionRig {
protected:
    void SetUp() override {
        withTrayIcon = trayMenus;
        ControllerSessionRig::SetUp();
        ASSERT_TRUE(startSession(0));
        for (const char* name : {"V1", "V2"}) {
            Peer* peer = join(QString::fromLatin1(name));
            ASSERT_NE(peer, nullptr);
            viewers.push_back(peer);
        }
        list().getParticipantById(own)->presenter = true;
        list().getParticipantById(own)->organizer = true;
        list().getParticipantById(viewers[0]->id())->canPresenter = true;
        UserFeatures* features = controller->getSessionSettings().getUserFeatures();
        features->setStatusSignalsEnabled(true);
        features->setSwitchPresenterEnabled(true);
        features->setRemoteControlEnabled(true);
        list().getParticipantById(viewers[1]->id())->canRemoteControl = true;
        information = QSharedPointer<SessionInformationPanel>::create();
        sessionWindow({information});
        window = MainWindow::Instance();
        window->move(100, 100);
        window->show();
        trayAsPresenterWithRights();
        information->showPanel();
        window->activateWindow();
        ASSERT_TRUE(serveEventsUntil([&] { return window->isVisible() && widget(); }));
        MainWindow::Instance()->getPanelsManager()->notifyUpdateParticipantList();
        serveEventsUntil([] { return false; }, 300);
    }
    void TearDown() override {
        window.clear();
        ControllerSessionRig::TearDown();
    }
    W* widget() const { return information->informationWidget(); }
    static void clickAt(const QPoint& at) {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                    {QStringLiteral("mousemove"), QString::number(at.x()),
                                     QString::number(at.y()), QStringLiteral("click"),
                                     QStringLiteral("1")}),
                  0);
    }

    // The combos mirror the tray's menus, which come with its icon.
    bool trayMenus = false;
    std::vector<Peer*> viewers;
    QSharedPointer<SessionInformationPanel> information;
    QSharedPointer<MainWindow> window;
};

TEST_F(ParticipantMenuTest, ARowsMenuMarkOpensItsItemsAndAMoodGoesToEveryOther) {
    QTreeWidget* rows = widget()->participantsView();
    QTreeWidgetItem* ownRow = widget()->itemToRenameFound(own);
    ASSERT_NE(ownRow, nullptr);
    const QRect mark = rows->visualItemRect(ownRow);
    const int column5 = rows->header()->sectionViewportPosition(W::ColMenu) +
                        rows->columnWidth(W::ColMenu) / 2;
    clickAt(rows->viewport()->mapToGlobal(QPoint(column5, mark.center().y())));
    QMenu* menu = widget()->participantMenu();
    ASSERT_TRUE(serveEventsUntil([&] { return menu->isVisible(); }));
    // The presenter's own row: the moods, and no force-mute.
    QAction* agree = widget()->menuAction(W::MenuItem(W::ItemMood0 + 1));
    EXPECT_TRUE(agree->isVisible());
    EXPECT_FALSE(widget()->menuAction(W::ItemBan)->isVisible());

    clickAt(menu->mapToGlobal(menu->actionGeometry(agree).center()));
    for (Peer* peer : viewers) {
        SCOPED_TRACE(peer->name.toStdString());
        ASSERT_TRUE(serveEventsUntil([&] { return !peer->listener.received(65).empty(); }));
        EXPECT_EQ(peer->listener.received(65).front().sender, own);
    }
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(ownRow->data(W::ColMood, W::MoodRole).toInt(), 1);
}

class PresenterComboTest : public ParticipantMenuTest {
protected:
    PresenterComboTest() { trayMenus = true; }
};

TEST_F(PresenterComboTest, ThePresenterComboOffersTheCandidatesAndAClickAsksOne) {
    QCustomComboBox* combo = widget()->presenterCombo();
    ASSERT_TRUE(combo->isEnabled());
    clickAt(combo->mapToGlobal(combo->rect().center()));
    QListWidget* popup = combo->listWidget();
    ASSERT_TRUE(serveEventsUntil([&] { return popup && popup->isVisible(); }));
    QListWidgetItem* forV1 = nullptr;
    for (int i = 0; i < popup->count(); ++i)
        if (popup->item(i)->text() == QLatin1String("V1"))
            forV1 = popup->item(i);
    ASSERT_NE(forV1, nullptr);
    clickAt(popup->viewport()->mapToGlobal(popup->visualItemRect(forV1).center()));
    // The click is served by the event loop, the request by the session thread.
    const QString asked = QStringLiteral("onAskBecomePresenter %1 Org 0").arg(own);
    EXPECT_TRUE(serveEventsUntil([&] { return viewers[0]->listener.waitFor(asked, 20); }));
}

TEST_F(PresenterComboTest, TheControlComboGivesControlToTheClickedViewer) {
    QCustomComboBox* combo = widget()->remoteControlCombo();
    ASSERT_TRUE(combo->isEnabled());
    clickAt(combo->mapToGlobal(combo->rect().center()));
    QListWidget* popup = combo->listWidget();
    ASSERT_TRUE(serveEventsUntil([&] { return popup && popup->isVisible(); }));
    QListWidgetItem* forV2 = nullptr;
    for (int i = 0; i < popup->count(); ++i)
        if (popup->item(i)->text() == QLatin1String("V2"))
            forV2 = popup->item(i);
    ASSERT_NE(forV2, nullptr);
    clickAt(popup->viewport()->mapToGlobal(popup->visualItemRect(forV2).center()));
    // Every participant hears who holds control now.
    ASSERT_TRUE(serveEventsUntil([&] { return !viewers[1]->listener.received(68).empty(); }));
    EXPECT_EQ(viewers[1]->listener.received(68).front().sender, own);
}

} // namespace
