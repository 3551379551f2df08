// The back monitor panel over a real screen curtain and a desktop monitor on the fake layout:
// the rows it mirrors, what a row click changes, the colour of hidden areas, the monitor boxes,
// when the panel is offered, and the live preview with its hand-over to the GUI thread.
#include "codec/videoframe.h"
#include "config/sessionsettings.h"
#include "config/userfeatures.h"
#include "resources/resources.h"
#include "tests/app/quietcurtainlistener.h"
#include "tests/presenter/capturefixture.h"
#include "ui/session/sharedscreen/applicationselectionpanel.h"
#include "ui/session/dialogs/becomepresenterrequestdialog.h"
#include "ui/session/sharedscreen/curtainmanager.h"
#include "ui/session/sharedscreen/curtainservices.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/shell/formscale.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/paneltitle.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// Counts the colours and item states the curtain hands its listeners.
class CurtainWatcher : public QuietCurtainListener {
public:
    void onItemStateChanged(int index, bool shown) override {
        states << QStringLiteral("%1 %2").arg(index).arg(shown);
    }
    void onPropertiesUpdated() override { ++properties; }
    void onColorChanged(int colour) override { colours << colour; }

    QStringList states;
    QList<int> colours;
    int properties = 0;
};

class ApplicationSelectionTest : public CaptureFixture {
protected:
    void SetUp() override {
        Resources::init();
        CaptureFixture::SetUp();
        curtain.reset(new CurtainManager);
        curtain->previewTimer().stop();
        installServices();
        curtain->initialize();
        settings.getUserFeatures()->setApplicationSelectionEnabled(true);
        SessionPanelsHost host;
        host.sessionSettings = [this] { return &settings; };
        host.isPresenterRole = [this] { return presenter; };
        host.isViewerRole = [this] { return viewer; };
        host.isPaused = [this] { return paused; };
        host.applicationState = [this] { return state; };
        SessionPanelsHost::install(host);
        MainWindow::Hooks hooks;
        hooks.isSessionRunning = [] { return true; };
        MainWindow::setHooks(hooks);
    }
    void TearDown() override {
        deliver();
        widget.reset();
        panel.clear();
        MainWindow::Delete();
        MainWindow::setHooks({});
        MessagePrompt::setDialogHook({});
        CurtainServices::install({});
        SessionPanelsHost::install({});
        curtain.reset();
        CaptureFixture::TearDown();
    }

