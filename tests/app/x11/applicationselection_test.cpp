// The back monitor panel on a real X server: a red terminal in the top left corner and a clock
// in the bottom right, captured by the curtain's ticks through the X11 grabber, reach the
// panel's preview through the controller's event, and match an independent grab of the root
// window brought to the viewers' colour depth and reduced the same way. A pause answer covers the
// shown picture, and with two monitors a click on the shown "Monitor 2" box switches the capture
// of the second monitor on, and a second click off again.
#include "app/sessionevents/eventlisteners.h"
#include "app/sessionevents/screenfilter.h"
#include "app/controller/vesk.h"
#include "codec/videoframe.h"
#include "platform/fakes/fakescreenlayout.h"
#include "presenter/desktopmonitor.h"
#include "tests/app/x11/runprogram.h"
#include "tests/support/serveevents.h"
#include "tests/support/x11client.h"
#include "ui/session/sharedscreen/applicationselectionpanel.h"
#include "ui/session/sharedscreen/backmonitordialog.h"
#include "ui/shell/mainwindow.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

class ApplicationSelectionX11 : public ::testing::Test {
protected:
    void SetUp() override {
        // The capture reads the layout it was made with: the fake one goes in first, with the
        // real screen, so that a second monitor can be added later.
        layout = QSharedPointer<platform::FakeScreenLayout>::create();
        layout->setScreens({QGuiApplication::primaryScreen()->geometry()});
        platform::ScreenLayout::setInstance(layout);
        controller = Vesk::Instance();
        controller->installSessionPanelServices();
    }
    void TearDown() override {
        for (auto& process : clients) {
            process->kill();
            process->waitForFinished(3000);
        }
        panel.clear();
        controller.clear();
        Vesk::Delete();
        MainWindow::Delete();
        platform::ScreenLayout::setInstance({});
    }
    // An X client at a fixed place, waited for until its window is mapped. It ends with the
    // test, and at the latest with the test's own X server.
    void start(const QString& program, const QStringList& arguments, const QString& title) {
        auto process = std::make_unique<QProcess>();
        process->start(program, arguments);
        ASSERT_TRUE(process->waitForStarted(5000)) << program.toStdString();
        clients.push_back(std::move(process));
        ASSERT_FALSE(run(QStringLiteral("xdotool"),
                         {QStringLiteral("search"), QStringLiteral("--sync"),
                          QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title})
                         .trimmed()
                         .isEmpty())
            << title.toStdString();
    }

    QSharedPointer<platform::FakeScreenLayout> layout;
    QSharedPointer<Vesk> controller;
    QSharedPointer<ApplicationSelectionPanel> panel;
    std::vector<std::unique_ptr<QProcess>> clients;
};

