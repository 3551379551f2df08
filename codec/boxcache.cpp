/*
 * Keeps a fixed set of slots, each owning a solid 16 by 16 frame of one colour. lookup returns a
 * matching frame and counts a hit, or builds the colour in the first empty slot, or rebuilds the
 * slot with the fewest hits. clean and the destructor free every owned Item.
 */
#include "codec/boxcache.h"

#include "codec/gridstream.h"

void BoxCache::Item::create(int width, int height, unsigned int fill) {
    frame.pixels.setCount(width * height);
    frame.width = width;
    frame.height = height;
    frame.clear(fill);
    color = fill;
    hits = 0;
}

BoxCache::BoxCache() {
    allocate(kDefaultSlots);
}

BoxCache::~BoxCache() {
    clean();
}

void BoxCache::allocate(int n) {
    // Old items are deleted before the resize. A negative n gives zero slots.
    clean();
    items.setCount(n > 0 ? n : 0);
    for (Item*& slot : items)
        slot = nullptr;
}

void BoxCache::clean() {
    for (Item*& slot : items) {
        delete slot;
        slot = nullptr;
    }
}

VideoFrame* BoxCache::lookup(unsigned int color) {
    // After allocate(0) the cache creates the default slots again on the next look-up.
    if (items.getCount() == 0)
        allocate(kDefaultSlots);
    Item** emptySlot = nullptr;
    Item** leastUsed = nullptr;
    for (Item*& slot : items) {
        if (!slot) {
            if (!emptySlot)
                emptySlot = &slot;
            continue;
        }
        if (slot->color == color) {
            ++slot->hits;
            return &slot->frame;
        }
        // When hits are equal, the earliest slot is the one replaced. A rebuilt item starts again
        // at 0 hits through create.
        if (!leastUsed || slot->hits < (*leastUsed)->hits)
            leastUsed = &slot;
    }
    Item** place = emptySlot ? emptySlot : leastUsed;
    if (!*place)
        *place = new Item;
    (*place)->create(GridStream::kBoxSize, GridStream::kBoxSize, color);
    return &(*place)->frame;
}
