// pandello-sharepeer: one participant of screen sharing in a process of its own, as a user would
// run the program's two roles, for the demo, the benchmark and the end-to-end tests.
//
//     pandello-sharepeer present --url U --user N --user-password P [--name NAME] [--grant-control]
//                                [--session-password TEXT]
//     pandello-sharepeer view --url U --key K [--name NAME] [--geometry WxH+X+Y] [--full-screen]
//                             [--one-to-one] [--request-control]
//
// Both print one line per event on standard output (CREATED <key>, JOINED, FIRST_SCREEN,
// CONTROL_GRANTED, LEFT, ENDED, FAILED <what>) and read commands on standard input: dump <file>
// (the viewer's bitmap as PNG), screenshot <file> (the viewer window), activate (the viewer
// window takes the keyboard), end (the presenter ends the session for everybody), pause and
// resume (the presenter's shared screen, as the tray's pause), quit (leave, then end). The end of the input counts as quit. README.md beside this file has the details.
#include "app/sessionevents/eventlisteners.h"
#include "app/sessionevents/participantmessages.h"
#include "net/proxy/proxymanager.h"
#include "platform/x11support.h"
#include "presenter/colormanager.h"
#include "presenter/cursorcapturer.h"
#include "presenter/desktopmonitor.h"
#include "presenter/providercommunicator.h"
#include "resources/resources.h"
#include "runtime/polimorfevent.h"
#include "session/sessioncommands.h"
#include "session/sessioncommunicator.h"
#include "tests/support/toolmain.h"
#include "viewer/viewercommunicator.h"
#include "viewer/viewerdlg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unistd.h>

namespace {

using toolmain::say;

// Runs `work` on the GUI thread, after the caller's event.
void onGuiThread(std::function<void()> work) {
    QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
}

// Serves the GUI thread's events until `done` or `ms` have passed.
bool serveUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

// Receives the posted hand-overs of the network threads (PolimorfEvent) on the GUI thread, as
// the controller does in the program.
class GuiReceiver : public QObject {
protected:
    void customEvent(QEvent* event) override { PolimorfEvent::dispatch(event); }
};

// Standard input, line by line, on the GUI thread; its end is one last "quit".
class CommandReader : public QObject {
public:
    explicit CommandReader(std::function<void(const QString&, const QString&)> handler)
        : handler(std::move(handler)), notifier(STDIN_FILENO, QSocketNotifier::Read) {
        connect(&notifier, &QSocketNotifier::activated, this, [this] { readSome(); });
    }

private:
    void readSome() {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            notifier.setEnabled(false);
            handler(QStringLiteral("quit"), QString());
            return;
        }
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const QString line =
                QString::fromLocal8Bit(pending.data(), static_cast<int>(end)).trimmed();
            pending.erase(0, end + 1);
            if (line.isEmpty())
                continue;
            const int space = line.indexOf(QLatin1Char(' '));
            handler(space < 0 ? line : line.left(space),
                    space < 0 ? QString() : line.mid(space + 1).trimmed());
        }
    }

    std::function<void(const QString&, const QString&)> handler;
    QSocketNotifier notifier;
    std::string pending;
};

struct Options {
    bool present = false;
    QString url, user, userPassword, key, name;
    // The password a viewer needs to join the created session (none: anybody with the key).
    QString sessionPassword;
    QString geometry;
    bool grantControl = false;
    bool requestControl = false;
    bool fullScreen = false;
    bool oneToOne = false;
};

int usage(const char* why) {
    std::fprintf(stderr,
                 "pandello-sharepeer: %s\n"
                 "usage: pandello-sharepeer present --url U --user N --user-password P "
                 "[--name NAME] [--grant-control] [--session-password TEXT]\n"
                 "       pandello-sharepeer view --url U --key K [--name NAME] "
                 "[--geometry WxH+X+Y] [--full-screen] [--one-to-one] [--request-control]\n",
                 why);
    return 2;
}

// ---- The presenter ----

