#include "ui/start/joinsessionpanel.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

JoinSessionWidget::JoinSessionWidget(QWidget* parent)
    : IPanelWidget(parent), editSessionId(new QLineEdit(this)), editScreenName(new QLineEdit(this)),
      buttonJoin(new QPushButton(QObject::tr("Join"), this)) {
    setObjectName(QStringLiteral("m_joinSessionWidget"));
    auto* title = new QLabel(QObject::tr("Join a session"), this);
    title->setObjectName(QStringLiteral("m_lblJoinTitle"));
    title->setProperty("class", QStringLiteral("label_big"));
    QFont bigger = title->font();
    bigger.setBold(true);
    title->setFont(bigger);
    editSessionId->setObjectName(QStringLiteral("m_editSessionId"));
    editSessionId->setPlaceholderText(QStringLiteral("123-456-789"));
    editScreenName->setObjectName(QStringLiteral("m_editScreenName"));
    buttonJoin->setObjectName(QStringLiteral("m_btnJoin"));
    // Joining goes through the session worker, which is not part of the program yet.
    buttonJoin->setEnabled(false);

    auto* form = new QFormLayout;
    form->addRow(QObject::tr("Session ID:"), editSessionId);
    form->addRow(QObject::tr("Your name:"), editScreenName);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addWidget(buttonJoin, 0, Qt::AlignRight);
}

JoinSessionPanel::JoinSessionPanel() {
    getToolbarButton()->setText(QObject::tr("Join"));
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelJoin"));
}

IPanelWidget* JoinSessionPanel::createWidget(QWidget* parent) {
    if (!widget)
        widget = new JoinSessionWidget(parent);
    return widget.data();
}
