// The proxy configuration the user entered or that last worked, and the key texts of the stored
// form of its credentials.
#include "config/configurationmanager.h"

#include "net/http/internettools.h"
#include "net/proxy/proxyinfo.h"
#include "runtime/log.h"

namespace {

using AP = ConfigurationManager::ApplicationSettings;

// Stored sources with a meaning of their own here; any other counts as automatic.
constexpr int kSourceAuto = ProxyInfo::PS_AUTO;
constexpr int kSourceScript = ProxyInfo::PS_SCRIPT;
constexpr int kSourceManual = ProxyInfo::PS_MANUAL;

// The file may hold any number; a configuration holds only the kinds and sources there are.
// Anything else reads as "not set" (type) or "automatic" (source), which is how such a value
// behaves anyway.
ProxyInfo::ProxyType storedType(int value) {
    return value >= ProxyInfo::PT_UNDEFINED && value <= ProxyInfo::PT_AUTO
               ? static_cast<ProxyInfo::ProxyType>(value)
               : ProxyInfo::PT_UNDEFINED;
}

ProxyInfo::ProxySource storedSource(int value) {
    return value >= ProxyInfo::PS_AUTO && value <= ProxyInfo::PS_MANUAL
               ? static_cast<ProxyInfo::ProxySource>(value)
               : ProxyInfo::PS_AUTO;
}

// A port outside 0-65535 is no port at all rather than a different one.
quint16 storedPort(int value) {
    return value >= 0 && value <= 65535 ? static_cast<quint16>(value) : 0;
}

} // namespace

int ConfigurationManager::storedProxySource() {
    const QString& group = AP::GROUP_LAST_CONFIG_SETTINGS;
    // Files written before the source was kept: a proxy kind means the user entered it.
    if (containsAppSetting(AP::ITEM_WEB_PROXY_TYPE, group) &&
        !containsAppSetting(AP::ITEM_WEB_PROXY_SOURCE, group)) {
        const int type = getAppSettingInt(AP::ITEM_WEB_PROXY_TYPE, -1, group);
        return type >= ProxyInfo::PT_HTTPS && type <= ProxyInfo::PT_HTTP_WEB ? kSourceManual
                                                                             : kSourceAuto;
    }
    return getAppSettingInt(AP::ITEM_WEB_PROXY_SOURCE, 0, group);
}

QSharedPointer<ProxyInfo> ConfigurationManager::getProxyInfo() {
    const QString& group = AP::GROUP_LAST_CONFIG_SETTINGS;
    QSharedPointer<ProxyInfo> info(new ProxyInfo(nullptr));

    const int source = storedProxySource();
    if (source == kSourceScript) {
        const QString script = getAppSettingString(AP::ITEM_WEB_PROXY_SCRIPT, QString(), group);
        info->set(ProxyInfo::PT_UNDEFINED, ProxyInfo::PS_SCRIPT, QString(), 0, QString(), QString(),
                  QString(), script);
    } else if (source == kSourceManual) {
        const int manualType = getAppSettingInt(AP::ITEM_WEB_PROXY_TYPE, -1, group);
        const int port = getAppSettingInt(AP::ITEM_WEB_PROXY_PORT, 0, group);
        const QString host = getAppSettingString(AP::ITEM_WEB_PROXY_HOST, QString(), group);
        const QString name = InternetTools::decodePassword(
            getAppSettingString(AP::ITEM_WEB_PROXY_USERNAME, QString(), group));
        const QString password = InternetTools::decodePassword(
            getAppSettingString(AP::ITEM_WEB_PROXY_PASSWORD, QString(), group));
        const QString domain = InternetTools::decodePassword(
            getAppSettingString(AP::ITEM_WEB_PROXY_DOMAIN, QString(), group));
        info->set(storedType(manualType), ProxyInfo::PS_MANUAL, host, storedPort(port), name,
                  password, domain, QString());
    } else {
        info->set(ProxyInfo::PT_UNDEFINED, storedSource(source), QString(), 0, QString(), QString(),
                  QString(), QString());
    }
    return info;
}

void ConfigurationManager::setProxyInfo(QSharedPointer<ProxyInfo> info) {
    if (!info)
        return;
    const QString& group = AP::GROUP_LAST_CONFIG_SETTINGS;
    const int source = info->source;
    if (source == kSourceScript) {
        // The entered proxy, if any, stays stored for when the user switches back.
        setAppSetting(AP::ITEM_WEB_PROXY_SOURCE, kSourceScript, group);
        setAppSetting(AP::ITEM_WEB_PROXY_SCRIPT, info->script, group);
    } else if (source == kSourceManual) {
        // Credentials are kept only where the user lets the account be kept.
        QString name, password, domain;
        if (getSaveAccountInfo()) {
            name = InternetTools::encodePassword(info->name);
            password = InternetTools::encodePassword(info->password);
            domain = InternetTools::encodePassword(info->domain);
        }
        setAppSetting(AP::ITEM_WEB_PROXY_TYPE, static_cast<int>(info->type), group);
        setAppSetting(AP::ITEM_WEB_PROXY_SOURCE, kSourceManual, group);
        setAppSetting(AP::ITEM_WEB_PROXY_HOST, info->host, group);
        setAppSetting(AP::ITEM_WEB_PROXY_PORT, static_cast<int>(info->port), group);
        setAppSetting(AP::ITEM_WEB_PROXY_USERNAME, name, group);
        setAppSetting(AP::ITEM_WEB_PROXY_PASSWORD, password, group);
        setAppSetting(AP::ITEM_WEB_PROXY_DOMAIN, domain, group);
    } else {
        setAppSetting(AP::ITEM_WEB_PROXY_SOURCE, source, group);
    }
}

bool ConfigurationManager::isProxySourceIsAuto() {
    const int source = storedProxySource();
    return source != kSourceScript && source != kSourceManual;
}

void ConfigurationManager::handOverPasswordsKeyTexts() {
    const QVariant first = readSetting(QStringLiteral("PasswordsKeyText1"), QVariant());
    const QVariant second = readSetting(QStringLiteral("PasswordsKeyText2"), QVariant());
    if (!first.isValid() && !second.isValid())
        return; // the program's own texts stay in force
    const QString firstText = first.toString();
    const QString secondText = second.toString();
    if (firstText.isEmpty() || secondText.isEmpty()) {
        logWarning("ConfigurationManager: the passwords key needs both of its texts; the "
                   "program's own are used");
        return;
    }
    InternetTools::setPasswordsKeyTexts(firstText, secondText);
}
