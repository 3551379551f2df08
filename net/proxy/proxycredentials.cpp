#include "net/proxy/proxycredentials.h"

#include "net/proxy/proxyinfo.h"
#include "net/proxy/proxyvalidate.h"
#include "runtime/log.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

namespace ProxyCredentials {

void copyInto(char* buffer, int size, const QString& text) {
    if (!buffer || size < 0)
        return;
    const QByteArray bytes = text.toLocal8Bit();
    int n = std::min(size, static_cast<int>(bytes.size()));
    // A character cut in two would reach the proxy as a different text: go back to the first
    // byte of the last character that does not fit whole (UTF-8 continuation bytes are 10xxxxxx).
    if (n < bytes.size())
        while (n > 0 && (static_cast<unsigned char>(bytes.at(n)) & 0xC0) == 0x80)
            --n;
    std::memcpy(buffer, bytes.constData(), static_cast<size_t>(n));
    buffer[n] = 0;
}

bool ask(ProxyInfo& configuration, bool withDomain, const Asker& asker) {
    configuration.name = QString();
    configuration.password = QString();
    configuration.setDomain(QString());
    char user[BUFFER_SIZE + 1] = {};
    char password[BUFFER_SIZE + 1] = {};
    char domain[BUFFER_SIZE + 1] = {};
    if (asker)
        asker(user, BUFFER_SIZE, password, BUFFER_SIZE, withDomain ? domain : nullptr,
              withDomain ? BUFFER_SIZE : 0);
    // Whatever the receiver did, each answer ends inside its buffer.
    user[BUFFER_SIZE] = password[BUFFER_SIZE] = domain[BUFFER_SIZE] = 0;
    configuration.name = QString::fromLocal8Bit(user);
    configuration.password = QString::fromLocal8Bit(password);
    if (withDomain)
        configuration.setDomain(QString::fromLocal8Bit(domain));
    logDebug(QStringLiteral("User supplied authentication: [%1:%2/%3]")
                 .arg(configuration.name, ProxyValidate::passwordMask(configuration.password),
                      configuration.domain));
    std::memset(password, 0, sizeof password);
    return !configuration.name.isEmpty();
}

} // namespace ProxyCredentials
