// Every window the demonstration driver draws, drawn in each offered language: no text on show is
// still the English source of a text that the language's file translates, and no label's text is
// cut (at its edge, or wrapped past its height) where its English text fits. The driver looks each
// window over instead of saving its picture and prints what it finds (tools/driver/windowcheck.h).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

const QString kLanguageDir = QStringLiteral(PANDELLO_SOURCE_DIR "/resources/languages/");

// The driver's steps that draw windows: the viewer window, the main window and its pages, panels,
// dialogs and tray menus, the session's views, the voice and whiteboard views, the file transfer
// and the settings. The languages step is left out: it applies a language of its own.
const QStringList kWindowSteps = {
    QStringLiteral("60-viewer-window"),      QStringLiteral("61-viewer-window-states"),
    QStringLiteral("82-whiteboard-toolbar"), QStringLiteral("83-whiteboard-panel"),
    QStringLiteral("84-whiteboard-text"),    QStringLiteral("90-app-windows"),
    QStringLiteral("91-app-account-pages"),  QStringLiteral("91-app-join-pages"),
    QStringLiteral("91-app-session-windows"), QStringLiteral("91-app-standard-boxes"),
    QStringLiteral("91-app-start-pages"),
    QStringLiteral("91-app-start-parameters"), QStringLiteral("91-webservice-dialogs"),
    QStringLiteral("92-app-handover"),
    QStringLiteral("92-app-scheduler"),      QStringLiteral("92-app-session-lifecycle"),
    QStringLiteral("92-app-settings"),       QStringLiteral("92-session-controls"),
    QStringLiteral("92-session-participants"), QStringLiteral("92-shell-tray-and-inputs"),
    QStringLiteral("93-participant-actions"),
    QStringLiteral("93-app-scheduler-invitation"), QStringLiteral("93-voice-dialogs"),
    QStringLiteral("93-voice-join-telco"),   QStringLiteral("93-voice-panel"),
    QStringLiteral("94-file-transfer"),      QStringLiteral("94-insession-settings"),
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

std::vector<std::string> checkedLanguages() {
    std::vector<std::string> codes;
    for (const QString& code : offeredLanguages())
        if (code != QLatin1String("en"))
            codes.push_back(code.toStdString());
    return codes;
}

// English is the source: every other offered language is checked.
TEST(WindowLanguagesTable, HoldsEveryOfferedLanguageButEnglish) {
    EXPECT_EQ(checkedLanguages().size(), 34u);
}

class WindowLanguages : public ::testing::TestWithParam<std::string> {};

TEST_P(WindowLanguages, NoWindowShowsEnglishOrACutLabel) {
    const QString code = QString::fromStdString(GetParam());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Drawn offscreen, in this process's own language and home.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("PANDELLO_DRIVER_LANGUAGE"), code);
    environment.insert(QStringLiteral("PANDELLO_DRIVER_CHECK"),
                       kLanguageDir + QStringLiteral("vesk_") + code + QStringLiteral(".ts"));
    QProcess driver;
    driver.setProcessEnvironment(environment);
    driver.setProcessChannelMode(QProcess::SeparateChannels);
    driver.start(QCoreApplication::applicationDirPath() + QStringLiteral("/pandello-driver"),
                 kWindowSteps);
    ASSERT_TRUE(driver.waitForStarted(30000)) << driver.errorString().toStdString();
    ASSERT_TRUE(driver.waitForFinished(900000)) << "the driver did not end";
    const QString output = QString::fromUtf8(driver.readAllStandardOutput());
    EXPECT_EQ(driver.exitCode(), 0) << driver.readAllStandardError().toStdString();
    QStringList findings;
    int checked = 0;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("check: ")))
            findings << line;
        checked += line.startsWith(QLatin1String("checked "));
    }
    EXPECT_GT(checked, 40) << output.toStdString();
    EXPECT_TRUE(findings.isEmpty()) << findings.size() << " findings in " << code.toStdString()
                                    << ":\n"
                                    << findings.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Offered, WindowLanguages, ::testing::ValuesIn(checkedLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

} // namespace
