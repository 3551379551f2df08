#include "ui/shell/righttoleftmirror.h"

#include "ui/shell/fixedforms.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>

using fixedforms::kMirrored;
using fixedforms::kMirroredWidth;

namespace {

// Marks a label whose text starts at its form's leading edge.
constexpr char kStartsAtFormEdge[] = "pandelloStartsAtFormEdge";

void turnChildrenRound(QWidget* form) {
    for (QWidget* child : fixedforms::placedChildren(form))
        child->move(form->width() - child->x() - child->width(), child->y());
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
    if (form->property(kMirrored).toBool() == rightToLeft || fixedforms::placesItsOwnChildren(form))
        return;
    form->setProperty(kMirrored, rightToLeft);
    form->setProperty(kMirroredWidth, form->width());
    turnChildrenRound(form);
}

void RightToLeftMirror::standLeftToRight(QWidget* form) {
    if (!form->property(kMirrored).toBool())
        return;
    form->setProperty(kMirrored, false);
    turnChildrenRound(form);
}

void RightToLeftMirror::startAtFormEdge(QLabel* label) {
    label->setProperty(kStartsAtFormEdge, true);
    alignToDirection(label);
}

void RightToLeftMirror::alignToDirection(QLabel* label) {
    const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
    label->setAlignment((label->isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft) |
                        Qt::AlignAbsolute | vertical);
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
    for (QWidget* child : fixedforms::placedChildren(form))
        child->move(child->x() + shift, child->y());
}

bool RightToLeftMirror::eventFilter(QObject* watched, QEvent* event) {
    // A widget built in a right-to-left language is told so while it is constructed, before its
    // form has placed anything: hidden forms are brought to their direction when they show.
    const QEvent::Type type = event->type();
    if (type == QEvent::LayoutDirectionChange && watched->property(kStartsAtFormEdge).toBool())
        if (auto* label = qobject_cast<QLabel*>(watched))
            alignToDirection(label);
    if (watched->isWidgetType() &&
        (type == QEvent::Show ||
         (type == QEvent::LayoutDirectionChange && static_cast<QWidget*>(watched)->isVisible())))
        mirror(static_cast<QWidget*>(watched));
    else if (type == QEvent::Resize && watched->isWidgetType())
        followWidth(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}
