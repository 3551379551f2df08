#pragma once

#include <QSharedPointer>
#include <QString>

class HttpClient;
class ProxyInfo;
class SecureWebClient;
class SessionRequest;

// Sends one queued web-service request once through `configuration`: a request with a URL is a
// plain GET of that URL (keep-alive on; a configuration other than the client's own replaces it,
// forgets any pending proxy authorization and closes the open connection), any other is the
// encrypted post of its body to `address` under `wireUser` (already in the Text wire form) and
// `password`. The reply goes into the request; every failure is thrown.
void sendWebRequest(HttpClient& urlClient, SecureWebClient& webClient,
                    const QSharedPointer<ProxyInfo>& configuration, SessionRequest& request,
                    const QString& address, const QString& wireUser, const QString& password);
