/*
 * Draws the pause sign and keeps a preview label's picture covered at most once per pause.
 * setPreview stores a new picture and clears the flag, and coverForPause paints onto that stored
 * copy and shows it.
 */
#include "ui/session/sharedscreen/pausecover.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

void paintPauseCover(QPainter& painter, int width, int height) {
    const qreal opacity = painter.opacity();
    const QBrush brush = painter.brush();
    const QPen pen = painter.pen();

    painter.setOpacity(0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(QColor(0, 0, 0, 255)));
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width - 1, height - 1)));

    // Integer steps on purpose: a picture under 20 pixels high gets bars 0 pixels wide.
    const int barWidth = height / 20;
    const int barHeight = height / 5;
    // Example: a 100-pixel-high picture gets bars 5 wide and 20 high from y 40, with their outer
    // edges 10 pixels either side of the middle.
    const int top = height / 2 - height / 10;
    painter.setBrush(QBrush(QColor(255, 255, 255, 255)));
    if (barWidth > 0 && barHeight > 0) {
        painter.drawRect(QRect(width / 2 - height / 10, top, barWidth, barHeight));
        painter.drawRect(QRect(width / 2 + height / 10 - barWidth, top, barWidth, barHeight));
    }

    painter.setPen(pen);
    painter.setBrush(brush);
    painter.setOpacity(opacity);
}

void PausablePreview::setPreview(const QPixmap& preview, bool covered) {
    picture = preview;
    // Cleared first so a new picture passed in as covered is painted even if the previous one was
    // covered.
    pauseCovered = false;
    if (covered)
        coverForPause();
    else
        setPixmap(picture);
}

void PausablePreview::coverForPause() {
    if (pauseCovered || picture.isNull())
        return;
    pauseCovered = true;
    {
        QPainter painter(&picture);
        paintPauseCover(painter, picture.width(), picture.height());
    }
    setPixmap(picture);
    update();
}
