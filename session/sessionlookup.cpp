// Finding the session server through the web service: the lookup requests, the walk over the
// web-service URLs and the stored connection configurations, the password step of a protected
// join and the withdrawal of a half-made session.
#include "net/http/httpclient.h"
#include "net/http/securewebclient.h"
#include "net/proxy/configurationspool.h"
#include "net/proxy/proxyclient.h"
#include "net/proxy/proxymanager.h"
#include "runtime/convert.h"
#include "runtime/log.h"
#include "runtime/text.h"
#include "session/sessioncommunicator.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Sent as protocol_version in every lookup request and in the clear request, so all of them name
// the same protocol to the web service.
const char PROTOCOL_VERSION[] = "4.0";
const char EMPTY_URL[] =
    "SessionCommunicator::prepareServerAddress: Empty server URL. Stop session creation.";

// Takes the length from the String itself instead of reading up to a terminator, so exactly
// value.length bytes are converted, each as one Latin-1 character.
QString text(const String& value) {
    return QString::fromLatin1(value.c_str(), value.length);
}

// The reply's "session" element as XML text; empty when there is none.
String sessionText(const XMLItem& reply) {
    // A negative index from getSubItemIndex means the child is absent; only then is an empty
    // String returned instead of the generated XML.
    return reply.getSubItemIndex("session") < 0 ? String()
                                                : reply.getSubItem("session").generate(0, true);
}

// Gives 0x0 when there is no usable screen, and that size is then sent as screen_width and
// screen_height.
QSize primaryScreenSize() {
    // QGuiApplication::primaryScreen is only asked when the running application object really is a
    // QGuiApplication; a plain QCoreApplication, or none at all, gives 0x0.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QSize(0, 0);
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(0, 0);
}

// "<caller>: Trying <url> proxy: host:port type [user:mask/domain]"
QString attemptLine(const char* caller, const QString& url, const ProxyInfo& proxy) {
    // The caller name is put in as plain Latin-1 text, and the proxy part comes from
    // ServerConnector::describeProxy.
    return QStringLiteral("%1: Trying %2 proxy: %3")
        .arg(QLatin1String(caller), url, ServerConnector::describeProxy(proxy));
}

// Sent as proxy_authentication on a retry. A domain wins over a user name, so name "u" with domain
// "D" gives NTLM, name "u" alone gives "Basic or Digest", and neither gives "no authentication".
QString authenticationOf(const ProxyInfo& proxy) {
    if (!proxy.domain.isEmpty())
        return QStringLiteral("NTLM");
    if (!proxy.name.isEmpty())
        return QStringLiteral("Basic or Digest");
    return QStringLiteral("no authentication");
}

// Texts of one kind of failure for the switch to another configuration or another URL.
struct SwitchTexts {
    // Logged at debug level when the pool still has a configuration to try for the same URL.
    const char* otherConfiguration;
    // A format string: %1 is the sender of the failure and %2 the URL just moved to.
    const char* otherUrl;
};

// There is one pair of texts for each failure that switchOrGiveUp handles; only the text changes
// between failures, not the path taken.
const SwitchTexts UNKNOWN_HOST = {
    "SessionCommunicator::prepareServerAddress:UnknownHostException: Try another old working "
    "configuration",
    "SessionCommunicator::prepareServerAddress: Exception: %1. New Server URL is: %2"};
const SwitchTexts NO_ROUTE = {
    "SessionCommunicator::prepareServerAddress:NoRouteToHostException: Try another old working "
    "configuration",
    "SessionCommunicator::prepareServerAddress: Exception: %1. New Server URL is: %2"};
const SwitchTexts BAD_RESPONSE = {
    "SessionCommunicator::prepareServerAddress:BadResponseException: Try another old working "
    "configuration",
    "SessionCommunicator::prepareServerAddress:: Exception: %1. New Server URL is: %2"};
const SwitchTexts UNKNOWN_AUTHENTICATION = {
    "SessionCommunicator::prepareServerAddress:ProxyUnknownAuthenticationRequiredException: Try "
    "another old working configuration",
    "SessionCommunicator:prepareServerAddress:ProxyUnknownAuthenticationRequiredException:: "
    "Exception: %1. New Server URL is: %2"};
const SwitchTexts PROXY_FAILURE = {
    "SessionCommunicator::prepareServerAddress:ProxyException: Try another old working "
    "configuration",
    "SessionCommunicator::prepareServerAddress:ProxyException: Exception: %1. New Server URL is: "
    "%2"};

} // namespace

