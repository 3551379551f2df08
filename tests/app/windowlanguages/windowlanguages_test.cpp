// Every window the demonstration driver draws, drawn in each offered language: no text on show is
// still the English source of a text that the language's file translates, and no label's text is
// cut (at its edge, or wrapped past its height) where its English text fits. The driver looks each
// window over instead of saving its picture and prints what it finds (tools/driver/windowcheck.h).
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

namespace {

const QString kLanguageDir = QStringLiteral(PANDELLO_SOURCE_ROOT "resources/languages/");

// The driver's steps that draw windows: the viewer window, the main window and its pages, panels,
// dialogs and tray menus, the session's views, the voice and whiteboard views, the file transfer
// and the settings. The languages step is left out: it applies a language of its own.
const QStringList kWindowSteps = {
    QStringLiteral("60-viewer-window"),        QStringLiteral("61-viewer-window-states"),
    QStringLiteral("82-whiteboard-toolbar"),   QStringLiteral("83-whiteboard-panel"),
    QStringLiteral("84-whiteboard-text"),      QStringLiteral("90-app-windows"),
    QStringLiteral("91-app-account-pages"),    QStringLiteral("91-app-join-pages"),
    QStringLiteral("91-app-session-windows"),  QStringLiteral("91-app-standard-boxes"),
    QStringLiteral("91-app-start-pages"),      QStringLiteral("91-app-start-parameters"),
    QStringLiteral("91-webservice-dialogs"),   QStringLiteral("92-app-handover"),
    QStringLiteral("92-app-scheduler"),        QStringLiteral("92-app-session-lifecycle"),
    QStringLiteral("92-app-settings"),         QStringLiteral("92-session-controls"),
    QStringLiteral("92-session-participants"), QStringLiteral("92-shell-tray-and-inputs"),
    QStringLiteral("93-participant-actions"),  QStringLiteral("93-app-scheduler-invitation"),
    QStringLiteral("93-voice-dialogs"),        QStringLiteral("93-voice-join-telco"),
    QStringLiteral("93-voice-panel"),          QStringLiteral("94-file-transfer"),
    QStringLiteral("94-insession-settings"),
};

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
    std::unique_ptr<QProcess> driver;
    QString outputFile;
};

void startDriver(LanguageRun& run, const QString& folder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Drawn offscreen, in this process's own language and home.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("PANDELLO_DRIVER_LANGUAGE"), run.code);
    environment.insert(QStringLiteral("PANDELLO_DRIVER_CHECK"),
                       kLanguageDir + QStringLiteral("vesk_") + run.code + QStringLiteral(".ts"));
    run.driver = std::make_unique<QProcess>();
    run.driver->setProcessEnvironment(environment);
    // Into files: a full pipe would hold a driver up while the test waits for another.
    run.outputFile = folder + QStringLiteral("/") + run.code + QStringLiteral(".out");
    run.driver->setStandardOutputFile(run.outputFile);
    run.driver->setStandardErrorFile(folder + QStringLiteral("/") + run.code +
                                     QStringLiteral(".err"));
    run.driver->start(QStringLiteral(PANDELLO_DRIVER), kWindowSteps);
}

// What one language's run found, or why it could not look.
QStringList findingsOf(LanguageRun& run, const QString& folder) {
    if (!run.driver->waitForStarted(60000))
        return {QStringLiteral("the driver did not start: ") + run.driver->errorString()};
    if (!run.driver->waitForFinished(600000))
        return {QStringLiteral("the driver did not end")};
    QFile file(run.outputFile);
    file.open(QIODevice::ReadOnly);
    const QString output = QString::fromUtf8(file.readAll());
    QStringList findings;
    if (run.driver->exitStatus() != QProcess::NormalExit || run.driver->exitCode() != 0) {
        QFile errors(folder + QStringLiteral("/") + run.code + QStringLiteral(".err"));
        errors.open(QIODevice::ReadOnly);
        findings << QStringLiteral("the driver ended with %1: %2")
                        .arg(run.driver->exitCode())
                        .arg(QString::fromUtf8(errors.readAll().right(2000)));
    }
    int checked = 0;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("check: ")))
            findings << line;
        checked += line.startsWith(QLatin1String("checked "));
    }
    // Every window step drew its windows.
    if (checked <= 90)
        findings << QStringLiteral("only %1 windows were checked").arg(checked);
    return findings;
}

TEST(WindowLanguages, NoWindowShowsEnglishOrACutLabelInAnyOfferedLanguage) {
    QStringList codes = offeredLanguages();
    codes.removeAll(QStringLiteral("en"));
    // English is the source: the other offered languages are checked.
    ASSERT_FALSE(codes.isEmpty());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::vector<LanguageRun> runs(size_t(codes.size()));
    for (int i = 0; i < codes.size(); ++i)
        runs[size_t(i)].code = codes[i];
    for (size_t i = 0; i < runs.size() && i < size_t(kAtOnce); ++i)
        startDriver(runs[i], folder.path());
    for (size_t i = 0; i < runs.size(); ++i) {
        const QStringList findings = findingsOf(runs[i], folder.path());
        // The next language starts as this one ends.
        if (i + kAtOnce < runs.size())
            startDriver(runs[i + kAtOnce], folder.path());
        EXPECT_TRUE(findings.isEmpty())
            << findings.size() << " findings in " << runs[i].code.toStdString() << ":\n"
            << findings.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
