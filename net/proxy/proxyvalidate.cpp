/*
 * Tests candidate proxy configurations by really sending traffic through them: in web mode a test
 * request to the web service (primary address, then mirror), in channel mode a probe exchange with
 * the session server. The setters load addresses, session server and account before
 * validateConnection runs. validateConnection removes duplicates, skips blacklisted candidates and
 * calls attempt for each remaining one. It turns each exception into a retry, a switch to the
 * mirror, a move to the next candidate or an overall failure. Three text blacklists (timeout,
 * connection, authentication) are shared with other threads under blacklistMutex, and credentials
 * are asked for through the askProxyAuthenticationInfo signal.
 */
#include "net/proxy/proxyvalidate.h"

#include "net/proxy/applicationthread.h"
#include "net/http/webrequest.h"
#include "net/proxy/channelprobe.h"
#include "net/proxy/proxycredentials.h"
#include "net/proxy/proxyclient.h"
#include "net/proxy/unshared.h"
#include "runtime/datetime.h"
#include "runtime/log.h"
#include "runtime/socketsystem.h"
#include "runtime/tcpsocket.h"
#include "runtime/xmlitem.h"

#include <algorithm>
#include <cstring>

const char* const ProxyValidate::PASSWORD_MASK = "********";

namespace {

// Ports and types enter the blacklists as one character each, whose code is the number.
QString numberCharacter(int number) {
    // The number becomes a single character whose code is the number, so port 8080 is one
    // character with code 8080 and every key has the same shape whatever its digit count; values
    // above 65535 would not fit the ushort.
    return QString(QChar(static_cast<ushort>(number)));
}

QString hostOrEmpty(const ProxyInfo& p) {
    // Only timeout keys use this, so a candidate with no host still gets a non-empty host part
    // there; the other two lists use the raw host.
    return p.host.isEmpty() ? QStringLiteral("empty") : p.host;
}

// Host, port character and type character: the entry of the connection and authentication
// blacklists, and their lookup key.
QString hostPortTypeKey(const ProxyInfo& p) {
    // Example: host "h", port 3128, type 2 gives "h:" + char(3128) + ":" + char(2). isBlacklisted
    // matches it with startsWith against the single stored entry.
    return p.host + QLatin1Char(':') + numberCharacter(p.port) + QLatin1Char(':') +
           numberCharacter(p.type);
}

// What a peer sent, fit for a log line: printable ASCII stays, anything else shows as "?".
QString printable(const char* bytes) {
    QString text;
    // Stops at the first zero byte. Because char may be signed, bytes of 0x80 and above fail the
    // range test and show as "?" just like control bytes.
    for (const char* c = bytes; *c; ++c)
        text += (*c >= 0x20 && *c < 0x7F) ? QLatin1Char(*c) : QLatin1Char('?');
    return text;
}

void sendProbe(TCPSocket& socket, const void* bytes, int length, const char* failure) {
    const int sent =
        SocketSystem::send(socket.getSocket(), static_cast<const unsigned char*>(bytes), length,
                           socket.getSendTimeout());
    // Only a result below 1 is a failure, so a partial send passes. The thrown
    // ProxyValidateException is counted by validateConnection as one retry of the same candidate.
    if (sent < 1) {
        logError(failure);
        throw ProxyValidate::ProxyValidateException();
    }
}

} // namespace

ProxyValidate::ProxyValidate(QObject* parent) : QObject(parent) {}

void ProxyValidate::setWebServiceAddresses(const QString& primary, const QString& mirror) {
    addressOfWebDb = primary;
    addressOfWebDb2 = mirror;
}

void ProxyValidate::setSessionServer(const QString& host, int port, const QString& tunnelUrl) {
    sessionServerHost = host;
    sessionServerPort = port;
    tcpHttpUrl = tunnelUrl;
}

void ProxyValidate::setCredentials(const QString& user, const QString& password) {
    accountUser = user;
    accountPassword = password;
}

void ProxyValidate::setWaitsForTests(int connectMs, int receiveMs) {
    channelConnectTimeout = connectMs;
    channelReceiveTimeout = receiveMs;
    for (HttpClient* client : {&httpClient, &secureWebClient.getHttpClient()}) {
        client->getProxyClient().connectTimeout = connectMs;
        client->stallLimitMs = receiveMs;
    }
    // The secure client sets its own request time limit for every post; the plain one keeps this.
    httpClient.timeLimit = std::max(1, (receiveMs + 999) / 1000);
}

