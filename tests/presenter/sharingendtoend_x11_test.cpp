// Screen sharing as a user runs it: pandello-localservice, a presenter (pandello-sharepeer
// present) on one X server and a viewer (pandello-sharepeer view) on another, each a process of
// its own. The viewer's bitmap is compared with the presenter's screen, remote control is played
// from the viewer's display into a probe window on the presenter's, and leaving and ending the
// session end every process cleanly.
#include "tests/support/toolprocess.h"
#include "tests/support/x11client.h"
#include "tests/support/x11patternwindow.h"
#include "tests/support/x11probewindow.h"
#include "tests/support/xvfbserver.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>

namespace {

// Deadlines are generous: the machine may be loaded and the build sanitized.
constexpr int kStartMs = 60000;
constexpr int kPictureMs = 60000;
// A sanitized tool's answers and its exit (leaving the session, the leak check) take a while when
// the machine is busy too.
constexpr int kEndMs = 60000;

QProcessEnvironment onDisplay(const QString& display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

bool eventuallyTrue(const std::function<bool()>& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// Whether the tool printed a line beginning with `prefix`, before the last line a wait took or
// within `ms` from now.
bool printed(ToolProcess& tool, const QString& prefix, int ms) {
    for (const QString& line : tool.lines)
        if (line.startsWith(prefix))
            return true;
    return !tool.waitForLine(prefix, ms).isEmpty();
}

// Pixels whose RGB differ; -1 for another size or a missing picture.
int rgbDifferences(const QImage& a, const QImage& b) {
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column)
            if ((p[column] & 0xFFFFFF) != (q[column] & 0xFFFFFF))
                ++n;
    }
    return n;
}

// The three processes of a shared screen: the local service, the presenter on display A and a
// viewer on display B (full screen at 1:1, so a point of B's screen is the same point of A's).
class Sharing {
public:
    Sharing(const QStringList& presenterOptions, const QStringList& viewerOptions) {
        service = std::make_unique<ToolProcess>(QStringLiteral("pandello-localservice"),
                                                QStringList());
        const QString line = service->waitForLine(QStringLiteral("web service: "), kStartMs);
        if (line.isEmpty())
            return;
        url = line.mid(QStringLiteral("web service: ").size());
        share(presenterOptions, viewerOptions);
    }

    // A new presenter creates a session on the same service and a new viewer joins it; `ok` when
    // the viewer has its first picture.
    void share(const QStringList& presenterOptions, const QStringList& viewerOptions) {
        ok = false;
        presenter = std::make_unique<ToolProcess>(
            QStringLiteral("pandello-sharepeer"),
            QStringList{QStringLiteral("present"), QStringLiteral("--url"), url,
                        QStringLiteral("--user"), QStringLiteral("demo"),
                        QStringLiteral("--user-password"), QStringLiteral("demo")} +
                presenterOptions,
            onDisplay(a.displayName()));
        const QString created = presenter->waitForLine(QStringLiteral("CREATED "), kStartMs);
        if (created.isEmpty())
            return;
        key = created.mid(QStringLiteral("CREATED ").size());
        viewer = std::make_unique<ToolProcess>(
            QStringLiteral("pandello-sharepeer"),
            QStringList{QStringLiteral("view"), QStringLiteral("--url"), url,
                        QStringLiteral("--key"), key} +
                viewerOptions,
            onDisplay(b.displayName()));
        ok = !viewer->waitForLine(QStringLiteral("JOINED"), kStartMs).isEmpty() &&
             !viewer->waitForLine(QStringLiteral("FIRST_SCREEN"), kPictureMs).isEmpty();
    }

    // A further viewer of the same session, on an X server of its own; false when it showed no
    // first picture.
    bool addViewer(const QStringList& options) {
        c = std::make_unique<XvfbServer>();
        second = std::make_unique<ToolProcess>(
            QStringLiteral("pandello-sharepeer"),
            QStringList{QStringLiteral("view"), QStringLiteral("--url"), url,
                        QStringLiteral("--key"), key} +
                options,
            onDisplay(c->displayName()));
        return !second->waitForLine(QStringLiteral("FIRST_SCREEN"), kPictureMs).isEmpty();
    }

