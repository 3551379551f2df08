/*
 * Finds which child widgets a form positions by hand and which forms position their own parts, for
 * the filters that adapt fixed-coordinate forms to a language. The two property names let those
 * filters share whether a form's children currently stand mirrored, and across which width.
 */
#include "ui/shell/fixedforms.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QWidget>

namespace fixedforms {

const char* const kMirrored = "pandelloMirrored";
const char* const kMirroredWidth = "pandelloMirroredWidth";

QList<QWidget*> placedChildren(const QWidget* form) {
    QList<QWidget*> placed;
    const QLayout* layout = form->layout();
    for (QObject* object : form->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // A child counts as placed when it is an embedded widget that the form's layout does not
        // manage; child windows and layout items are left out, and with no layout every non-window
        // child counts.
        if (child && !child->isWindow() && !(layout && layout->indexOf(child) >= 0))
            placed << child;
    }
    return placed;
}

bool placesItsOwnChildren(const QWidget* form) {
    return qobject_cast<const QAbstractScrollArea*>(form) || qobject_cast<const QComboBox*>(form) ||
           qobject_cast<const QAbstractSpinBox*>(form) || qobject_cast<const QLineEdit*>(form) ||
           qobject_cast<const QTabWidget*>(form) || qobject_cast<const QTabBar*>(form) ||
           qobject_cast<const QAbstractButton*>(form) || qobject_cast<const QMenu*>(form) ||
           qobject_cast<const QToolBar*>(form) || qobject_cast<const QMainWindow*>(form) ||
           qobject_cast<const QSplitter*>(form) ||
           (form->parentWidget() && qobject_cast<const QAbstractScrollArea*>(form->parentWidget()));
}

} // namespace fixedforms
