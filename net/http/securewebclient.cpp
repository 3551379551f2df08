/*
 * Carries requests to the web service over HttpClient and encrypts each exchange when the service
 * hands out a key. A post calls fetchRandomKey, a GET that fills `answer` and `randomKey`. It then
 * derives the channel key from that key and the user's password and keys the member cipher. It
 * places the ciphertext behind an int2bytes length prefix in `encryptedRequest` and posts it,
 * receiving into `answer` again. Finally readAnswer checks and decrypts the answer. Every post
 * reuses the member buffers and cipher, so one post must end before the next one starts on the
 * same instance.
 */
#include "net/http/securewebclient.h"

#include "runtime/base64.h"
#include "runtime/xpacketfilterzipaes.h"

#include <QByteArray>

#include <cstring>

namespace {

constexpr int LENGTH_PREFIX = 4;
constexpr int MESSAGE_BLOCK_SIZE = 16;

} // namespace

void int2bytes(int value, unsigned char* bytes) {
    // The value goes through unsigned so a negative value keeps its bit pattern: 256 gives 00 00
    // 01 00 and -1 gives FF FF FF FF.
    const auto word = static_cast<unsigned int>(value);
    bytes[0] = static_cast<unsigned char>(word >> 24);
    bytes[1] = static_cast<unsigned char>(word >> 16);
    bytes[2] = static_cast<unsigned char>(word >> 8);
    bytes[3] = static_cast<unsigned char>(word);
}

int bytes2int(const unsigned char* bytes) {
    // This is the reverse of int2bytes: FF FF FF FF reads back as -1.
    const unsigned int word = (static_cast<unsigned int>(bytes[0]) << 24) |
                              (static_cast<unsigned int>(bytes[1]) << 16) |
                              (static_cast<unsigned int>(bytes[2]) << 8) | bytes[3];
    return static_cast<int>(word);
}

SecureWebClient::SecureWebClient(QObject* parent) : QObject(parent) {}

SecureWebClient::SecureWebClient(const QString& serverUrl, const QString& username,
                                 const QString& userPassword, QObject* parent)
    : QObject(parent), serverUrl(serverUrl), username(username), userPassword(userPassword) {}

void SecureWebClient::setProxy(QSharedPointer<ProxyInfo> info) {
    if (info)
        client.setProxyConfiguration(*info);
}

void SecureWebClient::setProxy(const ProxyInfo& info) {
    client.setProxyConfiguration(info);
}

bool SecureWebClient::parseProxyAddress(const QString& address, ProxyInfo::ProxyType type) {
    // Parsed aside and then switched to, so that a changed proxy also drops the connection and
    // the credentials that belonged to the old one.
    ProxyClient parser;
    // Starting from a copy of the current settings keeps whatever the address does not name. The
    // parser's result is applied even when parsing reports false.
    parser.proxyInfo.copyInfo(client.getProxyConfiguration());
    const bool parsed = parser.parseProxyAddress(address, type);
    client.setProxyConfiguration(parser.proxyInfo);
    return parsed;
}

void SecureWebClient::post(const XMLItem& request, XMLItem& reply) {
    reply.clear();
    const String text = request.generate(0, true);
    Array<unsigned char, int> bytes;
    bytes.copy(0, reinterpret_cast<const unsigned char*>(text.c_str()), text.length);
    Array<unsigned char, int> replyBytes;
    post(bytes, replyBytes);
    // An empty answer leaves the reply cleared and unparsed.
    if (replyBytes.getCount() == 0)
        return;
    const String replyText(reinterpret_cast<const char*>(replyBytes.items), replyBytes.getCount());
    reply.parse(replyText.c_str());
}

