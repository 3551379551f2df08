// The presenter's pointer in the viewer window: the shape cache and its placeholder, the shape
// requests that reach the presenter through the loopback session server, the drawing and its
// repaint rectangle, the system pointer over the picture, and the window's bounded wait for its
// leave on destruction.
#include "resources/resources.h"
#include "runtime/datetime.h"
#include "session/moduleenvelope.h"
#include "session/veskcursor.h"
#include "tests/support/logcapture.h"
#include "tests/support/viewerfixture.h"
#include "tests/viewer/viewertesting.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using viewertest::StandaloneViewer;

namespace {

const QColor kPicture(64, 64, 64);

// A solid shape in its wire form.
QByteArray shapeBytes(int w, int h, int hotX, int hotY, QColor colour = Qt::red) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    VeskCursor cursor(&image, hotX, hotY);
    QByteArray bytes;
    cursor.serialize(bytes);
    return bytes;
}

QImage defaultPointer() {
    return QImage(QStringLiteral(":/images/default_cursor.png")).convertToFormat(QImage::Format_ARGB32);
}

// The window with a plain screen of the size, in the given window size and mode.
void giveScreen(ViewerDlg& viewer, QSize screen, QSize window, bool fit) {
    viewer.resize(window);
    viewer.onScreenDimension(screen.width(), screen.height());
    VideoFrame frame;
    frame.pixels.setCount(screen.width() * screen.height());
    frame.width = screen.width();
    frame.height = screen.height();
    frame.clear(kPicture.rgb() & 0xFFFFFF);
    viewer.onBoxDecoded(&frame, 0, 0, screen.width(), screen.height());
    viewer.onUpdateBitmap();
    viewer.zoom(fit, -1, -1);
    viewer.resize(window);
}

QImage rendered(ViewerDlg& viewer) {
    QImage image(viewer.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    viewer.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// How many pixels of the area are (close to) the colour.
int countColour(const QImage& image, const QRect& area, QColor colour, int tolerance = 8) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!image.rect().contains(x, y))
                continue;
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= tolerance &&
                std::abs(c.green() - colour.green()) <= tolerance &&
                std::abs(c.blue() - colour.blue()) <= tolerance)
                ++n;
        }
    return n;
}

// The window without a session; its remote control is the communicator's flag.
class PointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::init();
        communicator.setView(&viewer);
        const QImage pointer = defaultPointer();
        viewer.setMousePointer(&pointer, nullptr);
    }
    void TearDown() override { viewer.communicator = nullptr; }

    void cacheShape(unsigned long id, const QByteArray& bytes) {
        QByteArray copy = bytes;
        viewer.onMouseCursor(id, reinterpret_cast<unsigned char*>(copy.data()), copy.size());
    }

    ViewerCommunicator communicator;
    StandaloneViewer viewer;
};

TEST_F(PointerTest, APointerMovingTenPixelsRepaintsBothShapesWithTheirMargin) {
    giveScreen(viewer, QSize(640, 480), QSize(640, 480), false);
    ASSERT_EQ(viewer.drawOffset(), QPoint(0, 0));
    viewer.onPresenterInfo(7, false);
    cacheShape(5, shapeBytes(16, 16, 0, 0));
    viewer.onMousePos(100, 100, 5, false);
    rendered(viewer);  // drawing gives the tracker the shape's size and hot spot
    viewer.onMousePos(110, 100, 5, false);
    EXPECT_EQ(viewer.mouseRedrawRect(viewer.remotePointer()), QRect(QPoint(90, 90), QPoint(127, 117)));
}

