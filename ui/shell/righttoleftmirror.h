#pragma once

#include <QObject>

class QLabel;
class QWidget;

// Right-to-left languages (Arabic): Qt mirrors what its layouts place and draws its own controls
// mirrored, but the forms that place their controls at fixed coordinates keep them where they are.
// Installed once on the application, this filter mirrors the fixed-placed children of every such
// form across the form's width whenever the form's direction differs from the way its children
// stand: when the direction of a shown form changes, and when a form shows. In a left-to-right
// language it moves nothing.
class RightToLeftMirror : public QObject {
    Q_OBJECT
public:
    // Installs the filter on the application, once.
    static void install();
    // Brings the fixed-placed children of `form` to its direction.
    static void mirror(QWidget* form);
    // Turns a mirrored form's fixed-placed children back to where its form placed them, left to
    // right, for a form that lays itself out again from that layout; `mirror` turns them round
    // once more.
    static void standLeftToRight(QWidget* form);
    // Makes a line whose text runs left to right on its own (a name, a version number) start
    // where its form's other lines start, at the right in a right-to-left form, and keeps it so
    // when the direction changes: by itself the label would place its text by the text's own
    // direction, at the left.
    static void startAtFormEdge(QLabel* label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    static void followWidth(QWidget* form);
    static void alignToDirection(QLabel* label);
};