// Keeps the list free of duplicates in order of first addition, so the walk in
// prepareServerAddress tries each URL once.
void SessionCommunicator::addServerUrl(const QString& url) {
    if (!serverUrls.contains(url))
        serverUrls.append(url);
}

// An empty currentServerUrl is the signal that the list is used up. With two URLs and urlIndex at
// -1, calls give the first URL, then the second, then empty. The index keeps growing after that,
// so later calls stay empty.
void SessionCommunicator::getNextServerUrl() {
    currentServerUrl.clear();
    ++urlIndex;
    if (urlIndex >= 0 && urlIndex < serverUrls.size())
        currentServerUrl = serverUrls.at(urlIndex);
}

// An empty function makes composeLookupRequest fall back to primaryScreenSize.
void SessionCommunicator::setScreenSizeProvider(std::function<QSize()> provider) {
    screenSizeProvider = std::move(provider);
}

// Every post uses a new SecureWebClient aimed at whatever currentServerUrl is at the moment of the
// call. Nothing is caught here, so any failure from post reaches the caller.
void SessionCommunicator::postWebRequest(const QString& uid, const QString& password,
                                         QSharedPointer<ProxyInfo> proxy, const XMLItem& request,
                                         XMLItem& reply) {
    SecureWebClient client;
    client.setUsername(uid);
    client.setUserPassword(password);
    client.setProxy(proxy);
    client.setServerUrl(currentServerUrl);
    client.post(request, reply);
}

// Fills request, credentials and kind from the current connection state. It returns false only for
// a state that is neither creating nor joining, after moving that state to idle.
bool SessionCommunicator::composeLookupRequest(const ProxyInfo& proxy, int retry, XMLItem& request,
                                               QString& uid, QString& password, int& kind) {
    request.clear();
    uid.clear();
    password.clear();
    // The state is read once. kind carries it out so that evaluateLookupReply later judges the
    // reply by the state the request was built for.
    kind = getConnectionState();
    // Any retry of 1 or more turns the command into GET_ANOTHER_SERVER and adds the failure
    // details further down.
    const bool another = retry >= 1;
    if (kind == CS_CREATING_SESSION) {
        uid = Text::encode(userName);
        password = userPassword;
        // Only a creation reports the screen size; a join sends no screen fields.
        const QSize screen = screenSizeProvider ? screenSizeProvider() : primaryScreenSize();
        request.addSubItem("cmd", another ? "GET_ANOTHER_SERVER" : "CREATE_SESSION");
        request.addSubItem("protocol_version", PROTOCOL_VERSION);
        request.addSubItem("application_id", applicationId.c_str());
        request.addSubItem("username", Text::encodeBytes(userName));
        request.addSubItem("session_key", Text::encodeBytes(sessionKey));
        request.addSubItem("session_password", Text::encodeBytes(sessionPassword));
        request.addSubItem("strict_key", Convert::bool2str(strictKey).c_str());
        request.addSubItem("show_participants", getShowParticipants() ? "1" : "0");
        request.addSubItem("screen_name", Text::encodeBytes(screenName));
        request.addSubItem("group", Text::encodeBytes(group));
        request.addSubItem("screen_width", QByteArray::number(screen.width()).constData());
        request.addSubItem("screen_height", QByteArray::number(screen.height()).constData());
    } else if (kind == CS_JOINING_SESSION) {
        request.addSubItem("cmd", another ? "GET_ANOTHER_SERVER" : "JOIN_SESSION");
        request.addSubItem("protocol_version", PROTOCOL_VERSION);
        request.addSubItem("application_id", applicationId.c_str());
        request.addSubItem("session_key", Text::encodeBytes(sessionKey));
        request.addSubItem("username", Text::encodeBytes(userName));
    } else {
        // A cancel that arrived meanwhile stays a cancel rather than an invalid state.
        checkCancelConnect();
        logError(QStringLiteral("SessionCommunicator::prepareServerAddress: Invalid state: %1")
                     .arg(kind));
        // The move starts from the state that was read, so a state that changed again in the
        // meantime is not forced to idle.
        moveState(kind, CS_IDLE);
        return false;
    }
    // Tells the service which session server failed and through which proxy, so that it can hand
    // out another one.
    if (another) {
        request.addSubItem("retry_number", QByteArray::number(retry).constData());
        // The failed server is written as host:port from the last session server info, for example
        // "a:5000".
        request.addSubItem("failed_server", (sessionServerHost.toLocal8Bit() + ':' +
                                             QByteArray::number(sessionServerPort))
                                                .constData());
        // The proxy is written as host:port, then a space, then the proxy type as a number.
        request.addSubItem("proxy_info",
                           (proxy.host.toLocal8Bit() + ':' + QByteArray::number(proxy.port) + ' ' +
                            QByteArray::number(static_cast<int>(proxy.type)))
                               .constData());
    }
    // Worked out from the configuration passed in, which is the one this post will use.
    const QString authentication = authenticationOf(proxy);
    checkCancelConnect();
    if (another)
        request.addSubItem("proxy_authentication", authentication.toLatin1().constData());
    return true;
}