QSharedPointer<SessionRequest> ProxyValidate::getTestRequest() const {
    XMLItem request;
    request.subItems.append(new XMLItem("cmd", "reservations"));
    request.subItems.append(new XMLItem("rcmd", "list"));
    // The uid is the account user in the local 8-bit encoding, so setCredentials must run before
    // this request is built.
    request.subItems.append(new XMLItem("uid", accountUser.toLocal8Bit().constData()));
    return QSharedPointer<SessionRequest>::create(0, request, 0, false, nullptr);
}

QString ProxyValidate::passwordMask(const QString& password) {
    // Logs show whether a password was given ("-" when empty) without ever showing its text.
    return password.isEmpty() ? QStringLiteral("-") : QLatin1String(PASSWORD_MASK);
}

QString ProxyValidate::getTimeoutBlacklist() const {
    // Read under the lock because validation appends to and replaces these strings, possibly on
    // another thread.
    std::lock_guard<std::mutex> hold(blacklistMutex);
    return unshared(timeoutBlacklist);
}

QString ProxyValidate::getConnectionBlacklist() const {
    std::lock_guard<std::mutex> hold(blacklistMutex);
    return unshared(connectionBlacklist);
}

QString ProxyValidate::getAuthenticationBlacklist() const {
    std::lock_guard<std::mutex> hold(blacklistMutex);
    return unshared(authenticationBlacklist);
}

// validateConnection passes false before each candidate, so connection and authentication entries
// cover only the latest failure while timeout entries build up until a full clear.
void ProxyValidate::onClearProxyBlacklists(bool alsoClearTimeoutBlacklist) {
    {
        std::lock_guard<std::mutex> hold(blacklistMutex);
        connectionBlacklist.clear();
        authenticationBlacklist.clear();
        if (alsoClearTimeoutBlacklist)
            timeoutBlacklist.clear();
    }
    logDebug(QStringLiteral("ProxyValidate::onClearProxyBlacklists() %1")
                 .arg(alsoClearTimeoutBlacklist ? 1 : 0));
}

void ProxyValidate::onClearProxyBlacklists() {
    onClearProxyBlacklists(true);
}

bool ProxyValidate::isBlacklisted(const ProxyInfo& candidate, bool checkChannel) const {
    // Without checkChannel the key has no type part, and contains() then matches it inside any
    // stored "host:port:type;" entry. A web check is skipped after a timeout of any type at that
    // host and port; a channel check needs the same type too.
    QString timeoutKey =
        hostOrEmpty(candidate) + QLatin1Char(':') + numberCharacter(candidate.port);
    if (checkChannel)
        timeoutKey += QLatin1Char(':') + numberCharacter(candidate.type);
    std::lock_guard<std::mutex> hold(blacklistMutex);
    if (timeoutBlacklist.contains(timeoutKey))
        return true;
    // Only HTTPS and SOCKS5 candidates are checked against the connection and authentication
    // lists; other types are stopped only by timeouts.
    if (candidate.type != ProxyInfo::PT_HTTPS && candidate.type != ProxyInfo::PT_SOCKS5)
        return false;
    const QString key = hostPortTypeKey(candidate);
    return authenticationBlacklist.startsWith(key) || connectionBlacklist.startsWith(key);
}

void ProxyValidate::appendTimeoutEntry(const ProxyInfo& candidate) {
    std::lock_guard<std::mutex> hold(blacklistMutex);
    // Entries are appended with a ";" separator, so every timed-out candidate stays listed until
    // onClearProxyBlacklists(true).
    timeoutBlacklist += hostOrEmpty(candidate) + QLatin1Char(':') +
                        numberCharacter(candidate.port) + QLatin1Char(':') +
                        numberCharacter(candidate.type) + QLatin1Char(';');
}

void ProxyValidate::setConnectionEntry(const ProxyInfo& candidate) {
    std::lock_guard<std::mutex> hold(blacklistMutex);
    // Assignment, not append: the list holds only the most recent connection failure.
    connectionBlacklist = hostPortTypeKey(candidate);
}

