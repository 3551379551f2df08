// The back monitor on a real X server, as the presenter alone sees it: the tray action's path
// shows it in the lower right of the available area; the curtain's ticks capture the screen with
// the X11 grabber, and the window's pixels, read back from the server, show a test window's four
// coloured quadrants in their places. The window carries no decorations and stays above; a
// button press makes it half transparent until the release, and a drag snaps it to the edge.
#include "app/controller/vesk.h"
#include "presenter/snappingwidget.h"
#include "tests/app/x11/runprogram.h"
#include "tests/support/serveevents.h"
#include "ui/session/sharedscreen/backmonitordialog.h"
#include "ui/shell/mainwindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QColor kQuadrants[4] = {QColor(220, 30, 30), QColor(30, 200, 40), QColor(30, 60, 220),
                              QColor(240, 210, 20)};

// Four coloured quadrants over the whole screen: top left, top right, bottom left, bottom right.
class Quadrants : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int w = width() / 2, h = height() / 2;
        painter.fillRect(0, 0, w, h, kQuadrants[0]);
        painter.fillRect(w, 0, width() - w, h, kQuadrants[1]);
        painter.fillRect(0, h, w, height() - h, kQuadrants[2]);
        painter.fillRect(w, h, width() - w, height() - h, kQuadrants[3]);
    }
};

bool near(QRgb pixel, const QColor& colour) {
    return std::abs(qRed(pixel) - colour.red()) < 24 && std::abs(qGreen(pixel) - colour.green()) < 24 &&
           std::abs(qBlue(pixel) - colour.blue()) < 24;
}

QString property(QWidget& window, const char* name) {
    return run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                         QString::fromLatin1(name)});
}

class BackMonitorX11 : public ::testing::Test {
protected:
    void SetUp() override {
        controller = Vesk::Instance();
        controller->installSessionPanelServices();
        controller->createSessionDialogs();
        SnappingWidget::clearAxes();
        SnappingWidget::addDefaultScreenAxes();
        SnappingWidget::setSnapMargin(10);
    }
    void TearDown() override {
        controller.clear();
        Vesk::Delete();
        MainWindow::Delete();
        SnappingWidget::clearAxes();
    }
    QSharedPointer<Vesk> controller;
};

TEST_F(BackMonitorX11, ShowsTheScreenItsWindowsAndItselfInTheLowerRightAndMovesAsDragged) {
    QScreen* screen = QGuiApplication::primaryScreen();
    Quadrants quadrants;
    quadrants.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    quadrants.setGeometry(screen->geometry());
    quadrants.show();
    ASSERT_TRUE(serveEventsUntil([&] { return quadrants.isVisible(); }));
    serveEventsUntil([] { return false; }, 300);

    controller->onToggleBackMonitor();
    BackMonitorDialog* monitor = controller->getBackMonitorDialog();
    ASSERT_TRUE(monitor && monitor->isVisible());
    const QRect area = screen->availableGeometry();
    EXPECT_EQ(monitor->x() + monitor->width(), area.right() - area.left());
    EXPECT_EQ(monitor->y() + monitor->height(), area.bottom() - area.top());

    // Within a few ticks the window shows the quadrants in their places.
    const auto shows = [&] {
        const QImage shown =
            screen->grabWindow(0, monitor->x(), monitor->y(), monitor->width(), monitor->height())
                .toImage();
        const int w = shown.width(), h = shown.height();
        return !monitor->preview().isNull() && near(shown.pixel(w / 4, h / 4), kQuadrants[0]) &&
               near(shown.pixel(3 * w / 4, h / 4), kQuadrants[1]) &&
               near(shown.pixel(w / 4, 3 * h / 4), kQuadrants[2]) &&
               near(shown.pixel(3 * w / 4 - 10, 3 * h / 4 - 10), kQuadrants[3]);
    };
    EXPECT_TRUE(serveEventsUntil(shows, 10000));

    // No decorations, kept above the others.
    // Flags, functions, decorations, ...: the decorations flag set and no decoration.
    const QString hints = property(*monitor, "_MOTIF_WM_HINTS");
    const QStringList fields = hints.section(QLatin1Char('='), 1).trimmed().split(QStringLiteral(", "));
    ASSERT_GE(fields.size(), 3) << hints.toStdString();
    EXPECT_TRUE(fields[0].toUInt(nullptr, 16) & 0x2) << hints.toStdString();
    EXPECT_EQ(fields[2], QStringLiteral("0x0")) << hints.toStdString();
    EXPECT_TRUE(property(*monitor, "_NET_WM_STATE").contains(QStringLiteral("_NET_WM_STATE_ABOVE")))
        << property(*monitor, "_NET_WM_STATE").toStdString();

    // A press makes it half transparent until the release; the drag brings its left edge 6
    // pixels from the screen's, and it snaps onto it.
    const QPoint grip = monitor->mapToGlobal(QPoint(20, 20));
    const auto opacity = [&] { return property(*monitor, "_NET_WM_WINDOW_OPACITY"); };
    // Half of 0xFFFFFFFF, as the window system rounds it.
    const auto half = [&] { return opacity().contains(QStringLiteral("= 214748364")); };
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(grip.x()),
                                    QString::number(grip.y()), QStringLiteral("mousedown"),
                                    QStringLiteral("1")});
    EXPECT_TRUE(serveEventsUntil(half)) << opacity().toStdString();
    const QPoint target(area.left() + 6 + 20, area.top() + 200);
    for (int step = 1; step <= 5; ++step) {
        const QPoint at = grip + (target - grip) * step / 5;
        run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                        QString::number(at.y())});
        serveEventsUntil([] { return false; }, 50);
    }
    EXPECT_TRUE(serveEventsUntil([&] { return monitor->x() == area.left(); }, 5000))
        << monitor->x();
    run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
    EXPECT_TRUE(serveEventsUntil([&] { return !monitor->isMoving() && !half(); }))
        << opacity().toStdString();

    controller->onToggleBackMonitor();
    EXPECT_FALSE(monitor->isVisible());
}

} // namespace
