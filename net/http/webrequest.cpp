/*
 * Sends one queued request either as a plain GET through the HTTP client or as a post of its XML
 * body through the secure web client. Either way, the reply lands in the request's response
 * buffer.
 */
#include "net/http/webrequest.h"

#include "net/http/httpclient.h"
#include "net/http/securewebclient.h"
#include "net/http/sessionrequest.h"
#include "net/proxy/proxyinfo.h"

void sendWebRequest(HttpClient& urlClient, SecureWebClient& webClient,
                    const QSharedPointer<ProxyInfo>& configuration, SessionRequest& request,
                    const QString& address, const QString& wireUser, const QString& password) {
    if (!request.url.isEmpty()) {
        urlClient.keepAlive = true;
        // Changing proxy drops any authorization gathered for the old one and closes the open
        // connection, so the next GET starts afresh through the new proxy.
        if (configuration && !urlClient.getProxyConfiguration().isEqual(*configuration)) {
            urlClient.setProxyConfiguration(*configuration);
            urlClient.getProxyClient().proxyAuthorization.clear();
            urlClient.disconnect();
        }
        urlClient.get(request.url.toLocal8Bit().constData(), request.response);
        return;
    }
    webClient.setPersistentConnections(true);
    webClient.setServerUrl(address);
    webClient.setUsername(wireUser);
    webClient.setUserPassword(password);
    webClient.setProxy(configuration);
    webClient.post(request.body, request.response);
}
