#pragma once

#include "tests/support/scriptedproxy.h"

#include <atomic>
#include <cstdint>
#include <memory>

// The session server's check service on 127.0.0.1, for the channel check of proxy validation:
// it reads the selector byte and the probe line and answers a correct probe with the probe
// answer (the exchange itself is protocol, from net/proxy/channelprobe.h). The behaviours that
// fail on purpose are test policy.
class CheckService {
public:
    enum Behaviour {
        Answer,      // the exchange as a session server speaks it
        WrongAnswer, // five other letters
        ShortAnswer, // two of the five letters, then silence
        Silent,      // accepts and never answers
        CloseAtOnce, // accepts and closes
    };

    explicit CheckService(Behaviour behaviour = Answer);

    uint16_t port() const { return server.port(); }
    int connectionCount() const { return server.connectionCount(); }
    // Probes that arrived complete and correct.
    int probesReceived() const { return probes->load(); }

    // Runs the service's side on a connection that is already open (behind a scripted proxy's
    // answer, for instance); `probes` counts correct probes when given.
    static void serve(ScriptedProxy::Connection& connection, Behaviour behaviour,
                      std::atomic<int>* probes = nullptr);

private:
    std::shared_ptr<std::atomic<int>> probes;
    ScriptedProxy server;
};
