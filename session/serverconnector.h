#pragma once
#include "net/proxy/proxyclient.h"
#include "net/proxy/proxyinfo.h"
#include "runtime/array.h"
#include "runtime/exception.h"
#include "runtime/string.h"
#include "runtime/tcpsocket.h"
#include "runtime/xpacketzipaes.h"
#include <QSharedPointer>
#include <QString>
#include <cstdint>

class XMLItem;

// Opens the two connections of a participant to the session server, CONTROL (0) and SCREEN (1),
// each directly or through the kind of proxy a connection configuration names, and proves to the
// server with a two-step XML exchange that the participant knows the session. The server answers
// with the party id and the key the channel uses from then on.
//
// One connector belongs to the session object and is used on the session thread only. It owns
// the sockets it opened until the caller takes the descriptors (and sets them to 0 here).
class ServerConnector {
public:
    // The server refused the participant: code and reason as the server sent them.
    PANDELLO_EXCEPTION(JoinFailedException, Exception);
    // The server's answer cannot key the channel (a key too long or not Base64).
    PANDELLO_EXCEPTION(HandshakeException, Exception);

    static constexpr int CONTROL = 0;
    static constexpr int SCREEN = 1;
    static constexpr int MAX_ATTEMPT = 5;
    static constexpr int KEY_SIZE = 32;

    ServerConnector();
    virtual ~ServerConnector();
    ServerConnector(const ServerConnector&) = delete;
    ServerConnector& operator=(const ServerConnector&) = delete;

    // Closes the CONTROL socket, then the SCREEN socket.
    void closeConnection();
    // Opens and authenticates the channels asked for (both unless `reconnecting`), CONTROL
    // first, within one deadline of `connectTimeoutSeconds`. Changes of the configuration's type
    // made on the way (a web proxy tried as HTTPS, a direct connection that timed out) stay in
    // `proxy`. Throws the last failure of a channel whose attempts ran out.
    bool connect(const QString& host, int port, int sessionId, bool reconnecting,
                 bool connectControl, bool connectScreen, QSharedPointer<ProxyInfo> proxy);
    void connectToServer(int channel, QSharedPointer<ProxyInfo> proxy);
    void authenticateChannel(int channel, QSharedPointer<ProxyInfo> proxy);

    // The password as the attempt logs show it: a fixed mask that tells neither the password nor
    // its length, "-" when empty.
    static QString maskPassword(const QString& password);
    // A connection configuration as the attempt logs show it: "host:port type [user:mask/domain]".
    static QString describeProxy(const ProxyInfo& proxy);

    int partyId = 0;
    QString sessionKey;
    QString sessionPassword;
    QString screenName;
    bool invisible = false;
    String applicationId;
    ByteArray controlChannelKey;
    ByteArray screenChannelKey;
    QString host;
    int port = 0;
    int sessionId = 0;
    bool reconnecting = false;
    int connectTimeoutSeconds = 40;
    // Low 32 bits of the monotonic millisecond clock.
    uint32_t connectDeadline = 0;
    ProxyClient proxyClient;
    TCPSocket controlSocket;
    TCPSocket screenSocket;
    XPacketZipAes packet;
    ByteArray sendBuffer;
    int reasonCode = 0;
    QString reason;

private:
    // Milliseconds left until the deadline, 0 once it has passed.
    int remainingTime() const;
    void sendRequest(unsigned char code, const XMLItem& tree);
    void readAnswer(XMLItem& answer);
    // Throws JoinFailedException, both sockets closed, unless "status" is 1.
    void checkStatus(const XMLItem& answer);
    static void keyCipher(XPacketFilterZipAes& filter, ByteArray& key);
};
