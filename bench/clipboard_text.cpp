// A clipboard text crosses the session in its Text wire form: four hexadecimal digits per UTF-16
// unit. The time to encode, decode and round-trip a 1 MB text (mixed Latin and Cyrillic).
#include "app/controller/applicationclipboard.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

QString megabyteText() {
    QString text;
    const QString line = QStringLiteral("Quarterly figures \u0416\u0443\u0440\u043d\u0430\u043b 4.2 M\n");
    while (text.size() < 512 * 1024)
        text += line;
    // 512 Ki UTF-16 units: 1 MB of text.
    text.truncate(512 * 1024);
    return text;
}

void encodeClipboardText(benchmark::State& state) {
    const QString text = megabyteText();
    for (auto _ : state) {
        QByteArray payload = ApplicationClipboard::encodePayload(text);
        benchmark::DoNotOptimize(payload.data());
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(encodeClipboardText)->Unit(benchmark::kMillisecond);

void decodeClipboardText(benchmark::State& state) {
    const QByteArray payload = ApplicationClipboard::encodePayload(megabyteText());
    for (auto _ : state) {
        QString text = ApplicationClipboard::decodePayload(payload);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * payload.size() / 2);
}
BENCHMARK(decodeClipboardText)->Unit(benchmark::kMillisecond);

void roundTripClipboardText(benchmark::State& state) {
    const QString text = megabyteText();
    for (auto _ : state) {
        QString back = ApplicationClipboard::decodePayload(ApplicationClipboard::encodePayload(text));
        if (back.size() != text.size())
            state.SkipWithError("the text did not come back whole");
        benchmark::DoNotOptimize(back.data());
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(roundTripClipboardText)->Unit(benchmark::kMillisecond);

} // namespace
