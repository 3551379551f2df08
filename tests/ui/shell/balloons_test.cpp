// Help balloons with the settings store, the company logo, the toolbar pictures of the style
// sheet and the blinking of toolbar buttons.
#include "resources/resources.h"
#include "tests/config/configtestsupport.h"
#include "tests/model/testtranslator.h"
#include "tests/support/eventloop.h"
#include "tests/support/fakepanel.h"
#include "tests/support/serveevents.h"
#include "ui/shell/ballooneventfilter.h"
#include "ui/shell/balloontooltip.h"
#include "ui/shell/blinkingmanager.h"
#include "ui/shell/companylogopanel.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/paneltitle.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using ID = Panel::PanelID;
using Balloons = ConfigurationManager::BalloonTooltips;

// The window with a settings store in a home of the test's own.
class ShellSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings = std::make_unique<ConfigurationManager>();
        MainWindow::Hooks hooks;
        hooks.settingsStore = [this] { return settings.get(); };
        hooks.panelFactories[ID::Chat] = [this] { return chat; };
        hooks.panelFactories[ID::FileTransfer] = [this] { return files; };
        MainWindow::setHooks(hooks);
        chat->balloonKey = Balloons::ITEM_SHOW_SESSION_INFO;
        window = MainWindow::Instance();
        window->initMainWindow();
        window->installEventFilter(&filter);
        window->show();
    }
    void TearDown() override {
        window.clear();
        MainWindow::setHooks({});
        MainWindow::Delete();
    }

    BalloonTooltip* balloon() const { return chat->getPanelBaloonTooltip(); }
    bool balloonShown() const { return balloon() && balloon()->isVisible(); }

    TempHome home;
    std::unique_ptr<ConfigurationManager> settings;
    QSharedPointer<FakePanel> chat = QSharedPointer<FakePanel>::create(ID::Chat, "Chat", 120, 24);
    QSharedPointer<FakePanel> files =
        QSharedPointer<FakePanel>::create(ID::FileTransfer, "Files", 90, 24);
    BalloonEventFilter filter;
    QSharedPointer<MainWindow> window;
};

TEST_F(ShellSettingsTest, ABalloonShowsOnlyWithBothSettingsOn) {
    const struct {
        bool helpOn, keyOn, shown;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
    for (const auto& c : cases) {
        settings->setAppSetting(ConfigurationManager::ApplicationSettings::ITEM_SHOWBALLOONHELP,
                                c.helpOn, QString());
        settings->setBalloonSetting(Balloons::ITEM_SHOW_SESSION_INFO, c.keyOn);
        chat->showPanel();
        ASSERT_TRUE(chat->hasBaloonTooltip());
        EXPECT_EQ(balloonShown(), c.shown) << c.helpOn << c.keyOn;
        chat->hidePanel();
        EXPECT_FALSE(balloonShown());
    }
    // A widget without a key never shows one, whatever the settings say.
    files->showPanel();
    EXPECT_FALSE(files->hasBaloonTooltip());
}

TEST_F(ShellSettingsTest, AFreshSettingsFileShowsTheBalloonAndItsBoxTurnsItOff) {
    chat->showPanel();
    ASSERT_TRUE(balloonShown());
    EXPECT_EQ(balloon()->findChild<QLabel*>(QStringLiteral("m_lblBalloonText"))->textFormat(),
              Qt::RichText);
    auto* box = balloon()->findChild<QCheckBox*>(QStringLiteral("m_chkShowBalloon"));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isChecked());
    box->click();
    EXPECT_FALSE(balloonShown());
    EXPECT_FALSE(settings->getBalloonSetting(Balloons::ITEM_SHOW_SESSION_INFO, true));
    chat->hidePanel();
    chat->showPanel();
    EXPECT_FALSE(balloonShown());
}