void ProxyValidate::setAuthenticationEntry(const ProxyInfo& candidate) {
    std::lock_guard<std::mutex> hold(blacklistMutex);
    // As with the connection list, only the latest authentication refusal is kept.
    authenticationBlacklist = hostPortTypeKey(candidate);
}

void ProxyValidate::infoListRemoveDuplicates(QList<QSharedPointer<ProxyInfo>>& list) {
    // Each outer step removes at most one later copy and then moves on; null entries in the outer
    // position are never compared.
    for (int i = 0; i < list.size(); ++i) {
        for (int j = i + 1; j < list.size(); ++j) {
            const QSharedPointer<ProxyInfo>& a = list.at(i);
            const QSharedPointer<ProxyInfo>& b = list.at(j);
            if (a && a->isEqual(b)) {
                list.removeAt(j);
                break;
            }
        }
    }
}

bool ProxyValidate::validateConnection(QList<QSharedPointer<ProxyInfo>> candidates,
                                       QSharedPointer<ProxyInfo> result,
                                       QSharedPointer<SessionRequest> testRequest, int& errorCode,
                                       bool checkChannel) {
    // A null request or result fails at once, before any candidate is touched.
    if (!testRequest || !result)
        return false;
    infoListRemoveDuplicates(candidates);
    while (!candidates.isEmpty()) {
        const QSharedPointer<ProxyInfo> candidate = candidates.takeFirst();
        // A null candidate ends the whole validation with false instead of being skipped.
        if (!candidate)
            return false;
        if (isBlacklisted(*candidate, checkChannel))
            continue;
        onClearProxyBlacklists(false);
        // Direct and tunnel candidates need no host, and channel checks try everything; other web
        // candidates need both a host and a non-zero port.
        const bool worthTrying = candidate->type == ProxyInfo::PT_DIRECT ||
                                 candidate->type == ProxyInfo::PT_HTTP_TUNNEL || checkChannel ||
                                 (!candidate->host.isEmpty() && candidate->port != 0);
        if (!worthTrying)
            continue;

        // webDbId 0 is the primary web address and 1 the mirror; retry counts failures that stay
        // on the same address.
        int webDbId = 0;
        int retry = 0;
        Next next = Next::Retry;
        while (next == Next::Retry) {
            // Between attempts, events are served when running on the application thread.
            if (onApplicationThread())
                QCoreApplication::processEvents();
            // Filled before each try, so after a failure result still names the last candidate
            // tried; success copies the whole candidate, including any credentials just entered.
            result->type = candidate->type;
            result->host = candidate->host;
            result->port = candidate->port;
            // QString::arg fills the lowest-numbered marker first, so the seventh argument lands
            // in %7 (req) and source and type fill %5 and %6.
            logDebug(QStringLiteral("ProxyValidate::processChannel: webDbId=%1; req=%7; tryNum=%2; "
                                    "proxy=%3:%4; %5:%6")
                         .arg(webDbId)
                         .arg(retry)
                         .arg(candidate->host)
                         .arg(candidate->port)
                         .arg(static_cast<int>(candidate->source))
                         .arg(static_cast<int>(candidate->type))
                         .arg(QLatin1String("---")));
            // The mirror is available only in web mode and only while the primary address is in
            // use.
            const bool mirrorLeft = !checkChannel && webDbId == 0;
            // A web check goes to the mirror first; after that the candidate is given up with
            // `code`. True when it was given up.
            const auto mirrorOrGiveUp = [&](int code) {
                // Switching leaves next at Retry and retry unchanged, so the loop tries the same
                // candidate against the mirror at once.
                if (mirrorLeft) {
                    webDbId = 1;
                    return false;
                }
                errorCode = code;
                next = Next::NextCandidate;
                return true;
            };
            try {
                attempt(candidate, testRequest, webDbId, checkChannel);
                result->copyInfo(*candidate);
                errorCode = 0;
                return true;
            } catch (UnknownHostException& e) {
                logWarning(QStringLiteral("ProxyValidate::validateConnection1: %1")
                               .arg(e.getErrorMessage()));
                mirrorOrGiveUp(1);
            } catch (NoRouteToHostException& e) {
                logWarning(QStringLiteral("ProxyValidate::validateConnection2: %1")
                               .arg(e.getErrorMessage()));
                // A route failure is blacklisted only when the candidate is finally given up and
                // did not come from automatic detection.
                if (mirrorOrGiveUp(1) && candidate->source != ProxyInfo::PS_AUTO)
                    setConnectionEntry(*candidate);
            } catch (HttpClient::BadResponseException& e) {
                logWarning(QStringLiteral("ProxyValidate::validateConnection3: %1")
                               .arg(e.getErrorMessage()));
                mirrorOrGiveUp(2);
            } catch (ProxyClient::ProxyNTLMAuthenticationRequiredException& e) {
                logWarning(QStringLiteral("ProxyValidate::validateConnection4: %1")
                               .arg(e.getErrorMessage()));
                logDebug("Proxy requires authentication: NTLM");
                // NTLM asks with a domain and never blacklists, so a refusal returns Fail without
                // setting errorCode.
                next = askAgain(candidate, true, false, errorCode);
            } catch (ProxyClient::ProxyAuthenticationRequiredException& e) {
                logWarning(QStringLiteral("ProxyValidate::validateConnection5: %1")
                               .arg(e.getErrorMessage()));
                logDebug("Proxy requires authentication: Basic or Digest");
                // Basic or Digest asks without a domain; a refusal blacklists the candidate and
                // sets code 4.
                next = askAgain(candidate, false, true, errorCode);
            } catch (ProxyClient::ProxyAuthenticationFailedException& e) {
                logError(
                    QStringLiteral(
                        "ProxyValidate::validateConnection:ProxyAuthenticationFailedException: %1")
                        .arg(e.getErrorMessage()));
                emit proxyAuthenticationFailed();
                // A refused NTLM answer is asked for again with its domain.
                const bool ntlm = e.getCode() == ProxyAuthorization::NTLM;
                next = askAgain(candidate, ntlm, true, errorCode);
            } catch (ProxyClient::ProxyException& e) {
                logWarning(QStringLiteral("ProxyValidate::validateConnection6: %1")
                               .arg(e.getErrorMessage()));
                // A proxy protocol error retries the same address; a second one moves on through
                // the check below.
                ++retry;
            } catch (ProxyValidateException& e) {
                logWarning(QStringLiteral("ProxyValidate::validateConnection6a: %1")
                               .arg(e.getErrorMessage()));
                ++retry;
            } catch (SocketException& e) {
                logWarning(QStringLiteral("ProxyValidate::validateConnection7: %1")
                               .arg(e.getErrorMessage()));
                // Only a given-up candidate whose message contains "Timeout" enters the timeout
                // list.
                if (mirrorOrGiveUp(1) && e.getErrorMessage().contains(QLatin1String("Timeout")))
                    appendTimeoutEntry(*candidate);
            } catch (Exception& e) {
                logError(QStringLiteral("ProxyValidate::validateConnection8: %1")
                             .arg(e.getErrorMessage()));
                // The mirror comes first. After that a SOCKS candidate is blacklisted and given up
                // at once (retry forced to 2), and any other type is counted as an ordinary retry.
                if (mirrorLeft) {
                    webDbId = 1;
                } else if (candidate->type == ProxyInfo::PT_SOCKS4 ||
                           candidate->type == ProxyInfo::PT_SOCKS5) {
                    setConnectionEntry(*candidate);
                    retry = 2;
                } else {
                    ++retry;
                }
            } catch (...) {
                logError("ProxyValidate::validateConnection9: Unknown C Exception");
                next = Next::NextCandidate;
            }
            // Fail comes only from askAgain and abandons every remaining candidate, not just this
            // one.
            if (next == Next::Fail)
                return false;
            // Two counted failures end a candidate; switching to the mirror does not reset the
            // count.
            if (next == Next::Retry && retry >= 2)
                next = Next::NextCandidate;
        }
    }
    // Every candidate was blacklisted, not worth trying or given up.
    return false;
}

