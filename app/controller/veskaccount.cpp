// The account requests and sessions go out under: the account in use, the free account when
// there is none, and an account set aside while a join runs.
#include "app/controller/vesk.h"
#include "net/http/internettools.h"
#include "runtime/log.h"
#include "runtime/md5.h"
#include "runtime/xmlitem.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <atomic>

namespace {

const char kPartnerId[] = "dovix";
// The longest wait for a profile list, and the step between two looks.
std::atomic<int> profileWaitMs{30000};
constexpr int kProfileWaitStepMs = 100;

} // namespace

// Hashes the UTF-8 bytes of the configured partner access code with MD5 and upper-cases the
// result. It is worked out again on each call, so a changed access code applies at the next
// comparison.
QString Vesk::getPartnerPassword() {
    const QByteArray code = configurationManager.getPartnerAccessCode().toUtf8();
    const String digest = MD5::calculate(code.constData(), true);
    return QString::fromLatin1(digest.c_str()).toUpper();
}

QString Vesk::getAccountUserName() const {
    std::lock_guard<std::mutex> hold(accountMutex);
    return accountUserName;
}

QString Vesk::getAccountPassword() const {
    std::lock_guard<std::mutex> hold(accountMutex);
    return accountPassword;
}

void Vesk::setAccount(const QString& userName, const QString& password) {
    std::lock_guard<std::mutex> hold(accountMutex);
    accountUserName = userName;
    accountPassword = password;
}

bool Vesk::isAccountParked() const {
    std::lock_guard<std::mutex> hold(accountMutex);
    return accountParked;
}

// The partner password is worked out before accountMutex is taken, so the lock covers only the
// field reads. Both fields empty picks the free account, and so does a pair that already is the
// free account's name with the partner password.
bool Vesk::haveToUseFreeAccount() {
    const QString partnerPassword = getPartnerPassword();
    std::lock_guard<std::mutex> hold(accountMutex);
    if (accountPassword.isEmpty() && accountUserName.isEmpty())
        return true;
    if (accountPassword != partnerPassword)
        return false;
    return accountUserName == QLatin1String(kPartnerId);
}

// Needs both fields filled, whereas haveToUseFreeAccount looks for both being empty.
bool Vesk::hasAccountInformation() const {
    std::lock_guard<std::mutex> hold(accountMutex);
    return !accountUserName.isEmpty() && !accountPassword.isEmpty();
}

// Only the user name and the display name count here; the password is not looked at.
bool Vesk::canCreateSession() const {
    const QString display = getDisplayName();
    std::lock_guard<std::mutex> hold(accountMutex);
    return !accountUserName.isEmpty() && !display.isEmpty();
}

void Vesk::requestAccount(QString& user, QString& password) {
    if (haveToUseFreeAccount()) {
        user = QString::fromLatin1(kPartnerId);
        password = getPartnerPassword();
        return;
    }
    std::lock_guard<std::mutex> hold(accountMutex);
    user = accountUserName;
    password = accountPassword;
}

void Vesk::getAccountParametersFromConfig() {
    const QString user = configurationManager.getAccountUsername();
    const QString password = configurationManager.getAccountPassword();
    const QString display = configurationManager.getAccountDisplayName();
    setAccount(user, password);
    setDisplayName(display);
}

// Blanks the credentials in the configuration and in memory, so haveToUseFreeAccount picks the
// free account. It then reloads the profiles, reads the configuration back and blocks until the
// list arrives or the wait limit runs out.
void Vesk::prepareFreeAccount() {
    configurationManager.setAccountPassword(QString());
    configurationManager.setAccountUsername(QString());
    setAccount(QString(), QString());
    // The wait below is for the free account's list, not for one that arrived before.
    configurationManager.markProfileListNotLoaded();
    configurationManager.loadProfiles();
    getAccountParametersFromConfig();
    waitForProfileLoad();
}

// Keeps the account in use only when it matches the stored credentials and the profile list is
// loaded. Otherwise it moves the pair to the parked fields and blanks it, so requestAccount hands
// out the free account until restoreInvalidAccount copies the pair back.
void Vesk::getValidTempAccount() {
    const QString storedUser = configurationManager.getAccountUsername();
    const QString storedPassword = configurationManager.getAccountPassword();
    const bool loaded = configurationManager.isProfileLoaded();
    std::lock_guard<std::mutex> hold(accountMutex);
    if (accountUserName == storedUser && accountPassword == storedPassword && loaded)
        return;
    parkedUserName = accountUserName;
    parkedPassword = accountPassword;
    accountUserName.clear();
    accountPassword.clear();
    accountParked = true;
}

void Vesk::restoreInvalidAccount() {
    std::lock_guard<std::mutex> hold(accountMutex);
    accountUserName = parkedUserName;
    accountPassword = parkedPassword;
    accountParked = false;
}

// Reads credentials from an old *.cfg file only when the configuration holds neither a user name
// nor a password.
void Vesk::checkOldConfigParameters() {
    if (!configurationManager.getAccountUsername().isEmpty() ||
        !configurationManager.getAccountPassword().isEmpty())
        return;
    // Only the user's own configuration folder: files beside the program are not the user's.
    const QDir folder(configurationManager.getUserConfigDir());
    const QStringList files =
        folder.entryList({QStringLiteral("*.cfg")}, QDir::Files | QDir::Readable, QDir::Unsorted);
    // The list is unsorted, so when several files qualify, which one wins is not fixed. The first
    // with both a name and a decoded password is stored, and the search stops there.
    for (const QString& name : files) {
        const QString path = folder.filePath(name);
        QFile file(path);
        // Opened only to test that it can be read, then closed, because the XML loader opens it
        // again by path.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.close();
        XMLItem root;
        if (!root.load(QFile::encodeName(path).constData()))
            continue;
        // Gives an empty string for a missing item rather than reading a sub-item that is not
        // there.
        const auto child = [&root](const char* item) {
            return root.getSubItemIndex(item) < 0
                       ? QString()
                       : QString::fromUtf8(root.getSubItem(item).value.c_str());
        };
        const QString user = child("username");
        const QString password = InternetTools::decodePassword(child("password"));
        if (!user.isEmpty() && !password.isEmpty()) {
            configurationManager.setAccountUsername(user);
            configurationManager.setAccountPassword(password);
            return;
        }
    }
}

void Vesk::setProfileWaitLimit(int ms) {
    profileWaitMs.store(ms);
}

// Polls every 100 ms until the profile list is loaded or profileWaitMs has passed: with the
// default 30000 ms that is about 300 looks. It returns either way and only the log line tells
// which. A limit of zero or less means no wait.
void Vesk::waitForProfileLoad() {
    if (configurationManager.isProfileLoaded())
        return;
    // Only looks: the worker's own queued requests wait, so no second create or join runs inside
    // the one that is waiting.
    QElapsedTimer clock;
    clock.start();
    while (!configurationManager.isProfileLoaded() && clock.elapsed() < profileWaitMs.load())
        QThread::msleep(kProfileWaitStepMs);
    logDevel(QStringLiteral("Vesk::waitForProfileLoad: Waited Profiles Status: %1")
                 .arg(configurationManager.isProfileLoaded() ? QStringLiteral("Loaded")
                                                            : QStringLiteral("Not Loaded!")));
}
