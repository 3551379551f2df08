#pragma once

// The presenter hand-over's other side for the tests and the driver: a participant of its own
// on the loopback session server that answers a become-presenter request as told and confirms
// the server's stop and start requests as the communicators do; and the hand-over's messages as
// the controller's session carries them.

#include "session/isessionrecorder.h"
#include "session/sessioncommands.h"
#include "tests/session/sessiontesting.h"
#include "tests/support/sessionserver.h"

#include <QStringList>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

// The hand-over's messages as the controller's session carries them, sent and received (its
// recorder sees both): module messages 226 to 229 and control commands 65 and 74 to 78, a code
// sent and then heard back from the server counted once.
class HandoverSequence : public NullSessionRecorder {
public:
    bool onControlData(const unsigned char* data, int length, unsigned short) override {
        int code = 0;
        if (length >= 2 && data[0] == CMD_MODULE_MESSAGE && data[1] >= 226 && data[1] <= 229)
            code = data[1];
        else if (length >= 1 && data[0] != CMD_MODULE_MESSAGE &&
                 (data[0] == 65 || (data[0] >= 74 && data[0] <= 78)))
            code = data[0];
        if (length >= 2 && data[0] == CMD_MODULE_MESSAGE && data[1] == kSettled)
            ++settled;
        if (code) {
            std::lock_guard<std::mutex> hold(lock);
            if (codes.empty() || codes.back() != code)
                codes.push_back(code);
        }
        return true;
    }
    // A module message code the program does not use: the controller sends it to itself to
    // learn that everything the server sent it before has been read. Seen twice, sent and
    // received (both look alike).
    static constexpr unsigned char kSettled = 150;
    std::atomic<int> settled{0};
    std::vector<int> handover() const {
        std::lock_guard<std::mutex> hold(lock);
        return codes;
    }
    // What came before the hand-over (the notices of the join) is not part of it.
    void clear() {
        std::lock_guard<std::mutex> hold(lock);
        codes.clear();
    }
    int last() const {
        std::lock_guard<std::mutex> hold(lock);
        return codes.empty() ? 0 : codes.back();
    }
    bool contains(int code) const {
        const std::vector<int> all = handover();
        return std::find(all.begin(), all.end(), code) != all.end();
    }
    QString text() const {
        QStringList all;
        for (int code : handover())
            all.append(QString::number(code));
        return all.join(QLatin1Char(' '));
    }

private:
    mutable std::mutex lock;
    std::vector<int> codes;
};

// The other participant's side, played by hand: it answers a become-presenter request as told,
// confirms the server's stop and start requests as the communicators do, and notes the 65 that
// names the new presenter.
class HandoverListener : public RecordingListener {
public:
    enum class Answer { Yes, No, None };
    SessionCommunicator* session = nullptr;
    std::atomic<Answer> answer{Answer::Yes};
    std::atomic<int> newPresenter{0};
    // Off: a presenter that never answers the server's stop request.
    std::atomic<bool> confirmStop{true};
    // Off: a candidate that never answers the server's start request.
    std::atomic<bool> confirmStart{true};

    void onAskBecomePresenter(int id, const QString& name, bool remoteControl) override {
        RecordingListener::onAskBecomePresenter(id, name, remoteControl);
        if (answer == Answer::Yes)
            session->sendBecomePresenterOK();
        else if (answer == Answer::No)
            session->sendBecomePresenterDenied(2, "Deny");
    }
    void onReqStartPresenter() override {
        if (confirmStart)
            session->sendStartPresenterOK();
        RecordingListener::onReqStartPresenter();
    }
    void onReqStopPresenter() override {
        if (confirmStop)
            session->sendStopPresenterOK();
        RecordingListener::onReqStopPresenter();
    }
    void onPresenterInfo(int id, bool flag) override {
        newPresenter = id;
        RecordingListener::onPresenterInfo(id, flag);
    }
};

struct HandoverPeer {
    HandoverPeer(const SessionServer& server, const QString& name) {
        listener.session = &session;
        session.port = server.port();
        session.id = server.sessionId();
        session.setEventListener(&listener);
        session.applicationId = "Pandello+ 5.3.0 peer";
        session.initialize();
        session.start();
        session.joinSession(QString(), server.sessionKey(), QString(), name, false);
    }
    ~HandoverPeer() { session.stop(true); }
    int id() const { return session.partyId; }

    HandoverListener listener;
    LoopbackSession session;
};
