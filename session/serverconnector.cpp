/*
 * Connects a session's control and screen channels to a server and runs each channel's handshake.
 * connect sets one deadline for both channels, and every socket and packet timeout is taken from
 * what remains of it. connectToServer retries a channel and changes the shared proxy configuration
 * between attempts. authenticateChannel sends a selector byte, then a plain request, and derives a
 * channel key from the server's random key and the session password. It sends an encrypted join
 * request, then overwrites the key's leading bytes with the session encryption key. The single
 * packet object, sendBuffer and partyId are shared by both channels, so the handshakes run one
 * after the other.
 */
#include "session/serverconnector.h"
#include "net/http/httpexception.h"
#include "runtime/base64.h"
#include "runtime/convert.h"
#include "runtime/datetime.h"
#include "runtime/log.h"
#include "runtime/socketsystem.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include <exception>

namespace {

const char* channelName(int channel) {
    return channel == ServerConnector::SCREEN ? "SCREEN" : "CONTROL";
}

// Keeps only the low 32 bits of the monotonic clock; remainingTime subtracts in unsigned
// arithmetic and reads the result as signed, so a wrap past 2^32 ms still gives the right
// remainder.
uint32_t clockLow32() {
    return static_cast<uint32_t>(DateTime::monotonicMillis());
}

String decimal(int value) {
    return Convert::int2str(value, 10);
}

const char* yesNo(bool value) {
    return value ? "yes" : "no";
}

// The key text as the server sends it: whole groups of the standard alphabet, "=" only as the
// padding of the last group. Anything else is refused instead of being decoded in part.
bool isBase64(const String& text) {
    // The length must be a multiple of 4; e.g. "QUJD" passes and "QUJ" fails.
    if (text.length % 4 != 0)
        return false;
    int padding = 0;
    for (int i = 0; i < text.length; ++i) {
        const char c = text.data[i];
        if (c == '=') {
            ++padding;
            continue;
        }
        // A character after a '=' means padding appeared mid-text; e.g. "QQ==QUJD" is refused.
        if (padding > 0)
            return false;
        const bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                              (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!alphabet)
            return false;
    }
    // At most two '=' are allowed, so "Q===" fails.
    return padding <= 2;
}

int decodedLength(const String& text) {
    int padding = 0;
    for (int i = text.length - 1; i >= 0 && text.data[i] == '='; --i)
        ++padding;
    // Called only after isBase64 has passed; e.g. "QUJD" gives 3 bytes, "QUI=" gives 2 and "QQ=="
    // gives 1.
    return text.length / 4 * 3 - padding;
}

} // namespace

ServerConnector::ServerConnector() = default;

ServerConnector::~ServerConnector() {
    closeConnection();
}

void ServerConnector::closeConnection() {
    // A handle of 0 is taken as no socket, so only an open channel is closed.
    if (controlSocket.getSocket() != 0)
        controlSocket.close();
    if (screenSocket.getSocket() != 0)
        screenSocket.close();
}

QString ServerConnector::maskPassword(const QString& password) {
    // Shows only whether a password exists, as "-" or five asterisks, never its length or text.
    return password.isEmpty() ? QStringLiteral("-") : QStringLiteral("*****");
}

QString ServerConnector::describeProxy(const ProxyInfo& proxy) {
    return QStringLiteral("%1:%2 %3 [%4:%5/%6]")
        .arg(proxy.host)
        .arg(proxy.port)
        .arg(static_cast<int>(proxy.type))
        .arg(proxy.name, maskPassword(proxy.password), proxy.domain);
}

int ServerConnector::remainingTime() const {
    // E.g. a deadline of 1000 with the clock at 0xFFFFFF00 wraps to 1256 ms left; past the
    // deadline the difference is negative and clamps to 0.
    const int32_t left = static_cast<int32_t>(connectDeadline - clockLow32());
    return left < 0 ? 0 : left;
}

bool ServerConnector::connect(const QString& host, int port, int sessionId, bool reconnecting,
                              bool connectControl, bool connectScreen,
                              QSharedPointer<ProxyInfo> proxy) {
    this->host = host;
    this->port = port;
    this->sessionId = sessionId;
    this->reconnecting = reconnecting;
    // One deadline covers both channels with all their retries and handshakes.
    connectDeadline = clockLow32() + static_cast<uint32_t>(connectTimeoutSeconds) * 1000u;
    // A first connect always opens both channels; a reconnect opens only the ones asked for.
    // Failures leave as exceptions, so true only means both calls finished.
    if (connectControl || !reconnecting)
        connectToServer(CONTROL, proxy);
    if (connectScreen || !reconnecting)
        connectToServer(SCREEN, proxy);
    return true;
}

