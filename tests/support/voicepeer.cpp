// pandello-voicepeer: one voice client in a process of its own, through the voice library's C
// interface, for the tests that hold a call between two processes. It connects, creates or joins
// a channel, opens its devices by id and writes every block of its playback tap (16-bit stereo at
// 48 kHz, native byte order) to a file. One line per event on standard output:
//     CONNECTED <own client id>, JOINED <channel>, DEVICES, TALK <status> <client id>,
//     FAILED <what> <code>, LEFT
// It leaves with its quit message and ends when its standard input closes (or reads "quit").
//
//     pandello-voicepeer --port N [--password TEXT] [--nickname NAME] --channel NAME [--create]
//         [--codec 0-3 --quality 0-10] [--mode MODE] [--playback ID] [--capture ID]
//         [--tap FILE] [--quit-message TEXT]
#include "tests/support/toolmain.h"
#include "voicesdk/pvsdk.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

namespace {

using toolmain::say;

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    int status = 0;
    bool channelSeen = false;
    FILE* tap = nullptr;  // written on the library's sound thread only
};

State state;

void onStatus(uint64, int status, unsigned int) {
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.status = status;
    }
    state.changed.notify_all();
}

void onChannelCreated(uint64, uint64, uint64, anyID, const char*, const char*) {
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.channelSeen = true;
    }
    state.changed.notify_all();
}

void onTalk(uint64, int status, int, anyID client) {
    say("TALK " + std::to_string(status) + " " + std::to_string(client));
}

void onPlayback(uint64, short* samples, int count, int channels, const unsigned int*, unsigned int*) {
    if (state.tap)
        std::fwrite(samples, sizeof(short), static_cast<size_t>(count) * static_cast<size_t>(channels), state.tap);
}

template <class Predicate> bool waitUntil(Predicate predicate) {
    std::unique_lock<std::mutex> lock(state.mutex);
    return state.changed.wait_for(lock, std::chrono::seconds(10), predicate);
}

int usage(const char* why) {
    std::fprintf(stderr,
                 "pandello-voicepeer: %s\n"
                 "usage: pandello-voicepeer --port N [--password TEXT] [--nickname NAME] --channel NAME "
                 "[--create] [--codec C --quality Q] [--mode MODE] [--playback ID] [--capture ID] [--tap FILE] "
                 "[--quit-message TEXT]\n",
                 why);
    return 2;
}

int fail(const std::string& what, unsigned code) {
    say("FAILED " + what + " " + std::to_string(code));
    ts3client_destroyClientLib();
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string password, nickname = "peer", channel, mode, playback, capture, tapPath, quitMessage = "bye";
    int port = -1, codec = 2, quality = 7;
    bool create = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--create") {
            create = true;
            continue;
        }
        if (i + 1 >= argc)
            return usage("an option without its value");
        const std::string value = argv[++i];
        if (option == "--port")
            port = std::atoi(value.c_str());
        else if (option == "--password")
            password = value;
        else if (option == "--nickname")
            nickname = value;
        else if (option == "--channel")
            channel = value;
        else if (option == "--codec")
            codec = std::atoi(value.c_str());
        else if (option == "--quality")
            quality = std::atoi(value.c_str());
        else if (option == "--mode")
            mode = value;
        else if (option == "--playback")
            playback = value;
        else if (option == "--capture")
            capture = value;
        else if (option == "--tap")
            tapPath = value;
        else if (option == "--quit-message")
            quitMessage = value;
        else
            return usage("unknown option");
    }
    if (port <= 0 || port > 65535 || channel.empty())
        return usage("--port and --channel are needed");
    if (!tapPath.empty() && !(state.tap = std::fopen(tapPath.c_str(), "wb")))
        return usage("cannot write the tap file");

    PvsdkCallbacks callbacks{};
    callbacks.onConnectStatusChangeEvent = onStatus;
    callbacks.onNewChannelCreatedEvent = onChannelCreated;
    callbacks.onTalkStatusChangeEvent = onTalk;
    callbacks.onEditMixedPlaybackVoiceDataEvent = onPlayback;
    if (unsigned code = ts3client_initClientLib(&callbacks, nullptr, PVSDK_LOG_CONSOLE, "log", PVSDK_RESOURCES))
        return usage(("the voice library does not start: error " + std::to_string(code)).c_str());
    char* identity = nullptr;
    uint64 handler = 0;
    if (unsigned code = ts3client_createIdentity(&identity))
        return fail("identity", code);
    if (unsigned code = ts3client_spawnNewServerConnectionHandler(0, &handler))
        return fail("handler", code);
    const unsigned started = ts3client_startConnection(handler, identity, "127.0.0.1", static_cast<unsigned>(port),
                                                       nickname.c_str(), nullptr, "", password.c_str());
    ts3client_freeMemory(identity);
    if (started)
        return fail("connect", started);
    if (!waitUntil([] { return state.status == PVSDK_STATUS_ESTABLISHED; }))
        return fail("connect", PVSDK_ERR_CONNECTION_FAILED);
    anyID own = 0;
    ts3client_getClientID(handler, &own);
    say("CONNECTED " + std::to_string(own));

    std::string name = channel, end;
    char* path[] = {&name[0], &end[0], nullptr};
    uint64 channelId = 0;
    if (create) {
        const unsigned steps[] = {
            ts3client_setChannelVariableAsString(handler, 0, PVSDK_CHANNEL_NAME, channel.c_str()),
            ts3client_setChannelVariableAsInt(handler, 0, PVSDK_CHANNEL_CODEC, codec),
            ts3client_setChannelVariableAsInt(handler, 0, PVSDK_CHANNEL_CODEC_QUALITY, quality),
            ts3client_flushChannelCreation(handler, 0),
        };
        for (unsigned code : steps)
            if (code)
                return fail("create", code);
        if (!waitUntil([] { return state.channelSeen; }))
            return fail("create", PVSDK_ERR_INVALID_CHANNEL);
    }
    if (unsigned code = ts3client_getChannelIDFromChannelNames(handler, path, &channelId))
        return fail("channel", code);
    if (unsigned code = ts3client_requestClientMove(handler, own, channelId, "", nullptr))
        return fail("join", code);
    for (int tries = 0; tries < 200; ++tries) {  // the move comes back from the server
        uint64 now = 0;
        if (ts3client_getChannelOfClient(handler, own, &now) == 0 && now == channelId)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    say("JOINED " + channel);

    if (!playback.empty())
        if (unsigned code = ts3client_openPlaybackDevice(handler, mode.c_str(), playback.c_str()))
            return fail("playback", code);
    if (!capture.empty()) {
        if (unsigned code = ts3client_openCaptureDevice(handler, mode.c_str(), capture.c_str()))
            return fail("capture", code);
        if (unsigned code = ts3client_activateCaptureDevice(handler))
            return fail("capture", code);
    }
    say("DEVICES");

    std::string line;
    while (std::getline(std::cin, line) && line != "quit") {
    }
    ts3client_stopConnection(handler, quitMessage.c_str());
    ts3client_destroyClientLib();  // joins the sound clock: nothing writes the tap any more
    if (state.tap)
        std::fclose(state.tap);
    say("LEFT");
    return 0;
}
