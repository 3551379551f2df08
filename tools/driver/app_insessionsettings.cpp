// The in-session settings in the program's main window, in a home of its own: the creator's
// panel with both tabs (a plan with every feature), the joined participant's panel and its about
// box, and the Settings panel with the remote keyboard of a Linux presenter below it, whose
// captions may wrap in a language the window is changed into. Rendered to PNG files under
// /tmp.
#include "app/controller/applicationstate.h"
#include "app/controller/vesk.h"
#include "config/configurationmanager.h"
#include "config/viewerfeatures.h"
#include "model/participantsmanager.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/programshell.h"
#include "ui/session/panels/remotekeyboardpanel.h"
#include "ui/settings/insessionsettingspanels.h"
#include "ui/settings/veskinfodialog.h"

#include <QPushButton>
#include <QTabWidget>

#include <cstdio>

namespace {

void run() {
    QTemporaryDir home;
    QSharedPointer<MainWindow> window = drivershell::startProgramShell(home);
    QSharedPointer<Vesk> controller = Vesk::Instance();
    // The language lists show the language the windows are drawn in, as the program's show the
    // one it applied; the controller here applies none of its own.
    if (!drivershell::checkedLanguage().isEmpty())
        controller->getConfigurationManager().setAppSetting(
            ConfigurationManager::ApplicationSettings::ITEM_LANGUAGE, drivershell::checkedLanguage(),
            QString());
    controller->initializeTranslationData();
    UserFeatures& plan = *controller->getSessionSettings().getUserFeatures();
    plan.setFileTransferEnabled(true);
    plan.setWhiteboardEnabled(true);
    plan.setRecordingEnabled(true);
    plan.setChatEnabled(true);
    plan.setPointerEnabled(true);
    controller->setSessionCreatorForTests(true);
    ApplicationState::Instance()->setState(ApplicationState::Presenting);
    window->show();
    QSharedPointer<Panel> presenter = window->getPanel(Panel::PanelID::SessionSettings);
    QSharedPointer<Panel> viewer = window->getPanel(Panel::PanelID::ViewerSettings);
    std::printf("panel 16 %s\n", viewer && !viewer->canShowInMainWindow() ? "not offered to the creator" : "offered");
    if (!presenter || !viewer) {
        std::printf("the main window lacks an in-session settings panel\n");
        return;
    }
    window->updatePanelsDependencyAction(presenter);
    drivershell::runEventsFor(600);
    std::printf("panel 17 %s\n", presenter->isVisible() ? "shown" : "not shown");
    if (presenter->getWidget()) {
        drivershell::save(*window, "/tmp/pandello-session-settings-preferences.png");
        if (auto* tabs =
                presenter->getWidget()->findChild<QTabWidget*>(QStringLiteral("m_tabWidget")))
            tabs->setCurrentIndex(1);
        drivershell::runEventsFor(300);
        drivershell::save(*window, "/tmp/pandello-session-settings-features.png");
    }
    presenter->hidePanel();

    // The joined participant's page, on its own: this step joins no session.
    SessionSettingsViewerWidget page(QSharedPointer<Panel>(), nullptr);
    page.move(400, 300);
    page.show();
    drivershell::runEventsFor(400);
    drivershell::save(page, "/tmp/pandello-viewer-settings.png");
    if (auto* info = page.findChild<QPushButton*>(QStringLiteral("m_btnInfo")))
        info->click();
    drivershell::runEventsFor(300);
    std::printf("about box %s at %d,%d\n", page.infoDialog()->isVisible() ? "shown" : "hidden",
                page.infoDialog()->x(), page.infoDialog()->y());
    drivershell::saveOnDesktop(*page.infoDialog(), "/tmp/pandello-about-box.png");
    page.infoDialog()->hide();
    page.hide();

    // The creator handed the presenter role on to a Linux computer's user and holds control of
    // it: her Settings panel with the remote keyboard right under it, the window following the
    // keyboard when its captions wrap.
    controller->installSessionPanelServices();
    controller->setSessionRoleForTests(false, true);
    ApplicationState::Instance()->setState(ApplicationState::Viewing);
    controller->getSessionSettings().getViewerFeatures()->setRemoteKeysIsAllowed(true);
    const int bob = 3;
    controller->getSessionCommunicator().partyId = bob;
    auto own = QSharedPointer<ParticipantInfo>::create(bob, QStringLiteral("Bob"));
    own->remoteControlStatus = true;
    ParticipantsManager::participantsManager.addParticipant(own);
    // The panels follow the new role, as the controller has them follow a state change: the
    // session toolbar shows the viewer's buttons.
    window->getPanelsManager()->notifyUpdateParticipantList();
    if (QSharedPointer<Panel> toolbar = window->getPanel(Panel::PanelID::SessionToolbar))
        toolbar->showPanel();
    QSharedPointer<Panel> keyboard = window->getPanel(Panel::PanelID::RemoteKeyboard);
    presenter->showPanel();
    if (keyboard)
        keyboard->showPanel();
    if (auto* keys = keyboard ? dynamic_cast<RemoteKeyboardWidget*>(keyboard->getWidget()) : nullptr)
        keys->setRemotePlatform(QStringLiteral("l"));
    std::printf("panel 17 %s, panel 14 %s\n", presenter->isVisible() ? "shown" : "not shown",
                keyboard && keyboard->isVisible() ? "shown" : "not shown");
    drivershell::runEventsFor(drivershell::checking() ? 20 : 300);
    drivershell::save(*window, "/tmp/pandello-settings-and-remote-keyboard.png");
    if (keyboard)
        keyboard->hidePanel();
    presenter->hidePanel();
    ParticipantsManager::participantsManager.clear();
    controller->getSessionCommunicator().partyId = 0;
    controller->setSessionRoleForTests(false, false);

    ApplicationState::Instance()->setState(ApplicationState::NoSession);
    controller->stopCommunicatorThreads(true);
    controller.clear();
    window.clear();
    MainWindow::Delete();
    Vesk::Delete();
}

DriverStep step("94-insession-settings", run);

} // namespace