class PresenterListener : public ProviderEventListener {
public:
    SessionCommunicator* session = nullptr;
    std::function<void(const QString&)> created;
    std::function<void(int)> controlAsked;
    std::function<void()> gone;
    // The viewers in the session now (session thread writes, GUI thread reads).
    std::mutex viewersLock;
    std::set<int> viewers;

    void onSessionCreated(const QString& key, int, int) override { created(key); }
    void onSessionCreateFailed(int code, const QString& reason) override {
        say(QStringLiteral("FAILED create %1 %2").arg(code).arg(reason));
    }
    void onServerUnreachable() override { say(QStringLiteral("FAILED unreachable")); }
    void onUnableToCommunicate() override { say(QStringLiteral("FAILED communication")); }
    void onDistributedServersError(int code) override {
        say(QStringLiteral("FAILED service %1").arg(code));
    }
    void onConnectionLost() override { say(QStringLiteral("FAILED connection lost")); }
    // The presenter hears of its own entry too; only the others are viewers.
    void onPartyJoined(const QString& name, int id, bool, const char*) override {
        if (!session || id != session->partyId.load()) {
            {
                std::lock_guard<std::mutex> hold(viewersLock);
                viewers.insert(id);
            }
            say(QStringLiteral("VIEWER_JOINED %1 %2").arg(id).arg(name));
        }
    }
    void onPartyLeft(const QString& name, int id, bool) override {
        if (!session || id != session->partyId.load()) {
            {
                std::lock_guard<std::mutex> hold(viewersLock);
                viewers.erase(id);
            }
            say(QStringLiteral("VIEWER_LEFT %1 %2").arg(id).arg(name));
        }
    }
    void onRequestRemoteControl(int participantId) override { controlAsked(participantId); }
    void onRemoteControlStopped() override { say(QStringLiteral("CONTROL_STOPPED")); }
    void onSessionLeft() override { gone(); }
    void onSessionEnded() override { gone(); }

    // No controller in this process: a viewer's click and a pointer to hide go straight back to
    // the communicator on the GUI thread.
    std::atomic<ProviderCommunicator*> communicator{nullptr};
    void onPassGUIEvent(int kind, QSharedPointer<QObject> object) override {
        QMetaObject::invokeMethod(
            this,
            [this, kind, object] {
                if (ProviderCommunicator* target = communicator.load())
                    target->onGUIEvent(kind, object);
            },
            Qt::QueuedConnection);
    }
};