TEST_F(ShellSettingsTest, RollingUpAndTheWindowsMovesHideTheBalloon) {
    chat->showPanel();
    ASSERT_TRUE(balloonShown());
    chat->rollUpPanel();
    EXPECT_FALSE(balloonShown());
    // Rolling down brings no balloon back; a panel hidden while rolled up comes back without one
    // once, and the next show offers it again.
    chat->rollDownPanel();
    EXPECT_FALSE(balloonShown());
    chat->rollUpPanel();
    chat->hidePanel();
    chat->showPanel();
    EXPECT_FALSE(balloonShown());
    chat->hidePanel();

    chat->showPanel();
    ASSERT_TRUE(balloonShown());
    window->move(window->pos() + QPoint(30, 20));
    runEventsFor(20);
    EXPECT_FALSE(balloonShown());

    chat->hidePanel();
    chat->showPanel();
    ASSERT_TRUE(balloonShown());
    window->showMinimized();
    runEventsFor(20);
    EXPECT_FALSE(balloonShown());
    window->showNormal();

    chat->hidePanel();
    chat->showPanel();
    ASSERT_TRUE(balloonShown());
    window->hide();
    EXPECT_FALSE(balloonShown());
}

// A language change made while the balloon shows: its widget makes it again in the new language,
// and the new one shows where the old one stood; a balloon that did not show stays away.
TEST_F(ShellSettingsTest, ABalloonShownAtALanguageChangeShowsAgainInTheNewLanguage) {
    const auto balloonText = [this] {
        return balloon()->findChild<QLabel*>(QStringLiteral("m_lblBalloonText"))->text();
    };
    const QString german = QStringLiteral("Die Knöpfe des Titels rollen das Feld ein oder schließen es.");
    for (const bool shown : {true, false}) {
        chat->showPanel();
        ASSERT_TRUE(balloonShown());
        if (!shown)
            chat->rollUpPanel();
        const QPoint place = balloon()->pos();
        {
            TestTranslator translator(
                {{QStringLiteral("Click the title's buttons to roll the panel up or close it."),
                  german}});
            ASSERT_TRUE(serveEventsUntil([&] { return balloonText().contains(german); }, 20000))
                << shown;
            EXPECT_EQ(balloonShown(), shown);
            if (shown)
                EXPECT_EQ(balloon()->pos(), place);
        }
        ASSERT_TRUE(serveEventsUntil([&] { return !balloonText().contains(german); }, 20000));
        EXPECT_EQ(balloonShown(), shown);
        chat->hidePanel();
    }
}

// Two short panels with balloons: the balloon of the upper one reaches below the lower one's top.
class StackedBalloonsTest : public ShellSettingsTest {
protected:
    StackedBalloonsTest() {
        chat = QSharedPointer<FakePanel>::create(ID::Chat, "Chat", 30, 24);
        files = QSharedPointer<FakePanel>::create(ID::FileTransfer, "Files", 30, 24);
        files->balloonKey = Balloons::ITEM_SHOW_WHITEBOARD;
    }
    static int topOf(const QSharedPointer<FakePanel>& panel) {
        return panel->getWidget()->mapToGlobal(QPoint(0, 0)).y();
    }
};

TEST_F(StackedBalloonsTest, TheBalloonsOfTwoPanelsStandApartWhicheverShowsFirst) {
    for (const bool chatFirst : {true, false}) {
        (chatFirst ? chat : files)->showPanel();
        (chatFirst ? files : chat)->showPanel();
        const bool chatAbove = topOf(chat) < topOf(files);
        const QSharedPointer<FakePanel>& upper = chatAbove ? chat : files;
        const QSharedPointer<FakePanel>& lower = chatAbove ? files : chat;
        BalloonTooltip* upperBalloon = upper->getPanelBaloonTooltip();
        BalloonTooltip* lowerBalloon = lower->getPanelBaloonTooltip();
        ASSERT_TRUE(upperBalloon && upperBalloon->isVisible() && lowerBalloon &&
                    lowerBalloon->isVisible());
        const QRect top = upperBalloon->geometry(), low = lowerBalloon->geometry();
        // Level with its own panel, the lower balloon would cover the upper one's last lines.
        ASSERT_GT(topOf(upper) + top.height(), topOf(lower));
        EXPECT_EQ(top.top(), topOf(upper)) << chatFirst;
        EXPECT_GT(low.top(), top.bottom()) << chatFirst;
        EXPECT_EQ(low.left(), top.left()) << chatFirst;
        files->hidePanel();
        chat->hidePanel();
    }
}

