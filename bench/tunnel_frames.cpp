// Every pass of the tunnel listener packs one relay body from the queued frames (up to 100 KiB per
// tunnel) and reads the frames of the answer in place. Both should cost far less than the bytes'
// trip over HTTP: MB/s of frame data packed, and frames read per second, for a pass with 8 busy
// tunnels.
#include "net/proxy/tdata.h"

#include <benchmark/benchmark.h>

#include <QSharedPointer>

#include <vector>

namespace {

constexpr int TUNNELS = 8;
constexpr int FRAME_DATA = 102400;

TDataQueue busyPass() {
    std::vector<unsigned char> data(FRAME_DATA, 0x5a);
    TDataQueue queue;
    for (int id = 1; id <= TUNNELS; ++id)
        queue.append(QSharedPointer<TData>::create(data.data(), FRAME_DATA, id, TData::TYPE_DATA));
    return queue;
}

void BM_PackRelayBody(benchmark::State& state) {
    const TDataQueue queue = busyPass();
    Array<unsigned char, int> body;
    for (auto _ : state) {
        body.clear();
        for (const QSharedPointer<TData>& frame : queue)
            frame->appendTo(body);
        benchmark::DoNotOptimize(body.items);
    }
    state.SetBytesProcessed(state.iterations() * int64_t(TUNNELS) * FRAME_DATA);
}
BENCHMARK(BM_PackRelayBody);

void BM_ReadAnswerFrames(benchmark::State& state) {
    Array<unsigned char, int> body;
    for (const QSharedPointer<TData>& frame : busyPass())
        frame->appendTo(body);
    for (auto _ : state) {
        int offset = 0;
        int64_t sum = 0;
        TData::Frame frame;
        while (TData::readFrame(body.items, body.getCount(), offset, frame))
            sum += frame.length + frame.data[0];
        benchmark::DoNotOptimize(sum);
    }
    // Reading only walks the headers; the data is handed on where it lies.
    state.SetItemsProcessed(state.iterations() * int64_t(TUNNELS));
}
BENCHMARK(BM_ReadAnswerFrames);

} // namespace
