/*
 * Keeps the welcome-screen, company-logo and waiting-lounge pictures on disk, with their addresses
 * and paths in the settings store. initialize reads the bin folder and the stored file paths, and
 * must come first. The address setters drop a stored copy whose address changed, getAllImages
 * requests what is missing through the injected calls, and onTaskComplete saves each download and
 * records its path. Files are written whole through saveFile, and a waiting-lounge path is
 * accepted only as a plain file name directly inside the bin folder.
 */
#include "webservice/downloadmanager.h"

#include "config/configurationmanager.h"
#include "runtime/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

using Keys = ConfigurationManager::ApplicationSettings;

// The text a discarded picture's file setting holds until its download is saved.
const QString kPending = QStringLiteral("true");

} // namespace

DownloadManager::DownloadManager(ConfigurationManager& settings) : settings(settings) {}

DownloadManager::~DownloadManager() = default;

// The default picture paths are built from binDir, and while it is empty every waiting-lounge path
// is refused.
void DownloadManager::initialize() {
    binDir = settings.getBinDir();
    // The trailing separator lets paths be built as binDir plus a file name, which is also the
    // form isSafeWaitingLoungePath compares against.
    if (!binDir.endsWith(QDir::separator()))
        binDir += QDir::separator();
    welcomeScreenFile = settings.getAppSettingString(Keys::PFN_WELCOME_SCREEN, QString(), QString());
    companyLogoFile = settings.getAppSettingString(Keys::PFN_COMPANY_LOGO, QString(), QString());
    waitingLoungeFile = settings.getAppSettingString(Keys::PFN_WAITING_LOUNGE, QString(), QString());
}

void DownloadManager::setUrl(QString& urlMember, const QString& urlKey, QString& fileMember,
                             const QString& fileKey, const QString& url) {
    // The address last stored under urlKey is read first, so the comparison is against the
    // settings store rather than the member's old value.
    urlMember = settings.getAppSettingString(urlKey, QString(), QString());
    // A copy is stale when the address is cleared while a file is known, or when a known address
    // changes. With "a" stored, a new "b" removes the file and a new "a" keeps it.
    const bool stale = (url.isEmpty() && !fileMember.isEmpty()) ||
                       (url != urlMember && !urlMember.isEmpty());
    if (stale && !fileMember.isEmpty()) {
        // The member keeps the path, so the fresh copy goes into the same file.
        QFile::remove(fileMember);
        // Writing true marks the file setting as pending (kPending), which getAllImages treats
        // like an unset path.
        settings.setAppSetting(fileKey, true, QString());
    }
    urlMember = url;
    settings.setAppSetting(urlKey, url, QString());
}

void DownloadManager::setWaitingLoungeUrl(const QString& url) {
    setUrl(waitingLoungeUrl, Keys::URL_WAITING_LOUNGE, waitingLoungeFile, Keys::PFN_WAITING_LOUNGE,
           url);
}

void DownloadManager::setWelcomeScreenUrl(const QString& url) {
    setUrl(welcomeScreenUrl, Keys::URL_WELCOME_SCREEN, welcomeScreenFile, Keys::PFN_WELCOME_SCREEN,
           url);
}

void DownloadManager::setCompanyLogoUrl(const QString& url) {
    setUrl(companyLogoUrl, Keys::URL_COMPANY_LOGO, companyLogoFile, Keys::PFN_COMPANY_LOGO, url);
    // Clearing the logo address also hides a visible logo panel, when that call is provided.
    if (url.isEmpty() && calls.hideVisibleLogoPanel)
        calls.hideVisibleLogoPanel();
}

