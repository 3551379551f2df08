// Shows the settings store on a home folder of its own: the per-user folders and their modes, the
// file the first writes produce, a proxy configuration stored with its credentials in stored form
// and read back, and the account switch erasing the stored account.
#include "config/configurationmanager.h"
#include "net/proxy/proxyinfo.h"
#include "tools/driver/driverstep.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/stat.h>

namespace {

// A path that stat cannot reach prints nothing. The mode keeps the permission, setuid, setgid and
// sticky bits and prints them in octal, such as 0700.
void showMode(const char* label, const QString& path) {
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        std::printf("  %-10s %04o %s\n", label, static_cast<unsigned>(status.st_mode & 07777),
                    qPrintable(path));
}

// A file that cannot be opened prints nothing; empty lines are skipped.
void showFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            std::printf("    %s\n", line.constData());
}

void run() {
    // Everything the store finds its folders by points into the temporary home for this step.
    QTemporaryDir home;
    // All three variables are saved and then cleared, so the XDG folders fall back to places under
    // HOME. wasSet tells a variable that was unset from one that was set to an empty value, for
    // the restore at the end.
    const char* variables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    QByteArray saved[3];
    bool wasSet[3];
    for (int i = 0; i < 3; ++i) {
        wasSet[i] = qEnvironmentVariableIsSet(variables[i]);
        saved[i] = qgetenv(variables[i]);
        qunsetenv(variables[i]);
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    // The organisation and application names are set before the store is built.
    QCoreApplication::setOrganizationName(QStringLiteral("Dovix AG"));
    QCoreApplication::setApplicationName(QStringLiteral("Pandello+"));
    {
        using AP = ConfigurationManager::ApplicationSettings;
        // The block ends before the environment is restored, so the store is gone before HOME
        // changes back.
        ConfigurationManager store;
        std::printf("  folders on a fresh home:\n");
        showMode("config", store.getUserConfigDir());
        showMode("logs", store.getLogDir());
        showMode("records", store.getRecorderFolder());
        // Shown before any setting is written; if the file is not there yet, nothing prints.
        showMode("file", store.getSettingsFilePath());

        store.setAppSetting(AP::ITEM_LANGUAGE, QStringLiteral("de"), QString());
        store.setAppSetting(AP::PRESENTER_SCALE, 75, QString());
        store.setAppSetting(AP::ITEM_PANELALWAYSONTOP, false, QString());
        store.setAccountUsername(QStringLiteral("alice@example.org"));
        // Carries a user name and password, so the file printed below shows how credentials are
        // stored.
        QSharedPointer<ProxyInfo> proxy(new ProxyInfo(
            ProxyInfo::PT_HTTP_WEB, ProxyInfo::PS_MANUAL, QStringLiteral("proxy.corp"), 8080,
            QStringLiteral("anna"), QStringLiteral("secret"), QStringLiteral("CORP"), QString()));
        store.setProxyInfo(proxy);
        std::printf("  proxy settings changed: %s\n",
                    store.isFlagIsProxySettingsChanged() ? "yes" : "no");
        showMode("file", store.getSettingsFilePath());
        showFile(store.getSettingsFilePath());

        // Read back through the store, so the proxy is rebuilt from what it stored rather than
        // from the object passed in.
        QSharedPointer<ProxyInfo> back = store.getProxyInfo();
        std::printf("  proxy read back: type %d, %s, user %s, domain %s\n", back->type,
                    qPrintable(back->pack()), qPrintable(back->name), qPrintable(back->domain));

        // The user name is printed from memory, and the file is shown again to see what the switch
        // left in it.
        store.setSaveAccountInfo(false);
        std::printf("  account saving off: user in memory \"%s\", the file keeps:\n",
                    qPrintable(store.getAccountUsername()));
        showFile(store.getSettingsFilePath());
    }
    for (int i = 0; i < 3; ++i) {
        if (wasSet[i])
            qputenv(variables[i], saved[i]);
        else
            qunsetenv(variables[i]);
    }
}

DriverStep step("40-config", run);

} // namespace
