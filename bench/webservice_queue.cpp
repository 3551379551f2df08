// The web-service thread is woken by queued requests instead of polling: an idle thread should
// cost nothing, a queued request should start at once, and a long queue should run in order at
// the speed of the transport. The transport here is scripted (it returns at once), so the figures
// are the queue's own.
#include "config/configurationmanager.h"
#include "net/http/sessionrequest.h"
#include "runtime/polimorfevent.h"
#include "webservice/commthread.h"
#include "webservice/commthreadcontroller.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "bench_webservice_queue";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The controller's side: every request goes direct; outcomes are counted on this thread.
class BenchHost : public QObject, public ICommThreadHost {
public:
    BenchHost() { PolimorfEvent::setReceiver(this); }
    ~BenchHost() override { PolimorfEvent::setReceiver(nullptr); }
    bool findConnection(QSharedPointer<ProxyInfo> configuration, const QString&,
                        ConfigurationsPool::Walk&) override {
        configuration->type = ProxyInfo::PT_DIRECT;
        return true;
    }
    bool isExiting() const override { return false; }
    void requestAccount(QString&, QString&) override {}
    void onCommThreadWebResponse(QSharedPointer<SessionRequest>, int) override { ++outcomes; }
    void customEvent(QEvent* event) override { PolimorfEvent::dispatch(event); }
    int outcomes = 0;
};

// Records when each request started and in which order; returns at once.
class InstantTransport : public CommThread {
public:
    using CommThread::CommThread;
    std::mutex mutex;
    std::vector<int> order;
    std::vector<Clock::time_point> started;

protected:
    void processUrl(QSharedPointer<ProxyInfo>, QSharedPointer<SessionRequest> request,
                    int) override {
        const Clock::time_point now = Clock::now();
        std::lock_guard<std::mutex> hold(mutex);
        order.push_back(request->kind);
        started.push_back(now);
    }
};

struct Rig {
    Rig() {
        application();
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/share")));
        settings.reset(new ConfigurationManager);
        transport = QSharedPointer<InstantTransport>::create(*settings);
        transport->setHost(&host);
        controller.reset(new CommThreadController(transport));
        controller->start();
        while (!controller->isRunning())
            QThread::msleep(1);
    }
    ~Rig() { controller->stop(true); }
    size_t startedCount() {
        std::lock_guard<std::mutex> hold(transport->mutex);
        return transport->started.size();
    }

    QTemporaryDir home;
    BenchHost host;
    std::unique_ptr<ConfigurationManager> settings;
    QSharedPointer<InstantTransport> transport;
    std::unique_ptr<CommThreadController> controller;
};

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// CPU the whole process spends while the web-service thread waits with an empty queue.
void BM_IdleCpu(benchmark::State& state) {
    const int seconds = qEnvironmentVariableIsSet("PANDELLO_BENCH_IDLE_SECONDS")
                            ? qEnvironmentVariableIntValue("PANDELLO_BENCH_IDLE_SECONDS")
                            : 10;
    Rig rig;
    QThread::msleep(100);
    for (auto _ : state) {
        const double before = processCpuMs();
        QThread::sleep(static_cast<unsigned long>(seconds));
        const double used = processCpuMs() - before;
        state.counters["idle_s"] = seconds;
        state.counters["cpu_ms"] = used;
        state.counters["cpu_percent"] = used / (seconds * 10.0);
    }
}
BENCHMARK(BM_IdleCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

// From sendRequest on this thread to the start of the request on the web-service thread, one
// request at a time on an idle thread.
void BM_EnqueueToStart(benchmark::State& state) {
    Rig rig;
    std::vector<double> micros;
    for (auto _ : state) {
        const size_t before = rig.startedCount();
        const Clock::time_point queued = Clock::now();
        rig.transport->sendRequest(1, QStringLiteral("http://bench/"), 0, false);
        while (rig.startedCount() == before)
            std::this_thread::yield();
        std::lock_guard<std::mutex> hold(rig.transport->mutex);
        micros.push_back(
            std::chrono::duration<double, std::micro>(rig.transport->started.back() - queued)
                .count());
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["p50_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
    // Deliver the outcomes, so none is left for the next benchmark.
    QCoreApplication::sendPostedEvents(&rig.host, 0);
}
BENCHMARK(BM_EnqueueToStart)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// 1,000 requests queued at once run through the scripted transport, in queue order, with every
// outcome delivered to this thread.
void BM_ThousandInOrder(benchmark::State& state) {
    Rig rig;
    constexpr int kRequests = 1000;
    bool inOrder = true;
    for (auto _ : state) {
        {
            std::lock_guard<std::mutex> hold(rig.transport->mutex);
            rig.transport->order.clear();
        }
        rig.host.outcomes = 0;
        for (int i = 0; i < kRequests; ++i)
            rig.transport->sendRequest(i, QStringLiteral("http://bench/"), 0, false);
        while (rig.host.outcomes < kRequests)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::lock_guard<std::mutex> hold(rig.transport->mutex);
        inOrder &= std::is_sorted(rig.transport->order.begin(), rig.transport->order.end()) &&
                   rig.transport->order.size() == kRequests;
    }
    state.counters["in_order"] = inOrder ? 1 : 0;
    state.counters["requests_per_s"] =
        benchmark::Counter(static_cast<double>(kRequests) * state.iterations(),
                           benchmark::Counter::kIsRate);
    if (!inOrder)
        state.SkipWithError("requests ran out of order");
}
BENCHMARK(BM_ThousandInOrder)->Unit(benchmark::kMillisecond);

} // namespace
