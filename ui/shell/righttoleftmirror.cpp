#include "ui/shell/righttoleftmirror.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QWidget>

namespace {

// Whether the children of `form` currently stand mirrored, and across which width.
const char* const kMirrored = "pandelloMirrored";
const char* const kMirroredWidth = "pandelloMirroredWidth";

// The children the form places itself, at fixed coordinates.
QList<QWidget*> placedChildren(const QWidget* form) {
    QList<QWidget*> placed;
    const QLayout* layout = form->layout();
    for (QObject* object : form->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && !(layout && layout->indexOf(child) >= 0))
            placed << child;
    }
    return placed;
}

// Qt's own composite controls place their parts themselves, already in the right direction; so does
// a scroll area with the viewport's content.
bool placesItsOwnChildren(const QWidget* form) {
    return qobject_cast<const QAbstractScrollArea*>(form) || qobject_cast<const QComboBox*>(form) ||
           qobject_cast<const QAbstractSpinBox*>(form) || qobject_cast<const QLineEdit*>(form) ||
           qobject_cast<const QTabWidget*>(form) || qobject_cast<const QTabBar*>(form) ||
           qobject_cast<const QAbstractButton*>(form) || qobject_cast<const QMenu*>(form) ||
           qobject_cast<const QToolBar*>(form) || qobject_cast<const QMainWindow*>(form) ||
           qobject_cast<const QSplitter*>(form) ||
           (form->parentWidget() && qobject_cast<const QAbstractScrollArea*>(form->parentWidget()));
}

} // namespace

void RightToLeftMirror::install() {
    static RightToLeftMirror* installed = nullptr;
    if (installed || !qApp)
        return;
    installed = new RightToLeftMirror(qApp);
    qApp->installEventFilter(installed);
}

void RightToLeftMirror::mirror(QWidget* form) {
    const bool rightToLeft = form->isRightToLeft();
    if (form->property(kMirrored).toBool() == rightToLeft || placesItsOwnChildren(form))
        return;
    form->setProperty(kMirrored, rightToLeft);
    form->setProperty(kMirroredWidth, form->width());
    for (QWidget* child : placedChildren(form))
        child->move(form->width() - child->x() - child->width(), child->y());
}

// Mirrored children keep their distance from the right edge, as they keep it from the left edge
// in a left-to-right language, when the form's width changes (a form may get its width only after
// it shows, from the layout of its parent).
void RightToLeftMirror::followWidth(QWidget* form) {
    if (!form->property(kMirrored).toBool())
        return;
    const int shift = form->width() - form->property(kMirroredWidth).toInt();
    if (shift == 0)
        return;
    form->setProperty(kMirroredWidth, form->width());
    for (QWidget* child : placedChildren(form))
        child->move(child->x() + shift, child->y());
}

bool RightToLeftMirror::eventFilter(QObject* watched, QEvent* event) {
    // A widget built in a right-to-left language is told so while it is constructed, before its
    // form has placed anything: hidden forms are brought to their direction when they show.
    const QEvent::Type type = event->type();
    if (watched->isWidgetType() &&
        (type == QEvent::Show ||
         (type == QEvent::LayoutDirectionChange && static_cast<QWidget*>(watched)->isVisible())))
        mirror(static_cast<QWidget*>(watched));
    else if (type == QEvent::Resize && watched->isWidgetType())
        followWidth(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}
