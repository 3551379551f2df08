#pragma once

// The program's controller and main window in a home of the step's own, with the application
// settings page shown and a manually given proxy on a port where nothing listens, so that the
// page's red notice shows: what the settings steps draw, in one language or while it changes.

#include "app/controller/vesk.h"
#include "tests/support/catalogueservice.h"
#include "tests/support/fakewebservice.h"
#include "tests/support/loopback.h"
#include "tools/driver/programshell.h"
#include "ui/settings/settingspanel.h"
#include "ui/settings/settingswidget.h"
#include "ui/shell/messageprompt.h"

#include <QLabel>
#include <QSettings>

namespace drivershell {

class SettingsScene {
public:
    // The proxy of that kind (ProxyInfo's numbering) is stored before the controller starts.
    explicit SettingsScene(int proxyKind)
        : window(startProgramShell(home)), catalogue(web), controller(Vesk::Instance()) {
        using AP = ConfigurationManager::ApplicationSettings;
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
        store.setAppSetting(AP::ITEM_WEB_PROXY_TYPE, proxyKind, group);
        store.setAppSetting(AP::ITEM_WEB_PROXY_HOST, QStringLiteral("127.0.0.1"), group);
        store.setAppSetting(AP::ITEM_WEB_PROXY_PORT,
                            QString::number(closedLoopbackPort().getPort()), group);
        // The web service is reached through the stored proxy, which does not answer: the
        // question that follows is left unanswered, as a user closing it would.
        MessagePrompt::setDialogHook([](QDialog& dialog) { dialog.reject(); });
        drivershell::storeMadeInLanguage(*controller);
        controller->initialize();
        window->show();
        panel = window->getPanel(Panel::PanelID::Settings);
        if (!panel)
            return;
        runEventsFor(1500);
        window->updatePanelsDependencyAction(panel);
        page = qobject_cast<SettingsWidget*>(panel->getWidget());
        notice = window->findChild<QLabel*>(QStringLiteral("m_lblErrManual"));
    }
    ~SettingsScene() {
        MessagePrompt::setDialogHook({});
        controller->stopCommunicatorThreads(true);
        controller.clear();
        panel.clear();
        window.clear();
        MainWindow::Delete();
        Vesk::Delete();
    }

    // Serves events until the proxy test has failed and its notice shows. The bound only
    // matters when it never does: many drivers at once on a loaded machine took more than five
    // seconds for it.
    bool noticeShown() {
        return notice && serveUntil([this] { return notice->isVisible(); }, 60000);
    }

    QTemporaryDir home;
    QSharedPointer<MainWindow> window;
    FakeWebService web;
    CatalogueService catalogue;
    QSharedPointer<Vesk> controller;
    QSharedPointer<Panel> panel;
    // Null when the main window shows no settings page.
    SettingsWidget* page = nullptr;
    QLabel* notice = nullptr;
};

} // namespace drivershell
