#pragma once

// The main of a benchmark that needs widgets: without a display it runs on the offscreen
// platform. `prepare` runs once the application exists, `finish` after the benchmarks.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

inline int runWidgetBenchmarks(int argc, char** argv, const std::function<void()>& prepare = {},
                               const std::function<void()>& finish = {}) {
    const char* display = std::getenv("DISPLAY");
    if ((!display || !*display) && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    if (prepare)
        prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (finish)
        finish();
    return 0;
}
