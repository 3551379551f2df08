// Remote control and the presenter role: a viewer's pointer and control requests to the presenting
// program, and between two programs control given, asked for and ended, the tray's session and its
// participant list, and the presenter role handed over and back; between three, one holder of
// control through presenter changes, a leave and a return, and a resume with a still screen.

#include "tests/app/program/programfixtures.h"

#include <map>

namespace programtests {

// The program on the X server, creating a session from the command line against a local service
// that knows its free account (keyed by the partner access code).
struct PresentingProgram {
    PresentingProgram()
        : service(QStringLiteral("pandello-localservice"),
                  {QStringLiteral("--account"),
                   QStringLiteral("dovix:") +
                       QString::fromLatin1(
                           QCryptographicHash::hash(kAccessCode, QCryptographicHash::Md5)
                               .toHex()
                               .toUpper())}),
          run(QStringLiteral("xcb")) {}
    // Creates the session `wanted`; `url` and `key` are the service's address and the key the
    // service saw created.
    void create(const QString& wanted) {
        const QString serviceLine = service.waitForLine(QStringLiteral("web service: "));
        ASSERT_FALSE(serviceLine.isEmpty()) << service.output().toStdString();
        url = serviceLine.section(QLatin1Char(' '), 2).toUtf8();
        ProgramRun::writeFile(run.configDir + QStringLiteral("/config.ini"),
                              "[General]\nAddressOfWebDb=" + url + "\nAddressOfWebDb2=" + url +
                                  "\nPartnerAccessCode=" + kAccessCode +
                                  "\n[APPLICATION_SETTINGS]\nCREATE_CONN_LOG=true\n");
        run.start({QStringLiteral("-asp"), QStringLiteral("-c"), QStringLiteral("-s"), wanted});
        const QString created = service.waitForLine(QStringLiteral("create "), 60000);
        ASSERT_FALSE(created.isEmpty()) << run.logLines().join('\n').toStdString();
        key = created.section(QLatin1Char(' '), 1, 1);
    }

    static constexpr const char* kAccessCode = "PROGRAMTEST00000001";
    ToolProcess service;
    ProgramRun run;
    QByteArray url;
    QString key;
};

// The program presents on its own X server while a scripted viewer asks for the pointer: the
// mouse information names the shape shown, and that shape's answer is the X server's pointer.
TEST(ProgramPresenting, AnswersAViewersPointerRequestsWithTheXServersPointer) {
    PresentingProgram presenting;
    ASSERT_NO_FATAL_FAILURE(presenting.create(QStringLiteral("314159265")));
    ProgramRun& run = presenting.run;
    const QByteArray& url = presenting.url;
    const QString& key = presenting.key;

    QTemporaryDir pool;
    ToolProcess viewer(QStringLiteral("pandello-sessionpeer"),
                       {QStringLiteral("join"), QStringLiteral("--url"), QString::fromUtf8(url),
                        QStringLiteral("--pool"), pool.path(), QStringLiteral("--key"), key,
                        QStringLiteral("--name"), QStringLiteral("Ann")});
    ASSERT_FALSE(viewer.waitForLine(QStringLiteral("JOINED"), 60000).isEmpty())
        << viewer.output().toStdString();

    // Mouse information: command, x and y (16 bits each), the shape id (32 bits), recent input.
    viewer.send(
        QStringLiteral("control %1").arg(int(REQ_MOUSE_INFO) * 256 + 1, 4, 16, QLatin1Char('0')));
    const QString info = viewer.waitForLine(
        QStringLiteral("CONTROL %1").arg(int(RESP_MOUSE_INFO), 2, 16, QLatin1Char('0')), 60000);
    ASSERT_FALSE(info.isEmpty()) << viewer.output().toStdString();
    const QByteArray answer = QByteArray::fromHex(info.section(QLatin1Char(' '), 1).toLatin1());
    ASSERT_EQ(answer.size(), 10);
    const QByteArray shapeId = answer.mid(5, 4);
    EXPECT_NE(shapeId, QByteArray(4, '\0'));

    viewer.send(QStringLiteral("module %1 presenter %2")
                    .arg(int(REQ_MOUSE_CURSOR))
                    .arg(QString::fromLatin1(shapeId.toHex())));
    const QString shapeLine =
        viewer.waitForLine(QStringLiteral("SYSMODULE %1 ").arg(int(RESP_MOUSE_CURSOR)), 60000);
    ASSERT_FALSE(shapeLine.isEmpty()) << viewer.output().toStdString();
    const QByteArray reply = QByteArray::fromHex(shapeLine.section(QLatin1Char(' '), 3).toLatin1());
    // The id, then kind (8 bits), width, height, hot spot x and y, byte count (16 bits each) and
    // the pixels, each 0xAARRGGBB least significant byte first.
    ASSERT_GE(reply.size(), 4 + 11);
    EXPECT_EQ(reply.left(4), shapeId);
    const auto word = [&reply](int at) {
        return (int(uchar(reply[at])) << 8) | int(uchar(reply[at + 1]));
    };
    platform::CursorSource::Shape shown;
    ASSERT_TRUE(platform::CursorSource::x11()->read(shown));
    EXPECT_EQ(word(5), shown.width);
    EXPECT_EQ(word(7), shown.height);
    EXPECT_EQ(word(9), shown.hotX);
    EXPECT_EQ(word(11), shown.hotY);
    ASSERT_EQ(word(13), shown.width * shown.height * 4);
    ASSERT_EQ(reply.size(), 4 + 11 + word(13));
    std::vector<uint32_t> pixels(size_t(shown.width) * shown.height);
    std::memcpy(pixels.data(), reply.constData() + 15, pixels.size() * 4);
    EXPECT_EQ(pixels, shown.pixels);

    viewer.send(QStringLiteral("quit"));
    EXPECT_EQ(run.terminate(), 0) << run.logLines().join('\n').toStdString();
}

// A viewer asks the presenting program for remote control: the question appears on the screen
// as a dialog above the others, the user finds it by its title and presses Return (its Yes), and
// the viewer is granted control.
TEST(ProgramPresenting, AViewersControlRequestIsAskedOnTheScreenAndReturnGrantsIt) {
    PresentingProgram presenting;
    ASSERT_NO_FATAL_FAILURE(presenting.create(QStringLiteral("271828182")));
    ProgramRun& run = presenting.run;
    const QByteArray& url = presenting.url;
    const QString& key = presenting.key;

    ToolProcess viewer(QStringLiteral("pandello-sharepeer"),
                       {QStringLiteral("view"), QStringLiteral("--url"), QString::fromUtf8(url),
                        QStringLiteral("--key"), key, QStringLiteral("--name"),
                        QStringLiteral("Ann"), QStringLiteral("--request-control")});
    ASSERT_FALSE(viewer.waitForLine(QStringLiteral("JOINED"), 60000).isEmpty())
        << viewer.output().toStdString();

    const auto tool = [](const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        process.waitForFinished(10000);
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    };
    QString window;
    QElapsedTimer clock;
    clock.start();
    while (window.isEmpty() && clock.elapsed() < 60000) {
        window = tool({QStringLiteral("search"), QStringLiteral("--name"),
                       QStringLiteral("^Remote Control Request$")})
                     .section(QLatin1Char('\n'), 0, 0);
        if (window.isEmpty())
            QThread::msleep(200);
    }
    ASSERT_FALSE(window.isEmpty()) << run.logLines().join('\n').toStdString();
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_WINDOW_TYPE"),
                 QStringLiteral("_NET_WM_STATE")});
    xprop.waitForFinished(10000);
    const QString properties = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    EXPECT_TRUE(properties.contains(QLatin1String("_NET_WM_WINDOW_TYPE_DIALOG")))
        << properties.toStdString();
    EXPECT_TRUE(properties.contains(QLatin1String("_NET_WM_STATE_ABOVE")))
        << properties.toStdString();
    tool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window, QStringLiteral("key"),
          QStringLiteral("Return")});
    EXPECT_FALSE(viewer.waitForLine(QStringLiteral("CONTROL_GRANTED"), 60000).isEmpty())
        << viewer.output().toStdString();

    viewer.send(QStringLiteral("quit"));
    EXPECT_EQ(run.terminate(), 0) << run.logLines().join('\n').toStdString();
}

