// Reads arbitrary bytes as an answer of the web service (plain XML, or a length prefix and AES
// blocks) and as a stored password. A reply is never longer than the answer's ciphertext, and
// nothing but the client's own exception may come out.
#include "net/http/internettools.h"
#include "net/http/securewebclient.h"
#include "runtime/aes.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return 0;
    static const unsigned char key[32] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                          12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                          23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
    AES cipher;
    cipher.makeKey(key, 32, 16, nullptr);
    Array<unsigned char, int> answer;
    answer.copy(0, data, static_cast<int>(size));
    Array<unsigned char, int> reply;
    try {
        SecureWebClient::readAnswer(answer, cipher, reply);
        if (reply.getCount() > answer.getCount())
            std::abort();
    } catch (const SecureWebClientException&) {
    }

    const QString stored =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<int>(size));
    InternetTools::decodePassword(stored);
    return 0;
}
