#include "presenter/colormanager.h"

#include <gtest/gtest.h>

TEST(ColorManager, TheTableHoldsTheTwentyOneColoursInOrder) {
    const struct {
        int r, g, b;
    } expected[POINTER_COLOR_COUNT] = {
        {0, 0, 255},     {255, 0, 0},     {0, 128, 0},     {238, 130, 238}, {255, 165, 0},
        {165, 42, 42},   {255, 255, 0},   {0, 255, 255},   {173, 216, 230}, {255, 99, 71},
        {144, 238, 144}, {218, 112, 214}, {255, 255, 224}, {224, 255, 255}, {0, 0, 139},
        {139, 0, 0},     {0, 100, 0},     {148, 0, 211},   {255, 140, 0},   {218, 165, 32},
        {0, 139, 139},
    };
    for (int i = 0; i < POINTER_COLOR_COUNT; ++i) {
        EXPECT_EQ(POINTER_COLORS[i], QColor(expected[i].r, expected[i].g, expected[i].b))
            << "position " << i;
    }
}

TEST(ColorManager, NewIdsTakeTheTableInTurnAndTheTwentySecondStartsAgain) {
    ColorManager colors;
    for (int i = 0; i < POINTER_COLOR_COUNT; ++i)
        EXPECT_EQ(colors.getParticipantColor(100 + i), POINTER_COLORS[i]);
    EXPECT_EQ(colors.getParticipantColor(500), POINTER_COLORS[0]);
    EXPECT_EQ(colors.getParticipantColor(501), POINTER_COLORS[1]);
}

TEST(ColorManager, AnIdKeepsItsColourAndAskingAgainUsesNoPosition) {
    ColorManager colors;
    EXPECT_EQ(colors.getParticipantColor(7), POINTER_COLORS[0]);
    EXPECT_EQ(colors.getParticipantColor(7), POINTER_COLORS[0]);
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