    // A viewer's bitmap (the first viewer's unless told), dumped through the tool.
    QImage viewerBitmap(ToolProcess* which = nullptr) {
        ToolProcess& tool = which ? *which : *viewer;
        const QString file = folder.filePath(QStringLiteral("bitmap-%1.png").arg(++dumps));
        tool.send(QStringLiteral("dump ") + file);
        if (tool.waitForLine(QStringLiteral("DUMPED ") + file, kEndMs).isEmpty())
            return QImage();
        return QImage(file);
    }
    // Waits until the viewer's bitmap equals display A's screen; the last difference count.
    int differencesUntilEqual(int ms = kPictureMs, ToolProcess* which = nullptr) {
        X11Client screenA(a.displayName());
        int last = -1;
        eventuallyTrue(
            [&] {
                last = rgbDifferences(viewerBitmap(which), screenA.grabScreen());
                return last == 0;
            },
            ms);
        return last;
    }
    QString failure() const {
        return QStringLiteral("\nservice:\n%1\npresenter:\n%2\nviewer:\n%3\nsecond viewer:\n%4")
            .arg(service ? service->output() : QString(),
                 presenter ? presenter->output() : QString(),
                 viewer ? viewer->output() : QString(),
                 second ? second->output() : QString());
    }

    XvfbServer a;
    XvfbServer b;
    QTemporaryDir folder;
    std::unique_ptr<ToolProcess> service;
    std::unique_ptr<ToolProcess> presenter;
    std::unique_ptr<ToolProcess> viewer;
    std::unique_ptr<XvfbServer> c;
    std::unique_ptr<ToolProcess> second;
    QString url;
    QString key;
    bool ok = false;
    int dumps = 0;
};

class SharingEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (!XvfbServer::available())
            GTEST_SKIP() << "needs Xvfb";
    }
};

}  // namespace

TEST_F(SharingEndToEnd, TheViewerShowsThePresentersScreenTakesControlAndLeaves) {
    // Content of few colours per box, so the picture travels losslessly and compares exactly.
    Sharing sharing({QStringLiteral("--grant-control")},
                    {QStringLiteral("--full-screen"), QStringLiteral("--one-to-one"),
                     QStringLiteral("--request-control")});
    ASSERT_TRUE(sharing.a.isRunning() && sharing.b.isRunning());
    // Made after the servers, so it goes before them.
    X11PatternWindow background(sharing.a.displayName(), QRect(64, 64, 640, 384));
    ASSERT_TRUE(background.isShown());
    ASSERT_TRUE(sharing.ok) << sharing.failure().toStdString();

    EXPECT_EQ(sharing.differencesUntilEqual(), 0) << sharing.failure().toStdString();

    // A window drawn, moved and closed on the presenter's screen.
    {
        X11PatternWindow drawn(sharing.a.displayName(), QRect(900, 520, 256, 192));
        ASSERT_TRUE(drawn.isShown());
        EXPECT_EQ(sharing.differencesUntilEqual(), 0) << "drawn";
        drawn.move(QPoint(1216, 704));
        EXPECT_EQ(sharing.differencesUntilEqual(), 0) << "moved";
    }
    EXPECT_EQ(sharing.differencesUntilEqual(), 0) << "closed";

    // Remote control: the viewer asked for it and the presenter granted it.
    ASSERT_TRUE(printed(*sharing.presenter, QStringLiteral("CONTROL_GRANTED "), kStartMs))
        << sharing.failure().toStdString();
    ASSERT_TRUE(printed(*sharing.viewer, QStringLiteral("CONTROL_GRANTED"), kStartMs))
        << sharing.failure().toStdString();

    const QRect probeArea(1280, 160, 320, 192);
    X11ProbeWindow probe(sharing.a.displayName(), probeArea, 0x3060C0);
    ASSERT_TRUE(probe.isShown());
    // The viewer shows the probe, so the click lands on the picture of it.
    EXPECT_EQ(sharing.differencesUntilEqual(), 0) << "probe shown";

    X11Client screenB(sharing.b.displayName());
    const QPoint target = probeArea.topLeft() + QPoint(100, 60);
    screenB.click(target.x(), target.y());
    ASSERT_TRUE(eventuallyTrue([&] { return !probe.clicks().isEmpty(); }, kStartMs))
        << sharing.failure().toStdString();
    EXPECT_EQ(probe.clicks().first().point, QPoint(100, 60));
    EXPECT_EQ(probe.clicks().first().button, 1u);

    // Keys reach the viewer window once it is active; a shifted letter and a digit cross both
    // the viewer's and the presenter's key translation.
    probe.focus();
    sharing.viewer->send(QStringLiteral("activate"));
    ASSERT_FALSE(sharing.viewer->waitForLine(QStringLiteral("ACTIVE"), kEndMs).isEmpty())
        << sharing.failure().toStdString();
    screenB.type({QStringLiteral("Shift_L")}, QStringLiteral("p"));
    screenB.type({}, QStringLiteral("x"));
    screenB.type({}, QStringLiteral("7"));
    EXPECT_TRUE(eventuallyTrue([&] { return probe.typed().size() >= 3; }, kStartMs))
        << probe.typed().toStdString() << sharing.failure().toStdString();
    EXPECT_EQ(probe.typed(), QStringLiteral("Px7"));

    // The viewer leaves, then the presenter ends the session; every process ends cleanly.
    sharing.viewer->send(QStringLiteral("quit"));
    EXPECT_FALSE(sharing.viewer->waitForLine(QStringLiteral("LEFT"), kEndMs).isEmpty());
    EXPECT_EQ(sharing.viewer->waitForExit(kEndMs), 0) << sharing.failure().toStdString();
    EXPECT_FALSE(sharing.presenter->waitForLine(QStringLiteral("VIEWER_LEFT "), kEndMs).isEmpty());
    sharing.presenter->send(QStringLiteral("end"));
    EXPECT_FALSE(sharing.presenter->waitForLine(QStringLiteral("LEFT"), kEndMs).isEmpty());
    EXPECT_EQ(sharing.presenter->waitForExit(kEndMs), 0) << sharing.failure().toStdString();
    EXPECT_FALSE(sharing.service->waitForLine(QStringLiteral("leave "), kEndMs).isEmpty());
    EXPECT_EQ(sharing.service->finish(kEndMs), 0) << sharing.failure().toStdString();
}

