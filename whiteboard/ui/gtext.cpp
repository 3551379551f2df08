/*
 * Runs the presenter's text box: a QTextEdit on the overlay window, a GFrame kept on the same
 * corners, and a TextToolBar whose signals change the font of all the box's text. resizeTextBox
 * puts the editor over the box and shows it, and draw for good paints the editor's document into
 * the painter and hides the editor again. Font settings are read from the window when the editor's
 * format is set and written back on each toolbar change, so a new box starts from the last
 * settings. The editor and the toolbar are created here and deleted in the destructor.
 */
#include "whiteboard/ui/gtext.h"

#include "whiteboard/ui/layeredwindow.h"
#include "whiteboard/ui/texttoolbar.h"
#include "whiteboard/ui/texttools.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>
#include <cstdlib>

GText::GText(LayeredWindow* window) : window(window) {
    type = TYPE_TEXT;
    editor = new QTextEdit(window);
    editor->setObjectName(QStringLiteral("whiteboardTextBox"));
    editor->setAttribute(Qt::WA_Hover);
    // Runs before the toolbar is built, so the toolbar starts from the settings just read from the
    // window.
    setTextProperties();
    toolbar = new TextToolBar(family, pointSize, bold, italic, underline, window);
    editor->installEventFilter(toolbar);
    connect(toolbar, &TextToolBar::bold, this, &GText::onBtnBoldToggled);
    connect(toolbar, &TextToolBar::italic, this, &GText::onBtnItalicToggled);
    connect(toolbar, &TextToolBar::underline, this, &GText::onBtnUnderlineToggled);
    connect(toolbar, &TextToolBar::fontFamilyChanged, this, &GText::onFontFamilyChanged);
    connect(toolbar, &TextToolBar::fontSizeChanged, this, &GText::onFontSizeChanged);
    connect(editor, &QTextEdit::textChanged, this, &GText::onTextChanged);
    // The toolbar's shortcuts belong to its own window; typing goes on in the overlay's, so the
    // editor takes the same keys to the same buttons.
    const Ui_PresenterTextEditClass& form = toolbar->form();
    for (QPushButton* button : {form.m_btnBold, form.m_btnItalic, form.m_btnUnderline})
        new QShortcut(button->shortcut(), editor, button, &QPushButton::toggle, Qt::WidgetShortcut);
    toolbar->hide();
    editor->setStyleSheet(QStringLiteral(
        "border: none;padding: -4px;background: url(':/images/whiteboard/textboxbg.png')"));
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    // The editor stays hidden until resizeTextBox places and shows it.
    editor->hide();
}

GText::~GText() {
    // Deleting the editor here takes it out of the window before the window would destroy it as a
    // child.
    delete editor;
    delete toolbar;
}

void GText::setStartPoint(const QPoint& point) {
    // The frame follows each corner, so the preview and the hit test see the same box.
    startPoint = point;
    frame.setStartPoint(point);
}

void GText::setEndPoint(const QPoint& point) {
    endPoint = point;
    frame.setEndPoint(point);
}

void GText::draw(QPainter* painter, bool preview) {
    if (preview) {
        // Only the frame is painted in the preview; the visible editor shows the text itself.
        frame.draw(painter, true);
        if (isErasing())
            showErasingGrey();
        return;
    }
    const QRect r = spannedRect();
    if (isErasing())
        painter->setCompositionMode(QPainter::CompositionMode_Clear);
    // Only the size of the rendered text is used afterwards (the enclosing rectangle).
    const QSizeF size = editor->document()->size();
    // The size is rounded: a document of 180.4 x 42.6 gives a 180 x 43 image.
    rendered = std::make_unique<QImage>(qRound(size.width()), qRound(size.height()),
                                        QImage::Format_ARGB32);
    rendered->fill(Qt::transparent);
    // save and restore undo the clip and the translation once the document is painted.
    painter->save();
    // Text running past the box is cut off at its edges.
    painter->setClipRect(r, Qt::ReplaceClip);
    // The editor's padding of -4 pixels puts the document there.
    painter->translate(r.left() - 4, r.top() - 4);
    editor->document()->documentLayout()->draw(painter,
                                               QAbstractTextDocumentLayout::PaintContext());
    painter->restore();
    // Once the text is painted in, the editor is hidden so that only the painted text remains.
    editor->hide();
}

QRect GText::getEnclosingRect(bool) const {
    QRect r = spannedRect().adjusted(-5, -5, 5, 5);
    // Example: a 200 x 50 box at (10, 10) gives (5, 5) to (215, 65); a rendered text of 180 x 80
    // is taller, so the rectangle becomes (5, 5) to (184, 84) and then, widened again, (0, 0) to
    // (189, 89).
    if (rendered && r.height() < rendered->height()) {
        r.setRight(r.left() + rendered->width() - 1);
        r.setBottom(r.top() + rendered->height() - 1);
        r.adjust(-5, -5, 5, 5);
    }
    if (newBox)
        r.adjust(-penWidth, -penWidth, penWidth, penWidth);
    return r;
}

int GText::positionOverRect(const QPoint& p) {
    // The result is kept in hit as well as returned; handle goes to the frame's test with it.
    hit = frame.positionOverRect(p, handle);
    return hit;
}

void GText::resizeTextBox() {
    const QRect r = spannedRect();
    // The editor and the frame take the normalized rectangle, while the start and end points keep
    // the order they were given in.
    editor->setGeometry(r);
    frame.setStartPoint(r.topLeft());
    frame.setEndPoint(r.bottomRight());
    editor->show();
}

