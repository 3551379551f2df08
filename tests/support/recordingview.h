#pragma once
// A viewer window for tests and the fuzz target: keeps the picture the decoder draws into it
// (boxes pasted into one frame at their place) and records every call as one line. Calls come
// on the relay and session threads; readers take copies under the same lock.

#include "codec/videoframe.h"
#include "tests/support/calllog.h"
#include "viewer/iviewerview.h"

#include <QStringList>

#include <condition_variable>
#include <mutex>

class RecordingView : public IViewerView, public CallLog {
public:
    VideoFrame picture() const {
        std::lock_guard<std::mutex> lock(mutex);
        return frame;
    }
    QByteArray lastShape() const {
        std::lock_guard<std::mutex> lock(mutex);
        return shape;
    }
    // While held, a new screen size keeps the screen relay waiting inside the view, as the real
    // window does until its GUI thread has resized the picture.
    void holdScreenDimension(bool hold) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            holding = hold;
        }
        cond.notify_all();
    }

    // Sizes of more pixels than this are recorded but get no picture (the fuzz target's bound).
    long long maxPixels = 1LL << 40;

    void onScreenDimension(int width, int height) override {
        std::unique_lock<std::mutex> lock(mutex);
        if (static_cast<long long>(width) * height <= maxPixels) {
            frame.ensureSize(width, height, 0);
            frame.clear(0);
        } else {
            frame.ensureSize(0, 0, 0);
        }
        add(QStringLiteral("onScreenDimension %1 %2").arg(width).arg(height));
        cond.wait(lock, [&] { return !holding; });
    }
    void onBoxDecoded(VideoFrame* box, int x, int y, int width, int height) override {
        std::lock_guard<std::mutex> lock(mutex);
        ++boxes;
        if (box)
            VideoFrame::copy(frame.pixels.items, frame.width, frame.height, box->pixels.items,
                             box->width, box->height, x, y, width, height, 0, 0);
    }
    void onDecodePassCompleted() override { record(QStringLiteral("onDecodePassCompleted")); }
    void onDecodeCompleted() override { record(QStringLiteral("onDecodeCompleted")); }
    void reset() override { record(QStringLiteral("reset")); }
    void redraw() override { record(QStringLiteral("redraw")); }
    void onConnected() override { record(QStringLiteral("onConnected")); }
    void onDisconnected() override { record(QStringLiteral("onDisconnected")); }
    void setPauseText(const QString& text) override {
        record(QStringLiteral("setPauseText %1").arg(text));
    }
    void onPause(bool system) override { record(QStringLiteral("onPause %1").arg(system)); }
    void onMousePos(int x, int y, unsigned long cursorId, bool recentInput) override {
        record(QStringLiteral("onMousePos %1 %2 %3 %4").arg(x).arg(y).arg(cursorId).arg(recentInput));
    }
    void onMouseCursor(unsigned long cursorId, unsigned char* data, int length) override {
        std::lock_guard<std::mutex> lock(mutex);
        shape = QByteArray(reinterpret_cast<const char*>(data), length);
        add(QStringLiteral("onMouseCursor %1 %2").arg(cursorId).arg(length));
    }
    void onPresenterInfo(int id, bool flag) override {
        record(QStringLiteral("onPresenterInfo %1 %2").arg(id).arg(flag));
    }
    void onScreenReset() override { record(QStringLiteral("onScreenReset")); }
    void onDecodeBegin() override { record(QStringLiteral("onDecodeBegin")); }

    // A line of the test's own among the view's (to see the order of events elsewhere).
    void note(const QString& line) { record(line); }

    int boxCount() const {
        std::lock_guard<std::mutex> lock(mutex);
        return boxes;
    }

private:
    void record(const QString& call) { add(call); }

    mutable std::mutex mutex;
    // Only for the hold of a new screen size.
    std::condition_variable cond;
    VideoFrame frame;
    QByteArray shape;
    int boxes = 0;
    bool holding = false;
};
