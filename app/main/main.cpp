// The program's entry: logging and Qt's messages, the application object with its controller,
// the termination signals, and the event loop.
#include "app/startparameters/addresshandover.h"
#include "app/application/application.h"
#include "app/application/cocoainitializer.h"
#include "app/application/messageoutput.h"
#include "app/application/quitsignalnotifier.h"
#include "app/controller/vesk.h"
#include "app/controller/applicationstate.h"
#include "net/proxy/tcphttpproxyn.h"
#include "platform/x11support.h"
#include "presenter/cursorcapturer.h"
#include "resources/resources.h"
#include "runtime/log.h"
#include "runtime/loggroup.h"

#include <QGuiApplication>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// What the start options do, as the README tells them; printed for --help, which starts nothing.
const char kUsage[] =
    "Usage: pandello [options]\n"
    "       pandello 'pandello://session?sid=123456789/sn=Anna_Smith/pw=secret'\n"
    "\n"
    "Options:\n"
    "  -s SESSION_ID   join the session with this nine-digit id (also as 123-456-789)\n"
    "  -c              create the session named by -s instead of joining it\n"
    "  -n NAME         screen name; \"_\" becomes a blank (Anna_Smith is \"Anna Smith\")\n"
    "  -p PASSWORD     session password\n"
    "  -u              the program was started from an address\n"
    "  -asp            start with the main window hidden\n"
    "  --help          print these options and exit\n"
    "\n"
    "Values beginning with \"-\" are read as hexadecimal UTF-16 (\"-004142\" is \"AB\").\n"
    "A pandello:// address as the first argument joins (cr=1 creates); its tags are sid, sn,\n"
    "pw, cr and uri, separated by \"/\". A parameters.xml beside the program and the program's\n"
    "own file name (pandello_123456789_Anna_secret_c) can carry the same values.\n";

bool asksForHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0)
            return true;
    return false;
}

// Set once the event loop has returned: from then on the program ends the usual way.
std::atomic<bool> eventLoopEnded{false};

constexpr int kLeaveOnLostDisplayMs = 1000;

// Qt's X11 plugin ends the process with exit() when its display goes away (a closed or crashed X
// server, a lost remote connection). The exit handlers would then destroy the main window and the
// controller held in statics while their threads still run and after some of Qt's own statics are
// gone, which crashes. Registered once those objects exist, this runs before their destruction:
// the session is left as on SIGTERM, where the connection still allows it, and the process ends
// without destroying anything more; the system takes back what is left.
//
// The X server's loss reaches every thread that talks to it, so several threads can get here at
// once: the first one ends the process, the others wait for it.
void endOutsideTheEventLoop() {
    static std::atomic<bool> ending{false};
    if (ending.exchange(true))
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    if (!eventLoopEnded.load()) {
        logWarning("The program ends outside its event loop (its display went away?)");
        if (const QSharedPointer<Vesk> controller = Vesk::existingInstance())
            controller->leaveSessionForExit(kLeaveOnLostDisplayMs);
    }
    logInfo("The program ends without its shut-down sequence");
    std::_Exit(1);
}

void onExitOutsideTheEventLoop() {
    if (!eventLoopEnded.load())
        endOutsideTheEventLoop();
}

// Qt's X11 plugin says this just before its exit(): ending here spares the exit handlers
// registered after ours, which would otherwise run first.
void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    qtMessageHandler(type, context, text);
    if (type == QtWarningMsg && text.startsWith(QLatin1String("The X11 connection broke")))
        endOutsideTheEventLoop();
}

} // namespace

int main(int argc, char** argv) {
    if (asksForHelp(argc, argv)) {
        std::fputs(kUsage, stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // Xlib made thread-safe before anything can open a display.
    platform::initX11Threads();
    LogGroup::Instance()->setEnabled(true);
    qInstallMessageHandler(onQtMessage);

    // An address goes to the program already running for this user, if there is one.
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments.append(QString::fromLocal8Bit(argv[i]));
        const QString address = AddressHandOver::addressIn(arguments);
        if (!address.isEmpty()) {
            QCoreApplication::setOrganizationName(QObject::tr("Dovix AG"));
            QCoreApplication::setApplicationName(QObject::tr("Pandello+"));
            if (AddressHandOver::offer(AddressHandOver::defaultServerName(), address))
                return 0;
        }
    }
    Resources::init();
    TcpHttpProxyN::registerFactory();
    // Every pointer-shape object takes its capturer when it is made, the presenter's control
    // channel among the controller's members: the system pointer's source goes in first.
    CursorCapturer::install();

    int result;
    {
        [[maybe_unused]] CocoaInitializer cocoa;
        Application application(argc, argv);
        // After Qt's xcb plugin has connected, which sets a handler of its own.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            platform::setDisplayLostHandler(endOutsideTheEventLoop);
            platform::installX11ErrorHandler();
        }
        Application::applyStyle();
        ApplicationService::Instance()->checkServiceStart();
        QTimer::singleShot(1, &application, [&application] {
            application.initialize();
            std::atexit(onExitOutsideTheEventLoop);
        });
        QApplication::setQuitOnLastWindowClosed(false);
        QuitSignalNotifier quitSignals([] { Vesk::Instance()->onMenuExit(); });
        result = QApplication::exec();
        eventLoopEnded = true;
    }
    return result;
}