void SecureWebClient::post(Array<unsigned char, int>& request, Array<unsigned char, int>& reply) {
    reply.clear();
    // These are set on every post, before both the key request and the post that follows it.
    client.cookiesEnabled = true;
    client.timeLimit = -1;
    const QByteArray url = serverUrl.toLocal8Bit();

    // A key is requested before every post, so each post is keyed with the answer to its own key
    // request.
    fetchRandomKey();
    if (randomKey.getCount() == 0) {
        // The service speaks plain XML.
        client.post(url.constData(), request, reply);
        return;
    }
    // Only an empty key or a key of exactly 32 bytes is accepted; any other length throws before
    // anything is posted.
    if (randomKey.getCount() != RANDOM_KEY_SIZE)
        throw SecureWebClientException(
            0, QStringLiteral("random key of %1 bytes").arg(randomKey.getCount()));

    const QByteArray password = userPassword.toLocal8Bit();
    const Array<unsigned char, int> key = XPacketFilterZipAes::makeChannelKey(
        randomKey, String(password.constData(), password.size()));
    // The member cipher is rekeyed for each post, and readAnswer decrypts with that same key.
    cipher.makeKey(key.items, key.getCount(), MESSAGE_BLOCK_SIZE, nullptr);
    Array<unsigned char, int> ciphertext;
    cipher.encrypt(request.items, request.getCount(), ciphertext);
    encryptedRequest.setCount(LENGTH_PREFIX + ciphertext.getCount());
    // The prefix holds the plaintext length, not the ciphertext length, which is the form
    // readAnswer expects of the answer: a 20-byte request gives 00 00 00 14.
    int2bytes(request.getCount(), encryptedRequest.items);
    // An empty ciphertext leaves only the 4-byte prefix.
    if (ciphertext.getCount() > 0)
        std::memcpy(encryptedRequest.items + LENGTH_PREFIX, ciphertext.items,
                    static_cast<size_t>(ciphertext.getCount()));

    client.addRequestHeader("Content-Type", "application/octet-stream");
    client.post(url.constData(), encryptedRequest, answer);
    readAnswer(answer, cipher, reply);
}

void SecureWebClient::fetchRandomKey() {
    randomKey.clear();
    HttpClient::Parameters parameters;
    parameters["cmd"] = "GET_RANDOM_KEY";
    parameters["uid"] = username.toLocal8Bit().constData();
    client.get(serverUrl.toLocal8Bit().constData(), parameters, answer);
    int length = 0;
    // The key answer is cut at its first zero byte before Base64 decoding. An empty answer decodes
    // to an empty key, which selects plain XML.
    while (length < answer.getCount() && answer[length] != 0)
        ++length;
    Base64::decode(answer.items, length, randomKey);
}

void SecureWebClient::readAnswer(const Array<unsigned char, int>& answer, AES& cipher,
                                 Array<unsigned char, int>& reply) {
    reply.clear();
    // A leading '<' marks plain XML, which is passed through even in encrypted mode.
    if (answer.getCount() > 0 && answer[0] == '<') {
        reply = answer;
        return;
    }
    // Only whole blocks that hold the announced length are an answer; anything else would hand
    // the caller bytes the service never sent.
    if (answer.getCount() < LENGTH_PREFIX)
        throw SecureWebClientException(0, QStringLiteral("encrypted answer without its length"));
    // The prefix is read as unsigned, so one with the top bit set becomes a huge length and fails
    // the check below rather than becoming negative.
    const auto plainLength = static_cast<unsigned int>(bytes2int(answer.items));
    const int cipherLength = answer.getCount() - LENGTH_PREFIX;
    if (cipherLength % MESSAGE_BLOCK_SIZE != 0)
        throw SecureWebClientException(0, QStringLiteral("encrypted answer not in whole blocks"));
    if (plainLength > static_cast<unsigned int>(cipherLength))
        throw SecureWebClientException(
            0, QStringLiteral("encrypted answer shorter than its announced length"));
    // A prefix of 0 with no blocks gives an empty reply.
    if (cipherLength == 0)
        return;
    if (!cipher.decrypt(answer.items + LENGTH_PREFIX, cipherLength, reply))
        throw SecureWebClientException(0, QStringLiteral("encrypted answer not decrypted"));
    // For a prefix of 20 and 32 bytes of ciphertext, the 32 decrypted bytes are cut to 20.
    reply.setCount(static_cast<int>(plainLength));
}
