// The drawing overlay in both modes. A presenter's overlay with shapes, a free-hand stroke and a
// viewer's arrow and pointer received through their records, laid over a stand-in desktop as a
// compositing window manager shows it, to /tmp/pandello-whiteboard-overlay.png; and a viewer's
// overlay over a viewer window, a free-hand stroke in progress, to
// /tmp/pandello-whiteboard-viewer-overlay.png.
#include "model/participantinfo.h"
#include "model/participantsmanager.h"
#include "resources/resources.h"
#include "tests/support/viewerfixture.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/drivershell.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "whiteboard/garrows.h"
#include "whiteboard/gpointer.h"
#include "whiteboard/ui/layeredwindow.h"
#include "whiteboard/ui/whiteboardservices.h"
#include "whiteboard/ui/whiteboardwidget.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// The sender id of every record passed through receive, and also the viewer that run lets draw
// through setDrawingAllowed.
constexpr int VIEWER_ID = 12;

// Presses and releases carry the left button, while a move carries NoButton as its own button but
// reports the left button held, except on release; so moves between a press and a release read as
// a drag.
void mouse(QWidget& target, QEvent::Type type, QPoint p) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, p, button, held, Qt::NoModifier);
    // sendEvent delivers synchronously, so the widget has handled the event before mouse returns.
    QApplication::sendEvent(&target, &e);
}

void stroke(QWidget& target, const QVector<QPoint>& points, bool finish = true) {
    // A press at the first point, a move for every point (the first included), then a release at
    // the last point unless finish is false, which leaves the stroke in progress.
    mouse(target, QEvent::MouseButtonPress, points.first());
    for (const QPoint& p : points)
        mouse(target, QEvent::MouseMove, p);
    if (finish)
        mouse(target, QEvent::MouseButtonRelease, points.last());
}

void receive(LayeredWindow& overlay, const GObject& object) {
    ByteArray record;
    object.serialize(record);
    // The bytes are copied into a buffer of exactly record.count bytes whose ownership passes to
    // the overlay, since record's own items go away when receive returns.
    auto copy = std::make_unique<unsigned char[]>(record.count);
    std::copy(record.items, record.items + record.count, copy.get());
    overlay.onViewerGObjectReceived(std::move(copy), record.count, VIEWER_ID);
}

// A desktop of the overlay's size: a gradient, a window with a title bar and a few lines of text.
QImage desktop(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(38, 70, 110));
    gradient.setColorAt(1, QColor(90, 140, 170));
    p.fillRect(image.rect(), gradient);
    // The window is inset 60 by 50 and is 200 pixels narrower and 140 shorter than the desktop;
    // for example, 1920×1080 gives a 1720×940 window.
    const QRect window(60, 50, size.width() - 200, size.height() - 140);
    p.fillRect(window, QColor(250, 250, 250));
    p.fillRect(QRect(window.topLeft(), QSize(window.width(), 26)), QColor(60, 64, 72));
    p.setPen(Qt::white);
    p.drawText(window.left() + 10, window.top() + 18, QStringLiteral("Quarterly figures"));
    p.setPen(QColor(40, 40, 40));
    for (int i = 0; i < 8; ++i)
        p.drawText(window.left() + 24, window.top() + 70 + i * 34,
                   QStringLiteral("Line %1 of the shared document").arg(i + 1));
    return image;
}

// The overlay's own pixels (wash and drawing, translucent) laid over what lies under it.
QImage composed(const QImage& under, LayeredWindow& overlay) {
    // Converted to premultiplied ARGB, the overlay's grab is blended over it with QPainter's
    // default source-over mode.
    QImage out = under.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.drawPixmap(0, 0, overlay.grab());
    return out;
}

void write(const QImage& image, const char* path) {
    const bool saved = image.save(QString::fromLatin1(path));
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path);
}

