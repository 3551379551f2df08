#pragma once
// What the one-process tools (the local service, the share, session and voice peers, the voice
// server) share in their main: their event lines, written whole from any thread, and the stop
// signals as a descriptor their command loop waits on.

#include <csignal>
#include <cstdio>
#include <mutex>
#include <pthread.h>
#include <string>
#include <sys/signalfd.h>

#if __has_include(<QString>)
#include <QString>
#endif

namespace toolmain {

// One line on standard output, flushed, never mixed with another thread's.
inline void say(const std::string& line) {
    static std::mutex outputMutex;
    std::lock_guard<std::mutex> lock(outputMutex);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

#if __has_include(<QString>)
inline void say(const QString& line) {
    say(line.toLocal8Bit().toStdString());
}
#endif

// Blocks SIGINT and SIGTERM (call it before any thread starts, so every thread inherits the
// mask) and gives them as a descriptor to wait on; a broken connection must not end the process,
// so SIGPIPE is ignored.
inline int blockStopSignals() {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    return signalfd(-1, &stopSignals, SFD_CLOEXEC);
}

} // namespace toolmain
