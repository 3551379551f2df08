#include "config/configurationmanager.h"

#include "runtime/filesystem.h"
#include "runtime/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <mutex>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The settings file and the folders may hold credentials: they are for their owner alone.
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kSettingsFileMode = 0600;

const char kFirstSettingsText[] = "[APPLICATION_SETTINGS]";

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

// Creates the folder and every missing parent for the owner only; folders that already exist keep
// their mode. True when the folder exists afterwards.
bool createPrivateFolder(const QString& folder) {
    if (folder.isEmpty())
        return false;
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
    if (QFileInfo(absolute).isDir())
        return true;
    int from = 1;
    while (from <= absolute.size()) {
        int next = absolute.indexOf(QLatin1Char('/'), from);
        if (next < 0)
            next = absolute.size();
        const QByteArray part = nativePath(absolute.left(next));
        from = next + 1;
        if (::mkdir(part.constData(), kFolderMode) == 0) {
            // The file-creation mask may have taken bits away; the mode is meant exactly.
            if (::chmod(part.constData(), kFolderMode) != 0)
                logWarning(
                    QStringLiteral("Unable to restrict folder: %1 !").arg(absolute.left(next)));
        } else if (errno != EEXIST) {
            logError(QStringLiteral("Unable to create folder: %1 (%2) !")
                         .arg(absolute.left(next), QString::fromLocal8Bit(std::strerror(errno))));
            return false;
        }
    }
    if (!QFileInfo(absolute).isDir()) {
        logError(QStringLiteral("Unable to create folder: %1 !").arg(absolute));
        return false;
    }
    return true;
}

} // namespace

ConfigurationManager::ConfigurationManager() : QObject(nullptr) {
    constructDirs();
    constructFiles();
}

ConfigurationManager::~ConfigurationManager() = default;

void ConfigurationManager::setControllerCallbacks(const ControllerCallbacks& callbacks) {
    std::lock_guard<std::mutex> hold(memberMutex);
    controller = callbacks;
}

ConfigurationManager::ControllerCallbacks ConfigurationManager::callbacks() {
    std::lock_guard<std::mutex> hold(memberMutex);
    return controller;
}

QString ConfigurationManager::composeUserConfigDir(const QString& dataLocation,
                                                   const QString& applicationName,
                                                   const QString& product) {
    QString folder = dataLocation;
    if (!applicationName.isEmpty()) {
        int at = folder.lastIndexOf(applicationName);
        if (at >= 0)
            folder.remove(at, applicationName.size());
    }
    return folder + product + QDir::separator() + QStringLiteral("API");
}

void ConfigurationManager::constructDirs() {
    const QChar sep = QDir::separator();
    const QString product = tr("Pandello+");

    userConfigDir =
        composeUserConfigDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                             QCoreApplication::applicationName(), product);
    userDocumentsDir =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + sep + product;

    connectionsDir = userConfigDir;
    binDir = userConfigDir;
    audioDir = userConfigDir + sep + QStringLiteral("Audio");
    serviceDir = userConfigDir + sep + QStringLiteral("Service");
    logDir = userConfigDir + sep + QStringLiteral("Logs");
    recorderFolder = userDocumentsDir + sep + QStringLiteral("Records");
    userFilesDir = userDocumentsDir + sep + QStringLiteral("Files");

    for (const QString* folder : {&userConfigDir, &logDir, &serviceDir, &binDir, &audioDir,
                                  &connectionsDir, &recorderFolder, &userFilesDir})
        createPrivateFolder(*folder);
}

void ConfigurationManager::constructFiles() {
    settingsFilePath = userConfigDir + QDir::separator() + QStringLiteral("config.ini");
    const QByteArray path = nativePath(settingsFilePath);
    int fd;
    do {
        fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kSettingsFileMode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // An existing file is left as it is, even an empty one.
        if (errno != EEXIST)
            logError(
                QStringLiteral("Unable to create user config file: %1 !").arg(settingsFilePath));
        return;
    }
    // QSettings keeps the mode of the file it rewrites, so the mode set here lasts.
    bool written = ::fchmod(fd, kSettingsFileMode) == 0 &&
                   FileSystem::writeAll(fd, kFirstSettingsText, sizeof kFirstSettingsText - 1);
    if (::close(fd) != 0)
        written = false;
    if (!written)
        logError(QStringLiteral("Unable to write user config file: %1 !").arg(settingsFilePath));
}

bool ConfigurationManager::createLogFileDir(const QString& path) {
    return createPrivateFolder(path);
}

