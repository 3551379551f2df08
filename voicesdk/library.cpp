/*
 * Keeps the library's process-wide state and the helpers every exported call uses. Dispatcher runs
 * queued callback events one at a time on its own thread. emit and log feed that queue, and log
 * also writes errors to stderr. connection looks up handlers under the library mutex, and copyText
 * makes the heap strings handed to callers. In the test build, Hooks records each entered call and
 * holds one-shot failure codes and zero answers that the pvsdk_test_ functions arm.
 */
#include "voicesdk/library.h"

#include "voicesdk/connection.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <vector>

namespace pvsdk {

// Clears any leftover events and stopping flag before launching, so a restart after stop begins
// with an empty queue and a live loop.
void Dispatcher::start() {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = false;
    queue_.clear();
    thread_ = std::thread([this] { run(); });
    threadId_ = thread_.get_id();
    running_ = true;
}

// stopping_ is set under the lock before the notify, so run sees it on waking and returns without
// running further events.
void Dispatcher::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!thread_.joinable())
            return;
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    thread_.join();
    running_ = false;
    // Clears again after the join so the queue is empty once stop returns.
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
}

// Posts are refused once stopping_ is set or before start, so events emitted during shutdown are
// silently dropped.
void Dispatcher::post(std::function<void(const PvsdkCallbacks&)> event) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_ || !thread_.joinable())
            return;
        queue_.push_back(std::move(event));
    }
    wake_.notify_one();
}

// The callback table is bound once per run; it must not change while the thread lives.
void Dispatcher::run() {
    const PvsdkCallbacks& callbacks = library().callbacks;
    for (;;) {
        std::function<void(const PvsdkCallbacks&)> event;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_)
                return;
            event = std::move(queue_.front());
            queue_.pop_front();
        }
        // Called outside mutex_, so a callback may itself emit or post without deadlocking.
        event(callbacks);
    }
}

Library& library() {
    static Library instance;
    return instance;
}

void emit(std::function<void(const PvsdkCallbacks&)> event) { library().dispatcher.post(std::move(event)); }

// A level numerically above the current verbosity is dropped before any formatting; names is
// indexed by the level's value.
void log(LogLevel level, const std::string& text, uint64_t handler) {
    Library& lib = library();
    if (level > lib.verbosity.load())
        return;
    static const char* const names[] = {"CRITICAL", "ERROR", "WARNING", "DEBUG", "INFO", "DEVEL"};
    const int types = lib.logTypes.load();
    char stamp[32] = {0};
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
    std::string channel = handler ? "connection " + std::to_string(handler) : "library";
    std::string complete = std::string(stamp) + " | " + names[level] + " | " + channel + " | " + text;
    // Only levels up to ERROR reach stderr, even when verbosity lets lower-priority messages
    // through.
    if ((types & PVSDK_LOG_CONSOLE) && level <= LogLevel_ERROR)
        std::fprintf(stderr, "%s\n", complete.c_str());
    if (!(types & PVSDK_LOG_USERLOGGING))
        return;
    const uint64_t id = lib.nextLogId++;
    // Captures by value so text, channel, stamp and complete outlive this call until the
    // dispatcher thread runs the event; id comes from an atomic increment, so concurrent logs get
    // distinct ids.
    emit([=](const PvsdkCallbacks& cb) {
        if (cb.onUserLoggingMessageEvent)
            cb.onUserLoggingMessageEvent(text.c_str(), level, channel.c_str(), id, stamp, complete.c_str());
    });
}

// The returned shared_ptr keeps the Connection alive after the lock is released, even if the
// handler is removed meanwhile.
std::shared_ptr<Connection> connection(uint64_t handler) {
    Library& lib = library();
    std::lock_guard<std::mutex> lock(lib.mutex);
    auto it = lib.connections.find(handler);
    return it == lib.connections.end() ? nullptr : it->second;
}

// Copies the terminator too; an empty string yields a one-byte allocation, and null means
// allocation failed.
char* copyText(const std::string& text) {
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

#ifdef PVSDK_TEST_HOOKS

namespace {

struct Hooks {
    std::mutex mutex;
    std::map<std::string, unsigned> failures;
    std::set<std::string> zeroAnswers;
    std::vector<std::string> calls;
};

Hooks& hooks() {
    static Hooks instance;
    return instance;
}

} // namespace

// Every call is recorded in order; an armed failure code is returned once and then erased, so only
// the next call of that name fails.
unsigned enter(const char* function) {
    Hooks& h = hooks();
    std::lock_guard<std::mutex> lock(h.mutex);
    h.calls.emplace_back(function);
    auto it = h.failures.find(function);
    if (it == h.failures.end())
        return 0;
    const unsigned code = it->second;
    h.failures.erase(it);
    return code;
}

// One-shot like enter: the name is removed on the first match.
bool answerZero(const char* function) {
    Hooks& h = hooks();
    std::lock_guard<std::mutex> lock(h.mutex);
    return h.zeroAnswers.erase(function) > 0;
}

#endif

} // namespace pvsdk

#ifdef PVSDK_TEST_HOOKS

using namespace pvsdk;

extern "C" {

// Arming the same name twice keeps only the last code; a code of 0 is consumed by enter but acts
// as no failure.
void pvsdk_test_failNext(const char* function, unsigned int code) {
    if (!function)
        return;
    std::lock_guard<std::mutex> lock(hooks().mutex);
    hooks().failures[function] = code;
}

void pvsdk_test_answerZeroNext(const char* function) {
    if (!function)
        return;
    std::lock_guard<std::mutex> lock(hooks().mutex);
    hooks().zeroAnswers.insert(function);
}

// Joins the recorded names with newlines under the lock, then copies outside it; the caller frees
// the result.
unsigned int pvsdk_test_calls(char** result) {
    if (!result)
        return PVSDK_ERR_INVALID_PARAMETER;
    std::string text;
    {
        std::lock_guard<std::mutex> lock(hooks().mutex);
        for (const std::string& call : hooks().calls)
            text += call + "\n";
    }
    *result = copyText(text);
    return *result ? PVSDK_OK : PVSDK_ERR_OUT_OF_MEMORY;
}

void pvsdk_test_clearCalls(void) {
    std::lock_guard<std::mutex> lock(hooks().mutex);
    hooks().calls.clear();
}

} // extern "C"

#endif
