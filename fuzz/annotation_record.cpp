// Reads arbitrary bytes as an annotation record from a viewer with every object class, at normal
// and at double density, and draws what was accepted into a small picture. An accepted record
// must write itself again and read back to the same record.
#include "whiteboard/garrows.h"
#include "whiteboard/gfreehand.h"
#include "whiteboard/gpointer.h"
#include "whiteboard/gshapes.h"
#include "whiteboard/gtextviewer.h"

#include <QImage>
#include <QPainter>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Out-of-range colour components are kept in range with a warning each; no need to print them.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

const std::vector<std::function<GObject*()>>& classes() {
    static const std::vector<std::function<GObject*()>> all = {
        [] { return new GLine(); },        [] { return new GRectangle(); },
        [] { return new GFilledRectangle(); }, [] { return new GEllipse(); },
        [] { return new GFilledEllipse(); },   [] { return new GLeftArrow(); },
        [] { return new GFLeftArrow(); },      [] { return new GRightArrow(); },
        [] { return new GFRightArrow(); },     [] { return new GFreeHand(); },
        [] { return new GPointer(); },         [] { return new GTextViewer(); },
    };
    return all;
}

void checkRoundTrip(const GObject& read, GObject& fresh) {
    ByteArray record;
    read.serialize(record);
    if (!fresh.deserialize(record.items, record.count, false))
        std::abort();
    ByteArray again;
    fresh.serialize(again);
    if (again.count != record.count || std::memcmp(again.items, record.items, record.count) != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool installed = (qInstallMessageHandler(quiet), true);
    (void)installed;
    const int length = size > 1 << 20 ? 1 << 20 : static_cast<int>(size);
    // An exact copy, so that a read past the payload is caught.
    std::unique_ptr<unsigned char[]> payload(new unsigned char[length > 0 ? length : 1]);
    if (length > 0)
        std::memcpy(payload.get(), data, length);

    QImage picture(64, 48, QImage::Format_ARGB32);
    for (const auto& make : classes()) {
        for (bool half : {false, true}) {
            std::unique_ptr<GObject> object(make());
            if (!object->deserialize(payload.get(), length, half))
                continue;
            picture.fill(Qt::white);
            QPainter painter(&picture);
            object->draw(&painter, false);
            object->draw(&painter, true);
            painter.end();
            object->getEnclosingRect(true);
            if (!half) {
                std::unique_ptr<GObject> fresh(make());
                checkRoundTrip(*object, *fresh);
            }
        }
    }
    return 0;
}
