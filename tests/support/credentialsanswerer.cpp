/*
 * Scripted answers queue up through add, and onAsk takes one of them for each question, logging
 * the question under the same mutex. The direct connection runs onAsk in the validator's thread
 * while the signal is being emitted, so the buffers are already filled when the emit returns to
 * the validator.
 */
#include "tests/support/credentialsanswerer.h"

#include "net/proxy/proxycredentials.h"
#include "net/proxy/proxyvalidate.h"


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
    // A default Answer has empty texts, so once the queue is used up every buffer gets an empty
    // text and the user name is empty, which declines.
    Answer answer;
    {
        std::lock_guard<std::mutex> hold(mutex);
        // withDomain only records whether the validator offered a domain buffer at all; a null
        // domain pointer is still passed to copyInto below.
        asked.append(Question{proxyHost, proxyPort, proxyType, domain != nullptr});
        if (!answers.isEmpty())
            answer = answers.takeFirst();
    }
    ProxyCredentials::copyInto(username, maxUsernameSize, answer.user);
    ProxyCredentials::copyInto(password, maxPasswordSize, answer.password);
    ProxyCredentials::copyInto(domain, maxDomainSize, answer.domain);
}
