// Every window the demonstration driver draws, drawn in each offered language, English among them:
// no text on show is still the English source of a text that the language's file translates, and
// no text looked up is missing from the files; no label's text is cut (at its edge, or wrapped
// past its height) where its English text fits; no label whose English text fits its form's place
// stands elsewhere, in another size or a smaller font; nothing drawn over a label (a control, a
// group box's title or frame, a pop-up window) covers its text, no text runs past the edge of its
// window or of a frame it stands in, and no box's shown text or group title is cut. The same once
// more with every window made in another language and turned into this one while it is open, as
// a user changes the language: nothing cut, covered, moved, past an edge or left untranslated
// there either, and each window shows the texts the window made in the language shows. The driver
// looks each window over instead of saving its picture and prints what it finds and what each
// window shows (tools/driver/windowcheck.h).
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

namespace {

const QString kLanguageDir = QStringLiteral(PANDELLO_SOURCE_ROOT "resources/languages/");

// The driver's steps that draw windows, each with the number of windows it draws: the viewer
// window, the main window and its pages, panels, dialogs and tray menus, the session's views, the
// voice and whiteboard views, the file transfer and the settings. The languages step is left out:
// it applies a language of its own. A step draws as many in this sequence as it does alone: what
// an earlier step leaves behind must not keep a later one from drawing.
struct WindowStep {
    const char* name;
    int windows;
};
const std::vector<WindowStep> kWindowSteps = {
    {"60-viewer-window", 8},
    {"61-viewer-window-states", 2},
    {"82-whiteboard-toolbar", 6},
    {"83-whiteboard-panel", 2},
    {"84-whiteboard-text", 2},
    {"90-app-windows", 3},
    {"91-app-account-pages", 5},
    {"91-app-join-pages", 3},
    {"91-app-session-windows", 7},
    {"91-app-standard-boxes", 2},
    {"91-app-start-pages", 7},
    {"91-app-start-parameters", 2},
    {"91-webservice-dialogs", 4},
    {"92-app-handover", 4},
    {"92-app-scheduler", 4},
    {"92-app-scheduler-editor", 1},
    {"92-app-session-lifecycle", 5},
    {"92-app-settings", 2},
    {"92-session-controls", 9},
    {"92-session-participants", 2},
    {"92-shell-tray-and-inputs", 6},
    {"93-participant-actions", 8},
    {"93-app-scheduler-invitation", 1},
    {"93-voice-dialogs", 6},
    {"93-voice-join-telco", 5},
    {"93-voice-panel", 2},
    {"94-file-transfer", 2},
    {"94-insession-settings", 5},
};

QStringList stepNames() {
    QStringList names;
    for (const WindowStep& step : kWindowSteps)
        names << QString::fromLatin1(step.name);
    return names;
}

// The codes the language menu offers, in list order.
QStringList offeredLanguages() {
    QStringList codes;
    QFile file(kLanguageDir + QStringLiteral("Languages.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return codes;
    QXmlStreamReader xml(&file);
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && ++depth == 2)
            codes << xml.name().toString();
        else if (xml.isEndElement())
            --depth;
    }
    return codes;
}

// One driver run per language, several at once: the drivers mostly wait for their windows to
// lay out and their fake services to answer.
constexpr int kAtOnce = 8;

struct LanguageRun {
    QString code;
    // The language the windows are made in before they turn into `code`; empty for none.
    QString from;
    std::unique_ptr<QProcess> driver;
    QString outputFile;

