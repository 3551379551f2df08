// The session information panel: who may open it, the heights it reports as participants come
// and go, the voice relay; its widget's session rows, countdown, balloon and language change;
// the participant rows with their marks and heights; the presenter and remote-control combos.
#include "tests/ui/session/sessionpanelsfixture.h"

#include "config/viewerfeatures.h"
#include "ui/session/panels/sessioninformationpanel.h"
#include "ui/session/panels/sessioninformationwidget.h"
#include "ui/shell/balloontooltip.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/qcustomcombobox.h"
#include "ui/shell/tools.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QSignalSpy>
#include <QTranslator>
#include <QTreeWidget>

#include <memory>

namespace {

// A fixture for the session information widget and panel. It builds a widget on a parent of its
// own, finds its parts by object name, lists participants, and reads the list rows in display
// order.
class SessionInformationTest : public SessionPanelsFixture {
protected:
    // The widget goes first while its parent still exists. Scale factors are then put back to 1.0,
    // because several tests set 1.5 and every other test's pixel numbers assume 1.0.
    void TearDown() override {
        widget.reset();
        DPITools::setScaleFactors(1.0, 1.0);
        SessionPanelsFixture::TearDown();
    }
    // A widget of its own, outside any main window.
    SessionInformationWidget* build() {
        // The old widget must go before the parent is replaced. Replacing the parent deletes the
        // old QWidget and, through Qt's ownership, its children, which would leave this unique_ptr
        // to delete the old widget a second time.
        widget.reset();
        parent = std::make_unique<QWidget>();
        // The widget is owned twice: by the unique_ptr and, as a Qt child, by the parent. It
        // therefore always has to be released before the parent.
        widget.reset(new SessionInformationWidget({}, parent.get()));
        return widget.get();
    }
    // Below the session rows sits the participant list frame, matched by object name. Qt's
    // findChild returns null when no child has that name, so a renamed frame fails the tests with
    // a null dereference.
    static QFrame* block(SessionInformationWidget* w) {
        return w->findChild<QFrame*>(QStringLiteral("m_frameParticipantList"));
    }
    // Labels are looked up by their object name, so these tests depend on the form's names staying
    // as they are.
    static QLabel* label(SessionInformationWidget* w, const char* name) {
        return w->findChild<QLabel*>(QString::fromLatin1(name));
    }
    // Participants 1..n, the first presenting.
    static void people(int n) {
        // For n = 3 this lists P1, P2 and P3, and only P1 is flagged as presenting. When n is 0 or
        // below, nobody is listed.
        for (int id = 1; id <= n; ++id)
            listed(id, QStringLiteral("P%1").arg(id), true, id == 1);
    }
    // The index counts top-level rows in display order. Qt returns null for an index past the last
    // row.
    QTreeWidgetItem* row(int index) const {
        return widget->participantsView()->topLevelItem(index);
    }
    // Names are read in row order, so comparing the result also checks the order of the rows, not
    // just which rows exist.
    QStringList rowNames() const {
        QStringList names;
        for (int i = 0; i < widget->participantsView()->topLevelItemCount(); ++i)
            names << row(i)->text(SessionInformationWidget::ColName);
        return names;
    }

    // Declared before the widget, so the members are destroyed in reverse order and the widget is
    // deleted before its parent.
    std::unique_ptr<QWidget> parent;
    // Deleted before its parent, so that a test's widget never outlives the fixture's host.
    std::unique_ptr<SessionInformationWidget> widget;
};

// ---- The panel ----

TEST_F(SessionInformationTest, WhoMayOpenThePanelInTheWindowAndTheTrayMenu) {
    SessionInformationPanel panel;
    // There are 3 × 2 × 2 × 2 = 24 combinations. State 1 always opens the panel and state 0 never
    // does. State 2 needs at least one of presenter, viewer list allowed or organizer; for
    // example, a plain viewer in state 2 with the list switched off gets false.
    for (int state : {0, 1, 2})
        for (bool isPresenter : {false, true})
            for (bool listAllowed : {false, true})
                for (bool isOrganizer : {false, true}) {
                    applicationState = state;
                    presenter = isPresenter;
                    organizer = isOrganizer;
                    settings.getViewerFeatures()->setParticipantListIsAllowed(listAllowed);
                    // The window and the tray menu must agree in every case.
                    const bool expected =
                        state == 1 || (state == 2 && (isPresenter || listAllowed || isOrganizer));
                    SCOPED_TRACE(testing::Message() << "state " << state << " presenter "
                                                    << isPresenter << " list " << listAllowed
                                                    << " organizer " << isOrganizer);
                    EXPECT_EQ(panel.canShowInMainWindow(), expected);
                    EXPECT_EQ(panel.canShowInTrayMenu(), expected);
                }
    EXPECT_EQ(panel.getToolbarTooltip(), QStringLiteral("Participant List"));
}

TEST_F(SessionInformationTest, AViewersOpenListClosesWhenThePresenterSwitchesTheViewersListOff) {
    // Here the panel is registered with the shared main window, so onUpdateActionButtons can reach
    // it.
    auto panel = QSharedPointer<SessionInformationPanel>::create();
    MainWindow::Instance()->registerPanel(panel);
    applicationState = 2;
    presenter = false;
    organizer = false;
    people(2);
    settings.getViewerFeatures()->setParticipantListIsAllowed(true);
    panel->createWidget(MainWindow::Instance()->centralWidget());
    panel->showPanel();
    ASSERT_TRUE(panel->isVisible());
    // A refresh with unchanged permissions must leave the open panel open.
    MainWindow::Instance()->onUpdateActionButtons();
    EXPECT_TRUE(panel->isVisible());

    // Changing the setting alone is not checked. The refresh that follows is what closes the panel
    // and also hides its widget.
    settings.getViewerFeatures()->setParticipantListIsAllowed(false);
    MainWindow::Instance()->onUpdateActionButtons();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->informationWidget()->isVisible());

