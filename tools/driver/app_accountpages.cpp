// Renders the account views to PNG files under /tmp, with the account panel (2) and the profile
// manager (4) registered in the program's main window as the tests have them: the account panel
// with its failure line, the sign-up dialog with a message, and the profile manager's list, its
// preferences tab and its features tab.
#include "app/controller/vesk.h"
#include "config/permissions.h"
#include "config/profile.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"
#include "tools/driver/programshell.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/mainwindow.h"
#include "ui/start/account/accountinformationpanel.h"
#include "ui/start/account/accountinformationwidget.h"
#include "ui/start/account/accountregistrationdialog.h"
#include "ui/start/account/profilemanagerpanel.h"
#include "ui/start/account/profilemanagerwidget.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

void run() {
    QTemporaryDir home;
    QSharedPointer<MainWindow> window = drivershell::startProgramShell(home);
    QSharedPointer<Vesk> controller = Vesk::Instance();
    controller->installSessionPanelServices();
    controller->setAccount(QStringLiteral("anna.berg@example.org"),
                           QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    controller->setDisplayName(QStringLiteral("Anna Berg"));
    ConfigurationManager& store = controller->getConfigurationManager();
    // The stored account, which the account panel's form starts from.
    store.setAccountUsername(QStringLiteral("anna.berg@example.org"));
    store.setAccountDisplayName(QStringLiteral("Anna Berg"));
    std::array<bool, Permissions::FEATURE_COUNT> all;
    all.fill(true);
    store.setPermissionsForTests(Permissions(all));
    store.createNewProfile(Profile::getStandardName(), true);
    for (const auto& [id, name] :
         {std::make_pair(17, "Customer workshop"), std::make_pair(23, "Board meeting"),
          std::make_pair(31, "Support hotline")}) {
        Profile profile;
        profile.setID(id);
        profile.setName(QString::fromLatin1(name));
        store.insertProfile(profile);
    }
    store.setDefaultProfile(23);

    auto account = QSharedPointer<AccountInformationPanel>::create();
    auto profiles = QSharedPointer<ProfileManagerPanel>::create();
    // Not among the main window's own panels in this program: registered here.
    window->registerPanel(account);
    window->registerPanel(profiles);
    window->show();

    account->createWidget(window->centralWidget());
    account->setShowErrorMessage(true);
    account->showPanel();
    drivershell::runEventsFor(600);
    drivershell::save(*window, "/tmp/pandello-account-information.png");
    account->hidePanel();
    drivershell::runEventsFor(400);

    profiles->showPanel();
    drivershell::runEventsFor(600);
    drivershell::save(*window, "/tmp/pandello-profile-manager-list.png");
    if (ProfileManagerWidget* manager = profiles->managerWidget()) {
        manager->profileList()->setCurrentRow(1);
        manager->onBtnEditProfile(false);
        drivershell::runEventsFor(600);
        drivershell::save(*window, "/tmp/pandello-profile-manager-preferences.png");
        if (auto* tabs = manager->findChild<QTabWidget*>(QStringLiteral("m_tabWidget")))
            tabs->setCurrentIndex(1);
        drivershell::runEventsFor(400);
        drivershell::save(*window, "/tmp/pandello-profile-manager-features.png");
        manager->onBtnCancelProfileEdit();
    }
    profiles->hidePanel();
    drivershell::runEventsFor(400);

    AccountRegistrationDialog dialog(nullptr);
    dialog.showAccountRegistrationDlg();
    // This account may not register others, which refuses the form without showing it: shown
    // here as an account that may sees it.
    dialog.show();
    for (const auto& [name, text] :
         {std::make_pair("m_lineFirstName", "Anna"), std::make_pair("m_lineLastName", "Berg"),
          std::make_pair("m_lineEmail", "anna.berg@example")}) {
        if (auto* edit = dialog.findChild<QCustomLineEdit*>(QLatin1String(name)))
            edit->setText(QString::fromLatin1(text));
    }
    dialog.onBtnOkClicked();
    drivershell::runEventsFor(400);
    drivershell::save(dialog, "/tmp/pandello-account-signup.png");
    dialog.hide();

    account.clear();
    profiles.clear();
    controller.clear();
    window.clear();
    MainWindow::Delete();
    Vesk::Delete();
}

DriverStep step("91-app-account-pages", run);

} // namespace
