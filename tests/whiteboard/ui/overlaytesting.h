/*
 * Sets up a drawing overlay whose controller services are lambdas reading this class's fields at
 * call time, so a test can change a zoom, id or offset after setup and the overlay sees the new
 * value. Images the overlay hands over go into `handed` and module messages into `sent`, in order.
 * A test calls `showViewer` first when it needs a viewer picture, then `make` to build the overlay
 * against `owner`, then drives it with synthetic mouse and key events. `TearDown` destroys the
 * overlay before the services are emptied and the main window is deleted.
 */
#pragma once

// A drawing overlay with recording controller services, a real viewer window showing a screen of
// a chosen size, a stand-in whiteboard panel whose visibility the test sets, and a presenter in
// the participants list.

#include "model/participantinfo.h"
#include "model/participantsmanager.h"
#include "resources/resources.h"
#include "tests/support/fakepanel.h"
#include "tests/support/viewerfixture.h"
#include "tests/whiteboard/whiteboardtesting.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "whiteboard/ui/layeredwindow.h"
#include "whiteboard/ui/whiteboardservices.h"
#include "whiteboard/ui/whiteboardwidget.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace overlaytest {

// The ids the tests use; `ownId` starts as the viewer's, and that viewer is granted drawing in
// `SetUp`.
constexpr int PRESENTER_ID = 7;
constexpr int VIEWER_ID = 12;

// One recorded module message: its code, its target participant and a copy of its bytes.
struct Sent {
    unsigned char code;
    int to;
    Bytes payload;
};

// Panel 15 whose visibility the test decides.
class StandInPanel : public FakePanel {
public:
    StandInPanel()
        : FakePanel(PanelID::Whiteboard, QStringLiteral("Whiteboard"), 40, 20,
                    QStringLiteral("whiteboard")) {}
    // Visibility comes only from `shown`, so a test can show or hide the panel without any window.
    bool isVisible() const override { return shown; }
    bool shown = true;
};

class OverlayTest : public ::testing::Test {
protected:
    // Every message prompt is answered with Ok and its text recorded, so no dialog waits for a
    // user.
    void SetUp() override {
        Resources::init();
        MessagePrompt::setAnswerer([this](QMessageBox& box) {
            prompts << box.text();
            return QMessageBox::Ok;
        });
        panel = QSharedPointer<StandInPanel>::create();
        MainWindow::Instance()->registerPanel(panel);
        presenter = QSharedPointer<ParticipantInfo>::create(PRESENTER_ID, QStringLiteral("P"));
        presenter->presenter = true;
        ParticipantsManager::participantsManager.addParticipant(presenter);
        // Only the members set below are filled; the rest stay default. Each lambda captures
        // `this` and reads its field on every call.
        WhiteboardServices services;
        services.ownId = [this] { return ownId; };
        services.presenterZoomPercent = [this] { return presenterZoom; };
        services.receivedZoomPercent = [this] { return receivedZoom; };
        services.viewerWindow = [this]() -> ViewerDlg* { return &viewer; };
        services.captureIndex = [this] { return captureIndex; };
        services.usingRetina = [this] { return retina; };
        services.setWhiteboardImage = [this](const QImage& image) {
            handed.push_back(image);
        };
        // The offset lookup reports success for any capture index and returns `captureOffset`.
        services.calcWhiteboardCoordsOffset = [this](int, QPoint& offset) {
            offset = captureOffset;
            return true;
        };
        services.sendModuleMessage = [this](unsigned char code, int to, const unsigned char* data,
                                            int length) {
            sent.push_back({code, to, Bytes(data, data + length)});
        };
        WhiteboardServices::install(services);
        owner.setDrawingAllowed(VIEWER_ID, true);
    }

    // The overlay goes first, while the services it may call and `owner` still exist.
    void TearDown() override {
        overlay.reset();
        WhiteboardServices::install({});
        ParticipantsManager::participantsManager.clear();
        panel.clear();
        MainWindow::Delete();
        MessagePrompt::setAnswerer({});
    }

