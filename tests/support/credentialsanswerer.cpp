#include "tests/support/credentialsanswerer.h"

#include "net/proxy/proxyvalidate.h"

#include <algorithm>
#include <cstring>

namespace {

void copyInto(char* buffer, int size, const QString& text) {
    if (!buffer || size < 0)
        return;
    const QByteArray bytes = text.toLocal8Bit();
    const int n = std::min(size, static_cast<int>(bytes.size()));
    std::memcpy(buffer, bytes.constData(), static_cast<size_t>(n));
    buffer[n] = 0;
}

} // namespace

CredentialsAnswerer::CredentialsAnswerer(ProxyValidate& validator) {
    QObject::connect(
        &validator,
        QOverload<QString, quint16, ProxyInfo::ProxyType, char*, int, char*, int, char*, int>::of(
            &ProxyValidate::askProxyAuthenticationInfo),
        this, &CredentialsAnswerer::onAsk, Qt::DirectConnection);
}

void CredentialsAnswerer::add(const QString& user, const QString& password, const QString& domain) {
    std::lock_guard<std::mutex> hold(mutex);
    answers.append(Answer{user, password, domain});
}

QList<CredentialsAnswerer::Question> CredentialsAnswerer::questions() const {
    std::lock_guard<std::mutex> hold(mutex);
    return asked;
}

void CredentialsAnswerer::onAsk(QString proxyHost, quint16 proxyPort,
                                ProxyInfo::ProxyType proxyType, char* username, int maxUsernameSize,
                                char* password, int maxPasswordSize, char* domain,
                                int maxDomainSize) {
    Answer answer;
    {
        std::lock_guard<std::mutex> hold(mutex);
        asked.append(Question{proxyHost, proxyPort, proxyType, domain != nullptr});
        if (!answers.isEmpty())
            answer = answers.takeFirst();
    }
    copyInto(username, maxUsernameSize, answer.user);
    copyInto(password, maxPasswordSize, answer.password);
    copyInto(domain, maxDomainSize, answer.domain);
}
