#include "runtime/namedarray.h"

#include <cstring>

namespace {

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(const String& itemName, const char* name, int nameLength) {
    if (itemName.length != nameLength || nameLength == 0)
        return false;
    for (int i = 0; i < nameLength; ++i)
        if (lowered(itemName.data[i]) != lowered(name[i]))
            return false;
    return true;
}

int nameLength(const char* name) {
    return name ? static_cast<int>(std::strlen(name)) : 0;
}

} // namespace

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
    int n = nameLength(name);
    if (n == 0)
        return -1;
    for (int i = from; i < items.count; ++i)
        if (sameName(items[i].name, name, n))
            return i;
    return -1;
}

int NamedArray::count(const char* name) const {
    int n = nameLength(name);
    int found = 0;
    for (int i = 0; n > 0 && i < items.count; ++i)
        if (sameName(items[i].name, name, n))
            ++found;
    return found;
}

bool NamedArray::remove(const char* name) {
    bool removed = false;
    for (int i = getItemIndex(name, 0); i >= 0; i = getItemIndex(name, i)) {
        items.remove(i, 1);
        removed = true;
    }
    return removed;
}

NamedArray::Item& NamedArray::operator[](const char* name) {
    int index = getItemIndex(name, 0);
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
