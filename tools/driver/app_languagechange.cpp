// The application settings page while the user changes its language on it, with a manually given
// proxy on a port where nothing listens, so that the red notice shows, and the kind "No Proxy":
// one language after the other, left to right and right to left, each drawn to a PNG file under
// /tmp. What the page shows after a change must be what it shows when it is made in that language.
#include "app/controller/vesk.h"
#include "tests/support/catalogueservice.h"
#include "tests/support/fakewebservice.h"
#include "tests/support/loopback.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/programshell.h"
#include "ui/settings/settingspanel.h"
#include "ui/settings/settingswidget.h"
#include "ui/shell/messageprompt.h"

#include <QLabel>
#include <QSettings>

#include <cstdio>

namespace {

using AP = ConfigurationManager::ApplicationSettings;

void run() {
    QTemporaryDir home;
    QSharedPointer<MainWindow> window = drivershell::startProgramShell(home);
    FakeWebService web;
    CatalogueService catalogue{web};
    QSharedPointer<Vesk> controller = Vesk::Instance();
    ConfigurationManager& store = controller->getConfigurationManager();
    {
        QSettings file(store.getSettingsFilePath(), QSettings::IniFormat);
        file.setValue(QStringLiteral("AddressOfWebDb"), web.url());
        file.setValue(QStringLiteral("AddressOfWebDb2"), web.url());
        file.setValue(QStringLiteral("AddressOfUpdates"), web.address(QString()));
        file.setValue(QStringLiteral("APPLICATION_SETTINGS/LANGUAGE"), QStringLiteral("en"));
    }
    const QString group = AP::GROUP_LAST_CONFIG_SETTINGS;
    store.setAppSetting(AP::ITEM_WEB_PROXY_SOURCE, 3, group);
    store.setAppSetting(AP::ITEM_WEB_PROXY_TYPE, 0, group);
    store.setAppSetting(AP::ITEM_WEB_PROXY_HOST, QStringLiteral("127.0.0.1"), group);
    store.setAppSetting(AP::ITEM_WEB_PROXY_PORT, QString::number(closedLoopbackPort().getPort()),
                        group);
    // The web service is reached through the stored proxy, which does not answer: the question
    // that follows is left unanswered, as a user closing it would.
    MessagePrompt::setDialogHook([](QDialog& dialog) { dialog.reject(); });
    controller->initialize();
    window->show();
    QSharedPointer<Panel> panel = window->getPanel(Panel::PanelID::Settings);
    if (!panel) {
        std::printf("the main window has no settings panel\n");
        return;
    }
    drivershell::runEventsFor(1500);
    window->updatePanelsDependencyAction(panel);
    auto* page = qobject_cast<SettingsWidget*>(panel->getWidget());
    auto* notice = window->findChild<QLabel*>(QStringLiteral("m_lblErrManual"));
    if (!page || !notice) {
        std::printf("the settings page is not shown\n");
        return;
    }
    drivershell::serveUntil([notice] { return notice->isVisible(); }, 5000);
    std::printf("notice %s\n", notice->isVisible() ? "shown" : "hidden");

    // Chosen on the page, as a user would, each drawn once its windows have answered the change.
    const char* const languages[] = {"el", "ar", "el", "bs", "ar", "mt", "et", "ar", "en"};
    int n = 0;
    for (const char* code : languages) {
        page->onMenuLanguage(page->findLanguageIndex(QString::fromLatin1(code)));
        drivershell::runEventsFor(500);
        const QByteArray picture = QStringLiteral("/tmp/pandello-settings-change-%1-%2.png")
                                       .arg(++n)
                                       .arg(QLatin1String(code))
                                       .toLatin1();
        drivershell::save(*window, picture.constData());
    }

    MessagePrompt::setDialogHook({});
    controller->stopCommunicatorThreads(true);
    controller.clear();
    window.clear();
    MainWindow::Delete();
    Vesk::Delete();
}

DriverStep step("92-language-change-settings", run);

} // namespace