void presenterOverlay(WhiteboardWidget& owner) {
    QImage handed;
    WhiteboardServices services;
    // Keeps the last image passed to setWhiteboardImage so its size can be printed; a QImage that
    // was never assigned stays null and prints 0x0.
    services.setWhiteboardImage = [&handed](const QImage& image) { handed = image; };
    WhiteboardServices::install(services);
    LayeredWindow overlay(true, &owner, QColor(220, 30, 40));
    const QSize size = overlay.size();
    // Each tool is chosen before its stroke, and the width of 6 is set once: a red rectangle, then
    // a blue ellipse, then a green free-hand wave.
    overlay.setUsedTool(GObject::TYPE_RECTANGLE);
    overlay.onPenWidthChanged(6);
    // A two-point drag: press at (90,150), moves, release at (420,260).
    stroke(overlay, {QPoint(90, 150), QPoint(420, 260)});
    overlay.onColorChanged(QColor(20, 120, 220));
    overlay.setUsedTool(GObject::TYPE_ELLIPSE);
    stroke(overlay, {QPoint(460, 130), QPoint(size.width() - 180, 230)});
    overlay.onColorChanged(QColor(30, 150, 60));
    overlay.setUsedTool(GObject::TYPE_FREEHAND);
    QVector<QPoint> wave;
    // x runs from 100 to width - 200 in steps of 6, and y = 360 + 30·sin(x/40) repeats about every
    // 251 pixels.
    for (int x = 100; x <= size.width() - 200; x += 6)
        wave << QPoint(x, 360 + static_cast<int>(30 * std::sin(x / 40.0)));
    stroke(overlay, wave);
    // A viewer's arrow and pointer, as their records arrive.
    GFRightArrow arrow;
    arrow.startPoint = QPoint(120, size.height() - 120);
    arrow.endPoint = QPoint(360, size.height() - 150);
    arrow.penWidth = 8;
    arrow.color = QColor(240, 140, 0);
    receive(overlay, arrow);
    GPointer pointer;
    pointer.startPoint = QPoint(size.width() - 240, size.height() - 140);
    pointer.senderId = VIEWER_ID;
    receive(overlay, pointer);
    // Events are run before the overlay is grabbed.
    drivershell::runEventsFor(100);
    write(composed(desktop(size), overlay), "/tmp/pandello-whiteboard-overlay.png");
    std::printf("  the picture handed to the capture: %dx%d\n", handed.width(), handed.height());
}

void viewerOverlay(WhiteboardWidget& owner) {
    VideoFrame picture;
    viewertest::drawTestPicture(picture, 1920, 1080);
    viewertest::StandaloneViewer viewer;
    viewer.resize(960, 540);
    viewer.show();
    viewer.onScreenDimension(1920, 1080);
    viewer.onBoxDecoded(&picture, 0, 0, 1920, 1080);
    viewer.onUpdateBitmap();
    viewer.zoom(true, -1, -1);
    drivershell::runEventsFor(100);
    WhiteboardServices services;
    // overlay is declared after viewer, so it is destroyed first and never outlives the window
    // this callback returns.
    services.viewerWindow = [&viewer]() -> ViewerDlg* { return &viewer; };
    WhiteboardServices::install(services);
    LayeredWindow overlay(false, &owner, QColor(220, 30, 40));
    overlay.setUsedTool(GObject::TYPE_FREEHAND);
    QVector<QPoint> loop;
    // 61 points with t from 0 to 5.5: x = 300 + 60t + 50·cos(2.2t) drifts right from 350 to about
    // 674 while y = 270 + 70·sin(2.2t) swings, which makes a row of curls.
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 60.0 * 5.5;
        loop << QPoint(300 + static_cast<int>(t * 60 + 50 * std::cos(t * 2.2)),
                       270 + static_cast<int>(70 * std::sin(t * 2.2)));
    }
    // With finish false the picture is taken mid-stroke; the release is sent only after the
    // picture is written.
    stroke(overlay, loop, false);
    drivershell::runEventsFor(100);
    write(composed(viewer.grab().toImage(), overlay), "/tmp/pandello-whiteboard-viewer-overlay.png");
    mouse(overlay, QEvent::MouseButtonRelease, loop.last());
}

void run() {
    Resources::init();
    // Without a compositing window manager the overlay says so: the driver answers for the user.
    MessagePrompt::setAnswerer([](QMessageBox&) { return QMessageBox::Ok; });
    // The presenter participant, registered in the global manager, which run clears again at its
    // end.
    auto presenter = QSharedPointer<ParticipantInfo>::create(7, QStringLiteral("Ann Presenter"));
    presenter->presenter = true;
    ParticipantsManager::participantsManager.addParticipant(presenter);
    {
        WhiteboardWidget owner;
        owner.setDrawingAllowed(VIEWER_ID, true);
        presenterOverlay(owner);
        viewerOverlay(owner);
    }
    // The services are emptied so that no callback refers to the locals of presenterOverlay or
    // viewerOverlay.
    WhiteboardServices::install({});
    ParticipantsManager::participantsManager.clear();
    MainWindow::Delete();
    MessagePrompt::setAnswerer({});
}

DriverStep step("81-whiteboard-overlay", run);

} // namespace