    // The organizer keeps it whatever the viewers may.
    organizer = true;
    // With state 2 and organizer set, the permission rule holds whatever the viewer list setting
    // is, so the refresh keeps the panel shown.
    panel->showPanel();
    MainWindow::Instance()->onUpdateActionButtons();
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(SessionInformationTest, TheWindowGrowsByTheWidgetsChangeOnlyWhileThePanelShows) {
    auto panel = QSharedPointer<SessionInformationPanel>::create();
    MainWindow::Instance()->registerPanel(panel);
    people(2);
    // Built but hidden: a newcomer changes no window height.
    panel->createWidget(MainWindow::Instance()->centralWidget());
    SessionInformationWidget* w = panel->informationWidget();
    const int hiddenBefore = MainWindow::Instance()->recordedHeight();
    listed(3, QStringLiteral("Hidden joiner"));
    MainWindow::Instance()->getPanelsManager()->notifyUpdateParticipantList();
    EXPECT_EQ(MainWindow::Instance()->recordedHeight(), hiddenBefore);
    EXPECT_EQ(w->participantsView()->topLevelItemCount(), 3);

    panel->showPanel();
    ASSERT_TRUE(panel->isVisible());
    const int window = MainWindow::Instance()->recordedHeight();
    // The widget's full height, taken before the fourth participant joins.
    const int full = w->getOriginalHeight();
    listed(4, QStringLiteral("Shown joiner"));
    MainWindow::Instance()->getPanelsManager()->notifyUpdateParticipantList();
    // Each list row is 21 pixels high, so one more participant adds 21 to the widget and the same
    // 21 to the window.
    EXPECT_EQ(w->getOriginalHeight() - full, 21);
    EXPECT_EQ(MainWindow::Instance()->recordedHeight() - window, 21);
    // Each list refresh also passes the lock state on.
    EXPECT_TRUE(calls.contains(QStringLiteral("lock state")));

    // A departure shrinks both alike.
    ParticipantsManager::participantsManager.removeParticipant(
        ParticipantsManager::participantsManager.getParticipantById(4));
    // Removing participant 4 through the model alone brings the rows, the widget height and the
    // window height back without any explicit refresh.
    EXPECT_EQ(w->getOriginalHeight(), full);
    EXPECT_EQ(MainWindow::Instance()->recordedHeight(), window);
    EXPECT_EQ(w->participantsView()->topLevelItemCount(), 3);

    // Outside a session a departure does nothing at all.
    sessionRunning = false;
    // With the session stopped and state 0, removing P3 from the model leaves three rows and the
    // same window height.
    applicationState = 0;
    ParticipantsManager::participantsManager.removeParticipant(
        ParticipantsManager::participantsManager.getParticipantById(3));
    EXPECT_EQ(w->participantsView()->topLevelItemCount(), 3);
    EXPECT_EQ(MainWindow::Instance()->recordedHeight(), window);
}

TEST_F(SessionInformationTest, TheStateIsStoredAndOnlyAReshowShowsThePanel) {
    auto panel = QSharedPointer<SessionInformationPanel>::create();
    MainWindow::Instance()->registerPanel(panel);
    // The viewer state is stored as 1. Passing false leaves the panel hidden, and the show index
    // stays at -1 because no widget has been placed yet.
    panel->setWidgetState(SessionInformationPanel::ViewerState, false);
    EXPECT_EQ(panel->widgetState(), 1);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getLastShowIndex(), -1);
    // The presenter state is stored as 0. Passing true builds the widget, puts it into the window
    // and shows the panel.
    panel->setWidgetState(SessionInformationPanel::PresenterState, true);
    EXPECT_EQ(panel->widgetState(), 0);
    EXPECT_TRUE(panel->isVisible());
    ASSERT_TRUE(panel->informationWidget());
    EXPECT_GE(MainWindow::Instance()->indexOf(panel->informationWidget()), 0);
    // The second time the widget stands in the window: its place is noted.
    panel->setWidgetState(SessionInformationPanel::PresenterState, true);
    // Only a show while the widget already stands in the window records its position there as the
    // last show index.
    EXPECT_EQ(panel->getLastShowIndex(),
              MainWindow::Instance()->indexOf(panel->informationWidget()));
}