TEST_F(PointerTest, APointerIsDrawnUpToTheScreensRightAndBottomEdgesButNotBeyond) {
    // One to one in a larger window: the screen is centred, the margin is background.
    giveScreen(viewer, QSize(320, 200), QSize(480, 300), false);
    viewer.calcDrawOffset();
    ASSERT_EQ(viewer.drawOffset(), QPoint(-80, -50));
    viewer.onPresenterInfo(7, false);
    cacheShape(5, shapeBytes(8, 8, 0, 0));
    struct Case {
        QPoint at;
        bool drawn;
    } cases[] = {{{320, 10}, true}, {{321, 10}, false}, {{10, 200}, true}, {{10, 201}, false},
                 {{-1, 10}, false}, {{10, -1}, false}, {{0, 0}, true}};
    for (const Case& c : cases) {
        viewer.onMousePos(c.at.x(), c.at.y(), 5, false);
        const QImage shot = rendered(viewer);
        const QRect shape(c.at + QPoint(80, 50), QSize(8, 8));
        EXPECT_EQ(countColour(shot, shape, Qt::red) == 64, c.drawn) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(PointerTest, InFitModeAtHalfScaleTheShapeAndItsHotSpotAreHalved) {
    giveScreen(viewer, QSize(640, 400), QSize(320, 200), true);
    ASSERT_TRUE(viewer.isFitMode());
    ASSERT_EQ(viewer.stretchedSize(), QSize(320, 200));
    viewer.onPresenterInfo(7, false);
    cacheShape(9, shapeBytes(32, 32, 8, 8));
    viewer.onMousePos(100, 100, 9, false);
    const QImage shot = rendered(viewer);
    // Hot spot (8, 8) halved to (4, 4) at the window point (50, 50): the shape covers 46..61.
    EXPECT_EQ(countColour(shot, QRect(47, 47, 14, 14), Qt::red, 20), 14 * 14);
    EXPECT_EQ(countColour(shot, QRect(40, 40, 30, 30), Qt::red, 60), 16 * 16);
    EXPECT_EQ(shot.pixelColor(44, 44), kPicture);
    EXPECT_EQ(shot.pixelColor(63, 63), kPicture);
}

TEST_F(PointerTest, IdZeroActivatesNoShapeDrawsNothingAndKeepsTheArrow) {
    giveScreen(viewer, QSize(320, 200), QSize(320, 200), false);
    viewer.onPresenterInfo(7, false);
    cacheShape(5, shapeBytes(8, 8, 0, 0));
    viewer.onMousePos(50, 50, 5, false);
    ASSERT_EQ(countColour(rendered(viewer), QRect(50, 50, 8, 8), Qt::red), 64);

    communicator.setRemoteControlActive(true);
    QSignalSpy repaints(&viewer, &ViewerDlg::redrawMouse);
    viewer.onMousePos(50, 50, 0, false);
    EXPECT_EQ(viewer.cursors().getLastActivatedCursor(), 0u);
    EXPECT_EQ(repaints.count(), 1) << "the old shape is cleared";
    EXPECT_EQ(countColour(rendered(viewer), viewer.rect(), Qt::red), 0);
    viewer.checkLocalCursor(50, 50);
    EXPECT_EQ(viewer.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PointerTest, WithoutAPresenterAnUnknownShapeIsNeitherCachedNorRepainted) {
    giveScreen(viewer, QSize(320, 200), QSize(320, 200), false);
    QSignalSpy repaints(&viewer, &ViewerDlg::redrawMouse);
    QSignalSpy systemPointer(&viewer, &ViewerDlg::setWndMouseCursor);
    viewer.onMousePos(40, 40, 0x77, false);
    EXPECT_EQ(viewer.cursors().getLastActivatedCursor(), 0x77u);
    EXPECT_FALSE(viewer.cursors().getCursor(0x77));
    EXPECT_EQ(repaints.count(), 0);
    EXPECT_EQ(systemPointer.count(), 1);
    EXPECT_EQ(viewer.remotePointer().x.load(), 40);
    // The id stays active: later moves are ordinary moves, with nothing to draw.
    viewer.onMousePos(60, 40, 0x77, false);
    EXPECT_EQ(repaints.count(), 1);
    EXPECT_FALSE(viewer.cursors().getCursor(0x77));
    EXPECT_EQ(countColour(rendered(viewer), viewer.rect(), Qt::red), 0);
}

TEST_F(PointerTest, TheSystemPointerIsHiddenOnlyOverThePictureDuringRemoteControl) {
    giveScreen(viewer, QSize(320, 200), QSize(480, 300), false);  // picture at (80, 50)
    viewer.onPresenterInfo(7, false);
    cacheShape(5, shapeBytes(8, 8, 0, 0));
    viewer.setCursor(Qt::CrossCursor);
    viewer.checkLocalCursor(10, 10);
    EXPECT_EQ(viewer.cursor().shape(), Qt::CrossCursor) << "only during remote control";
    emit viewer.setWndMouseCursor();
    EXPECT_EQ(viewer.cursor().shape(), Qt::ArrowCursor);

    communicator.setRemoteControlActive(true);
    struct Case {
        QPoint remote;
        Qt::CursorShape shape;
    } cases[] = {{{0, 0}, Qt::BlankCursor},     {{160, 100}, Qt::BlankCursor},
                 {{320, 200}, Qt::BlankCursor}, {{321, 100}, Qt::ArrowCursor},
                 {{100, 201}, Qt::ArrowCursor}, {{-1, 100}, Qt::ArrowCursor},
                 {{100, -1}, Qt::ArrowCursor}};
    for (const Case& c : cases) {
        viewer.checkLocalCursor(c.remote.x(), c.remote.y());
        EXPECT_EQ(viewer.cursor().shape(), c.shape) << c.remote.x() << "," << c.remote.y();
    }
    // The slot looks at the local pointer.
    viewer.localPointer().x = 100;
    viewer.localPointer().y = 100;
    emit viewer.setWndMouseCursor();
    EXPECT_EQ(viewer.cursor().shape(), Qt::BlankCursor);
    viewer.localPointer().x = -40;
    emit viewer.setWndMouseCursor();
    EXPECT_EQ(viewer.cursor().shape(), Qt::ArrowCursor);
}

// During remote control the viewer's own mouse, tracked by the window's input, is drawn with the
// presenter's shape while the presenter's pointer moves because of that input.
TEST_F(PointerTest, RecentInputDrawsTheLocalPointerWithThePresentersShape) {
    giveScreen(viewer, QSize(320, 200), QSize(480, 300), false);  // picture at (80, 50)
    viewer.onPresenterInfo(7, false);
    cacheShape(5, shapeBytes(8, 8, 0, 0));
    viewer.onMousePos(10, 10, 5, false);
    EXPECT_TRUE(viewer.isRemoteMouseDisplayEnabled());

    communicator.setRemoteControlActive(true);
    viewer.onRemoteControlStarted();
    // As the pause timer does during remote control: moves without a button reach the window.
    viewer.setAttribute(Qt::WA_MouseTracking, true);
    EXPECT_FALSE(viewer.isRemoteMouseDisplayEnabled());
    EXPECT_EQ(viewer.localPointer().cursorId.load(), 5u);

    QMouseEvent move(QEvent::MouseMove, QPointF(80 + 200, 50 + 150), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&viewer, &move);
    EXPECT_EQ(QPoint(viewer.localPointer().x, viewer.localPointer().y), QPoint(200, 150));
    EXPECT_EQ(viewer.cursor().shape(), Qt::BlankCursor);

    viewer.onMousePos(20, 10, 5, true);
    EXPECT_FALSE(viewer.isRemoteMouseDisplayEnabled());
    QImage shot = rendered(viewer);
    EXPECT_EQ(countColour(shot, QRect(280, 200, 8, 8), Qt::red), 64) << "the viewer's own place";
    EXPECT_EQ(countColour(shot, QRect(100, 60, 8, 8), Qt::red), 0);

    viewer.onMousePos(30, 10, 5, false);
    EXPECT_TRUE(viewer.isRemoteMouseDisplayEnabled());
    shot = rendered(viewer);
    EXPECT_EQ(countColour(shot, QRect(110, 60, 8, 8), Qt::red), 64) << "the presenter's place";

    // Into the margin: the arrow again.
    QMouseEvent out(QEvent::MouseMove, QPointF(20, 20), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&viewer, &out);
    EXPECT_EQ(viewer.cursor().shape(), Qt::ArrowCursor);

    viewer.onRemoteControlStopped();
    EXPECT_TRUE(viewer.isRemoteMouseDisplayEnabled());
    // Outside remote control the presenter's pointer is drawn whatever moved it.
    communicator.setRemoteControlActive(false);
    viewer.onMousePos(40, 10, 5, true);
    EXPECT_TRUE(viewer.isRemoteMouseDisplayEnabled());
}

TEST_F(PointerTest, AReceivedShapeIsLoggedAndANewScreenForgetsEveryShape) {
    LogCapture log;
    cacheShape(0x2A, shapeBytes(4, 4, 1, 3));
    EXPECT_TRUE(log.contains(QStringLiteral("Mouse cursor received and cached: 002a")));
    EXPECT_EQ(viewer.cursors().getLastActivatedCursor(), 0x2Au);
    EXPECT_EQ(viewer.localPointer().cursorId.load(), 0x2Au);
    EXPECT_EQ(viewer.remotePointer().hotspotY.load(), 3);
    // A malformed shape leaves the cache as it was.
    unsigned char broken[5] = {2, 0, 4, 0, 4};
    viewer.onMouseCursor(0x2B, broken, sizeof broken);
    EXPECT_FALSE(viewer.cursors().getCursor(0x2B));
    viewer.onScreenReset();
    EXPECT_FALSE(viewer.cursors().getCursor(0x2A));
    EXPECT_EQ(viewer.cursors().getLastActivatedCursor(), 0u);
}

// ---- With a session: the shape requests reach the presenter ----

class PointerSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::init();
        viewer = std::make_unique<StandaloneViewer>();
        viewer->communicator = &f.communicator;
        const QImage pointer = defaultPointer();
        viewer->setMousePointer(&pointer, nullptr);
        viewer->setClock([this] { return DateTime::monotonicMillis() + clockOffset; });
        giveScreen(*viewer, QSize(640, 480), QSize(640, 480), false);
    }
    void TearDown() override {
        if (viewer)
            viewer->communicator = nullptr;
    }

    // The shape ids the viewer asked the presenter for, in order, once `n` requests arrived.
    std::vector<unsigned int> requested(int n) {
        EXPECT_TRUE(f.waitSent(SessionServer::CONTROL, CMD_MODULE_MESSAGE, n, 10000));
        std::vector<unsigned int> ids;
        for (const QByteArray& packet : f.sent(SessionServer::CONTROL, CMD_MODULE_MESSAGE)) {
            ModuleEnvelope envelope;
            const auto* bytes = reinterpret_cast<const unsigned char*>(packet.constData());
            if (!envelope.parse(bytes, packet.size()) || envelope.code != REQ_MOUSE_CURSOR)
                continue;
            EXPECT_EQ(envelope.sender, f.viewerId);
            EXPECT_EQ(envelope.payloadLength, 4);
            if (envelope.payloadLength == 4)
                ids.push_back(ControlEvent::readWord(envelope.payload));
        }
        return ids;
    }

    ViewerFixture f;
    std::unique_ptr<StandaloneViewer> viewer;
    qint64 clockOffset = 0;
};

TEST_F(PointerSessionTest, AnUnknownShapeIsAskedOfThePresenterAndShownAsThePlaceholder) {
    const unsigned int A = 0x12345678u;
    viewer->onPresenterInfo(f.presenterId, false);
    viewer->onMousePos(100, 100, A, false);
    EXPECT_EQ(requested(1), std::vector<unsigned int>{A});
    // The payload is the id, most significant byte first, and it reaches the presenter.
    const QByteArray packet = f.sent(SessionServer::CONTROL, CMD_MODULE_MESSAGE).front();
    EXPECT_EQ(packet.right(4), QByteArray("\x12\x34\x56\x78", 4));
    EXPECT_TRUE(f.presenter.listener.waitFor(
        QStringLiteral("onSysModuleMessage %1 224 4").arg(f.viewerId)));

    const QSharedPointer<VeskCursor> placeholder = viewer->cursors().getCursor(A);
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(QPoint(placeholder->getHotX(), placeholder->getHotY()), QPoint(2, 2));
    EXPECT_EQ(QPoint(viewer->remotePointer().hotspotX, viewer->remotePointer().hotspotY), QPoint(2, 2));
    // The default image, its hot spot on the presenter's pointer position.
    const QImage image = defaultPointer();
    const QImage shot = rendered(*viewer);
    int opaque = 0, matching = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 255)
                continue;
            ++opaque;
            if ((shot.pixel(98 + x, 98 + y) & 0xFFFFFF) == (image.pixel(x, y) & 0xFFFFFF))
                ++matching;
        }
    EXPECT_GT(opaque, 30);
    EXPECT_EQ(matching, opaque);

    // The answer replaces the placeholder.
    QByteArray answer = shapeBytes(16, 16, 0, 0);
    viewer->onMouseCursor(A, reinterpret_cast<unsigned char*>(answer.data()), answer.size());
    EXPECT_EQ(viewer->cursors().getCursor(A)->getWidth(), 16);
    EXPECT_FALSE(viewer->cursors().requestDue(A, DateTime::monotonicMillis() + 100000));
    EXPECT_EQ(countColour(rendered(*viewer), QRect(100, 100, 16, 16), Qt::red), 256);
}

