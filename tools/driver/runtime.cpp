// Shows the runtime's text handling and the facts it reads about this machine.
#include "runtime/convert.h"
#include "runtime/namedarray.h"
#include "runtime/runtimeproperties.h"
#include "runtime/string.h"
#include "tools/driver/driverstep.h"

#include <cstdio>

namespace {

void show(const char* label, const String& value) {
    std::printf("  %-22s %s\n", label, value.c_str());
}

void run() {
    String line;
    // Under printf's rules, "%d.%03d" with 1 and 24 gives "1.024", "0x%02x" with 10 gives "0x0a",
    // and "%.2f" with 2.5 gives "2.50".
    line.format("%02d.%02d.%04d %d.%03d %s 0x%02x %.2f", 5, 3, 2012, 1, 24, "KB", 10, 2.5);
    show("formatted", line);
    // The argument is a 64-bit literal because a ten-digit size can exceed a 32-bit int.
    show("grouped size", Convert::int2size(1234567890LL));
    show("url-encoded", Convert::urlEncode("name=a b&c+d"));

    NamedArray parameters;
    // The text is split into pairs at commas and then at equals signs, giving three pairs.
    String("realm=\"pandello\", nonce=\"abc\", qop=auth").split(',', '=', parameters, true);
    // The key is given in capitals while the text has "realm", so the printed realm shows whether
    // the lookup ignores case or the split stores names upper-cased.
    line.format("%d pairs, realm %s", parameters.items.count, parameters["REALM"].value.c_str());
    show("parameters", line);

    String system = RuntimeProperties::getOSName();
    system += " ";
    system += RuntimeProperties::getOSVersion();
    show("system", system);
    show("architecture", String(RuntimeProperties::OS_ARCH));
    show("byte order", RuntimeProperties::getCPUEndian());
    show("user", RuntimeProperties::getUserName());
    show("home", RuntimeProperties::getUserHome());
    show("working folder", RuntimeProperties::getUserDir());
    show("time zone", RuntimeProperties::getUserTimezone());
}

DriverStep step("10-runtime", run);

} // namespace
