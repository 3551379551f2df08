/*
 * Keeps the last-sent screen as a grid of Box objects stored row by row at index row * columns +
 * column. setSize builds the grid and boxAt maps a place to its stored box. Both hasDifferences
 * forms compare incoming pixels with the stored box and overwrite it when they differ, so the
 * store holds whatever was last reported as changed. prepare gives a stored box its pixels lazily,
 * before each read or write of them.
 */
#include "codec/screenmap.h"

#include <cstring>

using namespace GridStream;

void ScreenMap::setSize(int w, int h) {
    if (w < 0)
        w = 0;
    if (h < 0)
        h = 0;
    width = w;
    height = h;
    // Rounds up, so a partial strip at the right or bottom edge gets its own box; a width of 0
    // gives 0 columns and an empty grid.
    columns = (w + kBoxSize - 1) / kBoxSize;
    rows = (h + kBoxSize - 1) / kBoxSize;
    count = columns * rows;
    boxes.setCount(count);
    for (int i = 0; i < count; ++i) {
        Box& box = boxes[i];
        box.column = i % columns;
        box.row = i / columns;
        // Boxes without pixels are left that way; prepare fills them with Box::kUnfilled when they
        // are first compared.
        if (box.hasPixels())
            box.frame.clear(0);
    }
}

void ScreenMap::reset() {
    // With count 0, boxAt returns null, so every comparison reports a difference until the next
    // setSize.
    width = height = columns = rows = count = 0;
}

void ScreenMap::clear(unsigned int value) {
    for (int i = 0; i < count; ++i) {
        prepare(boxes[i]);
        boxes[i].frame.clear(value);
    }
}

void ScreenMap::prepare(Box& stored) {
    stored.frame.ensureSize(kBoxSize, kBoxSize, Box::kUnfilled);
}

Box* ScreenMap::boxAt(int column, int row) {
    if (count == 0 || column < 0 || row < 0 || column >= columns || row >= rows)
        return nullptr;
    return &boxes[row * columns + column];
}

bool ScreenMap::hasDifferences(Box& box) {
    Box* stored = boxAt(box.column, box.row);
    if (!stored)
        return true;
    prepare(*stored);
    const unsigned int* mine = box.data();
    // A box without data, or with fewer than kBoxPixels pixels, counts as changed and is not
    // copied.
    if (!mine || box.pixelCount() < kBoxPixels)
        return true;
    unsigned int* kept = stored->frame.pixels.items;
    // Unlike the stride form, this compares raw words, top bytes included.
    if (std::memcmp(mine, kept, kBoxPixels * sizeof(unsigned int)) == 0)
        return false;
    std::memcpy(kept, mine, kBoxPixels * sizeof(unsigned int));
    return true;
}

bool ScreenMap::hasDifferences(const unsigned int* pixels, int stride, int column, int row,
                               Box& box) {
    Box* stored = boxAt(column, row);
    if (!stored)
        return true;
    prepare(*stored);
    unsigned int* kept = stored->frame.pixels.items;
    // Each row folds its differences into one word: an unchanged screen, the common case, needs
    // every pixel looked at anyway, and a changed box is known after its first changed row.
    unsigned int diff = 0;
    // The outer condition stops the scan at the end of the first row that differs.
    for (int y = 0; y < kBoxSize && diff == 0; ++y) {
        const unsigned int* in = pixels + static_cast<long>(y) * stride;
        const unsigned int* old = kept + y * kBoxSize;
        for (int x = 0; x < kBoxSize; ++x)
            diff |= (in[x] & kRgbMask) ^ old[x];
    }
    if (diff == 0)
        return false;
    for (int y = 0; y < kBoxSize; ++y) {
        const unsigned int* in = pixels + static_cast<long>(y) * stride;
        unsigned int* out = kept + y * kBoxSize;
        for (int x = 0; x < kBoxSize; ++x)
            out[x] = in[x] & kRgbMask;
    }
    box.useSource(kept);
    return true;
}

void ScreenMap::invalidate(int column, int row) {
    Box* stored = boxAt(column, row);
    if (!stored)
        return;
    prepare(*stored);
    stored->frame.clear(Box::kNoColor);
}
