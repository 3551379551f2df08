#pragma once

#include <QImage>

#include <mutex>

// The presenter's current whiteboard drawing, written by the GUI thread after each drawing change
// and read by the capture thread once per frame. Both sides take the lock only to hand over an
// implicitly shared image, so neither copies pixels nor waits for the other's work; a side that
// changes its image afterwards detaches its own copy.
class WhiteboardImageSlot {
public:
    void set(const QImage& image) {
        QImage replaced = image;
        {
            std::lock_guard<std::mutex> hold(mutex);
            current.swap(replaced);
        }
        // The previous drawing is let go here, outside the lock.
    }
    void get(QImage& image) const {
        QImage held;
        {
            std::lock_guard<std::mutex> hold(mutex);
            held = current;
        }
        image = held;
    }

private:
    mutable std::mutex mutex;
    QImage current;
};
