/*
 * Implements the user-interface helpers declared in tools.h: the logon name, a guarded XML lookup,
 * recursive folder removal, window centring, name substitution and group-box titles. Folder
 * removal walks the tree depth first and sends every single removal through one replaceable
 * function, so setRemoveEntry changes how each file, link or emptied folder goes. XML is streamed
 * once for its nesting depth before any DOM parse. The group-box helpers ask the box's style for
 * rectangles through an option filled in the way the box fills its own.
 */
#include "ui/shell/tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtGlobal>

#include <algorithm>

namespace {

// A function-local static holds the seam; while it is empty, removeOne uses the file system
// directly.
Tools::RemoveEntry& removeEntry() {
    static Tools::RemoveEntry remove;
    return remove;
}

bool removeOne(const QString& path, bool isFolder) {
    if (removeEntry())
        return removeEntry()(path, isFolder);
    return isFolder ? QDir().rmdir(path) : QFile::remove(path);
}

// A folder's own entry goes last because QDir::rmdir removes only an empty folder.
bool removeTree(const QString& path) {
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // Links are never followed: a link to a folder is removed like a file.
    auto isFolder = [](const QFileInfo& entry) { return entry.isDir() && !entry.isSymLink(); };
    // Subfolders are emptied and removed before any file at this level; the first failure returns
    // false and leaves the remaining entries in place.
    for (const QFileInfo& entry : entries)
        if (isFolder(entry) && !removeTree(entry.absoluteFilePath()))
            return false;
    for (const QFileInfo& entry : entries)
        if (!isFolder(entry) && !removeOne(entry.absoluteFilePath(), false))
            return false;
    return removeOne(path, true);
}

// Outside XML (replies of the web service) nests no deeper than this; deeper input is dropped
// before the recursive parser sees it.
constexpr int kMaxXmlDepth = 64;

// Counts open elements while streaming; with a limit of 64, the 65th nested start element returns
// true straight away.
bool nestsTooDeep(const QString& xml) {
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > kMaxXmlDepth)
            return true;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return false;
}

} // namespace

QString Tools::getOSLogonName() {
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("LOGNAME");
    return name;
}

QString Tools::getXMLNodeText(const QString& name, const QString& xml) {
    if (xml.isEmpty())
        return QString();
    QDomDocument document;
    // The depth scan runs first, so a deeply nested reply never reaches the recursive DOM parser.
    if (nestsTooDeep(xml) || !document.setContent(xml))
        return QString();
    return document.documentElement().firstChildElement(name).text();
}

bool Tools::removeFolder(const QString& path) {
    const QFileInfo folder(path);
    // A link is removed as a file entry, so the folder it points to is left untouched.
    if (folder.isSymLink())
        return removeOne(path, false);
    // A plain file or a missing path gives true, and nothing is removed.
    if (!folder.isDir())
        return true;
    return removeTree(folder.absoluteFilePath());
}

void Tools::setRemoveEntry(RemoveEntry remove) {
    removeEntry() = std::move(remove);
}

QPoint Tools::centeredPosition(const QRect& available, const QSize& size, const QPoint& current,
                               bool horizontal, bool vertical) {
    // Relative to the available area's own origin: a panel at the left or top of the screen,
    // or a second monitor, moves it away from (0, 0).
    const int x = horizontal ? available.x() + (available.width() - size.width()) / 2 : current.x();
    const int y = vertical ? available.y() + (available.height() - size.height()) / 2 : current.y();
    return QPoint(x, y);
}

void Tools::centerWidget(QWidget* widget, bool horizontal, bool vertical) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!widget || !screen)
        return;
    // The frame size includes the window decoration, so the whole window is centred and not just
    // its client area.
    widget->move(centeredPosition(screen->availableGeometry(), widget->frameGeometry().size(),
                                  widget->pos(), horizontal, vertical));
}

QString Tools::withAppName(QString text) {
    const QString name = QCoreApplication::translate("QObject", "Pandello+");
    return text.replace(QLatin1String("Trelio"), name).replace(QLatin1String("[app_name]"), name);
}

namespace {

// Where the group box's style puts a part of the box for a title.
QRect groupBoxPart(QGroupBox* group, const QString& title, QStyle::SubControl part) {
    // Polishing first makes the style and font match what the box will paint with.
    group->ensurePolished();
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = title;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, part, group);
}

} // namespace

void Tools::setGroupTitle(QGroupBox* group, const QString& title) {
    if (!group)
        return;
    // The title stays within the frame and clear of its far corner.
    const int corner = 3;
    const QRect frame = groupBoxPart(group, title, QStyle::SC_GroupBoxFrame);
    const auto fits = [&](const QString& text) {
        const QRect label = groupBoxPart(group, text, QStyle::SC_GroupBoxLabel);
        return group->isRightToLeft()
                   ? label.left() >= frame.left() + corner && label.right() <= frame.right()
                   : label.left() >= frame.left() && label.right() <= frame.right() - corner;
    };
    const QFontMetrics metrics(group->font());
    QString shown = title;
    // Shrinks the elision width 2 pixels per pass until the label fits or the width reaches 0; a
    // title that fits at once is kept whole.
    for (int width = metrics.horizontalAdvance(title); !fits(shown) && width > 0; width -= 2)
        shown = metrics.elidedText(title, Qt::ElideRight, width);
    group->setTitle(shown);
}

int Tools::groupContentsTop(QGroupBox* group) {
    return group ? groupBoxPart(group, group->title(), QStyle::SC_GroupBoxContents).top() : 0;
}

void Tools::keepRowsBelowTitle(QGroupBox* group, int designTop, const QList<QWidget*>& rows,
                               int& shift) {
    if (!group)
        return;
    // Example: contents top 24 and designTop 18 give wanted 6, so rows with shift 0 move down 6; a
    // later top of 16 gives 0, and they move back up 6.
    const int wanted = std::max(0, groupContentsTop(group) - designTop);
    if (wanted == shift)
        return;
    for (QWidget* row : rows)
        row->move(row->x(), row->y() + wanted - shift);
    shift = wanted;
}

void Tools::setBoldLabelText(QLabel* label, const QString& text) {
    if (!label)
        return;
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
    // With plain text, markup in the value is shown as written rather than interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}
