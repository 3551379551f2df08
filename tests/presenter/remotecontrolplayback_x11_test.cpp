// Remote-control batches played into a real X server (an Xvfb of this program's own) through
// XTest, received by a probe window.
#include "presenter/desktopmonitor.h"
#include "presenter/remotecontrolplayer.h"
#include "session/pdata.h"
#include "tests/presenter/controlrecords.h"
#include "viewer/controlevent.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QThread>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The input a window receives, one readable line an event.
class ProbeWindow : public QWidget {
public:
    ProbeWindow() {
        setObjectName(QStringLiteral("m_probe"));
        setMouseTracking(true);
        setGeometry(0, 0, 800, 600);
    }

    std::vector<QString> lines;

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        lines.push_back(QStringLiteral("move %1,%2").arg(event->x()).arg(event->y()));
    }
    void mousePressEvent(QMouseEvent* event) override { mouse("press", event); }
    void mouseReleaseEvent(QMouseEvent* event) override { mouse("release", event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { mouse("double", event); }
    void wheelEvent(QWheelEvent* event) override {
        lines.push_back(QStringLiteral("wheel %1").arg(event->angleDelta().y()));
    }
    void keyPressEvent(QKeyEvent* event) override { key("key", event); }
    void keyReleaseEvent(QKeyEvent* event) override { key("key up", event); }

private:
    void mouse(const char* what, QMouseEvent* event) {
        lines.push_back(QStringLiteral("%1 %2 %3,%4")
                            .arg(QLatin1String(what))
                            .arg(int(event->button()))
                            .arg(event->x())
                            .arg(event->y()));
    }
    void key(const char* what, QKeyEvent* event) {
        if (event->key() == Qt::Key_Control || event->key() == Qt::Key_NumLock)
            return;  // the modifiers held around a key are seen through the key's own state
        QString text = event->text();
        if (text.size() == 1 && text[0].unicode() < 32)
            text = QStringLiteral("^%1").arg(QChar(text[0].unicode() + 64));
        lines.push_back(QStringLiteral("%1 %2%3")
                            .arg(QLatin1String(what), text)
                            .arg(event->modifiers() & Qt::ControlModifier ? " ctrl" : ""));
    }
};

class PlaybackX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server";
        probe.show();
        ASSERT_TRUE(waitFor([this] { return probe.windowHandle() && probe.windowHandle()->isExposed(); }));
        // No window manager here: the probe takes the focus itself, and the pointer is put over
        // it so that the first move is a move inside it.
        probe.activateWindow();
        ASSERT_TRUE(waitFor([this] { return QGuiApplication::focusWindow() == probe.windowHandle(); }));
        QCursor::setPos(400, 300);
        settle();
        probe.lines.clear();
        player = std::make_unique<RemoteControlPlayer>();
    }

    // Plays a batch and gives back what the probe received within a quarter second.
    std::vector<QString> play(const std::vector<ControlEvent>& records, int zoom = 100) {
        probe.lines.clear();
        player->playEvents(batchOf(records), zoom);
        settle();
        return probe.lines;
    }
    // Plays a batch and gives back what the probe received once `received` holds of it (the
    // batch's last event has come), which on a loaded machine may take a while.
    std::vector<QString> play(const std::vector<ControlEvent>& records, int zoom,
                              const std::function<bool(const std::vector<QString>&)>& received) {
        probe.lines.clear();
        player->playEvents(batchOf(records), zoom);
        waitFor([&] { return received(probe.lines); });
        return probe.lines;
    }
    // Whether the lines end with `last`.
    static std::function<bool(const std::vector<QString>&)> endsWith(const QString& last) {
        return [last](const std::vector<QString>& lines) { return !lines.empty() && lines.back() == last; };
    }

    // Lets every event the server has sent reach the probe.
    static void settle(int millis = 250) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < millis) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
    }

    static bool waitFor(const std::function<bool()>& condition) {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > 60000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        return true;
    }

    ProbeWindow probe;
    std::unique_ptr<RemoteControlPlayer> player;
};

}  // namespace

