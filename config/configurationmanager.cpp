#include "config/configurationmanager.h"

#include "runtime/filesystem.h"
#include "runtime/log.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QSettings>
#include <QStandardPaths>
#include <mutex>
#include <utility>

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

// The lines QSettings reads as one each: a line whose last character is an unescaped backslash
// goes on with the next.
QList<QByteArray> iniLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    bool continued = false;
    for (const QByteArray& raw : bytes.split('\n')) {
        if (continued)
            lines.last() += '\n' + raw;
        else
            lines.append(raw);
        QByteArray end = raw;
        if (end.endsWith('\r'))
            end.chop(1);
        int backslashes = 0;
        while (backslashes < end.size() && end.at(end.size() - 1 - backslashes) == '\\')
            ++backslashes;
        continued = backslashes % 2 == 1;
    }
    return lines;
}

// Whether one line is one that QSettings reads as it stands. It reports an error only for a
// section header without its "]", and makes keys of anything else: random bytes or a damaged
// stretch read "fine" and the next write keeps only what it made of them. Worse, it reads from
// an unescaped double quote across line ends to the next one, so a single stray quote swallows
// every line after it into one value. What QSettings writes is printable ASCII in lines that are
// blank, comments, "[section]" or "key=value", with its quotes in pairs; a hand edit may add
// UTF-8 text. Anything else was not written as settings.
bool isIntactLine(const QByteArray& raw) {
    if (QString::fromUtf8(raw).toUtf8() != raw)
        return false; // not UTF-8 text
    for (const char c : raw)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n') ||
            c == 0x7F)
            return false;
    const QByteArray line = raw.trimmed();
    // QSettings skips a comment line whole, quotes and all.
    if (line.isEmpty() || line.startsWith(';'))
        return true;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const char c = line.at(i);
        if (c == '\\')
            ++i; // escapes the next character
        else if (c == '"')
            quoted = !quoted;
        else if (c == ';' && !quoted)
            break; // the rest is a comment
    }
    if (quoted)
        return false;
    if (line.startsWith('#'))
        return true;
    return line.startsWith('[') ? line.endsWith(']') : line.contains('=');
}

// The text without the lines QSettings would not read as they stand (see isIntactLine); every
// intact line before and after a damaged stretch stays, in its order. `dropped` tells whether
// any line went.
QByteArray intactLines(const QByteArray& bytes, bool& dropped) {
    dropped = false;
    QByteArray kept;
    for (const QByteArray& line : iniLines(bytes)) {
        if (!isIntactLine(line)) {
            dropped = true;
            continue;
        }
        if (!kept.isEmpty())
            kept += '\n';
        kept += line;
    }
    if (!kept.isEmpty() && bytes.endsWith('\n'))
        kept += '\n';
    return kept;
}

bool readsWhole(const QByteArray& bytes) {
    bool dropped = false;
    intactLines(bytes, dropped);
    return !dropped;
}

