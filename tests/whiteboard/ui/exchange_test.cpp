// What a viewer's overlay sends and what the presenter's overlay makes of it: the conversion to
// the presenter's screen, erasing, the pointer loop, and records that must change nothing.
#include "tests/whiteboard/ui/overlaytesting.h"
#include "whiteboard/gpointer.h"
#include "whiteboard/gshapes.h"

#include <QScrollBar>

using namespace overlaytest;

namespace {

// The colour lineRecord gives every line, as the presenter's picture should show it.
const QRgb kRed = qRgb(255, 0, 0);

// The viewer's records collect in sent, and deliver replays them into a second overlay standing
// for the presenter.
class Exchange : public OverlayTest {
protected:
    // A presenter overlay beside the viewer's, drawing records with the same services.
    LayeredWindow& presenterOverlay(QSize picture = QSize()) {
        // Each call replaces any earlier presenter overlay; a default QSize is invalid, so the
        // picture size is then not set.
        presenterSide = std::make_unique<LayeredWindow>(true, &owner, Qt::black);
        if (picture.isValid())
            presenterSide->onSizeChanged(picture.width(), picture.height());
        return *presenterSide;
    }
    // Hands the records sent so far to the presenter's overlay, answering as the session would.
    void deliver() {
        // The swap empties sent before replaying, so the acknowledgements the presenter sends back
        // land in a fresh sent and are not replayed.
        std::vector<Sent> records;
        records.swap(sent);
        for (const Sent& s : records) {
            // Only code 73 is replayed; acknowledgements use 74. Each payload is copied into its
            // own buffer of exact size, and that buffer is moved into the receiver, which owns it
            // from then on.
            ASSERT_EQ(s.code, 73);
            auto copy = std::make_unique<unsigned char[]>(s.payload.size());
            std::copy(s.payload.begin(), s.payload.end(), copy.get());
            presenterSide->onViewerGObjectReceived(std::move(copy),
                                                   static_cast<int>(s.payload.size()), VIEWER_ID);
        }
    }
    QImage presenterImage() const {
        QImage out;
        presenterSide->getMainImage(out);
        return out;
    }
    // For any two-point record, the words at offsets 4 and 8 are the start, right after the type
    // id; endOf reads the words at 12 and 16.
    static QPoint startOf(const Bytes& record) {
        return QPoint(GObject::byteArrToInt32(record.data(), 4, false),
                      GObject::byteArrToInt32(record.data(), 8, false));
    }
    static QPoint endOf(const Bytes& record) {
        return QPoint(GObject::byteArrToInt32(record.data(), 12, false),
                      GObject::byteArrToInt32(record.data(), 16, false));
    }
    static Bytes lineRecord(QPoint from, QPoint to, int pen = 3) {
        GLine line;
        line.startPoint = from;
        line.endPoint = to;
        line.penWidth = pen;
        line.color = Qt::red;
        ByteArray out;
        line.serialize(out);
        return bytesOf(out);
    }
    // A pointer record with a chosen sender id, used to tell that id apart from the id a record is
    // delivered with.
    static Bytes pointerRecord(QPoint at, int sender) {
        GPointer pointer;
        pointer.startPoint = at;
        pointer.senderId = sender;
        ByteArray out;
        pointer.serialize(out);
        return bytesOf(out);
    }
    void TearDown() override {
        // The presenter overlay is destroyed before the fixture's own teardown, since it was made
        // with &owner.
        presenterSide.reset();
        OverlayTest::TearDown();
    }
    std::unique_ptr<LayeredWindow> presenterSide;
};

TEST_F(Exchange, AViewersLineReachesThePresentersPictureInItsScreenPixels) {
    struct Case {
        const char* name;
        View view;
        QPoint start, end;
    };
    // Fit shows 1920 x 1080 in 960 x 600, so fx = 2.0 and fy = 1.8; the drag (100, 50) to (300,
    // 250) becomes (200, 90) to (600, 450). At 1:1, the scroll adds 40 to x.
    for (const Case& c : {Case{"fit, fx 2.0, fy 1.8", View::FreeFit, {200, 90}, {600, 450}},
                          Case{"1:1 scrolled by (40, 0)", View::OneToOne, {140, 50}, {340, 250}}}) {
        SCOPED_TRACE(c.name);
        showViewer(QRect(50, 50, 960, 600), QSize(1920, 1080), c.view);
        if (c.view == View::OneToOne) {
            viewer.horizontalBar()->setValue(40);
            viewer.verticalBar()->setValue(0);
        }
        LayeredWindow& window = make(false);
        window.setUsedTool(1);
        drag(QPoint(100, 50), QPoint(300, 250));
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].to, PRESENTER_ID);
        EXPECT_EQ(startOf(sent[0].payload), c.start);
        EXPECT_EQ(endOf(sent[0].payload), c.end);
        // The viewer keeps nothing once the object is sent.
        EXPECT_EQ(countPainted(mainImage()), 0);

