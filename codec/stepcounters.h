#pragma once

#include "runtime/array.h"

// Bresenham-style counters that map n source indices onto m destination indices, shared by the
// nearest-sample scalers. Entries always lie in 0..n - 1 (0 without a source), also for size
// pairs the counters are not meant for (shrinking with the enlarging counter or the other way
// round).
namespace stepcounters {

// Walks the source: each destination index takes the first source index that maps to it.
inline void fillShrinking(int n, int m, Array<int, int>& table) {
    table.setCount(m < 0 ? 0 : m);
    for (int j = 0; j < m; ++j)
        table.items[j] = 0;
    if (n < 1)
        return;
    int j = 0, previous = -1;
    long long e = 2LL * m - n - 2;
    for (int i = 0; i < n; ++i) {
        if (j != previous && j < m)
            table.items[j] = i;
        previous = j;
        if (e >= 0) {
            ++j;
            e += 2 - 2LL * n;
        }
        e += 2LL * m - 2;
    }
}

// Walks the destination: each destination index takes the source index the counter has reached.
inline void fillEnlarging(int n, int m, Array<int, int>& table) {
    table.setCount(m < 0 ? 0 : m);
    if (m < 1)
        return;
    int i = 0;
    long long e = 2LL * n - m - 2;
    for (int j = 0; j < m; ++j) {
        table.items[j] = i < n ? i : (n > 0 ? n - 1 : 0);
        if (e >= 0) {
            ++i;
            e += 2 - 2LL * m;
        }
        e += 2LL * n - 2;
    }
}

// dst(x, y) = src[rows[y] + cols[x]], rows holding the first index of each source row.
inline void sample(const unsigned int* src, unsigned int* dst, int dstWidth, int dstHeight,
                   const int* cols, const int* rows) {
    for (int y = 0; y < dstHeight; ++y) {
        const unsigned int* s = src + rows[y];
        unsigned int* d = dst + static_cast<size_t>(y) * dstWidth;
        for (int x = 0; x < dstWidth; ++x)
            d[x] = s[cols[x]];
    }
}

} // namespace stepcounters
