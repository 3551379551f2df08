#pragma once

#include <QRect>

// One monitor of the desktop and whether it is captured.
class MonitorInfo {
public:
    MonitorInfo() = default;
    MonitorInfo(int index, bool enabled, const QRect& rect) : index(index), enabled(enabled), rect(rect) {}
    virtual ~MonitorInfo() = default;
    MonitorInfo(const MonitorInfo&) = default;
    MonitorInfo& operator=(const MonitorInfo&) = default;

    // The screen's number in the screen layout.
    int index = -1;
    bool enabled = false;
    // Origin in screen points, size in picture pixels (twice the points on a double-density
    // screen).
    QRect rect;
};