        // handed is cleared so that only images handed out by the presenter overlay count.
        handed.clear();
        presenterOverlay(QSize(1920, 1080));
        deliver();
        // The midpoint is (400, 270) in the fit case, so red there shows the line was drawn in the
        // presenter's pixels.
        const QPoint middle = (c.start + c.end) / 2;
        EXPECT_EQ(presenterImage().pixel(middle), kRed);
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_EQ(handed[0], presenterImage());
    }
}

TEST_F(Exchange, AViewersEraserStrokeAndEraseAllClearThePresentersPicture) {
    showViewer(QRect(50, 50, 960, 540), QSize(960, 540), View::OneToOne);
    // The presenter first draws its own stroke from (0, 0) to (400, 300), so there is black paint
    // for the viewer's eraser to remove.
    LayeredWindow& presenter = presenterOverlay(QSize(960, 540));
    presenter.setUsedTool(4);
    QMouseEvent pressAt(QEvent::MouseButtonPress, QPoint(0, 0), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&presenter, &pressAt);
    QMouseEvent moveTo(QEvent::MouseMove, QPoint(400, 300), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(&presenter, &moveTo);
    QMouseEvent releaseAt(QEvent::MouseButtonRelease, QPoint(400, 300), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&presenter, &releaseAt);
    ASSERT_EQ(presenterImage().pixel(100, 100), qRgb(0, 0, 0));

    LayeredWindow& window = make(false);
    window.setUsedTool(12);
    press(QPoint(50, 100));
    // The viewer sees its eraser in grey.
    EXPECT_EQ(window.getWorkImage().pixel(50, 100), LayeredWindow::ERASER_GREY.rgba());
    move(QPoint(200, 100));
    release(QPoint(200, 100));
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& record = sent[0].payload;
    // Red, green, blue and alpha all 0.
    EXPECT_EQ(hex(Bytes(record.end() - 16, record.end())), "00000000 00000000 00000000 00000000");
    handed.clear();
    deliver();
    // (120, 100) lies on the erased segment from (50, 100) to (200, 100) and becomes fully
    // transparent, while (120, 200) is off it and stays black.
    EXPECT_EQ(presenterImage().pixel(120, 100), 0u);
    EXPECT_EQ(presenterImage().pixel(120, 200), qRgb(0, 0, 0));
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].pixel(120, 100), 0u);

    // Choosing erase-all on the viewer sends its record at once; delivering it clears every
    // painted pixel and hands out a null image.
    window.setUsedTool(13);
    deliver();
    EXPECT_EQ(countPainted(presenterImage()), 0);
    EXPECT_TRUE(handed.back().isNull());
}

TEST_F(Exchange, ConvertedPointsLandWhereTheViewerWindowShowsThem) {
    struct Case {
        const char* name;
        QSize window;
        bool fullScreen;
    };
    for (const Case& c : {Case{"windowed fit", {960, 540}, false},
                          Case{"windowed fit, other proportions", {1000, 700}, false},
                          Case{"letterboxed full screen", {1680, 1050}, true}}) {
        SCOPED_TRACE(c.name);
        // Each point is clicked with the pointer tool, and the sent start is compared with the
        // viewer's own draw2screenCoords, allowing one pixel for rounding.
        showViewer(QRect(QPoint(0, 0), c.window), QSize(1920, 1080), View::Fit);
        if (c.fullScreen) {
            // In full screen the geometry is set after the state change and events are processed,
            // so the letterboxed layout is in place before the overlay is made.
            viewer.setWindowState(Qt::WindowFullScreen);
            viewer.setGeometry(QRect(QPoint(0, 0), c.window));
            QCoreApplication::processEvents();
        }
        viewer.resize(c.window);
        QCoreApplication::processEvents();
        LayeredWindow& window = make(false);
        window.setUsedTool(11);
        for (QPoint p : {QPoint(300, 200), QPoint(900, 500), QPoint(17, 90)}) {
            sent.clear();
            press(p);
            release(p);
            ASSERT_EQ(sent.size(), 1u);
            int x = p.x(), y = p.y();
            viewer.draw2screenCoords(x, y);
            const QPoint got = startOf(sent[0].payload);
            EXPECT_NEAR(got.x(), x, 1) << p.x() << "," << p.y();
            EXPECT_NEAR(got.y(), y, 1) << p.x() << "," << p.y();
        }
        viewer.setWindowState(Qt::WindowNoState);
    }
}

