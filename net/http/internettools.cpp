/*
 * Turns passwords into a stored text and back, and provides small address-escaping helpers.
 * encodePassword and decodePassword call keyCipher, which makes the process-wide key once through
 * preparePasswordsKey and keys an AES cipher with it; the stored text is the Base64 of the
 * ciphertext. The key texts live in one function-local PasswordsKey, whose mutex orders
 * setPasswordsKeyTexts against key making. Texts set before the first encode or decode take
 * effect; later ones are refused.
 */
#include "net/http/internettools.h"

#include "runtime/aes.h"
#include "runtime/base64.h"
#include "runtime/log.h"
#include "runtime/md5.h"

#include <QByteArray>

#include <atomic>
#include <cstring>
#include <mutex>

namespace {

// The program's own key texts, in force until the settings store hands over its own.
const char* const BUILT_IN_FIRST_TEXT = "[v4bj<|~LhH*w/{g-KxZ.VmV5~_H";
const char* const BUILT_IN_SECOND_TEXT = "o)3M|pksAWH]mi#q>fk}o.h!My^DCIO";

// The 32 key bytes are filled as two 16-byte MD5 digests.
constexpr int KEY_SIZE = 32;
constexpr int PASSWORD_BLOCK_SIZE = 16;

struct PasswordsKey {
    std::once_flag made;
    // Guards the texts and `ready` against a setter racing the first use.
    std::mutex textsLock;
    QByteArray first{BUILT_IN_FIRST_TEXT};
    QByteArray second{BUILT_IN_SECOND_TEXT};
    bool ready = false;
    // Written once under `made`, read only after it.
    unsigned char bytes[KEY_SIZE] = {};
};

PasswordsKey& passwordsKey() {
    // As a function-local static it is built on the first call, from any thread, before any of its
    // fields is used.
    static PasswordsKey key;
    return key;
}

void makeKey(PasswordsKey& key) {
    // The lock is held while the texts are hashed and `ready` is set, so a setter either runs
    // entirely before the key is made or sees `ready` and backs off.
    std::lock_guard<std::mutex> guard(key.textsLock);
    ByteArray digest;
    MD5::calculate(key.first.constData(), digest);
    // The first text's digest fills bytes 0-15 and the second text's digest fills bytes 16-31.
    std::memcpy(key.bytes, digest.items, PASSWORD_BLOCK_SIZE);
    MD5::calculate(key.second.constData(), digest);
    std::memcpy(key.bytes + PASSWORD_BLOCK_SIZE, digest.items, PASSWORD_BLOCK_SIZE);
    key.ready = true;
}

// A cipher keyed with the passwords key, made first when needed.
void keyCipher(AES& cipher) {
    // This runs before the key bytes are read; call_once makes the bytes written by makeKey
    // visible to this thread.
    InternetTools::preparePasswordsKey();
    cipher.makeKey(passwordsKey().bytes, KEY_SIZE, PASSWORD_BLOCK_SIZE, nullptr);
}

} // namespace

bool InternetTools::setPasswordsKeyTexts(const QString& first, const QString& second) {
    PasswordsKey& key = passwordsKey();
    std::lock_guard<std::mutex> guard(key.textsLock);
    if (key.ready) {
        logWarning("InternetTools::setPasswordsKeyTexts: the passwords key is already in use");
        return false;
    }
    key.first = first.toLocal8Bit();
    key.second = second.toLocal8Bit();
    return true;
}

void InternetTools::preparePasswordsKey() {
    PasswordsKey& key = passwordsKey();
    // Concurrent first callers wait until the one running makeKey has finished.
    std::call_once(key.made, makeKey, std::ref(key));
}

QString InternetTools::encodePassword(const QString& password) {
    if (password.isEmpty())
        return QString();
    AES cipher;
    keyCipher(cipher);
    const QByteArray plain = password.toLocal8Bit();
    ByteArray encrypted;
    cipher.encrypt(reinterpret_cast<const unsigned char*>(plain.constData()), plain.size(),
                   encrypted);
    String text;
    Base64::encode(encrypted, text);
    // Base64 output is ASCII, so the Latin-1 conversion keeps it unchanged.
    return QString::fromLatin1(text.c_str(), text.length);
}

QString InternetTools::decodePassword(const QString& stored) {
    if (stored.isEmpty())
        return QString();
    const QByteArray text = stored.toLocal8Bit();
    ByteArray encrypted;
    Base64::decode(text.constData(), encrypted);
    // The length check runs before any decryption, so a cut or malformed stored text gives an
    // empty result.
    if (encrypted.getCount() == 0 || encrypted.getCount() % PASSWORD_BLOCK_SIZE != 0)
        return QString();
    AES cipher;
    keyCipher(cipher);
    ByteArray plain;
    if (!cipher.decrypt(encrypted.items, encrypted.getCount(), plain))
        return QString();
    // The plaintext ends at the first zero byte, which drops the zero padding of the last block.
    int length = 0;
    while (length < plain.getCount() && plain[length] != 0)
        ++length;
    return QString::fromLocal8Bit(reinterpret_cast<const char*>(plain.items), length);
}

QString InternetTools::str2url(const QString& text) {
    QString result = text;
    // '%' is not escaped, so an escape already in the text passes through as it is.
    result.replace(QLatin1Char('&'), QLatin1String("%26"));
    result.replace(QLatin1Char('\r'), QLatin1String("%0D"));
    result.replace(QLatin1Char('\n'), QLatin1String("%0A"));
    result.replace(QLatin1Char('\t'), QLatin1String("%09"));
    result.replace(QLatin1Char(' '), QLatin1String("%20"));
    result.replace(QLatin1Char('"'), QLatin1Char('\''));
    return result;
}

QString InternetTools::urlEncode(const QString& text) {
    QString result;
    if (text.isEmpty())
        return result;
    const QString escaped = QString::fromLatin1(TOOLS_DONT_URL_ENCODE);
    for (const QChar c : text) {
        if (escaped.contains(c))
            result += urlEncodeCharacter(c);
        else
            result += c;
    }
    return result;
}

QString InternetTools::urlEncodeCharacter(QChar c) {
    const ushort code = c.unicode();
    auto hex = [](int byte) { return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')); };
    if (code < 256)
        return QLatin1String("=%") + hex(code);
    // 0xE9 gives "=%e9" and 0x263A gives "=26=3a"; each byte is padded to two digits.
    return QLatin1Char('=') + hex(code >> 8) + QLatin1Char('=') + hex(code & 0xff);
}
