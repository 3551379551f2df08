/*
 * Hides every help balloon when a watched widget moves or hides, or when a watched window is
 * minimised; it never stops an event.
 */
#include "ui/shell/ballooneventfilter.h"

#include "ui/shell/balloontooltip.h"

#include <QEvent>
#include <QWidget>

bool BalloonEventFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Hide:
        BalloonTooltip::hideAll();
        break;
    case QEvent::WindowStateChange:
        // A state change that restores or maximises the window leaves the balloons as they are.
        if (auto* window = qobject_cast<QWidget*>(watched); window && window->isMinimized())
            BalloonTooltip::hideAll();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