void ProxyValidate::attempt(const QSharedPointer<ProxyInfo>& candidate,
                            const QSharedPointer<SessionRequest>& request, int webDbId,
                            bool checkChannel) {
    // Returning without an exception is what validateConnection counts as success.
    if (checkChannel)
        processChannel(candidate);
    else
        processUrl(candidate, request, webDbId);
}

ProxyValidate::Next ProxyValidate::askAgain(const QSharedPointer<ProxyInfo>& candidate,
                                            bool withDomain, bool blacklist, int& errorCode) {
    // New credentials mean another try of the same candidate without counting a retry, so the user
    // is asked again until a try succeeds or the user refuses.
    if (askProxyAuthenticationInfo(candidate, withDomain)) {
        logDebug(withDomain ? QStringLiteral("User supplied authentication: [%1:%2/%3]")
                                  .arg(candidate->name, passwordMask(candidate->password),
                                       candidate->domain)
                            : QStringLiteral("User supplied authentication: [%1:%2]")
                                  .arg(candidate->name, passwordMask(candidate->password)));
        return Next::Retry;
    }
    if (blacklist) {
        setAuthenticationEntry(*candidate);
        errorCode = 4;
    }
    return Next::Fail;
}

bool ProxyValidate::askProxyAuthenticationInfo(QSharedPointer<ProxyInfo> candidate,
                                               bool withDomain) {
    // The lambda captures by reference and is only used during this call; the signal's receivers
    // write into the raw buffers it passes.
    return ProxyCredentials::ask(
        *candidate, withDomain,
        [&](char* user, int userSize, char* password, int passwordSize, char* domain,
            int domainSize) {
            emit askProxyAuthenticationInfo(candidate->host, candidate->port, candidate->type,
                                            user, userSize, password, passwordSize, domain,
                                            domainSize);
        });
}

