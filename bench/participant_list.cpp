// The session information panel's participant list as a session fills: 50, 200 and 500
// participants added one by one, each followed by the list's rebuild as the controller asks for
// it; the time per rebuild, and the menus still alive afterwards (the combos' refills fetch a
// fresh tray menu each time, which must not stay behind).
#include "model/participantsmanager.h"
#include "resources/resources.h"
#include "ui/session/panels/sessioninformationwidget.h"
#include "ui/session/sessionpanelshost.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "bench/widgetbench.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void BM_ParticipantsAddedOneByOne(benchmark::State& state) {
    const int count = int(state.range(0));
    QWidget central;
    // The tray's "Switch Presenter" menu, one action per participant, as the tray keeps it.
    QMenu tray;
    bool presenter = true;
    SessionPanelsHost host;
    host.isPresenterRole = [&presenter] { return presenter; };
    host.isOrganizer = [&presenter] { return presenter; };
    host.switchPresenterMenu = [&tray, &central] {
        auto* menu = new QMenu(&central);
        menu->addActions(tray.actions());
        return menu;
    };
    host.remoteControlMenu = host.switchPresenterMenu;
    SessionPanelsHost::install(host);
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    int64_t rebuilds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        list.clear();
        tray.clear();
        auto* widget = new SessionInformationWidget({}, &central);
        state.ResumeTiming();
        for (int id = 1; id <= count; ++id) {
            auto participant = QSharedPointer<ParticipantInfo>::create(id, QStringLiteral("P%1").arg(id));
            participant->presenter = id == 1;
            list.addParticipant(participant);
            tray.addAction(participant->name)->setData(id);
            widget->updateParticipantList();
            ++rebuilds;
        }
        state.PauseTiming();
        delete widget;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(rebuilds);
    state.counters["live_menus"] = double(central.findChildren<QMenu*>().size());
    list.clear();
    SessionPanelsHost::install({});
}

// items_per_second is rebuilds per second; live_menus must stay 0.
BENCHMARK(BM_ParticipantsAddedOneByOne)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWidgetBenchmarks(argc, argv, [] { Resources::init(); });
}