void ConfigurationManager::initialize() {
    handOverPasswordsKeyTexts();
    const QString displayName = getAccountDisplayName();
    if (auto setScreenName = callbacks().setScreenName)
        setScreenName(displayName);

    const QString defaultFolder = recorderFolder;
    QString folder =
        getAppSettingString(ApplicationSettings::ITEM_SAVEDRECLOCATION, defaultFolder, QString());
    // An emptied entry means "no choice made": the documents folder, which is ours to write.
    setRecorderFolder(folder.isEmpty() ? defaultFolder : folder);
}

void ConfigurationManager::setRecorderFolder(const QString& folder) {
    recorderFolder = folder;
}

QString ConfigurationManager::sectionPath(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

QString ConfigurationManager::appSettingPath(const QString& key, const QString& subgroup) {
    return sectionPath(ApplicationSettings::GROUP_APP_SETTINGS,
                       subgroup.isEmpty() ? key : sectionPath(subgroup, key));
}

QVariant ConfigurationManager::readSetting(const QString& path, const QVariant& defaultValue) {
    std::lock_guard<std::mutex> hold(settingsMutex);
    QSettings settings(settingsFilePath, QSettings::IniFormat);
    return settings.value(path, defaultValue);
}

bool ConfigurationManager::containsSetting(const QString& path) {
    std::lock_guard<std::mutex> hold(settingsMutex);
    QSettings settings(settingsFilePath, QSettings::IniFormat);
    return settings.contains(path);
}

void ConfigurationManager::writeSetting(const QString& path, const QVariant& value) {
    std::lock_guard<std::mutex> hold(settingsMutex);
    QSettings settings(settingsFilePath, QSettings::IniFormat);
    settings.setValue(path, value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        logError(QStringLiteral("Unable to store setting %1 in user config file: %2 !")
                     .arg(path, settingsFilePath));
}

void ConfigurationManager::removeSettings(const QStringList& paths) {
    std::lock_guard<std::mutex> hold(settingsMutex);
    QSettings settings(settingsFilePath, QSettings::IniFormat);
    for (const QString& path : paths)
        settings.remove(path);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        logError(QStringLiteral("Unable to remove settings %1 from user config file: %2 !")
                     .arg(paths.join(QStringLiteral(", ")), settingsFilePath));
}

QString ConfigurationManager::getAppSettingString(const QString& key, const QString& defaultValue,
                                                  QString subgroup) {
    return readSetting(appSettingPath(key, subgroup), defaultValue).toString();
}

int ConfigurationManager::getAppSettingInt(const QString& key, int defaultValue, QString subgroup) {
    return readSetting(appSettingPath(key, subgroup), defaultValue).toInt();
}

bool ConfigurationManager::getAppSettingBool(const QString& key, bool defaultValue,
                                             QString subgroup) {
    return readSetting(appSettingPath(key, subgroup), defaultValue).toBool();
}

bool ConfigurationManager::containsAppSetting(const QString& key, QString subgroup) {
    return containsSetting(appSettingPath(key, subgroup));
}

void ConfigurationManager::setAppSetting(const QString& key, const QString& value,
                                         QString subgroup) {
    checkIsKeyProxySetting(key);
    writeSetting(appSettingPath(key, subgroup), value);
}

void ConfigurationManager::setAppSetting(const QString& key, bool value, QString subgroup) {
    checkIsKeyProxySetting(key);
    writeSetting(appSettingPath(key, subgroup), value);
}

void ConfigurationManager::setAppSetting(const QString& key, int value, QString subgroup) {
    checkIsKeyProxySetting(key);
    writeSetting(appSettingPath(key, subgroup), value);
}

void ConfigurationManager::checkIsKeyProxySetting(const QString& key) {
    using S = ApplicationSettings;
    for (const QString* proxyKey :
         {&S::ITEM_WEB_PROXY_TYPE, &S::ITEM_WEB_PROXY_SOURCE, &S::ITEM_WEB_PROXY_HOST,
          &S::ITEM_WEB_PROXY_PORT, &S::ITEM_WEB_PROXY_USERNAME, &S::ITEM_WEB_PROXY_PASSWORD,
          &S::ITEM_WEB_PROXY_DOMAIN, &S::ITEM_WEB_PROXY_SCRIPT}) {
        if (key == *proxyKey) {
            flagIsProxySettingsChanged.store(true);
            if (auto forget = callbacks().forgetWorkingConnection)
                forget();
            return;
        }
    }
}

void ConfigurationManager::onClearFlagIsProxySettingsChanged() {
    flagIsProxySettingsChanged.store(false);
}
