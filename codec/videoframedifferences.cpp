#include "codec/videoframe.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Longest run the threshold walk records, and the longest span a merge may create; both stay
// inside the 16-bit length of the packed form.
constexpr int kMaxRun = 65534;
constexpr int kMaxMergedRun = 65533;
// Runs this close together are merged, carrying the unchanged pixels between them.
constexpr int kMaxMergeGap = 2;

bool exceeds(unsigned int a, unsigned int b, int threshold) {
    for (int shift = 0; shift <= 16; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(d) > threshold)
            return true;
    }
    return false;
}

bool sameSize(const VideoFrame* a, const VideoFrame* b) {
    return a && b && a->width == b->width && a->height == b->height &&
           a->pixels.count >= a->width * a->height && b->pixels.count >= b->width * b->height;
}

// Adds `more` entries to the list and returns the first of them. The storage at least doubles
// whenever it runs short: the lists are built a run at a time, and growing them by the little
// each run needs would copy the whole list again for every run.
int* extend(Array<int, int>& out, int more) {
    const int at = out.count;
    const long long needed = static_cast<long long>(at) + more;
    if (needed > out.capacity)
        out.reallocate(static_cast<int>(std::min<long long>(std::max(needed, 2LL * out.capacity),
                                                            std::numeric_limits<int>::max())));
    out.count = static_cast<int>(needed);
    return out.items + at;
}

// Appends `length` pixels from `start` on, after `header` more entries that the caller fills.
int* appendPixels(Array<int, int>& out, int header, const unsigned int* pixels, int start,
                  int length) {
    int* entries = extend(out, header + length);
    std::memcpy(entries + header, pixels + start, static_cast<size_t>(length) * sizeof(int));
    return entries;
}

void appendRun(Array<int, int>& out, const unsigned int* pixels, int start, int length) {
    int* run = appendPixels(out, 2, pixels, start, length);
    run[0] = start;
    run[1] = length;
}

} // namespace

void VideoFrame::calcDifferences(const VideoFrame* reference, VideoFrame* newFrame,
                                 Array<int, int>& out, int threshold) {
    out.clear();
    if (!sameSize(reference, newFrame))
        return;
    const unsigned int* ref = reference->pixels.items;
    unsigned int* cur = newFrame->pixels.items;
    const int n = newFrame->width * newFrame->height;
    int lastAt = -1, lastStart = 0, lastEnd = 0; // the run appended last: list index and span
    for (int i = 0; i < n;) {
        if (!exceeds(cur[i], ref[i], threshold)) {
            // What the receiver keeps from its reference frame.
            cur[i] = ref[i];
            ++i;
            continue;
        }
        // The run takes the differing pixels and the first one after them that does not differ.
        const int start = i;
        while (i < n && i - start < kMaxRun) {
            const bool differs = exceeds(cur[i], ref[i], threshold);
            ++i;
            if (!differs)
                break;
        }
        if (i - start == 1)
            continue; // a lone pixel at the very end keeps its new value unlisted
        if (lastAt >= 0 && start - lastEnd <= kMaxMergeGap && i - lastStart <= kMaxMergedRun) {
            // The run appended last is still the list's end, and its pixels have not changed
            // since: it takes the gap and this run after them, without copying it again.
            out.items[lastAt + 1] = i - lastStart;
            appendPixels(out, 0, cur, lastEnd, i - lastEnd);
        } else {
            lastAt = out.count;
            lastStart = start;
            appendRun(out, cur, start, i - start);
        }
        lastEnd = i;
    }
}

void VideoFrame::calcDifferences(VideoFrame* newFrame, Array<int, int>& out, int threshold) const {
    calcDifferences(this, newFrame, out, threshold);
}

void VideoFrame::calcDifferencesStrict(const VideoFrame* reference, const VideoFrame* newFrame,
                                       Array<int, int>& out) {
    out.clear();
    if (!sameSize(reference, newFrame))
        return;
    const unsigned int* ref = reference->pixels.items;
    const unsigned int* cur = newFrame->pixels.items;
    const int n = newFrame->width * newFrame->height;
    for (int i = 0; i < n;) {
        if (cur[i] == ref[i]) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < n) {
            const bool differs = cur[i] != ref[i];
            ++i;
            if (!differs)
                break;
        }
        appendRun(out, cur, start, i - start);
    }
}

void VideoFrame::calcDifferencesStrict(const VideoFrame* newFrame, Array<int, int>& out) const {
    calcDifferencesStrict(this, newFrame, out);
}

namespace {
// Walks the runs of a list that fit both the list and a frame of n pixels; stops at the first
// run that does not.
template <class F> void forEachRun(const int* list, int count, int n, F f) {
    if (!list)
        return;
    for (int pos = 0; pos + 2 <= count;) {
        const int start = list[pos], length = list[pos + 1];
        if (start < 0 || length < 0 || length > count - pos - 2 || length > n - start)
            return;
        f(start, length, list + pos + 2);
        pos += length + 2;
    }
}
} // namespace

void VideoFrame::mergeDifferences(const int* list, int count) {
    if (width <= 0 || height <= 0 || count <= 0)
        return;
    unsigned int* p = pixels.items;
    forEachRun(list, count, std::min(width * height, pixels.count),
               [p](int start, int length, const int* values) {
                   std::memcpy(p + start, values, static_cast<size_t>(length) * sizeof(int));
               });
}

void VideoFrame::lightenDifferences(const int* list, int count, int mask) {
    if (width <= 0 || height <= 0 || count <= 0)
        return;
    unsigned int* p = pixels.items;
    const unsigned int bits = static_cast<unsigned int>(mask);
    forEachRun(list, count, std::min(width * height, pixels.count),
               [p, bits](int start, int length, const int*) {
                   for (int k = 0; k < length; ++k)
                       p[start + k] |= bits;
               });
}

void VideoFrame::compactDifferences(const int* list, int count, ByteArray& out) {
    out.clear();
    int bytes = 0;
    forEachRun(list, count, 0x7FFFFFFF,
               [&bytes](int, int length, const int*) { bytes += 5 + 3 * length; });
    out.setCount(bytes);
    unsigned char* d = out.items;
    forEachRun(list, count, 0x7FFFFFFF, [&d](int start, int length, const int* values) {
        *d++ = static_cast<unsigned char>(start >> 16);
        *d++ = static_cast<unsigned char>(start >> 8);
        *d++ = static_cast<unsigned char>(start);
        *d++ = static_cast<unsigned char>(length >> 8);
        *d++ = static_cast<unsigned char>(length);
        for (int k = 0; k < length; ++k) {
            const unsigned int v = static_cast<unsigned int>(values[k]);
            *d++ = static_cast<unsigned char>(v >> 16);
            *d++ = static_cast<unsigned char>(v >> 8);
            *d++ = static_cast<unsigned char>(v);
        }
    });
}

void VideoFrame::uncompactDifferences(const unsigned char* data, int length, Array<int, int>& out) {
    out.clear();
    if (!data)
        return;
    for (int at = 0; at < length;) {
        if (length - at < 5)
            return;
        const unsigned char* h = data + at;
        const int start = (h[0] << 16) | (h[1] << 8) | h[2];
        const int n = (h[3] << 8) | h[4];
        if ((length - at - 5) / 3 < n)
            return; // the run's pixels were cut off
        int* run = extend(out, 2 + n);
        run[0] = start;
        run[1] = n;
        const unsigned char* s = h + 5;
        for (int k = 0; k < n; ++k, s += 3)
            run[2 + k] = (s[0] << 16) | (s[1] << 8) | s[2];
        at += 5 + 3 * n;
    }
}
