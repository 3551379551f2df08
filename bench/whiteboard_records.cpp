// A viewer's text picture and free-hand strokes travel as annotation records and are drawn on
// the presenter's GUI thread, between two captured frames: microseconds to write and read the
// record of a 1000 x 200 text picture and of a 1000-point stroke, and to draw that stroke into a
// 1920 x 1080 whiteboard picture.
#include "whiteboard/gfreehand.h"
#include "whiteboard/gtextviewer.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

void textPicture(GTextViewer& text) {
    text.startPoint = {300, 400};
    text.color = QColor(200, 30, 30);
    // Premultiplied, as a rendered pixmap gives it, with soft glyph edges.
    text.picture = QImage(1000, 200, QImage::Format_ARGB32_Premultiplied);
    text.picture.fill(Qt::transparent);
    QPainter painter(&text.picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 30, 30), 9));
    for (int x = 20; x < 980; x += 40)
        painter.drawEllipse(QRect(x, 40 + (x % 80), 30, 100));
}

void stroke(GFreeHand& freeHand) {
    freeHand.penWidth = 6;
    freeHand.color = QColor(30, 30, 200);
    for (int i = 0; i < 1000; ++i)
        freeHand.points.append(QPoint(100 + i * 17 / 10, 540 + static_cast<int>(300 * std::sin(i / 40.0))));
}

void BM_TextPictureSerialize(benchmark::State& state) {
    GTextViewer text;
    textPicture(text);
    ByteArray record;
    for (auto _ : state) {
        text.serialize(record);
        benchmark::DoNotOptimize(record.items);
    }
    state.SetBytesProcessed(state.iterations() * int64_t(record.count));
}
BENCHMARK(BM_TextPictureSerialize)->Unit(benchmark::kMicrosecond);

void BM_TextPictureDeserialize(benchmark::State& state) {
    GTextViewer text;
    textPicture(text);
    ByteArray record;
    text.serialize(record);
    for (auto _ : state) {
        GTextViewer received;
        if (!received.deserialize(record.items, record.count, false))
            state.SkipWithError("record refused");
        benchmark::DoNotOptimize(received.picture.constBits());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(record.count));
}
BENCHMARK(BM_TextPictureDeserialize)->Unit(benchmark::kMicrosecond);

void BM_StrokeSerialize(benchmark::State& state) {
    GFreeHand freeHand;
    stroke(freeHand);
    ByteArray record;
    for (auto _ : state) {
        freeHand.serialize(record);
        benchmark::DoNotOptimize(record.items);
    }
}
BENCHMARK(BM_StrokeSerialize)->Unit(benchmark::kMicrosecond);

void BM_StrokeDeserialize(benchmark::State& state) {
    GFreeHand sent;
    stroke(sent);
    ByteArray record;
    sent.serialize(record);
    for (auto _ : state) {
        GFreeHand received;
        if (!received.deserialize(record.items, record.count, false))
            state.SkipWithError("record refused");
        benchmark::DoNotOptimize(received.points.constData());
    }
}
BENCHMARK(BM_StrokeDeserialize)->Unit(benchmark::kMicrosecond);

void BM_StrokeDraw(benchmark::State& state) {
    GFreeHand freeHand;
    stroke(freeHand);
    QImage picture(1920, 1080, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (auto _ : state) {
        QPainter painter(&picture);
        freeHand.draw(&painter, false);
    }
}
BENCHMARK(BM_StrokeDraw)->Unit(benchmark::kMicrosecond);

} // namespace
