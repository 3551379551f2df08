#pragma once

#include <QLineEdit>
#include <QProgressBar>
#include <QSlider>
#include <QTextEdit>

class QMenu;

// The program's small input widgets: editors with translated context menus, the session id and
// screen name fields with their checks, the picture-quality slider and the voice-level bar.
// GUI thread.

// A line edit whose context menu offers translated Cut, Copy and Paste.
class QCustomLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit QCustomLineEdit(QWidget* parent = nullptr);
    // The context menu as it would open now (the caller owns it).
    virtual QMenu* createContextMenu();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// A text edit whose context menu offers translated Cut, Copy, Paste and Select All.
class QCustomTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit QCustomTextEdit(QWidget* parent = nullptr);
    QMenu* createContextMenu();
    // The menu's texts in the current language.
    void retranslate();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAction* cut;
    QAction* copy;
    QAction* paste;
    QAction* selectAll;
};

// The field of the nine-digit session id: digits only, shown in three groups joined by "-"
// (at most 11 characters); a pasted text keeps its digits, nine at most. Return and Enter go on
// to the parent (the form's default action).
class SessionIdLineEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kDigits = 9;

    explicit SessionIdLineEdit(QWidget* parent = nullptr);
    // The digits without the dashes.
    QString digits() const;
    // Shows the digits of `text` (nine at most) in groups, the cursor after them.
    void setSessionId(const QString& text);
    // Removes the dashes; empty: the box "Please enter a session ID.", ok false; nine digits:
    // ok true; otherwise the box "Please enter a 9-digit session ID.", ok false.
    void validate(QWidget* parent, bool& ok) const;
    // Copy and Paste, translated (the caller owns the menu).
    QMenu* createContextMenu();

public slots:
    void paste();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Replaces the digits between the two digit positions with `inserted`'s digits, keeping nine
    // at most, and puts the cursor after them.
    void replaceDigits(int from, int to, const QString& inserted);
    int digitPosition(int cursor) const;
};

// The field of the screen name.
class DisplayNameLineEdit : public QCustomLineEdit {
    Q_OBJECT
public:
    explicit DisplayNameLineEdit(QWidget* parent = nullptr);
    // Any text (blanks too) is fine; an empty one shows the box "Please enter your name.".
    void validateAndNotifyUserOfErrors(QWidget* parent, bool& ok) const;
};

// The picture-quality slider: one step per quality.
class PictureQualitySlider : public QSlider {
    Q_OBJECT
public:
    explicit PictureQualitySlider(QWidget* parent = nullptr);
    int valueAsPictureQuality() const { return value(); }
};

// The bar of a voice level, in its normal or its greyed look; the look never changes whether it
// is enabled.
class AudioProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit AudioProgressBar(QWidget* parent = nullptr);
    void setCustomizedAudioStyle();
    void setCustomizedDisabledAudioStyle();
};
