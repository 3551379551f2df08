// The whiteboard panel over recording controller services: when it may show, how a change of
// role remakes its content, and how the action button switches drawing on and off.
#include "resources/resources.h"
#include "ui/shell/mainwindow.h"
#include "model/participantinfo.h"
#include "ui/shell/messageprompt.h"
#include "viewer/viewerdlg.h"
#include "whiteboard/ui/highlighttoolbar.h"
#include "whiteboard/ui/layeredwindow.h"
#include "whiteboard/ui/whiteboardpanel.h"
#include "whiteboard/ui/whiteboardservices.h"
#include "whiteboard/ui/whiteboardwidget.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace {

// Sets up a panel whose services read `presenter`, `state`, `enabled` and `allowed` at call time.
// The user's own colour is blue, and module messages are recorded only as their code and target.
class WhiteboardPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::init();
        MessagePrompt::setAnswerer([](QMessageBox&) { return QMessageBox::Ok; });
        WhiteboardServices services;
        services.ownId = [] { return 3; };
        services.isPresenter = [this] { return presenter; };
        services.applicationState = [this] { return state; };
        services.ownColour = [] { return QColor(Qt::blue); };
        services.whiteboardEnabled = [this] { return enabled; };
        services.whiteboardAllowed = [this] { return allowed; };
        services.setWhiteboardImage = [this](const QImage& image) { handed.push_back(image); };
        services.sendModuleMessage = [this](unsigned char code, int to, const unsigned char*,
                                            int) { sent.push_back({code, to}); };
        WhiteboardServices::install(services);
        panel = QSharedPointer<WhiteboardPanel>::create();
        MainWindow::Instance()->registerPanel(panel);
    }

    // Deferred deletions are flushed after the main window goes, so widgets scheduled with
    // deleteLater are destroyed before the services are emptied.
    void TearDown() override {
        panel.clear();
        MainWindow::Delete();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WhiteboardServices::install({});
        MessagePrompt::setAnswerer({});
    }

    // Builds the panel's content under `parent` and returns the widget the panel now holds.
    WhiteboardWidget* make() {
        panel->createWidget(&parent);
        return panel->whiteboardWidget();
    }

    // Processing events lets the reactions to the button's change run before the test checks them.
    void toggle(bool checked) {
        panel->getToolbarButton()->setChecked(checked);
        QCoreApplication::processEvents();
    }

    bool presenter = false;
    int state = 2;
    bool enabled = true;
    bool allowed = true;
    std::vector<QImage> handed;
    std::vector<std::pair<unsigned char, int>> sent;
    // Outlives the panel's overlays, which follow it.
    std::unique_ptr<ViewerDlg> viewer;
    QWidget parent;
    QSharedPointer<WhiteboardPanel> panel;
};

// By this table the panel shows only with a non-zero state and the feature enabled. A presenter
// also needs `allowed` and ignores the show flag; a viewer needs the show flag and ignores
// `allowed`. The main window and the tray menu give the same answer.
TEST_F(WhiteboardPanelTest, ShowsOnlyInASessionWhenTheFeaturesAndTheRoleAllowIt) {
    struct Case {
        const char* name;
        int state;
        bool enabled, allowed, presenter, showFlag, expected;
    };
    const Case cases[] = {
        {"no session", 0, true, true, true, true, false},
        {"account without the whiteboard", 2, false, true, true, true, false},
        {"presenter whose profile forbids it", 1, true, false, true, false, false},
        {"viewer not yet allowed", 2, true, true, false, false, false},
        {"viewer allowed by the presenter", 2, true, true, false, true, true},
        {"viewer allowed, profile forbids only presenting", 2, true, false, false, true, true},
        {"presenter", 1, true, true, true, false, true},
    };
    // One panel serves every case; each case sets every input before asking.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state = c.state;
        enabled = c.enabled;
        allowed = c.allowed;
        presenter = c.presenter;
        panel->setShowFlag(c.showFlag);
        EXPECT_EQ(panel->canShowInMainWindow(), c.expected);
        EXPECT_EQ(panel->canShowInTrayMenu(), c.expected);
    }
}

