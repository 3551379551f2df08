#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps the program's dialogs where the user sees them. The main window may stay on top of every
// other window; an X11 window manager stacks a window above it only when the window stays on top
// too or is transient for it. A dialog made without parent, or for a window that does not stay on
// top, is neither: it would open beneath the main window, and a modal one would leave the program
// looking frozen. Installed on the application, this makes each dialog that is shown while the
// leading window stays on top and is visible transient for that window, unless the dialog already
// leads up to it or to another window kept on top. GUI thread.
class DialogStacking : public QObject {
public:
    // Watches every window the application shows; a child of `leader`, it lives as long.
    explicit DialogStacking(QWidget* leader);
    ~DialogStacking() override;

    // Makes `dialog` transient for `leader` when it needs to be, as above; for a dialog about to
    // be shown or already visible.
    static void keepAbove(QWidget* dialog, QWidget* leader);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> leader;
};