// A placeholder is asked for again only when its id becomes active anew after its request time,
// never while the same id stays active.
TEST_F(PointerSessionTest, APlaceholderIsAskedForAgainOnlyWhenActivatedAnewAfterTwoSeconds) {
    const unsigned int A = 0xA1, B = 0xB2;
    viewer->onPresenterInfo(f.presenterId, false);
    viewer->onMousePos(10, 10, A, false);
    clockOffset = 5000;
    viewer->onMousePos(20, 10, A, false);  // the same id stays active: no request
    clockOffset = 0;
    viewer->onMousePos(30, 10, B, false);
    EXPECT_EQ(requested(2), (std::vector<unsigned int>{A, B}));
    clockOffset = -100000;
    viewer->onMousePos(40, 10, A, false);  // anew, but before its request time
    clockOffset = 2000;
    viewer->onMousePos(50, 10, B, false);  // anew and due
    viewer->onMousePos(60, 10, A, false);  // anew and due
    EXPECT_EQ(requested(4), (std::vector<unsigned int>{A, B, B, A}));
}

TEST_F(PointerSessionTest, NothingIsAskedWhileThePresenterIsUnknown) {
    viewer->onMousePos(10, 10, 0xC3, false);
    viewer->onMousePos(20, 10, 0xC3, false);
    viewer->onPresenterInfo(f.presenterId, false);
    viewer->onMousePos(30, 10, 0xD4, false);
    EXPECT_EQ(requested(1), std::vector<unsigned int>{0xD4});
    EXPECT_EQ(f.sent(SessionServer::CONTROL, CMD_MODULE_MESSAGE).size(), 1u);
}