void DownloadManager::getAllImages() {
    // An unset or pending path falls back to a fixed file in the bin folder.
    if (welcomeScreenFile.isEmpty() || welcomeScreenFile == kPending)
        welcomeScreenFile = binDir + QStringLiteral("welcomescreen.bin");
    if (companyLogoFile.isEmpty() || companyLogoFile == kPending)
        companyLogoFile = binDir + QStringLiteral("companylogo.bin");
    if (!QFile::exists(welcomeScreenFile) && !welcomeScreenUrl.isEmpty() && calls.requestDownload)
        calls.requestDownload(welcomeScreenUrl, WELCOME_SCREEN);
    if (QFile::exists(companyLogoFile)) {
        // With the logo already on disk, its path is recorded only while an address is known.
        if (!companyLogoUrl.isEmpty())
            settings.setAppSetting(Keys::PFN_COMPANY_LOGO, companyLogoFile, QString());
        emit companyLogoReady();
    } else if (!companyLogoUrl.isEmpty()) {
        // The signal follows when the download is saved.
        if (calls.requestDownload)
            calls.requestDownload(companyLogoUrl, COMPANY_LOGO);
    } else {
        // Without an address companyLogoReady is still emitted, so whatever waits on it goes on
        // without a logo.
        emit companyLogoReady();
    }
}

void DownloadManager::onTaskComplete(int kind, unsigned char* data, int length) {
    // Empty or null downloads are dropped without touching any file or setting.
    if (length <= 0 || !data)
        return;
    switch (kind) {
    case COMPANY_LOGO:
        // companyLogoReady follows only a successful save; the welcome screen has no signal.
        if (saveFile(companyLogoFile, data, length)) {
            settings.setAppSetting(Keys::PFN_COMPANY_LOGO, companyLogoFile, QString());
            emit companyLogoReady();
        }
        break;
    case WELCOME_SCREEN:
        if (saveFile(welcomeScreenFile, data, length))
            settings.setAppSetting(Keys::PFN_WELCOME_SCREEN, welcomeScreenFile, QString());
        break;
    case WAITING_LOUNGE:
        saveWaitingLoungeFile(data, length);
        break;
    default:
        break;
    }
}

// Failed downloads are ignored, so an existing file stays as it was.
void DownloadManager::onTaskError(int, unsigned char*, int, int) {}

bool DownloadManager::saveFile(const QString& path, unsigned char* data, int length,
                               bool ownerOnly) {
    if (path.isEmpty())
        return false;
    // Null or empty data removes the existing file instead of keeping a stale one.
    if (!data || length <= 0) {
        QFile::remove(path);
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A reader never sees half a picture, and a failed write leaves the old file.
    QSaveFile file(path);
    // Without the direct-write fallback, a folder where no temporary file can be made fails the
    // save instead of having the target written in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) ||
        (ownerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) ||
        file.write(reinterpret_cast<const char*>(data), length) != length || !file.commit()) {
        logWarning(QStringLiteral("DownloadManager::saveFile: %1 not written: %2")
                       .arg(path, file.errorString()));
        return false;
    }
    return true;
}

bool DownloadManager::isSafeWaitingLoungePath(const QString& path) const {
    // With binDir "/app/bin/", "/app/bin/wl_12.bin" passes. "/app/bin/../bin/wl_12.bin" fails the
    // last comparison although it names the same file, and "/app/wl_12.bin" fails the folder
    // check.
    static const QRegularExpression name(QStringLiteral("^wl_[\\p{L}\\p{N}._-]*\\.bin$"));
    const QFileInfo file(path);
    return !binDir.isEmpty() && name.match(file.fileName()).hasMatch() &&
           QDir::cleanPath(file.absolutePath()) == QDir::cleanPath(QFileInfo(binDir).absoluteFilePath()) &&
           path == binDir + file.fileName();
}

void DownloadManager::saveWaitingLoungeFile(unsigned char* data, int length) {
    // Nothing is saved unless both lounge calls are provided and a lounge is held.
    if (!calls.hasWaitingLounge || !calls.hasWaitingLounge() || !calls.waitingLoungePath)
        return;
    const QString path = calls.waitingLoungePath();
    if (path.isEmpty())
        return;
    if (!isSafeWaitingLoungePath(path)) {
        logWarning(QStringLiteral("DownloadManager: waiting-lounge picture path refused: %1")
                       .arg(path));
        return;
    }
    // Only this user's programs see which sessions' pictures were shown.
    if (!saveFile(path, data, length, true))
        return;
    // The saved call runs before the member and the setting take the new path.
    if (calls.waitingLoungeSaved)
        calls.waitingLoungeSaved();
    waitingLoungeFile = path;
    settings.setAppSetting(Keys::PFN_WAITING_LOUNGE, path, QString());
}
