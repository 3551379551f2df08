#pragma once

#include <QObject>
#include <QSharedPointer>
#include <atomic>

// The session state of this participant (none, presenting, viewing) with two remarks about how
// the session came and went. Read everywhere; set on the GUI thread and on the session worker.
class ApplicationState : public QObject {
    Q_OBJECT
    Q_PROPERTY(State state READ getState WRITE setState)
    Q_PROPERTY(bool endedByTheOrganizer READ isEndedByTheOrganizer WRITE setEndedByTheOrganizer)
    Q_PROPERTY(bool startedAsAutoCreatedSession READ isStartedAsAutoCreatedSession WRITE
                   setStartedAsAutoCreatedSession)
public:
    enum State { NoSession = 0, Presenting = 1, Viewing = 2 };
    Q_ENUM(State)

    static QSharedPointer<ApplicationState> Instance();
    static void Delete();

    State getState() const { return static_cast<State>(state.load()); }
    // A change tells the main window (on the GUI thread, whichever thread calls); every call,
    // also one that changes nothing, emits updateActionButtons().
    void setState(State newState);
    bool isEndedByTheOrganizer() const { return endedByTheOrganizer.load(); }
    void setEndedByTheOrganizer(bool ended) { endedByTheOrganizer.store(ended); }
    bool isStartedAsAutoCreatedSession() const { return startedAsAutoCreatedSession.load(); }
    void setStartedAsAutoCreatedSession(bool started) { startedAsAutoCreatedSession.store(started); }

signals:
    void updateActionButtons();

private:
    std::atomic<int> state{NoSession};
    std::atomic<bool> endedByTheOrganizer{false};
    std::atomic<bool> startedAsAutoCreatedSession{false};
};

// Asks for the installed program to be removed when it quits (set by the update check).
class ApplicationSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool autoDeleteOnQuit READ isAutoDeleteOnQuit WRITE setAutoDeleteOnQuit)
public:
    static QSharedPointer<ApplicationSettings> Instance();
    static void Delete();

    bool isAutoDeleteOnQuit() const { return autoDeleteOnQuit.load(); }
    void setAutoDeleteOnQuit(bool on) { autoDeleteOnQuit.store(on); }
    // The application's fixed identifier, a GUID in braces.
    static const char* getId();
    static const QString& message_ActivateActivationWindow();

private:
    std::atomic<bool> autoDeleteOnQuit{false};
};

// Hooks for a background service; there is none on this platform.
class ApplicationService : public QObject {
    Q_OBJECT
public:
    static QSharedPointer<ApplicationService> Instance();
    static void Delete();

    bool startService(bool) { return false; }
    void stopService(bool) {}
    void checkServiceStart() {}
    void checkServiceStop() {}
    void finalizeCaptureService();
};
