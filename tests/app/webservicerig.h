#pragma once

// The program's controller with its web-service thread against the fake web service, in a home
// of the test's own: the two addresses in the settings, the pool in the connections folder, the
// proxy connections made and the thread started.

#include "app/application/application.h"
#include "app/controller/vesk.h"
#include "net/proxy/proxymanager.h"
#include "resources/resources.h"
#include "tests/config/configtestsupport.h"
#include "tests/support/fakewebservice.h"
#include "ui/shell/mainwindow.h"

#include <QSettings>
#include <QSize>
#include <gtest/gtest.h>

#include <memory>

// The controller as the web-service client's host, every question passed on to it; a test derives
// from it to look at the outcomes on their way to the controller's routing.
class ControllerHost : public ICommThreadHost {
public:
    explicit ControllerHost(Vesk& controller) : controller(controller) {}
    bool findConnection(QSharedPointer<ProxyInfo> c, const QString& url,
                        ConfigurationsPool::Walk& walk) override {
        return controller.findConnection(c, url, walk);
    }
    bool isExiting() const override { return controller.isExiting(); }
    void requestAccount(QString& user, QString& password) override {
        controller.requestAccount(user, password);
    }
    void onCommThreadWebResponse(QSharedPointer<SessionRequest> request, int code) override {
        controller.onCommThreadWebResponse(request, code);
    }
    QString accountInUse() override { return controller.accountInUse(); }
    bool usesFreeAccount() override { return controller.usesFreeAccount(); }
    QString currentScreenName() override { return controller.currentScreenName(); }
    bool isMainWindowVisible() override { return controller.isMainWindowVisible(); }
    int showConnectionFailureDialog() override { return controller.showConnectionFailureDialog(); }

protected:
    Vesk& controller;
};

class WebServiceRig : public ::testing::Test {
protected:
    void SetUp() override { controller = Vesk::Instance(); }
    void TearDown() override {
        controller->getCommThreadController().stop(true);
        ProxyManager::Instance()->m_configurationsPool.clear();
        controller.clear();
        Vesk::Delete();
        MainWindow::Delete();
    }
    // Requests without an account go out under the free account, which the service knows.
    void start(const QString& primary, const QString& mirror, ICommThreadHost* host) {
        service.addAccount(QStringLiteral("dovix"), controller->getPartnerPassword());
        // Written and let go before the web-service thread starts: Qt's settings objects share
        // one cache of the file behind a lock of Qt's own, which the thread checker cannot see.
        {
            QSettings file(home.settingsFile(), QSettings::IniFormat);
            file.setValue(QStringLiteral("AddressOfWebDb"), primary);
            file.setValue(QStringLiteral("AddressOfWebDb2"), mirror);
            file.sync();
        }
        ProxyManager::Instance()->initializeProxyConfigurationsPool(
            store().getConnectionsDir(), QStringLiteral("connections.ini"), primary, mirror);
        ProxyManager::Instance()->m_configurationsPool.clear();
        controller->connectProxyHandling();
        controller->getCommThread()->setHost(host);
        controller->getCommThreadController().start();
    }
    // Remembered as the working way, so the first attempt goes through it without a detection.
    void remember(ProxyInfo::ProxyType type, const QString& host, quint16 port) {
        ProxyManager::Instance()->m_configurationsPool.add(QSharedPointer<ProxyInfo>::create(
            type, type == ProxyInfo::PT_DIRECT ? ProxyInfo::PS_AUTO : ProxyInfo::PS_MANUAL, host,
            port, QString(), QString(), QString(), QString()));
        controller->setLastConnectionValid(true);
    }
    void rememberDirect() { remember(ProxyInfo::PT_DIRECT, QString(), 0); }
    // The session communicator's thread, as the controller's initialisation starts it, on a
    // primary screen of 1920x1080.
    void startSessionThread(const char* applicationId = "Pandello+ 5.3.0 MAC [261212]") {
        SessionCommunicator& session = controller->getSessionCommunicator();
        session.applicationId = applicationId;
        session.setScreenSizeProvider([] { return QSize(1920, 1080); });
        session.initialize();
        session.start();
    }
    ConfigurationManager& store() { return controller->getConfigurationManager(); }
    TempHome home;
    FakeWebService service;
    QSharedPointer<Vesk> controller;
};

// The rig with the program's shell and main window over the controller, and a host that passes
// every question on to it, for views that talk to the web service.
class ProgramWindowRig : public WebServiceRig {
protected:
    void SetUp() override {
        WebServiceRig::SetUp();
        Resources::init();
        Application::installShellHooks();
        host = std::make_unique<ControllerHost>(*controller);
        window = MainWindow::Instance();
        window->initMainWindow();
    }

    std::unique_ptr<ControllerHost> host;
    QSharedPointer<MainWindow> window;
};
