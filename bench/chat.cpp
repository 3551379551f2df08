// The chat's two loads: received lines appended to the history (10,000 per run, with the memory
// the history grows by per line) and one 2000-character line built and handed over for 100
// recipients.
#include "bench/smoke.h"
#include "model/participantsmanager.h"
#include "ui/session/panels/chatwidget.h"
#include "ui/session/sessionpanelshost.h"

#include <QApplication>
#include <QFile>

#include "bench/widgetbench.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Resident memory in kB, from the kernel's view of this process.
long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

void BM_ReceivedLinesAppended(benchmark::State& state) {
    const QString line = QStringLiteral("Could you scroll down to the figures of the second "
                                        "quarter, please? <thanks> & regards");
    const int lines = int(state.range(0));
    long grownKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* chat = new ChatWidget(nullptr, nullptr);
        const long before = residentKb();
        state.ResumeTiming();
        for (int i = 0; i < lines; ++i)
            chat->displayChatData(QStringLiteral("#ff0f0f"), QStringLiteral("[Ann] "), line);
        state.PauseTiming();
        grownKb += residentKb() - before;
        delete chat;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * lines);
    state.counters["bytes_per_line"] =
        double(grownKb) * 1024 / (double(state.iterations()) * lines);
}

void BM_LongLineToAHundredRecipients(benchmark::State& state) {
    int64_t handed = 0;
    SessionPanelsHost host;
    host.sendModuleMessage = [&handed](unsigned char, int, const unsigned char* bytes, int length) {
        handed += length;
        benchmark::DoNotOptimize(bytes[length - 1]);
    };
    SessionPanelsHost::install(host);
    ChatWidget chat(nullptr, nullptr);
    QList<int> ids;
    for (int id = 2; id < 102; ++id)
        ids << id;
    const QString text = QStringLiteral("#0f0fff6[Ann] ") + QString(2000, QLatin1Char('x'));
    for (auto _ : state)
        for (int id : ids)
            chat.sentDataToSelectedParticipant(id, text);
    state.SetItemsProcessed(int64_t(state.iterations()) * ids.size());
    state.SetBytesProcessed(handed);
    SessionPanelsHost::install({});
}

// items_per_second is lines per second.
// One run of 10,000 lines, and one of 1,000 beside it: the time per line must not grow with the
// history. A smoke run appends the 1,000 only.
BENCHMARK(BM_ReceivedLinesAppended)
    ->Apply([](benchmark::internal::Benchmark* b) {
        b->Arg(1000);
        if (!benchSmoke())
            b->Arg(10000);
    })
    ->Unit(benchmark::kMillisecond);
// items_per_second is recipients per second; one iteration is one line to all 100.
BENCHMARK(BM_LongLineToAHundredRecipients)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return runWidgetBenchmarks(argc, argv);
}
