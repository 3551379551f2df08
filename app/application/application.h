#pragma once

#include "app/startparameters/addresshandover.h"
#include "app/application/appexitthread.h"

#include <QApplication>
#include <QSharedPointer>
#include <QStringList>
#include <QUrl>
#include <functional>

// The program's application object: creates the controller, finishes start-up once the event
// loop runs, guards every event delivery against exceptions, hands addresses opened by the
// desktop to the controller and runs the exit sequence when the event loop ends.
class MainWindow;
class StartSessionPanel;

class Application : public QApplication {
    Q_OBJECT
public:
    // How long a file-open event waits before it is handed over, and the retry period while the
    // application is not initialised yet.
    static constexpr int RETRY_URL_MS = 1000;
    static constexpr int JOIN_PANEL_DELAY_MS = 100;
    static constexpr int AUDIO_DELAY_MS = 500;

    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;
    bool isInitialized() const { return initialised; }
    QUrl pendingAddress() const { return pendingUrl; }

    // Whether these command-line arguments ask for the main window to stay hidden: one of them
    // is "-asp" exactly.
    static bool hidesMainWindow(const QStringList& arguments);
    // The application's style sheet built from the sheet of the resources.
    static QString buildStyleSheet(const QString& resourceSheet);
    // Runs `deliver`; an exception it throws is logged at CRITICAL as "<where> ... thrown" and
    // gives `onException` instead.
    static bool guarded(const char* where, const std::function<bool()>& deliver, bool onException);
    // The main window's hooks into the controller: its panels, the controller's and the
    // application state's refresh signals, and Exit.
    static void installShellHooks();
    // The widget style "Plastique" when it is installed, else the default style (logged).
    static void applyStyle();
    // The start-session panel is not part of the program's main window: this registers it
    // there (for tests and the driver), with its start requests going queued to the session
    // worker. Returns the registered panel.
    static QSharedPointer<StartSessionPanel> registerStartSessionPanel(MainWindow& window);

    static void deleteAutoJoinInfoXML();
    void selfDestruct();
    void selfDestructMac();
    // The same for an executable's folder: logs what it would remove, removes nothing.
    static void selfDestructMacFrom(const QString& applicationDir);
    void selfDestructWin() {}
    void selfDestructLin();

public slots:
    void initialize();
    void initializeAudio();
    void isAboutToQuit();
    void retryURL();

protected:
    bool event(QEvent* event) override;

private:
    AppExitThread exitThread;
    bool initialised = false;
    QUrl pendingUrl;
    // Addresses that later launches hand over.
    AddressHandOver addressHandOver;
};
