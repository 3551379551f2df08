/*
 * Helpers shared by the text tools: they build a character format from font settings, apply a
 * format to a whole editor, fill the family and size lists, and convert sizes to and from their
 * list text. sizeText and readSize are the pair the size list goes through in each direction.
 */
#include "whiteboard/ui/texttools.h"

#include "ui/shell/qcustomcombobox.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QListWidgetItem>
#include <QtNumeric>
#include <QTextCursor>
#include <QTextEdit>

namespace texttools {

QTextCharFormat characterFormat(const QString& family, double pointSize, bool bold, bool italic,
                                bool underline, const QColor& color) {
    QTextCharFormat format;
    format.setFontFamily(family);
    format.setFontPointSize(pointSize);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    format.setUnderlineStyle(underline ? QTextCharFormat::SingleUnderline
                                       : QTextCharFormat::NoUnderline);
    format.setForeground(QBrush(color));
    return format;
}

void mergeIntoAll(QTextEdit& editor, const QTextCharFormat& format) {
    // The whole document takes the format, and so does the editor's current format, so text typed
    // next gets it too.
    QTextCursor all = editor.textCursor();
    all.select(QTextCursor::Document);
    all.mergeCharFormat(format);
    editor.mergeCurrentCharFormat(format);
}

void fillFontLists(QCustomComboBox& families, QCustomComboBox& sizes, const QString& family,
                   double pointSize) {
    const QFontDatabase database;
    families.setEditable(false);
    for (const QString& name : database.families()) {
        auto* item = new QListWidgetItem(name);
        item->setFont(QFont(name, 10));
        families.addItem(item);
    }
    // The default family may be an alias ("Sans Serif") that the list does not hold: its row is
    // then the family it resolves to, and without one the name is shown as it is.
    int row = families.findText(family);
    if (row < 0)
        row = families.findText(QFontInfo(QFont(family)).family());
    if (row >= 0)
        families.setCurrentIndex(row);
    else
        families.setEditText(family);
    sizes.setEditable(false);
    // Sizes are listed as whole numbers, and sizeText writes 12.0 as "12" so it finds its row. A
    // size such as 10.5 finds no row.
    for (int size : QFontDatabase::standardSizes())
        sizes.addItem(QString::number(size));
    sizes.setCurrentIndex(sizes.findText(sizeText(pointSize)));
}

QString sizeText(double pointSize) {
    return QString::number(pointSize, 'g', 6);
}

bool readSize(const QString& text, double& pointSize) {
    bool ok = false;
    const double read = text.toDouble(&ok);
    // NaN also fails the negated comparison. Zero, negative, infinite or unreadable text all leave
    // pointSize unchanged.
    if (!ok || !qIsFinite(read) || !(read > 0))
        return false;
    pointSize = read;
    return true;
}

} // namespace texttools
