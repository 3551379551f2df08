/*
 * Builds a panel's fixed-height title bar: a stretching label followed by the wheel, roll and
 * close buttons. Their clicks are passed on unchanged as the frame's own signals.
 */
#include "ui/shell/paneltitle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

namespace {

// Each title button is 18 by 18 pixels, styled by its class, and takes no keyboard focus, so
// clicking it leaves the focus where it was.
QPushButton* titleButton(QWidget* parent, const char* name, const char* styleClass) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setProperty("class", QLatin1String(styleClass));
    button->setFixedSize(18, 18);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

PanelTitle::PanelTitle(QWidget* parent)
    : QFrame(parent), label(new QLabel(this)),
      roll(titleButton(this, "m_btnRollPanel", "hide button")),
      close(titleButton(this, "m_btnClosePanel", "close button")),
      wheel(titleButton(this, "m_btnWheelPanel", "wheel button")) {
    setObjectName(QStringLiteral("m_panelTitle"));
    setProperty("class", QStringLiteral("panel title"));
    setFixedHeight(HEIGHT);
    label->setObjectName(QStringLiteral("m_lblPanelTitle"));
    label->setProperty("class", QStringLiteral("title label"));
    // The button is checkable, so a click toggles it at once; Panel sets it back to the real
    // rolled state through setRollBtnState.
    roll->setCheckable(true);
    wheel->hide();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 4, 0);
    layout->setSpacing(2);
    layout->addWidget(label, 1);
    layout->addWidget(wheel);
    layout->addWidget(roll);
    layout->addWidget(close);
    connect(roll, &QPushButton::clicked, this, &PanelTitle::btnRollPanel);
    connect(close, &QPushButton::clicked, this, &PanelTitle::btnClosePanel);
    connect(wheel, &QPushButton::clicked, this, &PanelTitle::btnWheelPanel);
}

void PanelTitle::setTitle(const QString& text) {
    label->setText(text);
}

void PanelTitle::setRollBtnState(bool rolledUp) {
    roll->setChecked(rolledUp);
}
