#pragma once

#include <QFrame>
#include <QList>
#include <QString>
#include <QTimer>
#include <functional>
#include <mutex>

class QLabel;

// A text of the overlay. A translatable one is kept as its source and put into the interface's
// language each time it is shown: a wait that began before the language applied, or across a
// change of language, shows the text of the language current then.
class WaitingText {
public:
    // Shown as it is.
    WaitingText(const QString& fixed) : fixed(fixed) {}
    // Translated in `context` whenever it is shown; both stay valid for the program's life.
    static WaitingText translatable(const char* context, const char* source);
    // The text in the language of this moment; any thread.
    QString text() const;

private:
    WaitingText() = default;
    QString fixed;
    const char* context = nullptr;
    const char* source = nullptr;
};

// The busy overlay: a translucent frame over its parent (the main window's central widget) with
// the newest text asked for. Any thread adds and removes (tag, text) entries; the GUI thread shows
// the frame once entries have existed for a second, so short waits do not flicker, and hides it
// when none is left. Nested guards of one tag each add an entry, and a release removes only the
// newest entry of its tag, so the outer wait keeps the overlay.
class WaitingDialog : public QFrame {
    Q_OBJECT
public:
    static constexpr int SHOW_DELAY_MS = 1000;

    explicit WaitingDialog(QWidget* parent);
    ~WaitingDialog() override;

    // Any thread: adds an entry with this text for `tag`.
    void showDialog(const WaitingText& text, const QString& tag);
    // Any thread: removes the newest entry of `tag`; a tag without entries changes nothing.
    void hideDialog(const QString& tag);
    // The text shown: that of the newest entry (the last one shown once none is left).
    QString text() const;
    // How many entries are waiting to be released.
    int pendingCount() const;
    // Monotonic milliseconds for the show delay; an empty function restores the system's clock.
    // A test on its own clock calls checkDelay() where the delay timer would fire.
    void setClock(std::function<qint64()> monotonicMs);
    void checkDelay() { refresh(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QString tag;
        WaitingText text;
        // When it was asked for, on the overlay's clock.
        qint64 since;
    };
    qint64 nowMs() const;

    // GUI thread: brings the frame, its text and the delay timer in line with the entries.
    void refresh();
    void requestUpdate();

    mutable std::mutex mutex;
    QList<Entry> entries;
    QString shownText;
    QLabel* label;
    QTimer delay;
    std::function<qint64()> clock;
};

// Shows the controller's busy overlay while it lives; usable on any thread. Only logs while the
// program has no overlay.
class WaitingDialogPrivate {
public:
    // How the guard finds the program's overlay; installed by the application.
    static void setOverlayLookup(std::function<WaitingDialog*()> lookup);

    WaitingDialogPrivate(const WaitingText& text, const QString& requesterTag);
    ~WaitingDialogPrivate();
    WaitingDialogPrivate(const WaitingDialogPrivate&) = delete;
    WaitingDialogPrivate& operator=(const WaitingDialogPrivate&) = delete;

private:
    const WaitingText text;
    const QString tag;
};
