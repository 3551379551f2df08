/*
 * Answers questions about platform, user and clock from POSIX calls made on each request, keeping
 * nothing between calls; only OS_ARCH is fixed at build time.
 */
#include "runtime/runtimeproperties.h"

#include <cerrno>
#include <ctime>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

// Picked from the architecture macros predefined for the build's target; a target not listed reads
// "unknown".
const char RuntimeProperties::OS_ARCH[] =
#if defined(__x86_64__)
    "x86_64";
#elif defined(__aarch64__)
    "aarch64";
#elif defined(__i386__)
    "i386";
#elif defined(__arm__)
    "arm";
#elif defined(__riscv) && __riscv_xlen == 64
    "riscv64";
#elif defined(__powerpc64__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    "ppc64le";
#elif defined(__s390x__)
    "s390x";
#else
    "unknown";
#endif

namespace {

enum class UserField { Name, Home };

// The password-database entry of the real user, read with the re-entrant call so that threads
// asking at the same time do not share the library's static entry.
String userField(UserField field) {
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf may give -1 when it has no suggestion, hence the fallback of 1024 bytes.
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 1024);
    passwd entry;
    passwd* found = nullptr;
    for (;;) {
        int error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
        // Only ERANGE (buffer too small) retries, doubling from 1024 up to 1048576 bytes; any
        // other error or a missing entry leaves found null.
        if (error != ERANGE || buffer.size() >= (1u << 20))
            break;
        buffer.resize(buffer.size() * 2);
    }
    if (!found)
        return String("?");
    return String(field == UserField::Name ? entry.pw_name : entry.pw_dir);
}

} // namespace

String RuntimeProperties::getOSName() {
    utsname system;
    return uname(&system) == 0 ? String(system.sysname) : String();
}

String RuntimeProperties::getOSVersion() {
    utsname system;
    return uname(&system) == 0 ? String(system.release) : String();
}

bool RuntimeProperties::isCPUBigEndian() {
    return __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;
}

String RuntimeProperties::getCPUEndian() {
    return String(isCPUBigEndian() ? "big" : "little");
}

String RuntimeProperties::getUserName() {
    return userField(UserField::Name);
}

String RuntimeProperties::getUserHome() {
    return userField(UserField::Home);
}

String RuntimeProperties::getUserDir() {
    char path[1024];
    // getcwd returns null when the path does not fit the 1024 bytes, giving the empty text.
    return getcwd(path, sizeof path) ? String(path) : String();
}

String RuntimeProperties::getCPUIsalist() {
    return String();
}

String RuntimeProperties::getUserTimezone() {
    // The zone of gettimeofday is always 0 here; the offset of the local time is what counts.
    tzset();
    time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of Greenwich, so 3600 gives -60 minutes west, shown as
    // "GMT+01:00", and -19800 gives 330, shown as "GMT-05:30".
    long minutesWest = -local.tm_gmtoff / 60;
    long minutes = minutesWest < 0 ? -minutesWest : minutesWest;
    String text;
    text.format("GMT%c%02d:%02d", minutesWest <= 0 ? '+' : '-', static_cast<int>(minutes / 60),
                static_cast<int>(minutes % 60));
    return text;
}
