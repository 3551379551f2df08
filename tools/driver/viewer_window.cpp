// Fills the viewer window from a drawn test picture, taken through the box-grid encoder and
// decoder as a session would bring it, and writes each of the window's states to a PNG a reviewer
// can look at: fit, fit after an update of one box, one to one with scroll bars, the pause and
// system-pause overlays, the lost connection with its icon, and the header over the full-screen
// window. On an X server (QT_QPA_PLATFORM=xcb) the window is also shown, and each state is written
// a second time as the server shows it (`-x11.png`), through whichever paint path the window uses.
#include "resources/resources.h"
#include "tests/support/viewerfixture.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <memory>

namespace {

void serveEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void save(viewertest::StandaloneViewer& viewer, const char* path) {
    QCoreApplication::processEvents();
    viewer.onUpdateBitmap();
    if (drivershell::checking()) {
        drivershell::checkWindow(viewer, path);
        std::printf("checked %s\n", path);
        return;
    }
    const QPixmap shot = viewer.grab();
    const bool ok = shot.save(QString::fromLatin1(path));
    std::printf("  %s %dx%d %s\n", path, shot.width(), shot.height(), ok ? "written" : "NOT WRITTEN");
    if (!viewer.isVisible())
        return;
    // The window's own surface draws through a connection of its own: a moment for the server to
    // take its requests before the grab.
    viewer.redraw();
    serveEventsFor(300);
    QString onScreenPath = QString::fromLatin1(path);
    onScreenPath.replace(QLatin1String(".png"), QLatin1String("-x11.png"));
    const QPixmap onScreen = QGuiApplication::primaryScreen()->grabWindow(viewer.winId());
    std::printf("  %s %s (%s)\n", qPrintable(onScreenPath),
                onScreen.save(onScreenPath) ? "written" : "NOT WRITTEN",
                viewer.isOwnPaintPathInUse() ? "own surface" : "toolkit");
}

void run() {
    Resources::init();
    VideoFrame picture;
    viewertest::drawTestPicture(picture, 1920, 1080);
    const viewertest::EncodedPicture encoded(picture);
    std::printf("  test picture 1920x1080 in %d chunks\n", static_cast<int>(encoded.chunks.size()));

    auto viewer = std::make_unique<viewertest::StandaloneViewer>();
    viewer->setDisconnectIcon(QPixmap(QStringLiteral(":/images/disconnected.png")));
    viewer->setTitleColors(QColor(255, 255, 255), QColor(98, 117, 142), QColor(160, 183, 215),
                           QColor(103, 136, 178), QColor(174, 194, 220), QColor(80, 105, 138));
    viewer->setScreenHeaderText(QStringLiteral("Ann Presenter"));
    viewer->setVistaPauseText(QStringLiteral(
        "Please wait...\nYou are unable to view the remote computer's screen.\nThe remote "
        "computer may require local input in order to continue."));
    viewer->resize(960, 540);
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        viewer->show();
        QElapsedTimer waited;
        waited.start();
        while (!(viewer->windowHandle() && viewer->windowHandle()->isExposed()) &&
               waited.elapsed() < 5000)
            serveEventsFor(20);
    }
    GridDecoder decoder;
    decoder.setListener(viewer.get());
    decoder.decodeScreen(encoded.info.data(), static_cast<int>(encoded.info.size()));
    viewertest::decodeInto(decoder, *viewer, encoded);
    viewer->onUpdateBitmap();

    viewer->zoom(true, -1, -1);
    save(*viewer, "/tmp/pandello-viewer-fit.png");
    // An update of one box in the fit view: only its part of the fitted picture is scaled anew,
    // and it must sit seamlessly in the rest.
    VideoFrame box;
    viewertest::drawTestPicture(box, 1920, 1080);
    for (int i = 0; i < box.pixels.getCount(); ++i)
        box.pixels[i] = 0xFF000000u | (~box.pixels[i] & 0xFFFFFFu);
    viewer->onBoxDecoded(&box, 700, 300, 301, 211);
    save(*viewer, "/tmp/pandello-viewer-fit-update.png");

    viewer->resize(1000, 700);
    viewer->zoom(false, 250, 175);
    save(*viewer, "/tmp/pandello-viewer-1to1.png");

    viewer->resize(960, 540);
    viewer->zoom(true, -1, -1);
    viewer->setPauseText(QStringLiteral("PAUSE"));
    viewer->paused = true;
    save(*viewer, "/tmp/pandello-viewer-pause.png");
    // The server's word that the presenter left is wider than this window at the pause size.
    viewer->setPauseText(QStringLiteral("The presenter has left the session."));
    save(*viewer, "/tmp/pandello-viewer-pause-long.png");
    viewer->onPause(true);
    save(*viewer, "/tmp/pandello-viewer-systempause.png");
    viewer->onPause(false);
    viewer->paused = false;

    viewer->setDisconnectedOverlay(true);
    viewer->setDisconnectBlinkPhase(3);
    save(*viewer, "/tmp/pandello-viewer-disconnected.png");
    viewer->setDisconnectedOverlay(false);
    viewer->setDisconnectBlinkPhase(0);

    viewer->resize(1440, 900);
    viewer->setWindowState(Qt::WindowFullScreen);
    viewer->calcStretchedBitmapDimensions(0);
    viewer->zoom(true, -1, -1);
    viewer->header().showHeader();
    viewer->header().lock(true);
    save(*viewer, "/tmp/pandello-viewer-header.png");
}

DriverStep step("60-viewer-window", run);

} // namespace