    // The controller's side, with the preview handed over by a queued call as the controller's
    // event does it: the picture is freed whether or not a widget is left to take it.
    void installServices() {
        CurtainServices services;
        services.isViewerPaused = [this] { return viewerPaused.load(); };
        services.curtainManager = [this] { return curtain.get(); };
        services.desktopMonitor = [this] { return monitor.data(); };
        services.setCurtainFlag = [this](int index, bool on) { flags[index] = on; };
        services.curtainColor = [this] { return colour; };
        services.setCurtainColor = [this](const QColor& chosen) { colour = chosen; };
        services.isPresenterConnected = [this] { return presenterConnected; };
        services.resizeBecomePresenterDialog = [this](int from, int to) {
            if (dialogOpen)
                dialogResizes << QPoint(from, to);
            return dialogOpen;
        };
        services.postPreview = [this](QImage* picture) {
            ++posted;
            QMetaObject::invokeMethod(
                qApp,
                [this, picture] {
                    std::unique_ptr<QImage> owned(picture);
                    ApplicationSelectionWidget* target = shownWidget();
                    if (!target)
                        return;
                    QPixmap pixmap = QPixmap::fromImage(*owned);
                    target->updatePreview(&pixmap);
                },
                Qt::QueuedConnection);
        };
        CurtainServices::install(services);
    }
    ApplicationSelectionWidget* shownWidget() {
        if (widget)
            return widget.get();
        return panel ? static_cast<ApplicationSelectionWidget*>(panel->getWidget()) : nullptr;
    }
    // The panel registered in a shown main window.
    QSharedPointer<MainWindow> showInMainWindow() {
        panel = QSharedPointer<ApplicationSelectionPanel>::create();
        MainWindow::Hooks hooks = MainWindow::hooks();
        hooks.panelFactories[Panel::PanelID::ApplicationSelection] = [this] { return panel; };
        MainWindow::setHooks(hooks);
        QSharedPointer<MainWindow> window = MainWindow::Instance();
        window->initMainWindow();
        window->show();
        return window;
    }
    ApplicationSelectionWidget& make() {
        widget.reset(new ApplicationSelectionWidget(nullptr, nullptr));
        return *widget;
    }
    void deliver() { QCoreApplication::sendPostedEvents(); }
    QTreeWidget* tree() { return shownWidget()->findChild<QTreeWidget*>("m_treeApplications"); }
    QList<QCheckBox*> boxes() {
        QList<QCheckBox*> found;
        for (const char* name : {"m_chkbPrimary", "m_chkbSecondary", "m_chkbThird", "m_chkbFourth"})
            found << shownWidget()->findChild<QCheckBox*>(name);
        return found;
    }
    QString colourStyle() {
        return shownWidget()->findChild<QPushButton*>("m_btnColor")->styleSheet();
    }
    void click(int row, bool shown) {
        QTreeWidgetItem* item = tree()->topLevelItem(row);
        item->setCheckState(0, shown ? Qt::Checked : Qt::Unchecked);
        emit tree()->itemClicked(item, 0);
    }
    // A frame whose pixels differ everywhere, in the frames' 0x00RRGGBB form.
    static void pattern(VideoFrame& frame, int width, int height) {
        frame.ensureSize(width, height, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                frame.pixels.items[y * width + x] =
                    unsigned(((x * 7) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | ((x + y) & 0xFF));
    }

    std::unique_ptr<CurtainManager> curtain;
    std::unique_ptr<ApplicationSelectionWidget> widget;
    QSharedPointer<ApplicationSelectionPanel> panel;
    SessionSettings settings;
    bool presenter = true, viewer = false, paused = false, presenterConnected = false;
    bool dialogOpen = false;
    int state = 1;
    std::atomic<bool> viewerPaused{false};
    bool flags[5] = {false, false, false, false, false};
    QColor colour = QColor(Qt::white);
    QList<QPoint> dialogResizes;
    std::atomic<int> posted{0};
};

constexpr int kPreviewWidth = 230;

TEST_F(ApplicationSelectionTest, AShowRegistersAndMirrorsTheCurtainAndAHideLetsGo) {
    ApplicationSelectionWidget& selection = make();
    EXPECT_FALSE(curtain->hasEventListener(&selection));
    curtain->setItemState(CurtainManager::Desktop, true);
    selection.show();
    ASSERT_TRUE(curtain->hasEventListener(&selection));
    ASSERT_EQ(tree()->topLevelItemCount(), 5);
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(selection.treeGetCheckBoxState(row), row == CurtainManager::Desktop);
        EXPECT_FALSE(tree()->topLevelItem(row)->text(1).isEmpty());
        EXPECT_FALSE(tree()->topLevelItem(row)->icon(0).isNull());
    }

    // Later items go in right after the fixed ones, newest first.
    curtain->addElement(41, QStringLiteral("sixth"), QString(), QIcon(), true);
    curtain->addElement(42, QStringLiteral("seventh"), QString(), QIcon(), false);
    ASSERT_EQ(tree()->topLevelItemCount(), 7);
    EXPECT_EQ(tree()->topLevelItem(5)->text(1), QStringLiteral("seventh"));
    EXPECT_EQ(tree()->topLevelItem(5)->data(0, Qt::UserRole).toULongLong(), 42u);
    EXPECT_EQ(tree()->topLevelItem(6)->text(1), QStringLiteral("sixth"));
    EXPECT_TRUE(selection.treeGetCheckBoxState(6));

    // Indexes at or beyond the rows change nothing.
    selection.onItemStateChanged(7, true);
    selection.onItemChanged(9, QStringLiteral("x"), QString(), QIcon());
    selection.onItemRemoved(7);
    selection.onItemRemoved(-1);
    EXPECT_EQ(tree()->topLevelItemCount(), 7);
    EXPECT_FALSE(selection.treeGetCheckBoxState(7));
    selection.onItemChanged(6, QStringLiteral("renamed"), QString(), QIcon());
    EXPECT_EQ(tree()->topLevelItem(6)->text(1), QStringLiteral("renamed"));

    // Hidden, it is no listener and gets no picture.
    selection.hide();
    EXPECT_FALSE(curtain->hasEventListener(&selection));
    VideoFrame frame;
    frame.ensureSize(1920, 1080, 0x00336699u);
    curtain->notifyPreviewUpdated(&frame);
    EXPECT_EQ(posted.load(), 0);
}

TEST_F(ApplicationSelectionTest, ARowClickSetsTheCurtainAndTheControllersFlag) {
    ApplicationSelectionWidget& selection = make();
    selection.show();
    curtain->addElement(41, QStringLiteral("editor"), QString(), QIcon(), true);
    CurtainWatcher watcher;
    curtain->addEventListener(&watcher);
    watcher.states.clear();
    watcher.colours.clear();
    // Row, check state clicked to, the flag it sets (-1: none) and that flag's value.
    const struct {
        int row;
        bool shown;
        int flag;
        bool value;
    } cases[] = {
        {0, true, 0, true},   {0, false, 0, false}, {1, false, 1, true}, {1, true, 1, false},
        {2, false, 2, true},  {4, false, 4, true},  {4, true, 4, false}, {5, false, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("row %1 shown %2").arg(c.row).arg(c.shown).toStdString());
        for (bool& flag : flags)
            flag = !c.value;
        watcher.states.clear();
        const int properties = watcher.properties;
        click(c.row, c.shown);
        EXPECT_EQ(watcher.states, QStringList{QStringLiteral("%1 %2").arg(c.row).arg(c.shown)});
        if (c.flag >= 0) {
            EXPECT_EQ(flags[c.flag], c.value);
        }
        for (int other = 0; other < 5; ++other) {
            if (other != c.flag) {
                EXPECT_EQ(flags[other], !c.value) << other;
            }
        }
        // New applications also tell the curtain's properties, twice as the curtain does it.
        EXPECT_EQ(watcher.properties - properties, c.row == 0 ? 2 : 0);
    }

    // The wallpaper is the controller's only while viewing or presenting on a connected session.
    flags[3] = false;
    click(3, false);
    EXPECT_FALSE(flags[3]);
    EXPECT_EQ(watcher.states.last(), QStringLiteral("3 0"));
    presenterConnected = true;
    click(3, false);
    EXPECT_TRUE(flags[3]);
    presenterConnected = false;
    viewer = true;
    click(3, true);
    EXPECT_FALSE(flags[3]);

    // Show All and Hide All: every row follows, three flags change, the other two stay.
    flags[0] = true;
    flags[3] = true;
    selection.findChild<QPushButton*>("m_btnHideAll")->click();
    for (int row = 0; row < 6; ++row)
        EXPECT_FALSE(selection.treeGetCheckBoxState(row)) << row;
    EXPECT_TRUE(flags[1] && flags[2] && flags[4]);
    selection.findChild<QPushButton*>("m_btnShowAll")->click();
    for (int row = 0; row < 6; ++row)
        EXPECT_TRUE(selection.treeGetCheckBoxState(row)) << row;
    EXPECT_FALSE(flags[1] || flags[2] || flags[4]);
    EXPECT_TRUE(flags[0] && flags[3]);
    curtain->removeEventListener(&watcher);
}

TEST_F(ApplicationSelectionTest, TheChosenColourReachesCurtainControllerAndMonitorsAndStays) {
    ApplicationSelectionWidget& selection = make();
    selection.show();
    CurtainWatcher watcher;
    curtain->addEventListener(&watcher);
    watcher.colours.clear();
    const QString whiteStyle = colourStyle();
    EXPECT_EQ(whiteStyle, QStringLiteral("QPushButton { background-color:#ffffff; border: none; }"));

    // Cancelled: nothing changes.
    QColor offered;
    MessagePrompt::setDialogHook([&](QDialog& dialog) {
        offered = static_cast<QColorDialog&>(dialog).currentColor();
        dialog.reject();
    });
    selection.findChild<QPushButton*>("m_btnColor")->click();
    EXPECT_EQ(offered, QColor(Qt::white));
    EXPECT_TRUE(watcher.colours.isEmpty());
    EXPECT_EQ(colour, QColor(Qt::white));
    EXPECT_EQ(colourStyle(), whiteStyle);

    MessagePrompt::setDialogHook([](QDialog& dialog) {
        static_cast<QColorDialog&>(dialog).setCurrentColor(QColor(255, 0, 0));
        dialog.accept();
    });
    selection.findChild<QPushButton*>("m_btnColor")->click();
    const QString redStyle =
        QStringLiteral("QPushButton { background-color:#ff0000; border: none; }");
    EXPECT_EQ(colourStyle(), redStyle);
    EXPECT_EQ(watcher.colours, QList<int>{0xFF0000});
    EXPECT_EQ(colour, QColor(255, 0, 0));
    EXPECT_EQ(monitor->fillColor(), 0x00FF0000u);

    // A language change and a hide and show keep it.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&selection, &change);
    EXPECT_EQ(colourStyle(), redStyle);
    selection.hide();
    selection.show();
    EXPECT_EQ(colourStyle(), redStyle);
    EXPECT_EQ(colour, QColor(255, 0, 0));
    EXPECT_EQ(monitor->fillColor(), 0x00FF0000u);
    // A colour the curtain hands on is taken as it comes.
    curtain->setCurtainColor(0x00FF00);
    EXPECT_EQ(colour, QColor(0, 255, 0));
    EXPECT_EQ(monitor->fillColor(), 0x0000FF00u);
    curtain->removeEventListener(&watcher);
}

TEST_F(ApplicationSelectionTest, MonitorBoxesFollowTheMonitorsAndToggleTheirCapture) {
    ASSERT_EQ(FormScale().x(250), 250) << "the heights below are at scale 1";
    // The primary screen is 1920 x 1080: the preview is 230 x 129 at the list's place (29); the
    // panels' title bar is 24 high, so the gap under it is 6. Monitor 1's box ends at 181 and
    // monitor 3's at 201.
    const struct {
        int monitors;
        int shown;
        int height;
    } cases[] = {{1, 0, 29 + 129 - 1 + 6}, {2, 2, 181 + 6}, {3, 3, 201 + 6}, {6, 4, 201 + 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monitors);
        QVector<QRect> screens;
        for (int i = 0; i < c.monitors; ++i)
            screens << QRect(1920 * i, 0, 1920, 1080);
        // The desktop monitor follows the layout's change of count.
        layout->setScreens(screens);
        ApplicationSelectionWidget& selection = make();
        const QList<QCheckBox*> all = boxes();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(!all[i]->isHidden(), i < c.shown) << i;
            EXPECT_EQ(all[i]->isChecked(), i == 0) << i;
        }
        EXPECT_EQ(selection.getOriginalHeight(), c.height);
        EXPECT_EQ(selection.height(), c.height);
        EXPECT_EQ(selection.previewHeight(), 129);
        if (c.shown >= 2) {
            // The boxes sit right under the preview.
            EXPECT_GT(all[0]->y(), 29 + 129 - 1);
            EXPECT_LT(all[0]->y(), 29 + 129 + 10);
        }
    }
    // Box 2 toggles the capture of monitor 1, and back.
    ASSERT_FALSE(monitor->captureStruct().isEnabled(1));
    boxes()[1]->click();
    EXPECT_TRUE(monitor->captureStruct().isEnabled(1));
    EXPECT_TRUE(boxes()[1]->isChecked());
    boxes()[1]->click();
    EXPECT_FALSE(monitor->captureStruct().isEnabled(1));
}

