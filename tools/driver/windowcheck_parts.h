#pragma once

// What the window check's files share: the checked translation file, what a widget's painting
// draws, whether a text shows whole in its place, and what lies over a text or around it.

#include "tools/driver/windowcheck.h"

#include <QHash>
#include <QPair>
#include <QRectF>
#include <QSet>
#include <QString>

#include <vector>

class QLabel;
class QObject;

namespace drivershell {

// What the checked language's file holds: the English sources it translates into something else,
// in any context, leaving out those that some context keeps as they are (a name, "OK"); and every
// source by context, translated or not.
struct CheckedFile {
    QSet<QString> translated;
    QHash<QString, QSet<QString>> collected;
};
const CheckedFile& checkedFile();
// The (context, source) pairs looked up since last asked that no translation held.
QSet<QPair<QString, QString>> takeMissedLookups();

// A widget's name in the findings: its object name, else its class.
QString nameOf(const QObject* object);
// A message box, a file chooser or the organizer's question on leaving is modal and made with its
// texts: no language changes while one is open.
bool madeWithItsTexts(const QWidget& window);

// ---- What is painted (windowcheck_painted.cpp) ----

// What the widget's own painting draws (not its children's), in its coordinates: each run of
// text as the rectangle of its line from its ascent to its descent, with its letters and where
// they are inked; and everything else it draws (fills, pictures, lines).
struct Painting {
    std::vector<QRectF> text;
    std::vector<QString> runs;
    std::vector<QRectF> inks;
    std::vector<QRectF> marks;
};
Painting paintingOf(QWidget& widget);

// The paintings of one look at a window, each widget painted once however often it is asked for.
class Paintings {
public:
    const Painting& of(QWidget& widget);

private:
    QHash<const QWidget*, Painting> held;
};

// Within `room`, give or take a pixel of rounding.
bool inside(const QRectF& line, const QRectF& room);

// The places a widget's text shows in, and how a line is held to them.
struct TextRooms {
    std::vector<QRectF> rooms;
    // A label's wrapped line is measured across by its width only: right to left, the toolkit sets
    // it a few pixels past where its letters show.
    bool widthOnly = false;
    // A row of a list scrolled partly out of sight is not cut: only across is looked at.
    bool acrossOnly = false;
};
// Whether each line of the painting shows whole in one of the rooms: across within it, and of its
// height from its ascent to its descent all but the room over and under its letters, which an
// edge may take (a quarter of it), no letter reaching past the room's top or bottom. The first
// line that does not, or -1.
int firstCutLine(const Painting& painting, const TextRooms& rooms);
inline bool showsWhole(const Painting& painting, const TextRooms& rooms) {
    return firstCutLine(painting, rooms) < 0;
}
// Whether the label's whole text shows in its place.
bool labelShowsWhole(QLabel& label);
// Whether the painting shows fewer of the text's letters than the text has without a "…" in
// their stead (a text shortened by hand). Mnemonic marks and spaces are not letters.
bool losesLetters(const Painting& painting, const QString& text);

// ---- What a window shows (windowcheck_comparison.cpp) ----

// One text the window shows: the widget or action showing it, what kind of text it is ("" for a
// control's own text, "title", "menu entry", "placeholder", "row", "tooltip") and the text.
struct ShownText {
    const QObject* object;
    const char* kind;
    QString text;
};
std::vector<ShownText> textsOn(QWidget& window);

// ---- What covers what (windowcheck_covering.cpp) ----

// What is drawn over the widget in its window: the siblings raised above it, and above each of
// its holders, in the window's coordinates. A widget laid over the whole of its holder is an
// overlay over its form on purpose (the busy overlay) and leaves the form under it as it was.
// With `noticesOver`, a widget laid within the holder of the widget (a notice over a list) is
// left out too.
std::vector<QRectF> drawnOver(QWidget& widget, QWidget& window, Paintings& paintings,
                              bool noticesOver = false);
// The windows of other kinds shown over the window (pop-ups, tool windows, balloons), in global
// coordinates; one laid over the whole window (the drawing overlay) leaves it as it was.
std::vector<QRect> windowsOver(const QWidget& window);
// The edges a widget's text must keep within: each widget it stands in, inside the frame of those
// that draw one (a group box's title and frame stand around its inside), and its window; each as
// the room inside and the holder's whole rectangle, in the widget's coordinates.
struct Edge {
    QRectF room;
    QRectF whole;
};
std::vector<Edge> edgesAround(const QWidget& widget, const QWidget& window);
// What is wrong with where the lines of a text stand, the lines in the widget's coordinates: for
// each of "covered", "under a window" and "past an edge", whether it holds.
struct Placement {
    bool covered = false;
    bool underWindow = false;
    bool pastAnEdge = false;
};
Placement placementOf(QWidget& widget, const std::vector<QRectF>& lines, Paintings& paintings,
                      bool noticesOver = false);

} // namespace drivershell