// The panel above closes or rolls up: the lower panel moves up, and its balloon with it, level
// with its panel again; a balloon whose panel goes leaves with it. Closing the panel above also
// shrinks the window; the lower panel moved into the closed one's place with nothing resized
// (the window keeping its size) takes its balloon along all the same.
TEST_F(StackedBalloonsTest, ABalloonFollowsItsPanelWhenThePanelAboveClosesOrRollsUp) {
    const struct {
        const char* change;
        std::function<void(FakePanel&)> apply;
    } cases[] = {{"closes", [](FakePanel& panel) { panel.hidePanel(); }},
                 {"rolls up", [](FakePanel& panel) { panel.rollUpPanel(); }},
                 {"moves alone", [this](FakePanel& above) {
                      QWidget* lower = files->getWidget();
                      lower->move(lower->x(), above.getWidget()->y());
                  }}};
    for (const auto& c : cases) {
        chat->showPanel();
        files->showPanel();
        ASSERT_LT(topOf(chat), topOf(files)) << c.change;
        BalloonTooltip* lowerBalloon = files->getPanelBaloonTooltip();
        ASSERT_TRUE(lowerBalloon && lowerBalloon->isVisible()) << c.change;
        const int before = topOf(files);
        c.apply(*chat);
        ASSERT_TRUE(serveEventsUntil([&] { return topOf(files) < before; }, 20000)) << c.change;
        EXPECT_TRUE(serveEventsUntil([&] { return lowerBalloon->y() == topOf(files); }, 20000))
            << c.change << ": the balloon stays at " << lowerBalloon->y() << ", its panel is at "
            << topOf(files);
        EXPECT_TRUE(lowerBalloon->isVisible()) << c.change;
        files->hidePanel();
        chat->hidePanel();
        EXPECT_FALSE(lowerBalloon->isVisible()) << c.change;
    }
    // A widget hidden while its panel stays open takes its balloon along.
    files->showPanel();
    BalloonTooltip* balloon = files->getPanelBaloonTooltip();
    ASSERT_TRUE(balloon && balloon->isVisible());
    files->getWidget()->hide();
    EXPECT_FALSE(balloon->isVisible());
}

// When its X connection breaks, Qt ends the program with exit(): the windows hidden and the
// balloons destroyed by the exit handlers still find the list of balloons.
TEST(BalloonsAtExit, AWindowHiddenByAnExitHandlerStillHidesTheBalloons) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Registered before the list exists, so it runs after anything made later is gone.
            std::atexit([] {
                BalloonTooltip::hideAll();
                std::fprintf(stderr, "balloons hidden at exit\n");
            });
            { BalloonTooltip shown(QStringLiteral("Help"), nullptr, nullptr); }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "balloons hidden at exit");
}

TEST_F(ShellSettingsTest, TheCompanyLogoShowsTheDecodedFileAndItsPanel) {
    QSharedPointer<Panel> panel = window->getPanel(ID::CompanyLogo);
    ASSERT_TRUE(panel);
    auto* widget = static_cast<CompanyLogoWidget*>(panel->createWidget(window->centralWidget()));
    const int before = window->height();

    // Nothing stored, or a file that is no picture: nothing shows.
    widget->onCompanyLogoReady();
    EXPECT_FALSE(panel->isVisible());
    const QString path = home.path() + QStringLiteral("/companylogo.bin");
    QFile junk(path);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    settings->setAppSetting(QStringLiteral("PFN_COMPANY_LOGO"), path, QString());
    widget->onCompanyLogoReady();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(widget->hasLogo());

    // The downloaded bytes of a picture, whatever the file is called.
    QImage logo(200, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkCyan);
    ASSERT_TRUE(logo.save(path, "PNG"));
    widget->onCompanyLogoReady();
    EXPECT_TRUE(widget->hasLogo());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(window->height(), before + widget->getOriginalHeight());
}

// Pixels of the grabbed button close to a colour.
int pixelsNear(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) < 16 && qAbs(pixel.green() - colour.green()) < 16 &&
                qAbs(pixel.blue() - colour.blue()) < 16)
                ++count;
        }
    return count;
}

