// The controller's tap of the captured voice for the session recorder: one block of 480 stereo
// samples (10 ms at 48 kHz) per call, as the voice library's sound thread hands them over, with
// 1, 10 and 100 participants in the list while another thread keeps adding and removing some.
// Prints the median and the 99th percentile per block in microseconds (p50_us, p99_us); this
// participant is muted, so every block is also silenced on its way.
#include "app/controller/vesk.h"
#include "model/participantsmanager.h"
#include "session/isessionrecorder.h"

#include "bench/widgetbench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

class CountingRecorder : public NullSessionRecorder {
public:
    bool onAudioDataCap(const unsigned char*, int count, int, unsigned short) override {
        samples += count;
        return true;
    }
    long long samples = 0;
};

void BM_CapturedBlocks(benchmark::State& state) {
    const int count = int(state.range(0));
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    list.clear();
    QSharedPointer<Vesk> controller = Vesk::Instance();
    CountingRecorder recorder;
    controller->getSessionCommunicator().setRecorder(&recorder);
    controller->getSessionCommunicator().partyId = 1;
    for (int id = 1; id <= count; ++id) {
        auto participant =
            QSharedPointer<ParticipantInfo>::create(id, QStringLiteral("P%1").arg(id));
        participant->audioStatus = id == 1 ? 2 : 1;
        list.addParticipant(participant);
    }
    std::atomic<bool> stop{false};
    std::thread churn([&] {
        for (int round = 0; !stop.load(); ++round) {
            const int id = 100000 + round % 8;
            if (round % 16 < 8)
                list.addParticipant(
                    QSharedPointer<ParticipantInfo>::create(id, QStringLiteral("N")));
            else
                list.removeParticipant(list.getParticipantById(id));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    const QByteArray block(480 * 2 * 2, '\x11');
    std::vector<double> micros;
    for (auto _ : state) {
        auto samples = QSharedPointer<QByteArray>::create(block);
        const auto start = std::chrono::steady_clock::now();
        controller->onAUDIOClientEditCapturedVoiceDataEvent(samples, 480, 2);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    stop.store(true);
    churn.join();
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["p50_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
    state.SetItemsProcessed(int64_t(micros.size()));
    controller->getSessionCommunicator().setRecorder(nullptr);
    controller.clear();
    Vesk::Delete();
    list.clear();
}

BENCHMARK(BM_CapturedBlocks)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return runWidgetBenchmarks(argc, argv);
}