    QString name() const { return from.isEmpty() ? code : from + QStringLiteral("-to-") + code; }
};

void startDriver(LanguageRun& run, const QString& folder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Drawn offscreen, in this process's own language and home.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("PANDELLO_DRIVER_LANGUAGE"), run.code);
    environment.insert(QStringLiteral("PANDELLO_DRIVER_CHECK"),
                       kLanguageDir + QStringLiteral("vesk_") + run.code + QStringLiteral(".ts"));
    if (!run.from.isEmpty())
        environment.insert(QStringLiteral("PANDELLO_DRIVER_CHANGE_FROM"), run.from);
    run.driver = std::make_unique<QProcess>();
    run.driver->setProcessEnvironment(environment);
    // Into files: a full pipe would hold a driver up while the test waits for another.
    run.outputFile = folder + QStringLiteral("/") + run.name() + QStringLiteral(".out");
    run.driver->setStandardOutputFile(run.outputFile);
    run.driver->setStandardErrorFile(folder + QStringLiteral("/") + run.name() +
                                     QStringLiteral(".err"));
    run.driver->start(QStringLiteral(PANDELLO_DRIVER), stepNames());
}

// What one language's run found, or why it could not look; what its windows show, into `shown`.
QStringList findingsOf(LanguageRun& run, const QString& folder, QStringList& shown) {
    if (!run.driver->waitForStarted(60000))
        return {QStringLiteral("the driver did not start: ") + run.driver->errorString()};
    if (!run.driver->waitForFinished(600000))
        return {QStringLiteral("the driver did not end")};
    QFile file(run.outputFile);
    file.open(QIODevice::ReadOnly);
    const QString output = QString::fromUtf8(file.readAll());
    QStringList findings;
    if (run.driver->exitStatus() != QProcess::NormalExit || run.driver->exitCode() != 0) {
        QFile errors(folder + QStringLiteral("/") + run.name() + QStringLiteral(".err"));
        errors.open(QIODevice::ReadOnly);
        findings << QStringLiteral("the driver ended with %1: %2")
                        .arg(run.driver->exitCode())
                        .arg(QString::fromUtf8(errors.readAll().right(2000)));
    }
    // The windows each step checked: the driver names a step ("== name") before it runs it.
    QMap<QString, int> checked;
    QString step;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("check: ")))
            findings << line;
        else if (line.startsWith(QLatin1String("shows: ")))
            shown << line.mid(7);
        else if (line.startsWith(QLatin1String("== "))) {
            step = line.mid(3).trimmed();
            checked.insert(step, 0);
        } else if (line.startsWith(QLatin1String("checked ")))
            ++checked[step];
    }
    for (const WindowStep& expected : kWindowSteps) {
        const QString name = QString::fromLatin1(expected.name);
        if (!checked.contains(name))
            findings << QStringLiteral("the step %1 did not run").arg(name);
        else if (checked.value(name) != expected.windows)
            findings << QStringLiteral("the step %1 checked %2 windows, %3 when it runs alone")
                            .arg(name)
                            .arg(checked.value(name))
                            .arg(expected.windows);
    }
    return findings;
}

// Copies a run's output and error files under /tmp; the first of them, or why none was kept.
QString keepOutput(const LanguageRun& run, const QString& folder) {
    QString first;
    for (const QString& suffix : {QStringLiteral(".out"), QStringLiteral(".err")}) {
        const QString kept =
            QStringLiteral("/tmp/pandello-windowlanguages-") + run.name() + suffix;
        QFile::remove(kept);
        if (QFile::copy(folder + QLatin1Char('/') + run.name() + suffix, kept) && first.isEmpty())
            first = kept;
    }
    return first.isEmpty() ? QStringLiteral("none kept") : first;
}

TEST(WindowLanguages, NoWindowShowsEnglishOrACutCoveredOrMovedTextInAnyOfferedLanguage) {
    // English too: its texts are the ones the forms' places are made for.
    const QStringList codes = offeredLanguages();
    ASSERT_TRUE(codes.contains(QStringLiteral("en")));
    ASSERT_GT(codes.size(), 1);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Each language as made in it, then as changed into from the next in the list (right to left
    // into left to right, and back, among them).
    std::vector<LanguageRun> runs(size_t(2 * codes.size()));
    for (int i = 0; i < codes.size(); ++i) {
        runs[size_t(2 * i)].code = codes[i];
        runs[size_t(2 * i + 1)].code = codes[i];
        runs[size_t(2 * i + 1)].from = codes[(i + 1) % codes.size()];
    }
    for (size_t i = 0; i < runs.size() && i < size_t(kAtOnce); ++i)
        startDriver(runs[i], folder.path());
    // What the window made in each language shows, to compare with the window turned into it.
    QStringList madeIn;
    for (size_t i = 0; i < runs.size(); ++i) {
        QStringList shown;
        QStringList findings = findingsOf(runs[i], folder.path(), shown);
        // The next run starts as this one ends.
        if (i + kAtOnce < runs.size())
            startDriver(runs[i + kAtOnce], folder.path());
        if (runs[i].from.isEmpty()) {
            madeIn = shown;
        } else {
            for (const QString& text : madeIn)
                if (!shown.contains(text))
                    findings << QStringLiteral("made in it, not after the change: ") + text;
            for (const QString& text : shown)
                if (!madeIn.contains(text))
                    findings << QStringLiteral("after the change, not made in it: ") + text;
        }
        // A failing run's whole output outlives the test's folder: what the driver handled, and
        // in which order, is what tells a wrong window from a look taken too early.
        QString kept;
        if (!findings.isEmpty())
            kept = keepOutput(runs[i], folder.path());
        EXPECT_TRUE(findings.isEmpty())
            << findings.size() << " findings in " << runs[i].name().toStdString() << ":\n"
            << findings.join(QLatin1Char('\n')).toStdString() << "\nthe driver's output: "
            << kept.toStdString();
    }
}

} // namespace