void ProxyValidate::processUrl(QSharedPointer<ProxyInfo> candidate,
                               QSharedPointer<SessionRequest> request, int webDbId) {
    // validateConnection rejects a null request earlier, so from there this return is never
    // reached; from attempt it would count as success.
    if (!request)
        return;
    // webDbId picks the primary address (0) or the mirror (1).
    sendWebRequest(httpClient, secureWebClient, candidate, *request,
                   webDbId == 0 ? addressOfWebDb : addressOfWebDb2, accountUser, accountPassword);
}

void ProxyValidate::processChannel(QSharedPointer<ProxyInfo> candidate) {
    if (!candidate)
        return;
    // Both go at the end of this call, whatever way it ends, which closes the connection.
    TCPSocket socket;
    socket.create();
    ProxyClient proxyClient;
    proxyClient.tcpHttpUrl = tcpHttpUrl;
    proxyClient.connectTimeout = channelConnectTimeout;
    // Connects through the candidate to the session server using the connect wait set by
    // setWaitsForTests; connection failures arrive as exceptions.
    proxyClient.connect(socket, sessionServerHost, sessionServerPort, *candidate);
    logDebug("ProxyValidate::processChannel: channel CONNECTED");

    const unsigned char selector = ChannelProbe::SELECTOR;
    sendProbe(socket, &selector, 1, "Error sending probe selector! Channel NOT VALIDATED!");
    sendProbe(socket, ChannelProbe::LINE, ChannelProbe::LINE_LENGTH,
              "Error sending probe line! Channel NOT VALIDATED!");

    // One extra zeroed byte keeps the buffer terminated for strcmp even when the full answer
    // arrives.
    char answer[ChannelProbe::ANSWER_LENGTH + 1] = {};
    int received = 0;
    // One deadline covers all reads: with a 5000 ms wait and a first chunk at 3000 ms, later reads
    // get only the remaining 2000 ms.
    const long long deadline = DateTime::monotonicMillis() + channelReceiveTimeout;
    while (received < ChannelProbe::ANSWER_LENGTH) {
        const long long left = deadline - DateTime::monotonicMillis();
        if (left <= 0)
            break;
        const int n = SocketSystem::receive(
            socket.getSocket(), reinterpret_cast<unsigned char*>(answer) + received,
            ChannelProbe::ANSWER_LENGTH - received, static_cast<int>(left));
        // A closed connection, error or timeout stops reading; the comparison below then decides.
        if (n <= 0)
            break;
        received += n;
    }
    // A short, late or different answer throws ProxyValidateException, which validateConnection
    // counts as a retry.
    if (std::strcmp(answer, ChannelProbe::ANSWER) != 0) {
        logError(QStringLiteral("Error receiving probe answer: %1! Channel NOT VALIDATED!")
                     .arg(received == 0 ? QStringLiteral("NULL") : printable(answer)));
        throw ProxyValidateException();
    }
    logDebug("ProxyValidate::processChannel: Channel VALIDATED!");
}