void GText::normalizeCoord() {
    const QRect r = spannedRect();
    setStartPoint(r.topLeft());
    setEndPoint(r.bottomRight());
}

bool GText::verifyInitialSize() {
    // A box 200 wide or more, or 50 high or more, is left as it is.
    if (std::abs(startPoint.x() - endPoint.x()) >= 200 ||
        std::abs(startPoint.y() - endPoint.y()) >= 50)
        return false;
    const int W = window->width(), H = window->height();
    int x = startPoint.x(), y = startPoint.y();
    // Clamped into the window: with W = 1000, x = 900 is past 798 and becomes 794, so the box
    // spans 794 to 994; x at 0 or below becomes 5.
    x = x <= 0 ? 5 : x <= W - 202 ? x : W - 206;
    // The same for height: with H = 600, y = 580 becomes 544 and the box ends at 594.
    y = y <= 0 ? 5 : y <= H - 52 ? y : H - 56;
    setStartPoint(QPoint(x, y));
    setEndPoint(QPoint(x + 200, y + 50));
    return true;
}

void GText::showToolbar() {
    if (!toolbar)
        return;
    const QPoint g = window->mapToGlobal(startPoint);
    // The first choice is 30 pixels left of and 90 pixels above the box's start, in global
    // coordinates.
    QPoint target(g.x() - 30, g.y() - 90);
    const QRect D = QGuiApplication::primaryScreen()->virtualGeometry();
    const QRect B = toolbar->frameGeometry();
    // Flipped below the box: with the end at global y 200 and a toolbar 60 high, its top goes to
    // 230 and its bottom to 290, 90 below the end.
    if (target.y() < D.top())
        target.setY(window->mapToGlobal(endPoint).y() + 90 - B.height());
    // Kept within the primary screen's virtual desktop horizontally, with the right edge checked
    // first.
    if (target.x() + B.width() > D.right())
        target.setX(D.right() - B.width());
    else if (target.x() < D.left())
        target.setX(D.left());
    toolbar->move(target);
    toolbar->show();
    toolbar->raise();
}

void GText::initilizeTextBox() {
    editor->clear();
    editor->hide();
    newBox = true;
    // Without the old rendered size, the enclosing rectangle of the new box depends on its corners
    // alone.
    rendered.reset();
}

void GText::getFocus() {
    editor->setFocus(Qt::OtherFocusReason);
}

QString GText::getDefaultFontFamily() {
    return QFont().family();
}

void GText::setTextProperties() {
    window->readFontInfo(family, pointSize, bold, italic, underline);
    // An empty family means the window holds no settings yet: the defaults are used and written
    // back to it.
    if (family.isEmpty()) {
        family = getDefaultFontFamily();
        pointSize = 14.0;
        // defaultFont is a default-constructed QFont, so these take the application's default
        // weight, style and underline.
        bold = defaultFont.weight() > QFont::Normal;
        italic = defaultFont.style() != QFont::StyleNormal;
        underline = defaultFont.underline();
        writeFontInfo();
    }
    // Erasing text is typed in the eraser grey at once rather than at the next repaint: the
    // glyphs' colour does not matter when they are burnt in, as they clear what they cover.
    const QColor c = window->getColor();
    editor->setCurrentCharFormat(texttools::characterFormat(
        family, pointSize, bold, italic, underline,
        c == QColor(Qt::transparent) ? LayeredWindow::ERASER_GREY : c));
}

void GText::showErasingGrey() {
    // draw calls this on every preview; once the typing format is grey, nothing is merged again.
    if (editor->currentCharFormat().foreground().color() == LayeredWindow::ERASER_GREY)
        return;
    QTextCharFormat grey;
    grey.setForeground(QBrush(LayeredWindow::ERASER_GREY));
    texttools::mergeIntoAll(*editor, grey);
}

void GText::mergeFormat(const QTextCharFormat& format) {
    texttools::mergeIntoAll(*editor, format);
    // Each toolbar change is saved to the window, so the next box starts with it.
    writeFontInfo();
}

void GText::writeFontInfo() {
    window->writeFontInfo(family, pointSize, bold, italic, underline);
}

void GText::onBtnBoldToggled(bool checked) {
    bold = checked;
    QTextCharFormat format;
    format.setFontWeight(checked ? QFont::Bold : QFont::Normal);
    mergeFormat(format);
}

void GText::onBtnItalicToggled(bool checked) {
    italic = checked;
    QTextCharFormat format;
    format.setFontItalic(checked);
    mergeFormat(format);
}

void GText::onBtnUnderlineToggled(bool checked) {
    underline = checked;
    QTextCharFormat format;
    format.setUnderlineStyle(checked ? QTextCharFormat::SingleUnderline
                                     : QTextCharFormat::NoUnderline);
    mergeFormat(format);
}

void GText::onFontFamilyChanged(const QString& f) {
    family = f;
    QTextCharFormat format;
    format.setFontFamily(f);
    mergeFormat(format);
}

void GText::onFontSizeChanged(const QString& size) {
    // A size text that readSize rejects changes no format.
    if (!texttools::readSize(size, pointSize))
        return;
    QTextCharFormat format;
    format.setFontPointSize(pointSize);
    mergeFormat(format);
}

void GText::onTextChanged() {
    // When the box becomes empty, the typing format is set again from the saved settings and the
    // current colour, so the next character typed takes them.
    if (editor->document()->isEmpty())
        setTextProperties();
}
