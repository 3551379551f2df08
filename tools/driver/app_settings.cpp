// The application settings page in the program's main window, in a home of its own: first with
// a manually given proxy on a port where nothing listens (the notice shows), then with the
// automatic choice picked from the source list. Both rendered to PNG files under /tmp.
#include "app/controller/vesk.h"
#include "tests/support/catalogueservice.h"
#include "tests/support/fakewebservice.h"
#include "tests/support/loopback.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/programshell.h"
#include "ui/settings/settingspanel.h"
#include "ui/settings/settingswidget.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/qcustomcombobox.h"

#include <QLabel>
#include <QListWidget>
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
    store.setAppSetting(AP::ITEM_WEB_PROXY_TYPE, 4, group);
    store.setAppSetting(AP::ITEM_WEB_PROXY_HOST, QStringLiteral("127.0.0.1"), group);
    store.setAppSetting(AP::ITEM_WEB_PROXY_PORT,
                        QString::number(closedLoopbackPort().getPort()), group);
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
    // The language list shows the language the page is drawn in. The stored one stays English:
    // applied by the controller, it would install translations the driver's check cannot take
    // away to read the English texts.
    auto* page = qobject_cast<SettingsWidget*>(panel->getWidget());
    if (page && !drivershell::driverLanguage().isEmpty())
        page->updateLanguageIndex(page->findLanguageIndex(drivershell::driverLanguage()));
    auto* notice = window->findChild<QLabel*>(QStringLiteral("m_lblErrManual"));
    for (int i = 0; i < 50 && notice && notice->isHidden(); ++i)
        drivershell::runEventsFor(100);
    drivershell::runEventsFor(300);
    std::printf("notice %s\n", notice && notice->isVisible() ? "shown" : "hidden");
    drivershell::save(*window, "/tmp/pandello-settings-manual.png");

    if (auto* sources = window->findChild<QCustomComboBox*>(QStringLiteral("m_comboProxySource")))
        emit sources->listWidget()->itemClicked(sources->listWidget()->item(0));
    drivershell::runEventsFor(500);
    drivershell::save(*window, "/tmp/pandello-settings-automatic.png");

    MessagePrompt::setDialogHook({});
    controller->stopCommunicatorThreads(true);
    controller.clear();
    window.clear();
    MainWindow::Delete();
    Vesk::Delete();
}

DriverStep step("92-app-settings", run);

} // namespace