// Walks the URLs and, for each URL, its stored connection configurations until one post brings
// back a reply that has err_code. Transport and proxy failures move on to the next configuration
// or URL, and the reply is judged only after the loop ends.
void SessionCommunicator::prepareServerAddress(QSharedPointer<ProxyInfo> info, int retry) {
    // Restarts the attempt count that testConnection reports, so that each lookup counts from one.
    connectionTestAttempt = 0;
    checkCancelConnect();
    int detection = -1;
    // Setting -1 and then advancing selects the first URL; an empty list cancels the whole
    // connect.
    urlIndex = -1;
    getNextServerUrl();
    if (currentServerUrl.isEmpty()) {
        logError(EMPTY_URL);
        throw CancelConnectProcessException();
    }

    XMLItem reply;
    QSharedPointer<ProxyManager> manager = ProxyManager::Instance();
    // The walk is started at the first configuration, and switchOver starts it there again for
    // each new URL.
    ConfigurationsPool::Walk pool = manager->m_configurationsPool.walk();
    pool.goFirst();
    // True makes the first pass load the last working configuration for the first URL.
    bool reload = true;

    // Another stored configuration for the same URL, else the next URL afresh; false when no
    // URL is left.
    const auto switchOver = [&](const SwitchTexts& texts, const QString& sender) {
        // The next stored configuration is copied into info, so the following post uses it with
        // the same URL.
        if (pool.hasMore()) {
            logDebug(texts.otherConfiguration);
            info->copyInfo(*pool.next());
            return true;
        }
        // No configuration is left, so the next URL is tried, starting again from the first
        // configuration.
        getNextServerUrl();
        if (currentServerUrl.isEmpty())
            return false;
        pool.goFirst();
        logError(QString::fromLatin1(texts.otherUrl).arg(sender, currentServerUrl));
        // Makes the next pass load that URL's last working configuration before posting.
        reload = true;
        return true;
    };
    // Running out of URLs becomes a ServerUrlException for the caller.
    const auto switchOrGiveUp = [&](const SwitchTexts& texts, const QString& sender) {
        if (!switchOver(texts, sender))
            throw ServerUrlException();
    };

    // Written by composeLookupRequest on every pass and used after the loop.
    int kind = CS_IDLE;
    for (;;) {
        if (reload) {
            // Skips every URL that has no last working configuration. When no URL has one, the
            // lookup ends with ServerUrlException.
            while (!manager->getLastWorkingConnectionConfiguration(info, currentServerUrl, false,
                                                                   QSharedPointer<ProxyInfo>(),
                                                                   detection, false, false, pool)) {
                getNextServerUrl();
                if (currentServerUrl.isEmpty()) {
                    logError(EMPTY_URL);
                    throw ServerUrlException();
                }
            }
            reload = false;
        }

        XMLItem request;
        QString uid;
        QString password;
        // composeLookupRequest has already moved the state to idle and logged it, so the lookup
        // stops here without judging any reply.
        if (!composeLookupRequest(*info, retry, request, uid, password, kind))
            return;
        logDebug(attemptLine("SessionCommunicator::prepareServerAddress", currentServerUrl, *info));
        // Emptied before each post so that a reply left over from an earlier failed attempt can
        // never be judged.
        reply.clear();
        try {
            postWebRequest(uid, password, info, request, reply);
            // A reply without err_code counts as error 6. The DistributedServersException handler
            // below throws it on, so it leaves the loop and never reaches the retries of the
            // general handler.
            if (reply.getSubItemIndex("err_code") < 0) {
                listener().onDistributedServersError(6);
                throw DistributedServersException();
            }
            listener().onTestingConnectionCompleted();
            // The loop ends only here, on a reply that has err_code; the code itself is judged by
            // evaluateLookupReply.
            break;
        } catch (UnknownHostException& e) {
            logWarning(
                QStringLiteral("SessionCommunicator::prepareServerAddress:UnknownHostException: %1")
                    .arg(e.getErrorMessage()));
            switchOrGiveUp(UNKNOWN_HOST, e.getErrorSender());
        } catch (NoRouteToHostException& e) {
            logWarning(QStringLiteral(
                           "SessionCommunicator::prepareServerAddress:NoRouteToHostException: %1")
                           .arg(e.getErrorMessage()));
            switchOrGiveUp(NO_ROUTE, e.getErrorSender());
        } catch (HttpClient::BadResponseException& e) {
            logWarning(
                QStringLiteral("SessionCommunicator::prepareServerAddress:BadResponseException: %1")
                    .arg(e.getErrorMessage()));
            switchOrGiveUp(BAD_RESPONSE, e.getErrorSender());
        } catch (ProxyClient::ProxyUnknownAuthenticationRequiredException& e) {
            logError(QStringLiteral("SessionCommunicator::prepareServerAddress:: Exception: %1. "
                                    "Proxy requires Unknown authentication")
                         .arg(e.getErrorSender()));
            listener().onUnknownProxyAuthenticationRequired(info->host, info->port, info->type);
            switchOrGiveUp(UNKNOWN_AUTHENTICATION, e.getErrorSender());
        } catch (ProxyClient::ProxyNTLMAuthenticationRequiredException& e) {
            // This does not switch configuration: the loop then posts again with info, the object
            // that was handed to askCredentials.
            askCredentials(info, true, e.getErrorSender());
        } catch (ProxyClient::ProxyAuthenticationRequiredException& e) {
            askCredentials(info, false, e.getErrorSender());
        } catch (ProxyClient::ProxyAuthenticationFailedException& e) {
            // A C++ handler only sees the exceptions that no earlier handler matched, so the order
            // of these handlers decides which one runs.
            askCredentialsAgain(info, e, "SessionCommunicator::prepareServerAddress");
        } catch (ProxyClient::ProxyException& e) {
            logWarning(QStringLiteral("SessionCommunicator::prepareServerAddress:ProxyException: "
                                      "Exception: %1")
                           .arg(e.getErrorSender()));
            switchOrGiveUp(PROXY_FAILURE, e.getErrorSender());
        } catch (DistributedServersException&) {
            throw;
        } catch (ServerConnector::JoinFailedException& e) {
            listener().onJoinFailed(e.getCode(), e.getReason());
            throw;
        } catch (Exception& e) {
            logWarning(QStringLiteral("SessionCommunicator::prepareServerAddress: Exception: %1")
                           .arg(e.getErrorSender()));
            // A failure through an HTTPS proxy is tried once more with the same URL as a web
            // proxy. The second failure no longer has type PT_HTTPS, so it goes on to switchOver.
            if (info->type == ProxyInfo::PT_HTTPS) {
                logDebug("SessionCommunicator::prepareServerAddress: We have tryed a GET through a "
                         "HTTPS proxy and it failed. Try this proxy as a Web Proxy (HTTP)");
                info->type = ProxyInfo::PT_HTTP_WEB;
                continue;
            }
            // When no configuration and no URL is left, testWebConnection is asked to find a
            // configuration.
            if (!switchOver(PROXY_FAILURE, e.getErrorSender())) {
                testWebConnection();
                // A test that found a configuration for no URL at all would start the same
                // attempt again and again.
                if (currentServerUrl.isEmpty())
                    throw CancelConnectProcessException();
            }
        } catch (...) {
            // Any exception outside the Exception hierarchy ends the connect and is not retried.
            logError("SessionCommunicator::prepareServerAddress: Unhandled C Exception");
            throw CancelConnectProcessException();
        }
    }
    // Reached only through the break, with a reply that has err_code.
    evaluateLookupReply(info, reply, kind);
}

