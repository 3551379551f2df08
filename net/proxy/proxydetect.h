#pragma once

#include "net/proxy/proxyinfo.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

// The candidate configurations that this machine offers by itself, in the order the proxy
// manager validates them. On this platform detection finds exactly the direct connection and the
// local HTTP tunnel; the hooks for the system's proxy settings and for a configuration script
// are kept with their parameters but add nothing.
//
// No lock: one owner drives an instance at a time (empty, fill, read).
class ProxyDetect : public QObject {
public:
    explicit ProxyDetect(QObject* parent = nullptr);
    ~ProxyDetect() override;

    // Empties the list and rewinds.
    void initialize();
    void emptyConfigurations() { initialize(); }

    // Adds the direct and the tunnel candidate (those already listed are not added again) and
    // rewinds.
    void fillConfigurations();
    // Fills an empty list first; then the candidate at the cursor, or null once past the end.
    QSharedPointer<ProxyInfo> nextConfiguration();

    bool contains(const QSharedPointer<ProxyInfo>& p) const;
    // Appends a copy unless `p` is null or equal to a listed candidate.
    void addConfiguration(const QSharedPointer<ProxyInfo>& p);
    // Builds and appends a new candidate; null when an equal one is already listed.
    QSharedPointer<ProxyInfo> addConfiguration(ProxyInfo::ProxyType type,
                                               ProxyInfo::ProxySource source, const QString& host,
                                               quint16 port, const QString& name,
                                               const QString& password, const QString& domain,
                                               const QString& script);

    // Hooks for detection kinds this platform does not offer.
    void fillOSManualSettings() {}
    void fillAutoProxy() {}
    void fillProxyPacFile() {}
    void fillProxyPacFile(const QString& address, ProxyInfo::ProxySource source);
    void parseAutoProxy(int value, const unsigned short* text, ProxyInfo::ProxySource source);

    const QList<QSharedPointer<ProxyInfo>>& getConfigurations() const { return candidates; }
    // The address for which a proxy is sought; no detection step here reads it.
    void setBaseAddress(const QString& address) { baseAddress = address; }

private:
    QList<QSharedPointer<ProxyInfo>> candidates;
    int cursor = 0;
    QString baseAddress;
};
