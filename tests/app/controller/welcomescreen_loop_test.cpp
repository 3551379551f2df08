// The welcome page and the back monitor end to end: the controller creates the session and
// presents a fake screen through the loopback session server, a viewer communicator with a
// recording view joins it, and what the viewer decodes is set against the welcome page drawn on
// its own and against the presenter's back monitor, both seen through a coarse grid of mean
// colours.
#include "tests/app/sessionrig.h"

#include "presenter/desktopmonitor.h"
#include "platform/fakes/fakescreengrabber.h"
#include "platform/fakes/fakescreenlayout.h"
#include "platform/screengrabber.h"
#include "tests/presenter/providertesting.h"
#include "tests/support/viewerfixture.h"
#include "tests/viewer/viewertesting.h"
#include "ui/session/sharedscreen/backmonitordialog.h"
#include "ui/session/sharedscreen/welcomeinfo.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <atomic>
#include <vector>

namespace {

constexpr int kWelcomeWidth = 640;
constexpr int kWelcomeHeight = 480;
constexpr unsigned int kWelcomeScreen = 0x00808080u;
constexpr int kWelcomeSeconds = 25;
constexpr long long kStart = 1000;

// Mean colour per cell of a grid of columns x rows, red, green and blue in turn.
std::vector<int> gridMeans(const QImage& source, int columns, int rows) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    std::vector<int> means;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const int x0 = column * image.width() / columns, x1 = (column + 1) * image.width() / columns;
            const int y0 = row * image.height() / rows, y1 = (row + 1) * image.height() / rows;
            long long sum[3] = {0, 0, 0};
            long long n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const QRgb p = image.pixel(x, y);
                    sum[0] += qRed(p);
                    sum[1] += qGreen(p);
                    sum[2] += qBlue(p);
                    ++n;
                }
            for (long long s : sum)
                means.push_back(n ? static_cast<int>(s / n) : 0);
        }
    return means;
}

// The largest difference of one channel's mean between the two grids; -1 when they differ in
// shape (a picture not there yet).
int gridDistance(const QImage& a, const QImage& b, int columns, int rows) {
    if (a.isNull() || b.isNull())
        return -1;
    const std::vector<int> x = gridMeans(a, columns, rows), y = gridMeans(b, columns, rows);
    int most = 0;
    for (size_t i = 0; i < x.size(); ++i)
        most = std::max(most, std::abs(x[i] - y[i]));
    return most;
}

int pixelsNear(const VideoFrame& frame, unsigned int colour) {
    int n = 0;
    for (int i = 0; i < frame.width * frame.height; ++i) {
        const unsigned int p = frame.pixels[i];
        if (std::abs(int(p >> 16 & 0xFF) - int(colour >> 16 & 0xFF)) < 24 &&
            std::abs(int(p >> 8 & 0xFF) - int(colour >> 8 & 0xFF)) < 24 &&
            std::abs(int(p & 0xFF) - int(colour & 0xFF)) < 24)
            ++n;
    }
    return n;
}