// The configuration is stored as working before err_code is judged. Error 4 leads to waiting for
// the organizer, any other value except -1 is reported as a distributed-servers error, and -1 sets
// up the session.
void SessionCommunicator::evaluateLookupReply(QSharedPointer<ProxyInfo> info, XMLItem& reply,
                                              int kind) {
    // Saved even when the reply carries an error, because the post itself went through with this
    // configuration.
    ProxyManager::Instance()->saveConnectionConfiguration(info);
    const int error = Convert::str2int(reply.getSubItem("err_code").value);
    // The code logs 4 as a reserved session waiting for the presenter. The session XML goes to the
    // listener and the join is cancelled.
    if (error == 4) {
        const String session = sessionText(reply);
        listener().onWaitingOrganizer(session.c_str());
        logDebug("SessionCommunicator::prepareServerAddress: Session is reserved. Waiting for the "
                 "presenter.");
        throw CancelJoinException();
    }
    // Only -1 means success; every other value is passed to the listener as it is.
    if (error != -1) {
        logDebug(QStringLiteral(
                     "SessionCommunicator::prepareServerAddress: Distributed servers error: %1 %2")
                     .arg(error)
                     .arg(text(reply.getSubItem("reason").value)));
        listener().onDistributedServersError(error);
        throw DistributedServersException();
    }
    // The bool result is not used: initSession throws on server info it cannot use, and err_code
    // has already been checked here.
    initSession(Convert::str2int(reply.getSubItem("session_id").value), reply);
    // Only a join asks about a password; a creation sends its own session_password in the request.
    if (kind == CS_JOINING_SESSION) {
        const bool protectedSession =
            Convert::str2bool(reply.getSubItem("password_protected").value);
        logDebug(QStringLiteral("SessionCommunicator::prepareServerAddress: Session Server Info: "
                                "%1:%2 %3 %4")
                     .arg(sessionServerHost)
                     .arg(sessionServerPort)
                     .arg(protectedSession ? QStringLiteral("password protected") : QString(),
                          tcpHttpUrl));
        if (protectedSession)
            awaitSessionPassword();
    }
    checkCancelConnect();
}