// Two programs on one X display against the local service, each with a home of its own, as a
// user tries them: Anna creates from the command line and Bob joins; Anna gives Bob control from
// her tray's menu (shown by a tray host on the session bus) and Bob's click in his viewer window
// reaches a probe window on the shared screen; Anna quits with Ctrl+Q, which the service reports
// as her leave at once and Bob hears of. Neither log has an ERROR line.
TEST_F(TwoPrograms, ControlGivenFromTheTrayPlaysOnTheScreenAndQuittingIsALeave) {
    OwnSessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "needs dbus-daemon";
    FakeStatusNotifierWatcher trayHost;
    ASSERT_TRUE(trayHost.serveOn(bus.address));
    // Until a user logs in the program speaks under the free account, whose password comes from
    // the partner access code; the service knows it, as scripts/run arranges.
    const QByteArray partnerCode("TWOPROGRAMS2026");
    ToolProcess service(QStringLiteral("pandello-localservice"), freeAccount(partnerCode));
    const QString url =
        service.waitForLine(QStringLiteral("web service: ")).section(QLatin1Char(' '), 2);
    ASSERT_FALSE(url.isEmpty()) << service.output().toStdString();
    const QString key = QStringLiteral("123456789");
    // The update check asks the local service too, not a host of the outside world.
    const QByteArray general = "PartnerAccessCode=" + partnerCode + "\nAddressOfUpdates=" +
                               url.section(QLatin1Char('/'), 0, 2).toUtf8() + "\n";
    ProgramRun anna(QStringLiteral("xcb"));
    anna.pointAt(url, general);
    anna.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
    ProgramRun bob(QStringLiteral("xcb"));
    bob.pointAt(url, general);
    bob.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), kNoBus);
    createAndJoin(service, anna, bob, key, {QStringLiteral("-asp")});
    ASSERT_FALSE(HasFatalFailure());

    // Anna's tray: "Give Control" offers Bob, and picking him gives him control.
    ASSERT_TRUE(waitUntil([&] { return !trayHost.registeredStatusNotifierItems().isEmpty(); }))
        << "no tray icon on the bus";
    TrayMenuClient tray(bus.address, trayHost.registeredStatusNotifierItems().first());
    TrayMenuClient::Entry give;
    ASSERT_TRUE(waitUntil([&] {
        give = tray.find({QStringLiteral("Give Control"), QStringLiteral("Bob")});
        return give.id >= 0 && give.enabled;
    })) << anna.logLines().join('\n').toStdString();
    const TrayMenuClient::Entry presenterTo =
        tray.find({QStringLiteral("Switch Presenter"), QStringLiteral("Bob")});
    EXPECT_TRUE(presenterTo.id >= 0 && presenterTo.enabled);
    ASSERT_TRUE(tray.click(give.id));

    // A probe beside Bob's viewer window; his click on its picture there lands on it.
    Window viewer;
    ASSERT_TRUE(waitUntil([&] {
        viewer = largestWindowOf(bob.process, QStringLiteral("Pandello+ - Anna"));
        return !viewer.id.isEmpty();
    })) << "Bob's viewer window";
    // Bob puts his viewer window on the right half of the screen, the probe goes on the left.
    const QSize screen(1920, 1080);
    const QRect right(960, 0, 960, 540);
    xdotool({QStringLiteral("windowsize"), viewer.id, QString::number(right.width()),
             QString::number(right.height())});
    xdotool({QStringLiteral("windowmove"), viewer.id, QString::number(right.x()),
             QString::number(right.y())});
    ASSERT_TRUE(waitUntil([&] {
        viewer = largestWindowOf(bob.process, QStringLiteral("Pandello+ - Anna"));
        return viewer.geometry == right;
    })) << viewer.geometry.x()
        << "," << viewer.geometry.y() << " " << viewer.geometry.width() << "x"
        << viewer.geometry.height() << "\n"
        << windowsOf(bob.process) << bob.logLines().join('\n').toStdString();
    const QRect probeArea(40, 40, 320, 200);
    const QRgb probeColour = 0x3060C0;
    X11ProbeWindow probe(QString::fromLocal8Bit(qgetenv("DISPLAY")), probeArea, probeColour);
    ASSERT_TRUE(probe.isShown());
    // The viewer fits the shared screen into its window from its top left corner.
    const double scale = std::min(double(viewer.geometry.width()) / screen.width(),
                                  double(viewer.geometry.height()) / screen.height());
    const QPoint target = viewer.geometry.topLeft() + QPoint(int(probeArea.center().x() * scale),
                                                             int(probeArea.center().y() * scale));
    X11Client user;
    ASSERT_TRUE(waitUntil([&] { return near(user.grabScreen().pixel(target), probeColour); }))
        << "the probe never showed in Bob's viewer";
    // Until the grant has reached Bob's viewer his clicks stay his own.
    ASSERT_TRUE(waitUntil([&] {
        user.click(target.x(), target.y());
        return waitUntil([&] { return !probe.clicks().isEmpty(); }, 3000);
    })) << anna.logLines().join('\n').toStdString()
        << bob.logLines().join('\n').toStdString();
    EXPECT_EQ(probe.clicks().first().button, 1u);

    // Ctrl+Q in Anna's window: her leave reaches the service and Bob at once, not after the
    // server's 30 s for a dropped connection.
    const Window annaWindow = largestWindowOf(anna.process);
    ASSERT_FALSE(annaWindow.id.isEmpty());
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), annaWindow.id});
    QElapsedTimer clock;
    clock.start();
    user.type({QStringLiteral("Control_L")}, QStringLiteral("q"));
    EXPECT_EQ(service.waitForLine(QStringLiteral("leave "), kStepMs),
              QStringLiteral("leave 1 Anna"))
        << service.output().toStdString();
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_TRUE(anna.process.waitForFinished(kStepMs));
    EXPECT_EQ(anna.process.exitCode(), 0);
    EXPECT_TRUE(waitUntil([&] { return logged(bob, QStringLiteral("Vesk::onPartyLeft: 1 Anna")); }))
        << bob.logLines().join('\n').toStdString();
    EXPECT_TRUE(anna.logLines().contains(QStringLiteral("Vesk::leaveSessionForExit: left")))
        << anna.logLines().join('\n').toStdString();
    EXPECT_EQ(bob.terminate(), 0);

    EXPECT_TRUE(errorLines(anna).isEmpty()) << errorLines(anna).join('\n').toStdString();
    EXPECT_TRUE(errorLines(bob).isEmpty()) << errorLines(bob).join('\n').toStdString();
}

// The tray's Start Session creates a session; the participant list shows in the main window and
// gains a row when another program joins. The window is as tall as its panels, so the list's
// arrival and its new row show in the window's height.
TEST_F(TwoPrograms, TheTraysStartSessionShowsTheParticipantListAndAJoinerGetsARow) {
    OwnSessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "needs dbus-daemon";
    FakeStatusNotifierWatcher trayHost;
    ASSERT_TRUE(trayHost.serveOn(bus.address));
    const QByteArray partnerCode("TRAYSTART2026");
    ToolProcess service(QStringLiteral("pandello-localservice"), freeAccount(partnerCode));
    const QString url =
        service.waitForLine(QStringLiteral("web service: ")).section(QLatin1Char(' '), 2);
    ASSERT_FALSE(url.isEmpty()) << service.output().toStdString();
    const QByteArray general = "PartnerAccessCode=" + partnerCode + "\n";

    ProgramRun anna(QStringLiteral("xcb"));
    anna.pointAt(url, general);
    anna.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
    anna.start({QStringLiteral("-n"), QStringLiteral("Anna")});
    ASSERT_TRUE(waitUntil([&] { return !trayHost.registeredStatusNotifierItems().isEmpty(); }))
        << "no tray icon on the bus";
    TrayMenuClient tray(bus.address, trayHost.registeredStatusNotifierItems().first());
    TrayMenuClient::Entry start;
    ASSERT_TRUE(waitUntil([&] {
        start = tray.find({QStringLiteral("Start Session")});
        return start.id >= 0 && start.enabled;
    })) << anna.logLines().join('\n').toStdString();
    ASSERT_TRUE(tray.click(start.id));
    const QString created = service.waitForLine(QStringLiteral("create "), kStepMs);
    ASSERT_FALSE(created.isEmpty())
        << service.output().toStdString() << anna.logLines().join('\n').toStdString();
    const QString key = created.section(QLatin1Char(' '), 1, 1);
    ASSERT_TRUE(waitUntil([&] { return logged(anna, QStringLiteral("Vesk::onSessionCreated")); }))
        << anna.logLines().join('\n').toStdString();

    // The window's height once it has not changed for a second (panels slide in steps).
    const auto settledHeight = [&] {
        int last = -1;
        int same = 0;
        waitUntil([&] {
            const int height = mainWindowOf(anna.process).geometry.height();
            same = height == last && height > 0 ? same + 1 : 0;
            last = height;
            return same >= 10;
        });
        return last;
    };
    const int alone = settledHeight();
    X11Client screen;
    screen.grabScreen().save(QStringLiteral("/tmp/pandello-tray-start-alone.png"));

    ProgramRun bob(QStringLiteral("xcb"));
    bob.pointAt(url, general);
    bob.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), kNoBus);
    bob.start({QStringLiteral("-asp"), QStringLiteral("-s"), key, QStringLiteral("-n"),
               QStringLiteral("Bob")});
    ASSERT_EQ(service.waitForLine(QStringLiteral("join 2 "), kStepMs), QStringLiteral("join 2 Bob"))
        << service.output().toStdString();
    ASSERT_TRUE(waitUntil([&] { return mainWindowOf(anna.process).geometry.height() > alone; }))
        << "alone " << alone << "\n"
        << windowsOf(anna.process);
    const int together = settledHeight();
    screen.grabScreen().save(QStringLiteral("/tmp/pandello-tray-start-joined.png"));
    // One row more: a row is 21 pixels at the scale of the test's screen.
    EXPECT_EQ(together - alone, 21) << windowsOf(anna.process);
    EXPECT_TRUE(errorLines(anna).isEmpty()) << errorLines(anna).join('\n').toStdString();
}