// A left click outside remote control tells the others where the viewer clicked, on the picture.
TEST_F(PointerSessionTest, ALeftClickWithoutRemoteControlSendsAClickNoticeAtTheRemotePoint) {
    viewer->zoom(false, -1, -1);
    viewer->horizontalBar()->setValue(0);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(120, 45), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewer.get(), &press);
    ASSERT_TRUE(f.waitSent(SessionServer::CONTROL, NOTIFY_VIEWER_CLICK));
    EXPECT_TRUE(f.sent(SessionServer::CONTROL, NOTIFY_VIEWER_CLICK).front().startsWith(
        QByteArray("\x42" "120\0" "45\0", 8)));
    // Under remote control the click is the presenter's input, not a notice.
    f.communicator.setRemoteControlActive(true);
    QCoreApplication::sendEvent(viewer.get(), &press);
    f.communicator.setRemoteControlActive(false);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(10, 10), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(viewer.get(), &right);
    QMouseEvent second(QEvent::MouseButtonPress, QPointF(7, 8), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(viewer.get(), &second);
    ASSERT_TRUE(f.waitSent(SessionServer::CONTROL, NOTIFY_VIEWER_CLICK, 2));
    const auto notices = f.sent(SessionServer::CONTROL, NOTIFY_VIEWER_CLICK);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_TRUE(notices[1].startsWith(QByteArray("\x42" "7\0" "8\0", 5)));
}