// A password that is already set is taken as it is. Otherwise the listener is asked once, then the
// flag is polled every 300 ms until it is set, the state leaves joining, or a stop is requested.
void SessionCommunicator::awaitSessionPassword() {
    const auto supplied = [this] {
        logDebug(
            QStringLiteral("SessionCommunicator::prepareServerAddress: User supplied password: %1")
                .arg(ServerConnector::maskPassword(sessionPassword)));
    };
    if (!sessionPassword.isEmpty()) {
        supplied();
        return;
    }
    listener().onPasswordProtectedSession();
    for (;;) {
        // An acquire load, so that writes made before a release store of the flag are visible
        // here.
        if (passwordSupplied.load(std::memory_order_acquire)) {
            supplied();
            return;
        }
        // Checked after the flag, so a password that arrived just before a cancel is still taken.
        if (getConnectionState() != CS_JOINING_SESSION || isStopRequested()) {
            logError("SessionCommunicator::prepareServerAddress: Session Password was not "
                     "supplied.");
            throw CancelConnectProcessException();
        }
        Thread::sleep(300);
    }
}

// The int parameter is ignored and session_id is read again from the reply. The result is false
// when err_code is not -1, true when the server info is usable, and otherwise the method throws.
bool SessionCommunicator::initSession(int, XMLItem& reply) {
    if (Convert::str2int(reply.getSubItem("err_code").value) != -1)
        return false;
    const int id = Convert::str2int(reply.getSubItem("session_id").value);
    // An id of 0, or an id that does not parse, keeps the earlier sessionID, and an empty
    // session_key keeps the earlier key.
    if (id != 0)
        sessionID = id;
    const String& key = reply.getSubItem("session_key").value;
    if (key.length > 0)
        sessionKey = text(key);
    // An empty or absent value leaves the field at its earlier value; only values that are present
    // overwrite it.
    const auto number = [&reply](const char* name, int& field) {
        const String& value = reply.getSubItem(name).value;
        if (value.length > 0)
            field = Convert::str2int(value);
    };
    number("max_session_time", maxSessionTime);
    number("max_session_idle_time", maxSessionIdleTime);
    number("max_reconnect_time", maxReconnectTime);
    number("session_establishment_timeout", sessionEstablishmentTimeout);
    // Unlike the timing fields, these two are overwritten on every call.
    hasHtmlPanel = Convert::str2bool(reply.getSubItem("hasHtmlPanel").value);
    sessionDescription = text(sessionText(reply));

    const XMLItem& server = reply.getSubItem("server_info");
    sessionServerHost = QString::fromLocal8Bit(server.getSubItem("host").value.c_str());
    sessionServerPort = Convert::str2int(server.getSubItem("port").value);
    // Both a host and a non-zero port are required; a port of "0", or a missing port, ends the
    // connect.
    if (!sessionServerHost.isEmpty() && sessionServerPort != 0) {
        const String& tunnel = server.getSubItem("tcp_http_url").value;
        // A missing tcp_http_url keeps the earlier one, which is then logged with the new server.
        if (tunnel.length > 0)
            tcpHttpUrl = QString::fromLocal8Bit(tunnel.c_str());
        logDebug(QStringLiteral("SessionCommunicator::prepareServerAddress: Server Info: %1:%2 %3")
                     .arg(sessionServerHost)
                     .arg(sessionServerPort)
                     .arg(tcpHttpUrl));
        return true;
    }
    logDebug(QStringLiteral("SessionCommunicator::prepareServerAddress: Server information is "
                            "incorrect: %1:%2")
                 .arg(sessionServerHost)
                 .arg(sessionServerPort));
    throw CancelConnectProcessException();
}

