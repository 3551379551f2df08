/*
 * Holds a viewer's text entry form. The constructor loads the form, sets the default font state
 * and fills the font lists from it, then wires the buttons, lists and editor. Each style slot
 * stores its choice in a field and merges only that one property into the whole text. fullFormat
 * rebuilds every property from the fields, using the overlay's current colour. OK draws the
 * document into a transparent pixmap kept here and gives it to the overlay; Cancel empties the
 * editor and hides the overlay too.
 */
#include "whiteboard/ui/viewertextedit.h"

#include "whiteboard/ui/gtext.h"
#include "whiteboard/ui/layeredwindow.h"
#include "whiteboard/ui/texttools.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QListWidgetItem>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>

ViewerTextEdit::ViewerTextEdit(LayeredWindow* window, QWidget* parent)
    : QWidget(parent), window(window) {
    ui.setupUi(this);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    ui.m_btnBold->setIconSize(QSize(16, 16));
    ui.m_btnItalic->setIconSize(QSize(16, 16));
    ui.m_btnUnderline->setIconSize(QSize(16, 16));
    ui.m_btnBold->setIcon(QIcon(QStringLiteral(":/images/whiteboard/btn_textbold.png")));
    ui.m_btnItalic->setIcon(QIcon(QStringLiteral(":/images/whiteboard/btn_textitalic")));
    ui.m_btnUnderline->setIcon(QIcon(QStringLiteral(":/images/whiteboard/btn_textunder")));
    // Runs before the lists are filled, so they mark the family and the 14 point size just set.
    setDefaultTextProperties();
    texttools::fillFontLists(*ui.m_fontComboBox, *ui.m_sizeComboBox, family, pointSize);

    connect(ui.m_btnOk, &QPushButton::clicked, this, &ViewerTextEdit::onBtnOkClicked);
    connect(ui.m_btnCancel, &QPushButton::clicked, this, &ViewerTextEdit::onBtnCloseClicked);
    connect(ui.m_btnBold, &QPushButton::clicked, this, &ViewerTextEdit::onBtnBoldClicked);
    connect(ui.m_btnItalic, &QPushButton::clicked, this, &ViewerTextEdit::onBtnItalicClicked);
    connect(ui.m_btnUnderline, &QPushButton::clicked, this,
            &ViewerTextEdit::onBtnUnderlineClicked);
    connect(ui.m_textEdit, &QTextEdit::textChanged, this, &ViewerTextEdit::onTextChanged);
    connect(ui.m_fontComboBox, &QCustomComboBox::itemClicked, this,
            &ViewerTextEdit::onFontFamilyItemClicked);
    connect(ui.m_sizeComboBox, &QCustomComboBox::itemClicked, this,
            &ViewerTextEdit::onFontSizeItemClicked);
}

ViewerTextEdit::~ViewerTextEdit() = default;

QColor ViewerTextEdit::shownColor(const QColor& color) {
    // Only a colour equal to Qt::transparent is swapped; any other colour passes through
    // unchanged.
    return color == QColor(Qt::transparent) ? LayeredWindow::ERASER_GREY : color;
}

QTextCharFormat ViewerTextEdit::fullFormat() const {
    return texttools::characterFormat(family, pointSize, bold, italic, underline,
                                      shownColor(window->getColor()));
}

void ViewerTextEdit::setDefaultTextProperties() {
    family = GText::getDefaultFontFamily();
    pointSize = 14.0;
    bold = defaultFont.weight() > QFont::Normal;
    italic = defaultFont.style() != QFont::StyleNormal;
    underline = defaultFont.underline();
    ui.m_textEdit->setCurrentCharFormat(fullFormat());
}

void ViewerTextEdit::mergeFormat(const QTextCharFormat& format) {
    texttools::mergeIntoAll(*ui.m_textEdit, format);
}

void ViewerTextEdit::retranslate() {
    ui.retranslateUi(this);
}

void ViewerTextEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
    else
        QWidget::changeEvent(event);
}

void ViewerTextEdit::onBtnOkClicked() {
    QTextDocument* document = ui.m_textEdit->document();
    // Rounded to whole units, so a document size of 120.6 by 40.4 gives a 121 by 40 picture.
    QSize size(qRound(document->size().width()), qRound(document->size().height()));
    // Nothing larger than the shared screen can show there, and the record must fit a session
    // frame: a long pasted text is cut to the screen.
    const QSize screen = window->sharedScreenSize();
    // An invalid screen size leaves the measured size; with a 1920 by 1080 screen, 3000 by 200
    // becomes 1920 by 200.
    if (screen.isValid())
        size = size.boundedTo(screen);
    // The pixmap stays owned here, and renderedPicture() reads it; the overlay gets a raw pointer
    // to it.
    rendered = std::make_unique<QPixmap>(size);
    rendered->fill(Qt::transparent);
    {
        QPainter painter(rendered.get());
        // A default paint context draws the whole document from its top-left corner; anything past
        // the pixmap's edges is lost.
        document->documentLayout()->draw(&painter, QAbstractTextDocumentLayout::PaintContext());
    }
    window->setTextCursor(rendered.get());
    // Cleared only after drawing, because clearing empties the document being drawn; the resulting
    // text change restores the typing format.
    ui.m_textEdit->clear();
    hide();
}

void ViewerTextEdit::onBtnCloseClicked() {
    ui.m_textEdit->clear();
    window->setVisible(false);
    hide();
}

void ViewerTextEdit::onBtnBoldClicked() {
    // Each style slot keeps its choice in a field, so fullFormat can restore it once the text is
    // emptied.
    bold = ui.m_btnBold->isChecked();
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    mergeFormat(format);
}

void ViewerTextEdit::onBtnItalicClicked() {
    italic = ui.m_btnItalic->isChecked();
    QTextCharFormat format;
    format.setFontItalic(italic);
    mergeFormat(format);
}

void ViewerTextEdit::onBtnUnderlineClicked() {
    underline = ui.m_btnUnderline->isChecked();
    QTextCharFormat format;
    format.setUnderlineStyle(underline ? QTextCharFormat::SingleUnderline
                                       : QTextCharFormat::NoUnderline);
    mergeFormat(format);
}

void ViewerTextEdit::onFontFamilyItemClicked(QListWidgetItem* item) {
    family = item->text();
    QTextCharFormat format;
    format.setFontFamily(family);
    mergeFormat(format);
}

void ViewerTextEdit::onFontSizeItemClicked(QListWidgetItem* item) {
    // An item that does not read as a positive number leaves the text unchanged.
    if (!texttools::readSize(item->text(), pointSize))
        return;
    QTextCharFormat format;
    format.setFontPointSize(pointSize);
    mergeFormat(format);
}

void ViewerTextEdit::onColorChanged(const QColor& color) {
    QTextCharFormat format;
    format.setForeground(QBrush(shownColor(color)));
    mergeFormat(format);
}

void ViewerTextEdit::onTextChanged() {
    // An empty editor gets the full format again, so the next typed character carries all chosen
    // settings and the overlay's current colour.
    if (ui.m_textEdit->document()->isEmpty())
        ui.m_textEdit->setCurrentCharFormat(fullFormat());
}
