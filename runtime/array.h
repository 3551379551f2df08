#pragma once

#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

// Growable array over an element type and an index type (always int in this system).
//
// Trivially copyable elements (bytes, ints, pointers, plain records) live in raw storage and are
// moved as blocks; slots past `count` are uninitialised. Class values keep every slot up to
// `capacity` constructed, so a slot that falls out of use keeps its buffers for the next
// assignment (refilling an array of Strings reuses their storage).
//
// Growth is linear: whenever more slots are needed the array grows to the needed number plus
// `growBy`. Owners that append in loops set `growBy`.
template <class T, class I = int> class Array {
    static constexpr bool kPlain = std::is_trivially_copyable<T>::value;

public:
    T* items = nullptr;
    I capacity = 0;
    I count = 0;
    I growBy = 0;

    Array() = default;
    explicit Array(I growStep) : growBy(growStep) {}
    // A copy holds exactly the other's elements and grows by the same step.
    Array(const Array& other) : growBy(other.growBy) {
        if (other.count > 0) {
            reallocate(other.count);
            copyElements(items, other.items, other.count);
            count = other.count;
        }
    }
    Array(Array&& other) noexcept
        : items(other.items), capacity(other.capacity), count(other.count), growBy(other.growBy) {
        other.items = nullptr;
        other.capacity = 0;
        other.count = 0;
    }
    ~Array() { release(); }

    Array& operator=(const Array& other) {
        if (this == &other)
            return *this;
        copy(other);
        setCount(other.count);
        return *this;
    }

    Array& operator=(Array&& other) noexcept {
        if (this != &other) {
            release();
            items = other.items;
            capacity = other.capacity;
            count = other.count;
            other.items = nullptr;
            other.capacity = 0;
            other.count = 0;
        }
        return *this;
    }

    T& operator[](I i) { return items[i]; }
    const T& operator[](I i) const { return items[i]; }
    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }

    I getCount() const { return count; }
    bool isEmpty() const { return count == 0; }

    // Sets the count; grows to `m` + `growBy` first when short. Lowering releases nothing.
    void setCount(I m) {
        if (capacity < m)
            reallocate(m + growBy);
        count = m;
    }

    // Count 0, storage kept.
    void clear() { count = 0; }

    // Sets the capacity to exactly `n`; 0 releases the storage.
    void reallocate(I n) {
        if (n <= 0) {
            release();
            return;
        }
        I keep = count < n ? count : n;
        if constexpr (kPlain) {
            T* fresh = static_cast<T*>(std::malloc(sizeof(T) * static_cast<size_t>(n)));
            if (!fresh)
                throw std::bad_alloc();
            if (keep > 0)
                std::memcpy(static_cast<void*>(fresh), items,
                            sizeof(T) * static_cast<size_t>(keep));
            std::free(items);
            items = fresh;
        } else {
            T* fresh = new T[static_cast<size_t>(n)];
            for (I i = 0; i < keep; ++i)
                fresh[i] = std::move(items[i]);
            delete[] items;
            items = fresh;
        }
        capacity = n;
        if (count > n)
            count = n;
    }

    void append(const T& element) {
        if (count >= capacity) {
            // The element may live inside this array; keep a copy across the reallocation.
            T copyOfElement = element;
            reallocate(count + 1 + growBy);
            items[count++] = std::move(copyOfElement);
            return;
        }
        items[count++] = element;
    }

    // Removes `n` elements at `index`; requires index >= 0, n >= 0, index + n <= count.
    void remove(I index, I n) {
        I tail = count - index - n;
        if (tail > 0) {
            if constexpr (kPlain)
                std::memmove(static_cast<void*>(items + index), items + index + n,
                             sizeof(T) * static_cast<size_t>(tail));
            else
                // Assignment, not a move: every slot keeps its own buffers for later reuse.
                for (I i = 0; i < tail; ++i)
                    items[index + i] = items[index + n + i];
        }
        count -= n;
    }

    // Writes `n` elements from `source` into slots `index` onward, growing the count when needed.
    // The source may lie inside this array.
    void copy(I index, const T* source, I n) {
        if (!source || n < 1)
            return;
        I end = index + n;
        if (end > capacity) {
            // Reallocation would free a source inside this array: copy it out first.
            if (std::greater_equal<const T*>()(source, items) &&
                std::less<const T*>()(source, items + capacity)) {
                Array<T, I> held;
                held.reallocate(n);
                copyElements(held.items, source, n);
                held.count = n;
                reallocate(end + growBy);
                copyElements(items + index, held.items, n);
                count = end;
                return;
            }
            reallocate(end + growBy);
        }
        copyElements(items + index, source, n);
        if (end > count)
            count = end;
    }

    void copy(const Array& other) { copy(0, other.items, other.count); }

    // Assigns `n` elements one by one, in the direction that is safe for overlapping ranges.
    static void copyElements(T* destination, const T* source, I n) {
        if (n <= 0 || destination == source)
            return;
        if constexpr (kPlain) {
            std::memmove(static_cast<void*>(destination), source,
                         sizeof(T) * static_cast<size_t>(n));
        } else if (destination < source) {
            for (I i = 0; i < n; ++i)
                destination[i] = source[i];
        } else {
            for (I i = n; i-- > 0;)
                destination[i] = source[i];
        }
    }

    Array& freeAllMemory() {
        release();
        return *this;
    }

private:
    void release() {
        if constexpr (kPlain)
            std::free(items);
        else
            delete[] items;
        items = nullptr;
        capacity = 0;
        count = 0;
    }
};

using ByteArray = Array<unsigned char, int>;
