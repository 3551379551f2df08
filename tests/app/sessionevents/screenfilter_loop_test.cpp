// The frame filter where it runs: a presenter and a viewer in one process through the loopback
// session server, the presenter's screen thread calling the controller's listener on every frame.
// The viewer assembles the captured screen with the whiteboard drawing painted in, at the depth of
// the session's picture quality, and follows when the quality or the drawing changes.
#include "app/controller/applicationstate.h"
#include "app/sessionevents/eventlisteners.h"
#include "app/controller/vesk.h"
#include "tests/presenter/capturefixture.h"
#include "tests/presenter/providertesting.h"
#include "tests/viewer/viewertesting.h"
#include "ui/shell/mainwindow.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr unsigned int kScreen = 0x808080;
// The drawing: an opaque red block on whole 16 x 16 boxes, so every box of the picture has one
// colour and goes without loss.
const QRect kDrawn(64, 48, 128, 64);

// Red at 0.85 over the grey screen: 255 x 0.85 + 128 x 0.15 and 128 x 0.15.
constexpr unsigned int kBlended = 0xEC1313;

VideoFrame expectedPicture(bool drawn, void (*reduce)(unsigned int*, int, int)) {
    VideoFrame frame;
    frame.ensureSize(kWidth, kHeight, kScreen);
    if (drawn)
        for (int y = kDrawn.top(); y <= kDrawn.bottom(); ++y)
            for (int x = kDrawn.left(); x <= kDrawn.right(); ++x)
                frame.pixels[y * kWidth + x] = kBlended;
    if (reduce)
        reduce(frame.pixels.items, kWidth, kHeight);
    return frame;
}

class FilteredSharing : public CaptureFixture {
protected:
    void SetUp() override {
        start({QRect(0, 0, kWidth, kHeight)}, 0);
        grabber->setPattern([](int, int) { return kScreen; });
        controller = Vesk::Instance();
        monitor->startCapturing();
    }
    void TearDown() override {
        monitor->stopCapturing();
        controller.clear();
        Vesk::Delete();
        MainWindow::Delete();
        ApplicationState::Delete();
        stop();
    }
    QSharedPointer<Vesk> controller;
};

// The presenter's communicator over the desktop monitor with the controller's kind of listener;
// the viewer's communicator with a recording view.
struct Loop {
    explicit Loop(DesktopMonitor* monitor)
        : presenterComm(std::unique_ptr<platform::HotkeyBackend>(new platform::FakeHotkeyBackend),
                        desktop()) {
        presenter.create(server);
        ok = presenter.listener.waitFor("onSessionCreated") && presenter.bound(server);
        presenterComm.setListener(&filterListener);
        presenterComm.setScreenProducer(monitor);
        presenterComm.controlChannel().start();
        presenterComm.screenChannel().start();
        presenterComm.attachSession(&presenter.session);

        startViewer(viewerComm, view, viewerListener);
        viewerComm.attachSession(&viewer.session, false);
        viewer.join(server);
        ok = ok && viewerListener.waitFor("onJoinSuccess") && viewer.bound(server);
    }
    ~Loop() {
        viewerComm.detachSession();
        viewerComm.stop(true);
        presenterComm.detachSession();
        presenterComm.controlChannel().stop(true);
        presenterComm.screenChannel().stop(true);
    }
    static ProviderControlChannel::Desktop desktop() {
        ProviderControlChannel::Desktop parts;
        parts.injector.reset(new platform::FakeInputInjector);
        parts.pointer = [] { return QPoint(0, 0); };
        return parts;
    }
    // The GUI thread turns (the monitor's capture timer runs on it) until the view holds `frame`.
    bool viewShows(const VideoFrame& frame) {
        return processEventsUntil([&] { return rgbDifferences(view.picture(), frame) == 0; },
                                  60000);
    }

    ProxyPoolFolder pool;
    SessionServer server;
    Member presenter{server};
    Member viewer{server};
    ProviderEventListener filterListener;
    ProviderCommunicator presenterComm;
    RecordingView view;
    RecordingViewerListener viewerListener;
    ViewerCommunicator viewerComm;
    bool ok = false;
};

} // namespace

TEST_F(FilteredSharing, TheViewerSeesTheDrawingAtTheSessionsDepth) {
    QImage drawing(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    for (int y = kDrawn.top(); y <= kDrawn.bottom(); ++y)
        for (int x = kDrawn.left(); x <= kDrawn.right(); ++x)
            drawing.setPixel(x, y, 0xFFFF0000u);
    controller->setPictureQuality(2);
    controller->setWhiteboardImage(drawing);

    Loop loop(monitor.data());
    ASSERT_TRUE(loop.ok);
    const VideoFrame twelveBit = expectedPicture(true, VideoFrame::decreaseColors12bit);
    ASSERT_TRUE(loop.viewShows(twelveBit))
        << "differing pixels: " << rgbDifferences(loop.view.picture(), twelveBit);

    // The quality changes during the session: the whole picture follows, the screen unchanged.
    controller->setPictureQuality(0);
    const VideoFrame grey = expectedPicture(true, VideoFrame::makeGray16Levels);
    ASSERT_TRUE(loop.viewShows(grey))
        << "differing pixels: " << rgbDifferences(loop.view.picture(), grey);
    controller->setPictureQuality(4);
    const VideoFrame full = expectedPicture(true, nullptr);
    ASSERT_TRUE(loop.viewShows(full))
        << "differing pixels: " << rgbDifferences(loop.view.picture(), full);

    // Erasing everything hands over a null drawing: the screen alone again.
    controller->setWhiteboardImage(QImage());
    const VideoFrame plain = expectedPicture(false, nullptr);
    ASSERT_TRUE(loop.viewShows(plain))
        << "differing pixels: " << rgbDifferences(loop.view.picture(), plain);
    EXPECT_EQ(loop.view.count("onScreenDimension"), 1) << "the changes came as updates";
}