TEST_F(ApplicationSelectionTest, OfferedOnlyWhilePresentingWithTheFeature) {
    panel = QSharedPointer<ApplicationSelectionPanel>::create();
    EXPECT_EQ(panel->getToolbarTooltip(), QStringLiteral("Back Monitor"));
    EXPECT_EQ(panel->getID(), Panel::PanelID::ApplicationSelection);
    const struct {
        int state;
        bool presenter;
        bool feature;
        bool offered;
    } cases[] = {{1, true, true, true},   {2, true, true, true},  {0, true, true, false},
                 {3, true, true, false},  {1, false, true, false}, {1, true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.state).arg(c.presenter).arg(c.feature)
                         .toStdString());
        state = c.state;
        presenter = c.presenter;
        settings.getUserFeatures()->setApplicationSelectionEnabled(c.feature);
        EXPECT_EQ(panel->canShowInMainWindow(), c.offered);
        EXPECT_EQ(panel->canShowInTrayMenu(), c.offered);
    }
    // Refused, the panel hides and makes no widget; offered, it makes one in the main window.
    MainWindow::Instance()->registerPanel(panel);
    EXPECT_FALSE(panel->preshow());
    EXPECT_EQ(panel->getWidget(), nullptr);
    settings.getUserFeatures()->setApplicationSelectionEnabled(true);
    presenter = true;
    state = 1;
    EXPECT_TRUE(panel->preshow());
    ASSERT_NE(panel->getWidget(), nullptr);
    EXPECT_EQ(panel->getWidget()->parentWidget(), MainWindow::Instance()->centralWidget());
    EXPECT_EQ(panel->getWidget()->getWidgetTitle()->titleLabel()->text(),
              QStringLiteral("Back Monitor"));
    presenter = false;
    panel->showPanel();
    EXPECT_FALSE(panel->isVisible());
}

