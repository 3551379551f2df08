#pragma once

#include "config/configurationmanager.h"
#include "config/configurationpreferences.h"
#include "config/sessionsettings.h"
#include "session/sessioncommunicator.h"
#include "ui/shell/blinkingmanager.h"

#include <QDate>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <atomic>
#include <mutex>

class CommThread;

// The controller: owns the settings store, the session settings, the local preferences and the
// web-service client, and connects the lower parts to the main window. One instance, created on
// first use and reached from any thread once it exists; built and deleted on the GUI thread.
class Vesk : public QObject {
    Q_OBJECT
public:
    static QSharedPointer<Vesk> Instance();
    static void Delete();
    ~Vesk() override;

    ConfigurationManager& getConfigurationManager() { return configurationManager; }
    SessionSettings& getSessionSettings() { return sessionSettings; }
    ConfigurationPreferences& getConfigurationPreferences() { return configurationPreferences; }
    QSharedPointer<CommThread> getCommThread() const { return commThread; }
    BlinkingManager& getBlinkingManager() { return blinkingManager; }
    // The one session of the process.
    SessionCommunicator& getSessionCommunicator() { return sessionCommunicator; }

    // Prepares the communicators once at start-up: the session's application id.
    void initializeCommunicators();
    // How the client names itself to the web service and the session servers: product,
    // version, platform and build date, "Pandello+ 5.3.0 MAC [yymmdd]".
    static QString applicationIdText(const QDate& buildDate);
    // The date this file was compiled.
    static QDate buildDate();

    // The user's screen name for joining and renaming.
    QString getScreenName() const;
    void setScreenName(const QString& name);
    // Whether the last working connection configuration may be used again untested.
    bool isLastConnectionValid() const { return lastConnectionValid.load(); }
    void setLastConnectionValid(bool valid) { lastConnectionValid.store(valid); }

    // Makes the toolbar button of the panel with that id blink (or stop); an absent panel is
    // ignored.
    void startPanelBtnBlink(int panelId);
    void stopPanelBtnBlink(int panelId);
    // Called after every profile-list reply.
    void onXMLRead();

private:
    Vesk();
    void installConfigurationCallbacks();

    ConfigurationManager configurationManager;
    SessionSettings sessionSettings;
    ConfigurationPreferences configurationPreferences;
    BlinkingManager blinkingManager;
    QSharedPointer<CommThread> commThread;
    SessionCommunicator sessionCommunicator;

    mutable std::mutex screenNameMutex;
    QString screenName;
    std::atomic<bool> lastConnectionValid{false};
};