TEST_F(SessionInformationTest, EveryVoiceSignalIsRelayedOnceBothWays) {
    SessionInformationPanel panel;
    QWidget parentWidget;
    // The same parent is passed twice. Exactly one widget is expected to exist afterwards, so the
    // second call adds no connections that would double every relay below.
    IPanelWidget* first = panel.createWidget(&parentWidget);
    // A second call makes no widget and no second set of connections.
    EXPECT_EQ(panel.createWidget(&parentWidget), first);
    EXPECT_EQ(parentWidget.findChildren<SessionInformationWidget*>().size(), 1);
    SessionInformationWidget* w = panel.informationWidget();
    using P = SessionInformationPanel;

    // Widget to controller.
    QSignalSpy mute(&panel, &P::audioMicrofoneMute);
    // Each spy listens on the panel while the matching signal is emitted on the widget. A count of
    // 1 per spy shows a single forwarding path.
    QSignalSpy unmute(&panel, &P::audioMicrofoneUnmute);
    QSignalSpy ban(&panel, &P::audioMicrofoneBan);
    QSignalSpy exit(&panel, &P::audioForcedExit);
    QSignalSpy remote(&panel, &P::audioSessionRemoteStarted);
    QSignalSpy modal(&panel, &P::joinAudioSessionModalWindow);
    QSignalSpy telco(&panel, &P::updateTelcoSessionForNewcomers);
    emit w->audioMicrofoneMute();
    emit w->audioMicrofoneUnmute();
    emit w->audioMicrofoneBan();
    emit w->audioForcedExit();
    emit w->audioSessionRemoteStarted(true);
    emit w->joinAudioSessionModalWindow(false);
    emit w->updateTelcoSessionForNewcomers();
    for (QSignalSpy* spy : {&mute, &unmute, &ban, &exit, &remote, &modal, &telco})
        EXPECT_EQ(spy->count(), 1);
    // The boolean arguments arrive unchanged: true for the remote start and false for the modal
    // window.
    EXPECT_TRUE(remote.last().at(0).toBool());
    EXPECT_FALSE(modal.last().at(0).toBool());

    // Controller to widget: each slot emits its own signal once, which the widget hears.
    const struct {
        void (P::*slot)();
        void (P::*signal)();
    } plain[] = {{&P::onAudioMicrofoneUnmuted, &P::audioMicrofoneUnmuted},
                 {&P::onAudioMicrofoneMuted, &P::audioMicrofoneMuted},
                 {&P::onAudioMicrofoneSpeaking, &P::audioMicrofoneSpeaking},
                 {&P::onAudioMicrofoneNone, &P::audioMicrofoneNone},
                 {&P::onAudioMicrofoneBanned, &P::audioMicrofoneBanned},
                 {&P::onAudioForceExitForAll, &P::audioForceExitForAll},
                 {&P::onUpdateAudioOptions, &P::updateAudioOptions}};
    for (const auto& relay : plain) {
        // The spy is created per entry, so each count covers only that slot's call.
        QSignalSpy spy(&panel, relay.signal);
        (panel.*relay.slot)();
        EXPECT_EQ(spy.count(), 1);
    }

    // Received commands travel controller -> panel -> widget -> panel -> controller.
    mute.clear();
    // The spies are cleared because the widget-side emits above already counted once on each of
    // them.
    unmute.clear();
    ban.clear();
    exit.clear();
    // Command codes map to signals: 1 unmute, 2 mute, 4 ban, 5 exit. Each is expected to come back
    // out of the panel exactly once.
    const struct {
        int command;
        QSignalSpy* spy;
    } commands[] = {{1, &unmute}, {2, &mute}, {4, &ban}, {5, &exit}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        panel.onAudioMicrofoneCommand(c.command);
        EXPECT_EQ(c.spy->count(), 1);
    }
    // Codes 0, 3, 6 and -1 emit nothing, so the four spies still add up to the four known
    // commands.
    for (int unknown : {0, 3, 6, -1})
        panel.onAudioMicrofoneCommand(unknown);
    EXPECT_EQ(mute.count() + unmute.count() + ban.count() + exit.count(), 4);
}

TEST_F(SessionInformationTest, TheOwnAudioStateShowsInTheOwnRowAndTheModel) {
    people(2);
    SessionInformationWidget* w = build();
    // The reports map to stored states: unmuted 1, muted 2, speaking 3, banned 4, none 0. The last
    // pair puts the state back to 0.
    for (const auto& [report, state] :
         std::vector<std::pair<void (SessionInformationWidget::*)(), int>>{
             {&SessionInformationWidget::onAudioMicrofoneUnmuted, 1},
             {&SessionInformationWidget::onAudioMicrofoneMuted, 2},
             {&SessionInformationWidget::onAudioMicrofoneSpeaking, 3},
             {&SessionInformationWidget::onAudioMicrofoneBanned, 4},
             {&SessionInformationWidget::onAudioMicrofoneNone, 0}}) {
        (w->*report)();
        // Participant 1 in row 0 is the one whose state changes, both in the row's data and in the
        // model.
        EXPECT_EQ(row(0)->data(SessionInformationWidget::ColAudio,
                               SessionInformationWidget::AudioRole)
                      .toInt(),
                  state);
        EXPECT_EQ(ParticipantsManager::participantsManager.getParticipantById(1)->audioStatus,
                  state);
    }
    // Participant 2 is never touched and keeps state 0.
    EXPECT_EQ(ParticipantsManager::participantsManager.getParticipantById(2)->audioStatus, 0);
}

TEST_F(SessionInformationTest, ClearingEmptiesTheCombosShownTexts) {
    people(2);
    SessionInformationPanel panel;
    QWidget parentWidget;
    panel.createWidget(&parentWidget);
    SessionInformationWidget* w = panel.informationWidget();
    // After createWidget, the presenter combo already shows P1, the presenting participant.
    // Without this, the empty-text checks after clear would prove nothing.
    ASSERT_EQ(w->presenterCombo()->currentText(), QStringLiteral("P1"));
    panel.clear();
    EXPECT_TRUE(w->presenterCombo()->currentText().isEmpty());
    EXPECT_TRUE(w->remoteControlCombo()->currentText().isEmpty());
}

// ---- The session rows ----