class WelcomeScreenLoop : public ControllerSessionRig {
protected:
    void SetUp() override {
        // The controller's desktop monitor, made with it, grabs a grey screen of the test's own.
        layout.reset(new platform::FakeScreenLayout());
        layout->setScreens({QRect(0, 0, kWelcomeWidth, kWelcomeHeight)}, 0);
        platform::ScreenLayout::setInstance(layout);
        platform::ScreenGrabber::setFactory([] {
            auto fake = std::make_unique<platform::FakeScreenGrabber>();
            fake->setPattern([](int, int) { return kWelcomeScreen; });
            return std::unique_ptr<platform::ScreenGrabber>(std::move(fake));
        });
        ControllerSessionRig::SetUp();
        controller->getProviderCommunicator().setListener(&g_providerEventListener);
        // The presenter's relays, as the controller's initialisation starts them.
        ProviderCommunicator& provider = controller->getProviderCommunicator();
        provider.controlChannel().initialize();
        provider.screenChannel().initialize();
        provider.controlChannel().start();
        provider.screenChannel().start();
        controller->getWelcomeInfo().setClock([this] { return now.load(); });
    }
    void TearDown() override {
        // The viewer's session ends first: its thread may still be passing a notice on.
        if (viewer)
            viewer->session.stop(true);
        viewerComm.detachSession();
        viewerComm.stop(true);
        viewer.reset();
        ProviderCommunicator& provider = controller->getProviderCommunicator();
        provider.detachSession();
        provider.controlChannel().stop(true);
        provider.screenChannel().stop(true);
        provider.setListener(nullptr);
        DesktopMonitor::getInstance(true)->capturerBase().stopCapturing();
        DesktopMonitor::releaseInstance();
        ControllerSessionRig::TearDown();
        ApplicationState::Delete();
        platform::ScreenGrabber::setFactory({});
        platform::ScreenLayout::setInstance({});
    }
    // The welcome picture the account names, with its time, as the download stores them.
    void storeWelcomePicture() {
        picturePath = pictures.filePath(QStringLiteral("welcome.png"));
        QImage picture(200, 120, QImage::Format_RGB32);
        picture.fill(QColor(200, 40, 40));
        QPainter painter(&picture);
        painter.fillRect(100, 0, 100, 120, QColor(40, 160, 60));
        painter.end();
        ASSERT_TRUE(picture.save(picturePath));
        store().setAppSetting(ConfigurationManager::ApplicationSettings::PFN_WELCOME_SCREEN,
                              picturePath, QString());
        store().setAppSetting(ConfigurationManager::ApplicationSettings::TTS_WELCOME_SCREEN,
                              kWelcomeSeconds, QString());
    }
    bool createTheSession() {
        store().loadProfiles();
        if (!serveEventsUntil([this] { return store().isProfileLoaded(); }, 30000))
            return false;
        QString key = QStringLiteral("123456789");
        QString password;
        QString name;
        controller->createSession(key, password, name, false);
        SessionCommunicator& session = controller->getSessionCommunicator();
        return serveEventsUntil(
            [&] {
                return controller->isSessionCreator() &&
                       session.getConnectionState() == SessionCommunicator::CS_RELAY;
            },
            30000);
    }
    // The viewer joins the controller's session through its own communicator.
    bool joinTheViewer() {
        viewer = std::make_unique<Member>(server);
        startViewer(viewerComm, view, viewerListener);
        viewerComm.attachSession(&viewer->session, false);
        viewer->join(server);
        return viewerListener.waitFor("onJoinSuccess") && viewer->bound(server);
    }
    // The GUI thread turns (the controller's handlers and the back monitor live there) until
    // the view's picture is within a few levels of `expected` in every cell.
    bool viewShows(const VideoFrame& expected) {
        const QImage wanted = viewertest::toImage(expected);
        return serveEventsUntil(
            [&] {
                const VideoFrame shown = view.picture();
                return shown.width == expected.width && shown.height == expected.height &&
                       gridDistance(viewertest::toImage(shown), wanted, 32, 24) <= 4;
            },
            60000);
    }
    // The back monitor's picture against the viewer's picture reduced the same way.
    int backMonitorDistance(BackMonitorDialog& monitor) {
        const QSize target = monitor.targetSize();
        PreviewReducer reducer;
        const QImage reduced = reducer.reduce(view.picture(), target.width(), target.height());
        return gridDistance(monitor.preview().toImage(), reduced, 12, 9);
    }
    bool backMonitorShowsTheView(BackMonitorDialog& monitor) {
        return serveEventsUntil(
            [&] {
                const int distance = backMonitorDistance(monitor);
                return distance >= 0 && distance <= 3;
            },
            20000);
    }
    // The welcome page as it covers the grey screen, drawn by a welcome screen of its own at
    // the same time.
    VideoFrame welcomePage(bool countingDown) {
        WelcomeInfo page;
        page.setClock([this] { return now.load(); });
        page.setImage(picturePath);
        page.setTimeToShow(kWelcomeSeconds);
        page.initialize();
        VideoFrame frame;
        frame.ensureSize(kWelcomeWidth, kWelcomeHeight, kWelcomeScreen);
        page.coverScreen(&frame, countingDown);
        return frame;
    }

