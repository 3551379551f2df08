/*
 * SetUp loads resources, installs MainWindow hooks that read sessionRunning, turns on pause, lock,
 * recording and chat in the user features, and then installs a SessionPanelsHost whose callbacks
 * all capture the fixture. Queries read the fixture's fields at call time, so a test can change a
 * field after SetUp and the next panel call sees it. Most actions append a text line to calls,
 * module messages append a Sent record to sent, and only zoom, doRecording and
 * storeGroupChatEnabled change fields. TearDown resets each static it touches so the next test
 * starts empty, and the helper functions filter the records for assertions.
 */
#pragma once

// A controller's side for the in-session panels: session settings with every feature on, role
// and state flags the test sets, and a record of every module message and operation asked for.

#include "config/presenterfeatures.h"
#include "config/sessionsettings.h"
#include "config/userfeatures.h"
#include "config/viewerfeatures.h"
#include "model/participantsmanager.h"
#include "presenter/colormanager.h"
#include "resources/resources.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"

#include <QByteArray>
#include <QList>
#include <QMenu>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

class SessionPanelsFixture : public ::testing::Test {
protected:
    // One module message. The payload is copied out of the caller's bytes, so it stays valid after
    // the send returns, and operator== lets a test compare whole lists of messages at once.
    struct Sent {
        int code;
        int recipient;
        QByteArray payload;
        bool operator==(const Sent& other) const {
            return code == other.code && recipient == other.recipient &&
                   payload == other.payload;
        }
    };

    // The host is installed last, after the features it reports through sessionSettings have been
    // switched on.
    void SetUp() override {
        Resources::init();
        MainWindow::Hooks hooks;
        hooks.isSessionRunning = [this] { return sessionRunning; };
        MainWindow::setHooks(hooks);
        UserFeatures* user = settings.getUserFeatures();
        user->setPauseEnabled(true);
        user->setLockSessionEnabled(true);
        user->setRecordingEnabled(true);
        user->setChatEnabled(true);
        installHost();
    }
    // The host, the prompt answerer, the shared participant list, the main window and the hooks
    // are all static, so each one is cleared here, including the answerer a test may set.
    void TearDown() override {
        SessionPanelsHost::install({});
        MessagePrompt::setAnswerer({});
        ParticipantsManager::participantsManager.clear();
        MainWindow::Delete();
        MainWindow::setHooks({});
    }