int present(const Options& options) {
    CursorCapturer::install();
    QSharedPointer<DesktopMonitor> monitor = DesktopMonitor::getInstance(true);
    ColorManager colours;
    PresenterListener listener;
    SessionCommunicator session;
    listener.session = &session;
    ProviderCommunicator comm;
    comm.controlChannel().pointerWorker()->setColorManager(&colours);
    QPixmap viewerArrow(QStringLiteral(":/images/viewer_arrow.png"));
    comm.controlChannel().pointerWorker()->setPointerBitmap(&viewerArrow);
    listener.communicator.store(&comm);
    comm.setListener(&listener);
    comm.setScreenProducer(monitor.data());
    comm.controlChannel().setHoldMillis(ProviderControlChannel::kIdleHold);
    comm.controlChannel().initialize();
    comm.screenChannel().initialize();
    comm.controlChannel().start();
    comm.screenChannel().start();

    std::atomic<bool> attached{false};
    std::atomic<bool> left{false};
    listener.created = [&](const QString& key) {
        // The relays start serving once the session exists, as the controller does it.
        onGuiThread([&, key] {
            comm.attachSession(&session);
            attached = true;
            say(QStringLiteral("CREATED ") + key);
        });
    };
    // Remote control for viewer `id`; everybody learns the holder and this presenter's
    // platform, as the program's own grant tells them.
    const auto grant = [&](int id) {
        comm.startRemoteControl(id);
        const QByteArray text = ParticipantMessages::remoteStatusText(id, true);
        std::set<int> told;
        {
            std::lock_guard<std::mutex> hold(listener.viewersLock);
            told = listener.viewers;
        }
        for (int viewer : told)
            session.sendModuleMessage(MM_REMOTE_CONTROL_SET_ICON, viewer,
                                      reinterpret_cast<const unsigned char*>(text.constData()),
                                      text.size());
        say(QStringLiteral("CONTROL_GRANTED %1").arg(id));
    };
    listener.controlAsked = [&](int id) {
        say(QStringLiteral("CONTROL_ASKED %1").arg(id));
        onGuiThread([&, id] {
            if (options.grantControl) {
                grant(id);
            } else {
                comm.denyRemoteControl(id);
                say(QStringLiteral("CONTROL_DENIED %1").arg(id));
            }
        });
    };
    listener.gone = [&] { left = true; };

    session.applicationId = "Pandello+ 5.3.0 MAC [000000]";
    session.addServerUrl(options.url);
    session.setEventListener(&comm);
    session.initialize();
    session.start();
    monitor->startCapturing();
    session.screenName = options.name.isEmpty() ? QStringLiteral("Presenter") : options.name;
    session.createSession(options.user, options.userPassword, QString(), options.sessionPassword,
                          false, false);

    bool ending = false;
    CommandReader reader([&](const QString& command, const QString& argument) {
        bool isId = false;
        const int id = argument.toInt(&isId);
        if (command == QLatin1String("quit") || command == QLatin1String("end")) {
            ending = command == QLatin1String("end");
            QCoreApplication::exit(0);
        } else if (command == QLatin1String("grant") && isId && id > 0 && options.grantControl) {
            grant(id);
        } else if (command == QLatin1String("pause") || command == QLatin1String("resume")) {
            // As the program's tray toggles it: the viewers' next pulls are answered with the
            // pause, or with the picture again.
            comm.setPauseText(QStringLiteral("SESSION PAUSED"));
            comm.setPaused(command == QLatin1String("pause"));
            say(comm.isPaused() ? QStringLiteral("PAUSED") : QStringLiteral("RESUMED"));
        } else {
            say(QStringLiteral("FAILED command %1 (end, quit, pause, resume, grant ID with "
                               "--grant-control)")
                    .arg(command));
        }
    });
    QApplication::exec();

    if (attached)
        comm.detachSession();
    const bool inSession = session.getConnectionState() != SessionCommunicator::CS_IDLE;
    if (ending)
        session.endSession();
    else
        session.leaveSession();
    // The server confirms; the session goes idle just before its listener hears it.
    if (inSession)
        serveUntil([&] { return left.load(); }, 10000);
    say(left ? QStringLiteral("LEFT") : QStringLiteral("FAILED leave unconfirmed"));
    monitor->stopCapturing();
    comm.controlChannel().stop(true);
    comm.screenChannel().stop(true);
    session.stop(true);
    session.setEventListener(nullptr);
    listener.communicator.store(nullptr);
    comm.setScreenProducer(nullptr);
    monitor.clear();
    DesktopMonitor::releaseInstance();
    return left ? 0 : 1;
}

// ---- The viewer ----

class ViewerListener : public ViewerEventListener {
public:
    std::function<void()> joined;
    std::function<void()> firstScreen;
    std::function<void()> gone;

    void onJoinSuccess() override { joined(); }
    void onJoinFailed(int code, const QString& reason) override {
        say(QStringLiteral("FAILED join %1 %2").arg(code).arg(reason));
    }
    void onJoinCancelled() override { say(QStringLiteral("FAILED join cancelled")); }
    void onServerUnreachable() override { say(QStringLiteral("FAILED unreachable")); }
    void onUnableToCommunicate() override { say(QStringLiteral("FAILED communication")); }
    void onDistributedServersError(int code) override {
        say(QStringLiteral("FAILED service %1").arg(code));
    }
    void onConnectionLost() override { say(QStringLiteral("FAILED connection lost")); }
    void onScreenReceived(bool first) override {
        if (first)
            firstScreen();
    }
    void onRemoteControlStarted() override {
        ViewerEventListener::onRemoteControlStarted();
        say(QStringLiteral("CONTROL_GRANTED"));
    }
    void onRemoteControlStopped() override {
        ViewerEventListener::onRemoteControlStopped();
        say(QStringLiteral("CONTROL_STOPPED"));
    }
    void onRemoteControlDenied() override { say(QStringLiteral("FAILED control denied")); }
    void onSessionLeft() override { gone(); }
    void onSessionEnded() override {
        say(QStringLiteral("ENDED"));
        gone();
        // The presenter ended the session for everybody: the viewer's part is over too.
        onGuiThread([] { QCoreApplication::exit(0); });
    }
};

