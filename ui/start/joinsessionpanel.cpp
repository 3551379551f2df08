#include "ui/start/joinsessionpanel.h"

#include "ui/shell/paneltitle.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

JoinSessionWidget::JoinSessionWidget(QWidget* parent)
    : IPanelWidget(parent), title(new PanelTitle(this)), editSessionId(new QLineEdit(this)), editScreenName(new QLineEdit(this)),
      buttonJoin(new QPushButton(QObject::tr("Join"), this)) {
    setObjectName(QStringLiteral("m_joinSessionWidget"));
    title->setTitle(QObject::tr("Join a session"));
    title->titleLabel()->setObjectName(QStringLiteral("m_lblJoinTitle"));
    editSessionId->setObjectName(QStringLiteral("m_editSessionId"));
    editSessionId->setPlaceholderText(QStringLiteral("123-456-789"));
    editScreenName->setObjectName(QStringLiteral("m_editScreenName"));
    buttonJoin->setObjectName(QStringLiteral("m_btnJoin"));
    // Enabled once the profiles have come (JoinSessionPanel::enableJoinButton).
    buttonJoin->setEnabled(false);

    auto* form = new QFormLayout;
    labelSessionId = new QLabel(QObject::tr("Session ID:"), this);
    labelScreenName = new QLabel(QObject::tr("Your name:"), this);
    form->addRow(labelSessionId, editSessionId);
    form->addRow(labelScreenName, editScreenName);
    form->setContentsMargins(8, 8, 8, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(title);
    layout->addLayout(form);
    // The button keeps the form's right margin instead of touching the window's edge.
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    buttons->addStretch();
    buttons->addWidget(buttonJoin);
    layout->addLayout(buttons);
    originalHeight = sizeHint().height();
    labelHeight = PanelTitle::HEIGHT;
}

void JoinSessionWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        title->setTitle(QObject::tr("Join a session"));
        labelSessionId->setText(QObject::tr("Session ID:"));
        labelScreenName->setText(QObject::tr("Your name:"));
        buttonJoin->setText(QObject::tr("Join"));
    }
    IPanelWidget::changeEvent(event);
}

void JoinSessionWidget::setJoinButtonEnabled(bool enabled) {
    buttonJoin->setEnabled(enabled);
}

JoinSessionPanel::JoinSessionPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelJoin"));
    initializeToolbarButton();
}

IPanelWidget* JoinSessionPanel::createWidget(QWidget* parent) {
    if (!widget) {
        widget = new JoinSessionWidget(parent);
        connectTitle(widget->getWidgetTitle());
        widget->setJoinButtonEnabled(joinButtonEnabled);
    }
    return widget.data();
}

void JoinSessionPanel::enableJoinButton() {
    joinButtonEnabled = true;
    if (widget)
        widget->setJoinButtonEnabled(true);
}
