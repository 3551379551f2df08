#pragma once

// Whether the busy overlay can be seen in the main window: shown, its text inside the window's
// area and on top there, and painted (the text's plate is dark where the window would be light).

#include "ui/shell/waitingdialog.h"

#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QString>

#include <gtest/gtest.h>

inline ::testing::AssertionResult overlayOnScreen(QMainWindow& window, const WaitingDialog& overlay,
                                                  const QString& text) {
    const QLabel* label = overlay.findChild<QLabel*>(QStringLiteral("m_lblWaitingText"));
    if (!overlay.isVisible() || !label || !label->isVisible())
        return ::testing::AssertionFailure() << "the overlay is not shown";
    if (label->text() != text)
        return ::testing::AssertionFailure() << "its text is " << label->text().toStdString();
    const QRect inWindow(label->mapTo(&window, QPoint(0, 0)), label->size());
    if (inWindow.isEmpty() || !window.rect().contains(inWindow))
        return ::testing::AssertionFailure()
               << "its text lies at " << inWindow.y() << "+" << inWindow.height()
               << " outside the window of height " << window.height();
    QWidget* central = window.centralWidget();
    const QPoint middle = label->mapTo(central, label->rect().center());
    QWidget* top = central->childAt(middle);
    if (top != label && top != &overlay)
        return ::testing::AssertionFailure() << "another widget covers its text";
    const QImage picture = window.grab().toImage();
    const QPoint plate = inWindow.topLeft() + QPoint(8, inWindow.height() / 2);
    if (qGray(picture.pixel(plate)) > 96)
        return ::testing::AssertionFailure() << "its text's plate is not painted";
    return ::testing::AssertionSuccess();
}
