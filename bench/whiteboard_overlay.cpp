// The drawing overlay's hot paths at 1920x1080 and 3840x2160: one mouse move with its repaint
// while a full-screen rectangle is dragged and while a long free-hand stroke grows (aim: well
// under 16 ms), and one received record drawn and handed to the capture: a shape, a 1000-point
// stroke and a pointer position.
#include "resources/resources.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "whiteboard/gfreehand.h"
#include "whiteboard/gpointer.h"
#include "whiteboard/gshapes.h"
#include "whiteboard/ui/layeredwindow.h"
#include "whiteboard/ui/whiteboardservices.h"
#include "whiteboard/ui/whiteboardwidget.h"

#include <QApplication>
#include <QMouseEvent>

#include "bench/widgetbench.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

constexpr int VIEWER_ID = 12;

// A shown presenter overlay of w x h pixels whose handed pictures are kept like the
// controller's (a shared copy).
struct Presenter {
    WhiteboardWidget owner;
    QImage handed;
    std::unique_ptr<LayeredWindow> overlay;
    Presenter(int w, int h) {
        WhiteboardServices services;
        services.setWhiteboardImage = [this](const QImage& image) { handed = image; };
        services.sendModuleMessage = [](unsigned char, int, const unsigned char*, int) {};
        WhiteboardServices::install(services);
        owner.setDrawingAllowed(VIEWER_ID, true);
        overlay = std::make_unique<LayeredWindow>(true, &owner, Qt::red);
        overlay->onSizeChanged(w, h);
        overlay->showLayeredWindow();
        QCoreApplication::processEvents();
    }
    ~Presenter() {
        overlay.reset();
        WhiteboardServices::install({});
    }
    void mouse(QEvent::Type type, QPoint p) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, p, button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(overlay.get(), &e);
    }
    void receive(const ByteArray& record) {
        auto copy = std::make_unique<unsigned char[]>(record.count);
        std::copy(record.items, record.items + record.count, copy.get());
        overlay->onViewerGObjectReceived(std::move(copy), record.count, VIEWER_ID);
    }
};

// One move per iteration, the repaint it asks for included.
void dragMoves(benchmark::State& state, int tool) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Presenter presenter(w, h);
    presenter.overlay->setUsedTool(tool);
    presenter.mouse(QEvent::MouseButtonPress, QPoint(2, 2));
    int i = 0;
    for (auto _ : state) {
        // The rectangle sweeps the whole picture; the stroke winds across it.
        const QPoint p = tool == GObject::TYPE_RECTANGLE
                             ? QPoint(w - 2 - i % 64, h - 2 - i % 48)
                             : QPoint(20 + (i * 7) % (w - 40),
                                      h / 2 + static_cast<int>(h / 3 * std::sin(i / 25.0)));
        presenter.mouse(QEvent::MouseMove, p);
        QCoreApplication::processEvents();
        ++i;
    }
    presenter.mouse(QEvent::MouseButtonRelease, QPoint(w / 2, h / 2));
}

void BM_RectangleDragMove(benchmark::State& state) {
    dragMoves(state, GObject::TYPE_RECTANGLE);
}

void BM_FreeHandStrokeMove(benchmark::State& state) {
    dragMoves(state, GObject::TYPE_FREEHAND);
}

void received(benchmark::State& state, const GObject& object) {
    Presenter presenter(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    ByteArray record;
    object.serialize(record);
    for (auto _ : state)
        presenter.receive(record);
}

void BM_ReceivedShape(benchmark::State& state) {
    GFilledEllipse shape;
    shape.startPoint = QPoint(100, 100);
    shape.endPoint = QPoint(700, 500);
    shape.color = Qt::blue;
    received(state, shape);
}

void BM_ReceivedStroke1000Points(benchmark::State& state) {
    GFreeHand stroke;
    stroke.penWidth = 11;
    stroke.color = Qt::green;
    for (int i = 0; i < 1000; ++i)
        stroke.points << QPoint(40 + i, 300 + static_cast<int>(200 * std::sin(i / 60.0)));
    received(state, stroke);
}

void BM_ReceivedPointer(benchmark::State& state) {
    GPointer pointer;
    pointer.startPoint = QPoint(400, 300);
    pointer.senderId = VIEWER_ID;
    received(state, pointer);
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Args({1920, 1080})->Args({3840, 2160});
}

BENCHMARK(BM_RectangleDragMove)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeHandStrokeMove)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceivedShape)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReceivedStroke1000Points)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReceivedPointer)->Apply(sizes)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return runWidgetBenchmarks(
        argc, argv,
        [] {
            Resources::init();
            // Without a compositing window manager the overlay would ask the user.
            MessagePrompt::setAnswerer([](QMessageBox&) { return QMessageBox::Ok; });
        },
        [] { MainWindow::Delete(); });
}