// The test's own reduction: exact 2 x 2 halving while a half still exceeds the target, then
// the frames' stretch.
QImage expectedPreview(const VideoFrame& frame, int width, int height) {
    std::vector<unsigned> pixels(frame.pixels.items, frame.pixels.items + frame.width * frame.height);
    int w = frame.width, h = frame.height;
    while (w / 2 > width || h / 2 > height) {
        std::vector<unsigned> half(size_t((w / 2) * (h / 2)));
        for (int y = 0; y < h / 2; ++y)
            for (int x = 0; x < w / 2; ++x) {
                const unsigned block[4] = {pixels[(2 * y) * w + 2 * x], pixels[(2 * y) * w + 2 * x + 1],
                                           pixels[(2 * y + 1) * w + 2 * x],
                                           pixels[(2 * y + 1) * w + 2 * x + 1]};
                unsigned out = 0;
                for (int shift : {0, 8, 16}) {
                    unsigned sum = 0;
                    for (unsigned p : block)
                        sum += (p >> shift) & 0xFF;
                    out |= (sum / 4) << shift;
                }
                half[size_t(y * (w / 2) + x)] = out;
            }
        pixels.swap(half);
        w /= 2;
        h /= 2;
    }
    QImage image(width, height, QImage::Format_RGB32);
    VideoFrame::stretchPixels(pixels.data(), w, h, reinterpret_cast<unsigned*>(image.bits()),
                              width, height);
    return image;
}

