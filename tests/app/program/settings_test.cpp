// The program's settings: a damaged settings file, and the settings page's fields under a window
// manager that keeps the main window on top.

#include "tests/app/program/programfixtures.h"

namespace programtests {

// A settings file damaged in its middle (one stray double quote among the bytes): the program
// copies it aside, keeps the intact settings after the damage (the connection log among them),
// and its log names the copy once it is open.
TEST(ProgramSettings, ADamagedSettingsFileIsCopiedAsideAndTheLogNamesTheCopy) {
    ProgramRun run(QStringLiteral("offscreen"));
    const QByteArray damaged = "[General]\nAddressOfWebDb=http://127.0.0.1:1/service\n"
                               "\x01\xff\xfe garbage with a \" quote\n\x80\x81=\x82\n"
                               "[APPLICATION_SETTINGS]\nCREATE_CONN_LOG=true\n"
                               "PAUSE_TEXT=\"Back soon\"\n";
    ProgramRun::writeFile(run.configDir + QStringLiteral("/config.ini"), damaged);
    run.start({QStringLiteral("-asp")});
    ASSERT_TRUE(run.waitForLine(QStringLiteral("Application::initialize: done")))
        << run.logLines().join('\n').toStdString();
    EXPECT_EQ(run.terminate(), 0);
    const QStringList copies =
        QDir(run.configDir).entryList({QStringLiteral("config.ini.unreadable-*")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    const QString copy = QDir(run.configDir).filePath(copies.first());
    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    const QStringList lines = run.logLines();
    EXPECT_EQ(
        lines
            .filter(
                QStringLiteral("could not be read whole; copied aside unchanged as %1").arg(copy))
            .size(),
        1)
        << lines.join('\n').toStdString();
    EXPECT_FALSE(
        lines.filter(QStringLiteral("An unchanged copy of it is kept as %1").arg(copy)).isEmpty());
    QSettings settings(run.configDir + QStringLiteral("/config.ini"), QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("APPLICATION_SETTINGS/PAUSE_TEXT")).toString(),
              QStringLiteral("Back soon"));
}

// The program alone on its X display under openbox, the window manager that keeps the main
// window on top; the screen helpers are the two-program tests'.
class ProgramUnderOpenbox : public TwoPrograms {
protected:
    void SetUp() override {
        openbox.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(openbox.waitForStarted(10000)) << "needs openbox";
        ASSERT_TRUE(waitUntil(
            [] { return rootProperty("_NET_SUPPORTING_WM_CHECK").contains("window id"); }));
    }
    void TearDown() override {
        openbox.terminate();
        openbox.waitForFinished(10000);
    }
    static QByteArray rootProperty(const char* name) { return windowProperty(QString(), name); }
    // xprop's line for the property of the window (the root without an id).
    static QByteArray windowProperty(const QString& id, const char* name) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    id.isEmpty() ? QStringList{QStringLiteral("-root"), QLatin1String(name)}
                                 : QStringList{QStringLiteral("-id"), id, QLatin1String(name)});
        xprop.waitForFinished(20000);
        return xprop.readAllStandardOutput();
    }
    // Where the window's top left corner is on the screen. xdotool counts openbox's frame
    // extents in even for a window without frame; xwininfo gives the window's own.
    static QPoint originOf(const QString& id) {
        QProcess xwininfo;
        xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
        xwininfo.waitForFinished(20000);
        const QString text = QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
        const auto field = [&](const char* name) {
            const QRegularExpression pattern(QLatin1String(name) + QStringLiteral(":\\s*(-?\\d+)"));
            return pattern.match(text).captured(1).toInt();
        };
        return QPoint(field("Absolute upper-left X"), field("Absolute upper-left Y"));
    }
    static void clickAt(const QPoint& at) {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                 QString::number(at.y())});
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
    }
    QProcess openbox;
};

// "Show panel always on top" gives the main window new flags, so a new native window, each time
// it is toggled. Pause Text and Saved Recording Location, typed afterwards on the settings page
// and left with a click into the other field, are in config.ini, in both directions of the box.
TEST_F(ProgramUnderOpenbox, TheSettingsFieldsSaveAfterTheAlwaysOnTopBoxWasToggled) {
    const QByteArray partnerCode("SETTINGSONTOP2026");
    ToolProcess service(QStringLiteral("pandello-localservice"), freeAccount(partnerCode));
    const QString url =
        service.waitForLine(QStringLiteral("web service: ")).section(QLatin1Char(' '), 2);
    ASSERT_FALSE(url.isEmpty()) << service.output().toStdString();
    ProgramRun run(QStringLiteral("xcb"));
    prepareOnScreen(run, url, "PartnerAccessCode=" + partnerCode + "\n");
    run.start({});
    ASSERT_TRUE(run.waitForLine(QStringLiteral("Application::initialize: done")))
        << run.logLines().join('\n').toStdString();
    Window main;
    ASSERT_TRUE(waitUntil([&] {
        main = mainWindowOf(run.process);
        return !main.id.isEmpty();
    })) << windowsOf(run.process);
    // The settings button, the toolbar's second before a session, opens the settings page.
    const int withoutSettings = settledHeight(run.process);
    clickAt(originOf(main.id) + QPoint(39, 16));
    ASSERT_TRUE(waitUntil([&] { return settledHeight(run.process) > withoutSettings + 200; }))
        << withoutSettings << " -> " << heightOf(run.process);
    const QString settingsFile = run.configDir + QStringLiteral("/config.ini");
    const auto stored = [&](const char* key) {
        return QSettings(settingsFile, QSettings::IniFormat)
            .value(QStringLiteral("APPLICATION_SETTINGS/") + QLatin1String(key))
            .toString();
    };
    for (const bool onTop : {false, true}) {
        SCOPED_TRACE(onTop ? "back on top" : "no longer on top");
        // The box, then the main window mapped again with the state it asked for.
        clickAt(originOf(main.id) + QPoint(38, 182));
        ASSERT_TRUE(waitUntil([&] {
            main = mainWindowOf(run.process);
            return !main.id.isEmpty() &&
                   windowProperty(main.id, "_NET_WM_STATE").contains("_NET_WM_STATE_ABOVE") ==
                       onTop;
        })) << windowsOf(run.process);
        const QPoint origin = originOf(main.id);
        const QString pause = onTop ? QStringLiteral("Back in five") : QStringLiteral("Coffee");
        const QString folder = onTop ? QStringLiteral("/tmp/on-top") : QStringLiteral("/tmp/below");
        for (const auto& [field, text] :
             {std::make_pair(QPoint(125, 286), pause), std::make_pair(QPoint(116, 342), folder)}) {
            clickAt(origin + field);
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
            xdotool(
                {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), text});
        }
        // Back into Pause Text: Saved Recording Location is left too.
        clickAt(origin + QPoint(125, 286));
        EXPECT_TRUE(waitUntil(
            [&] { return stored("PAUSE_TEXT") == pause && stored("SAVED_REC_LOCATION") == folder; },
            30000))
            << "config.ini holds \"" << stored("PAUSE_TEXT").toStdString() << "\" and \""
            << stored("SAVED_REC_LOCATION").toStdString() << "\"";
        X11Client(QString()).grabScreen().save(
            QStringLiteral("/tmp/pandello-settings-on-top-%1.png").arg(onTop ? "on" : "off"));
    }
    EXPECT_EQ(run.terminate(), 0);
    EXPECT_TRUE(errorLines(run).isEmpty()) << errorLines(run).join('\n').toStdString();
}

} // namespace programtests
