#include "ui/session/presenterswitchprogressdialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

PresenterSwitchProgressDialog::PresenterSwitchProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), labelText(new QLabel(this)) {
    setObjectName(QStringLiteral("m_presenterSwitchProgressDialog"));
    setWindowTitle(tr("Pandello+"));
    labelText->setObjectName(QStringLiteral("m_lblProgress"));
    labelText->setText(tr("You are becoming the presenter. Please wait..."));
    labelText->setAlignment(Qt::AlignCenter);
    auto* bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("m_progressBar"));
    // Busy indicator: nobody knows how long the hand-over takes.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(labelText);
    layout->addWidget(bar);
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
}
