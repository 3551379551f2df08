/*
 * Keeps one process-wide scheduler, built on first use as the default, and runs each delay on a Qt
 * single-shot timer tied to the receiver.
 */
#include "voice/ui/voicescheduler.h"

#include <QTimer>

namespace {

std::shared_ptr<VoiceScheduler>& installed() {
    static std::shared_ptr<VoiceScheduler> scheduler = std::make_shared<VoiceScheduler>();
    return scheduler;
}

} // namespace

VoiceScheduler::~VoiceScheduler() = default;

void VoiceScheduler::after(int ms, QObject* receiver, const QString&, std::function<void()> work) {
    QTimer::singleShot(ms, receiver, std::move(work));
}

std::shared_ptr<VoiceScheduler> VoiceScheduler::current() {
    return installed();
}

void VoiceScheduler::install(std::shared_ptr<VoiceScheduler> scheduler) {
    // A null argument puts a fresh default back, so current() never hands out null.
    installed() = scheduler ? std::move(scheduler) : std::make_shared<VoiceScheduler>();
}
