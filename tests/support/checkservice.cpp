/*
 * Runs the check service's side of the channel probe on loopback connections. The constructor
 * hands each accepted connection to serve, together with the chosen behaviour and a probe counter
 * that probesReceived reads. serve reads the selector byte and the fixed-length line, counts a
 * correct probe, answers as the behaviour says, then holds the connection until the peer closes.
 */
#include "tests/support/checkservice.h"

#include "net/proxy/channelprobe.h"

#include <string>

CheckService::CheckService(Behaviour behaviour)
    : probes(std::make_shared<std::atomic<int>>(0)),
      server([behaviour, counter = probes](ScriptedProxy::Connection& c) {
          serve(c, behaviour, counter.get());
      }) {}

void CheckService::serve(ScriptedProxy::Connection& c, Behaviour behaviour,
                         std::atomic<int>* probes) {
    // CloseAtOnce and Silent return before reading anything, so their probes are never counted and
    // any bytes sent are left unread.
    switch (behaviour) {
    case CloseAtOnce:
        return;
    case Silent:
        c.waitForClose(60000);
        return;
    default:
        break;
    }
    const std::string selector = c.read(1);
    const std::string line = c.read(ChannelProbe::LINE_LENGTH);
    const bool correct = selector.size() == 1 &&
                         static_cast<unsigned char>(selector[0]) == ChannelProbe::SELECTOR &&
                         line == ChannelProbe::LINE;
    if (correct && probes)
        probes->fetch_add(1);
    switch (behaviour) {
    case Answer:
        // A server that does not understand what it got sends nothing and waits for the close.
        if (correct)
            c.write(std::string(ChannelProbe::ANSWER, ChannelProbe::ANSWER_LENGTH));
        break;
    case WrongAnswer:
        c.write("WRONG");
        break;
    case ShortAnswer:
        c.write(std::string(ChannelProbe::ANSWER, 2));
        break;
    default:
        break;
    }
    c.waitForClose(60000);
}