void ServerConnector::connectToServer(int channel, QSharedPointer<ProxyInfo> proxy) {
    const char* name = channelName(channel);
    TCPSocket& socket = channel == SCREEN ? screenSocket : controlSocket;

    bool webTriedAsHttps = false;
    // A Web proxy with a host and port is tried as HTTPS first. Type changes made to *proxy stay
    // visible to the caller and to the other channel's connect, since the object is shared.
    if (proxy->type == ProxyInfo::PT_HTTP_WEB && !proxy->host.isEmpty() && proxy->port != 0) {
        logDebug(QStringLiteral("ServerConnector::connectToServer: channel %1: Requested to use "
                                "Web Proxy (HTTP). We will try it as a HTTPS proxy first.")
                     .arg(QLatin1String(name)));
        proxy->type = ProxyInfo::PT_HTTPS;
        webTriedAsHttps = true;
    }

    // Kept so that a channel whose attempts ran out reports why, and its caller moves on to
    // the next configuration instead of attaching a channel without a socket.
    std::exception_ptr lastFailure;
    // Must be called from inside a handler: it closes the socket and rethrows the exception being
    // handled.
    const auto giveUp = [&] {
        socket.close();
        std::rethrow_exception(std::current_exception());
    };
    // A Web proxy tried as HTTPS gets one more chance as Web in the next attempt; any other
    // failure ends the connect.
    const auto fallBackOrGiveUp = [&] {
        if (webTriedAsHttps) {
            logDebug(QStringLiteral("ServerConnector::connectToServer: channel %1. Original proxy "
                                    "type was Web, we tryed HTTPS and failed. Switch back to Web "
                                    "Proxy and try again.")
                         .arg(QLatin1String(name)));
            proxy->type = ProxyInfo::PT_HTTP_WEB;
            webTriedAsHttps = false;
            return;
        }
        giveUp();
    };

    bool stopped = false;
    // Attempts run from 0 to MAX_ATTEMPT inclusive, so there are at most MAX_ATTEMPT + 1 tries.
    for (int attempt = 0; attempt <= MAX_ATTEMPT && !stopped; ++attempt) {
        try {
            logDebug(QStringLiteral("ServerConnector::connectToServer: Try connect channel %1 to: "
                                    "%2:%3 via %4")
                         .arg(QLatin1String(name), host)
                         .arg(port)
                         .arg(describeProxy(*proxy)));
            // Copied on each attempt, so a type changed in a handler takes effect; each attempt
            // starts without a previous authorization.
            proxyClient.proxyInfo.copyInfo(*proxy);
            proxyClient.proxyAuthorization.clear();
            socket.close();
            socket.create();
            // Both timeouts are the remainder of the shared deadline, not a fresh period per
            // attempt.
            proxyClient.connectTimeout = remainingTime();
            socket.setAcceptTimeout(remainingTime());
            proxyClient.connect(socket, host, port, proxyClient.proxyInfo);
            logInfo(QStringLiteral("ServerConnector::connectToServer: channel %1 CONNECTED")
                        .arg(QLatin1String(name)));
            // The handshake runs inside the try, so its exceptions pass through the same handlers
            // and retries.
            authenticateChannel(channel, proxy);
            return;
        } catch (JoinFailedException&) {
            // A refusal by the server is rethrown at once, without another attempt.
            throw;
        } catch (ProxyClient::ProxyException&) {
            lastFailure = std::current_exception();
            logError(QStringLiteral("ServerConnector::connectToServer: channel %1 NOT CONNECTED: "
                                    "ProxyException")
                         .arg(QLatin1String(name)));
            fallBackOrGiveUp();
        } catch (ProxyClient::HostException&) {
            lastFailure = std::current_exception();
            logError(QStringLiteral("ServerConnector::connectToServer: channel %1 NOT CONNECTED: "
                                    "HostException")
                         .arg(QLatin1String(name)));
            fallBackOrGiveUp();
        } catch (TimeoutException&) {
            lastFailure = std::current_exception();
            logError(QStringLiteral("ServerConnector::connectToServer(): channel %1 NOT "
                                    "CONNECTED: TimeoutException")
                         .arg(QLatin1String(name)));
            // A timeout through a proxy ends the connect. Only a direct connection goes on, to a
            // next attempt through a Web proxy with no host.
            if (proxy->type != ProxyInfo::PT_DIRECT)
                giveUp();
            logDebug(QStringLiteral("ServerConnector::connectToServer: channel %1. Original proxy "
                                    "type was NONE.prepareServeAddress() succeeded but "
                                    "connectToServer() failed.")
                         .arg(QLatin1String(name)));
            // The host is emptied and the port set to 0, so the HTTPS-first rule does not apply
            // when the other channel connects with the same object.
            proxy->type = ProxyInfo::PT_HTTP_WEB;
            proxy->host.clear();
            proxy->port = 0;
        } catch (HttpException&) {
            lastFailure = std::current_exception();
            logError(QStringLiteral("ServerConnector::connectToServer: channel %1 NOT CONNECTED: "
                                    "HttpException")
                         .arg(QLatin1String(name)));
            // A failed HTTPS proxy is retried as Web; any other type keeps its type for the next
            // attempt.
            if (proxy->type == ProxyInfo::PT_HTTPS) {
                logDebug(QStringLiteral("ServerConnector::connectToServer: channel %1. Original "
                                        "proxy type was PT_HTTPS. prepareServeAddress() "
                                        "succeeded but connectToServer() failed.")
                             .arg(QLatin1String(name)));
                proxy->type = ProxyInfo::PT_HTTP_WEB;
            }
            // Every HTTP failure counts as an attempt, and none outlives the deadline.
            if (remainingTime() == 0)
                stopped = true;
        } catch (Exception& e) {
            lastFailure = std::current_exception();
            logError(QStringLiteral("ServerConnector::connectToServer: channel %1 NOT CONNECTED: "
                                    "Exception: %2")
                         .arg(QLatin1String(name), e.getErrorSender()));
            fallBackOrGiveUp();
        } catch (...) {
            lastFailure = std::current_exception();
            logError(QStringLiteral("ServerConnector::connectToServer: channel %1 NOT CONNECTED: "
                                    "Unhandled C Exception")
                         .arg(QLatin1String(name)));
            // An unknown exception ends the loop, and the rethrow below passes it on after the
            // socket is closed.
            stopped = true;
        }
    }
    logError(QStringLiteral("ServerConnector::connectToServer: channel %1 NOT CONNECTED: Retries "
                            "limit exceeded!")
                 .arg(QLatin1String(name)));
    // Reached when the attempts ran out or the loop was stopped; the socket is closed before the
    // last cause is rethrown.
    socket.close();
    if (lastFailure)
        std::rethrow_exception(lastFailure);
}