// Does nothing without a URL or a configuration. Every failure is only logged, so the caller
// always gets control back.
void SessionCommunicator::clearCreatedSession(QSharedPointer<ProxyInfo> info) {
    if (currentServerUrl.isEmpty() || !info)
        return;
    try {
        XMLItem request;
        request.addSubItem("cmd", "CLEAR_SESSION");
        request.addSubItem("protocol_version", PROTOCOL_VERSION);
        request.addSubItem("application_id", applicationId.c_str());
        request.addSubItem("session_id", QByteArray::number(sessionID).constData());
        logDebug(attemptLine("SessionCommunicator::clearCreatedSession", currentServerUrl, *info));
        XMLItem reply;
        // The account password keys the request exactly as it keyed the create, so that the
        // service can read it whatever characters the password has.
        postWebRequest(Text::encode(userName), userPassword, info, request, reply);
        logDebug("SessionCommunicator::clearCreatedSession: SUCCESS");
    } catch (Exception& e) {
        logError(QStringLiteral("SessionCommunicator::clearCreatedSession: FAILED: Exception %1")
                     .arg(e.getErrorSender()));
    } catch (...) {
        logError("SessionCommunicator::clearCreatedSession: Unhandled C Exception");
    }
}

void SessionCommunicator::testWebConnection() {
    testConnection(currentServerUrl, false, "SessionCommunicator::testWebConnection");
}

void SessionCommunicator::testVESKConnection(const QString& url) {
    testConnection(url, true, "SessionCommunicator::testVESKConnection");
}

void SessionCommunicator::testConnection(const QString& url, bool checkChannel,
                                         const char* caller) {
    // Reset by prepareServerAddress, so the count goes up only within one lookup.
    ++connectionTestAttempt;
    logDebug(QStringLiteral("%1: Get the next connection configuration. Attempt: %2")
                 .arg(QLatin1String(caller))
                 .arg(connectionTestAttempt));
    listener().onTestingConnection(connectionTestAttempt);

    // A new object for each test, so nothing left from an earlier configuration can leak into the
    // result.
    auto found = QSharedPointer<ProxyInfo>::create();
    logDebug(QStringLiteral("SessionCommunicator::testWebConnection: Server URL is: %1")
                 .arg(currentServerUrl));
    QSharedPointer<ProxyManager> manager = ProxyManager::Instance();
    int index = -1;
    // Automatic detection is tried only when getProxyAvailable finds nothing. A find is saved as
    // the working configuration and the current URL is kept.
    if (manager->getProxyAvailable(found, url, index, checkChannel) ||
        manager->getProxyAutomatically(found, url, index, checkChannel)) {
        manager->saveConnectionConfiguration(found);
        logDebug(
            QStringLiteral("SessionCommunicator::testWebConnection: Will try a new proxy "
                           "configuration: %1 %2:%3 (%4:%5:%6)")
                .arg(static_cast<int>(found->type))
                .arg(found->host)
                .arg(found->port)
                .arg(found->name, ServerConnector::maskPassword(found->password), found->domain));
        return;
    }
    // Both searches failed for this URL, so the test moves on to the next one. If none is left,
    // the listener hears of the failure and the connect is cancelled.
    getNextServerUrl();
    if (currentServerUrl.isEmpty()) {
        logError("SessionCommunicator::testWebConnection: There are no more server URLs, we have "
                 "to cancel connect process.");
        listener().onTestingConnectionFailed();
        throw CancelConnectProcessException();
    }
    logDebug(QStringLiteral("SessionCommunicator::testWebConnection: New Server URL is: %1")
                 .arg(currentServerUrl));
}
