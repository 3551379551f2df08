#pragma once

#include <QString>

#include <functional>
#include <memory>

class QObject;

// Where the voice views' delays go: a retry of a web-service request, a delayed join, a refresh
// of the join control, the periodic start query. The program's scheduler runs each once on a
// single-shot timer of the receiver, so the work never outlives it; tests install one that
// records what was asked and runs it when they say. GUI thread.
class VoiceScheduler {
public:
    virtual ~VoiceScheduler();
    // Runs `work` once after `ms`, unless `receiver` is destroyed first. `what` names the work
    // (the slot it stands for) for those who record it.
    virtual void after(int ms, QObject* receiver, const QString& what, std::function<void()> work);

    // The scheduler the views take when they are built.
    static std::shared_ptr<VoiceScheduler> current();
    // Empty installs the program's own again.
    static void install(std::shared_ptr<VoiceScheduler> scheduler);
};