    // How the viewer window shows the screen: fit before any zoom (the picture fills the window
    // whatever its proportions), fit keeping the proportions, or 1:1.
    enum class View { FreeFit, Fit, OneToOne };

    // The viewer window at `geometry`, showing a screen of `screen` pixels.
    void showViewer(const QRect& geometry, QSize screen, View view) {
        viewer.setGeometry(geometry);
        viewer.show();
        VideoFrame frame;
        // A frame the size of the chosen screen, filled with one colour.
        frame.pixels.setCount(screen.width() * screen.height());
        frame.width = screen.width();
        frame.height = screen.height();
        frame.clear(0x336699);
        viewer.onScreenDimension(screen.width(), screen.height());
        // One decoded box covering the whole screen, then a bitmap update, gives the viewer a full
        // picture before any zoom.
        viewer.onBoxDecoded(&frame, 0, 0, screen.width(), screen.height());
        viewer.onUpdateBitmap();
        if (view != View::FreeFit)
            viewer.zoom(view == View::Fit, -1, -1);
        // The fit view gives the window the screen's proportions; the test wants its own size.
        viewer.setGeometry(geometry);
        QCoreApplication::processEvents();
    }

    // Replaces any earlier overlay, which the assignment destroys. The reference holds until the
    // next `make` or `TearDown`.
    LayeredWindow& make(bool presenterMode, QColor color = Qt::red) {
        overlay = std::make_unique<LayeredWindow>(presenterMode, &owner, color);
        owner.setLayeredWindow(overlay.get());
        return *overlay;
    }

    // The button is given both as the one that changed and as the one held.
    void press(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        QMouseEvent e(QEvent::MouseButtonPress, p, button, button, Qt::NoModifier);
        QApplication::sendEvent(overlay.get(), &e);
    }
    // A move changes no button; `held` lists what stays pressed, left by default.
    void move(QPoint p, Qt::MouseButtons held = Qt::LeftButton) {
        QMouseEvent e(QEvent::MouseMove, p, Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(overlay.get(), &e);
    }
    // After a release no button is held.
    void release(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        QMouseEvent e(QEvent::MouseButtonRelease, p, button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(overlay.get(), &e);
    }
    // Press, one move to the midpoint, one to the end, then release; from (20, 20) to (120, 80)
    // the moves go to (70, 50) and then (120, 80).
    void drag(QPoint from, QPoint to) {
        press(from);
        move((from + to) / 2);
        move(to);
        release(to);
    }
    void escape(QObject* target) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }

    // A record as the session hands it to the presenter.
    void receive(LayeredWindow& target, const Bytes& record, int sender = VIEWER_ID) {
        // The record is copied into a buffer the overlay takes over, as the session hands it.
        auto copy = std::make_unique<unsigned char[]>(record.size());
        std::copy(record.begin(), record.end(), copy.get());
        target.onViewerGObjectReceived(std::move(copy), static_cast<int>(record.size()), sender);
    }

    // `getMainImage` fills an out parameter; the copy is returned so tests can compare pictures by
    // value.
    QImage mainImage() const {
        QImage out;
        overlay->getMainImage(out);
        return out;
    }

    int ownId = VIEWER_ID;
    int presenterZoom = 100;
    int receivedZoom = 100;
    int captureIndex = -1;
    bool retina = false;
    QPoint captureOffset;
    // Every image given to `setWhiteboardImage`, in order; tests see clearing as a null image
    // here.
    std::vector<QImage> handed;
    std::vector<Sent> sent;
    QStringList prompts;

    // Declared before `owner` and `overlay`, so members are destroyed in reverse order and the
    // overlay, which follows this window, goes before it.
    viewertest::StandaloneViewer viewer;
    QSharedPointer<StandInPanel> panel;
    QSharedPointer<ParticipantInfo> presenter;
    WhiteboardWidget owner;
    std::unique_ptr<LayeredWindow> overlay;
};

} // namespace overlaytest
