#pragma once

#include <QObject>
#include <QRect>

#include <climits>

class QLabel;
class QWidget;

// The forms place their labels at fixed places sized for the English texts. A label whose text
// does not fit its place (a longer translation, a longer name) grows into the room around it
// that no other control of its form takes: wider on one line first, then over more lines, at
// most across its form, which keeps its size. A label whose text fits again goes back to its
// design place. Installed once on the application, the filter fits a form's fixed-placed labels
// when they show and whenever the form is asked to lay itself out again, which a label's new
// text does (a language change, a name filled in).
class LabelFit : public QObject {
    Q_OBJECT
public:
    // Installs the filter on the application, once.
    static void install();
    // Fits the label into the room of its form; whether its whole text now shows.
    static bool fit(QLabel* label);
    // Whether the label's text, in its font and wrapping, shows in a label of that size as its
    // form may design it: a form keeps such a label where it is.
    static bool fitsAsDesigned(const QLabel& label, const QSize& size);
    // How much taller than `designHeight` the label must grow to show its text at its width, at
    // most `room`: nothing where its text fits as designed. The rule of every form that grows a
    // text's place and moves what is below it.
    static int growthToFit(const QLabel& label, int designHeight, int room = INT_MAX);
    // How much taller than one line the label's text is, wrapped at `width` in its font: nothing
    // where it stands on one line, give or take a pixel of rounding. A place its form designed for
    // one line, with room around that line, grows by as much and keeps that room.
    static int growthBeyondOneLine(const QLabel& label, int width);
    // The place, wrapping and font size (in pixels) the label's form designed, as the filter
    // keeps them; the label's own where the filter has not placed it.
    static QRect designPlace(const QLabel& label);
    static int designPixels(const QLabel& label);
    // Whether the label's text fits that design.
    static bool fitsItsDesign(const QLabel& label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
