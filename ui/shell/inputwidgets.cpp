/*
 * Builds the program's small input widgets: line and text edits whose context menus are made anew
 * on each right-click with actions enabled from the current state, a session-id field that
 * rebuilds its whole text from its digits on every edit, and the name field's check. The session
 * field works in digit positions: digitPosition maps a cursor in the dashed text to the count of
 * digits before it, replaceDigits edits the digit string and regroups it, and textPosition maps
 * back to place the cursor. Message boxes go through MessagePrompt.
 */
#include "ui/shell/inputwidgets.h"

#include "ui/shell/messageprompt.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace {

// Keeps only ASCII 0 to 9, so dashes, spaces and other scripts' digits are dropped; empty input
// gives an empty string.
QString digitsOf(const QString& text) {
    QString digits;
    for (const QChar ch : text)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            digits += ch;
    return digits;
}

// "123-456-789" for nine digits, "123-4" for four: a dash after every third digit that is
// followed by another.
QString grouped(const QString& digits) {
    QString text;
    for (int i = 0; i < digits.size(); ++i) {
        if (i == 3 || i == 6)
            text += QLatin1Char('-');
        text += digits.at(i);
    }
    return text;
}

// The text position after `count` digits.
int textPosition(int count) {
    // Adds one for each dash before the cursor: 4 digits give 5 ("123-4"), 9 give 11.
    return count + (count > 3 ? 1 : 0) + (count > 6 ? 1 : 0);
}

void showMenu(QMenu* menu, QContextMenuEvent* event) {
    // The menu deletes itself once closed, so no caller has to keep or free it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace

// ---- QCustomLineEdit ----

QCustomLineEdit::QCustomLineEdit(QWidget* parent) : QLineEdit(parent) {}

QMenu* QCustomLineEdit::createContextMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("m_contextMenu"));
    QAction* cutAction = menu->addAction(tr("Cut"), this, &QLineEdit::cut);
    // Cut and Copy stay off unless the echo mode is Normal, so password-style text is not put on
    // the clipboard from here.
    cutAction->setEnabled(!isReadOnly() && hasSelectedText() && echoMode() == Normal);
    QAction* copyAction = menu->addAction(tr("Copy"), this, &QLineEdit::copy);
    copyAction->setEnabled(hasSelectedText() && echoMode() == Normal);
    QAction* pasteAction = menu->addAction(tr("Paste"), this, &QLineEdit::paste);
    pasteAction->setEnabled(!isReadOnly() && !QApplication::clipboard()->text().isEmpty());
    return menu;
}

void QCustomLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    showMenu(createContextMenu(), event);
}

// ---- QCustomTextEdit ----

QCustomTextEdit::QCustomTextEdit(QWidget* parent) : QTextEdit(parent) {
    // The actions are members so that retranslate can change their texts; every menu reuses them
    // and enables them anew before it shows.
    cut = new QAction(this);
    copy = new QAction(this);
    paste = new QAction(this);
    selectAll = new QAction(this);
    connect(cut, &QAction::triggered, this, &QTextEdit::cut);
    connect(copy, &QAction::triggered, this, &QTextEdit::copy);
    connect(paste, &QAction::triggered, this, &QTextEdit::paste);
    connect(selectAll, &QAction::triggered, this, &QTextEdit::selectAll);
    retranslate();
}

void QCustomTextEdit::retranslate() {
    cut->setText(tr("Cut"));
    copy->setText(tr("Copy"));
    paste->setText(tr("Paste"));
    selectAll->setText(tr("Select All"));
}

QMenu* QCustomTextEdit::createContextMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("m_contextMenu"));
    const bool selected = textCursor().hasSelection();
    cut->setEnabled(!isReadOnly() && selected);
    copy->setEnabled(selected);
    paste->setEnabled(!isReadOnly() && canPaste());
    selectAll->setEnabled(!document()->isEmpty());
    menu->addActions({cut, copy, paste});
    menu->addSeparator();
    menu->addAction(selectAll);
    return menu;
}

void QCustomTextEdit::contextMenuEvent(QContextMenuEvent* event) {
    showMenu(createContextMenu(), event);
}

// ---- SessionIdLineEdit ----

SessionIdLineEdit::SessionIdLineEdit(QWidget* parent) : QLineEdit(parent) {
    // Nine digits plus two dashes.
    setMaxLength(11);
}

QString SessionIdLineEdit::digits() const {
    return digitsOf(text());
}

void SessionIdLineEdit::setSessionId(const QString& text) {
    // Digits past the ninth are dropped: "12 34 56 78 90 1" keeps 123456789, shows "123-456-789"
    // and puts the cursor at 11.
    const QString kept = digitsOf(text).left(kDigits);
    setText(grouped(kept));
    setCursorPosition(textPosition(kept.size()));
}

int SessionIdLineEdit::digitPosition(int cursor) const {
    // Counting digits left of the cursor skips the dashes: cursor 5 in "123-45" gives 4.
    return digitsOf(text().left(cursor)).size();
}

