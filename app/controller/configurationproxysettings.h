#pragma once

#include "config/configurationmanager.h"
#include "net/proxy/iproxysettings.h"

// The settings store as the proxy manager reads the user's proxy settings.
class ConfigurationProxySettings : public IProxySettings {
public:
    explicit ConfigurationProxySettings(ConfigurationManager& settings) : settings(settings) {}

    QSharedPointer<ProxyInfo> getProxyInfo() override { return settings.getProxyInfo(); }
    bool isProxySourceIsAuto() override { return settings.isProxySourceIsAuto(); }
    bool isProxySettingsChanged() override { return settings.isFlagIsProxySettingsChanged(); }

private:
    ConfigurationManager& settings;
};
