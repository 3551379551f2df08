#pragma once

// The library's process-wide state: the callback table, the thread that runs every callback,
// the log, the connection handlers and the test hooks.

#include "voicesdk/pvsdk.h"

#include <atomic>
#include <cstdlib>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace pvsdk {

class Connection;

// Runs callbacks one at a time on a thread of its own, never under a lock an exported call takes.
class Dispatcher {
public:
    void start();
    // Joins the thread; events still queued are dropped, so nothing is called afterwards.
    void stop();
    void post(std::function<void(const PvsdkCallbacks&)> event);
    bool onThisThread() const { return running_ && std::this_thread::get_id() == threadId_; }

private:
    void run();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void(const PvsdkCallbacks&)>> queue_;
    bool stopping_ = false;
    std::atomic<bool> running_{false};
    std::thread thread_;
    std::thread::id threadId_;
};

struct Library {
    std::mutex mutex;  // guards the members below except where noted
    bool initialised = false;
    // Written only while no library thread runs; the dispatcher reads it without a lock.
    PvsdkCallbacks callbacks{};
    std::atomic<int> logTypes{0};
    std::atomic<int> verbosity{LogLevel_INFO};
    std::atomic<uint64_t> nextLogId{1};
    Dispatcher dispatcher;
    std::map<uint64_t, std::shared_ptr<Connection>> connections;
    uint64_t nextHandler = 1;
};

Library& library();

// Queues a call of the callback table; dropped when the library is not running.
void emit(std::function<void(const PvsdkCallbacks&)> event);
void log(LogLevel level, const std::string& text, uint64_t handler = 0);

// The connection of a handler, or null.
std::shared_ptr<Connection> connection(uint64_t handler);

// Heap copies the caller frees with freeMemory, each its own allocation.
char* copyText(const std::string& text);
template <class T> T* copyList(const T* items, size_t count) {
    T* list = static_cast<T*>(std::malloc((count + 1) * sizeof(T)));
    if (!list)
        return nullptr;
    for (size_t i = 0; i < count; ++i)
        list[i] = items[i];
    list[count] = T();
    return list;
}

// Every exported call but freeMemory starts with enter(). In the tests' build it records the call
// and answers an injected failure code (0 when none); in the library the program carries, nothing
// is recorded or injected.
#ifdef PVSDK_TEST_HOOKS
unsigned enter(const char* function);
bool answerZero(const char* function);
#else
inline unsigned enter(const char*) { return 0; }
inline bool answerZero(const char*) { return false; }
#endif
inline unsigned notImplemented(const char* function) {
    const unsigned injected = enter(function);
    return injected ? injected : static_cast<unsigned>(PVSDK_ERR_NOT_IMPLEMENTED);
}

} // namespace pvsdk