// ---- Leaving on destruction ----

TEST_F(PointerSessionTest, DestroyingTheWindowLeavesTheSessionAndWaitsForTheServersAnswer) {
    LogCapture log;
    viewer.reset();
    EXPECT_EQ(f.sent(SessionServer::CONTROL, REQ_PARTICIPANT_LEAVE).size(), 1u);
    EXPECT_FALSE(f.communicator.isConnected());
    EXPECT_FALSE(log.contains(QStringLiteral("the leave was not confirmed")));
}

TEST_F(PointerSessionTest, ASilentServerHoldsTheWindowsDestructionOnlyForItsBound) {
    f.server.setAnswerLeaves(false);
    LogCapture log;
    const qint64 start = DateTime::monotonicMillis();
    viewer.reset();
    const qint64 waited = DateTime::monotonicMillis() - start;
    EXPECT_GE(waited, ViewerDlg::kLeaveWaitMs);
    EXPECT_TRUE(f.communicator.isConnected()) << "the server never confirmed";
    EXPECT_TRUE(log.contains(QStringLiteral("ViewerDlg::onDestroy: the leave was not confirmed in time")));
    EXPECT_TRUE(f.waitSent(SessionServer::CONTROL, REQ_PARTICIPANT_LEAVE));
}

} // namespace
