#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <mutex>

class QLabel;

// The busy overlay: a translucent sheet with a text over its parent. Any thread may ask for it;
// the GUI thread shows it once it has been asked for a second without being released, so short
// waits do not flicker.
class WaitingDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int SHOW_DELAY_MS = 1000;

    explicit WaitingDialog(QWidget* parent);
    ~WaitingDialog() override;

    // Any thread: the overlay with this text, asked for by `tag`.
    void showDialog(const QString& text, const QString& tag);
    // Any thread: `tag` no longer needs the overlay; a tag that did not ask for it changes nothing.
    void hideDialog(const QString& tag);
    QString text() const;

signals:
    void showRequested();
    void hideRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onShowRequested();
    void onHideRequested();
    void onDelayOver();

    mutable std::mutex mutex;
    QString pendingText;
    QString requester;
    bool wanted = false;
    QLabel* label;
    QTimer delay;
};

// Shows the controller's busy overlay while it lives; usable on any thread. Does nothing visible
// while the program has no overlay.
class WaitingDialogPrivate {
public:
    // How the guard finds the program's overlay; installed by the application.
    static void setOverlayLookup(std::function<WaitingDialog*()> lookup);

    WaitingDialogPrivate(const QString& text, const QString& requesterTag);
    ~WaitingDialogPrivate();
    WaitingDialogPrivate(const WaitingDialogPrivate&) = delete;
    WaitingDialogPrivate& operator=(const WaitingDialogPrivate&) = delete;

private:
    const QString text;
    const QString tag;
};
