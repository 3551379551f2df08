#include "app/controller/vesk.h"

#include "net/proxy/proxymanager.h"
#include "tests/support/recordingvalidator.h"
#include "ui/session/panels/chatwidget.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/shell/mainwindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(VeskApplicationId, NamesProductVersionPlatformAndBuildDate) {
    EXPECT_EQ(Vesk::applicationIdText(QDate(2026, 3, 7)),
              QStringLiteral("Pandello+ 5.3.0 MAC [260307]"));
    EXPECT_TRUE(Vesk::buildDate().isValid());
    EXPECT_LE(Vesk::buildDate(), QDate::currentDate());
}

TEST(VeskApplicationId, CommunicatorsCarryItAfterInitialisation) {
    QSharedPointer<Vesk> controller = Vesk::Instance();
    controller->initializeCommunicators();
    const String& id = controller->getSessionCommunicator().applicationId;
    EXPECT_EQ(QString::fromLocal8Bit(id.c_str()), Vesk::applicationIdText(Vesk::buildDate()));
    controller.clear();
    Vesk::Delete();
    MainWindow::Delete();
}

TEST(VeskLifetime, TheSessionPanelsForgetADeletedController) {
    // A later controller's main window asks the chat panel at once; it must not reach this one.
    QSharedPointer<Vesk> controller = Vesk::Instance();
    controller->installSessionPanelServices();
    ASSERT_TRUE(SessionPanelsHost::current().sessionSettings);
    ASSERT_TRUE(SessionPanelsHost::current().lockSession);
    controller.clear();
    Vesk::Delete();
    MainWindow::Delete();
    EXPECT_FALSE(SessionPanelsHost::current().sessionSettings);
    EXPECT_FALSE(SessionPanelsHost::current().sendModuleMessage);
    EXPECT_FALSE(SessionPanelsHost::current().lockSession);
}

// A viewer's relay thread holds the controller for the length of a tray notice; when it is the
// last to let go (the GUI thread deleted the singleton meanwhile, at exit or to replace it), the
// controller and the widgets it owns are still destroyed on the GUI thread.
TEST(VeskLifetime, AControllerLetGoLastOnARelayThreadIsDestroyedOnTheGuiThread) {
    QSharedPointer<Vesk> controller = Vesk::Instance();
    std::atomic<Qt::HANDLE> destroyedOn{nullptr};
    QObject::connect(controller.data(), &QObject::destroyed,
                     [&destroyedOn] { destroyedOn = QThread::currentThreadId(); });
    std::atomic<bool> held{false};
    std::thread relay([&held] {
        const QSharedPointer<Vesk> notice = Vesk::existingInstance();
        held = true;
        // Lets go only once the GUI thread has let go of the singleton: this reference is last.
        while (Vesk::existingInstance())
            std::this_thread::yield();
    });
    while (!held.load())
        std::this_thread::yield();
    controller.clear();
    Vesk::Delete();
    relay.join();
    QCoreApplication::sendPostedEvents();
    MainWindow::Delete();
    EXPECT_EQ(destroyedOn.load(), QThread::currentThreadId())
        << "destroyed on the relay thread, or not at all";
}

// A session that keeps its lookup request instead of posting it.
class KeptRequestSession : public SessionCommunicator {
public:
    using SessionCommunicator::prepareServerAddress;
    XMLItem kept;

protected:
    void postWebRequest(const QString&, const QString&, QSharedPointer<ProxyInfo>,
                        const XMLItem& request, XMLItem& reply) override {
        kept = request;
        reply.subItems.append(new XMLItem("err_code", "7"));
    }
};

// In the application the create request carries the size of the primary screen.
TEST(LookupInTheApplication, CreateRequestCarriesThePrimaryScreenSize) {
    QTemporaryDir folder;
    RecordingValidator validator;
    validator.works = [](const ProxyInfo&) { return true; };
    ProxyManager::Instance()->setValidatorForTests(&validator);
    ProxyManager::Instance()->initializeProxyConfigurationsPool(
        folder.path(), QStringLiteral("connections.ini"), QString(), QString());
    ProxyManager::Instance()->m_configurationsPool.clear();
    ProxyManager::Instance()->m_configurationsPool.add(
        QSharedPointer<ProxyInfo>::create(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTO, QString(), 0,
                                          QString(), QString(), QString(), QString()));

    KeptRequestSession session;
    session.addServerUrl(QStringLiteral("http://service.test/"));
    session.createSession(QStringLiteral("a"), QString(), QString(), QString(), false, false);
    std::thread worker([&] {
        EXPECT_THROW(session.prepareServerAddress(QSharedPointer<ProxyInfo>::create(), 0),
                     SessionCommunicator::DistributedServersException);
    });
    worker.join();
    ProxyManager::Instance()->setValidatorForTests(nullptr);
    ProxyManager::Instance()->m_configurationsPool.clear();

    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    ASSERT_GT(screen.width(), 0);
    EXPECT_EQ(QByteArray(session.kept.getSubItem("screen_width").value.c_str()).toInt(),
              screen.width());
    EXPECT_EQ(QByteArray(session.kept.getSubItem("screen_height").value.c_str()).toInt(),
              screen.height());
}

} // namespace