void ServerConnector::sendRequest(unsigned char code, const XMLItem& tree) {
    // Frame: the code byte, the XML text and a zero byte; sendBuffer is reused for every request.
    sendBuffer.clear();
    sendBuffer.append(code);
    const String text = tree.generate(-1, true);
    for (int i = 0; i < text.length; ++i)
        sendBuffer.append(static_cast<unsigned char>(text.data[i]));
    sendBuffer.append(0);
    // With no time left before the deadline, nothing is sent.
    packet.timeout = remainingTime();
    if (packet.timeout == 0)
        throw TimeoutException();
    packet.send(sendBuffer.items, sendBuffer.getCount());
}

void ServerConnector::readAnswer(XMLItem& answer) {
    ByteArray payload;
    packet.timeout = remainingTime();
    if (packet.timeout == 0)
        throw TimeoutException();
    packet.read(payload);
    // The text ends at its zero byte when the server sends one, at the payload's end otherwise.
    int length = 0;
    while (length < payload.getCount() && payload.items[length] != 0)
        ++length;
    const String text(reinterpret_cast<const char*>(payload.items), length);
    answer.clear();
    // An answer that does not parse leaves an empty item rather than a partial tree.
    if (!answer.parse(text.c_str()))
        answer.clear();
}

void ServerConnector::checkStatus(const XMLItem& answer) {
    // Any status other than 1 is a refusal. Both sockets are closed, the code and text are kept in
    // reasonCode and reason, and JoinFailedException carries them out.
    if (Convert::str2int(answer.getSubItem("status").value) == 1)
        return;
    const int code = Convert::str2int(answer.getSubItem("reason_code").value);
    const QString text = QString::fromLocal8Bit(answer.getSubItem("reason").value.c_str());
    closeConnection();
    reasonCode = code;
    reason = text;
    throw JoinFailedException(code, text);
}

void ServerConnector::keyCipher(XPacketFilterZipAes& filter, ByteArray& key) {
    // A key the cipher does not accept becomes HandshakeException.
    if (!filter.aes.makeKey(key.items, key.getCount(), 16, nullptr))
        throw HandshakeException();
}

