// The remote keyboard: what its buttons send to the presenter, its captions for the presenter's
// platform, its balloon, when its panel is offered, and the main window following its height
// when its captions wrap in a new language.
#include "tests/support/fakepanel.h"
#include "tests/ui/session/sessionpanelsfixture.h"
#include "tests/ui/settings/languagechange.h"

#include "ui/session/panels/remotekeyboardpanel.h"
#include "ui/shell/balloontooltip.h"

#include <QApplication>
#include <QPushButton>

#include <memory>

namespace {

class RemoteKeyboardTest : public SessionPanelsFixture {
protected:
    void TearDown() override {
        widget.reset();
        SessionPanelsFixture::TearDown();
    }
    RemoteKeyboardWidget* build() {
        widget = std::make_unique<RemoteKeyboardWidget>(nullptr, nullptr);
        return widget.get();
    }
    QPushButton* button(const char* name) const {
        return widget->findChild<QPushButton*>(QLatin1String(name));
    }
    QStringList captions() const {
        return {button("m_btnCtrlShiftEsc")->text(), button("m_btnAltEsc")->text(),
                button("m_btnWinE")->text()};
    }
    bool enabled() const {
        return button("m_btnCtrlShiftEsc")->isEnabled() && button("m_btnAltEsc")->isEnabled() &&
               button("m_btnWinE")->isEnabled();
    }
    std::unique_ptr<RemoteKeyboardWidget> widget;
};

TEST_F(RemoteKeyboardTest, TheButtonsSendTheirCodesToThePresenter) {
    listed(1, QStringLiteral("Viewer"));
    listed(7, QStringLiteral("Presenter"), true, true);
    build();
    button("m_btnCtrlShiftEsc")->click();
    button("m_btnAltEsc")->click();
    button("m_btnWinE")->click();
    widget->onBtnAltF4();
    const QList<Sent> expected = {
        {70, 7, QByteArray("\x00\x00\x00\x03", 4)},
        {70, 7, QByteArray("\x00\x00\x00\x01", 4)},
        {70, 7, QByteArray("\x00\x00\x00\x02", 4)},
        {70, 7, QByteArray("\x00\x00\x00\x04", 4)},
    };
    EXPECT_EQ(sent, expected);
}

TEST_F(RemoteKeyboardTest, CaptionsAndBalloonFollowThePresentersPlatform) {
    build();
    const QStringList windows = {"Ctrl+Shift+Esc", "Alt+Esc", "Win+E"};
    const QStringList command = {"Cmd+K", "Cmd+Tab", "Cmd+N"};
    EXPECT_EQ(captions(), windows);
    EXPECT_TRUE(enabled());
    const struct {
        const char* platform;
        QStringList captions;
        bool enabled;
        bool balloon;
    } cases[] = {
        {"m", command, true, false},
        {"", command, false, false},
        {"x", command, false, false},
        {"w", windows, true, false},
        {"l", {"n/a", "n/a", "n/a"}, false, true},
        {"W", {"n/a", "n/a", "n/a"}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        widget->setRemotePlatform(QLatin1String(c.platform));
        EXPECT_EQ(captions(), c.captions);
        EXPECT_EQ(enabled(), c.enabled);
        EXPECT_EQ(widget->getBalloon() != nullptr, c.balloon);
    }
    // Offered by the window, the Linux balloon stays away from a Mac presenter's keyboard.
    widget->show();
    widget->setRemotePlatform(QStringLiteral("m"));
    widget->offerBalloon();
    for (BalloonTooltip* balloon : widget->findChildren<BalloonTooltip*>())
        EXPECT_FALSE(balloon->isVisible());

    // A language change puts the form's Windows captions back, then the platform's over them.
    widget->setRemotePlatform(QStringLiteral("m"));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(widget.get(), &change);
    EXPECT_EQ(captions(), command);
    EXPECT_TRUE(enabled());
}

TEST_F(RemoteKeyboardTest, ThePanelIsOfferedOnlyToAViewerHoldingControlWithRemoteKeys) {
    RemoteKeyboardPanel panel;
    EXPECT_EQ(panel.getID(), Panel::PanelID::RemoteKeyboard);
    EXPECT_EQ(panel.getToolbarTooltip(), QStringLiteral("Remote Keyboard"));
    auto self = listed(3, QStringLiteral("Me"));
    own = 3;
    for (int state : {0, 1, 2})
        for (bool keys : {false, true})
            for (bool holds : {false, true})
                for (bool isViewer : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "state " << state << " keys " << keys
                                                    << " holds " << holds << " viewer "
                                                    << isViewer);
                    applicationState = state;
                    settings.getViewerFeatures()->setRemoteKeysIsAllowed(keys);
                    self->remoteControlStatus = holds;
                    viewer = isViewer;
                    const bool expected = state != 0 && keys && holds && isViewer;
                    EXPECT_EQ(panel.canShowInMainWindow(), expected);
                    EXPECT_EQ(panel.canShowInTrayMenu(), expected);
                }
    // Without the controller nothing is offered.
    SessionPanelsHost::install({});
    EXPECT_FALSE(panel.canShowInMainWindow());
}

// Bob holds control of a Linux presenter's computer: his keyboard panel stands between two other
// panels when he changes the language into Latvian, whose "n/a" takes two lines in the buttons.
// The keyboard grows, the main window grows by as much, and the panel below moves down: no panel
// stands over another. Rolled up, the keyboard keeps to its title bar through a change back.
TEST_F(RemoteKeyboardTest, CaptionsWrappedByALanguageChangeGrowTheWindowAndMoveThePanelsBelow) {
    using ID = Panel::PanelID;
    listed(3, QStringLiteral("Bob"))->remoteControlStatus = true;
    listed(7, QStringLiteral("Ann"), true, true);
    own = 3;
    viewer = true;
    presenter = false;
    applicationState = 2;
    settings.getViewerFeatures()->setRemoteKeysIsAllowed(true);
    auto above = QSharedPointer<FakePanel>::create(ID::ViewerSettings, QStringLiteral("Above"), 120, 23);
    auto keyboard = QSharedPointer<RemoteKeyboardPanel>::create();
    auto below = QSharedPointer<FakePanel>::create(ID::Chat, QStringLiteral("Below"), 90, 23);
    MainWindow::Hooks hooks = MainWindow::hooks();
    for (QSharedPointer<Panel> panel : {QSharedPointer<Panel>(above), QSharedPointer<Panel>(keyboard),
                                        QSharedPointer<Panel>(below)})
        hooks.panelFactories[panel->getID()] = [panel] { return panel; };
    MainWindow::setHooks(hooks);
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    window->initMainWindow();
    window->show();
    above->showPanel();
    keyboard->showPanel();
    ASSERT_TRUE(keyboard->isVisible());
    auto* keys = static_cast<RemoteKeyboardWidget*>(keyboard->getWidget());
    keys->setRemotePlatform(QStringLiteral("l"));
    below->showPanel();
    languagechange::settle();
    const QList<QWidget*> stack = {above->getWidget(), keys, below->getWidget()};
    // Each panel right under the one before it, the window as tall as its toolbar and the panels.
    auto overlaps = [&] {
        QStringList found;
        for (int i = 1; i < stack.size(); ++i)
            if (stack[i]->y() != stack[i - 1]->geometry().bottom() + 1)
                found << QStringLiteral("%1 at %2, the panel above it ends at %3")
                             .arg(i)
                             .arg(stack[i]->y())
                             .arg(stack[i - 1]->geometry().bottom());
        return found.join(QLatin1Char('\n')).toStdString();
    };
    const int keyboardBefore = keys->height();
    const int windowBefore = window->height();
    EXPECT_EQ(overlaps(), "");

    {
        languagechange::ProgramLanguage latvian(QStringLiteral("lv"));
        languagechange::settle();
        ASSERT_NE(keys->findChild<QPushButton*>(QStringLiteral("m_btnWinE"))->text(),
                  QStringLiteral("n/a"));
        const int growth = keys->height() - keyboardBefore;
        ASSERT_GT(growth, 0) << "the captions do not wrap in this font";
        EXPECT_EQ(keys->getOriginalHeight(), keys->height());
        EXPECT_EQ(window->height(), windowBefore + growth);
        EXPECT_EQ(overlaps(), "");

        // Rolled up, the keyboard stays at its title bar through the change back to English and
        // rolls down to its English height.
        keyboard->rollUpPanel();
        ASSERT_TRUE(keyboard->isRolledUp());
    }
    languagechange::settle();
    EXPECT_EQ(keys->height(), keys->getLabelHeight());
    keyboard->rollDownPanel();
    languagechange::settle();
    EXPECT_EQ(keys->height(), keyboardBefore);
    EXPECT_EQ(window->height(), windowBefore);
    EXPECT_EQ(overlaps(), "");
}

} // namespace
