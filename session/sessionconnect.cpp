// Opening the session's channels over the stored connection configurations.
#include "net/proxy/configurationspool.h"
#include "net/proxy/proxyauthorization.h"
#include "net/proxy/proxyclient.h"
#include "net/proxy/proxymanager.h"
#include "runtime/log.h"
#include "session/sessioncommunicator.h"
#include <cstring>

void SessionCommunicator::askCredentials(QSharedPointer<ProxyInfo> proxy, bool ntlm,
                                         const QString& sender) {
    // Each buffer has one byte more than the size the listener is told, so the text stays
    // zero-ended even when the listener fills all of it; zeroing first leaves an empty text when
    // the listener writes nothing.
    char user[CREDENTIAL_SIZE + 1];
    char password[CREDENTIAL_SIZE + 1];
    char domain[CREDENTIAL_SIZE + 1];
    std::memset(user, 0, sizeof user);
    std::memset(password, 0, sizeof password);
    std::memset(domain, 0, sizeof domain);
    // NTLM also asks for a domain; Basic and Digest ask only for a user and a password, so the
    // domain buffer stays empty and is not stored.
    if (ntlm) {
        logDebug(QStringLiteral("SessionCommunicator::prepareServerAddress:: Exception: %1. Proxy "
                                "requires authentication: NTLM")
                     .arg(sender));
        listener().onProxyNTLMAuthenticationRequired(proxy->host, proxy->port, proxy->type, user,
                                                     CREDENTIAL_SIZE, password, CREDENTIAL_SIZE,
                                                     domain, CREDENTIAL_SIZE);
    } else {
        logDebug(QStringLiteral("SessionCommunicator::prepareServerAddress:: Exception: %1. Proxy "
                                "requires authentication: Basic or Digest")
                     .arg(sender));
        listener().onProxyAuthenticationRequired(proxy->host, proxy->port, proxy->type, user,
                                                 CREDENTIAL_SIZE, password, CREDENTIAL_SIZE);
    }
    // The listener writes zero-ended texts; the last byte stays zero whatever it wrote.
    user[CREDENTIAL_SIZE] = password[CREDENTIAL_SIZE] = domain[CREDENTIAL_SIZE] = 0;
    proxy->name = QString::fromLocal8Bit(user);
    proxy->password = QString::fromLocal8Bit(password);
    if (ntlm) {
        proxy->setDomain(QString::fromLocal8Bit(domain));
        logDebug(
            QStringLiteral("SessionCommunicator::prepareServerAddress:: User supplied "
                           "authentication: [%1:%2/%3]")
                .arg(proxy->name, ServerConnector::maskPassword(proxy->password), proxy->domain));
    } else {
        logDebug(QStringLiteral("SessionCommunicator::prepareServerAddress:: User supplied "
                                "authentication: [%1:%2]")
                     .arg(proxy->name, ServerConnector::maskPassword(proxy->password)));
    }
    // An empty user name means the listener declined (as a null listener always does), so the
    // connection attempt is cancelled instead of being retried with no credentials.
    if (proxy->name.isEmpty())
        throw CancelConnectProcessException();
}

void SessionCommunicator::askCredentialsAgain(
    QSharedPointer<ProxyInfo> proxy, const ProxyClient::ProxyAuthenticationFailedException& refusal,
    const char* caller) {
    logError(QStringLiteral("%1:: Exception: %2. Proxy requires again authentication")
                 .arg(QLatin1String(caller), refusal.getErrorSender()));
    // The listener hears of the refusal before it is asked again, so it can tell the user why the
    // question repeats.
    listener().onProxyAuthenticationFailed();
    // A refused NTLM login is asked for again with its domain.
    askCredentials(proxy, refusal.getCode() == ProxyAuthorization::NTLM, refusal.getErrorSender());
}