// The frames' halving averages each pair of pairs, each step rounded down, so a channel may come
// out up to 1 under the block's exact average at each of the (at most two) halvings here.
bool samePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int shift : {0, 8, 16}) {
                const int difference = int((q >> shift) & 0xFF) - int((p >> shift) & 0xFF);
                if (difference < 0 || difference > 2)
                    return false;
            }
        }
    return true;
}

TEST_F(ApplicationSelectionTest, APreviewIsTheFrameHalvedAndStretchedToTheWidth) {
    ApplicationSelectionWidget& selection = make();
    selection.show();
    // Sizes: a 16:10 screen halved twice, a smaller frame stretched up, one already fitting.
    const struct {
        QSize size;
        int height;
    } cases[] = {{QSize(1440, 900), 143}, {QSize(200, 100), 115}, {QSize(460, 258), 129}};
    for (const auto& c : cases) {
        const QSize size = c.size;
        const int height = c.height;
        SCOPED_TRACE(size.width());
        VideoFrame frame;
        pattern(frame, size.width(), size.height());
        curtain->notifyPreviewUpdated(&frame);
        deliver();
        const QImage shown = selection.preview().toImage();
        ASSERT_EQ(shown.size(), QSize(kPreviewWidth, height));
        EXPECT_TRUE(samePixels(shown, expectedPreview(frame, kPreviewWidth, height)));
        EXPECT_EQ(selection.previewHeight(), height);
    }

    // Empty frames post nothing.
    const int before = posted.load();
    VideoFrame empty;
    empty.ensureSize(0, 900, 0);
    curtain->notifyPreviewUpdated(&empty);
    empty.ensureSize(1440, 0, 0);
    curtain->notifyPreviewUpdated(&empty);
    EXPECT_EQ(posted.load(), before);
    EXPECT_FALSE(selection.isPreviewPending());
}