// The service serves one session after another: each creator is that session's organizer and
// presenter, and each viewer gets its first picture. A session its presenter left with a viewer
// still in it ends for that viewer when the next one is created.
TEST_F(SharingEndToEnd, SessionsOneAfterAnotherOnOneServiceEachReachTheirViewer) {
    const QStringList viewerOptions{QStringLiteral("--geometry"), QStringLiteral("960x540+0+0")};
    Sharing sharing({}, viewerOptions);
    ASSERT_TRUE(sharing.ok) << sharing.failure().toStdString();
    // Both leave: nobody stays behind.
    sharing.viewer->send(QStringLiteral("quit"));
    EXPECT_EQ(sharing.viewer->waitForExit(kEndMs), 0) << sharing.failure().toStdString();
    sharing.presenter->send(QStringLiteral("quit"));
    EXPECT_FALSE(sharing.presenter->waitForLine(QStringLiteral("LEFT"), kEndMs).isEmpty());
    EXPECT_EQ(sharing.presenter->waitForExit(kEndMs), 0) << sharing.failure().toStdString();

    sharing.share({}, viewerOptions);
    ASSERT_TRUE(sharing.ok) << "second session" << sharing.failure().toStdString();
    // The presenter leaves; its viewer stays until the next session replaces this one.
    sharing.presenter->send(QStringLiteral("quit"));
    EXPECT_EQ(sharing.presenter->waitForExit(kEndMs), 0) << sharing.failure().toStdString();
    std::unique_ptr<ToolProcess> leftBehind = std::move(sharing.viewer);

    sharing.share({}, viewerOptions);
    ASSERT_TRUE(sharing.ok) << "third session" << sharing.failure().toStdString();
    EXPECT_EQ(sharing.differencesUntilEqual(), 0) << sharing.failure().toStdString();
    EXPECT_FALSE(leftBehind->waitForLine(QStringLiteral("ENDED"), kEndMs).isEmpty())
        << leftBehind->output().toStdString();
    EXPECT_EQ(leftBehind->waitForExit(kEndMs), 0) << leftBehind->output().toStdString();
    sharing.presenter->send(QStringLiteral("end"));
    EXPECT_FALSE(sharing.viewer->waitForLine(QStringLiteral("ENDED"), kEndMs).isEmpty());
    EXPECT_EQ(sharing.viewer->waitForExit(kEndMs), 0) << sharing.failure().toStdString();
    EXPECT_EQ(sharing.presenter->waitForExit(kEndMs), 0) << sharing.failure().toStdString();
    EXPECT_EQ(sharing.service->finish(kEndMs), 0) << sharing.failure().toStdString();
}

