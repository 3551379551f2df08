#pragma once

#include "net/http/httpclient.h"
#include "net/proxy/proxyinfo.h"
#include "runtime/aes.h"
#include "runtime/array.h"
#include "runtime/exception.h"
#include "runtime/xmlitem.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

// A key answer of the wrong length, or an encrypted answer that cannot be what the service sent.
// Its message is "IOException", as the callers have always logged it.
class SecureWebClientException : public Exception {
public:
    SecureWebClientException() { setErrorMessage(QStringLiteral("IOException")); }
    SecureWebClientException(int code, const QString& reason) : Exception(code, reason) {
        setErrorMessage(QStringLiteral("IOException"));
    }
    QString getErrorSender() const override { return QStringLiteral("SecureWebClientException"); }
};

// The encrypted XML transport of the web service. Every post first asks the service for a fresh
// random key (GET ?cmd=GET_RANDOM_KEY&uid=...), derives the AES-256 key from it and the user's
// password, posts the request as a 4-byte big-endian plain length followed by the ciphertext, and
// decrypts the answer of the same form. An empty key answer means the service speaks plain XML;
// an answer that begins with "<" is plain XML in either mode.
//
// Blocks the caller's thread through its own HttpClient; one instance belongs to one thread.
class SecureWebClient : public QObject {
    Q_OBJECT
public:
    static constexpr int RANDOM_KEY_SIZE = 32;

    explicit SecureWebClient(QObject* parent = nullptr);
    SecureWebClient(const QString& serverUrl, const QString& username, const QString& userPassword,
                    QObject* parent = nullptr);

    void setServerUrl(const QString& url) { serverUrl = url; }
    // The `uid` of the key request; callers give it in the Text wire form.
    void setUsername(const QString& name) { username = name; }
    // Enters the key derivation only; never sent.
    void setUserPassword(const QString& password) { userPassword = password; }
    // A null pointer changes nothing.
    void setProxy(QSharedPointer<ProxyInfo> info);
    void setProxy(const ProxyInfo& info);
    bool parseProxyAddress(const QString& address, ProxyInfo::ProxyType type);
    void setPersistentConnections(bool on) { client.keepAlive = on; }

    // The request's indented text goes out; the reply is parsed from the answer (left empty for
    // an empty answer).
    void post(const XMLItem& request, XMLItem& reply);
    void post(Array<unsigned char, int>& request, Array<unsigned char, int>& reply);

    HttpClient& getHttpClient() { return client; }

    // The reply in an answer of the service: a plain XML text as it is, otherwise the length
    // prefix and the ciphertext, decrypted with the keyed cipher. Throws SecureWebClientException
    // for an answer without its prefix, not in whole blocks, or shorter than it announces.
    static void readAnswer(const Array<unsigned char, int>& answer, AES& cipher,
                           Array<unsigned char, int>& reply);

private:
    void fetchRandomKey();

    QString serverUrl;
    QString username;
    QString userPassword;
    HttpClient client;
    AES cipher;
    Array<unsigned char, int> randomKey;
    Array<unsigned char, int> encryptedRequest;
    Array<unsigned char, int> answer;
};

// A 32-bit number as four big-endian bytes, and back: the length prefix of the encrypted forms.
void int2bytes(int value, unsigned char* bytes);
int bytes2int(const unsigned char* bytes);