TEST_F(SessionInformationTest, TheParticipantBlockStartsUnderTheRowsTheRoleSees) {
    // Each case sets the role, the auto-created flag and the password, then reads where the
    // participant block starts. A presenter with a password starts at 102 and without one at 84,
    // so the password row takes 18 pixels. A viewer starts at 64, and an auto-created viewer at
    // 27.
    const struct {
        const char* what;
        bool isPresenter;
        bool isAutoCreated;
        const char* password;
        int top;
    } cases[] = {
        {"presenter with password", true, false, "pw", 102},
        {"presenter without password", true, false, "", 84},
        {"viewer", false, false, "pw", 64},
        {"viewer, auto-created", false, true, "pw", 27},
        {"presenter, auto-created", true, true, "pw", 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Presenter and viewer are always set as opposites here.
        presenter = c.isPresenter;
        viewer = !c.isPresenter;
        autoCreated = c.isAutoCreated;
        SessionInformationWidget* w = build();
        w->setSessionPassword(QString::fromLatin1(c.password));
        EXPECT_EQ(w->listTop(), c.top);
        EXPECT_EQ(block(w)->y(), c.top);
        // A viewer never sees the password, also when one is set.
        EXPECT_EQ(label(w, "m_lblPassword")->isVisibleTo(w), c.isPresenter && *c.password);
        EXPECT_EQ(label(w, "m_lblPasswordTxt")->isVisibleTo(w), c.isPresenter && *c.password);
        // For an auto-created session the presenter's login caption moves up to y 10.
        if (c.isPresenter && c.isAutoCreated) {
            EXPECT_EQ(label(w, "m_lblLoginTxt")->y(), 10);
        }
    }
}

TEST_F(SessionInformationTest, AtOneAndAHalfTheFormAndTheBlockTopsScale) {
    // At scale 1.5 the presenter's block top with a password is 153, which is 102 × 1.5, and the
    // viewer's is 96, which is 64 × 1.5.
    DPITools::setScaleFactors(1.5, 1.5);
    SessionInformationWidget* w = build();
    w->setSessionPassword(QStringLiteral("pw"));
    EXPECT_EQ(w->listTop(), 153);
    EXPECT_EQ(w->width(), 375);
    presenter = false;
    viewer = true;
    w->setSessionPassword(QStringLiteral("pw"));
    EXPECT_EQ(w->listTop(), 96);
}

TEST_F(SessionInformationTest, TheSessionIdReadsInThreeGroupsAndBold) {
    SessionInformationWidget* w = build();
    const std::pair<const char*, const char*> cases[] = {
        {"123456789", "123-456-789"},
        {"123-456-789", "123-456-789"},
        {"1234567", "123-456-7"},
    };
    // Nine digits are grouped in threes with dashes. An ID that already has dashes is left as it
    // is, and seven digits give "123-456-7", with the last group shorter.
    for (const auto& [given, shown] : cases) {
        w->setSessionID(QString::fromLatin1(given));
        EXPECT_EQ(label(w, "m_lblSessionID")->text(), QString::fromLatin1(shown)) << given;
    }
    // A weight of 75 is Qt 5's QFont::Bold. With plain text format, the ID is never read as
    // markup.
    EXPECT_EQ(label(w, "m_lblSessionID")->font().weight(), 75);
    EXPECT_EQ(label(w, "m_lblSessionID")->textFormat(), Qt::PlainText);
}

TEST_F(SessionInformationTest, TheCountdownShowsThePresenterTheLastFiveMinutes) {
    SessionInformationWidget* w = build();
    QLabel* left = w->timeLeftLabel();
    // The first value, 200 seconds, shows 00:03:20. That text is what the 301 case must leave
    // alone.
    w->onCheckExpiredTime(200);
    ASSERT_FALSE(left->isHidden());
    // Above 300 seconds the label keeps its last text and stays shown. At 0 or below it is hidden
    // and cleared. A later 299 shows it again as 00:04:59.
    const struct {
        time_t seconds;
        bool shown;
        const char* text;
    } cases[] = {
        {301, true, "00:03:20"}, // unchanged
        {300, true, "00:05:00"},
        {1, true, "00:00:01"},
        {0, false, ""},
        {299, true, "00:04:59"},
        {-5, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<long long>(c.seconds));
        w->onCheckExpiredTime(c.seconds);
        EXPECT_EQ(!left->isHidden(), c.shown);
        EXPECT_EQ(left->text(), QString::fromLatin1(c.text));
    }
    // Once the presenter flag is cleared, the label stays hidden even inside the last five
    // minutes.
    presenter = false;
    w->onCheckExpiredTime(120);
    EXPECT_TRUE(left->isHidden());
}

TEST_F(SessionInformationTest, OnlyThePresenterGetsTheBalloonWithItsPicturesSized) {
    SessionInformationWidget* w = build();
    EXPECT_NE(w->getBalloon(), nullptr);
    EXPECT_EQ(w->getBalloonConfigItem(), QStringLiteral("SHOW_SESSION_INFO"));
    QString text = QStringLiteral("a[newline][icon1] b [icon12][ICON1]");
    // [newline] becomes <br/>, and [icon1] and [icon12] become 22-pixel images. [icon12] is
    // matched as a whole and not as [icon1] followed by "2]". The upper-case [ICON1] is left
    // untouched.
    w->formatBalloonText(text);
    EXPECT_EQ(text, QStringLiteral("a<br/><img src=\":/images/scheduler/invitation.png\" "
                                   "height=\"22\" width=\"22\" /> b <img "
                                   "src=\":/images/panels/settings.png\" height=\"22\" "
                                   "width=\"22\" />[ICON1]"));
    presenter = false;
    // Clearing the presenter flag alone means no balloon is returned.
    EXPECT_EQ(w->getBalloon(), nullptr);
    DPITools::setScaleFactors(1.5, 1.5);
    // Formatting still scales without a balloon: at 1.5, the 22-pixel pictures become 33 pixels.
    QString scaled = QStringLiteral("[icon1]");
    w->formatBalloonText(scaled);
    EXPECT_TRUE(scaled.contains(QStringLiteral("height=\"33\" width=\"33\""))) << scaled.toStdString();
}

// The presenter hands the role on with the balloon shown: it leaves with the role, comes back with
// neither the role nor a list update alone, and is offered again when the panel shows while this
// program presents.
TEST_F(SessionInformationTest, ThePresentersBalloonLeavesWithTheRoleAndComesBackWithTheNextShow) {
    // The window is shown so that visibility checks on the panel and its balloon reflect real
    // showing.
    auto panel = QSharedPointer<SessionInformationPanel>::create();
    MainWindow::Instance()->registerPanel(panel);
    MainWindow::Instance()->show();
    people(2);
    applicationState = 1;
    // In state 1 as presenter, showing the panel offers the balloon.
    panel->showPanel();
    BalloonTooltip* balloon = panel->getPanelBaloonTooltip();
    ASSERT_TRUE(balloon && balloon->isVisible());

    presenter = false;
    viewer = true;
    applicationState = 2;
    // As a viewer in state 2, a list update keeps the panel open but hides the balloon.
    MainWindow::Instance()->getPanelsManager()->notifyUpdateParticipantList();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(balloon->isVisible());

    presenter = true;
    viewer = false;
    applicationState = 1;
    // Getting the presenter role back and another list update still leave the balloon hidden. Only
    // the hide and show below bring it back.
    MainWindow::Instance()->getPanelsManager()->notifyUpdateParticipantList();
    EXPECT_FALSE(balloon->isVisible());
    panel->hidePanel();
    panel->showPanel();
    EXPECT_TRUE(panel->getPanelBaloonTooltip() && panel->getPanelBaloonTooltip()->isVisible());
    // The main window is hidden again once the checks are done.
    MainWindow::Instance()->hide();
}

TEST_F(SessionInformationTest, ALanguageChangeKeepsTheValuesBoldAndTranslatesTheRest) {
    people(2);
    // Participant 2 gets mood 1 and audio state 2 here, so their row has tooltips to translate.
    ParticipantsManager::participantsManager.setEmotionStatusById(2, 1);
    ParticipantsManager::participantsManager.setAudioStatusById(2, 2);
    SessionInformationWidget* w = build();
    w->setSessionID(QStringLiteral("123456789"));
    w->setSessionPassword(QStringLiteral("tulip"));
    ASSERT_EQ(row(1)->toolTip(SessionInformationWidget::ColMood), QStringLiteral("I agree"));

    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(PANDELLO_SESSION_TEST_QM)));
    // Installing a translator makes Qt send a LanguageChange event. processEvents delivers it
    // before the checks.
    QApplication::installTranslator(&german);
    QApplication::processEvents();
    EXPECT_EQ(label(w, "m_lblSession")->text(), QStringLiteral("Sitzung"));
    EXPECT_EQ(row(1)->toolTip(SessionInformationWidget::ColMood), QStringLiteral("Ich stimme zu"));
    EXPECT_EQ(row(1)->toolTip(SessionInformationWidget::ColAudio), QStringLiteral("Stumm"));
    EXPECT_EQ(w->getWidgetTitle()->titleLabel()->text(), QStringLiteral("Teilnehmerliste"));
    // The session ID and password are values, not captions, so they keep their bold weight and
    // their text through the change.
    for (const char* value : {"m_lblSessionID", "m_lblPassword"})
        EXPECT_EQ(label(w, value)->font().weight(), 75) << value;
    EXPECT_EQ(label(w, "m_lblSessionID")->text(), QStringLiteral("123-456-789"));
    EXPECT_EQ(label(w, "m_lblPassword")->text(), QStringLiteral("tulip"));
    // Removing the translator sends another language change, which brings the English tooltip
    // back.
    QApplication::removeTranslator(&german);
    QApplication::processEvents();
    EXPECT_EQ(row(1)->toolTip(SessionInformationWidget::ColMood), QStringLiteral("I agree"));
}

