// The picture cache against the catalogue service's pictures: the controller's download manager,
// its web-service thread and its bin folder in a home of the test's own.
#include "app/controller/vesk.h"
#include "tests/app/webservicerig.h"
#include "tests/support/catalogueservice.h"
#include "tests/support/logcapture.h"
#include "tests/support/serveevents.h"
#include "ui/shell/companylogopanel.h"
#include "ui/shell/mainwindow.h"
#include "ui/start/join/waitingloungedialog.h"

#include <QBuffer>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>

#include <memory>

namespace {

using Keys = ConfigurationManager::ApplicationSettings;

// Encodes an 8 by 4 image filled with one colour as PNG bytes. Each colour gives different bytes,
// so a file's contents show which picture it holds.
QByteArray png(const QColor& colour) {
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Returns an empty array for a missing or unreadable file, so comparing it with picture bytes
// simply fails.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DownloadManagerTest : public WebServiceRig {
protected:
    // The rig is started on the service's address, then the catalogue and the three picture
    // answers are set up before the manager is initialised. The bin path gets a trailing slash, so
    // file names can be appended to it directly.
    void SetUp() override {
        WebServiceRig::SetUp();
        start(service.url(), service.url(), controller.data());
        rememberDirect();
        catalogue.reset(new CatalogueService(service));
        service.setGetAnswer(QStringLiteral("/logo.png"), logo);
        service.setGetAnswer(QStringLiteral("/logo2.png"), logo2);
        service.setGetAnswer(QStringLiteral("/welcome.png"), welcome);
        bin = store().getBinDir() + QLatin1Char('/');
        manager().initialize();
    }
    // The lounge is destroyed before the main window hooks are emptied, since the lounge finds its
    // settings through those hooks. Both happen before the rig tears down.
    void TearDown() override {
        lounge.reset();
        MainWindow::setHooks({});
        WebServiceRig::TearDown();
    }
    DownloadManager& manager() { return controller->getDownloadManager(); }
    // A setting that is missing reads as an empty string.
    QString setting(const QString& key) { return store().getAppSettingString(key, QString(), QString()); }
    // How many GETs of `path` the service answered or refused.
    int gets(const char* path) const {
        int count = 0;
        for (const auto& request : service.requests())
            count += request.method == "GET" &&
                     request.target.find(path) != std::string::npos;
        return count;
    }
    // The profile list with these addresses, handled as the controller does.
    void offer(const QString& welcomePath, const QString& logoPath) {
        // The lounge address is always emptied. An empty path is passed as an empty address rather
        // than as the service root.
        manager().setWaitingLoungeUrl(QString());
        manager().setWelcomeScreenUrl(welcomePath.isEmpty() ? QString() : service.address(welcomePath));
        manager().setCompanyLogoUrl(logoPath.isEmpty() ? QString() : service.address(logoPath));
        // getAllImages then acts on whatever the three setters left behind.
        manager().getAllImages();
    }
    // The manager with a lounge of the test's own, whose session names that picture address;
    // the lounge finds the bin folder through the main window's settings store.
    void useLounge(const QString& pictureUrl) {
        // The settings-store hook returns this test's store, so the lounge works out the same bin
        // folder that the checks use.
        MainWindow::Hooks hooks;
        hooks.settingsStore = [this] { return &store(); };
        MainWindow::setHooks(hooks);
        lounge.reset(new WaitingLoungeDialog());
        // The address is HTML-escaped before it goes into the session text, so characters such as
        // & survive parsing.
        lounge->setSessionInfo(
            QStringLiteral("<session><wl_url>%1</wl_url></session>").arg(pictureUrl.toHtmlEscaped()));
        DownloadManager::Callbacks calls;
        // The callbacks tie the manager to this lounge. Downloads go through the controller's comm
        // thread, and a saved picture moves the lounge off its default picture and reloads it.
        calls.requestDownload = [this](const QString& url, int kind) {
            controller->getCommThread()->requestDownload(url, kind);
        };
        // The pointer is read at call time, so after lounge.reset the manager sees no lounge.
        calls.hasWaitingLounge = [this] { return lounge != nullptr; };
        calls.waitingLoungePath = [this] { return lounge->getFilePath(); };
        calls.waitingLoungeSaved = [this] {
            lounge->setUseDefaultPicture(false);
            lounge->updateImage();
        };
        manager().setCallbacks(calls);
    }

    const QByteArray logo = png(Qt::red);
    const QByteArray logo2 = png(Qt::blue);
    const QByteArray welcome = png(Qt::green);
    std::unique_ptr<CatalogueService> catalogue;
    std::unique_ptr<WaitingLoungeDialog> lounge;
    QString bin;
};

TEST_F(DownloadManagerTest, FirstRunFetchesThenTheSameAddressUsesTheCache) {
    QSignalSpy ready(&manager(), &DownloadManager::companyLogoReady);
    offer(QStringLiteral("/welcome.png"), QStringLiteral("/logo.png"));
    // Waits up to 30 seconds while serving events, because the answers are routed on this thread.
    ASSERT_TRUE(serveEventsUntil([&] { return ready.count() > 0; }, 30000));
    const QString logoFile = bin + QStringLiteral("companylogo.bin");
    const QString welcomeFile = bin + QStringLiteral("welcomescreen.bin");
    EXPECT_EQ(contents(logoFile), logo);
    EXPECT_EQ(setting(Keys::PFN_COMPANY_LOGO), logoFile);
    // The welcome screen is awaited on its own, since the ready signal is only for the logo and
    // the welcome screen may land later.
    ASSERT_TRUE(serveEventsUntil([&] { return setting(Keys::PFN_WELCOME_SCREEN) == welcomeFile; }, 30000));
    EXPECT_EQ(contents(welcomeFile), welcome);
    EXPECT_EQ(setting(Keys::URL_COMPANY_LOGO), service.address(QStringLiteral("/logo.png")));
    // Exactly one ready signal and one GET for each picture on the first run.
    EXPECT_EQ(ready.count(), 1);
    EXPECT_EQ(gets("/logo.png"), 1);
    EXPECT_EQ(gets("/welcome.png"), 1);

    // The next start: nothing fetched, the logo is ready at once, the welcome setting untouched.
    store().setAppSetting(Keys::PFN_WELCOME_SCREEN, QStringLiteral("marker"), QString());
    // A marker in the welcome setting shows afterwards whether the second run rewrote it. The
    // controller is then rebuilt, so the manager meets the cache as it would on a new start.
    controller.clear();
    Vesk::Delete();
    controller = Vesk::Instance();
    manager().initialize();
    QSignalSpy readyAgain(&manager(), &DownloadManager::companyLogoReady);
    // The logo path setting is emptied and the manager initialised again. With the same address
    // and the file still in place, offer marks the logo ready without fetching it.
    store().setAppSetting(Keys::PFN_COMPANY_LOGO, QString(), QString());
    manager().initialize();
    offer(QStringLiteral("/welcome.png"), QStringLiteral("/logo.png"));
    // This is counted without serving events, so the signal came from offer itself and not from an
    // answer.
    EXPECT_EQ(readyAgain.count(), 1);
    EXPECT_EQ(setting(Keys::PFN_COMPANY_LOGO), logoFile);
    EXPECT_EQ(setting(Keys::PFN_WELCOME_SCREEN), QStringLiteral("marker"));
    EXPECT_EQ(gets("/logo.png"), 1);
}

TEST_F(DownloadManagerTest, AChangedAddressDiscardsTheFileAndFetchesIntoTheSameFile) {
    QSignalSpy ready(&manager(), &DownloadManager::companyLogoReady);
    offer(QString(), QStringLiteral("/logo.png"));
    ASSERT_TRUE(serveEventsUntil([&] { return ready.count() == 1; }, 30000));
    const QString logoFile = bin + QStringLiteral("companylogo.bin");
    ASSERT_TRUE(QFile::exists(logoFile));

    // Changing the address alone deletes the cached file and sets the path setting to the text
    // true, before anything is fetched.
    manager().setCompanyLogoUrl(service.address(QStringLiteral("/logo2.png")));
    EXPECT_FALSE(QFile::exists(logoFile));
    EXPECT_EQ(setting(Keys::PFN_COMPANY_LOGO), QStringLiteral("true"));
    manager().getAllImages();
    ASSERT_TRUE(serveEventsUntil([&] { return ready.count() == 2; }, 30000));
    // The new picture lands under the same file name, and a second ready signal is emitted.
    EXPECT_EQ(contents(logoFile), logo2);
    EXPECT_EQ(setting(Keys::PFN_COMPANY_LOGO), logoFile);
    EXPECT_EQ(gets("/logo2.png"), 1);
}

TEST_F(DownloadManagerTest, AnEmptyAddressDeletesTheLogoAndHidesItsVisiblePanel) {
    QSignalSpy ready(&manager(), &DownloadManager::companyLogoReady);
    offer(QString(), QStringLiteral("/logo.png"));
    ASSERT_TRUE(serveEventsUntil([&] { return ready.count() == 1; }, 30000));
    QSharedPointer<MainWindow> window = MainWindow::Instance();
    auto panel = QSharedPointer<CompanyLogoPanel>::create();
    window->registerPanel(panel);
    panel->showPanel();
    ASSERT_TRUE(panel->isVisible());

    // An empty logo address deletes the file, hides the visible panel and still emits ready a
    // second time, with no further GET.
    offer(QString(), QString());
    EXPECT_FALSE(QFile::exists(bin + QStringLiteral("companylogo.bin")));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(ready.count(), 2);
    EXPECT_EQ(gets("/logo.png"), 1);
    panel.clear();
    window.clear();
}

TEST_F(DownloadManagerTest, AnEmptyAnswerOrAFailedWriteChangesNoSetting) {
    // The service answers an empty body for this path.
    service.setGetHandler(QStringLiteral("/empty.png"), [](const FakeWebService::Query&) {
        return QByteArray("");
    });
    QSignalSpy ready(&manager(), &DownloadManager::companyLogoReady);
    offer(QString(), QStringLiteral("/empty.png"));
    ASSERT_TRUE(serveEventsUntil([&] { return gets("/empty.png") == 1; }, 30000));
    // The answer's routing runs on this thread after the service has answered.
    serveEventsUntil([] { return false; }, 500);
    EXPECT_EQ(ready.count(), 0);
    EXPECT_FALSE(QFile::exists(bin + QStringLiteral("companylogo.bin")));
    EXPECT_TRUE(setting(Keys::PFN_COMPANY_LOGO).isEmpty());
    unsigned char byte = 1;
    // A zero length with a non-null pointer is handled like an empty answer, so no file is
    // written.
    manager().onTaskComplete(DownloadManager::WELCOME_SCREEN, &byte, 0);
    EXPECT_FALSE(QFile::exists(bin + QStringLiteral("welcomescreen.bin")));

    // The cache path is a folder: nothing can be renamed over it.
    ASSERT_TRUE(QDir().mkpath(bin + QStringLiteral("welcomescreen.bin")));
    // The text true is what the setting holds after an address change, as the previous test shows.
    store().setAppSetting(Keys::PFN_WELCOME_SCREEN, QStringLiteral("true"), QString());
    manager().initialize();
    offer(QStringLiteral("/welcome.png"), QString());
    // Something exists there, so nothing is asked for; an answer cannot be written either.
    EXPECT_EQ(gets("/welcome.png"), 0);
    const QByteArray bytes = welcome;
    // The bytes arrive directly, but they cannot be renamed over the folder, so the setting keeps
    // true and the folder stays.
    manager().onTaskComplete(DownloadManager::WELCOME_SCREEN,
                             reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data())),
                             bytes.size());
    EXPECT_EQ(setting(Keys::PFN_WELCOME_SCREEN), QStringLiteral("true"));
    EXPECT_TRUE(QFileInfo(bin + QStringLiteral("welcomescreen.bin")).isDir());
}

