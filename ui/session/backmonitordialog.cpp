/*
 * Builds the presenter's always-on-top preview dialog, filled edge to edge by one PausablePreview
 * that takes each new picture and each pause answer.
 */
#include "ui/session/backmonitordialog.h"

#include "ui/session/pausecover.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

BackMonitorDialog::BackMonitorDialog(QWidget* parent) : QDialog(parent), view(new PausablePreview(this)) {
    setObjectName(QStringLiteral("m_backMonitorDialog"));
    setWindowTitle(QObject::tr("Pandello+"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    view->setObjectName(QStringLiteral("m_lblPreview"));
    view->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
}

void BackMonitorDialog::setPreview(const QPixmap& preview) {
    view->setPreview(preview);
}

void BackMonitorDialog::onPauseResponseSent() {
    view->coverForPause();
    // Schedules a repaint so the dialog shows the cover at once.
    update();
}
