#pragma once

#include "net/http/httpclient.h"
#include "net/http/securewebclient.h"
#include "net/http/sessionrequest.h"
#include "net/proxy/proxyinfo.h"
#include "runtime/exception.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <mutex>

// Decides whether connection configurations really reach the servers: tries an ordered list of
// candidates until one passes, in web mode (the web service's test request posted through the
// candidate) or in channel mode (a connection to the session server through the candidate and
// the check service's probe exchange). On the way it asks for proxy credentials through its
// signal and keeps three in-memory blacklists of candidates that just failed, so that following
// validations skip them.
//
// One validation at a time (the proxy manager serialises its runs); the blacklists may be
// cleared from any thread.
class ProxyValidate : public QObject {
    Q_OBJECT
public:
    // A failed check exchange of the channel mode.
    class ProxyValidateException : public Exception {
    public:
        ProxyValidateException() { setErrorMessage(QStringLiteral("ProxyValidationException")); }
        QString getErrorSender() const override {
            return QStringLiteral("ProxyValidationException");
        }
    };

    // Size announced for each credentials buffer; the buffers hold one byte more for the zero.
    static constexpr int CREDENTIAL_SIZE = 512;
    // What the logs show for a password that is not empty.
    static const char* const PASSWORD_MASK;

    explicit ProxyValidate(QObject* parent = nullptr);

    // The proxy manager writes these before every validation.
    void setWebServiceAddresses(const QString& primary, const QString& mirror);
    void setSessionServer(const QString& host, int port, const QString& tunnelUrl);
    // The account of the web-mode test request: the user in its Text wire form.
    void setCredentials(const QString& user, const QString& password);

    // The web-mode test request: "reservations" / "list" for the account user.
    QSharedPointer<SessionRequest> getTestRequest() const;

    // Tries the candidates in order (duplicates dropped); true when one passed, with a copy of
    // it in `result` and `errorCode` 0. Otherwise `errorCode` tells the last reason it was given
    // (1 network, 2 unexpected HTTP answer, 4 credentials declined) and `result` holds the type,
    // host and port of the last candidate attempted. Credentials the user gives are written into
    // the candidates. Virtual so that the proxy manager's tests can record what it asks.
    virtual bool validateConnection(QList<QSharedPointer<ProxyInfo>> candidates,
                                    QSharedPointer<ProxyInfo> result,
                                    QSharedPointer<SessionRequest> testRequest, int& errorCode,
                                    bool checkChannel);

    // Removes, for each entry, the first later entry equal to it.
    static void infoListRemoveDuplicates(QList<QSharedPointer<ProxyInfo>>& list);
    // One web-mode attempt through `candidate`, against the primary (`webDbId` 0) or the mirror
    // address; every failure is thrown.
    void processUrl(QSharedPointer<ProxyInfo> candidate, QSharedPointer<SessionRequest> request,
                    int webDbId);
    // One channel-mode attempt through `candidate`; every failure is thrown.
    void processChannel(QSharedPointer<ProxyInfo> candidate);
    // Empties the candidate's credentials, asks for new ones through the signal and writes the
    // answer into the candidate; true when a user name came back.
    bool askProxyAuthenticationInfo(QSharedPointer<ProxyInfo> candidate, bool withDomain);

    // "-" for an empty password, PASSWORD_MASK otherwise.
    static QString passwordMask(const QString& password);

    const QString& getWebServiceAddress() const { return addressOfWebDb; }
    const QString& getMirrorAddress() const { return addressOfWebDb2; }
    const QString& getSessionServerHost() const { return sessionServerHost; }
    int getSessionServerPort() const { return sessionServerPort; }
    const QString& getTunnelUrl() const { return tcpHttpUrl; }
    const QString& getAccountUser() const { return accountUser; }
    const QString& getAccountPassword() const { return accountPassword; }

    QString getTimeoutBlacklist() const;
    QString getConnectionBlacklist() const;
    QString getAuthenticationBlacklist() const;

    // Test seam: the channel check's connect and answer waits (15 s and 5 s in service), the same
    // bounds for the web clients' connects and stalled reads, and the time limit (whole seconds)
    // of a request that carries its own address.
    void setWaitsForTests(int connectMs, int receiveMs);

signals:
    // Asks for credentials for the proxy; the receiver fills the buffers (a zero-terminated text
    // of at most the given size each) before it returns. `domain` is null when none is wanted.
    void askProxyAuthenticationInfo(QString proxyHost, quint16 proxyPort,
                                    ProxyInfo::ProxyType proxyType, char* username,
                                    int maxUsernameSize, char* password, int maxPasswordSize,
                                    char* domain, int maxDomainSize);
    // The proxy refused the credentials it was given.
    void proxyAuthenticationFailed();

public slots:
    void onClearProxyBlacklists(bool alsoClearTimeoutBlacklist);
    void onClearProxyBlacklists();

protected:
    // One attempt through the candidate: the channel check, or the web request against the
    // primary (`webDbId` 0) or the mirror address. Tests replace it to raise what no loopback
    // peer can.
    virtual void attempt(const QSharedPointer<ProxyInfo>& candidate,
                         const QSharedPointer<SessionRequest>& request, int webDbId,
                         bool checkChannel);

private:
    enum class Next { Retry, NextCandidate, Fail };

    // Asks again after a 407 or a refusal; answered: retry, declined: end of the validation.
    Next askAgain(const QSharedPointer<ProxyInfo>& candidate, bool withDomain, bool blacklist,
                  int& errorCode);
    bool isBlacklisted(const ProxyInfo& candidate, bool checkChannel) const;
    void appendTimeoutEntry(const ProxyInfo& candidate);
    void setConnectionEntry(const ProxyInfo& candidate);
    void setAuthenticationEntry(const ProxyInfo& candidate);

    QString addressOfWebDb;
    QString addressOfWebDb2;
    QString sessionServerHost;
    int sessionServerPort = 0;
    QString tcpHttpUrl;
    SecureWebClient secureWebClient;
    HttpClient httpClient;
    QString accountUser;
    QString accountPassword;

    mutable std::mutex blacklistMutex;
    QString connectionBlacklist;
    QString authenticationBlacklist;
    QString timeoutBlacklist;

    int channelConnectTimeout = 15000;
    int channelReceiveTimeout = 5000;
};
