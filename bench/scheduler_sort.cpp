// The scheduled-session list's sort: 200 and 1000 rows (one-time, daily and weekly sessions in
// shuffled order) put in the order of their next start and every row written again.
#include "model/reservationdata.h"
#include "resources/resources.h"
#include "scheduler/schedulersessionslist.h"

#include "bench/widgetbench.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SortAndRewriteRows(benchmark::State& state) {
    const int rows = int(state.range(0));
    SchedulerSessionsList list(QSharedPointer<Panel>(), nullptr);
    const QDateTime base(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < rows; ++i) {
        auto* record = new ReservationData;
        record->key = QString::number(100000000 + i);
        // A spread of starts in a scrambled order.
        const int minutes = (i * 7919) % (rows * 97);
        record->startLocal = base.addSecs(60 * minutes);
        record->startUtc = record->startLocal.addSecs(-3600);
        record->utcDelay = QStringLiteral("(UTC+01:00)");
        record->timeZone = QStringLiteral("Europe/Berlin");
        record->topic = QStringLiteral("Weekly planning of team %1").arg(i);
        record->organizer = QStringLiteral("Olga");
        record->recurrence = i % 3;
        record->duration = 30 + i % 120;
        list.addListItem(record);
    }
    for (auto _ : state)
        list.sortList();
    state.SetItemsProcessed(int64_t(state.iterations()) * rows);
}
BENCHMARK(BM_SortAndRewriteRows)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWidgetBenchmarks(argc, argv, [] { Resources::init(); });
}
