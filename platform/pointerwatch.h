#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace platform {

// Hears of the pointer's moves and of changes of its shape as they happen, so that whoever
// reports the pointer looks at it when it may have changed instead of on a clock. Every notice
// raises the count, then calls the listener (on the watch's own thread for the X11 watch).
class PointerWatch {
public:
    virtual ~PointerWatch() = default;

    // Notices so far. A look at the pointer made after reading n shows every move that the
    // count had reached n for; a later move raises the count beyond n.
    unsigned long long changeCount() const { return m_count.load(); }
    // Called after each notice; an empty function removes it. The call has returned once no
    // notice calls the old one any more.
    void setListener(std::function<void()> listener) {
        std::lock_guard<std::mutex> guard(m_listenerLock);
        m_listener = std::move(listener);
    }

    // The X server's raw pointer motion (XInput 2) and shape notices (XFixes), on a connection
    // and a thread of its own; null when the display or either extension cannot be had.
    static std::unique_ptr<PointerWatch> x11(const char* displayName = nullptr);

protected:
    void notice() {
        ++m_count;
        std::lock_guard<std::mutex> guard(m_listenerLock);
        if (m_listener)
            m_listener();
    }

private:
    std::atomic<unsigned long long> m_count{0};
    std::mutex m_listenerLock;
    std::function<void()> m_listener;
};

}  // namespace platform