// Asking whether the panel can show, after the role changed, remakes the widget in presenter mode
// with a reset pending and points the panel's widget at the new toolbar.
TEST_F(WhiteboardPanelTest, AViewerWhoBecomesPresenterGetsAPresenterOverlayAndTheOldToolbarGoes) {
    WhiteboardWidget* viewerWidget = make();
    ASSERT_NE(viewerWidget, nullptr);
    EXPECT_FALSE(viewerWidget->isPresenterMode());
    EXPECT_EQ(panel->getWidget(), viewerWidget->getToolbar());
    EXPECT_EQ(panel->getDefaultColor(), QColor(Qt::blue));
    QPointer<HighlightToolbar> oldToolbar = viewerWidget->getToolbar();
    QPointer<LayeredWindow> oldOverlay = viewerWidget->getLayeredWindow();

    presenter = true;
    ASSERT_TRUE(panel->canShowInMainWindow());
    WhiteboardWidget* presenterWidget = panel->whiteboardWidget();
    ASSERT_NE(presenterWidget, viewerWidget);
    EXPECT_TRUE(presenterWidget->isPresenterMode());
    EXPECT_TRUE(presenterWidget->isResetPending());
    EXPECT_EQ(panel->getWidget(), presenterWidget->getToolbar());

    // The old toolbar and overlay go by deferred deletion, so their guards turn null only after
    // the flush.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oldToolbar.isNull());
    EXPECT_TRUE(oldOverlay.isNull());
    // Asked again in the same role, nothing is remade.
    EXPECT_TRUE(panel->canShowInMainWindow());
    EXPECT_EQ(panel->whiteboardWidget(), presenterWidget);
}

// `viewerWindow` is redirected to a real viewer dialog so the old overlay's show goes through its
// panel check. The check remakes the widget while that overlay is still inside its own call; the
// retired overlay stays hidden and is deleted later.
TEST_F(WhiteboardPanelTest, TheRoleChangingWhileTheOldOverlayAsksFromItsOwnShowIsSafe) {
    viewer = std::make_unique<ViewerDlg>();
    WhiteboardServices services = WhiteboardServices::current();
    services.viewerWindow = [this] { return viewer.get(); };
    WhiteboardServices::install(services);
    panel->setShowFlag(true);
    WhiteboardWidget* viewerWidget = make();
    QPointer<LayeredWindow> oldOverlay = viewerWidget->getLayeredWindow();
    presenter = true;
    // The old overlay's own show asks the panel, which remakes the widget and the overlay.
    oldOverlay->onShow();
    EXPECT_FALSE(oldOverlay->isVisible()) << "a retired overlay shows no more";
    ASSERT_NE(panel->whiteboardWidget(), viewerWidget);
    EXPECT_TRUE(panel->whiteboardWidget()->getLayeredWindow()->isPresenterMode());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oldOverlay.isNull());
}