TEST_F(ApplicationSelectionTest, WhileThePanelSlidesOnlyTheFirstFrameIsUsed) {
    ApplicationSelectionWidget& selection = make();
    selection.show();
    selection.setProcessing(true);
    VideoFrame frame;
    frame.ensureSize(1920, 1080, 0x00102030u);
    curtain->notifyPreviewUpdated(&frame);
    deliver();
    curtain->notifyPreviewUpdated(&frame);
    deliver();
    EXPECT_EQ(posted.load(), 1);
    selection.setProcessing(false);
    curtain->notifyPreviewUpdated(&frame);
    deliver();
    EXPECT_EQ(posted.load(), 2);
}

TEST_F(ApplicationSelectionTest, AWiderScreenShrinksThePanelAndMovesTheBoxesUp) {
    layout->setScreens({QRect(0, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)});
    QSharedPointer<MainWindow> window = showInMainWindow();
    const int empty = window->recordedHeight();
    panel->showPanel();
    ASSERT_TRUE(panel->isVisible());
    auto* selection = static_cast<ApplicationSelectionWidget*>(panel->getWidget());
    QCoreApplication::processEvents();
    const int stack = window->recordedHeight();
    const int full = selection->getOriginalHeight();
    const int boxTop = boxes()[0]->y();
    dialogOpen = true;

    // Two monitors side by side: 230 x 64 instead of 230 x 129.
    VideoFrame frame;
    frame.ensureSize(3840, 1080, 0x00204060u);
    curtain->notifyPreviewUpdated(&frame);
    deliver();
    EXPECT_EQ(selection->previewHeight(), 64);
    EXPECT_EQ(selection->getOriginalHeight(), full - 65);
    EXPECT_EQ(selection->height(), full - 65);
    EXPECT_EQ(boxes()[0]->y(), boxTop - 65);
    EXPECT_EQ(window->recordedHeight(), stack - 65);
    EXPECT_EQ(dialogResizes, QList<QPoint>{QPoint(full, full - 65)});

    // The same shape again changes no height.
    curtain->notifyPreviewUpdated(&frame);
    deliver();
    EXPECT_EQ(window->recordedHeight(), stack - 65);
    EXPECT_EQ(dialogResizes.size(), 1);

    // A later box update reports its change while the panel shows.
    layout->setScreens({QRect(0, 0, 1920, 1080)});
    selection->updateMonitorCheckboxes();
    EXPECT_TRUE(boxes()[0]->isHidden());
    EXPECT_EQ(window->recordedHeight(), stack - 65 - (boxes()[0]->geometry().bottom() -
                                                      (29 + 64 - 1)));
    // Hidden, the panel gives back exactly the height it holds now.
    panel->hidePanel();
    deliver();
    EXPECT_EQ(window->recordedHeight(), empty);
}

