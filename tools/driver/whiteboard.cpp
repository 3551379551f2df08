// Sends one annotation object of every kind through its record, as a viewer's would reach the
// presenter, draws what arrives into a whiteboard picture and writes it over a white wash, as the
// overlay shows it, to a PNG a reviewer can look at.
#include "tools/driver/driverstep.h"
#include "whiteboard/garrows.h"
#include "whiteboard/gframe.h"
#include "whiteboard/gfreehand.h"
#include "whiteboard/gpointer.h"
#include "whiteboard/gshapes.h"
#include "whiteboard/gtextviewer.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// CELL_W by CELL_H is the drawing area of one grid cell, and LABEL_H is a caption strip above it,
// so one row of the grid is CELL_H + LABEL_H = 162 pixels tall.
constexpr int CELL_W = 250;
constexpr int CELL_H = 140;
constexpr int LABEL_H = 22;

using Factory = std::function<std::unique_ptr<GObject>()>;

// One entry of the grid: a caption, two factories and an underlay flag; run() builds the object
// twice, once through make to send and once through fresh to read the record into.
struct Cell {
    QString label;
    // The object a viewer sends, and a fresh one of its class for the presenter to read it into.
    Factory make;
    Factory fresh;
    // Drawn into the whiteboard picture before the object, to show what an eraser clears.
    bool underlay;
};

// Wraps a setup callback into a factory that default-constructs a T, configures it and hands it
// back as a GObject; fresh default-constructs a T with none of setup's values, so T must be
// default constructible and derive from GObject.
template <class T> Cell cell(const QString& label, std::function<void(T&)> setup, bool underlay = false) {
    return {label,
            [setup] {
                auto object = std::make_unique<T>();
                setup(*object);
                return std::unique_ptr<GObject>(std::move(object));
            },
            [] { return std::unique_ptr<GObject>(new T()); }, underlay};
}

// For objects given by two corners, a pen width and a colour; the lambda captures by value ([=])
// because it is stored in the Cell and runs long after this call returns.
template <class T> Cell spanned(const QString& label, QPoint start, QPoint end, int pen, QColor color) {
    return cell<T>(label, [=](T& object) {
        object.startPoint = start;
        object.endPoint = end;
        object.penWidth = pen;
        object.color = color;
    });
}

// Text rendered as the viewer's text window renders it: into a transparent, premultiplied picture.
QImage textPicture(const QString& text, QColor ink) {
    QFont font;
    font.setPointSize(20);
    font.setBold(true);
    // The picture is 4 pixels wider and taller than the text's bounding box, and drawText centres
    // the words in it, leaving about 2 pixels on each side.
    const QRect box = QFontMetrics(font).boundingRect(text).adjusted(0, 0, 4, 4);
    QImage picture(box.size(), QImage::Format_ARGB32_Premultiplied);
    // QImage memory starts uninitialised, so the picture is filled before drawing to keep
    // everything outside the glyphs transparent.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(ink);
    // The text is drawn into a rectangle at (0, 0) rather than into box, because a bounding
    // rectangle's top usually lies above the baseline at a negative y.
    painter.drawText(QRect(QPoint(0, 0), box.size()), Qt::AlignCenter, text);
    return picture;
}