TEST_F(SessionInformationTest, RowsAreFramedByLightGreyLinesLeftRightAndBelow) {
    people(1);
    SessionInformationWidget* w = build();
    QTreeWidget* view = w->participantsView();
    // The delegate is built on its own and paints onto a white 30 × 21 image, so every grey pixel
    // comes from the delegate.
    ParticipantsListCustomDelegate delegate(nullptr);
    const QColor grey(230, 230, 230);
    for (int column = 0; column < 6; ++column) {
        SCOPED_TRACE(column);
        QImage image(30, 21, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.rect = image.rect();
            delegate.paint(&painter, option, view->model()->index(0, column));
        }
        // The bottom line (y 20) is grey in every column. The left edge (x 0) is grey only in
        // column 0 and the right edge (x 29) only in column 5, so the six cells together frame the
        // row.
        EXPECT_EQ(QColor(image.pixel(15, 20)), grey);
        EXPECT_EQ(QColor(image.pixel(0, 10)) == grey, column == 0);
        EXPECT_EQ(QColor(image.pixel(29, 10)) == grey, column == 5);
    }
}

// ---- The participant rows ----

TEST_F(SessionInformationTest, TheColourDotIsFilledAndOutlinedDarker) {
    // The picture is 10 × 10. The centre has the given colour, the outline at x 2 is that colour
    // darkened by 60 through Tools::modifyColor, and the corner is transparent.
    const QImage dot = SessionInformationWidget::colorDot(QColor(200, 100, 50)).toImage();
    ASSERT_EQ(dot.size(), QSize(10, 10));
    EXPECT_EQ(QColor(dot.pixel(5, 5)), QColor(200, 100, 50));
    EXPECT_EQ(QColor(dot.pixel(2, 5)), Tools::modifyColor(QColor(200, 100, 50), -60));
    EXPECT_EQ(qAlpha(dot.pixel(0, 0)), 0);
    // The dot covers pixels 2 to 8 on both axes, nothing beyond.
    for (int i = 0; i < 10; ++i) {
        // Along the middle row and the middle column, only pixels 2 to 8 are opaque.
        SCOPED_TRACE(i);
        const bool inside = i >= 2 && i <= 8;
        EXPECT_EQ(qAlpha(dot.pixel(i, 5)) != 0, inside);
        EXPECT_EQ(qAlpha(dot.pixel(5, i)) != 0, inside);
    }
}

TEST_F(SessionInformationTest, MoodsAndAudioStatesShowTheirIconAndCaptionOrNothing) {
    people(1);
    SessionInformationWidget* w = build();
    QTreeWidgetItem* r = row(0);
    // Moods 1 to 9 each have an icon and a caption. Moods 0 and 12 get neither, yet the value is
    // stored in the row's data either way.
    const std::pair<int, const char*> moods[] = {
        {0, ""}, {1, "I agree"}, {2, "I do not agree"}, {3, "Faster please"},
        {4, "Slower please"}, {5, "I am satisfied"}, {6, "I am unsatisfied"},
        {7, "I have a question"}, {8, "I would like to say something"}, {9, "Absent"}, {12, ""}};
    for (const auto& [mood, caption] : moods) {
        w->setEmotionStatus(r, mood);
        EXPECT_EQ(r->data(SessionInformationWidget::ColMood, SessionInformationWidget::MoodRole),
                  mood);
        EXPECT_EQ(r->icon(SessionInformationWidget::ColMood).isNull(), !*caption) << mood;
        EXPECT_EQ(r->toolTip(SessionInformationWidget::ColMood), QString::fromLatin1(caption));
    }
    // Audio states 1 to 4 have an icon and a caption. States 0 and 12 have none, but are still
    // stored.
    const std::pair<int, const char*> audio[] = {
        {0, ""}, {1, "Unmuted"}, {2, "Muted"}, {3, "Speaking"}, {4, "Force-mute"}, {12, ""}};
    for (const auto& [state, caption] : audio) {
        w->setAudioStatus(r, state);
        EXPECT_EQ(r->data(SessionInformationWidget::ColAudio, SessionInformationWidget::AudioRole),
                  state);
        EXPECT_EQ(r->icon(SessionInformationWidget::ColAudio).isNull(), !*caption) << state;
        EXPECT_EQ(r->toolTip(SessionInformationWidget::ColAudio), QString::fromLatin1(caption));
    }
    // A null row is no fault.
    w->setEmotionStatus(nullptr, 3);
    // A null row must be ignored rather than dereferenced.
    w->setAudioStatus(nullptr, 3);
}

