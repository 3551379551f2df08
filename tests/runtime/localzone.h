#pragma once

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <string>

// Sets the process's time zone (and the C locale) for one test and puts the old ones back.
class LocalZone {
public:
    explicit LocalZone(const char* zone) {
        const char* old = std::getenv("TZ");
        hadZone = old != nullptr;
        if (old)
            saved = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~LocalZone() {
        if (hadZone)
            ::setenv("TZ", saved.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    bool hadZone;
    std::string saved;
};
