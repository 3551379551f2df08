// The forms' fixed-placed controls in a right-to-left language: mirrored across the form when it
// shows or its direction changes, kept at their distance from the right edge when it widens, and
// back in place in a left-to-right language; what layouts and Qt's own controls place stays theirs.
#include "ui/shell/righttoleftmirror.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct DirectionGuard {
    ~DirectionGuard() { QApplication::setLayoutDirection(Qt::LeftToRight); }
};

} // namespace

TEST(RightToLeftMirror, FixedPlacedControlsFollowTheDirectionAndTheRightEdge) {
    RightToLeftMirror::install();
    DirectionGuard guard;
    const struct {
        Qt::LayoutDirection built;  // the application's direction while the form is built
        Qt::LayoutDirection later;  // then switched to, while it shows
        int xShown, xWider, xLater;
    } cases[] = {
        {Qt::LeftToRight, Qt::LeftToRight, 10, 10, 10},
        {Qt::RightToLeft, Qt::RightToLeft, 140, 240, 240},
        {Qt::RightToLeft, Qt::LeftToRight, 140, 240, 10},
        {Qt::LeftToRight, Qt::RightToLeft, 10, 10, 240},
    };
    for (const auto& c : cases) {
        QApplication::setLayoutDirection(c.built);
        QWidget form;
        form.setFixedSize(200, 100);
        auto* label = new QLabel(QStringLiteral("Name"), &form);
        label->setGeometry(10, 20, 50, 20);
        // A Qt control's own parts are its business.
        auto* combo = new QComboBox(&form);
        combo->setGeometry(0, 50, 120, 22);
        combo->setEditable(true);
        form.show();
        EXPECT_EQ(label->x(), c.xShown) << c.built << c.later;
        EXPECT_EQ(label->y(), 20);
        form.setFixedSize(300, 100);
        EXPECT_EQ(label->x(), c.xWider) << c.built << c.later;
        QApplication::setLayoutDirection(c.later);
        EXPECT_EQ(label->x(), c.xLater) << c.built << c.later;
        QApplication::processEvents();
        // Qt puts the arrow on the left in this direction, the text field right of it; mirrored
        // once more, the field would stand on the left again.
        EXPECT_EQ(combo->lineEdit()->x() > 8, c.later == Qt::RightToLeft) << combo->lineEdit()->x();
    }
}

TEST(RightToLeftMirror, WhatALayoutPlacesIsLeftToTheLayout) {
    RightToLeftMirror::install();
    DirectionGuard guard;
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QWidget form;
    form.resize(300, 60);
    auto* layout = new QHBoxLayout(&form);
    auto* laidOut = new QPushButton(QStringLiteral("OK"), &form);
    laidOut->setFixedWidth(80);
    layout->addWidget(laidOut);
    layout->addStretch();
    auto* fixed = new QLabel(QStringLiteral("!"), &form);
    fixed->setGeometry(5, 5, 10, 10);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(fixed->x(), 285);
    // The layout itself puts the first item at the right in this direction.
    EXPECT_GT(laidOut->x(), 150);
}