TEST_F(SharingEndToEnd, APresenterWhoEndsTheSessionEndsTheViewerToo) {
    Sharing sharing({}, {QStringLiteral("--geometry"), QStringLiteral("960x540+0+0")});
    ASSERT_TRUE(sharing.ok) << sharing.failure().toStdString();
    // Without remote control the viewer only watches: the bitmap is A's whole screen, in a
    // window smaller than it.
    EXPECT_EQ(sharing.differencesUntilEqual(), 0) << sharing.failure().toStdString();
    const QString shot = sharing.folder.filePath(QStringLiteral("window.png"));
    sharing.viewer->send(QStringLiteral("screenshot ") + shot);
    ASSERT_FALSE(sharing.viewer->waitForLine(QStringLiteral("SCREENSHOT "), kEndMs).isEmpty())
        << sharing.failure().toStdString();
    EXPECT_FALSE(QImage(shot).isNull());

    sharing.presenter->send(QStringLiteral("end"));
    EXPECT_FALSE(sharing.viewer->waitForLine(QStringLiteral("ENDED"), kEndMs).isEmpty())
        << sharing.failure().toStdString();
    EXPECT_EQ(sharing.viewer->waitForExit(kEndMs), 0) << sharing.failure().toStdString();
    EXPECT_EQ(sharing.presenter->waitForExit(kEndMs), 0) << sharing.failure().toStdString();
    EXPECT_EQ(sharing.service->finish(kEndMs), 0) << sharing.failure().toStdString();
}

TEST_F(SharingEndToEnd, TwoViewersEachShowThePresentersScreenThroughEveryChange) {
    const QStringList options{QStringLiteral("--geometry"), QStringLiteral("960x540+0+0")};
    Sharing sharing({}, options);
    ASSERT_TRUE(sharing.a.isRunning() && sharing.b.isRunning());
    X11PatternWindow background(sharing.a.displayName(), QRect(64, 64, 640, 384));
    ASSERT_TRUE(background.isShown());
    ASSERT_TRUE(sharing.ok) << sharing.failure().toStdString();
    ASSERT_TRUE(sharing.addViewer(options)) << sharing.failure().toStdString();
    ToolProcess* first = sharing.viewer.get();
    ToolProcess* second = sharing.second.get();
    const auto bothEqual = [&](const char* step) {
        // Each viewer pulls on its own; whichever pulled first, both end with A's screen.
        EXPECT_EQ(sharing.differencesUntilEqual(kPictureMs, first), 0)
            << step << ", first viewer" << sharing.failure().toStdString();
        EXPECT_EQ(sharing.differencesUntilEqual(kPictureMs, second), 0)
            << step << ", second viewer" << sharing.failure().toStdString();
    };
    bothEqual("joined");
    {
        X11PatternWindow drawn(sharing.a.displayName(), QRect(900, 520, 256, 192));
        ASSERT_TRUE(drawn.isShown());
        bothEqual("drawn");
        drawn.move(QPoint(1216, 704));
        bothEqual("moved");
    }
    bothEqual("closed");

    // Text typed into a terminal on A, where the terminal program is installed.
    QProcess terminal;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), sharing.a.displayName());
    terminal.setProcessEnvironment(environment);
    terminal.start(QStringLiteral("xterm"),
                   {QStringLiteral("-geometry"), QStringLiteral("40x4+200+600"),
                    QStringLiteral("-e"), QStringLiteral("cat")});
    if (terminal.waitForStarted(5000)) {
        X11Client screenA(sharing.a.displayName());
        QThread::msleep(1000);
        screenA.movePointer(300, 640);
        for (const QString& letter : {QStringLiteral("h"), QStringLiteral("i"), QStringLiteral("x")})
            screenA.type({}, letter);
        bothEqual("typed");
        terminal.kill();
        terminal.waitForFinished(5000);
        bothEqual("terminal closed");
    }
}
