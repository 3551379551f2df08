#pragma once

#include <functional>
#include <map>
#include <string>

// A demonstration step of the driver. A source file registers one with a static instance:
//     static DriverStep step("10-runtime", [] { ... });
// Steps run in the order of their names.
struct DriverStep {
    using Steps = std::map<std::string, std::function<void()>>;
    DriverStep(const std::string& name, std::function<void()> run) { steps()[name] = std::move(run); }
    static Steps& steps() {
        static Steps all;
        return all;
    }
};