TEST_F(PlaybackX11Test, PointerRecordsLandAtTheirMappedPoints) {
    EXPECT_EQ(play({at(512, 100, 120)}, 100, endsWith("move 100,120")),
              std::vector<QString>{"move 100,120"});
    EXPECT_EQ(QCursor::pos(), QPoint(100, 120));

    // Zoom 50: the viewer's (100, 55) is the presenter's (200, 110).
    const auto click = play({at(513, 100, 55), at(514, 100, 55)}, 50, endsWith("release 1 200,110"));
    ASSERT_GE(click.size(), 2u);
    EXPECT_EQ(click[click.size() - 2], "press 1 200,110");
    EXPECT_EQ(click.back(), "release 1 200,110");
    EXPECT_EQ(QCursor::pos(), QPoint(200, 110));

    const auto right = play({at(516, 300, 310), at(517, 300, 310)}, 100, endsWith("release 2 300,310"));
    ASSERT_GE(right.size(), 2u);
    EXPECT_EQ(right.back(), "release 2 300,310");

    // A double click as the viewer's window reports it: press, release, double click, release.
    settle(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    const auto buttonsOf = [](const std::vector<QString>& lines) {
        std::vector<QString> buttons;
        for (const QString& line : lines)
            if (!line.startsWith(QLatin1String("move")))
                buttons.push_back(line);
        return buttons;
    };
    const auto twice =
        play({at(513, 150, 160), at(514, 150, 160), at(515, 150, 160), at(514, 150, 160)}, 100,
             [&](const std::vector<QString>& lines) { return buttonsOf(lines).size() >= 4; });
    const std::vector<QString> buttons = buttonsOf(twice);
    EXPECT_EQ(buttons, (std::vector<QString>{"press 1 150,160", "release 1 150,160",
                                             "double 1 150,160", "release 1 150,160"}));
}

TEST_F(PlaybackX11Test, TheWheelTurnsWithoutMovingThePointer) {
    play({at(512, 250, 260)});
    EXPECT_EQ(play({wheelRecord(120, 0, 0), wheelRecord(-240, 0, 0), wheelRecord(60, 0, 0),
                    wheelRecord(60, 0, 0)}),
              (std::vector<QString>{"wheel 120", "wheel -120", "wheel -120", "wheel 120"}));
    EXPECT_EQ(QCursor::pos(), QPoint(250, 260));
    EXPECT_EQ(play({at(522, 10, 10)}), std::vector<QString>{}) << "another button posts nothing";
}

TEST_F(PlaybackX11Test, CtrlCAndAKeypadDigitAreTyped) {
    EXPECT_EQ(play({keyRecord(256, 17), keyRecord(256, 67), keyRecord(257, 67), keyRecord(257, 17)}),
              (std::vector<QString>{"key ^C ctrl", "key up c"}));
    EXPECT_EQ(QGuiApplication::queryKeyboardModifiers(), Qt::NoModifier)
        << "no modifier is left down between batches";

    EXPECT_EQ(play({keyRecord(256, 97), keyRecord(257, 97)}),
              (std::vector<QString>{"key 1", "key up 1"}))
        << "keypad 1 types a digit with NumLock off";
}

TEST_F(PlaybackX11Test, AReleasedControlNoLongerAppliesToLaterKeys) {
    // The viewer's Control key-up never arrives.
    EXPECT_EQ(play({keyRecord(256, 17)}), std::vector<QString>{});
    EXPECT_EQ(QGuiApplication::queryKeyboardModifiers(), Qt::NoModifier);
    player->releaseSpecialKeys();
    EXPECT_EQ(play({keyRecord(256, 67), keyRecord(257, 67)}),
              (std::vector<QString>{"key c", "key up c"}));
}
