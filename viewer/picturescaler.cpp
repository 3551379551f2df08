#include "viewer/picturescaler.h"

#include <QImage>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kShift = 14;
constexpr int kOne = 1 << kShift;
// The row pass keeps 8 more bits than a channel has, so the column pass rounds only once.
constexpr int kRowShift = kShift - 8;
constexpr int kColumnShift = kShift + 8;

} // namespace

void PictureScaler::Axis::build(int from, int to) {
    spans.assign(std::max(0, to), Span());
    weights.clear();
    if (from <= 0 || to <= 0)
        return;
    for (int d = 0; d < to; ++d) {
        Span& span = spans[d];
        span.weight = static_cast<int>(weights.size());
        if (from == to) {
            span.first = d;
            span.count = 1;
            weights.push_back(kOne);
        } else if (to < from) {
            // Output pixel d covers [d * from, (d + 1) * from) and input pixel i covers
            // [i * to, (i + 1) * to), both in 1/to of an input pixel: whole numbers, so the
            // weights never depend on rounding of a ratio.
            const int64_t low = int64_t(d) * from, high = low + from;
            const int first = static_cast<int>(low / to);
            const int last = static_cast<int>((high - 1) / to);
            span.first = first;
            span.count = last - first + 1;
            // Each weight is the step between the rounded ends of its overlap, so the weights
            // sum to kOne exactly and a flat area stays flat.
            const auto rounded = [&](int64_t at) { return (at * kOne + from / 2) / from; };
            for (int i = first; i <= last; ++i) {
                const int64_t start = std::max(low, int64_t(i) * to) - low;
                const int64_t end = std::min(high, int64_t(i + 1) * to) - low;
                weights.push_back(static_cast<uint16_t>(rounded(end) - rounded(start)));
            }
        } else {
            // The centre of output pixel d at ((2d + 1) * from - to) / (2 * to) input pixels,
            // between its two nearest input pixels.
            const int64_t position = int64_t(2 * d + 1) * from - to, unit = int64_t(2) * to;
            const int64_t left = position <= 0 ? 0 : position / unit;
            if (position <= 0 || left >= from - 1) {
                span.first = position <= 0 ? 0 : from - 1;
                span.count = 1;
                weights.push_back(kOne);
                continue;
            }
            const int right = static_cast<int>(((position - left * unit) * kOne + unit / 2) / unit);
            span.first = static_cast<int>(left);
            span.count = 2;
            weights.push_back(static_cast<uint16_t>(kOne - right));
            weights.push_back(static_cast<uint16_t>(right));
        }
    }
}

void PictureScaler::Axis::reach(int low, int high, int& outLow, int& outHigh) const {
    // Both ends of the spans only grow along the axis, so the outputs form one run.
    const auto begin = std::partition_point(spans.begin(), spans.end(), [low](const Span& s) {
        return s.first + s.count - 1 < low;
    });
    const auto end = std::partition_point(begin, spans.end(),
                                          [high](const Span& s) { return s.first <= high; });
    outLow = static_cast<int>(begin - spans.begin());
    outHigh = static_cast<int>(end - spans.begin()) - 1;
}

void PictureScaler::setSizes(const QSize& source, const QSize& target) {
    if (source == from && target == to)
        return;
    from = source;
    to = target;
    xAxis.build(from.width(), to.width());
    yAxis.build(from.height(), to.height());
}

QRect PictureScaler::targetRectOf(const QRect& sourceRect) const {
    const QRect part = sourceRect & QRect(QPoint(0, 0), from);
    if (part.isEmpty() || to.isEmpty())
        return QRect();
    int left, right, top, bottom;
    xAxis.reach(part.left(), part.right(), left, right);
    yAxis.reach(part.top(), part.bottom(), top, bottom);
    if (left > right || top > bottom)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage PictureScaler::scale(const QImage& source, const QRect& part) const {
    if (part.isEmpty() || !QRect(QPoint(0, 0), to).contains(part) || source.size() != from ||
        source.depth() != 32)
        return QImage();
    QImage target(part.size(), QImage::Format_RGB32);
    if (target.isNull())
        return target;
    const int x0 = part.left(), y0 = part.top(), width = part.width();
    if (from == to) {
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::memcpy(target.scanLine(y - y0),
                        reinterpret_cast<const uint32_t*>(source.constScanLine(y)) + x0,
                        size_t(width) * 4);
        return target;
    }
    // The row pass of each input row the part needs, kept while the next output rows need it:
    // a slot per row of the largest span, and one more.
    int rowsKept = 1;
    for (int y = part.top(); y <= part.bottom(); ++y)
        rowsKept = std::max(rowsKept, yAxis.spans[y].count + 1);
    std::vector<uint16_t> rows(size_t(rowsKept) * width * 3);
    std::vector<int> rowOf(rowsKept, -1);
    const auto rowPass = [&](int sy) -> const uint16_t* {
        const int slot = sy % rowsKept;
        uint16_t* out = rows.data() + size_t(slot) * width * 3;
        if (rowOf[slot] == sy)
            return out;
        rowOf[slot] = sy;
        const uint32_t* in = reinterpret_cast<const uint32_t*>(source.constScanLine(sy));
        for (int i = 0; i < width; ++i) {
            const Span& span = xAxis.spans[x0 + i];
            const uint16_t* w = xAxis.weights.data() + span.weight;
            uint32_t b = 0, g = 0, r = 0;
            for (int k = 0; k < span.count; ++k) {
                const uint32_t p = in[span.first + k];
                b += w[k] * (p & 0xFF);
                g += w[k] * ((p >> 8) & 0xFF);
                r += w[k] * ((p >> 16) & 0xFF);
            }
            constexpr uint32_t half = 1u << (kRowShift - 1);
            out[3 * i] = static_cast<uint16_t>((b + half) >> kRowShift);
            out[3 * i + 1] = static_cast<uint16_t>((g + half) >> kRowShift);
            out[3 * i + 2] = static_cast<uint16_t>((r + half) >> kRowShift);
        }
        return out;
    };
    std::vector<const uint16_t*> inputs;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const Span& span = yAxis.spans[y];
        const uint16_t* w = yAxis.weights.data() + span.weight;
        inputs.clear();
        for (int k = 0; k < span.count; ++k)
            inputs.push_back(rowPass(span.first + k));
        uint32_t* out = reinterpret_cast<uint32_t*>(target.scanLine(y - y0));
        for (int i = 0; i < 3 * width; i += 3) {
            uint32_t b = 0, g = 0, r = 0;
            for (int k = 0; k < span.count; ++k) {
                b += w[k] * uint32_t(inputs[k][i]);
                g += w[k] * uint32_t(inputs[k][i + 1]);
                r += w[k] * uint32_t(inputs[k][i + 2]);
            }
            constexpr uint32_t half = 1u << (kColumnShift - 1);
            out[i / 3] = 0xFF000000u | (((r + half) >> kColumnShift) << 16) |
                         (((g + half) >> kColumnShift) << 8) | ((b + half) >> kColumnShift);
        }
    }
    return target;
}
