/*
 * A popup frame holding one word-wrapped paragraph of join instructions, sized once for the
 * screen's DPI scale when it is built. The constructor records the scaled form height, label
 * height and height limit. fitText grows the label and the frame by the same amount from those
 * recorded bases. It runs on every show, and on each retranslation while the popup is visible.
 */
#include "ui/session/panels/infodialog.h"

#include "ui/shell/dpitools.h"
#include "ui/shell/labelfit.h"

#include <QEvent>
#include <QLabel>
#include <QVariant>

namespace {
constexpr int kMaxHeight = 200;
} // namespace

InfoDialog::InfoDialog(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("InfoDialog"));
    resize(250, 125);
    setMinimumSize(250, 125);
    setMaximumSize(600, kMaxHeight);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setGeometry(3, 0, 244, 121);
    m_label->setWordWrap(true);
    retranslateUi();

    // Sizes start from the unscaled design values. With a width factor of 1.5 the 250-pixel width
    // becomes 375, and the label rectangle is scaled by the same factors so it keeps its place
    // inside the frame.
    const double w = DPITools::getWScaleFactorDPI();
    const double h = DPITools::getHScaleFactorDPI();
    setFixedHeight(int(height() * h));
    setFixedWidth(int(width() * w));
    const QRect text = m_label->geometry();
    m_label->setGeometry(int(text.x() * w), int(text.y() * h), int(text.width() * w),
                         int(text.height() * h));
    // Captured after scaling and before any fit, so each fitText grows from the scaled form rather
    // than from an already grown one.
    m_baseHeight = height();
    m_baseLabelHeight = m_label->height();
    m_maxHeight = int(kMaxHeight * h);
    setWindowOpacity(0.99);
    setWindowFlags(Qt::Popup);
    setProperty("class", QStringLiteral("settings_viewer info"));
}

void InfoDialog::retranslateUi() {
    setWindowTitle(QString());
    m_label->setText(
        tr("To join your session, participants should open the Login URL in their browser, enter "
           "the session ID, the session password (only if you enabled one), and their name, and "
           "then click on the Join Session button. A few seconds later, the participants will see "
           "your screen."));
    // While hidden, the refit waits for showEvent, when the style sheet's font is in place.
    if (isVisible())
        fitText();
}

// A translation longer than the English paragraph makes the popup grow downwards until the text
// fits in the font the style sheet gives it, up to the form's maximum height; its width stays.
void InfoDialog::fitText() {
    // The third argument is the room left under the scaled limit; at a factor of 1 that is 200 -
    // 125 = 75 pixels.
    const int grow = LabelFit::growthToFit(*m_label, m_baseLabelHeight, m_maxHeight - m_baseHeight);
    m_label->resize(m_label->width(), m_baseLabelHeight + grow);
    setFixedHeight(m_baseHeight + grow);
}

void InfoDialog::retranslate() {
    retranslateUi();
}

void InfoDialog::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void InfoDialog::showEvent(QShowEvent* event) {
    fitText();
    QFrame::showEvent(event);
}
