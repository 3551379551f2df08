#pragma once

#include "codec/videoframe.h"
#include "runtime/array.h"

// Ready-made solid boxes by colour, so that the most frequent boxes of a screen cost one look-up.
// When every slot is taken, a new colour replaces the least-used box.
class BoxCache {
public:
    static constexpr int kDefaultSlots = 20;

    class Item {
    public:
        // Sizes the frame, fills it with the colour and starts the hit count at 0.
        void create(int width, int height, unsigned int color);

        int hits = 0;
        unsigned int color = 0;
        VideoFrame frame;
    };

    BoxCache();
    ~BoxCache();
    BoxCache(const BoxCache&) = delete;
    BoxCache& operator=(const BoxCache&) = delete;

    // The 16 by 16 solid frame of that colour (the whole 32-bit value is compared).
    VideoFrame* lookup(unsigned int color);
    // Empties the cache and makes n empty slots.
    void allocate(int n);
    // Empties every slot.
    void clean();
    int size() const { return items.getCount(); }

private:
    Array<Item*, int> items;
};