TEST_F(SessionInformationTest, AReceivedMoodReachesTheRowOfItsId) {
    // Gaps in the ids (3, 5, 7, 12) show that rows are found by id and not by position.
    for (int id : {3, 5, 7, 12})
        listed(id, QStringLiteral("P%1").arg(id));
    SessionInformationWidget* w = build();
    auto moodOf = [&](int id) {
        return w->itemToRenameFound(id)
            ->data(SessionInformationWidget::ColMood, SessionInformationWidget::MoodRole)
            .toInt();
    };
    // Rows 3 and 7 start at mood 9, so a reset to 0 is visible in the checks.
    for (int id : {3, 7})
        w->setEmotionStatus(w->itemToRenameFound(id), 9);
    // Without a ";" the row of id 5 gets mood 5. With "7;x" the row of id 7 gets 0.
    w->displayEmotionStatus(QStringLiteral("5"));
    EXPECT_EQ(moodOf(5), 5);
    w->displayEmotionStatus(QStringLiteral("7;x"));
    EXPECT_EQ(moodOf(7), 0);
    // The rest after the first ";" is no number: 0.
    w->displayEmotionStatus(QStringLiteral("3;1;1"));
    // "12;4" gives row 12 mood 4, and the audio parser reads "12;3" the same way into the audio
    // column.
    EXPECT_EQ(moodOf(3), 0);
    w->displayEmotionStatus(QStringLiteral("12;4"));
    EXPECT_EQ(moodOf(12), 4);
    w->displayAudioStatus(QStringLiteral("12;3"));
    EXPECT_EQ(w->itemToRenameFound(12)
                  ->data(SessionInformationWidget::ColAudio, SessionInformationWidget::AudioRole),
              3);
}

TEST_F(SessionInformationTest, TheListGrowsRowByRowUpToTenThenScrolls) {
    SessionInformationWidget* w = build();
    w->setSessionPassword(QStringLiteral("pw"));
    // Participants are added one at a time, and the layout is checked after each refresh.
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        listed(n, QStringLiteral("P%1").arg(n), true, n == 1);
        w->updateParticipantList();
        QTreeWidget* view = w->participantsView();
        // Up to ten rows the list is 21 pixels per row plus 3, so ten rows give 213. From eleven
        // on it stays at 213, and its x goes from 10 to 1 and its width from 230 to 248.
        const int height = n <= 10 ? 21 * n + 3 : 213;
        EXPECT_EQ(view->height(), height);
        EXPECT_EQ(view->x(), n <= 10 ? 10 : 1);
        EXPECT_EQ(view->width(), n <= 10 ? 230 : 248);
        // The widget is the 102 block top plus 120 plus 27 plus the list. For three rows that is
        // 102 + 120 + 27 + 66 = 315.
        EXPECT_EQ(w->getOriginalHeight(), 102 + 120 + 27 + height);
        EXPECT_EQ(w->height(), w->getOriginalHeight());
    }
    // One of twelve leaves: the list stays at its cap, and so does the widget.
    const int full = w->getOriginalHeight();
    // With eleven rows left the list is still over ten, so both heights stay at their cap.
    w->onParticipantRemoved(ParticipantsManager::participantsManager.getParticipantById(12));
    EXPECT_EQ(w->participantsView()->height(), 213);
    EXPECT_EQ(w->getOriginalHeight(), full);

    // Without the presenter-role flag the widget is 20 pixels shorter.
    presenter = false;
    // With the presenter flag cleared, the block top is 64 and 20 more pixels go.
    w->updateParticipantList();
    EXPECT_EQ(w->getOriginalHeight(), 64 + 120 + 27 + 213 - 20);
}

TEST_F(SessionInformationTest, TheRemoteControlMarkFollowsTheHolderAndGoesWithTheLastButOne) {
    people(3);
    SessionInformationWidget* w = build();
    // Marking id 3 records it as the control holder. It sets the icon in that row, the model's
    // flag and the control combo's text.
    w->setRemoteControlIcon(3, true);
    EXPECT_EQ(w->remoteControlId(), 3);
    EXPECT_FALSE(w->itemToRenameFound(3)->icon(SessionInformationWidget::ColRemote).isNull());
    EXPECT_TRUE(ParticipantsManager::participantsManager.getParticipantById(3)->remoteControlStatus);
    EXPECT_EQ(w->remoteControlCombo()->currentText(), QStringLiteral("P3"));
    // Unmarking removes the icon and leaves no active holder. The combo's text goes back to P1.
    w->setRemoteControlIcon(3, false);
    EXPECT_TRUE(w->itemToRenameFound(3)->icon(SessionInformationWidget::ColRemote).isNull());
    EXPECT_FALSE(w->isRemoteControlActive());
    EXPECT_EQ(w->remoteControlCombo()->currentText(), QStringLiteral("P1"));

    // Only the holder left: no mark.
    ParticipantsManager::participantsManager.clear();
    // The model is cleared, and the only participant left holds control.
    auto last = listed(2, QStringLiteral("Holder"));
    last->remoteControlStatus = true;
    w->updateParticipantList();
    ASSERT_EQ(w->participantsView()->topLevelItemCount(), 1);
    EXPECT_TRUE(row(0)->icon(SessionInformationWidget::ColRemote).isNull());
    // With one row no mark is drawn, and the holder id reads 0.
    EXPECT_EQ(w->remoteControlId(), 0);
}

