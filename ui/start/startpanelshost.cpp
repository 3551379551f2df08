/*
 * Holds one process-wide StartPanelsHost, a set of callbacks the controller installs, and gives
 * the start pages static calls that forward to it. Each call checks its callback first: an unset
 * action does nothing, an unset query answers an empty string, 0 or false, and the two clocks fall
 * back to the machine's. set replaces the whole set by move, so any callback left out of the new
 * value becomes unset. Typed passwords are also turned into their stored MD5 form here.
 */
#include "ui/start/startpanelshost.h"

#include "runtime/md5.h"

#include <QElapsedTimer>

namespace {
// The function-local static is built on first use, so no other file's static initialisation can
// reach it before it exists; its callbacks start empty.
StartPanelsHost& installed() {
    static StartPanelsHost host;
    return host;
}
} // namespace

void StartPanelsHost::set(StartPanelsHost host) {
    installed() = std::move(host);
}

const StartPanelsHost& StartPanelsHost::get() {
    return installed();
}

QString StartPanelsHost::currentScreenName() {
    return installed().screenName ? installed().screenName() : QString();
}

QString StartPanelsHost::currentSessionPassword() {
    return installed().sessionPassword ? installed().sessionPassword() : QString();
}

int StartPanelsHost::currentApplicationState() {
    return installed().applicationState ? installed().applicationState() : 0;
}

void StartPanelsHost::leave() {
    if (installed().leaveSession)
        installed().leaveSession();
}

void StartPanelsHost::clearFailureOnCancel() {
    if (installed().clearConnectionFailure)
        installed().clearConnectionFailure();
}

void StartPanelsHost::askTelcoList() {
    if (installed().requestTelcoList)
        installed().requestTelcoList();
}

void StartPanelsHost::download(const QString& url, int kind) {
    if (installed().requestDownload)
        installed().requestDownload(url, kind);
}

QString StartPanelsHost::partnerAddress() {
    return installed().partnerBaseAddress ? installed().partnerBaseAddress() : QString();
}

void StartPanelsHost::center(QWidget* widget, bool horizontal, bool vertical) {
    if (installed().centerWidget)
        installed().centerWidget(widget, horizontal, vertical);
}

QString StartPanelsHost::currentAccountUserName() {
    return installed().accountUserName ? installed().accountUserName() : QString();
}

QString StartPanelsHost::currentAccountPassword() {
    return installed().accountPassword ? installed().accountPassword() : QString();
}

QString StartPanelsHost::currentAccountDisplayName() {
    return installed().accountDisplayName ? installed().accountDisplayName() : QString();
}

void StartPanelsHost::storeAccount(const QString& userName, const QString& password,
                                   const QString& displayName) {
    if (installed().setAccount)
        installed().setAccount(userName, password, displayName);
}

void StartPanelsHost::completeSessionArguments(QString& key, QString& password,
                                               QString& screenName) {
    if (installed().sessionArguments)
        installed().sessionArguments(key, password, screenName);
}

void StartPanelsHost::cancelSessionCreation() {
    if (installed().cancelCreateSession)
        installed().cancelCreateSession();
}

bool StartPanelsHost::schedulerExists() {
    // The && stops at an unset callback, which answers false; calling an empty std::function would
    // throw std::bad_function_call.
    return installed().hasScheduler && installed().hasScheduler();
}

void StartPanelsHost::askSchedulerList() {
    if (installed().requestSchedulerList)
        installed().requestSchedulerList();
}

void StartPanelsHost::askScheduledSessions() {
    if (installed().requestScheduledSessions)
        installed().requestScheduledSessions();
}

QDateTime StartPanelsHost::currentDateTime() {
    return installed().now ? installed().now() : QDateTime::currentDateTime();
}

qint64 StartPanelsHost::monotonicNow() {
    if (installed().monotonicSeconds)
        return installed().monotonicSeconds();
    // The fallback clock starts at its first call, so its seconds count from then.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    // Never 0, so that a refresh time of 0 is always due.
    return clock.elapsed() / 1000 + 1;
}

bool StartPanelsHost::freeAccount() {
    return installed().usesFreeAccount && installed().usesFreeAccount();
}

bool StartPanelsHost::isRegistrationHidden() {
    const StartPanelsHost& host = installed();
    // Either source alone hides the window; an unset check counts as not hidden.
    return (host.registrationHiddenByPermission && host.registrationHiddenByPermission()) ||
           (host.registrationHiddenByPresenter && host.registrationHiddenByPresenter());
}

void StartPanelsHost::registerUser(RegistrationData& data) {
    if (installed().requestRegisterUser)
        installed().requestRegisterUser(data);
}

void StartPanelsHost::exit() {
    if (installed().exitProgram)
        installed().exitProgram();
}

QString StartPanelsHost::passwordDigest(const QString& password) {
    // An empty password skips hashing and stays empty.
    if (password.isEmpty())
        return QString();
    const QByteArray bytes = password.toUtf8();
    // The UTF-8 bytes are hashed, so a non-ASCII password gives the same digest on every platform;
    // toUpper makes the hex digits upper case.
    const String digest = MD5::calculate(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                         bytes.size(), true);
    return QString::fromLatin1(digest.c_str()).toUpper();
}
