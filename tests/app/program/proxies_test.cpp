// The proxy dialogs of the shown program: the credential question, its language, the failure
// dialog and a declined question.

#include "tests/app/program/programfixtures.h"

namespace programtests {

// The proxy dialogs of the shown program as a user meets them on the screen.
class ProxyDialogsOnScreen : public ::testing::Test {
protected:
    static QString xdotool(const QStringList& arguments) {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(20000);
        return QString::fromLocal8Bit(tool.readAllStandardOutput());
    }
    // The program's shown window titled "Pandello+" of that size (the main window has the same
    // title); empty when none showed within the time.
    static QString dialogWindow(const ProgramRun& run, const QSize& size, int ms = 120000) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms && run.process.state() != QProcess::NotRunning) {
            const QStringList ids =
                xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--pid"), QString::number(run.process.processId()),
                         QStringLiteral("--name"), QStringLiteral("^Pandello\\+$")})
                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (const QString& id : ids) {
                const QString geometry =
                    xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
                if (geometry.contains(QStringLiteral("WIDTH=%1\n").arg(size.width())) &&
                    geometry.contains(QStringLiteral("HEIGHT=%1\n").arg(size.height())))
                    return id;
            }
            QThread::msleep(200);
        }
        return QString();
    }
    static void keys(const QString& window, const QList<QStringList>& steps) {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"),
                                                                QStringLiteral("--sync"), window}),
                  0);
        // A dialog that has just shown still takes and gives the focus while Qt activates it, and
        // keys typed meanwhile were lost one in eight under load ("alce" for "alice"): type once
        // the focus has stayed on the dialog for half a second.
        QElapsedTimer held;
        held.start();
        QElapsedTimer clock;
        clock.start();
        while (held.elapsed() < 500) {
            ASSERT_LT(clock.elapsed(), 20000) << "the focus never stayed on the dialog";
            if (xdotool({QStringLiteral("getwindowfocus")}).trimmed() != window)
                held.restart();
            QThread::msleep(50);
        }
        for (const QStringList& step : steps)
            ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), step), 0)
                << step.join(' ').toStdString();
    }
    // The local service behind tinyproxy, which asks for "alice" and "s3cret".
    struct ServiceBehindTinyproxy {
        ProxyProcess proxy;
        std::unique_ptr<ToolProcess> service;
        QString url;
        ::testing::AssertionResult start() {
            if (!proxy.startTinyproxy(QStringLiteral("alice"), QStringLiteral("s3cret")))
                return ::testing::AssertionFailure() << proxy.diagnostics().toStdString();
            service = std::make_unique<ToolProcess>(QStringLiteral("pandello-localservice"),
                                                    QStringList());
            url =
                service->waitForLine(QStringLiteral("web service: ")).section(QLatin1Char(' '), 2);
            if (url.isEmpty())
                return ::testing::AssertionFailure() << service->output().toStdString();
            return ::testing::AssertionSuccess();
        }
    };
    static bool waitForLineStarting(const ProgramRun& run, const QString& start, int ms = 120000) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            for (const QString& line : run.logLines())
                if (line.startsWith(start))
                    return true;
            QThread::msleep(100);
        }
        return false;
    }
};

// Tinyproxy with Basic authentication in front of the local service, remembered as the way in:
// the profile request at start asks for credentials; the typed answer gets through.
TEST_F(ProxyDialogsOnScreen, ACredentialQuestionAnsweredOnTheScreenLetsTheProfilesThrough) {
    if (!ProxyProcess::haveTinyproxy())
        GTEST_SKIP() << "tinyproxy is not installed";
    ServiceBehindTinyproxy behind;
    ASSERT_TRUE(behind.start());
    ProxyProcess& proxy = behind.proxy;
    const QString& url = behind.url;
    ProgramRun run(QStringLiteral("xcb"));
    run.pointAt(url);
    ProgramRun::writeFile(run.configDir + QStringLiteral("/connections.ini"),
                          QStringLiteral("type=4;source=3;host=127.0.0.1;port=%1;username=;"
                                         "password=;domain=;script=\n")
                              .arg(proxy.port())
                              .toUtf8());
    run.start({});
    const QString dialog = dialogWindow(run, QSize(315, 301));
    ASSERT_FALSE(dialog.isEmpty()) << run.logLines().join('\n').toStdString();
    keys(dialog, {{QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"),
                   QStringLiteral("alice")},
                  {QStringLiteral("key"), QStringLiteral("Tab")},
                  {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"),
                   QStringLiteral("s3cret")},
                  {QStringLiteral("key"), QStringLiteral("Return")}});
    EXPECT_TRUE(waitForLineStarting(
        run, QStringLiteral("ConfigurationManager::onLoadResponse: finished loading profiles")))
        << run.logLines().join('\n').toStdString() << proxy.diagnostics().toStdString();
    EXPECT_EQ(run.terminate(), 0);
    EXPECT_FALSE(run.allLogs().contains("s3cret"));
}