void ServerConnector::authenticateChannel(int channel, QSharedPointer<ProxyInfo> proxy) {
    TCPSocket& socket = channel == SCREEN ? screenSocket : controlSocket;
    ByteArray& key = channel == SCREEN ? screenChannelKey : controlChannelKey;
    XPacketFilterZipAes& filter = packet.zipAesFilter;

    // A single '#' byte goes out before any framed packet; a short send counts as a timeout.
    const unsigned char selector = '#';
    if (SocketSystem::send(socket.getSocket(), &selector, 1, remainingTime()) != 1)
        throw TimeoutException();

    // The one packet object serves both channels; it is pointed at this socket and its receive
    // state reset before each handshake.
    packet.socket = socket.getSocket();
    packet.resetReceiveState();

    XMLItem request;
    request.addSubItem("session_key", sessionKey.toLocal8Bit().constData());
    request.addSubItem("session_id", decimal(sessionId).c_str());
    request.addSubItem("reconnecting", yesNo(reconnecting));
    // The first request goes out unencrypted because no key exists yet.
    filter.enabled = false;
    packet.clearPrefix = 0;
    sendRequest(5, request);

    XMLItem answer;
    readAnswer(answer);
    checkStatus(answer);

    const String randomKey = answer.getSubItem("random_key").value;
    ByteArray randomBytes;
    Base64::decode(randomKey.c_str(), randomBytes);
    const String password = Text::encodeBytes(sessionPassword);
    // The channel key is made from the server's random bytes and the session password.
    key = XPacketFilterZipAes::makeChannelKey(randomBytes, password);

    // Encryption is switched on with the new key before the second request.
    filter.enabled = true;
    packet.clearPrefix = 1;
    keyCipher(filter, key);

    request.clear();
    request.addSubItem("session_id", decimal(sessionId).c_str());
    request.addSubItem("reconnecting", yesNo(reconnecting));
    request.addSubItem("random_key", randomKey.c_str());
    request.addSubItem("screen_name", Text::encodeBytes(screenName));
    request.addSubItem("application_id", applicationId.c_str());
    request.addSubItem("invisible", yesNo(invisible));
    request.addSubItem("channel_type", decimal(channel).c_str());
    request.addSubItem("party_id", decimal(partyId).c_str());
    request.addSubItem("proxy_type", decimal(static_cast<int>(proxy->type)).c_str());
    auto* features = new XMLItem("features");
    for (const char* feature :
         {"can_presenter", "can_organizer", "can_remote_control", "can_file_transfer", "can_chat",
          "can_multi_user_whiteboard", "can_url_push"})
        features->addSubItem(feature, "yes");
    request.subItems.append(features);
    // The join request goes out uncompressed; LZO1X is restored on both the success and the
    // failure path, so later packets are compressed again.
    filter.setCompressionMethod(XPacketFilterZipAes::ZLIB_NONE);
    try {
        sendRequest(1, request);
    } catch (...) {
        filter.setCompressionMethod(XPacketFilterZipAes::LZO1X);
        throw;
    }
    filter.setCompressionMethod(XPacketFilterZipAes::LZO1X);

    readAnswer(answer);
    checkStatus(answer);

    // The server's party id replaces the one sent, and the next channel's handshake sends this new
    // one.
    partyId = Convert::str2int(answer.getSubItem("params").getSubItem("party_id").value);
    const String sessionKeyText = answer.getSubItem("session_encryption_key").value;
    // The key must be well-formed base64 that decodes to no more bytes than the channel key holds,
    // so the copy below stays inside it. E.g. 24 characters without padding decode to 18 bytes and
    // need a channel key of at least 18.
    if (!isBase64(sessionKeyText) || decodedLength(sessionKeyText) > key.getCount()) {
        logError(QStringLiteral("ServerConnector::authenticateChannel: channel %1: the session "
                                "encryption key is not usable")
                     .arg(QLatin1String(channelName(channel))));
        throw HandshakeException();
    }
    // sendBuffer serves only as scratch space here; its content is not sent.
    sendBuffer.clear();
    Base64::decode(sessionKeyText.c_str(), sendBuffer);
    // Only the leading bytes are overwritten; channel key bytes past the decoded length stay as
    // derived.
    for (int i = 0; i < sendBuffer.getCount() && i < key.getCount(); ++i)
        key.items[i] = sendBuffer.items[i];

    packet.clearPrefix = 0;
    // The cipher is keyed again with the combined key, which the channel keeps from here on.
    keyCipher(filter, key);
}
