/*
 * Exercises ColorManager's pointer-colour bookkeeping. An id asked for the first time takes the
 * next entry of POINTER_COLORS, wrapping after the last entry, and keeps that colour on later
 * asks. An explicit setParticipantColor overrides the colour without using up a table position.
 * removeParticipant forgets one id but leaves the position where it is, while clear forgets every
 * id and rewinds the position to the first entry.
 */
#include "presenter/colormanager.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(ColorManager, NewIdsTakeTheTableInTurnAndTheTwentySecondStartsAgain) {
    ColorManager colors;
    // Twenty-one participants in a row can tell each other's pointers apart: each gets a colour
    // none of the others has, beginning with blue and red.
    QSet<QRgb> seen;
    for (int i = 0; i < POINTER_COLOR_COUNT; ++i) {
        const QColor colour = colors.getParticipantColor(100 + i);
        EXPECT_EQ(colour, POINTER_COLORS[i]);
        seen.insert(colour.rgb());
    }
    EXPECT_EQ(seen.size(), POINTER_COLOR_COUNT);
    EXPECT_EQ(colors.getParticipantColor(100), QColor(0, 0, 255));
    EXPECT_EQ(colors.getParticipantColor(101), QColor(255, 0, 0));
    // By now POINTER_COLOR_COUNT new ids have used every entry, so the next new id wraps to entry
    // 0 and the one after it takes entry 1.
    EXPECT_EQ(colors.getParticipantColor(500), POINTER_COLORS[0]);
    EXPECT_EQ(colors.getParticipantColor(501), POINTER_COLORS[1]);
}

TEST(ColorManager, AnIdKeepsItsColourAndAskingAgainUsesNoPosition) {
    ColorManager colors;
    EXPECT_EQ(colors.getParticipantColor(7), POINTER_COLORS[0]);
    EXPECT_EQ(colors.getParticipantColor(7), POINTER_COLORS[0]);
    // assignColor on an id that already has a colour returns that colour instead of taking a
    // position, so 8 is only the second new id and gets entry 1.
    EXPECT_EQ(colors.assignColor(7), POINTER_COLORS[0]);
    EXPECT_EQ(colors.assignColor(8), POINTER_COLORS[1]);
    EXPECT_EQ(colors.getParticipantColor(9), POINTER_COLORS[2]);
}

TEST(ColorManager, AColourSetExplicitlyIsKeptAndUsesNoPosition) {
    ColorManager colors;
    colors.setParticipantColor(7, Qt::magenta);
    EXPECT_EQ(colors.getParticipantColor(7), QColor(Qt::magenta));
    EXPECT_EQ(colors.getParticipantColor(8), POINTER_COLORS[0]);

    // Replacing keeps the id's place and does not move the table either.
    colors.setParticipantColor(8, Qt::black);
    EXPECT_EQ(colors.getParticipantColor(8), QColor(Qt::black));
    EXPECT_EQ(colors.getParticipantColor(9), POINTER_COLORS[1]);
}

TEST(ColorManager, RemovingAnIdMakesItNewAgainWithoutRewindingTheTable) {
    ColorManager colors;
    colors.getParticipantColor(1);
    colors.getParticipantColor(2);
    colors.removeParticipant(1);
    colors.removeParticipant(42); // unknown: nothing happens
    EXPECT_EQ(colors.getParticipantColor(2), POINTER_COLORS[1]);
    // Ids 1 and 2 used entries 0 and 1. After removal, id 1 counts as new and takes entry 2, not
    // its old entry 0.
    EXPECT_EQ(colors.getParticipantColor(1), POINTER_COLORS[2]);
}

TEST(ColorManager, ClearForgetsEveryIdAndStartsTheTableAgain) {
    ColorManager colors;
    colors.getParticipantColor(1);
    colors.getParticipantColor(2);
    colors.setParticipantColor(3, Qt::magenta);
    colors.clear();
    EXPECT_EQ(colors.getParticipantColor(3), POINTER_COLORS[0]) << "the explicit colour is gone";
    EXPECT_EQ(colors.getParticipantColor(2), POINTER_COLORS[1]);
    EXPECT_EQ(colors.getParticipantColor(1), POINTER_COLORS[2]);
}
