#pragma once

#include <cstdlib>

// scripts/test runs every benchmark once, so that none can rot, with PANDELLO_BENCH_SMOKE set:
// under the sanitizers a case's repetitions and its largest sizes took most of that run, and they
// serve measuring, not running the code once.
inline bool benchSmoke() {
    const char* value = std::getenv("PANDELLO_BENCH_SMOKE");
    return value && *value && *value != '0';
}

// A measured figure's repetitions (or fixed iterations); one in a smoke run.
inline int benchRepeats(int measured) {
    return benchSmoke() ? 1 : measured;
}