TEST_F(ApplicationSelectionTest, WhilePausedEveryPictureArrivesCoveredAndAnAnswerCoversOnce) {
    ApplicationSelectionWidget& selection = make();
    selection.show();
    VideoFrame grey;
    grey.ensureSize(1920, 1080, 0x00646464u);
    const auto shownRed = [&] { return qRed(selection.preview().toImage().pixel(0, 0)); };

    // Presenting: the session's own pause.
    paused = true;
    curtain->notifyPreviewUpdated(&grey);
    deliver();
    EXPECT_TRUE(selection.isPauseCovered());
    EXPECT_EQ(shownRed(), 50);
    selection.onPauseResponseSent();
    EXPECT_EQ(shownRed(), 50);

    paused = false;
    curtain->notifyPreviewUpdated(&grey);
    deliver();
    EXPECT_FALSE(selection.isPauseCovered());
    EXPECT_EQ(shownRed(), 100);
    selection.onPauseResponseSent();
    selection.onPauseResponseSent();
    EXPECT_EQ(shownRed(), 50);

    // Viewing: the presenter's pause as this viewer got it.
    presenter = false;
    paused = true;
    curtain->notifyPreviewUpdated(&grey);
    deliver();
    EXPECT_FALSE(selection.isPauseCovered());
    viewerPaused = true;
    curtain->notifyPreviewUpdated(&grey);
    deliver();
    EXPECT_TRUE(selection.isPauseCovered());

    // No picture yet: an answer leaves nothing covered.
    ApplicationSelectionWidget bare(nullptr, nullptr);
    bare.onPauseResponseSent();
    EXPECT_FALSE(bare.isPauseCovered());
}

