#pragma once

#include "codec/box.h"
#include "runtime/array.h"

// The picture the encoder sent last, one stored Box per grid place. A stored box that has no
// pixels yet is filled with Box::kUnfilled at its first comparison, so it always differs.
class ScreenMap {
public:
    // Sizes the grid for a screen of that size; every box already held is filled with 0.
    void setSize(int width, int height);
    // Forgets the size and the grid (the boxes stay allocated for the next setSize).
    void reset();
    // Fills every stored box with one value; a value with a top byte makes every box count as
    // changed at the next encode.
    void clear(unsigned int value);

    // Compares a box with the stored one at its column and row. A changed box is copied into the
    // store (and so counts as sent). A map without boxes, or a box outside the grid, differs.
    bool hasDifferences(Box& box);
    // The same for the 16 by 16 area at `pixels` (rows `stride` pixels apart) of a frame, without
    // copying unless it changed. A changed area is stored with its top bytes cleared and `box`
    // is pointed at the stored copy.
    bool hasDifferences(const unsigned int* pixels, int stride, int column, int row, Box& box);
    // Makes the stored box at that place differ from any frame, so the next encode sends it.
    void invalidate(int column, int row);
    void drawBox(const Box&) {}

    // The stored box at a place, or null outside the grid.
    Box* boxAt(int column, int row);

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getColumns() const { return columns; }
    int getRows() const { return rows; }
    int getCount() const { return count; }

private:
    // Gives a stored box its 256 pixels (Box::kUnfilled) when it has none yet.
    static void prepare(Box& stored);

    Array<Box, int> boxes;
    int width = 0;
    int height = 0;
    int columns = 0;
    int rows = 0;
    int count = 0;
};
