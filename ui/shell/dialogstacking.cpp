#include "ui/shell/dialogstacking.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

bool staysOnTop(const QWindow* window) {
    return window->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// Whether the window manager already stacks the dialog above `leader`: it stays on top itself, or
// its chain of transient parents reaches the leader or a window that stays on top.
bool alreadyAbove(const QWindow* dialog, const QWindow* leader) {
    for (const QWindow* window = dialog; window; window = window->transientParent()) {
        if (window == leader || staysOnTop(window))
            return true;
    }
    return false;
}

} // namespace

DialogStacking::DialogStacking(QWidget* leader) : QObject(leader), leader(leader) {
    qApp->installEventFilter(this);
}

DialogStacking::~DialogStacking() {
    if (qApp)
        qApp->removeEventFilter(this);
}

void DialogStacking::keepAbove(QWidget* dialog, QWidget* leader) {
    if (!dialog || !leader || dialog == leader || !dialog->isWindow())
        return;
    const Qt::WindowType type = dialog->windowType();
    if (type != Qt::Dialog && type != Qt::Sheet)
        return;
    if (!leader->isVisible() || !leader->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    QWindow* own = dialog->windowHandle();
    QWindow* lead = leader->windowHandle();
    if (!own || !lead || alreadyAbove(own, lead))
        return;
    own->setTransientParent(lead);
}

bool DialogStacking::eventFilter(QObject* watched, QEvent* event) {
    // The show event comes after the native window exists and before it is mapped, so the window
    // manager reads the hint as the window appears.
    if (event->type() == QEvent::Show && watched->isWidgetType() && leader)
        keepAbove(static_cast<QWidget*>(watched), leader);
    return false;
}
