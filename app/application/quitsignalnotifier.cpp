/*
 * Turns SIGTERM and SIGINT into the onQuit call on the notifier's thread through a pipe. The
 * handler writes a byte, the socket notifier wakes onReadable, and onReadable drains the pipe and
 * calls onQuit.
 */
#include "app/application/quitsignalnotifier.h"

#include "runtime/log.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int pipeEnds[2] = {-1, -1};

void onSignal(int) {
    // The handler may interrupt code that is about to read errno, and write can change it.
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a pending quit.
    [[maybe_unused]] ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls restart instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

} // namespace

QuitSignalNotifier::QuitSignalNotifier(std::function<void()> onQuit, QObject* parent)
    : QObject(parent), quit(std::move(onQuit)) {
    // Non-blocking: the handler never blocks on a full pipe, and the drain loop ends when the pipe
    // is empty.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        logError("QuitSignalNotifier: no pipe for the termination signals");
        return;
    }
    notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &QuitSignalNotifier::onReadable);
    handle(SIGTERM, onSignal);
    handle(SIGINT, onSignal);
}

QuitSignalNotifier::~QuitSignalNotifier() {
    if (!notifier)
        return;
    handle(SIGTERM, SIG_DFL);
    handle(SIGINT, SIG_DFL);
    delete notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void QuitSignalNotifier::onReadable() {
    char bytes[16];
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    logInfo("QuitSignalNotifier: termination signal, quitting");
    if (quit)
        quit();
}