TEST_F(DownloadManagerTest, TheLoungePictureGoesToItsDialogOrIsDropped) {
    service.setGetAnswer(QStringLiteral("/lounge-1.png"), logo);
    // The query part is part of the address but not of the file name, so the path is wl_, then
    // lounge-1, then .bin.
    const QString address = service.address(QStringLiteral("/lounge-1.png?1:a"));
    useLounge(address);
    const QString path = bin + QStringLiteral("wl_lounge-1.bin");
    ASSERT_EQ(lounge->getFilePath(), path);
    // The first picture update lists the address (its download is the controller's to ask).
    lounge->updateImage();
    // The lounge has no picture yet, so it still uses its default.
    EXPECT_TRUE(lounge->usesDefaultPicture());
    controller->getCommThread()->requestDownload(address, DownloadManager::WAITING_LOUNGE);
    ASSERT_TRUE(serveEventsUntil([&] { return setting(Keys::PFN_WAITING_LOUNGE) == path; }, 30000));
    EXPECT_EQ(contents(path), logo);
    // The mask keeps Qt's user, group and other bits and drops the owner bits, so the check is
    // that only the user may read and write the saved file.
    EXPECT_EQ(QFileInfo(path).permissions() & 0x0FFF,
              QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_FALSE(lounge->usesDefaultPicture());
    EXPECT_EQ(lounge->picture().size(), QSize(8, 4)) << "the downloaded copy shows";

    // The dialog has no picture address, or is gone: dropped.
    QByteArray bytes = logo2;
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    lounge->setSessionInfo("<session><wl_url></wl_url></session>");
    // The dialog's session names no picture address, so this answer is dropped.
    manager().onTaskComplete(DownloadManager::WAITING_LOUNGE, data, bytes.size());
    lounge.reset();
    // With the lounge gone, hasWaitingLounge is false and the answer is dropped. The file and the
    // setting keep the first picture.
    manager().onTaskComplete(DownloadManager::WAITING_LOUNGE, data, bytes.size());
    EXPECT_EQ(contents(path), logo);
    EXPECT_EQ(setting(Keys::PFN_WAITING_LOUNGE), path);
}

TEST_F(DownloadManagerTest, TheLoungeNeverHandsAPathOutsideTheBinFolderAndTheManagerRefusesOne) {
    QByteArray bytes = logo;
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    // In the first row each % becomes _ in the file name, so the name stays inside the bin folder.
    // A space, a dot-dot path or a file address gives no path at all.
    const struct {
        const char* url;
        const char* path; // in the bin folder; null: no path at all
    } rows[] = {
        {"http://x/..%2F..%2Fevil.png", "wl_.._2F.._2Fevil.bin"},
        {"http://x/a b.png", nullptr},
        {"http://x/../..", nullptr},
        {"file:///etc/passwd", nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.url);
        useLounge(QString::fromLatin1(row.url));
        const QString path = lounge->getFilePath();
        EXPECT_EQ(path, row.path ? bin + QLatin1String(row.path) : QString());
        // onTaskComplete is called for every row, including the ones without a path; only rows
        // with a path must leave a file behind.
        manager().onTaskComplete(DownloadManager::WAITING_LOUNGE, data, bytes.size());
        if (row.path) {
            EXPECT_TRUE(QFile::exists(path));
        }
    }
    // Accepted: a wl_ name ending in .bin directly in the bin folder. Refused: a .png suffix,
    // another prefix, and any path with .. in it. sub/../wl_lounge.bin is refused too, even though
    // it would resolve back into the folder.
    EXPECT_TRUE(manager().isSafeWaitingLoungePath(bin + QStringLiteral("wl_Lounge_2.v1-x.bin")));
    EXPECT_FALSE(manager().isSafeWaitingLoungePath(bin + QStringLiteral("wl_lounge.png")));
    EXPECT_FALSE(manager().isSafeWaitingLoungePath(bin + QStringLiteral("xl_lounge.bin")));
    EXPECT_FALSE(manager().isSafeWaitingLoungePath(bin + QStringLiteral("../wl_lounge.bin")));
    EXPECT_FALSE(manager().isSafeWaitingLoungePath(bin + QStringLiteral("sub/../wl_lounge.bin")));
}

} // namespace
