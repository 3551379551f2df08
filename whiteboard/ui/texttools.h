#pragma once

#include <QColor>
#include <QString>
#include <QTextCharFormat>

class QCustomComboBox;
class QTextEdit;

// What the presenter's text box and a viewer's text window share: the character format they
// build, their font lists and the reading of a size item. Font changes apply to the whole text.
namespace texttools {

// Family, point size, weight (bold or normal), italic, single or no underline, and a solid
// foreground of `color`.
QTextCharFormat characterFormat(const QString& family, double pointSize, bool bold, bool italic,
                                bool underline, const QColor& color);
// Merges `format` into all of the editor's text and into the format it types with next.
void mergeIntoAll(QTextEdit& editor, const QTextCharFormat& format);
// Every family of the font database, each shown in its own face at 10 points, and the
// database's standard sizes; the rows of `family` and `pointSize` become current.
void fillFontLists(QCustomComboBox& families, QCustomComboBox& sizes, const QString& family,
                   double pointSize);
// The size as the size list writes it: "14" for 14.0, up to six significant digits.
QString sizeText(double pointSize);
// A size item's text as a point size; false unless it reads as a number greater than 0.
bool readSize(const QString& text, double& pointSize);

} // namespace texttools
