/*
 * Builds a shown main window with the account panel and the profile manager panel registered, on a
 * ConfigurationManager whose profile-list callbacks record requests into the fixture's lists
 * instead of acting on them. SetUp wires the callbacks into the store before installing the
 * MainWindow hook that hands the window this store, then creates the window, registers both panels
 * and installs a message-box answerer. TearDown undoes this in reverse order: the hooks are
 * cleared before the store is destroyed, so the hook can never return a pointer to a deleted
 * store.
 */
#pragma once

// The account panel (2) and the profile manager (4) registered in a main window, on a settings
// store of their own in a temporary home whose profile requests are recorded.
#include "config/configurationmanager.h"
#include "config/profile.h"
#include "tests/config/configtestsupport.h"
#include "tests/support/logcapture.h"
#include "tests/support/serveevents.h"
#include "tests/ui/start/startpagestesting.h"
#include "ui/shell/mainwindow.h"
#include "ui/start/account/accountinformationpanel.h"
#include "ui/start/account/profilemanagerpanel.h"
#include "ui/start/account/profilemanagerwidget.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

class AccountFixture : public ::testing::Test {
protected:
    void SetUp() override {
        store = std::make_unique<ConfigurationManager>();
        ConfigurationManager::ProfileListCallbacks calls;
        // Only counted, so tests can check how many profile reloads were asked for and when.
        calls.requestLoadProfiles = [this] { ++loadRequests; };
        calls.requestSaveProfile = [this](const QSharedPointer<Profile>& profile) {
            // Each save is recorded as name, colon, id; a profile "Home" with id 3 becomes
            // "Home:3".
            saves << profile->getName() + QStringLiteral(":") + QString::number(profile->getID());
        };
        calls.requestDeleteProfile = [this](int id) { deletes << id; };
        calls.notifyPanelsProfileListChanged = [] {
            MainWindow::Instance()->getPanelsManager()->notifyPanelsProfileListChanged();
        };
        calls.updateProfileManagerList = [this] {
            // The profile manager panel may not have built its widget yet; then there is no list
            // to refresh.
            if (auto* manager = profiles->managerWidget())
                manager->updateProfileList();
        };
        // Every store prompt is recorded by its text and answered with false.
        calls.prompt = [this](const QString& text, ConfigurationManager::MessageIcon, bool) {
            storePrompts << text;
            return false;
        };
        calls.panelId = [](const QSharedPointer<Panel>& panel) {
            return static_cast<int>(panel->getID());
        };
        calls.hideAllPanels = [] { MainWindow::Instance()->hideAllPanels(); };
        calls.showPanel = [](const QSharedPointer<Panel>& panel) { panel->showPanel(); };
        calls.isPanelVisible = [](const QSharedPointer<Panel>& panel) {
            return panel->isVisible();
        };
        calls.setSignInFailed = [](const QSharedPointer<Panel>& panel) {
            // Only the account panel can show a sign-in error; for any other panel the cast yields
            // null and nothing happens.
            if (auto account = panel.objectCast<AccountInformationPanel>())
                account->setShowErrorMessage(true);
        };
        store->setProfileListCallbacks(calls);
        MainWindow::Hooks hooks;
        hooks.settingsStore = [this] { return store.get(); };
        MainWindow::setHooks(hooks);
        window = MainWindow::Instance();
        window->initMainWindow();
        account = QSharedPointer<AccountInformationPanel>::create();
        profiles = QSharedPointer<ProfileManagerPanel>::create();
        // Not among the main window's own panels in this program: registered as the driver does.
        window->registerPanel(account);
        window->registerPanel(profiles);
        // Each box sent through MessagePrompt is recorded by text and title and gets the fixture's
        // answer, which a test may change before triggering a box.
        MessagePrompt::setAnswerer([this](QMessageBox& box) {
            boxes << box.text();
            boxTitles << box.windowTitle();
            return answer;
        });
        window->show();
    }
    void TearDown() override {
        MessagePrompt::setAnswerer({});
        account.clear();
        profiles.clear();
        window.clear();
        MainWindow::Delete();
        MainWindow::setHooks({});
        store.reset();
    }

    // Profiles by name; "*" before a name marks the standard one (id 0 unless given).
    void loadProfiles(const QList<std::pair<QString, int>>& named) {
        // The pair is taken by value, so removing the asterisk changes the copy, not the caller's
        // list. {"*Main", 0} yields a standard profile "Main" with id 0; {"Work", 2} yields a
        // non-standard "Work" with id 2.
        for (auto [name, id] : named) {
            Profile profile;
            const bool standard = name.startsWith('*');
            profile.setIsStandard(standard);
            profile.setID(id);
            profile.setName(name.remove('*'));
            store->insertProfile(profile);
        }
    }
    QVariant stored(const QString& key) {
        // Reads the INI file in the temporary home on each call, so the result is what is on disk
        // rather than what the store holds in memory.
        QSettings settings(home.settingsFile(), QSettings::IniFormat);
        return settings.value(key);
    }
    template <typename T> T* child(QObject* parent, const char* name) {
        T* found = parent ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
        // A missing child is a non-fatal failure that names the object, so the test goes on and
        // reports every missing widget.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TempHome home;
    RecordingHost host;
    LogCapture log;
    std::unique_ptr<ConfigurationManager> store;
    int loadRequests = 0;
    QStringList saves;
    QList<int> deletes;
    QStringList storePrompts;
    QStringList boxes;
    QStringList boxTitles;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QSharedPointer<MainWindow> window;
    QSharedPointer<AccountInformationPanel> account;
    QSharedPointer<ProfileManagerPanel> profiles;
};