// "WxH+X+Y" as a rectangle; invalid when it is not one.
QRect parseGeometry(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(\\d+)x(\\d+)\\+(\\d+)\\+(\\d+)$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return QRect();
    return QRect(match.captured(3).toInt(), match.captured(4).toInt(), match.captured(1).toInt(),
                 match.captured(2).toInt());
}

bool saveBitmap(const ViewerDlg& window, const QString& path) {
    const VideoFrame bitmap = window.screenBitmapCopy();
    if (bitmap.width <= 0 || bitmap.height <= 0)
        return false;
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width; ++x)
            line[x] = 0xFF000000u | (bitmap.pixels.items[y * bitmap.width + x] & 0xFFFFFF);
    }
    return image.save(path, "PNG");
}

int view(const Options& options) {
    const QRect geometry = parseGeometry(options.geometry);
    ViewerDlg window;
    QPixmap large(QStringLiteral(":/images/viewer_48x48.png"));
    QPixmap small(QStringLiteral(":/images/viewer_16x16.png"));
    window.setWindowIcons(large, small);
    QImage pointer(QStringLiteral(":/images/default_cursor.png"));
    window.setMousePointer(&pointer, nullptr);
    window.setDisconnectIcon(QPixmap(QStringLiteral(":/images/disconnected.png")));
    window.setTitle(QStringLiteral("Pandello+ viewer"));

    ViewerListener listener;
    ViewerCommunicator comm;
    SessionCommunicator session;
    std::atomic<bool> left{false};
    listener.joined = [&] {
        say(QStringLiteral("JOINED"));
        if (options.requestControl)
            comm.sendRequestRemoteControl();
    };
    listener.firstScreen = [&] {
        onGuiThread([&] {
            window.resetWindowPosition(nullptr);
            window.showFirstScreenReceived();
            if (geometry.isValid()) {
                window.setGeometry(geometry);
                // The window system moves a shown window when it gets to it; the zoom below
                // fits the picture to the size the window then has.
                serveUntil([&] { return window.geometry() == geometry; }, 5000);
                window.keepNormalScreenRect();
            }
            // Fit mode shows the whole screen in whatever size the window has; one to one
            // shows its pixels as they are, with scroll bars where the window is smaller.
            window.zoom(!options.oneToOne, -1, -1);
            if (options.fullScreen)
                window.goFullScreen();
            say(QStringLiteral("FIRST_SCREEN"));
        });
    };
    listener.gone = [&] { left = true; };
    // A close of the window is the user leaving.
    listener.setConfirmCloseHandler([] { QCoreApplication::exit(0); });

    comm.setEventListener(&listener);
    comm.setView(&window);
    comm.setScreenName(options.name.isEmpty() ? QStringLiteral("Viewer") : options.name);
    comm.start();
    session.applicationId = "Pandello+ 5.3.0 MAC [000000]";
    session.addServerUrl(options.url);
    session.initialize();
    session.start();
    comm.attachSession(&session, false);
    session.joinSession(QString(), options.key, QString(),
                        options.name.isEmpty() ? QStringLiteral("Viewer") : options.name, false);

    CommandReader reader([&](const QString& command, const QString& argument) {
        if (command == QLatin1String("quit")) {
            QCoreApplication::exit(0);
        } else if (command == QLatin1String("dump") && !argument.isEmpty()) {
            say(saveBitmap(window, argument) ? QStringLiteral("DUMPED ") + argument
                                             : QStringLiteral("FAILED dump ") + argument);
        } else if (command == QLatin1String("screenshot") && !argument.isEmpty()) {
            window.onUpdateBitmap();
            const bool saved = window.isVisible() && window.grab().save(argument, "PNG");
            const QRect at = window.geometry();
            say(saved ? QStringLiteral("SCREENSHOT %1 %2x%3+%4+%5")
                            .arg(argument)
                            .arg(at.width())
                            .arg(at.height())
                            .arg(at.x())
                            .arg(at.y())
                      : QStringLiteral("FAILED screenshot ") + argument);
        } else if (command == QLatin1String("activate")) {
            window.raise();
            window.activateWindow();
            serveUntil([&] { return window.isActiveWindow(); }, 5000);
            say(window.isActiveWindow() ? QStringLiteral("ACTIVE")
                                        : QStringLiteral("FAILED activate"));
        } else {
            say(QStringLiteral("FAILED command %1 (dump FILE, screenshot FILE, activate, quit)")
                    .arg(command));
        }
    });
    QApplication::exec();

    listener.setConfirmCloseHandler({});
    if (comm.isConnected()) {
        comm.leaveSession();
        // The server confirms; the session goes idle just before its listener hears it.
        serveUntil([&] { return left.load(); }, 10000);
    }
    say(left ? QStringLiteral("LEFT") : QStringLiteral("FAILED leave unconfirmed"));
    comm.detachSession();
    comm.stop(true);
    session.stop(true);
    session.setEventListener(nullptr);
    // The window must not leave again on its way out.
    window.communicator = nullptr;
    window.hide();
    return left ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    platform::initX11Threads();
    Resources::init();
    // Ours alone: Qt would take options such as --geometry for itself.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        platform::installX11ErrorHandler();
    QApplication::setQuitOnLastWindowClosed(false);

    if (args.isEmpty() ||
        (args[0] != QLatin1String("present") && args[0] != QLatin1String("view")))
        return usage("present or view first");
    Options options;
    options.present = args.takeFirst() == QLatin1String("present");
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--grant-control")) {
            options.grantControl = true;
            continue;
        }
        if (option == QLatin1String("--request-control")) {
            options.requestControl = true;
            continue;
        }
        if (option == QLatin1String("--full-screen")) {
            options.fullScreen = true;
            continue;
        }
        if (option == QLatin1String("--one-to-one")) {
            options.oneToOne = true;
            continue;
        }
        if (args.isEmpty())
            return usage("an option without its value");
        const QString value = args.takeFirst();
        if (option == QLatin1String("--url"))
            options.url = value;
        else if (option == QLatin1String("--user"))
            options.user = value;
        else if (option == QLatin1String("--user-password"))
            options.userPassword = value;
        else if (option == QLatin1String("--key"))
            options.key = value;
        else if (option == QLatin1String("--name"))
            options.name = value;
        else if (option == QLatin1String("--session-password"))
            options.sessionPassword = value;
        else if (option == QLatin1String("--geometry"))
            options.geometry = value;
        else
            return usage("unknown option");
    }
    if (options.url.isEmpty())
        return usage("--url is needed");
    if (options.present && options.user.isEmpty())
        return usage("present needs --user and --user-password");
    if (!options.present && options.key.isEmpty())
        return usage("view needs --key");
    if (!options.geometry.isEmpty() && !parseGeometry(options.geometry).isValid())
        return usage("--geometry needs WxH+X+Y");

    // The connection configurations of this run only.
    QTemporaryDir pool;
    if (!pool.isValid())
        return usage("no temporary folder for the connection configurations");
    ProxyManager::Instance()->initializeProxyConfigurationsPool(
        pool.path(), QStringLiteral("connections.ini"), options.url, QString());
    GuiReceiver receiver;
    PolimorfEvent::setReceiver(&receiver);
    const int result = options.present ? present(options) : view(options);
    PolimorfEvent::setReceiver(nullptr);
    ProxyManager::Delete();
    return result;
}