// The list order fixes placement: entry i lands in column i % 4, row i / 4, so the sixteen entries
// fill four rows of four.
std::vector<Cell> cells() {
    const QColor red(211, 47, 47), blue(25, 118, 210), green(56, 142, 60), orange(245, 124, 0);
    // The eraser objects carry a fully transparent colour, and they are paired with underlay =
    // true so that the teal block beneath shows what they do to pixels already drawn.
    const QColor purple(123, 31, 162), eraser(Qt::transparent), grey(161, 178, 193);
    // Builds a setup for a text object: color is the object's own colour and ink is the colour the
    // words are rendered in, and these differ only for the eraser text (transparent object, grey
    // words).
    const auto text = [](QColor color, QColor ink, QString words) {
        return [=](GTextViewer& object) {
            object.startPoint = {30, 45};
            object.color = color;
            object.picture = textPicture(words, ink);
        };
    };
    return {
        spanned<GLine>("1 line", {20, 30}, {190, 100}, 6, red),
        cell<GFreeHand>("2 free hand",
                        [=](GFreeHand& freeHand) {
                            freeHand.penWidth = 4;
                            freeHand.color = blue;
                            // i runs from 0 to 170 in steps of 2, which gives 86 points with x
                            // from 20 to 190; y = 65 + 35·sin(i/18) covers about 1.5 periods and
                            // stays within 30..100, inside the 140-pixel cell.
                            for (int i = 0; i <= 170; i += 2)
                                freeHand.points.append(
                                    QPoint(20 + i, 65 + static_cast<int>(35 * std::sin(i / 18.0))));
                        }),
        spanned<GRectangle>("3 rectangle", {30, 25}, {190, 105}, 5, green),
        spanned<GFilledRectangle>("4 filled rectangle", {30, 25}, {190, 105}, 21, orange),
        spanned<GEllipse>("5 ellipse", {25, 20}, {195, 110}, 4, purple),
        spanned<GFilledEllipse>("6 filled ellipse", {25, 20}, {195, 110}, 1, blue),
        spanned<GRightArrow>("7 right arrow", {20, 25}, {200, 105}, 4, red),
        spanned<GLeftArrow>("8 left arrow", {20, 25}, {200, 105}, 4, green),
        spanned<GFRightArrow>("9 filled right arrow", {20, 25}, {200, 105}, 9, orange),
        spanned<GFLeftArrow>("10 filled left arrow", {20, 25}, {200, 105}, 9, purple),
        cell<GPointer>("11 pointer, shown at +",
                       [](GPointer& pointer) {
                           pointer.startPoint = {110, 65};
                           pointer.senderId = 7;
                       }),
        cell<GFreeHand>("12 eraser stroke",
                        [=](GFreeHand& freeHand) {
                            freeHand.penWidth = 15;
                            freeHand.color = eraser;
                            // A V from the top left down to the bottom centre and back up to the
                            // top right, crossing the underlay block, which spans (20,30) to
                            // (200,110) in the cell.
                            freeHand.points = {{20, 30}, {110, 100}, {200, 30}};
                        },
                        true),
        cell<GTextViewer>("15 text picture", text(red, red, QStringLiteral("Pandello+"))),
        cell<GTextViewer>("15 eraser text picture", text(eraser, grey, QStringLiteral("erased")), true),
        spanned<GFrame>("text box frame", {40, 40}, {180, 90}, 0, Qt::black),
        cell<GPointer>("16 pointer gone",
                       [](GPointer& pointer) { pointer.type = GObject::TYPE_POINTER_GONE; }),
    };
}