TEST_F(Exchange, ThePresenterUndoesHalvingAndZoomAndPlacesByTheCapturedScreen) {
    // The presenter reads records halved, corrects for a 50 percent zoom and places them by
    // captureOffset on the captured screen.
    retina = true;
    presenterZoom = 50;
    captureIndex = 1;
    captureOffset = QPoint(1280, 0);
    presenterOverlay(QSize(2560, 1024));
    receive(*presenterSide, lineRecord(QPoint(200, 90), QPoint(400, 90), 6));
    const QImage picture = presenterImage();
    // Halved to (100, 45), times 100 / 50, moved by (1280, 0); the pen halved to 3.
    EXPECT_EQ(picture.pixel(1481, 90), kRed);
    // The round cap reaches 1.5 pixels left of the start.
    EXPECT_EQ(picture.pixel(1477, 90), 0u);
    // The end (400, 90) maps to x 1680, so x 1600 is on the line, but row 88 is outside the
    // 3-pixel pen centred on y 90.
    EXPECT_EQ(picture.pixel(1600, 88), 0u);
    EXPECT_EQ(paintedBounds(picture).top(), 89);
}

TEST_F(Exchange, ThePointerTravelsOneRecordPerAcknowledgement) {
    showViewer(QRect(0, 0, 960, 540), QSize(960, 540), View::OneToOne);
    LayeredWindow& presenter = presenterOverlay(QSize(960, 540));
    LayeredWindow& window = make(false);
    window.setUsedTool(11);

    // A press sends one pointer record at once, type 11 (0000000b), with the viewer's id in the
    // word at offset 12.
    press(QPoint(100, 100));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(hex(Bytes(sent[0].payload.begin(), sent[0].payload.begin() + 4)), "0000000b");
    EXPECT_EQ(GObject::byteArrToInt32(sent[0].payload.data(), 12, false), VIEWER_ID);
    // A move only updates the latest place; nothing goes out until an acknowledgement.
    move(QPoint(300, 200));
    EXPECT_EQ(sent.size(), 1u) << "nothing goes out on a move";
    // Delivering the pointer brings back code 74 addressed to the viewer, and the presenter hands
    // out its pointer image.
    deliver();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, 74);
    EXPECT_EQ(sent[0].to, VIEWER_ID);
    ASSERT_FALSE(presenter.getPointerImage().isNull());
    EXPECT_EQ(handed.back(), presenter.getPointerImage());
    EXPECT_GT(countPainted(handed.back()), 0);

    // A stroke the presenter makes meanwhile shows at once, under the pointer.
    presenter.setUsedTool(1);
    QMouseEvent pressAt(QEvent::MouseButtonPress, QPoint(500, 400), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&presenter, &pressAt);
    QMouseEvent releaseAt(QEvent::MouseButtonRelease, QPoint(700, 400), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
    // The move is sent before the release built above it, so the stroke reaches (700, 400) before
    // the mouse lets go.
    QMouseEvent moveTo(QEvent::MouseMove, QPoint(700, 400), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(&presenter, &moveTo);
    QApplication::sendEvent(&presenter, &releaseAt);
    EXPECT_EQ(handed.back().pixel(600, 400), qRgb(0, 0, 0));
    EXPECT_EQ(handed.back(), presenter.getPointerImage());

    // Each acknowledgement: one record with the latest place.
    sent.clear();
    // onPointerNew plays the part of the acknowledgement reaching the viewer and sends one record
    // at the latest place, (300, 200) from the move.
    window.onPointerNew();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(startOf(sent[0].payload), QPoint(300, 200));
    deliver();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, 74);

    // The release: the next acknowledgement sends the pointer-gone record, which is not
    // acknowledged.
    sent.clear();
    // A release sends nothing itself; the pointer-gone record waits for the next acknowledgement.
    release(QPoint(300, 200));
    EXPECT_TRUE(sent.empty());
    window.onPointerNew();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(hex(sent[0].payload), "00000010 00000000 00000000 00000000");
    deliver();
    EXPECT_TRUE(sent.empty());
    // Pointer-gone clears the pointer image and hands out the plain picture, which still holds the
    // presenter's stroke.
    EXPECT_TRUE(presenter.getPointerImage().isNull());
    EXPECT_EQ(handed.back(), presenterImage());
    EXPECT_EQ(handed.back().pixel(600, 400), qRgb(0, 0, 0));
}

