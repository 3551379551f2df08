#include "ui/session/backmonitordialog.h"

#include "ui/session/pausecover.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

BackMonitorDialog::BackMonitorDialog(QWidget* parent) : QDialog(parent), view(new QLabel(this)) {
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
    picture = preview;
    pauseCovered = false;
    view->setPixmap(picture);
}

void BackMonitorDialog::onPauseResponseSent() {
    // Every viewer's pull is answered while paused; the picture is covered for the first only.
    if (pauseCovered)
        return;
    pauseCovered = true;
    if (!picture.isNull()) {
        QPainter painter(&picture);
        paintPauseCover(painter, picture.width(), picture.height());
    }
    view->setPixmap(picture);
    update();
}