// Writes `bytes` over the file at `path` in place, so the file keeps its mode; false when it
// could not be written whole.
bool rewriteFile(const QString& path, const QByteArray& bytes) {
    const QByteArray native = nativePath(path);
    int fd;
    do {
        fd = ::open(native.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    bool written = FileSystem::writeAll(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    if (::close(fd) != 0)
        written = false;
    return written;
}

// Writes `bytes` into a new file at `path`, for its owner alone; false when the file existed or
// could not be written whole (a partial file is removed).
bool writeNewPrivateFile(const QString& path, const QByteArray& bytes) {
    const QByteArray native = nativePath(path);
    int fd;
    do {
        fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kSettingsFileMode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    bool written = FileSystem::writeAll(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    if (::close(fd) != 0)
        written = false;
    if (!written)
        ::unlink(native.constData());
    return written;
}

} // namespace

ConfigurationManager::ConfigurationManager() : QObject(nullptr) {
    constructDirs();
    constructFiles();
}

ConfigurationManager::~ConfigurationManager() = default;

void ConfigurationManager::setControllerCallbacks(const ControllerCallbacks& callbacks) {
    QStringList untold;
    {
        std::lock_guard<std::mutex> hold(memberMutex);
        controller = callbacks;
        if (controller.tellUser)
            untold.swap(untoldNotices);
    }
    for (const QString& notice : qAsConst(untold))
        callbacks.tellUser(notice);
}

QStringList ConfigurationManager::takeEarlyReports() {
    std::lock_guard<std::mutex> hold(reportsMutex);
    earlyReportsTaken = true;
    return std::exchange(earlyReports, {});
}

void ConfigurationManager::keepEarlyReport(const QString& line) {
    std::lock_guard<std::mutex> hold(reportsMutex);
    if (!earlyReportsTaken && !earlyReports.contains(line))
        earlyReports.append(line);
}

void ConfigurationManager::report(const QString& line) {
    logError(line);
    keepEarlyReport(line);
}

void ConfigurationManager::tellUser(const QString& notice) {
    if (notice.isEmpty())
        return;
    keepEarlyReport(notice);
    std::function<void(const QString&)> tell;
    {
        std::lock_guard<std::mutex> hold(memberMutex);
        tell = controller.tellUser;
        if (!tell)
            untoldNotices.append(notice);
    }
    if (tell)
        tell(notice);
}

QString ConfigurationManager::unwritableNotice() {
    if (unwritableTold || unreadableTold)
        return QString();
    unwritableTold = true;
    const QString notice =
        tr("Your settings cannot be kept: the folder %1 cannot be written, so changes to them are "
           "lost.")
            .arg(QDir::toNativeSeparators(userConfigDir));
    report(notice);
    return notice;
}

QString ConfigurationManager::setAsideUnreadableFile(const QByteArray& bytes) {
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const QString base = settingsFilePath + QStringLiteral(".unreadable-") + stamp;
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString path =
            attempt == 1 ? base : base + QLatin1Char('-') + QString::number(attempt);
        if (writeNewPrivateFile(path, bytes))
            return path;
        if (errno != EEXIST)
            break;
    }
    return QString();
}

bool ConfigurationManager::checkOpened(QSettings& settings, QString& notice) {
    const QFileInfo info(settingsFilePath);
    if (!info.exists())
        return true; // nothing to lose: a write creates it, or fails and says so
    // The bytes are looked at once for each content the file has had, as QSettings reads it.
    const QPair<qint64, qint64> signature(info.size(),
                                          info.lastModified().toMSecsSinceEpoch());
    // Only a format error says QSettings did not understand the text. An access error can be
    // Qt's own: a change that could not be written stays pending in its cache of the file, and
    // each later access tries it again and fails, with the file as readable as before.
    const bool parsed = settings.status() != QSettings::FormatError;
    if (parsed && signature == checkedSignature)
        return checkedWritable;
    checkedSignature = signature;
    bool rewritten = false;
    checkedWritable = inspectFile(parsed, notice, rewritten);
    if (rewritten) {
        // What this object read was the damaged text: it reads the kept lines instead.
        settings.sync();
        const QFileInfo now(settingsFilePath);
        checkedSignature = qMakePair(now.size(), now.lastModified().toMSecsSinceEpoch());
    }
    return checkedWritable;
}

bool ConfigurationManager::inspectFile(bool parsed, QString& notice, bool& rewritten) {
    QFile file(settingsFilePath);
    QByteArray bytes;
    const bool readable = file.open(QIODevice::ReadOnly);
    if (readable)
        bytes = file.readAll();
    if (!readable || file.error() != QFileDevice::NoError) {
        // Qt neither reads nor rewrites a file it cannot open; nothing needs setting aside.
        if (!unreadableTold) {
            unreadableTold = true;
            notice = tr("Your settings file %1 cannot be read. The program uses its default "
                        "settings and cannot keep changes to them.")
                         .arg(QDir::toNativeSeparators(settingsFilePath));
            report(notice);
        }
        return false;
    }
    if (parsed && readsWhole(bytes))
        return true;
    // Read, but not whole: whatever rewrites it would keep only what QSettings understood.
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    if (digest == setAsideDigest)
        return true;
    const QString copy = setAsideUnreadableFile(bytes);
    if (copy.isEmpty()) {
        report(QStringLiteral("Unable to copy the unreadable user config file %1 aside: it is "
                                "left as it is !")
                     .arg(settingsFilePath));
        if (!unreadableTold) {
            unreadableTold = true;
            notice = tr("Your settings file %1 could not be read whole, and no copy of it could "
                        "be made. It is left as it is; changes to the settings are not kept.")
                         .arg(QDir::toNativeSeparators(settingsFilePath));
        }
        return false;
    }
    setAsideDigest = digest;
    report(QStringLiteral("User config file %1 could not be read whole; copied aside unchanged "
                            "as %2")
                 .arg(settingsFilePath, copy));
    // Left as it is, the damage would take the intact lines after it along with it at the next
    // write: the file keeps only the lines that read as they stand.
    bool dropped = false;
    const QByteArray kept = intactLines(bytes, dropped);
    if (dropped) {
        if (rewriteFile(settingsFilePath, kept)) {
            rewritten = true;
        } else {
            report(QStringLiteral("Unable to drop the unreadable lines of user config file %1 !")
                         .arg(settingsFilePath));
        }
    }
    if (!unreadableTold) {
        unreadableTold = true;
        notice = tr("Your settings file could not be read whole. An unchanged copy of it is kept "
                    "as %1; the settings that could still be read are used.")
                     .arg(QDir::toNativeSeparators(copy));
    }
    return true;
}

void ConfigurationManager::checkWritten(const QSettings& settings, QString& notice) {
    if (settings.status() == QSettings::AccessError)
        notice = unwritableNotice();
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
        if (errno != EEXIST) {
            report(
                QStringLiteral("Unable to create user config file: %1 !").arg(settingsFilePath));
            QString notice;
            {
                std::lock_guard<std::mutex> hold(settingsMutex);
                notice = unwritableNotice();
            }
            tellUser(notice);
        }
        return;
    }
    // QSettings keeps the mode of the file it rewrites, so the mode set here lasts.
    bool written = ::fchmod(fd, kSettingsFileMode) == 0 &&
                   FileSystem::writeAll(fd, kFirstSettingsText, sizeof kFirstSettingsText - 1);
    if (::close(fd) != 0)
        written = false;
    if (!written)
        report(QStringLiteral("Unable to write user config file: %1 !").arg(settingsFilePath));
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
    QString notice;
    QVariant value;
    {
        std::lock_guard<std::mutex> hold(settingsMutex);
        QSettings settings(settingsFilePath, QSettings::IniFormat);
        checkOpened(settings, notice);
        value = settings.value(path, defaultValue);
    }
    tellUser(notice);
    return value;
}

bool ConfigurationManager::containsSetting(const QString& path) {
    QString notice;
    bool contained;
    {
        std::lock_guard<std::mutex> hold(settingsMutex);
        QSettings settings(settingsFilePath, QSettings::IniFormat);
        checkOpened(settings, notice);
        contained = settings.contains(path);
    }
    tellUser(notice);
    return contained;
}

void ConfigurationManager::writeSetting(const QString& path, const QVariant& value) {
    QString notice;
    {
        std::lock_guard<std::mutex> hold(settingsMutex);
        QSettings settings(settingsFilePath, QSettings::IniFormat);
        bool stored = checkOpened(settings, notice);
        if (stored) {
            settings.setValue(path, value);
            settings.sync();
            stored = settings.status() != QSettings::AccessError;
            checkWritten(settings, notice);
        }
        if (!stored)
            logError(QStringLiteral("Unable to store setting %1 in user config file: %2 !")
                         .arg(path, settingsFilePath));
    }
    tellUser(notice);
}

void ConfigurationManager::removeSettings(const QStringList& paths) {
    QString notice;
    {
        std::lock_guard<std::mutex> hold(settingsMutex);
        QSettings settings(settingsFilePath, QSettings::IniFormat);
        bool removed = checkOpened(settings, notice);
        if (removed) {
            for (const QString& path : paths)
                settings.remove(path);
            settings.sync();
            removed = settings.status() != QSettings::AccessError;
            checkWritten(settings, notice);
        }
        if (!removed)
            logError(QStringLiteral("Unable to remove settings %1 from user config file: %2 !")
                         .arg(paths.join(QStringLiteral(", ")), settingsFilePath));
    }
    tellUser(notice);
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