// The presenter role between two programs, each on a display of its own with a tray: Anna starts
// the session from her tray some seconds after her program came up and Bob joins. From her tray
// she hands the role to Bob, who says yes: she gets a viewer window with Bob's screen (a probe
// window drawn there shows in it), the trays follow the roles, and a third viewer joining then gets
// Bob's screen. Anna takes the role back from her tray, says yes to her own program's question,
// and both viewers see her screen. Bob then asks for control from his tray and Anna grants it on
// her screen.
TEST_F(TwoPrograms, ThePresenterRoleGoesToAViewerAndBackAndEveryViewerSeesTheNewPresenter) {
    using Screens = WhiteboardOnTwoDisplays;
    OwnSessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "needs dbus-daemon";
    FakeStatusNotifierWatcher trayHost;
    ASSERT_TRUE(trayHost.serveOn(bus.address));
    XvfbServer bobsScreen;
    ASSERT_TRUE(bobsScreen.isRunning()) << "needs Xvfb";
    const QString annasDisplay = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    const QString bobsDisplay = bobsScreen.displayName();
    const QByteArray partnerCode("PRESENTERSWITCH2026");
    ToolProcess service(QStringLiteral("pandello-localservice"), freeAccount(partnerCode));
    const QString url =
        service.waitForLine(QStringLiteral("web service: ")).section(QLatin1Char(' '), 2);
    ASSERT_FALSE(url.isEmpty()) << service.output().toStdString();
    const QByteArray general = "PartnerAccessCode=" + partnerCode + "\n";
    const auto prepare = [&](ProgramRun& run, const QString& display) {
        run.pointAt(url, general);
        run.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
        run.environment.insert(QStringLiteral("DISPLAY"), display);
    };
    ProgramRun anna(QStringLiteral("xcb"));
    ProgramRun bob(QStringLiteral("xcb"));
    prepare(anna, annasDisplay);
    prepare(bob, bobsDisplay);
    const auto dump = [&] { return logsOf(anna, bob, &service); };

    // Anna's program comes up; her tray's Start Session creates the session (under the profile's
    // screen name: the viewers' windows are titled with that name, not hers).
    anna.start({QStringLiteral("-n"), QStringLiteral("Anna")});
    ASSERT_TRUE(waitUntil([&] { return !trayHost.registeredStatusNotifierItems().isEmpty(); }))
        << "no tray icon on the bus";
    const QString annasIcon = trayHost.registeredStatusNotifierItems().first();
    TrayMenuClient annasTray(bus.address, annasIcon);
    TrayMenuClient::Entry entry;
    ASSERT_TRUE(waitUntil([&] {
        entry = annasTray.find({QStringLiteral("Start Session")});
        return entry.id >= 0 && entry.enabled;
    })) << dump();
    ASSERT_TRUE(annasTray.click(entry.id));
    const QString created = service.waitForLine(QStringLiteral("create "), kStepMs);
    ASSERT_FALSE(created.isEmpty()) << dump();
    const QString key = created.section(QLatin1Char(' '), 1, 1);
    ASSERT_TRUE(waitUntil([&] { return logged(anna, QStringLiteral("Vesk::onSessionCreated")); }))
        << dump();

    bob.start({QStringLiteral("-s"), key, QStringLiteral("-n"), QStringLiteral("Bob")});
    ASSERT_EQ(service.waitForLine(QStringLiteral("join 2 "), kStepMs), QStringLiteral("join 2 Bob"))
        << dump();
    ASSERT_TRUE(waitUntil([&] {
        return logged(bob, QStringLiteral("Vesk::onFirstScreenReceived"));
    })) << dump();
    QString bobsIcon;
    ASSERT_TRUE(waitUntil([&] {
        for (const QString& icon : trayHost.registeredStatusNotifierItems())
            if (icon != annasIcon)
                bobsIcon = icon;
        return !bobsIcon.isEmpty();
    })) << "no tray icon of Bob's";
    TrayMenuClient bobsTray(bus.address, bobsIcon);

    // The question on `display` answered with its Yes button.
    const auto sayYes = [&](const QString& display) {
        QString question;
        ASSERT_TRUE(waitUntil([&] {
            question =
                Screens::on(display, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--name"),
                                      QStringLiteral("^Switch Presenter Request$")})
                    .section(QLatin1Char('\n'), 0, 0)
                    .trimmed();
            return !question.isEmpty();
        })) << "no question on "
            << display.toStdString() << dump();
        QRect at;
        ASSERT_TRUE(waitUntil([&] {
            QMap<QString, int> values;
            for (const QString& line : Screens::on(display, {QStringLiteral("getwindowgeometry"),
                                                             QStringLiteral("--shell"), question})
                                           .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                values.insert(line.section(QLatin1Char('='), 0, 0),
                              line.section(QLatin1Char('='), 1).toInt());
            at = QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
                       values.value(QStringLiteral("WIDTH")),
                       values.value(QStringLiteral("HEIGHT")));
            return at.width() > 0;
        }));
        // Yes is the form's first button: 10, 80, 80 by 24 of 295 by 200.
        Screens::click(display,
                       at.topLeft() + QPoint(at.width() * 50 / 295, at.height() * 92 / 200));
    };
    // Where a window of `process` on `display` titled from `title` on shows `colour` over at
    // least a thousand pixels: the median place of those pixels on the screen, or a null point.
    // The median, not the middle of their bounds: a few stray pixels of the colour elsewhere in
    // the picture (the presenter's orange toolbar icon) move it by nothing.
    const auto pictureOf = [&](const QString& display, const QProcess& process,
                               const QString& title, QRgb colour) {
        for (const Window& window : Screens::windowsOn(display, process)) {
            if (!Screens::on(display, {QStringLiteral("getwindowname"), window.id})
                     .startsWith(title))
                continue;
            const QImage picture = X11Client(display).grabScreen().copy(window.geometry);
            std::vector<int> xs, ys;
            for (int y = 0; y < picture.height(); y += 2)
                for (int x = 0; x < picture.width(); x += 2)
                    if (near(picture.pixel(x, y), colour)) {
                        xs.push_back(x);
                        ys.push_back(y);
                    }
            if (xs.size() * 4 < 1000)
                continue;
            std::nth_element(xs.begin(), xs.begin() + xs.size() / 2, xs.end());
            std::nth_element(ys.begin(), ys.begin() + ys.size() / 2, ys.end());
            return window.geometry.topLeft() + QPoint(xs[xs.size() / 2], ys[ys.size() / 2]);
        }
        return QPoint();
    };
    const auto viewerShows = [&](const QString& display, const QProcess& process,
                                 const QString& title, QRgb colour) {
        return !pictureOf(display, process, title, colour).isNull();
    };
    const auto pictureShows = [&](ToolProcess& peer, QRgb colour, const QRect& area) {
        const QString path = QStringLiteral("/tmp/pandello-presenter-switch-third-viewer.png");
        peer.send(QStringLiteral("dump ") + path);
        if (peer.waitForLine(QStringLiteral("DUMPED"), 5000).isEmpty())
            return false;
        const QImage picture(path);
        return !picture.isNull() && near(picture.pixel(area.center()), colour);
    };
    const auto count = [](const ProgramRun& run, const QString& line) {
        return int(run.logLines().count(line));
    };

    // Anna hands the role to Bob from her tray; he says yes.
    ASSERT_TRUE(waitUntil([&] {
        entry = annasTray.find({QStringLiteral("Switch Presenter"), QStringLiteral("Bob")});
        return entry.id >= 0 && entry.enabled;
    })) << dump();
    ASSERT_TRUE(annasTray.click(entry.id));
    ASSERT_NO_FATAL_FAILURE(sayYes(bobsDisplay));
    ASSERT_TRUE(waitUntil([&] { return logged(bob, QStringLiteral("Vesk::onStartPresenter")); }))
        << dump();
    // A probe on Bob's screen shows in Anna's viewer window.
    const QRect probeArea(1200, 560, 320, 200);
    const QRgb bobsColour = 0x3060C0;
    auto bobsProbe = std::make_unique<X11ProbeWindow>(bobsDisplay, probeArea, bobsColour);
    ASSERT_TRUE(bobsProbe->isShown());
    EXPECT_TRUE(waitUntil([&] {
        return viewerShows(annasDisplay, anna.process, QStringLiteral("Pandello+ - Bob"),
                           bobsColour);
    })) << "Bob's screen never showed in Anna's viewer window"
        << windowsOf(anna.process) << dump();
    X11Client(annasDisplay)
        .grabScreen()
        .save(QStringLiteral("/tmp/pandello-presenter-switch-anna.png"));
    EXPECT_EQ(count(anna, QStringLiteral("Vesk::onFirstScreenReceived")), 1) << dump();
    // The trays follow the roles: Anna's is a viewer's that lets her, the organizer, take the
    // role back; Bob's is a presenter's.
    EXPECT_TRUE(waitUntil([&] {
        return annasTray.find({QStringLiteral("Show Viewer Window")}).id >= 0 &&
               annasTray.find({QStringLiteral("Become Presenter")}).enabled &&
               annasTray.find({QStringLiteral("Switch Presenter")}).id < 0 &&
               bobsTray.find({QStringLiteral("Floating Back Monitor")}).id >= 0 &&
               bobsTray.find({QStringLiteral("Show Viewer Window")}).id < 0;
    })) << dump();

    // A third viewer joining now gets Bob's screen.
    QProcessEnvironment onAnnas = QProcessEnvironment::systemEnvironment();
    onAnnas.insert(QStringLiteral("DISPLAY"), annasDisplay);
    ToolProcess carl(QStringLiteral("pandello-sharepeer"),
                     {QStringLiteral("view"), QStringLiteral("--url"), url, QStringLiteral("--key"),
                      key, QStringLiteral("--name"), QStringLiteral("Carl"),
                      QStringLiteral("--geometry"), QStringLiteral("400x225+1500+840")},
                     onAnnas);
    ASSERT_FALSE(carl.waitForLine(QStringLiteral("FIRST_SCREEN"), kStepMs).isEmpty())
        << carl.output().toStdString() << dump();
    EXPECT_TRUE(waitUntil([&] { return pictureShows(carl, bobsColour, probeArea); }))
        << carl.output().toStdString();

    // Anna takes the role back from her tray: her own program asks her, she says yes, Bob is
    // asked to stop and views; Bob and Carl see her screen.
    ASSERT_TRUE(waitUntil([&] {
        entry = annasTray.find({QStringLiteral("Become Presenter")});
        return entry.id >= 0 && entry.enabled;
    })) << dump();
    const int annasStarts = count(anna, QStringLiteral("Vesk::onStartPresenter"));
    ASSERT_TRUE(annasTray.click(entry.id));
    ASSERT_NO_FATAL_FAILURE(sayYes(annasDisplay));
    ASSERT_TRUE(waitUntil([&] {
        return count(anna, QStringLiteral("Vesk::onStartPresenter")) > annasStarts;
    })) << dump();
    const QRgb annasColour = 0xC06030;
    X11ProbeWindow annasProbe(annasDisplay, probeArea, annasColour);
    ASSERT_TRUE(annasProbe.isShown());
    EXPECT_TRUE(waitUntil([&] {
        return viewerShows(bobsDisplay, bob.process, QStringLiteral("Pandello+ - "), annasColour);
    })) << "Anna's screen never showed in Bob's viewer window"
        << windowsOf(bob.process) << dump();
    X11Client(bobsDisplay)
        .grabScreen()
        .save(QStringLiteral("/tmp/pandello-presenter-switch-bob.png"));
    EXPECT_TRUE(waitUntil([&] { return pictureShows(carl, annasColour, probeArea); }))
        << carl.output().toStdString();
    EXPECT_TRUE(waitUntil([&] {
        return bobsTray.find({QStringLiteral("Show Viewer Window")}).id >= 0 &&
               annasTray.find({QStringLiteral("Switch Presenter"), QStringLiteral("Bob")}).enabled;
    })) << dump();

    // Bob asks for control from his viewer's tray; Anna is asked on her screen and says yes (the
    // question's default button), which grants it to him.
    ASSERT_TRUE(waitUntil([&] {
        entry = bobsTray.find({QStringLiteral("Request Remote Control")});
        return entry.id >= 0 && entry.enabled;
    })) << dump();
    ASSERT_TRUE(bobsTray.click(entry.id));
    QString question;
    ASSERT_TRUE(waitUntil([&] {
        question = Screens::on(annasDisplay, {QStringLiteral("search"), QStringLiteral("--name"),
                                              QStringLiteral("^Remote Control Request$")})
                       .section(QLatin1Char('\n'), 0, 0)
                       .trimmed();
        return !question.isEmpty();
    })) << dump();
    Screens::on(annasDisplay, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), question,
                               QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(waitUntil([&] {
        return logged(anna, QStringLiteral("startRemoteControl, viewer_id: 2"));
    })) << dump();
    // Bob's click on the picture of Anna's probe in his viewer window lands on the probe on her
    // screen. Until the grant has reached his viewer his clicks stay his own, so he clicks again.
    // His own probe, which stands where that picture is drawn, goes first: his click is for his
    // viewer window.
    bobsProbe.reset();
    QPoint target;
    ASSERT_TRUE(waitUntil([&] {
        target = pictureOf(bobsDisplay, bob.process, QStringLiteral("Pandello+ - "), annasColour);
        return !target.isNull();
    })) << windowsOf(bob.process);
    X11Client bobsHand(bobsDisplay);
    EXPECT_TRUE(waitUntil([&] {
        bobsHand.click(target.x(), target.y());
        return waitUntil([&] { return !annasProbe.clicks().isEmpty(); }, 3000);
    })) << "Bob's click never reached Anna's screen"
        << dump();

    carl.send(QStringLiteral("quit"));
    EXPECT_EQ(bob.terminate(), 0);
    EXPECT_EQ(anna.terminate(), 0);
    for (ProgramRun* program : {&anna, &bob}) {
        const QStringList errors = errorLines(*program);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
}

