/*
 * Runs a real HTTP or SOCKS proxy (tinyproxy, squid or microsocks) on a free loopback port, with
 * its files in the object's own folder. Each start method picks a port, writes any configuration
 * and calls launch. launch starts the program with its output sent to a file, then polls until the
 * port accepts or the process ends. Failure text is kept and returned by diagnostics together with
 * the logs. stop, also run by the destructor, terminates the proxy and kills it if needed.
 */
#include "tests/support/proxyprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A port nobody listens on right now: bound once and given back.
uint16_t freeLoopbackPort() {
    // Binding to port 0 makes the system choose; getsockname reads the choice. The result is 0 if
    // either call fails.
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    uint16_t port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(s);
    return port;
}

// A successful connect means something listens on the port; launch uses this as its readiness
// test.
bool accepts(uint16_t port) {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(s);
    return ok;
}

// Falls back to the sbin folders so a program installed there is found even when PATH lacks them.
QString findProgram(const QString& name) {
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin"});
    return path;
}

bool writeFile(const QString& path, const QString& text, QFile::Permissions permissions) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(text.toLocal8Bit());
    file.close();
    // Permissions are set after writing; the result is false when either the open or the
    // permission change fails.
    return file.setPermissions(permissions);
}

// kReadable lets group and others read; kWritable also lets them write, for logs written by a
// proxy that dropped root.
const QFile::Permissions kReadable =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
const QFile::Permissions kWritable = kReadable | QFile::WriteGroup | QFile::WriteOther;

} // namespace

