/*
 * Keeps name/value pairs in one array in call order; lookup, count, removal and indexing all go
 * through getItemIndex, a case-blind forward scan from a start index.
 */
#include "runtime/namedarray.h"

NamedArray::NamedArray() {
    items.growBy = 10;
    items.reallocate(8);
}

int NamedArray::add(const char* name, const char* value) {
    if (!name || !*name)
        return -1;
    int index = items.count;
    items.setCount(index + 1);
    // Slots that fell out of use keep their buffers; refill them in place.
    items[index].name = name;
    items[index].value = value;
    return index;
}

int NamedArray::getItemIndex(const char* name, int from) const {
    if (!name || !*name)
        return -1;
    for (int i = from; i < items.count; ++i)
        if (items[i].name.equalsNoCase(name))
            return i;
    return -1;
}

int NamedArray::count(const char* name) const {
    int found = 0;
    // Each further search starts one past the last hit, so every match is counted once.
    for (int i = getItemIndex(name, 0); i >= 0; i = getItemIndex(name, i + 1))
        ++found;
    return found;
}

bool NamedArray::remove(const char* name) {
    bool removed = false;
    // The search restarts at i, not i + 1, because removal moves the next item into slot i: with
    // A, b, A the second search finds the last A at 1.
    for (int i = getItemIndex(name, 0); i >= 0; i = getItemIndex(name, i)) {
        items.remove(i, 1);
        removed = true;
    }
    return removed;
}

NamedArray::Item& NamedArray::operator[](const char* name) {
    int index = getItemIndex(name, 0);
    // An empty or null name never matches, so each such call appends a new item.
    if (index < 0) {
        index = items.count;
        items.setCount(index + 1);
        items[index].name = name;
        items[index].value.clear();
    }
    return items[index];
}

void NamedArray::clear() {
    items.freeAllMemory();
}