// Arabic stored, behind a proxy that refuses the remembered credentials: the connection check
// at the start shows the overlay and the refusal's notice, both asked for on the web-service
// thread while the stored language may not have applied yet. From the moment it applies, the
// overlay's text and every notice are Arabic.
TEST_F(ProxyDialogsOnScreen, InAStoredLanguageTheOverlayAndTheNoticesSpeakItOnceItApplies) {
    if (!ProxyProcess::haveTinyproxy())
        GTEST_SKIP() << "tinyproxy is not installed";
    ServiceBehindTinyproxy behind;
    ASSERT_TRUE(behind.start());
    ProxyProcess& proxy = behind.proxy;
    const QString& url = behind.url;
    ProgramRun run(QStringLiteral("xcb"));
    // Stored credentials in the stored form under a passwords key of the test's own: "alice" and
    // "wrong", made with python3's hashlib and `openssl enc -aes-256-ecb -nopad` as the
    // settings tests' vector.
    run.pointAt(url, "PasswordsKeyText1=first text of the passwords key\n"
                     "PasswordsKeyText2=the second text\n");
    {
        QSettings settings(run.configDir + QStringLiteral("/config.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("APPLICATION_SETTINGS/LANGUAGE"), QStringLiteral("ar"));
    }
    ProgramRun::writeFile(run.configDir + QStringLiteral("/connections.ini"),
                          QStringLiteral("type=4;source=3;host=127.0.0.1;port=%1;"
                                         "username=FwOCKdB8EKt/p+MC3UzC6Q==;"
                                         "password=Vs1MeLo2PoAskffrc0htdw==;domain=;script=\n")
                              .arg(proxy.port())
                              .toUtf8());
    run.start({});
    // The question that follows the refusal; cancelled, the check ends.
    const QString dialog = dialogWindow(run, QSize(315, 301));
    ASSERT_FALSE(dialog.isEmpty()) << run.logLines().join('\n').toStdString();
    keys(dialog, {{QStringLiteral("key"), QStringLiteral("Escape")}});
    ASSERT_TRUE(waitForLineStarting(run, QStringLiteral("WaitingDialogPrivate: Hide, Text: ")))
        << run.logLines().join('\n').toStdString();
    EXPECT_EQ(run.terminate(), 0);

    const QStringList lines = run.logLines();
    const int applied = lines.indexOf(QStringLiteral("Vesk::setLanguage: ar"));
    ASSERT_GE(applied, 0) << lines.join('\n').toStdString();
    const auto arabic = [](const QString& text) {
        return std::any_of(text.begin(), text.end(),
                           [](QChar c) { return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF; });
    };
    const QString overlayLine = QStringLiteral("WaitingDialog: Text: ");
    const QString noticeLine = QStringLiteral("TrayManager::showNotificator: ");
    QStringList overlays;
    QStringList notices;
    for (const QString& line : lines.mid(applied + 1)) {
        if (line.startsWith(overlayLine))
            overlays << line.mid(overlayLine.size());
        if (line.startsWith(noticeLine))
            notices << line.mid(noticeLine.size());
    }
    // The Arabic language file's "Detecting connection..." and "Proxy authentication failed:
    // Username or password is incorrect.".
    EXPECT_TRUE(overlays.contains(QStringLiteral("جارٍ اكتشاف الاتصال...")))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(notices.contains(
        QStringLiteral("فشلت مصادقة الوكيل: اسم المستخدم أو كلمة المرور غير صحيحة.")))
        << lines.join('\n').toStdString();
    for (const QString& text : overlays + notices)
        EXPECT_TRUE(arabic(text)) << text.toStdString();
}

// The web service's address on a closed port: no way works, the failure dialog shows, and
// Escape leaves the proxy settings as they were.
TEST_F(ProxyDialogsOnScreen, TheFailureDialogShowsAndEscapeWritesNothing) {
    // A port the system just handed out and nobody listens on any more.
    quint16 closedPort = 0;
    {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(probe, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
        closedPort = ntohs(address.sin_port);
        ::close(probe);
    }
    ProgramRun run(QStringLiteral("xcb"));
    run.pointAt(QStringLiteral("http://127.0.0.1:%1/service").arg(closedPort));
    run.start({});
    const QString dialog = dialogWindow(run, QSize(298, 660));
    ASSERT_FALSE(dialog.isEmpty()) << run.logLines().join('\n').toStdString();
    QFile settings(run.configDir + QStringLiteral("/config.ini"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray before = settings.readAll();
    settings.close();
    keys(dialog, {{QStringLiteral("key"), QStringLiteral("Escape")}});
    QElapsedTimer clock;
    clock.start();
    while (!dialogWindow(run, QSize(298, 660), 200).isEmpty() && clock.elapsed() < 30000)
        QThread::msleep(100);
    EXPECT_LT(clock.elapsed(), 30000) << "the dialog stayed";
    EXPECT_EQ(run.terminate(), 0);
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray after = settings.readAll();
    EXPECT_FALSE(after.contains("WEB_PROXY_")) << after.toStdString();
    EXPECT_FALSE(before.contains("WEB_PROXY_"));
}

// The program started hidden behind a proxy that wants a password it has not got, its tray in a
// host on the session bus: the user declines the question once (Escape); the quiet retries that
// follow ask nothing, and the tray's Exit ends the program while it cannot connect.
TEST_F(ProxyDialogsOnScreen, ADeclinedQuestionIsNotAskedByTheRetriesAndTheTraysExitQuits) {
    if (!ProxyProcess::haveTinyproxy())
        GTEST_SKIP() << "tinyproxy is not installed";
    ServiceBehindTinyproxy behind;
    ASSERT_TRUE(behind.start());
    ProxyProcess& proxy = behind.proxy;
    const QString& url = behind.url;
    OwnSessionBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "needs dbus-daemon";
    FakeStatusNotifierWatcher trayHost;
    ASSERT_TRUE(trayHost.serveOn(bus.address));
    ProgramRun run(QStringLiteral("xcb"));
    run.pointAt(url);
    {
        // The proxy the user chose on the settings page, without credentials.
        QSettings settings(run.configDir + QStringLiteral("/config.ini"), QSettings::IniFormat);
        const QString group = QStringLiteral("APPLICATION_SETTINGS/LAST_CONFIG_SETTINGS/");
        settings.setValue(group + QStringLiteral("WEB_PROXY_SOURCE"), 3);
        settings.setValue(group + QStringLiteral("WEB_PROXY_TYPE"), 4);
        settings.setValue(group + QStringLiteral("WEB_PROXY_HOST"), QStringLiteral("127.0.0.1"));
        settings.setValue(group + QStringLiteral("WEB_PROXY_PORT"), int(proxy.port()));
    }
    run.environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address);
    run.start({QStringLiteral("-asp")});
    const QString dialog = dialogWindow(run, QSize(315, 301));
    ASSERT_FALSE(dialog.isEmpty()) << run.logLines().join('\n').toStdString();
    keys(dialog, {{QStringLiteral("key"), QStringLiteral("Escape")}});
    const auto retries = [&] {
        return run.logLines()
            .filter(QRegularExpression(
                QStringLiteral("^CommThread::onGUIEvent: no connection, request \\d+ again in")))
            .size();
    };
    QElapsedTimer clock;
    clock.start();
    while (retries() < 4 && clock.elapsed() < 120000 && run.process.state() == QProcess::Running)
        QThread::msleep(200);
    ASSERT_GE(retries(), 4) << run.logLines().join('\n').toStdString();
    EXPECT_TRUE(dialogWindow(run, QSize(315, 301), 500).isEmpty()) << "asked again";
    EXPECT_GE(run.logLines()
                  .filter(QStringLiteral("declined before; not asked until the user acts"))
                  .size(),
              1);

    ASSERT_FALSE(trayHost.registeredStatusNotifierItems().isEmpty());
    TrayMenuClient tray(bus.address, trayHost.registeredStatusNotifierItems().first());
    TrayMenuClient::Entry exit;
    clock.restart();
    while (clock.elapsed() < 60000 && !(exit.id >= 0 && exit.enabled)) {
        exit = tray.find({QStringLiteral("Exit")});
        if (exit.id < 0)
            QThread::msleep(200);
    }
    ASSERT_TRUE(exit.id >= 0 && exit.enabled) << run.logLines().join('\n').toStdString();
    ASSERT_TRUE(tray.click(exit.id));
    ASSERT_TRUE(run.process.waitForFinished(60000)) << run.logLines().join('\n').toStdString();
    EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.process.exitCode(), 0);
}

} // namespace programtests