// Opening as presenter from the panel checks the button, shows the overlay and hands a non-null
// picture last. It starts on tool 2 with some background opacity, which a right click takes back
// to 0.
TEST_F(WhiteboardPanelTest, TheFirstShowingFromTheButtonSwitchesDrawingOn) {
    presenter = true;
    state = 1;
    panel->showPanel();
    WhiteboardWidget* widget = panel->whiteboardWidget();
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(panel->getToolbarButton()->isChecked());
    EXPECT_TRUE(widget->getLayeredWindow()->isVisible());
    // The blending gets the overlay's picture (after the empty one of the local clearing).
    ASSERT_FALSE(handed.empty());
    EXPECT_FALSE(handed.back().isNull());
    // Free hand is chosen, so the overlay that now takes the clicks on the screen gives the
    // mouse back on a right click, as its help says.
    LayeredWindow* overlay = widget->getLayeredWindow();
    EXPECT_EQ(overlay->getCurrentTool(), 2);
    EXPECT_GT(overlay->getBackgroundOpacity(), 0.0);
    QMouseEvent right(QEvent::MouseButtonPress, QPoint(40, 40), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(overlay, &right);
    EXPECT_EQ(overlay->getBackgroundOpacity(), 0.0);
    // A viewer's widget, made after the presenter's grant, starts clean with free hand.
    panel->hidePanel();
    presenter = false;
    state = 2;
    panel->setShowFlag(true);
    ASSERT_TRUE(panel->canShowInMainWindow());
    EXPECT_TRUE(panel->whiteboardWidget()->isResetPending());
}

// Switching on with a reset pending clears the flag and shows the overlay, and sends no message.
TEST_F(WhiteboardPanelTest, SwitchingOnWithResetPendingClearsLocallyAndHandsThePicture) {
    WhiteboardWidget* widget = make();
    LayeredWindow* overlay = widget->getLayeredWindow();
    widget->setResetPending(true);
    toggle(true);
    EXPECT_FALSE(widget->isResetPending());
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_TRUE(sent.empty()) << "a local reset sends no erase-all record";
    // The local erase hands over its empty picture, then the switch hands the main image: once,
    // though the button and the action both report the click.
    ASSERT_FALSE(handed.empty());
    EXPECT_FALSE(handed.back().isNull());
    // Null images from the local clearing may come first; exactly one non-null picture is
    // expected, though two sources report the click.
    EXPECT_EQ(std::count_if(handed.begin(), handed.end(),
                            [](const QImage& picture) { return !picture.isNull(); }),
              1);
}

// Switched off during a session in the presenter's settings, the whiteboard takes the open panel
// and its overlay away with its button, and the viewer let draw loses the right.
TEST_F(WhiteboardPanelTest, AnOpenPanelClosesWithItsOverlayWhenThePresentersWhiteboardIsSwitchedOff) {
    // The presenter opens the panel and grants participant 8 drawing through the toolbar's action;
    // the grant's message is cleared so only later ones are checked.
    presenter = true;
    state = 1;
    panel->showPanel();
    WhiteboardWidget* widget = panel->whiteboardWidget();
    ASSERT_NE(widget, nullptr);
    LayeredWindow* overlay = widget->getLayeredWindow();
    ASSERT_TRUE(overlay->isVisible());
    auto viewer = QSharedPointer<ParticipantInfo>::create(8, QStringLiteral("Vi"));
    viewer->canMultiUserWhiteboard = true;
    widget->onParticipantAdded(viewer);
    widget->getToolbar()->participantAction(8)->trigger();
    sent.clear();

    // A refresh that changes nothing leaves it open.
    MainWindow::Instance()->onUpdateActionButtons();
    EXPECT_TRUE(panel->isVisible());

    // With the presenter's whiteboard forbidden, the refresh closes the panel, unchecks its
    // button, hides the same overlay and sends one 72 to participant 8.
    allowed = false;
    MainWindow::Instance()->onUpdateActionButtons();
    // The closing is checked only after events are processed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->getToolbarButton()->isChecked());
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(sent, (std::vector<std::pair<unsigned char, int>>{{72, 8}}));

    // Allowed again, it opens when the user asks.
    allowed = true;
    // A refresh alone does not reopen the panel; `showPanel` brings back the panel and the same
    // overlay.
    MainWindow::Instance()->onUpdateActionButtons();
    EXPECT_FALSE(panel->isVisible());
    panel->showPanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(overlay->isVisible());
}

// The viewer pass runs first. Each pass hides the panel and reuses the widget the panel already
// holds, or makes one.
TEST_F(WhiteboardPanelTest, SwitchingOffHidesTheOverlayAndOnlyAPresenterStopsTheBlending) {
    for (bool asPresenter : {false, true}) {
        SCOPED_TRACE(asPresenter ? "presenter" : "viewer");
        presenter = asPresenter;
        panel->hidePanel();
        WhiteboardWidget* widget = panel->whiteboardWidget() ? panel->whiteboardWidget() : make();
        ASSERT_EQ(widget->isPresenterMode(), asPresenter);
        toggle(true);
        LayeredWindow* overlay = widget->getLayeredWindow();
        if (asPresenter) {
            // A drawing to keep, and a participant let draw.
            overlay->setUsedTool(2);
            // A stroke from (40, 40) to (90, 60); its midpoint (65, 50) is the pixel checked
            // later.
            QMouseEvent press(QEvent::MouseButtonPress, QPoint(40, 40), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QMouseEvent move(QEvent::MouseMove, QPoint(90, 60), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, QPoint(90, 60), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            for (QMouseEvent* event : {&press, &move, &release})
                QApplication::sendEvent(overlay, event);
            auto viewer = QSharedPointer<ParticipantInfo>::create(8, QStringLiteral("Vi"));
            viewer->canMultiUserWhiteboard = true;
            widget->onParticipantAdded(viewer);
            widget->getToolbar()->participantAction(8)->trigger();
            // The grant sends one 71 to participant 8.
            ASSERT_EQ(sent, (std::vector<std::pair<unsigned char, int>>{{71, 8}}));
            sent.clear();
        }
        handed.clear();
        // Switching off hides the overlay in both roles, but only the presenter hands one null
        // image, sends 72 to participant 8 and keeps the drawing, whose alpha at (65, 50) stays
        // non-zero.
        toggle(false);
        EXPECT_FALSE(overlay->isVisible());
        if (asPresenter) {
            ASSERT_EQ(handed.size(), 1u);
            EXPECT_TRUE(handed.front().isNull());
            EXPECT_EQ(sent, (std::vector<std::pair<unsigned char, int>>{{72, 8}}));
            QImage kept;
            overlay->getMainImage(kept);
            EXPECT_NE(kept.pixel(65, 50) >> 24, 0u) << "the drawing is kept";
            // Switched on again, the kept drawing is handed over once more.
            toggle(true);
            ASSERT_EQ(handed.size(), 2u);
            EXPECT_NE(handed.back().pixel(65, 50) >> 24, 0u);
        } else {
            // A viewer switching off hands nothing and sends nothing.
            EXPECT_TRUE(handed.empty());
            EXPECT_TRUE(sent.empty());
        }
    }
}

} // namespace