TEST_F(ApplicationSelectionX11, ThePreviewShowsTheCapturedScreenAndTheBoxesSwitchMonitors) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen->geometry();
    start(QStringLiteral("xterm"),
          {QStringLiteral("-bg"), QStringLiteral("red"), QStringLiteral("-fg"), QStringLiteral("red"),
           QStringLiteral("-cr"), QStringLiteral("red"), QStringLiteral("-geometry"),
           QStringLiteral("100x30+0+0"), QStringLiteral("-T"), QStringLiteral("pandello-red"),
           // No shell: a login shell's start-up files are the machine's own and can keep a
           // loaded machine busy for seconds; the terminal only has to stay red.
           QStringLiteral("-e"), QStringLiteral("cat")},
          QStringLiteral("pandello-red"));
    start(QStringLiteral("xclock"),
          {QStringLiteral("-geometry"), QStringLiteral("400x400-0-0"), QStringLiteral("-bg"),
           QStringLiteral("white"), QStringLiteral("-fg"), QStringLiteral("black"),
           QStringLiteral("-hd"), QStringLiteral("blue"), QStringLiteral("-title"),
           QStringLiteral("pandello-clock")},
          QStringLiteral("pandello-clock"));
    // The server paints the terminal's red itself as the window maps; the clock draws its face
    // when it gets to it, which under load can take a while: the screen is captured from then on.
    // The independent grabs of the root window are the test's own X client's, in this process:
    // a grabbing program started for each look took seconds of a loaded machine, and the
    // looks then came too seldom to see the clock within the wait.
    X11Client ownClient;
    const auto grabRoot = [&] { return ownClient.grabScreen(); };
    ASSERT_TRUE(serveEventsUntil(
        [&] {
            const QImage grab = grabRoot();
            if (grab.size() != desktop.size())
                return false;
            for (int y = desktop.height() - 390; y < desktop.height() - 10; y += 2)
                for (int x = desktop.width() - 390; x < desktop.width() - 10; x += 2)
                    if (qRed(grab.pixel(x, y)) < 160)
                        return true;
            return false;
        },
        20000));

    // The panel's widget in the middle of the screen, away from both clients.
    panel = QSharedPointer<ApplicationSelectionPanel>::create();
    MainWindow::Instance()->registerPanel(panel);
    auto* widget = static_cast<ApplicationSelectionWidget*>(panel->createWidget(nullptr));
    widget->move(desktop.center() - QPoint(125, 100));
    widget->show();
    const int width = 230, height = int(230 / (double(desktop.width()) / desktop.height()));
    ASSERT_TRUE(serveEventsUntil([&] { return widget->preview().height() == height; }, 10000));

    // A fresh picture between two independent grabs of the root window that agree outside the
    // panel (which shows the preview itself): the screen held still while the picture was taken.
    // A client still drawing under load would otherwise make the picture and the grab differ by
    // when each was taken, not by what the preview does.
    const auto outsideThePanel = [&](const QImage& grab) {
        QImage masked = grab.convertToFormat(QImage::Format_RGB32);
        QPainter(&masked).fillRect(widget->frameGeometry().adjusted(-8, -8, 8, 8), Qt::black);
        return masked;
    };
    QImage shown;
    QImage root;
    bool still = false;
    QElapsedTimer waited;
    waited.start();
    while (!still && waited.elapsed() < 60000) {
        const QImage before = grabRoot();
        const qint64 key = widget->preview().cacheKey();
        ASSERT_TRUE(serveEventsUntil([&] { return widget->preview().cacheKey() != key; }, 10000));
        shown = widget->preview().toImage().convertToFormat(QImage::Format_RGB32);
        root = grabRoot();
        still = !before.isNull() && outsideThePanel(before) == outsideThePanel(root);
    }
    ASSERT_TRUE(still) << "the screen never held still across a picture";
    ASSERT_FALSE(root.isNull());
    root = root.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(root.size(), desktop.size());
    VideoFrame frame;
    frame.setPixels(reinterpret_cast<const unsigned*>(root.constBits()), root.width(), root.height());
    for (unsigned& pixel : frame.pixels)
        pixel &= 0x00FFFFFFu;
    // The preview shows what the viewers get, at their colour depth.
    ScreenFilter::reduceColours(frame.pixels.items, frame.width, frame.height,
                                controller->getPictureQuality());
    PreviewReducer reducer;
    const QImage expected = reducer.reduce(frame, width, height);
    ASSERT_EQ(shown.size(), expected.size());

    // The terminal's corner is red in both; the clock's square matches the root grab's.
    const double scale = double(width) / desktop.width();
    int red = 0, redTotal = 0;
    for (int y = 2; y < int(300 * scale); ++y)
        for (int x = 2; x < int(500 * scale); ++x, ++redTotal)
            red += qRed(shown.pixel(x, y)) > 240 && qGreen(shown.pixel(x, y)) < 32 &&
                   qBlue(shown.pixel(x, y)) < 32 && near(shown.pixel(x, y), expected.pixel(x, y), 6);
    EXPECT_GT(red, redTotal * 95 / 100) << red << " of " << redTotal;
    const QRect clock(int((desktop.width() - 400) * scale) + 2,
                      int((desktop.height() - 400) * scale) + 2, int(400 * scale) - 4,
                      int(400 * scale) - 4);
    int same = 0, dark = 0, total = 0;
    for (int y = clock.top(); y <= clock.bottom() && y < height; ++y)
        for (int x = clock.left(); x <= clock.right(); ++x, ++total) {
            same += near(shown.pixel(x, y), expected.pixel(x, y), 6);
            dark += qRed(shown.pixel(x, y)) < 160;
        }
    EXPECT_GT(same, total * 95 / 100) << same << " of " << total;
    // The clock's face is drawn: not a blank square.
    EXPECT_GT(dark, 0);

    // A pause answer from the screen thread covers the shown picture: a dark field and two
    // light bars in its middle. The capture runs on and its next picture, not paused, uncovers
    // the preview again; under load it can follow the cover within one pass over the events, so
    // the answer comes again until its cover is seen.
    const QRgb corner = widget->preview().toImage().pixel(width - 3, 3);
    const auto answerPause = [] {
        std::thread([] { g_providerEventListener.onPauseResponseSent(); }).join();
    };
    answerPause();
    QElapsedTimer sinceAnswer;
    sinceAnswer.start();
    ASSERT_TRUE(serveEventsUntil(
        [&] {
            if (widget->isPauseCovered())
                return true;
            if (sinceAnswer.elapsed() > 200) {
                answerPause();
                sinceAnswer.restart();
            }
            return false;
        },
        10000));
    const QImage covered = widget->preview().toImage();
    EXPECT_LE(qRed(covered.pixel(width - 3, 3)), qRed(corner) / 2 + 1);
    const int barLeft = width / 2 - height / 10, barTop = height / 2 - height / 10;
    const QRgb bar = covered.pixel(barLeft + 1, barTop + 2);
    EXPECT_GE(qRed(bar), 127);
    EXPECT_GE(qGreen(bar), 127);
    EXPECT_GE(qBlue(bar), 127);

    // Two monitors side by side: the capture takes the primary one, so the preview takes its
    // shape; once this participant becomes presenter the boxes show, and a click on "Monitor 2" toggles the
    // capture of the second monitor.
    layout->setScreens({QRect(0, 0, desktop.width() / 2, desktop.height()),
                        QRect(desktop.width() / 2, 0, desktop.width() / 2, desktop.height())});
    DesktopMonitor* monitor = controller->getDesktopMonitor();
    ASSERT_EQ(monitor->captureStruct().count(), 2);
    const int halfHeight = int(width / (double(desktop.width() / 2) / desktop.height()));
    ASSERT_TRUE(serveEventsUntil([&] { return widget->preview().height() == halfHeight; }, 10000))
        << widget->preview().height();
    // Becoming presenter offers the boxes of the monitors there are now.
    controller->onStartPresenter();
    // As the main window gives a shown panel its full height.
    widget->setFixedHeight(widget->getOriginalHeight());
    auto* second = widget->findChild<QCheckBox*>(QStringLiteral("m_chkbSecondary"));
    ASSERT_TRUE(second && second->isVisible());
    EXPECT_EQ(second->text(), QStringLiteral("Monitor 2"));
    EXPECT_LE(second->geometry().bottom(), widget->height());
    ASSERT_FALSE(monitor->captureStruct().isEnabled(1));
    const QPoint at = second->mapToGlobal(QPoint(8, second->height() / 2));
    // The new height reaches the X server some time after Qt set it: until the server places the
    // panel's window under the point, a click there would go past the box.
    const QString panelWindow = QString::number(widget->window()->winId());
    ASSERT_TRUE(serveEventsUntil(
        [&] {
            return run(QStringLiteral("xdotool"),
                       {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                        QStringLiteral("getmouselocation"), QStringLiteral("--shell")})
                .contains(QStringLiteral("WINDOW=") + panelWindow + QLatin1Char('\n'));
        },
        10000));
    const auto click = [&] {
        run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                        QString::number(at.y()), QStringLiteral("click"),
                                        QStringLiteral("1")});
    };
    click();
    EXPECT_TRUE(serveEventsUntil([&] { return monitor->captureStruct().isEnabled(1); }, 5000));
    EXPECT_TRUE(second->isChecked());
    click();
    EXPECT_TRUE(serveEventsUntil([&] { return !monitor->captureStruct().isEnabled(1); }, 5000));
    EXPECT_FALSE(second->isChecked());
    EXPECT_TRUE(monitor->captureStruct().isEnabled(0));
    widget->hide();
}

} // namespace