// Remote control between two programs with a tray each, in a session made from Anna's tray some
// time after her start. Bob asks from his tray and Anna's yes on her screen gives him control; a
// request of his while he holds it (as the server hands it on: his tray no longer offers one)
// asks Anna nothing and leaves him the control, his clicks still playing on her screen; he gives
// it back from his tray and asks again. After each step both trays show the same holder: his
// "Stop Remote Control" and keyboard entry while he holds control, "Request Remote Control"
// otherwise, her "Give Control" menu's "Disable" only while somebody holds it.
TEST_F(TwoPrograms, ControlAskedGrantedAskedByItsHolderGivenBackAndAskedAgainFromTheTrays) {
    TraySession session("CONTROLTRAYS2026");
    ASSERT_NO_FATAL_FAILURE(session.start());
    ToolProcess& service = session.service;
    ProgramRun& anna = session.anna;
    ProgramRun& bob = session.bob;
    TrayMenuClient& annaTray = *session.annaTray;
    TrayMenuClient& bobTray = *session.bobTray;

    const QString request = QStringLiteral("Request Remote Control");
    const QString stop = QStringLiteral("Stop Remote Control");
    const QString keyboard = QStringLiteral("Remote Keyboard");
    const QStringList disable = {QStringLiteral("Give Control"),
                                 QStringLiteral("Disable (Ctrl+ESC)")};
    const auto shows = [](TrayMenuClient& tray, const QStringList& labels) {
        return tray.find(labels).id >= 0;
    };
    // Both trays name Bob as the holder, or nobody.
    const auto traysAgree = [&](bool bobHolds) {
        return waitUntil([&] {
            return shows(bobTray, {stop}) == bobHolds && shows(bobTray, {keyboard}) == bobHolds &&
                   shows(bobTray, {request}) == !bobHolds && shows(annaTray, disable) == bobHolds;
        });
    };
    const auto trays = [&] {
        QString text;
        for (const QString& label : {request, stop, keyboard})
            text += QStringLiteral("Bob's %1: %2\n").arg(label).arg(shows(bobTray, {label}));
        text += QStringLiteral("Anna's Disable: %1\n").arg(shows(annaTray, disable));
        return text.toStdString();
    };
    ASSERT_TRUE(traysAgree(false)) << trays();

    // Bob's viewer window (titled after the presenter, whose name comes from her profile) on the
    // right half of the screen, a probe on the left that his clicks reach while he holds control.
    Window viewer;
    ASSERT_TRUE(waitUntil([&] {
        viewer = largestWindowOf(bob.process, QStringLiteral("Pandello+ - "));
        return !viewer.id.isEmpty();
    })) << windowsOf(bob.process);
    const QSize screen(1920, 1080);
    const QRect right(960, 0, 960, 540);
    xdotool({QStringLiteral("windowsize"), viewer.id, QString::number(right.width()),
             QString::number(right.height())});
    xdotool({QStringLiteral("windowmove"), viewer.id, QString::number(right.x()),
             QString::number(right.y())});
    ASSERT_TRUE(waitUntil([&] {
        viewer = largestWindowOf(bob.process, QStringLiteral("Pandello+ - "));
        return viewer.geometry == right;
    })) << windowsOf(bob.process);
    const QRect probeArea(40, 40, 320, 200);
    const QRgb probeColour = 0x3060C0;
    X11ProbeWindow probe(QString::fromLocal8Bit(qgetenv("DISPLAY")), probeArea, probeColour);
    ASSERT_TRUE(probe.isShown());
    const double scale = std::min(double(viewer.geometry.width()) / screen.width(),
                                  double(viewer.geometry.height()) / screen.height());
    const QPoint target = viewer.geometry.topLeft() + QPoint(int(probeArea.center().x() * scale),
                                                             int(probeArea.center().y() * scale));
    X11Client user;
    ASSERT_TRUE(waitUntil([&] { return near(user.grabScreen().pixel(target), probeColour); }))
        << "the probe never showed in Bob's viewer";
    // Bob's click on the probe's picture lands on the probe.
    const auto bobsClickPlays = [&] {
        const int before = probe.clicks().size();
        return waitUntil([&] {
            user.click(target.x(), target.y());
            return waitUntil([&] { return probe.clicks().size() > before; }, 3000);
        });
    };
    // Bob asks from his tray; Anna's question shows and her Return gives him control.
    const auto askAndGrant = [&] {
        TrayMenuClient::Entry ask = bobTray.find({request});
        ASSERT_TRUE(ask.id >= 0 && ask.enabled) << trays();
        ASSERT_TRUE(bobTray.click(ask.id));
        QString question;
        ASSERT_TRUE(waitUntil([&] {
            question =
                xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--name"), QStringLiteral("^Remote Control Request$")})
                    .section(QLatin1Char('\n'), 0, 0)
                    .trimmed();
            return !question.isEmpty();
        })) << anna.logLines().join('\n').toStdString();
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), question,
                 QStringLiteral("key"), QStringLiteral("Return")});
        ASSERT_TRUE(traysAgree(true)) << trays();
        EXPECT_TRUE(bobsClickPlays()) << anna.logLines().join('\n').toStdString();
    };

    askAndGrant();
    ASSERT_FALSE(HasFatalFailure());

    // Bob's own request while he holds control, as the server hands it to Anna.
    service.send(QStringLiteral("inject 1 1a3200"));
    ASSERT_EQ(service.waitForLine(QStringLiteral("injected "), kStepMs),
              QStringLiteral("injected 1"))
        << service.output().toStdString();
    ASSERT_TRUE(waitUntil([&] {
        return logged(anna, QStringLiteral("Vesk::onAskGiveRemoteControl: participant 2 holds "
                                           "control already, not asked"));
    })) << anna.logLines().join('\n').toStdString();
    EXPECT_TRUE(xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--name"), QStringLiteral("^Remote Control Request$")})
                    .trimmed()
                    .isEmpty());
    EXPECT_TRUE(traysAgree(true)) << trays();
    EXPECT_TRUE(bobsClickPlays()) << anna.logLines().join('\n').toStdString();
    EXPECT_FALSE(logged(bob, QStringLiteral("Vesk::onRemoteControlRefused")));

    // He gives it back from his tray.
    const TrayMenuClient::Entry giveBack = bobTray.find({stop});
    ASSERT_TRUE(giveBack.id >= 0 && giveBack.enabled) << trays();
    ASSERT_TRUE(bobTray.click(giveBack.id));
    ASSERT_TRUE(traysAgree(false)) << trays();
    EXPECT_TRUE(logged(anna, QStringLiteral("stopRemoteControl, viewer_id: 2")))
        << anna.logLines().join('\n').toStdString();

    // And asks again.
    askAndGrant();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(bob.terminate(), 0);
    EXPECT_EQ(anna.terminate(), 0);
    EXPECT_TRUE(errorLines(anna).isEmpty()) << errorLines(anna).join('\n').toStdString();
    EXPECT_TRUE(errorLines(bob).isEmpty()) << errorLines(bob).join('\n').toStdString();
}