TEST_F(SessionInformationTest, ARenameChangesItsRowAndTheCombosThatNameIt) {
    people(3);
    SessionInformationWidget* w = build();
    // Participant 2 is made the holder, so renaming them must reach the control combo.
    w->setRemoteControlIcon(2, true);
    // Renaming id 1, the presenter, changes its row, the presenter combo and the model's name.
    w->displayRenamedParticipantName(1, QStringLiteral("Host"));
    EXPECT_EQ(row(0)->text(SessionInformationWidget::ColName), QStringLiteral("Host"));
    EXPECT_EQ(w->presenterCombo()->currentText(), QStringLiteral("Host"));
    EXPECT_EQ(ParticipantsManager::participantsManager.getParticipantById(1)->name,
              QStringLiteral("Host"));
    w->displayRenamedParticipantName(2, QStringLiteral("Driver"));
    EXPECT_EQ(w->remoteControlCombo()->currentText(), QStringLiteral("Driver"));

    // An id without a row: only the control combo, and only for the holder's id.
    w->displayRenamedParticipantName(9, QStringLiteral("Nobody"));
    // Id 9 has no row and is not the holder, so the rows and both combos keep their texts.
    EXPECT_EQ(w->remoteControlCombo()->currentText(), QStringLiteral("Driver"));
    EXPECT_EQ(rowNames(), QStringList({"Host", "Driver", "P3"}));
    // Participant 2 is removed from both the model and the list. Their id is still the one the
    // control combo follows.
    ParticipantsManager::participantsManager.removeParticipant(
        ParticipantsManager::participantsManager.getParticipantById(2));
    // A freshly made ParticipantInfo with the same id stands in for the removed participant.
    w->onParticipantRemoved(QSharedPointer<ParticipantInfo>::create(2, QStringLiteral("Driver")));
    w->displayRenamedParticipantName(2, QStringLiteral("Gone"));
    // A rename for the holder's id reaches the control combo even after that participant's row is
    // gone.
    EXPECT_EQ(w->remoteControlCombo()->currentText(), QStringLiteral("Gone"));
}

TEST_F(SessionInformationTest, RowsFollowAModelThatChangedWithoutNotices) {
    people(4);
    SessionInformationWidget* w = build();
    ASSERT_EQ(rowNames(), QStringList({"P1", "P2", "P3", "P4"}));
    // The model lost P2, gained P5 and put P4 before P3, all behind the list's back.
    ParticipantsManager& model = ParticipantsManager::participantsManager;
    // The shared pointers keep the participants alive while the model is cleared and refilled.
    const QSharedPointer<ParticipantInfo> p3 = model.getParticipantById(3);
    const QSharedPointer<ParticipantInfo> p4 = model.getParticipantById(4);
    const QSharedPointer<ParticipantInfo> p1 = model.getParticipantById(1);
    model.clear();
    // The model is refilled in the order P1, P4, P3 without any notice to the widget. Only the
    // next update shows the change.
    for (const auto& p : {p1, p4, p3})
        model.addParticipant(p);
    listed(5, QStringLiteral("P5"));
    // One update is enough to rebuild the rows into the model's order, with P5 appended. A second
    // update changes nothing.
    w->updateParticipantList();
    EXPECT_EQ(rowNames(), QStringList({"P1", "P4", "P3", "P5"}));
    w->updateParticipantList();
    EXPECT_EQ(rowNames(), QStringList({"P1", "P4", "P3", "P5"}));
    // Four rows give 21 × 4 + 3 = 87.
    EXPECT_EQ(w->participantsView()->height(), 21 * 4 + 3);
}

// ---- The combos ----

class SessionCombosTest : public SessionInformationTest {
protected:
    // Both menu factories build a fresh QMenu under central that holds the very QAction objects of
    // trayMenu. Deleting an action from trayMenu therefore removes it from every menu built this
    // way.
    void SetUp() override {
        SessionInformationTest::SetUp();
        central = std::make_unique<QWidget>();
        trayMenu = std::make_unique<QMenu>();
        switchMenu = [this] {
            auto* menu = new QMenu(central.get());
            menu->addActions(trayMenu->actions());
            return menu;
        };
        controlMenu = switchMenu;
    }
    void TearDown() override {
        trayMenu.reset();
        // trayMenu goes before central, and both go before the base teardown destroys the widget.
        central.reset();
        SessionInformationTest::TearDown();
    }
    // The action carries the participant id as its data. Triggering it appends that id to chosen,
    // which shows which participant a combo click reached.
    QAction* candidate(int id, const QString& name, bool enabled = true) {
        QAction* action = trayMenu->addAction(name);
        action->setData(id);
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, [this, id] { chosen << id; });
        return action;
    }
    std::unique_ptr<QWidget> central;
    std::unique_ptr<QMenu> trayMenu;
    QList<int> chosen;
};

