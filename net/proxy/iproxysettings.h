#pragma once

#include "net/proxy/proxyinfo.h"

#include <QSharedPointer>

// What the proxy manager reads of the user's proxy settings. The settings store implements it
// and is installed with ProxyManager::setProxySettings at start-up. The store builds on this
// library (it keeps ProxyInfo values and stored passwords), so the interface lives on this side.
class IProxySettings {
public:
    virtual ~IProxySettings() = default;
    // The configuration of the stored proxy settings; never null.
    virtual QSharedPointer<ProxyInfo> getProxyInfo() = 0;
    // The stored source is neither a script (1) nor manual (3).
    virtual bool isProxySourceIsAuto() = 0;
    // A proxy setting was written since the manager last tried the settings' configuration; the
    // manager's clearFlagIsProxySettingsChanged() clears it.
    virtual bool isProxySettingsChanged() = 0;
};