// Control ends with whoever leaves it, on every program as after a stop. Anna presents from her
// tray, Bob views with his program and Carl with pandello-sharepeer. Anna gives Carl control from
// her tray; Carl leaves: both Anna's and Bob's Control rows lose their green mark, her "Give
// Control" has no "Disable" and Bob's tray offers "Request Remote Control" again. Anna then gives
// Bob control and quits: his tray offers neither "Stop Remote Control" nor the remote keyboard,
// and his mark goes too.
TEST_F(TwoPrograms, ControlEndsOnEveryProgramWhenItsHolderOrItsGiverLeaves) {
    TraySession session("CONTROLLEAVES2026");
    ASSERT_NO_FATAL_FAILURE(session.start());
    ToolProcess& service = session.service;
    ProgramRun& anna = session.anna;
    ProgramRun& bob = session.bob;
    TrayMenuClient& annaTray = *session.annaTray;
    TrayMenuClient& bobTray = *session.bobTray;
    const QString& url = session.url;
    const QString& key = session.key;
    const auto dump = [&] {
        return (QStringLiteral("\n--- Anna\n") + anna.logLines().join('\n') +
                QStringLiteral("\n--- Bob\n") + bob.logLines().join('\n') +
                QStringLiteral("\n--- service\n") + service.output())
            .toStdString();
    };

    // The main windows at the screen's two edges, whole; the viewers' windows beyond its right
    // edge, where they show no picture of the screen that holds them.
    Window annaMain, bobMain;
    placeMainWindows(anna, bob, annaMain, bobMain);
    ASSERT_FALSE(HasFatalFailure());
    moveViewerOffScreen(bob, bobMain.id);
    ASSERT_FALSE(HasFatalFailure());
    ToolProcess carl(QStringLiteral("pandello-sharepeer"),
                     {QStringLiteral("view"), QStringLiteral("--url"), url, QStringLiteral("--key"),
                      key, QStringLiteral("--name"), QStringLiteral("Carl"),
                      QStringLiteral("--geometry"), QStringLiteral("320x180+1920+600")});
    ASSERT_FALSE(carl.waitForLine(QStringLiteral("FIRST_SCREEN"), kStepMs).isEmpty())
        << carl.output().toStdString() << dump();

    X11Client screen;
    // The pixels of the Control row's green mark in the process's main window.
    const auto markPixels = [&](const ProgramRun& run) {
        return controlMarkPixels(screen.grabScreen().copy(mainWindowOf(run.process).geometry));
    };
    const QString request = QStringLiteral("Request Remote Control");
    const QString stop = QStringLiteral("Stop Remote Control");
    const QString keyboard = QStringLiteral("Remote Keyboard");
    const QStringList disable = {QStringLiteral("Give Control"),
                                 QStringLiteral("Disable (Ctrl+ESC)")};
    const auto shows = [](TrayMenuClient& tray, const QStringList& labels) {
        return tray.find(labels).id >= 0;
    };
    const auto state = [&] {
        QString text;
        for (const QString& label : {request, stop, keyboard})
            text += QStringLiteral("Bob's %1: %2\n").arg(label).arg(shows(bobTray, {label}));
        text += QStringLiteral("Anna's Disable: %1\nmarks: Anna %2, Bob %3\n")
                    .arg(shows(annaTray, disable))
                    .arg(markPixels(anna))
                    .arg(markPixels(bob));
        screen.grabScreen().save(QStringLiteral("/tmp/pandello-control-leaves.png"));
        return text.toStdString() + dump();
    };
    ASSERT_TRUE(waitUntil([&] { return markPixels(anna) == 0 && markPixels(bob) == 0; }))
        << state();

    // Anna gives control from her tray's "Give Control" menu.
    const auto giveControlTo = [&](const char* name) {
        TrayMenuClient::Entry entry;
        ASSERT_TRUE(waitUntil([&] {
            entry = annaTray.find({QStringLiteral("Give Control"), QLatin1String(name)});
            return entry.id >= 0 && entry.enabled;
        })) << state();
        ASSERT_TRUE(annaTray.click(entry.id));
    };

    // Anna gives Carl control; both programs mark him.
    ASSERT_NO_FATAL_FAILURE(giveControlTo("Carl"));
    ASSERT_FALSE(carl.waitForLine(QStringLiteral("CONTROL_GRANTED"), kStepMs).isEmpty())
        << carl.output().toStdString() << state();
    ASSERT_TRUE(waitUntil([&] {
        return markPixels(anna) > 0 && markPixels(bob) > 0 && shows(annaTray, disable) &&
               !shows(bobTray, {request});
    })) << state();
    screen.grabScreen().save(QStringLiteral("/tmp/pandello-control-leaves-carl-holds.png"));

    // Carl leaves.
    carl.send(QStringLiteral("quit"));
    ASSERT_FALSE(carl.waitForLine(QStringLiteral("LEFT"), kStepMs).isEmpty())
        << carl.output().toStdString();
    ASSERT_TRUE(waitUntil([&] {
        return logged(anna, QStringLiteral("Vesk::onPartyLeft: 3 Carl")) &&
               logged(bob, QStringLiteral("Vesk::onPartyLeft: 3 Carl"));
    })) << state();
    EXPECT_TRUE(waitUntil([&] {
        return markPixels(anna) == 0 && markPixels(bob) == 0 && !shows(annaTray, disable) &&
               shows(bobTray, {request});
    })) << state();
    screen.grabScreen().save(QStringLiteral("/tmp/pandello-control-leaves-carl-left.png"));

    // Anna gives Bob control and quits.
    ASSERT_NO_FATAL_FAILURE(giveControlTo("Bob"));
    ASSERT_TRUE(waitUntil([&] {
        return shows(bobTray, {stop}) && shows(bobTray, {keyboard}) && markPixels(bob) > 0;
    })) << state();
    EXPECT_EQ(anna.terminate(), 0);
    // She presents under her profile's screen name.
    ASSERT_TRUE(waitUntil([&] { return logged(bob, QStringLiteral("Vesk::onPartyLeft: 1 ")); }))
        << state();
    EXPECT_TRUE(waitUntil([&] {
        return !shows(bobTray, {stop}) && !shows(bobTray, {keyboard}) && markPixels(bob) == 0;
    })) << state();
    screen.grabScreen().save(QStringLiteral("/tmp/pandello-control-leaves-anna-left.png"));

    EXPECT_EQ(bob.terminate(), 0);
    for (ProgramRun* program : {&anna, &bob}) {
        const QStringList errors = errorLines(*program);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
}

// Bob says yes to the presenter role his organizer offers him from her tray: the question goes at
// once, and the progress dialog is on his X server, painted (white around "Switching
// Presenter..."), before his program changes sides and until it presents. Each look at his screen
// reads his log before it (whether his viewer side has stopped, which comes after the painted
// dialog) and after it (whether he presents, which comes before the dialog goes).
TEST_F(TwoPrograms, AfterYesTheProgressDialogIsOnTheScreenUntilTheProgramPresents) {
    using Screens = WhiteboardOnTwoDisplays;
    OwnSessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "needs dbus-daemon";
    FakeStatusNotifierWatcher trayHost;
    ASSERT_TRUE(trayHost.serveOn(bus.address));
    XvfbServer bobsScreen;
    ASSERT_TRUE(bobsScreen.isRunning()) << "needs Xvfb";
    const QString bobsDisplay = bobsScreen.displayName();
    const QByteArray partnerCode("SWITCHSPLASH2026");
    ToolProcess service(QStringLiteral("pandello-localservice"), freeAccount(partnerCode));
    const QString url =
        service.waitForLine(QStringLiteral("web service: ")).section(QLatin1Char(' '), 2);
    ASSERT_FALSE(url.isEmpty()) << service.output().toStdString();
    ProgramRun anna(QStringLiteral("xcb"));
    ProgramRun bob(QStringLiteral("xcb"));
    for (ProgramRun* run : {&anna, &bob}) {
        run->pointAt(url, "PartnerAccessCode=" + partnerCode + "\n");
        run->environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
    }
    bob.environment.insert(QStringLiteral("DISPLAY"), bobsDisplay);
    const auto dump = [&] { return logsOf(anna, bob); };

    anna.start({QStringLiteral("-n"), QStringLiteral("Anna")});
    ASSERT_TRUE(waitUntil([&] { return !trayHost.registeredStatusNotifierItems().isEmpty(); }))
        << "no tray icon on the bus";
    TrayMenuClient annasTray(bus.address, trayHost.registeredStatusNotifierItems().first());
    TrayMenuClient::Entry entry;
    ASSERT_TRUE(waitUntil([&] {
        entry = annasTray.find({QStringLiteral("Start Session")});
        return entry.id >= 0 && entry.enabled;
    })) << dump();
    ASSERT_TRUE(annasTray.click(entry.id));
    const QString key =
        service.waitForLine(QStringLiteral("create "), kStepMs).section(QLatin1Char(' '), 1, 1);
    ASSERT_FALSE(key.isEmpty()) << dump();
    bob.start({QStringLiteral("-s"), key, QStringLiteral("-n"), QStringLiteral("Bob")});
    ASSERT_TRUE(waitUntil([&] {
        return logged(bob, QStringLiteral("Vesk::onFirstScreenReceived"));
    })) << dump();

    ASSERT_TRUE(waitUntil([&] {
        entry = annasTray.find({QStringLiteral("Switch Presenter"), QStringLiteral("Bob")});
        return entry.id >= 0 && entry.enabled;
    })) << dump();
    ASSERT_TRUE(annasTray.click(entry.id));
    X11Client bobs(bobsDisplay);
    const long long pid = bob.process.processId();
    unsigned long question = 0;
    ASSERT_TRUE(waitUntil([&] {
        for (unsigned long window : bobs.viewableWindowsOf(pid))
            if (bobs.title(window) == QLatin1String("Switch Presenter Request"))
                question = window;
        return question != 0;
    })) << dump();
    const auto stops = [&] {
        return int(bob.logLines().count(QStringLiteral("ViewerCommunicator::detachSession")));
    };
    const int stopsBefore = stops();
    // White along its top and bottom, and the dark letters of its text.
    const auto painted = [](const QImage& screen, const QRect& at) {
        for (int y : {at.top() + 3, at.bottom() - 3})
            for (int x = at.left() + 3; x <= at.right() - 3; ++x)
                if (qRed(screen.pixel(x, y)) < 250 || qGreen(screen.pixel(x, y)) < 250 ||
                    qBlue(screen.pixel(x, y)) < 250)
                    return false;
        int letters = 0;
        for (int y = at.top() + at.height() / 5; y < at.top() + at.height() * 4 / 5; ++y)
            for (int x = at.left() + at.width() / 4; x < at.left() + at.width() * 19 / 20; ++x)
                if (std::max({qRed(screen.pixel(x, y)), qGreen(screen.pixel(x, y)),
                              qBlue(screen.pixel(x, y))}) < 128)
                    ++letters;
        return letters >= 20;
    };
    // Its Return is its Yes.
    Screens::on(bobsDisplay,
                {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(question),
                 QStringLiteral("key"), QStringLiteral("Return")});

    bool seenPainted = false;
    bool presents = false;
    int looks = 0;
    QString fault;
    ASSERT_TRUE(waitUntil([&] {
        const bool stopped = stops() > stopsBefore;
        bool questionShown = false;
        QRect progress;
        for (unsigned long window : bobs.viewableWindowsOf(pid)) {
            const QString title = bobs.title(window);
            const QRect at = bobs.geometry(window);
            if (title == QLatin1String("Switch Presenter Request"))
                questionShown = true;
            else if (title == QLatin1String("Pandello+") && at.height() < 120 && at.width() > 200)
                progress = at;
        }
        const QImage screen = progress.isEmpty() ? QImage() : bobs.grabScreen();
        const bool shown = !progress.isEmpty() && painted(screen, progress);
        presents = logged(bob, QStringLiteral("Vesk::onStartPresenter"));
        ++looks;
        if (shown && questionShown)
            fault = QStringLiteral("the question and the progress dialog on the screen together");
        else if (!shown && !seenPainted && stopped)
            fault =
                QStringLiteral("the viewer side stopped before the progress dialog was painted");
        else if (!shown && seenPainted && !presents)
            fault = QStringLiteral("the progress dialog went before the program presented");
        if (shown && !seenPainted)
            screen.copy(progress).save(QStringLiteral("/tmp/pandello-switch-progress-bob.png"));
        seenPainted = seenPainted || shown;
        return presents || !fault.isEmpty();
    })) << dump();
    EXPECT_TRUE(fault.isEmpty()) << fault.toStdString() << " (look " << looks << ")" << dump();
    EXPECT_TRUE(seenPainted) << dump();
    EXPECT_TRUE(presents);

    EXPECT_EQ(bob.terminate(), 0);
    EXPECT_EQ(anna.terminate(), 0);
    for (ProgramRun* program : {&anna, &bob}) {
        const QStringList errors = errorLines(*program);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
}

// Three programs of one session, each on an X display of its own with a tray: Anna creates the
// session from her tray, Bob and Carl join. What the tests read of each program and do through
// its tray.
class ThreeTrayPrograms : public TwoPrograms {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(session.start());
        ASSERT_NO_FATAL_FAILURE(session.joinThird());
    }
    static QString displayOf(const ProgramRun& run) {
        return run.environment.value(QStringLiteral("DISPLAY"),
                                     QString::fromLocal8Bit(qgetenv("DISPLAY")));
    }
    // Every program's log and the service's output, for a failure's message.
    std::string dump() const {
        QString text;
        for (const ProgramRun* run : {&anna, &bob, &carl})
            text += QStringLiteral("\n--- ") + nameOf.at(run) + QLatin1Char('\n') +
                    run->logLines().join('\n');
        return (text + QStringLiteral("\n--- service\n") + service.output()).toStdString();
    }
    TrayMenuClient& trayOf(const ProgramRun* run) const {
        return *(run == &anna ? session.annaTray : run == &bob ? session.bobTray : session.carlTray);
    }
    // Clicks the program's tray entry `labels` (a submenu's label, then the entry's) once it is
    // offered.
    void pick(const ProgramRun* run, const QStringList& labels) const {
        TrayMenuClient::Entry entry;
        ASSERT_TRUE(waitUntil([&] {
            entry = trayOf(run).find(labels);
            return entry.id >= 0 && entry.enabled;
        })) << labels.join(QStringLiteral(" > ")).toStdString() << dump();
        ASSERT_TRUE(trayOf(run).click(entry.id));
    }

    // Carl, Bob and Anna quit, each cleanly and without an error line in its logs.
    void quitAll() {
        for (ProgramRun* run : {&carl, &bob, &anna})
            EXPECT_EQ(run->terminate(), 0) << nameOf.at(run).toStdString();
        for (ProgramRun* run : {&anna, &bob, &carl}) {
            const QStringList errors = errorLines(*run);
            EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        }
    }

    TraySession session{"CONTROLTHREE2026", true};
    ToolProcess& service = session.service;
    ProgramRun& anna = session.anna;
    ProgramRun& bob = session.bob;
    ProgramRun& carl = session.carl;
    const std::map<const ProgramRun*, QString> nameOf{
        {&anna, QStringLiteral("Anna")}, {&bob, QStringLiteral("Bob")}, {&carl, QStringLiteral("Carl")}};
};

// One holder of control on three programs. The presenter role goes from Anna to Bob
// (her tray), Bob gives Carl control, and Anna takes the role back (Become Presenter): control
// ends on every program with the change, and Carl asks Anna for it as a viewer would. Carl, the
// holder, leaves; Anna gives Bob control and Carl comes back while he holds it. After each step
// every program shows the same holder, or none: the Control row's green mark, the presenter's
// "Disable", the viewers' "Stop Remote Control", "Request Remote Control" and keyboard entries;
// Carl back in the session shows no keyboard panel.
TEST_F(ThreeTrayPrograms, ControlEndsWithEachPresenterChangeAndEveryProgramShowsTheSameHolder) {
    using Screens = WhiteboardOnTwoDisplays;
    // The main window ("Pandello+", the largest) of the program on its display: its id found
    // once a run, its geometry read at each look.
    std::map<const ProgramRun*, QString> mainIds;
    const auto mainOf = [&](const ProgramRun& run) {
        const QString display = displayOf(run);
        QString& id = mainIds[&run];
        if (id.isEmpty()) {
            Window main;
            for (const Window& window : Screens::windowsOn(display, run.process))
                if (Screens::on(display, {QStringLiteral("getwindowname"), window.id})
                            .trimmed() == QStringLiteral("Pandello+") &&
                    window.geometry.width() * window.geometry.height() >
                        main.geometry.width() * main.geometry.height())
                    main = window;
            id = main.id;
        }
        QMap<QString, int> values;
        for (const QString& line :
             Screens::on(display, {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id})
                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            values.insert(line.section(QLatin1Char('='), 0, 0),
                          line.section(QLatin1Char('='), 1).toInt());
        return Window{id, QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
                                values.value(QStringLiteral("WIDTH")),
                                values.value(QStringLiteral("HEIGHT")))};
    };
    // The pixels of the Control row's green mark in the program's main window, with the viewer
    // windows of its display (which show another program's mark) moved beyond its right edge.
    const auto markPixels = [&](const ProgramRun& run) {
        const QString display = displayOf(run);
        for (const QString& viewer :
             Screens::on(display, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                   QStringLiteral("--name"), QStringLiteral("^Pandello\\+ - ")})
                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            Screens::on(display, {QStringLiteral("windowmove"), viewer, QStringLiteral("1920"),
                                  QStringLiteral("0")});
        const Window main = mainOf(run);
        if (main.id.isEmpty() || main.geometry.isEmpty())
            return -1;
        return controlMarkPixels(X11Client(display).grabScreen().copy(main.geometry));
    };
    const QString request = QStringLiteral("Request Remote Control");
    const QString stop = QStringLiteral("Stop Remote Control");
    const QString keyboard = QStringLiteral("Remote Keyboard");
    const QStringList disable = {QStringLiteral("Give Control"),
                                 QStringLiteral("Disable (Ctrl+ESC)")};
    const auto shows = [&](const ProgramRun* run, const QStringList& labels) {
        return trayOf(run).find(labels).id >= 0;
    };
    // What a program shows of the holder, in words; `presenter` presents.
    const auto seen = [&](const ProgramRun* run, const ProgramRun* presenter) {
        QString text = nameOf.at(run) + QStringLiteral(": mark ") +
                       (markPixels(*run) > 0 ? QStringLiteral("green") : QStringLiteral("grey"));
        if (run == presenter)
            return text + QStringLiteral(", disable %1").arg(shows(run, disable));
        return text + QStringLiteral(", stop %1, request %2, keyboard %3")
                          .arg(shows(run, {stop}))
                          .arg(shows(run, {request}))
                          .arg(shows(run, {keyboard}));
    };
    const auto wanted = [&](const ProgramRun* run, const ProgramRun* presenter,
                            const ProgramRun* holder) {
        QString text = nameOf.at(run) + QStringLiteral(": mark ") +
                       (holder ? QStringLiteral("green") : QStringLiteral("grey"));
        if (run == presenter)
            return text + QStringLiteral(", disable %1").arg(holder != nullptr);
        return text + QStringLiteral(", stop %1, request %2, keyboard %3")
                          .arg(holder == run)
                          .arg(holder == nullptr)
                          .arg(holder == run);
    };
    std::vector<const ProgramRun*> inSession{&anna, &bob, &carl};
    // Every program in the session comes to show `holder` (null: nobody) under `presenter`.
    const auto agree = [&](const char* step, const ProgramRun* presenter,
                           const ProgramRun* holder) {
        QStringList now, want;
        const bool same = waitUntil([&] {
            now.clear();
            want.clear();
            for (const ProgramRun* run : inSession) {
                now << seen(run, presenter);
                want << wanted(run, presenter, holder);
            }
            return now == want;
        });
        for (const ProgramRun* run : inSession)
            X11Client(displayOf(*run)).grabScreen().save(
                QStringLiteral("/tmp/pandello-control-three-%1-%2.png")
                    .arg(QLatin1String(step), nameOf.at(run).toLower()));
        EXPECT_TRUE(same) << step << "\nseen:\n"
                          << now.join('\n').toStdString() << "\nwanted:\n"
                          << want.join('\n').toStdString() << dump();
    };
    // The question "Switch Presenter Request" on the program's display answered with its Yes
    // button (the form's first: 10, 80, 80 by 24 of 295 by 200); the program then presents.
    const auto saysYes = [&](const ProgramRun& run) {
        const QString display = displayOf(run);
        const int starts = int(run.logLines().count(QStringLiteral("Vesk::onStartPresenter")));
        QString question;
        ASSERT_TRUE(waitUntil([&] {
            question = Screens::on(display, {QStringLiteral("search"),
                                             QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--name"),
                                             QStringLiteral("^Switch Presenter Request$")})
                           .section(QLatin1Char('\n'), 0, 0)
                           .trimmed();
            return !question.isEmpty();
        })) << dump();
        Window at;
        ASSERT_TRUE(waitUntil([&] {
            for (const Window& window : Screens::windowsOn(display, run.process))
                if (window.id == question)
                    at = window;
            return at.geometry.width() > 0;
        }));
        Screens::click(display, at.geometry.topLeft() + QPoint(at.geometry.width() * 50 / 295,
                                                               at.geometry.height() * 92 / 200));
        ASSERT_TRUE(waitUntil([&] {
            return run.logLines().count(QStringLiteral("Vesk::onStartPresenter")) > starts;
        })) << dump();
    };
    agree("start", &anna, nullptr);

    // The role goes to Bob from Anna's tray; Bob gives Carl control from his.
    ASSERT_NO_FATAL_FAILURE(pick(&anna, {QStringLiteral("Switch Presenter"), QStringLiteral("Bob")}));
    ASSERT_NO_FATAL_FAILURE(saysYes(bob));
    agree("bob-presents", &bob, nullptr);
    ASSERT_NO_FATAL_FAILURE(pick(&bob, {QStringLiteral("Give Control"), QStringLiteral("Carl")}));
    agree("carl-holds-bobs", &bob, &carl);

    // Anna takes the role back: nobody holds control of her screen, and Carl may ask her for it.
    ASSERT_NO_FATAL_FAILURE(pick(&anna, {QStringLiteral("Become Presenter")}));
    ASSERT_NO_FATAL_FAILURE(saysYes(anna));
    agree("anna-presents-again", &anna, nullptr);
    // Carl's window as a viewer who holds nothing.
    const int joinedHeight = mainOf(carl).geometry.height();
    ASSERT_NO_FATAL_FAILURE(pick(&carl, {request}));
    QString question;
    ASSERT_TRUE(waitUntil([&] {
        question = Screens::on(displayOf(anna), {QStringLiteral("search"), QStringLiteral("--name"),
                                                 QStringLiteral("^Remote Control Request$")})
                       .section(QLatin1Char('\n'), 0, 0)
                       .trimmed();
        return !question.isEmpty();
    })) << dump();
    Screens::on(displayOf(anna), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), question,
                                  QStringLiteral("key"), QStringLiteral("Return")});
    agree("carl-holds-annas", &anna, &carl);

    // Carl, the holder, leaves: his own program lets go of control too.
    ASSERT_NO_FATAL_FAILURE(pick(&carl, {QStringLiteral("Leave Session")}));
    EXPECT_EQ(service.waitForLine(QStringLiteral("leave 3 "), kStepMs),
              QStringLiteral("leave 3 Carl"))
        << dump();
    inSession = {&anna, &bob};
    agree("carl-left", &anna, nullptr);
    EXPECT_TRUE(waitUntil([&] { return markPixels(carl) == 0; })) << dump();

    // Anna gives Bob control; Carl comes back, told who holds it.
    ASSERT_NO_FATAL_FAILURE(pick(&anna, {QStringLiteral("Give Control"), QStringLiteral("Bob")}));
    agree("bob-holds-annas", &anna, &bob);
    const int screens = int(carl.logLines().count(QStringLiteral("Vesk::onFirstScreenReceived")));
    ASSERT_EQ(carl.launchAgain({QStringLiteral("pandello://session?sid=%1/sn=Carl").arg(session.key)}),
              0);
    ASSERT_EQ(service.waitForLine(QStringLiteral("join 4 "), kStepMs), QStringLiteral("join 4 Carl"))
        << dump();
    ASSERT_TRUE(waitUntil([&] {
        return carl.logLines().count(QStringLiteral("Vesk::onFirstScreenReceived")) > screens;
    })) << dump();
    inSession = {&anna, &bob, &carl};
    agree("carl-back", &anna, &bob);
    // His window as tall as at his first join: no keyboard panel for a control he gave up.
    EXPECT_TRUE(waitUntil([&] { return mainOf(carl).geometry.height() == joinedHeight; }))
        << mainOf(carl).geometry.height() << " against " << joinedHeight << dump();

    quitAll();
}