TEST_F(SessionCombosTest, ACombosItemsMirrorTheMenuAtThePress) {
    people(4);
    settings.getUserFeatures()->setRemoteControlEnabled(true);
    SessionInformationWidget* w = build();
    // The disable action is named so it can be found by object name. The separator after it is not
    // mirrored as an item, but it still counts as a menu position.
    QAction* disable = trayMenu->addAction(QStringLiteral("Disable (Ctrl+ESC)"));
    disable->setObjectName(QStringLiteral("m_actionDisableRemoteControl"));
    trayMenu->addSeparator();
    candidate(2, QStringLiteral("P2"))->setCheckable(true);
    QAction* holder = candidate(3, QStringLiteral("P3"));
    holder->setCheckable(true);
    holder->setChecked(true);
    candidate(4, QStringLiteral("P4"), false);
    // The combo is filled at the press from the menu the factory builds at that moment.
    w->onComboRemoteControlClicked();
    QCustomComboBox* combo = w->remoteControlCombo();
    ASSERT_EQ(combo->count(), 4);
    // Positions are the actions' places in the menu with the separator counted, so the list runs
    // 0, 2, 3, 4. The checked holder gets the remote control picture, the others some other
    // picture, and the disabled P4 gives a disabled item.
    const struct {
        const char* text;
        int position;
        bool marked;
        bool enabled;
    } items[] = {{"Disable (Ctrl+ESC)", 0, false, true},
                 {"P2", 2, false, true},
                 {"P3", 3, true, true},
                 {"P4", 4, false, false}};
    auto picture = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    const QImage mark = picture(QIcon(QStringLiteral(":/images/decoration/remote_control.png")));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        QListWidgetItem* item = combo->item(i);
        EXPECT_EQ(item->text(), QString::fromLatin1(items[i].text));
        // Qt::UserRole keeps the action's menu position.
        EXPECT_EQ(item->data(Qt::UserRole).toInt(), items[i].position);
        ASSERT_FALSE(item->icon().isNull());
        EXPECT_EQ(picture(item->icon()) == mark, items[i].marked);
        EXPECT_EQ(bool(item->flags() & Qt::ItemIsEnabled), items[i].enabled);
    }
    // Filling the items does not change the combo's shown text.
    EXPECT_EQ(combo->currentText(), QStringLiteral("P1"));

    // Nothing checked: no item has a picture.
    holder->setChecked(false);
    // With no action checked, no item gets a picture at all.
    w->onComboRemoteControlClicked();
    for (int i = 0; i < combo->count(); ++i)
        EXPECT_TRUE(combo->item(i)->icon().isNull()) << i;
}

TEST_F(SessionCombosTest, TheCombosOpenOnlyToAnEntitledParticipantWithCompany) {
    // A combo opens only with at least two participants, the presenter or organizer role, and
    // rights switched on. For example, a presenter and organizer who is alone still gets disabled
    // combos.
    const struct {
        const char* what;
        int count;
        bool isPresenter;
        bool isOrganizer;
        bool rights;
        bool enabled;
    } cases[] = {
        {"presenter with company", 2, true, false, true, true},
        {"organizer with company", 2, false, true, true, true},
        {"alone", 1, true, true, true, false},
        {"a plain viewer", 3, false, false, true, false},
        {"rights off", 3, true, true, false, false},
    };
    // One widget serves every case. updateComboStates works from the model refilled for each case.
    SessionInformationWidget* w = build();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ParticipantsManager::participantsManager.clear();
        people(c.count);
        presenter = c.isPresenter;
        organizer = c.isOrganizer;
        settings.getUserFeatures()->setRemoteControlEnabled(c.rights);
        settings.getUserFeatures()->setSwitchPresenterEnabled(c.rights);
        // Both combos follow the same rule.
        w->updateComboStates();
        EXPECT_EQ(w->presenterCombo()->isEnabled(), c.enabled);
        EXPECT_EQ(w->remoteControlCombo()->isEnabled(), c.enabled);
    }
}

TEST_F(SessionCombosTest, AChoiceReachesTheSameParticipantAfterTheMenuChanged) {
    people(4);
    SessionInformationWidget* w = build();
    // Three candidates go into the menu. After the press, item 1 is P3.
    candidate(2, QStringLiteral("P2"));
    candidate(3, QStringLiteral("P3"));
    candidate(4, QStringLiteral("P4"));
    w->onComboSwitchPresenterClicked();
    QListWidgetItem* forP3 = w->presenterCombo()->item(1);
    ASSERT_EQ(forP3->text(), QStringLiteral("P3"));
    // P2 left while the pop-up was open: P3's action moved up one place.
    delete trayMenu->actions().first();
    // Clicking the item built for P3 still triggers id 3, even though its action has moved to
    // another position. The item is tied to its participant, not to a position.
    emit w->presenterCombo()->itemClicked(forP3);
    EXPECT_EQ(chosen, QList<int>({3}));
    // P3 left too: the choice reaches nobody.
    w->onComboSwitchPresenterClicked();
    // After a refill, P3 is item 0. Once their action is deleted, the click triggers no action.
    QListWidgetItem* again = w->presenterCombo()->item(0);
    ASSERT_EQ(again->text(), QStringLiteral("P3"));
    delete trayMenu->actions().first();
    emit w->presenterCombo()->itemClicked(again);
    EXPECT_EQ(chosen, QList<int>({3}));

    // The cancel action is found by its name.
    QAction* cancel = trayMenu->addAction(QStringLiteral("Cancel Presenter Switch"));
    // The cancel action is recognised only by this object name. Its item comes last in the combo,
    // and clicking it triggers the action.
    cancel->setObjectName(QStringLiteral("m_actionCancelSwitchPresenter"));
    bool cancelled = false;
    QObject::connect(cancel, &QAction::triggered, [&] { cancelled = true; });
    w->onComboSwitchPresenterClicked();
    QListWidgetItem* last = w->presenterCombo()->item(w->presenterCombo()->count() - 1);
    ASSERT_EQ(last->text(), QStringLiteral("Cancel Presenter Switch"));
    emit w->presenterCombo()->itemClicked(last);
    EXPECT_TRUE(cancelled);
}

TEST_F(SessionCombosTest, RefillsLeaveNoMenuBehind) {
    people(3);
    SessionInformationWidget* w = build();
    candidate(2, QStringLiteral("P2"));
    candidate(3, QStringLiteral("P3"));
    // That is 200 refills, and every one builds a menu under central.
    for (int i = 0; i < 100; ++i) {
        w->onComboSwitchPresenterClicked();
        w->onComboRemoteControlClicked();
    }
    emit w->presenterCombo()->itemClicked(w->presenterCombo()->item(0));
    // No menu is left under central, so each refill deletes the menu it built. The later click
    // still reaches P2.
    EXPECT_TRUE(central->findChildren<QMenu*>().isEmpty());
    EXPECT_EQ(chosen, QList<int>({2}));
}

} // namespace