TEST_F(ApplicationSelectionTest, ABlockedGuiThreadHasAtMostOnePictureWaiting) {
    ApplicationSelectionWidget& selection = make();
    selection.show();
    VideoFrame frame;
    frame.ensureSize(1920, 1080, 0x00336699u);
    std::thread capture([&] {
        for (int i = 0; i < 33; ++i) {
            curtain->notifyPreviewUpdated(&frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
    });
    // The GUI thread does nothing for a second while the frames come.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    capture.join();
    EXPECT_EQ(posted.load(), 1);
    EXPECT_TRUE(selection.isPreviewPending());
    deliver();
    EXPECT_FALSE(selection.isPreviewPending());
    EXPECT_EQ(selection.preview().size(), QSize(kPreviewWidth, 129));
    curtain->notifyPreviewUpdated(&frame);
    EXPECT_EQ(posted.load(), 2);
}

TEST_F(ApplicationSelectionTest, ACaptureThreadFeedsWhileThePanelShowsAndHides) {
    ApplicationSelectionWidget& selection = make();
    VideoFrame frame;
    frame.ensureSize(1280, 800, 0x00112233u);
    std::atomic<bool> done{false};
    std::thread capture([&] {
        while (!done.load())
            curtain->notifyPreviewUpdated(&frame);
    });
    for (int i = 0; i < 200; ++i) {
        selection.show();
        deliver();
        selection.hide();
    }
    done = true;
    capture.join();
    deliver();
    EXPECT_FALSE(curtain->hasEventListener(&selection));
}

TEST(ApplicationSelectionDrawRect, TheRectangleKeepsTheWidthAndCentresTheSourcesShape) {
    const struct {
        QRect rect;
        int width, height;
        QRect expected;
    } cases[] = {
        {QRect(5, 5, 230, 170), 1440, 900, QRect(0, 13, 230, 143)},
        {QRect(0, 0, 230, 100), 1440, 900, QRect(0, 0, 230, 143)},
        {QRect(0, 0, 230, 170), 3840, 1080, QRect(0, 53, 230, 64)},
    };
    for (const auto& c : cases) {
        QRect rect = c.rect;
        ApplicationSelectionWidget::calcDrawRect(rect, c.width, c.height);
        EXPECT_EQ(rect, c.expected);
    }
}


// A viewer asked to present unfolds the back monitor inside the question: the widget moves in
// without its title, the question grows by the widget's height below the title, follows a new
// picture's height, is moved up when it would pass the bottom of the screen, and folding gives
// back exactly the height it had.
TEST_F(ApplicationSelectionTest, TheBecomePresenterQuestionBorrowsThePanelAndFollowsItsHeight) {
    QSharedPointer<MainWindow> window = showInMainWindow();
    panel->showPanel();
    auto* selection = static_cast<ApplicationSelectionWidget*>(panel->getWidget());
    ASSERT_NE(selection, nullptr);
    const int full = selection->getOriginalHeight();
    const int label = selection->getLabelHeight();

    BecomePresenterRequestDialog dialog(false);
    // The controller's entry: a new picture height reaches the open question.
    CurtainServices services = *CurtainServices::current();
    services.resizeBecomePresenterDialog = [&dialog](int from, int to) {
        dialog.updateToNewHeight(from, to);
        return true;
    };
    CurtainServices::install(services);
    dialog.show();
    const int folded = dialog.height();
    ASSERT_EQ(folded, 200);
    QWidget* host = dialog.findChild<QWidget*>(QStringLiteral("m_widgetApplicationSelection"));
    dialog.findChild<QPushButton*>(QStringLiteral("m_btnApplicationSelection"))->click();
    ASSERT_TRUE(dialog.isApplicationSelectionShown());
    EXPECT_EQ(selection->parentWidget(), host);
    EXPECT_TRUE(selection->isVisible());
    EXPECT_TRUE(selection->getWidgetTitle()->isHidden());
    EXPECT_EQ(selection->pos(), QPoint((host->width() - selection->width()) / 2, -label));
    EXPECT_EQ(dialog.height(), folded + full - label);

    // Two monitors side by side: the picture 65 rows lower, and the question with it.
    VideoFrame frame;
    frame.ensureSize(3840, 1080, 0x00204060u);
    curtain->notifyPreviewUpdated(&frame);
    deliver();
    EXPECT_EQ(dialog.height(), folded + full - label - 65);

    dialog.findChild<QPushButton*>(QStringLiteral("m_btnApplicationSelection"))->click();
    EXPECT_FALSE(dialog.isApplicationSelectionShown());
    EXPECT_EQ(dialog.height(), folded);
    EXPECT_FALSE(selection->isVisible());

    // Unfolded near the bottom of the available area: moved up to end on its last row.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    dialog.move(area.left() + 10, area.bottom() - folded);
    dialog.findChild<QPushButton*>(QStringLiteral("m_btnApplicationSelection"))->click();
    const int expanded = dialog.height();
    EXPECT_EQ(dialog.frameGeometry().topLeft(),
              QPoint(area.left() + 10, area.bottom() - expanded));

    // Back to the main window, title shown, as the controller gives it back.
    selection->setNewParent(window->centralWidget(), true);
    EXPECT_FALSE(selection->getWidgetTitle()->isHidden());
}

} // namespace