// Anna gives Bob control, pauses from her tray for some seconds and resumes with her screen still:
// Bob's and Carl's viewers show her screen without the cover within a bound that the pause's
// length does not change, and a key Bob types into his viewer once his cover has gone reaches her
// screen.
TEST_F(ThreeTrayPrograms, AResumeWithAStillScreenUncoversEveryViewerAndTheHoldersKeysReachIt) {
    using Screens = WhiteboardOnTwoDisplays;
    ASSERT_NO_FATAL_FAILURE(pick(&anna, {QStringLiteral("Give Control"), QStringLiteral("Bob")}));
    ASSERT_TRUE(waitUntil([&] {
        return trayOf(&bob).find({QStringLiteral("Stop Remote Control")}).id >= 0;
    })) << dump();

    // A probe window on her screen shows in their viewers, in its colour only when uncovered
    // (the cover darkens it).
    const QRect probeArea(40, 40, 320, 200);
    const QRgb probeColour = 0x20B0A0;
    X11ProbeWindow probe(displayOf(anna), probeArea, probeColour);
    ASSERT_TRUE(probe.isShown());
    std::map<const ProgramRun*, QString> viewerOf;
    for (const ProgramRun* run : {&bob, &carl}) {
        // Each viewer window in the top left quarter of its screen, raised.
        QString& id = viewerOf[run];
        ASSERT_TRUE(waitUntil([&] {
            id = Screens::on(displayOf(*run), {QStringLiteral("search"), QStringLiteral("--name"),
                                               QStringLiteral("^Pandello\\+ - ")})
                     .section(QLatin1Char('\n'), 0, 0)
                     .trimmed();
            return !id.isEmpty();
        })) << dump();
        Screens::on(displayOf(*run), {QStringLiteral("windowsize"), id, QStringLiteral("960"),
                                      QStringLiteral("540"), QStringLiteral("windowmove"), id,
                                      QStringLiteral("0"), QStringLiteral("0"),
                                      QStringLiteral("windowraise"), id});
    }
    const auto probeShows = [&](const ProgramRun* run) {
        const QImage shot = X11Client(displayOf(*run)).grabScreen();
        int count = 0;
        for (int y = 0; y < shot.height(); y += 4)
            for (int x = 0; x < shot.width(); x += 4)
                count += near(shot.pixel(x, y), probeColour) ? 1 : 0;
        return count >= 100;
    };
    const auto bothShow = [&](bool shown) {
        return probeShows(&bob) == shown && probeShows(&carl) == shown;
    };
    ASSERT_TRUE(waitUntil([&] { return bothShow(true); })) << dump();
    ASSERT_NO_FATAL_FAILURE(pick(&anna, {QStringLiteral("Pause Session")}));
    ASSERT_TRUE(waitUntil([&] { return bothShow(false); })) << "no cover" << dump();
    // The pause itself: what a viewer could fall behind by grows with its length. How soon the
    // covers go is bounded by the presenter-viewer loop's test, against the presenter's hold;
    // three programs take as long as the machine's load makes them.
    QThread::sleep(6);
    ASSERT_NO_FATAL_FAILURE(pick(&anna, {QStringLiteral("Pause Session")}));
    ASSERT_TRUE(waitUntil([&] { return bothShow(true); })) << "still covered" << dump();
    for (const ProgramRun* run : {&bob, &carl})
        X11Client(displayOf(*run)).grabScreen().save(
            QStringLiteral("/tmp/pandello-control-three-resumed-%1.png").arg(nameOf.at(run).toLower()));
    // Bob, who holds control, types once his cover is gone; the probe has Anna's focus.
    probe.focus();
    Screens::on(displayOf(bob), {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                 viewerOf.at(&bob), QStringLiteral("key"), QStringLiteral("b")});
    EXPECT_TRUE(waitUntil([&] { return probe.typed().contains(QLatin1Char('b')); }))
        << probe.typed().toStdString() << dump();

    quitAll();
}

} // namespace programtests