ProxyProcess::ProxyProcess() {
    // squid drops root for the user "proxy", which must read the configuration and the password
    // file and write its log there.
    QFile::setPermissions(folder.path(),
                          kReadable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

ProxyProcess::~ProxyProcess() {
    stop();
}

// Lets tests skip when a proxy is not installed.
bool ProxyProcess::haveTinyproxy() {
    return !findProgram("tinyproxy").isEmpty();
}
bool ProxyProcess::haveSquid() {
    return !findProgram("squid").isEmpty();
}
bool ProxyProcess::haveMicrosocks() {
    return !findProgram("microsocks").isEmpty();
}

bool ProxyProcess::startTinyproxy(const QString& user, const QString& password) {
    listenPort = freeLoopbackPort();
    QString conf = QString("Port %1\nListen 127.0.0.1\nAllow 127.0.0.1\nTimeout 60\n"
                           "MaxClients 20\nLogLevel Info\n")
                       .arg(listenPort);
    // Without a user, no BasicAuth line is written, so the proxy asks for no credentials.
    if (!user.isEmpty())
        conf += QString("BasicAuth %1 %2\n").arg(user, password);
    const QString path = folder.filePath("tinyproxy.conf");
    if (!writeFile(path, conf, kReadable))
        return false;
    // -d keeps tinyproxy in the foreground, so QProcess tracks it and launch sees if it exits.
    return launch(findProgram("tinyproxy"), {"-d", "-c", path});
}

bool ProxyProcess::startSquidDigest(const QString& user, const QString& password) {
    const QString passwords = folder.filePath("passwords");
    // One "user:password" line, read by the digest helper named in the configuration.
    if (!writeFile(passwords, user + ":" + password + "\n", kReadable))
        return false;
    return startSquid(QString("auth_param digest program /usr/lib/squid/digest_file_auth %1\n"
                              "auth_param digest children 2\n"
                              "auth_param digest realm R\n")
                          .arg(passwords));
}

// With an empty onlyUser, the acl becomes REQUIRED, which accepts any authenticated user.
bool ProxyProcess::startSquidNtlm(const QString& onlyUser) {
    // -S: the helper reports the user without its domain, so the user list matches the name.
    return startSquid("auth_param ntlm program /usr/lib/squid/ntlm_fake_auth -S\n"
                      "auth_param ntlm children 2\n",
                      onlyUser);
}

bool ProxyProcess::startSquid(const QString& authentication, const QString& onlyUser) {
    listenPort = freeLoopbackPort();
    const QString log = folder.filePath("cache.log");
    const QString pid = folder.filePath("squid.pid");
    // Created beforehand and writable by all, because squid writes cache.log after dropping root.
    writeFile(log, QString(), kWritable);
    const QString conf = QString("http_port 127.0.0.1:%1\n"
                                 "pid_filename %2\n"
                                 "cache_log %3\n"
                                 "access_log none\n"
                                 "cache deny all\n"
                                 "visible_hostname x\n"
                                 "dns_nameservers 127.0.0.1\n"
                                 "pinger_enable off\n"
                                 "shutdown_lifetime 0 seconds\n"
                                 // Nothing is cached: without a memory cache, its digest and
                                 // a table for twenty thousand descriptors, squid has less to
                                 // set up before it listens, which counts on a loaded machine.
                                 "cache_mem 0 MB\n"
                                 "digest_generation off\n"
                                 "max_filedescriptors 1024\n"
                                 "%4"
                                 "acl a proxy_auth %5\n"
                                 // A denying line that ends with an authentication list asks
                                 // for credentials again instead of forbidding.
                                 "http_access deny !a\n"
                                 "http_access allow localhost a\n"
                                 "http_access deny all\n")
                             .arg(listenPort)
                             .arg(pid, log, authentication,
                                  onlyUser.isEmpty() ? QStringLiteral("REQUIRED") : onlyUser);
    const QString path = folder.filePath("squid.conf");
    if (!writeFile(path, conf, kReadable))
        return false;
    // The pid file is written after squid dropped root.
    QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | QFile::WriteGroup |
                                             QFile::WriteOther);
    // -N keeps squid in the foreground, for the same tracking as tinyproxy.
    return launch(findProgram("squid"), {"-N", "-f", path});
}

bool ProxyProcess::startMicrosocks(const QString& user, const QString& password) {
    listenPort = freeLoopbackPort();
    QStringList arguments{"-i", "127.0.0.1", "-p", QString::number(listenPort)};
    if (!user.isEmpty())
        arguments << "-u" << user << "-P" << password;
    return launch(findProgram("microsocks"), arguments);
}

bool ProxyProcess::launch(const QString& program, const QStringList& arguments) {
    // Generous: on two busy cores a proxy's start (squid's above all) can take many seconds, and
    // a proxy that fails ends, which is seen at once.
    constexpr int kReadyWithinMs = 120000;
    // A listenPort of 0 means freeLoopbackPort failed.
    if (program.isEmpty() || listenPort == 0) {
        failure = QStringLiteral("no program or no free port\n");
        return false;
    }
    // Each launch replaces the previous QProcess.
    process = std::make_unique<QProcess>();
    // Into a file: a pipe nobody reads would stop a talkative proxy.
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardOutputFile(folder.filePath("output.log"));
    process->setWorkingDirectory(folder.path());
    process->start(program, arguments);
    // Example of the waits: start and readiness each get up to 120000 ms, with readiness polled
    // every 50 ms.
    if (!process->waitForStarted(kReadyWithinMs)) {
        failure = QStringLiteral("%1 did not start: %2\n").arg(program, process->errorString());
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kReadyWithinMs) {
        // Checked before probing, so a proxy that exits is reported at once rather than after the
        // timeout.
        if (process->state() != QProcess::Running) {
            failure = QStringLiteral("%1 ended before it listened\n").arg(program);
            return false;
        }
        if (accepts(listenPort))
            return true;
        QThread::msleep(50);
    }
    // Seconds are rounded down by integer division: 120034 ms is reported as 120 s.
    failure = QStringLiteral("%1 did not listen on port %2 within %3 s\n")
                  .arg(program)
                  .arg(listenPort)
                  .arg(timer.elapsed() / 1000);
    return false;
}

void ProxyProcess::stop() {
    // Does nothing when nothing was launched or the proxy already ended.
    if (!process || process->state() == QProcess::NotRunning)
        return;
    // SIGTERM first, with 3 s to exit; only then SIGKILL, with another 3 s.
    process->terminate();
    if (!process->waitForFinished(3000)) {
        process->kill();
        process->waitForFinished(3000);
    }
}

QString ProxyProcess::diagnostics() const {
    QString text = failure;
    // A log that cannot be opened is skipped; cache.log only exists after a squid start.
    for (const char* name : {"output.log", "cache.log"}) {
        QFile log(folder.filePath(name));
        if (log.open(QIODevice::ReadOnly))
            text += QString::fromLocal8Bit(log.readAll());
    }
    return text;
}
