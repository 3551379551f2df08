#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>

// One connection configuration: the way by which a session channel or a web request reaches the
// servers (directly, through a proxy of some kind or through the local HTTP tunnel), where that
// way came from, and the credentials the proxy asks for.
//
// A small value class: the fields are public and are also the Qt properties of the same names.
// Writing the `domain` property (or calling setDomain) also sets `requiresDomain`; every other
// write stores its value and nothing else. Between owners and threads a configuration travels as
// QSharedPointer<ProxyInfo>; a component that must keep one unchanged keeps its own copy. There
// is no lock: a configuration other threads can reach is changed only under its container's lock.
class ProxyInfo : public QObject {
    Q_OBJECT
public:
    // Fixed to int: values outside the list are carried as they come.
    enum ProxyType : int {
        PT_UNDEFINED = -1,
        PT_DIRECT = 0,
        PT_HTTPS = 1,  // CONNECT request
        PT_SOCKS4 = 2, // with the SOCKS4a form for names the local resolver does not know
        PT_SOCKS5 = 3,
        PT_HTTP_WEB = 4,    // web proxy, also reached with CONNECT
        PT_HTTP_TUNNEL = 5, // the local HTTP tunnel; may carry the host and port of a web proxy
        PT_AUTO = 6,        // the proxy client chooses the kind itself
    };
    Q_ENUM(ProxyType)

    // Sources 0 and 2 count as automatic. Values outside 0-3 are kept as they come.
    enum ProxySource : int {
        PS_AUTO = 0,
        PS_SCRIPT = 1,
        PS_OS_SETTINGS = 2,
        PS_MANUAL = 3,
    };
    Q_ENUM(ProxySource)

    Q_PROPERTY(ProxyType type MEMBER type)
    Q_PROPERTY(ProxySource source MEMBER source)
    Q_PROPERTY(QString host MEMBER host)
    Q_PROPERTY(quint16 port MEMBER port)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString password MEMBER password)
    Q_PROPERTY(QString domain READ getDomain WRITE setDomain)
    Q_PROPERTY(QString script MEMBER script)
    Q_PROPERTY(bool requiresDomain MEMBER requiresDomain)
    Q_PROPERTY(bool isNull MEMBER isNull)

    ProxyType type = PT_UNDEFINED;
    ProxySource source = PS_AUTO;
    QString host;
    quint16 port = 0;
    QString name;
    QString password;
    QString domain;
    // Address of the automatic configuration script (meaningful with PS_SCRIPT).
    QString script;
    // A domain is asked for with the credentials.
    bool requiresDomain = false;
    // Nothing has been put into this configuration yet.
    bool isNull = true;

    explicit ProxyInfo(QObject* parent = nullptr);
    ProxyInfo(ProxyType type, ProxySource source, const QString& host, quint16 port,
              const QString& name, const QString& password, const QString& domain,
              const QString& script, QObject* parent = nullptr);
    // A configuration without parent holding all ten fields of `other`.
    ProxyInfo(const ProxyInfo& other);

    // All ten fields, the two flags included: copying a null configuration makes this one null.
    void copyInfo(const ProxyInfo& other);
    // The eight values; requiresDomain follows the domain and the configuration is no longer null.
    void set(ProxyType type, ProxySource source, const QString& host, quint16 port,
             const QString& name, const QString& password, const QString& domain,
             const QString& script);
    // Type 0 (direct), source 0, texts emptied, port 0, no domain asked for, null.
    void reset();

    const QString& getDomain() const { return domain; }
    void setDomain(const QString& value);

    // Type, source, host, port, name, password, domain and script, texts compared exactly; the
    // two flags do not count. The shared-pointer forms answer false for a null pointer.
    bool isEqual(const ProxyInfo& other) const;
    bool isEqual(const QSharedPointer<ProxyInfo>& other) const;
    // Same host text and port, whatever the type and source.
    bool hasEqualHostPort(const ProxyInfo& other) const;
    bool hasEqualHostPort(const QSharedPointer<ProxyInfo>& other) const;
    // Equal types, or both among HTTPS, web proxy and tunnel (all reached with CONNECT).
    bool hasBasiclySameType(const ProxyInfo& other) const;
    bool hasBasiclySameType(const QSharedPointer<ProxyInfo>& other) const;
    // Both the user name and the password are set; the domain plays no part.
    bool hasCredentials() const;
    // No host or no port.
    bool isEmpty() const;

    // "host:port", the port in decimal.
    QString pack() const;
    // Reads "host:port" back into host and port: without a colon only the host changes; a port
    // part that is no number gives 80; a number outside 0-65535 leaves the port as it was.
    void unpack(const QString& text);
};