TEST(ToolbarPictures, ACheckedFileTransferButtonShowsItsActivePicture) {
    Resources::init();
    QFile sheet(QStringLiteral(":/app.qtcss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    const QString saved = qApp->styleSheet();
    qApp->setStyleSheet(QString::fromLatin1(sheet.readAll()));
    FakePanel files(ID::FileTransfer, "Files", 90, 24, QStringLiteral("file_transfer"));
    QPushButton* button = files.getToolbarButton();
    EXPECT_EQ(button->property("class").toString(), QStringLiteral("file_transfer toolbutton"));
    EXPECT_EQ(button->size(), QSize(Panel::BUTTON_SIZE, Panel::BUTTON_SIZE));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Files"));
    // The pictures' own main colours.
    const QImage plain(QStringLiteral(":/images/panels/file_transfer.png"));
    const QImage active(QStringLiteral(":/images/panels/file_transfer_active.png"));
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(active.isNull());
    const QColor plainColour = plain.pixelColor(3, plain.height() / 2);
    const QColor activeColour = active.pixelColor(3, active.height() / 2);

    button->show();
    const QImage unchecked = button->grab().toImage();
    button->setChecked(true);
    const QImage checked = button->grab().toImage();
    EXPECT_GT(pixelsNear(unchecked, plainColour), 200);
    EXPECT_EQ(pixelsNear(unchecked, activeColour), 0);
    EXPECT_GT(pixelsNear(checked, activeColour), 200);
    EXPECT_EQ(pixelsNear(checked, plainColour), 0);
    qApp->setStyleSheet(saved);
}

TEST(Blinking, StoppingOneBlinkLeavesAnother) {
    BlinkingManager blinks;
    QPushButton first;
    QPushButton second;
    QPixmap on(4, 4);
    on.fill(Qt::green);
    QPixmap off(4, 4);
    off.fill(Qt::gray);
    first.setCheckable(true);
    first.setChecked(true);
    blinks.startBlinking(&first, on, off, 10000);
    blinks.startBlinking(&second, on, off, 10000);
    blinks.stopBlinking(&first);
    EXPECT_FALSE(blinks.isBlinking(&first));
    EXPECT_TRUE(first.icon().isNull());
    EXPECT_FALSE(first.isChecked());
    EXPECT_TRUE(blinks.isBlinking(&second));
    const qint64 shownBefore = second.icon().cacheKey();
    runEventsFor(BlinkingManager::PHASE_MS + 150);
    EXPECT_NE(second.icon().cacheKey(), shownBefore);
    blinks.stopBlinking(&second);
    EXPECT_FALSE(blinks.isBlinking(&second));
}

TEST(Blinking, AToolbarClickStopsThePanelsBlink) {
    BlinkingManager blinks;
    MainWindow::Hooks hooks;
    auto chat = QSharedPointer<FakePanel>::create(ID::Chat, "Chat", 60, 24);
    auto files = QSharedPointer<FakePanel>::create(ID::FileTransfer, "Files", 60, 24);
    hooks.panelFactories[ID::Chat] = [&] { return chat; };
    hooks.panelFactories[ID::FileTransfer] = [&] { return files; };
    hooks.stopBlinking = [&](QPushButton* button) { blinks.stopBlinking(button); };
    MainWindow::setHooks(hooks);
    MainWindow::Instance()->initMainWindow();
    QPixmap on(4, 4);
    on.fill(Qt::green);
    blinks.startBlinking(chat->getToolbarButton(), on, on, 10000);
    blinks.startBlinking(files->getToolbarButton(), on, on, 10000);
    chat->getToolbarButton()->click();
    EXPECT_FALSE(blinks.isBlinking(chat->getToolbarButton()));
    EXPECT_TRUE(blinks.isBlinking(files->getToolbarButton()));
    // The click showed the panel, so its button stays checked after the blink's stop.
    EXPECT_TRUE(chat->getToolbarButton()->isChecked());
    MainWindow::setHooks({});
    MainWindow::Delete();
}

} // namespace