void SessionIdLineEdit::replaceDigits(int from, int to, const QString& inserted) {
    const QString current = digits();
    // Room is nine less the digits that stay: with nine digits and two of them selected, room is
    // 2, so pasting "5678" adds only "56".
    const int room = kDigits - (current.size() - (to - from));
    const QString added = digitsOf(inserted).left(qMax(0, room));
    const QString result = current.left(from) + added + current.mid(to);
    setText(grouped(result));
    setCursorPosition(textPosition(from + added.size()));
}

void SessionIdLineEdit::paste() {
    if (isReadOnly())
        return;
    int from = digitPosition(cursorPosition());
    int to = from;
    if (hasSelectedText()) {
        from = digitPosition(selectionStart());
        // The selection's end is taken from its start plus its length and mapped to digits, so
        // dashes inside the selection are not counted.
        to = digitPosition(selectionStart() + selectedText().size());
    }
    replaceDigits(from, to, QApplication::clipboard()->text());
}

void SessionIdLineEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The form's default action, not ours.
        event->ignore();
        return;
    }
    // Paste is taken before the read-only check; paste itself returns when the field is read-only.
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return;
    }
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int from = digitPosition(cursorPosition());
    int to = from;
    if (hasSelectedText()) {
        from = digitPosition(selectionStart());
        to = digitPosition(selectionStart() + selectedText().size());
    }
    const QString typed = event->text();
    // Only a single digit typed without Control or Alt goes in as text; everything else falls
    // through to the checks below.
    if (typed.size() == 1 && typed.at(0) >= QLatin1Char('0') && typed.at(0) <= QLatin1Char('9') &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // A full field ignores a typed digit unless it replaces a selection.
        if (from == to && digits().size() >= kDigits)
            return;
        replaceDigits(from, to, typed);
        // Typing the last digit tells the form the id is complete.
        if (cursorPosition() > 10)
            emit textEdited(text());
        return;
    }
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        if (from == to) {
            // Without a selection Backspace takes the digit before the cursor and Delete the one
            // after; at either end nothing is removed, but the text is still regrouped.
            if (key == Qt::Key_Backspace && from > 0)
                --from;
            else if (key == Qt::Key_Delete && to < digits().size())
                ++to;
        }
        replaceDigits(from, to, QString());
        return;
    }
    // Any other printable text is no digit and stays out; moving, selecting and copying work.
    if (!typed.isEmpty() && typed.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return;
    QLineEdit::keyPressEvent(event);
}

void SessionIdLineEdit::validate(QWidget* parent, bool& ok) const {
    const QString id = digits();
    // Digits only: a field that holds nothing but dashes counts as empty.
    if (id.isEmpty()) {
        MessagePrompt::ask(parent, tr("Pandello+"), tr("Please enter a session ID."),
                           QMessageBox::Information, QMessageBox::Ok);
        ok = false;
        return;
    }
    // Any count above eight passes; one to eight digits show the nine-digit box.
    if (id.size() > 8) {
        ok = true;
        return;
    }
    MessagePrompt::ask(parent, tr("Pandello+"), tr("Please enter a 9-digit session ID."),
                       QMessageBox::Information, QMessageBox::Ok);
    ok = false;
}

QMenu* SessionIdLineEdit::createContextMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("m_contextMenu"));
    QAction* copyAction = menu->addAction(tr("Copy"), this, &QLineEdit::copy);
    copyAction->setEnabled(hasSelectedText());
    // Paste goes through this class's paste, so the clipboard text is cut down to digits and
    // regrouped.
    QAction* pasteAction = menu->addAction(tr("Paste"), this, &SessionIdLineEdit::paste);
    pasteAction->setEnabled(!isReadOnly() && !QApplication::clipboard()->text().isEmpty());
    return menu;
}

void SessionIdLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    showMenu(createContextMenu(), event);
}

// ---- DisplayNameLineEdit ----

DisplayNameLineEdit::DisplayNameLineEdit(QWidget* parent) : QCustomLineEdit(parent) {}

void DisplayNameLineEdit::validateAndNotifyUserOfErrors(QWidget* parent, bool& ok) const {
    if (!text().isEmpty()) {
        ok = true;
        return;
    }
    MessagePrompt::ask(parent, tr("Pandello+"), tr("Please enter your name."),
                       QMessageBox::Information, QMessageBox::Ok);
    ok = false;
}

// ---- PictureQualitySlider ----

PictureQualitySlider::PictureQualitySlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    // Page and single steps of one make each click or arrow key move by one quality level.
    setPageStep(1);
    setSingleStep(1);
}

// ---- AudioProgressBar ----

AudioProgressBar::AudioProgressBar(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
    setCustomizedAudioStyle();
}

void AudioProgressBar::setCustomizedAudioStyle() {
    setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid #7a8a99; border-radius: 2px; background: #f2f4f7; }"
        "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
        "stop:0 #4caf50, stop:0.7 #cddc39, stop:1 #ff9800); }"));
}

void AudioProgressBar::setCustomizedDisabledAudioStyle() {
    setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid #b0b0b0; border-radius: 2px; background: #ececec; }"
        "QProgressBar::chunk { background: #b8b8b8; }"));
}
