// pandello-voiceserver: the loopback voice server in a process of its own on 127.0.0.1.
//
//     pandello-voiceserver [--port N] [--password TEXT] [--welcome TEXT]
//
// It prints "port N" once it listens, then one line per client that joins ("join <id> <nickname>")
// and leaves ("quit <id> <nickname>: <quit message>", or "gone ..." for a client whose connection
// broke). When it stops it prints "voice packets <relayed> filtered <with the first byte's 0x80
// bit set>". It ends on SIGINT, SIGTERM, "quit" or the end of its standard input.
#include "tests/support/toolmain.h"
#include "tests/support/voiceserver.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

using toolmain::say;

int usage(const char* why) {
    std::fprintf(stderr,
                 "pandello-voiceserver: %s\n"
                 "usage: pandello-voiceserver [--port N] [--password TEXT] [--welcome TEXT]\n",
                 why);
    return 2;
}

// Until a stop signal, "quit" or the end of standard input.
void waitForStop(int stopFd) {
    std::string pending;
    for (;;) {
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {stopFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0)
            continue;
        if (fds[1].revents)
            return;
        if (!fds[0].revents)
            continue;
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0)
            return;
        pending.append(buffer, static_cast<size_t>(n));
        size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            if (pending.compare(0, end, "quit") == 0 && end == 4)
                return;
            pending.erase(0, end + 1);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const int stopFd = toolmain::blockStopSignals();

    LoopbackVoiceServer::Options options;
    options.report = say;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h")
            return usage("the loopback voice server");
        if (i + 1 >= argc)
            return usage("an option without its value");
        const std::string value = argv[++i];
        if (option == "--port") {
            char* end = nullptr;
            const long port = std::strtol(value.c_str(), &end, 10);
            if (value.empty() || *end || port < 0 || port > 65535)
                return usage("--port needs a port number (0 to 65535)");
            options.port = static_cast<uint16_t>(port);
        } else if (option == "--password") {
            options.password = value;
        } else if (option == "--welcome") {
            options.welcome = value;
        } else {
            return usage("unknown option");
        }
    }

    std::unique_ptr<LoopbackVoiceServer> server;
    try {
        server = std::make_unique<LoopbackVoiceServer>(options);
    } catch (const std::runtime_error&) {
        std::fprintf(stderr, "pandello-voiceserver: cannot listen on 127.0.0.1 port %u (in use?)\n",
                     static_cast<unsigned>(options.port));
        return 1;
    }
    say("port " + std::to_string(server->port()));
    waitForStop(stopFd);
    say("voice packets " + std::to_string(server->voicePackets()) + " filtered " +
        std::to_string(server->filteredVoicePackets()));
    server.reset();
    ::close(stopFd);
    return 0;
}