TEST_F(Exchange, TheAcknowledgementGoesToTheSenderNotToTheIdInTheRecord) {
    presenterOverlay(QSize(400, 300));
    // The record names 99 as its sender, yet the acknowledgement goes to VIEWER_ID, the id the
    // record arrived with.
    receive(*presenterSide, pointerRecord(QPoint(50, 50), 99));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].to, VIEWER_ID);
}

TEST_F(Exchange, RecordsThatMustChangeNothing) {
    struct Case {
        const char* name;
        Bytes record;
        int sender;
    };
    const Bytes line = lineRecord(QPoint(10, 10), QPoint(100, 100));
    // Three bytes cannot hold a type id. Types 12 and 14 are padded to 40 bytes, so length is not
    // what refuses them. Type 17 is past the last type, and id 99 has no drawing right.
    for (const Case& c : {Case{"three bytes", Bytes{0, 0, 0}, VIEWER_ID},
                          Case{"type 12", words({12}) + Bytes(36, 0), VIEWER_ID},
                          Case{"type 14", words({14}) + Bytes(36, 0), VIEWER_ID},
                          Case{"type 17", words({17}), VIEWER_ID},
                          Case{"a line from a participant without the right", line, 99},
                          Case{"erase all from a participant without the right", words({13}), 99},
                          Case{"a pointer from a participant without the right",
                               pointerRecord(QPoint(5, 5), 99), 99}}) {
        SCOPED_TRACE(c.name);
        handed.clear();
        sent.clear();
        presenterOverlay(QSize(400, 300));
        // Before each record the presenter draws its own stroke, so any change the record made,
        // above all erase-all, would show against before.
        presenterSide->setUsedTool(4);
        QMouseEvent pressAt(QEvent::MouseButtonPress, QPoint(0, 0), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(presenterSide.get(), &pressAt);
        QMouseEvent releaseAt(QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton,
                              Qt::NoButton, Qt::NoModifier);
        QMouseEvent moveTo(QEvent::MouseMove, QPoint(20, 20), Qt::NoButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(presenterSide.get(), &moveTo);
        QApplication::sendEvent(presenterSide.get(), &releaseAt);
        const QImage before = presenterImage();
        handed.clear();
        receive(*presenterSide, c.record, c.sender);
        EXPECT_EQ(presenterImage(), before);
        EXPECT_TRUE(handed.empty());
        EXPECT_TRUE(sent.empty());
        EXPECT_TRUE(presenterSide->getPointerImage().isNull());
    }
}

TEST_F(Exchange, APointerGoesWithItsViewer) {
    for (bool leaves : {true, false}) {
        SCOPED_TRACE(leaves ? "the viewer leaves" : "the viewer loses the right");
        // The drawing right is granted first, so the pointer record is accepted and its image
        // appears.
        owner.setDrawingAllowed(VIEWER_ID, true);
        presenterOverlay(QSize(400, 300));
        // Registering the overlay with owner lets a departure or a lost right reach it.
        owner.setLayeredWindow(presenterSide.get());
        receive(*presenterSide, pointerRecord(QPoint(100, 100), VIEWER_ID));
        ASSERT_FALSE(presenterSide->getPointerImage().isNull());
        // Another participant's departure leaves it.
        owner.onParticipantRemoved(VIEWER_ID + 1);
        ASSERT_FALSE(presenterSide->getPointerImage().isNull());
        if (leaves)
            owner.onParticipantRemoved(VIEWER_ID);
        else
            owner.setDrawingAllowed(VIEWER_ID, false);
        EXPECT_TRUE(presenterSide->getPointerImage().isNull());
        // The last image handed out after the pointer goes has no painted pixels.
        EXPECT_EQ(countPainted(handed.back()), 0);
    }
}

} // namespace
