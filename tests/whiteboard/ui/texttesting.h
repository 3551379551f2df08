#pragma once

// The text tools over a real overlay: typing into an editor, reading the formats of its text,
// and opening a presenter's text box with the mouse.

#include "tests/whiteboard/ui/overlaytesting.h"
#include "whiteboard/ui/gtext.h"
#include "whiteboard/ui/texttoolbar.h"
#include "whiteboard/ui/viewertextedit.h"

#include <QFontDatabase>
#include <QListWidgetItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>

#include <vector>

namespace texttest {

using namespace overlaytest;

// The character format of every fragment of the editor's text.
inline std::vector<QTextCharFormat> formatsOf(const QTextEdit& editor) {
    std::vector<QTextCharFormat> formats;
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            formats.push_back(it.fragment().charFormat());
    return formats;
}

// A standard size other than `not1` and `not2`, as the size list writes it.
inline QString anotherSize(double not1, double not2 = -1) {
    for (int size : QFontDatabase::standardSizes())
        if (size != not1 && size != not2)
            return QString::number(size);
    return QString();
}

// A family of the database other than `not1`.
inline QString anotherFamily(const QString& not1) {
    for (const QString& family : QFontDatabase().families())
        if (family != not1)
            return family;
    return QString();
}

class TextTest : public OverlayTest {
protected:
    // A presenter overlay with the text tool chosen.
    LayeredWindow& presenterWithText(QColor color = Qt::black) {
        LayeredWindow& window = make(true, color);
        window.setUsedTool(GObject::TYPE_TEXT);
        return window;
    }
    GText* box() const { return static_cast<GText*>(overlay->getCurrentObject()); }
    // Opens a box by a drag from `from` to `to` and gives its editor the keyboard.
    void openBox(QPoint from, QPoint to) {
        drag(from, to);
        overlay->activateWindow();
        QCoreApplication::processEvents();
    }
    void type(QWidget* editor, const QString& text) { QTest::keyClicks(editor, text); }
    // The size list's row with that text.
    static QListWidgetItem* row(QCustomComboBox& list, const QString& text) {
        const int i = list.findText(text);
        return i < 0 ? nullptr : list.item(i);
    }
};

} // namespace texttest