    // Every lambda captures this, so the host must be uninstalled before the fixture goes away,
    // which TearDown does.
    void installHost() {
        SessionPanelsHost host;
        host.ownId = [this] { return own; };
        host.sessionSettings = [this] { return &settings; };
        host.isPresenterRole = [this] { return presenter; };
        host.isViewerRole = [this] { return viewer; };
        host.isOrganizer = [this] { return organizer; };
        host.settingsConfirmed = [this] { return confirmed; };
        host.groupChatEnabled = [this] { return groupChat; };
        host.storeGroupChatEnabled = [this](bool allowed) { groupChat = allowed; };
        host.isRecording = [this] { return recording; };
        host.isPaused = [this] { return paused; };
        host.isSessionLocked = [this] { return locked; };
        host.isFitMode = [this] { return fit; };
        // The call is always recorded, but fit changes only while screenReceived is true, so a
        // test can check that a zoom without a picture leaves the mode unchanged.
        host.zoom = [this](bool wanted, int x, int y) {
            calls << QStringLiteral("zoom %1 %2 %3").arg(wanted).arg(x).arg(y);
            if (screenReceived)
                fit = wanted;
        };
        // Participant 1 is blue and every other id is red, so a test can tell the own colour (own
        // is 1) from the others.
        host.participantColor = [](int id) { return id == 1 ? QColor(0, 0, 255) : QColor(255, 0, 0); };
        // Exactly length bytes are copied, and a length of 0 gives an empty payload.
        host.sendModuleMessage = [this](unsigned char code, int recipient,
                                        const unsigned char* bytes, int length) {
            sent.append(Sent{code, recipient,
                             QByteArray(reinterpret_cast<const char*>(bytes), length)});
        };
        host.pauseSession = [this] { calls << QStringLiteral("pause"); };
        // Unlike pause and lock, recording flips its own flag, so isRecording reports the new
        // state right after the call.
        host.doRecording = [this] {
            calls << QStringLiteral("record");
            recording = !recording;
        };
        host.lockSession = [this] { calls << QStringLiteral("lock"); };
        host.endSession = [this] { calls << QStringLiteral("end"); };
        host.leaveSession = [this] { calls << QStringLiteral("leave"); };
        host.updateLockedState = [this] { calls << QStringLiteral("lock state"); };
        host.applicationState = [this] { return applicationState; };
        host.startedAsAutoCreatedSession = [this] { return autoCreated; };
        host.viewingDirection = [this] { return viewingDirection; };
        host.remoteControlHolderId = [this] { return holderId; };
        // Menus are built on demand by the test's function, and the host gets null while it is
        // unset.
        host.switchPresenterMenu = [this]() -> QMenu* {
            return switchMenu ? switchMenu() : nullptr;
        };
        host.remoteControlMenu = [this]() -> QMenu* {
            return controlMenu ? controlMenu() : nullptr;
        };
        host.colorManager = [this] { return &colours; };
        host.sendEmotionStatus = [this](int recipient, int id, int value) {
            calls << QStringLiteral("mood to %1: %2;%3").arg(recipient).arg(id).arg(value);
        };
        host.sendRename = [this](int recipient, int id, const QString& name) {
            calls << QStringLiteral("rename to %1: %2,%3").arg(recipient).arg(id).arg(name);
        };
        host.sendAudioStatus = [this](int recipient, int id, int value) {
            calls << QStringLiteral("audio to %1: %2;%3").arg(recipient).arg(id).arg(value);
        };
        host.sendAudioCommand = [this](int recipient, int id, int command) {
            calls << QStringLiteral("command to %1: %2;%3").arg(recipient).arg(id).arg(command);
        };
        host.renameInChat = [this](int id, const QString& name) {
            calls << QStringLiteral("chat %1 %2").arg(id).arg(name);
        };
        host.renameInFileTransfer = [this](const QString& oldName, const QString& newName) {
            calls << QStringLiteral("files %1 %2").arg(oldName, newName);
        };
        // Only the participant's name is recorded.
        host.renameInWhiteboard = [this](QSharedPointer<ParticipantInfo> participant) {
            calls << QStringLiteral("whiteboard %1").arg(participant->name);
        };
        host.renameDisplayName = [this](const QString& oldName, const QString& newName) {
            calls << QStringLiteral("display %1 %2").arg(oldName, newName);
        };
        host.updateParticipantColor = [this](const QColor& colour, int id) {
            calls << QStringLiteral("colour %1 %2").arg(colour.name()).arg(id);
        };
        host.disconnectViewer = [this](int id) { calls << QStringLiteral("disconnect %1").arg(id); };
        SessionPanelsHost::install(host);
    }

    // The calls recorded that start with `prefix`.
    QStringList callsStarting(const QString& prefix) const {
        QStringList found;
        for (const QString& call : calls)
            if (call.startsWith(prefix))
                found << call;
        return found;
    }

    // A participant of the list, with the chat right unless told otherwise.
    static QSharedPointer<ParticipantInfo> listed(int id, const QString& name, bool canChat = true,
                                                  bool isPresenter = false) {
        auto participant = QSharedPointer<ParticipantInfo>::create(id, name);
        participant->canChat = canChat;
        participant->presenter = isPresenter;
        ParticipantsManager::participantsManager.addParticipant(participant);
        return participant;
    }

    // Codes come in send order and keep duplicates.
    QList<int> codesSent() const {
        QList<int> codes;
        for (const Sent& s : sent)
            codes << s.code;
        return codes;
    }
    // Recipients of one code come in send order, for example the ids of every participant a
    // broadcast reached.
    QList<int> recipientsOf(int code) const {
        QList<int> ids;
        for (const Sent& s : sent)
            if (s.code == code)
                ids << s.recipient;
        return ids;
    }

    // The host hands out a pointer to this object, so feature changes a test makes later are seen
    // by the panels.
    SessionSettings settings;
    ColorManager colours;
    bool sessionRunning = true;
    int own = 1;
    bool presenter = true;
    bool viewer = false;
    bool organizer = true;
    // Settings start unconfirmed, so a panel that waits for confirmation does not act until a test
    // sets this flag.
    bool confirmed = false;
    // Written back by storeGroupChatEnabled, so a test can read the last choice stored here.
    bool groupChat = true;
    bool recording = false;
    bool paused = false;
    bool locked = false;
    bool fit = true;
    // Read only by zoom: while false, a zoom request is recorded but fit stays as it is.
    bool screenReceived = true;
    // 0 no session, 1 presenting, 2 viewing.
    int applicationState = 1;
    bool autoCreated = false;
    int viewingDirection = 0;
    int holderId = 0;
    // The tray's menus as a test builds them (unset: none).
    std::function<QMenu*()> switchMenu;
    std::function<QMenu*()> controlMenu;
    // Messages in send order, as recorded by sendModuleMessage.
    QList<Sent> sent;
    // Every recorded action, in call order, as the text lines built above.
    QStringList calls;
};