void run() {
    // Text needs a GUI application; a picture needs no screen.
    std::unique_ptr<QGuiApplication> app;
    // An application is made only when none exists yet, and the unique_ptr destroys it when run
    // returns.
    if (!QCoreApplication::instance()) {
        // The offscreen platform is chosen only when none is set, so an explicit QT_QPA_PLATFORM
        // still wins.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // These are static because QGuiApplication keeps references to argc and argv, which must
        // stay valid for the application's whole life.
        static int argc = 1;
        static char name[] = "pandello-driver";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }

    const std::vector<Cell> all = cells();
    const int columns = 4;
    // Rounds up: 16 cells over 4 columns gives (16 + 3) / 4 = 4 rows, and 17 cells would give 5;
    // the images are then 1000 by 648 pixels.
    const int rows = (static_cast<int>(all.size()) + columns - 1) / columns;
    QImage whiteboard(columns * CELL_W, rows * (CELL_H + LABEL_H), QImage::Format_ARGB32);
    // The whiteboard starts transparent, so after the loop only pixels the objects painted are
    // opaque; it is laid over shown at the end.
    whiteboard.fill(Qt::transparent);
    QImage shown(whiteboard.size(), QImage::Format_ARGB32);
    shown.fill(Qt::white);
    QPainter labels(&shown);
    labels.setPen(QColor(60, 60, 60));
    QFont small = labels.font();
    small.setPointSize(9);
    labels.setFont(small);

    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        // The top-left corner of the cell's drawing area, below its caption strip; for example,
        // cell 5 is column 1, row 1, at (250, 162 + 22) = (250, 184).
        const QPoint origin((i % columns) * CELL_W, (i / columns) * (CELL_H + LABEL_H) + LABEL_H);
        const std::unique_ptr<GObject> sent = all[i].make();
        // What the viewer sent, as the presenter reads and draws it; the frame has no record.
        ByteArray record;
        // The presenter's object starts as a fresh instance; if deserialize refuses the record,
        // only the printed line tells, and the object is still drawn.
        std::unique_ptr<GObject> object = all[i].fresh();
        // TYPE_NONE objects (the frame) are not serialized, and the caption adds a byte count only
        // when record.count is above zero.
        if (sent->type != GObject::TYPE_NONE) {
            sent->serialize(record);
            if (!object->deserialize(record.items, record.count, false))
                std::printf("  %s: record refused\n", qPrintable(all[i].label));
        } else {
            // A second configured instance from make, so the frame is drawn with its setup's
            // corners and colour.
            object = all[i].make();
        }

        // Each cell gets its own painter clipped to its drawing area, so strokes running past a
        // cell's edge do not spill into its neighbours; the clip and the underlay are in
        // whiteboard coordinates, set before the translate.
        QPainter painter(&whiteboard);
        painter.setClipRect(QRect(origin, QSize(CELL_W, CELL_H)));
        if (all[i].underlay)
            painter.fillRect(QRect(origin + QPoint(20, 30), QSize(180, 80)), QColor(0, 137, 123));
        // After this translate, the object's coordinates are relative to the cell's drawing area.
        painter.translate(origin);
        object->draw(&painter, false);
        // The painter is ended here, before the next iteration opens another painter on the same
        // image.
        painter.end();

        const QString text = record.count > 0
                                 ? all[i].label + QStringLiteral(", %1 bytes").arg(record.count)
                                 : all[i].label;
        // The caption sits in the LABEL_H strip above origin, indented 6 pixels.
        labels.drawText(QRect(origin + QPoint(6, -LABEL_H), QSize(CELL_W - 6, LABEL_H)),
                        Qt::AlignLeft | Qt::AlignVCenter, text);
        // Only sent pointers get a cross, drawn on shown with 8-pixel arms; the pointer-gone entry
        // has TYPE_POINTER_GONE and gets none.
        if (sent->type == GObject::TYPE_POINTER) {
            // Where the overlay would put its pointer picture.
            const QPoint at = origin + object->startPoint;
            labels.drawLine(at - QPoint(8, 0), at + QPoint(8, 0));
            labels.drawLine(at - QPoint(0, 8), at + QPoint(0, 8));
        }
        std::printf("  %-28s %d record bytes\n", qPrintable(all[i].label), record.count);
    }
    // The whiteboard is drawn last, over the captions and crosses; at 0.85 opacity, pure red over
    // white comes out 85 % red and 15 % white.
    labels.setOpacity(0.85);
    labels.drawImage(0, 0, whiteboard);
    // Painting on shown is ended before it is saved.
    labels.end();

    const QString path = QDir::temp().filePath(QStringLiteral("pandello-whiteboard-objects.png"));
    // save returns false on failure, and that is reported instead of the path.
    std::printf("  %-28s %s\n", "written to", shown.save(path) ? qPrintable(path) : "(could not write)");
}

// A file-scope object, constructed before main, hands run to DriverStep under this name.
DriverStep step("80-whiteboard-objects", run);

} // namespace