    QSharedPointer<platform::FakeScreenLayout> layout;
    std::atomic<long long> now{kStart};
    QTemporaryDir pictures;
    QString picturePath;
    std::unique_ptr<Member> viewer;
    RecordingView view;
    RecordingViewerListener viewerListener;
    ViewerCommunicator viewerComm;
};

} // namespace

TEST_F(WelcomeScreenLoop, TheViewerIsWelcomedThenSeesTheScreenAndTheBackMonitorShowsWhatItGets) {
    storeWelcomePicture();
    ASSERT_TRUE(createTheSession());
    // The created session's handling arms the page.
    ASSERT_TRUE(serveEventsUntil([&] { return controller->getWelcomeInfo().isArmed(); }, 20000));
    // Full colour, so the viewer's picture can be set against the page as drawn.
    controller->setPictureQuality(4);
    controller->createSessionDialogs();
    BackMonitorDialog* monitor = controller->getBackMonitorDialog();
    ASSERT_TRUE(monitor);
    controller->onToggleBackMonitor();
    ASSERT_TRUE(monitor->isVisible());

    ASSERT_TRUE(joinTheViewer());
    ASSERT_TRUE(serveEventsUntil(
        [] { return ParticipantsManager::participantsManager.getParticipantsCount() > 1; }, 20000));
    // The clock stands still: the count-down has begun and shows the same dots on every frame.
    const VideoFrame page = welcomePage(true);
    ASSERT_GT(pixelsNear(page, WelcomeInfo::kDotColour), 0) << "the page carries its dots";
    ASSERT_TRUE(viewShows(page)) << "grid distance "
                                 << gridDistance(viewertest::toImage(view.picture()),
                                                 viewertest::toImage(page), 32, 24);
    const VideoFrame welcomed = view.picture();
    EXPECT_EQ(welcomed.pixels[0] & 0xFFFFFF, WelcomeInfo::kPageColour & 0xFFFFFF)
        << "the page is white";
    EXPECT_GT(pixelsNear(welcomed, 0xC82828), 0) << "the picture's red half";
    EXPECT_GT(pixelsNear(welcomed, 0x28A03C), 0) << "the picture's green half";
    EXPECT_NEAR(pixelsNear(welcomed, WelcomeInfo::kDotColour),
                pixelsNear(page, WelcomeInfo::kDotColour), pixelsNear(page, WelcomeInfo::kDotColour) / 10 + 4);
    EXPECT_EQ(controller->getWelcomeInfo().remainingSeconds(), kWelcomeSeconds);

    // The presenter's miniature shows the viewers' picture, dots included.
    EXPECT_TRUE(backMonitorShowsTheView(*monitor))
        << "back monitor against the viewer: " << backMonitorDistance(*monitor);
    EXPECT_FALSE(monitor->isPauseCovered());

    // The time is up: the viewer gets the screen, and so does the miniature.
    now = kStart + kWelcomeSeconds + 1;
    VideoFrame screen;
    screen.ensureSize(kWelcomeWidth, kWelcomeHeight, kWelcomeScreen);
    ASSERT_TRUE(viewShows(screen)) << "grid distance "
                                   << gridDistance(viewertest::toImage(view.picture()),
                                                   viewertest::toImage(screen), 32, 24);
    EXPECT_FALSE(controller->getWelcomeInfo().isArmed());
    EXPECT_TRUE(backMonitorShowsTheView(*monitor))
        << "back monitor against the viewer: " << backMonitorDistance(*monitor);

    // A pause: the viewer is told, and the miniature takes the pause cover.
    controller->pauseSession();
    EXPECT_TRUE(serveEventsUntil([&] { return monitor->isPauseCovered(); }, 20000));
    EXPECT_TRUE(serveEventsUntil([&] { return viewerComm.isPaused(); }, 20000));
    EXPECT_GT(backMonitorDistance(*monitor), 20) << "the cover darkens the miniature";
    controller->onToggleBackMonitor();
}