// Tries the stored connection configurations one after another until both channels are open and
// the state has moved to relaying. Proxy logins are asked for and retried with the same
// configuration. Join failures and cancels go straight to the caller.
void SessionCommunicator::connectToServer(QSharedPointer<ProxyInfo> proxy, bool reconnecting) {
    // Copies the session parameters into the connector first, because the connector's handshake
    // sends them.
    connectionTestAttempt = 0;
    connector.partyId = partyId;
    connector.sessionKey = sessionKey;
    connector.sessionPassword = sessionPassword;
    connector.screenName = screenName;
    connector.invisible = invisible;
    connector.applicationId = applicationId;
    connector.proxyClient.tcpHttpUrl = tcpHttpUrl;

    QSharedPointer<ProxyManager> manager = ProxyManager::Instance();
    // The walk starts at the first stored configuration; later failures move it on through
    // walk.next().
    ConfigurationsPool::Walk walk = manager->m_configurationsPool.walk();
    walk.goFirst();

    const QString url =
        QStringLiteral("http://%1:%2").arg(sessionServerHost).arg(sessionServerPort);
    logDebug(QStringLiteral("SessionCommunicator::connectToServer: setSessionSwitchingServer: "
                            "%1:%2 url: %3")
                 .arg(sessionServerHost)
                 .arg(sessionServerPort)
                 .arg(url));
    manager->setSessionSwitchingServer(sessionServerHost, sessionServerPort, tcpHttpUrl);
    int index = -1;
    // Without any configuration known to reach this server there is nothing to try, so the host is
    // reported unreachable before the loop.
    if (!manager->getLastWorkingConnectionConfiguration(
            proxy, url, false, QSharedPointer<ProxyInfo>(), index, true, false, walk))
        throw ProxyClient::HostException();

    for (;;) {
        // Checked at each attempt, so a cancel between attempts ends the loop before another
        // connect.
        checkCancelConnect();
        logDebug(
            QStringLiteral("SessionCommunicator::connectToServer: Try connect to: %1:%2 via %3")
                .arg(sessionServerHost)
                .arg(sessionServerPort)
                .arg(ServerConnector::describeProxy(*proxy)));
        try {
            connector.connectTimeoutSeconds = sessionEstablishmentTimeout;
            // A fresh create or join opens both channels. A reconnection reopens only a channel
            // whose socket is 0, so a channel that is still open keeps its connection.
            const bool connectControl = !reconnecting || controlChannel.getSocket() == 0;
            const bool connectScreen = !reconnecting || screenChannel.getSocket() == 0;
            connector.connect(sessionServerHost, sessionServerPort, sessionID, reconnecting,
                              connectControl, connectScreen, proxy);
            listener().onTestingConnectionCompleted();
            // The server may assign the party id and session key during the handshake, so they are
            // read back from the connector.
            partyId = connector.partyId;
            sessionKey = connector.sessionKey;
            if (connectControl) {
                controlChannel.attach(connector.controlSocket.getSocket(),
                                      connector.controlChannelKey, reconnecting);
                // The channel now holds the socket, and the connector no longer refers to it.
                connector.controlSocket.setSocket(0);
            }
            if (connectScreen) {
                screenChannel.attach(connector.screenSocket.getSocket(), connector.screenChannelKey,
                                     reconnecting);
                connector.screenSocket.setSocket(0);
            }
            // Only a connecting state becomes relaying: a cancel or a leave that arrived
            // meanwhile stays in force.
            for (;;) {
                checkCancelConnect();
                // A failed compare-exchange means another thread changed the state after it was
                // read. For example, a join in progress becomes a cancel: the next turn then
                // throws through checkCancelConnect or the state check.
                int state = getConnectionState();
                // A leave requested meanwhile is not overwritten by relaying; the call still
                // returns with the channels attached.
                if (state == CS_LEAVING_SESSION)
                    break;
                if (state != CS_CREATING_SESSION && state != CS_JOINING_SESSION &&
                    state != CS_RECONNECTING)
                    throw CancelConnectProcessException();
                if (moveState(state, CS_RELAY))
                    break;
            }
            logInfo("SessionCommunicator::connectToServer: CONNECTED");
            return;
        } catch (ServerConnector::JoinFailedException& e) {
            logError(QStringLiteral("SessionCommunicator::connectToServer: NOT CONNECTED: "
                                    "ServerConnector::JoinFailedException: %1:%2")
                         .arg(e.getCode())
                         .arg(e.getReason()));
            throw;
        } catch (CancelConnectProcessException& e) {
            logDebug(QStringLiteral("SessionCommunicator::connectToServer: NOT CONNECTED: "
                                    "Exception %1")
                         .arg(e.getErrorSender()));
            throw;
        } catch (ProxyClient::ProxyNTLMAuthenticationRequiredException& e) {
            // After the credentials are stored on the proxy, the loop tries the same configuration
            // again. If the user declines, askCredentials throws a cancel that leaves the loop.
            askCredentials(proxy, true, e.getErrorSender());
        } catch (ProxyClient::ProxyAuthenticationRequiredException& e) {
            askCredentials(proxy, false, e.getErrorSender());
        } catch (ProxyClient::ProxyAuthenticationFailedException& e) {
            // Credentials that were refused are reported and asked for again, with the domain when
            // the refusal was NTLM.
            askCredentialsAgain(proxy, e, "SessionCommunicator::connectToServer");
        } catch (Exception& e) {
            logWarning(QStringLiteral("SessionCommunicator::connectToServer: NOT CONNECTED: "
                                      "Exception: %1. Try next connection configuration")
                           .arg(e.getErrorSender()));
            // Any other failure moves on to the next stored configuration, copied into the same
            // proxy object, and the loop tries again.
            if (walk.hasMore()) {
                logDebug("SessionCommunicator::prepareServerAddress:ProxyException: Try another "
                         "old working configuration");
                proxy->copyInfo(*walk.next());
                continue;
            }
            // Once no configuration is left, the proxy is left set to the HTTP tunnel type before
            // the exception goes on to the caller.
            if (proxy->type != ProxyInfo::PT_HTTP_TUNNEL) {
                logDebug("SessionCommunicator::prepareServerAddress:ProxyException: Try another "
                         "old working configuration");
                proxy->type = ProxyInfo::PT_HTTP_TUNNEL;
            }
            throw;
        } catch (...) {
            logError("SessionCommunicator::connectToServer: NOT CONNECTED: Unhandled C Exception");
            // A throw that is not an Exception ends the attempt as a cancel, so callers only ever
            // see the exception types they handle.
            throw CancelConnectProcessException();
        }
    }
}
