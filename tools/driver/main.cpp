#include "tools/driver/driverstep.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    // "pandello-driver NAME..." runs only the steps whose names contain one of the given texts.
    for (const auto& [name, run] : DriverStep::steps()) {
        bool wanted = argc < 2;
        for (int i = 1; i < argc && !wanted; ++i)
            wanted = std::strstr(name.c_str(), argv[i]) != nullptr;
        if (!wanted)
            continue;
        std::printf("== %s\n", name.c_str());
        run();
    }
    return 0;
}
