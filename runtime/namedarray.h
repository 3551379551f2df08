#pragma once

#include "runtime/array.h"
#include "runtime/string.h"

// Ordered list of name/value pairs (header parameters, cookie attributes, authentication
// parameters). Names match without regard to ASCII case (A-Z only) and may repeat; an empty name
// never matches. Lookups are linear: the lists are short.
class NamedArray {
public:
    struct Item {
        String name;
        String value;
    };

    // Read directly by index.
    Array<Item, int> items;

    NamedArray();

    // Appends the pair and returns its index; -1 (nothing added) for a null or empty name.
    int add(const char* name, const char* value);
    // First item at `from` or later whose name matches; -1 when none does.
    int getItemIndex(const char* name, int from = 0) const;
    // Number of items whose name matches.
    int count(const char* name) const;
    // Removes every matching item, keeping the order of the rest; true when one was removed.
    bool remove(const char* name);
    // The first matching item; a missing name is appended with an empty value.
    Item& operator[](const char* name);

    // Frees all items.
    void clear();
};
