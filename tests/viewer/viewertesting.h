#pragma once
// Shared pieces of the viewer relay tests: a viewer communicator attached to a session that has
// joined the loopback session server after a first participant, who counts as the presenter. The
// tests play the presenter by injecting its packets into the viewer's channels and read what the
// viewer sent from the server's record of it.

#include "session/sessioncommands.h"
#include "tests/session/sessiontesting.h"
#include "tests/support/bytetext.h"
#include "tests/support/calllog.h"
#include "tests/support/recordingview.h"
#include "viewer/nulleventlistener.h"
#include "viewer/viewercommunicator.h"

#include <QByteArray>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

// Records the viewer's own events and a few session ones, one line each.
class RecordingViewerListener : public NullEventListener, public CallLog {
public:
    void onJoinSuccess() override { add("onJoinSuccess"); }
    void onSessionLeft() override { add("onSessionLeft"); }
    void onBecomeOrganizer() override { add("onBecomeOrganizer"); }
    void onPresenterInfo(int id, bool flag) override {
        // What the communicator did before passing the notice on.
        add(QStringLiteral("onPresenterInfo %1 %2 queued %3 active %4")
                .arg(id)
                .arg(flag)
                .arg(communicator->queuedControlEvents())
                .arg(communicator->isRemoteControlActive()));
    }
    void onSysModuleMessage(int sender, unsigned char code, const unsigned char*,
                            int length) override {
        add(QStringLiteral("onSysModuleMessage %1 %2 %3").arg(sender).arg(code).arg(length));
    }
    void onReqStopPresenter() override { add("onReqStopPresenter"); }
    void onScreenReceived(bool first) override {
        add(QStringLiteral("onScreenReceived %1").arg(first));
    }
    // With the control the communicator shows when the listener is told.
    void onRemoteControlStarted() override { add(withControl("onRemoteControlStarted")); }
    void onRemoteControlStopped() override { add(withControl("onRemoteControlStopped")); }
    void onRemoteControlDenied() override { add(withControl("onRemoteControlDenied")); }
    QString withControl(const char* name) const {
        return QStringLiteral("%1 active %2")
            .arg(QLatin1String(name))
            .arg(communicator && communicator->isRemoteControlActive());
    }
    void onExtendedViewerJoinOK(int a, int b) override {
        add(QStringLiteral("onExtendedViewerJoinOK %1 %2").arg(a).arg(b));
    }
    void onExtendedViewerJoinDeny(int id, int code, const QString& reason) override {
        add(QStringLiteral("onExtendedViewerJoinDeny %1 %2 %3").arg(id).arg(code).arg(reason));
    }
    void onDisconnectExtendedViewer(int id) override {
        add(QStringLiteral("onDisconnectExtendedViewer %1").arg(id));
    }
};

// Gives the communicator its view and listener and starts its relays; a quiet screen channel
// makes the relay ask for a full screen again only after a minute, not within the tests.
inline void startViewer(ViewerCommunicator& communicator, IViewerView& view,
                        IViewerEventListener& listener) {
    communicator.setView(&view);
    communicator.setEventListener(&listener);
    ViewerScreenChannel::Timing screen;
    screen.noDataTimeoutMs = 60000;
    communicator.getScreenRelay().setTiming(screen);
    communicator.start();
}

// The viewer in a session: the presenter joined first, then the viewer, through the communicator
// attached before its join as the controller does it.
class ViewerFixture {
public:
    explicit ViewerFixture(bool joinViewer = true) {
        startViewer(communicator, view, listener);
        presenterId = presenter.joinBound(server);
        if (joinViewer)
            joinTheViewer();
    }
    ~ViewerFixture() {
        view.holdScreenDimension(false);
        // The session's thread may still be passing its last notice on to the communicator (a
        // leave shows as not connected just before its notice goes out): it ends first.
        viewer.session.stop(true);
        communicator.detachSession();
        communicator.stop(true);
    }
    void joinTheViewer() {
        communicator.attachSession(&viewer.session, false);
        viewer.join(server);
        listener.waitFor("onJoinSuccess");
        viewer.bound(server);
        viewerId = viewer.session.partyId;
        // The presenter notice names the first participant.
        eventually([&] { return viewer.session.presenterId == presenterId; });
    }

    bool inject(int channel, const QByteArray& packet) {
        return server.inject(viewerId, channel, packet);
    }
    // What the viewer sent on a channel, oldest first (optionally only packets with this code).
    std::vector<QByteArray> sent(int channel, int code = -1) const {
        std::vector<QByteArray> out;
        for (const SessionServer::Packet& p : server.participant(viewerId).received)
            if (p.channel == channel && (code < 0 || (!p.bytes.isEmpty() &&
                                                      static_cast<unsigned char>(p.bytes[0]) == code)))
                out.push_back(p.bytes);
        return out;
    }
    // Waits until the viewer sent `times` packets with this code on the channel.
    // The waits are long for a loaded machine, where the session's start before the first pull
    // took more than five seconds; a passing test never waits them out.
    bool waitSent(int channel, int code, int times = 1, int ms = 20000) const {
        return eventually([&] { return static_cast<int>(sent(channel, code).size()) >= times; },
                          ms);
    }
    // The screen pulls so far, as "226 1", "227 2", ...
    QStringList pulls() const {
        QStringList out;
        for (const QByteArray& p : sent(SessionServer::SCREEN))
            if (p.size() == 2 && (static_cast<unsigned char>(p[0]) == REQ_FULL_SCREEN ||
                                  static_cast<unsigned char>(p[0]) == REQ_SCREEN_UPDATES))
                out.append(QStringLiteral("%1 %2")
                               .arg(static_cast<unsigned char>(p[0]))
                               .arg(static_cast<unsigned char>(p[1])));
        return out;
    }
    bool waitPulls(int n, int ms = 20000) const {
        return eventually([&] { return pulls().size() >= n; }, ms);
    }

    ProxyPoolFolder pool;
    SessionServer server;
    Member presenter{server};
    Member viewer{server};
    RecordingView view;
    RecordingViewerListener listener;
    ViewerCommunicator communicator;
    int presenterId = 0;
    int viewerId = 0;
};
