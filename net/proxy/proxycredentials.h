#pragma once

#include <QString>

#include <functional>

class ProxyInfo;

// The buffers through which a proxy credential question and its answer pass between a network
// thread and the controller. Each text crosses in its local 8-bit form (UTF-8), cut at the last
// whole character within the size the asker allows, then a zero byte; buffers hold the size plus
// one byte.
namespace ProxyCredentials {

// Size announced for each buffer.
constexpr int BUFFER_SIZE = 512;

// Copies `text` into `buffer` by the rule above; a null buffer or a negative size copies nothing.
void copyInto(char* buffer, int size, const QString& text);

// Asks one question: empties the credentials of `configuration`, passes three buffers (the
// domain's only when `withDomain`, else null and 0) to `ask`, which fills them before it
// returns, and writes the answers into `configuration`, logging them with the password masked.
// True when a user name came back.
using Asker = std::function<void(char* user, int userSize, char* password, int passwordSize,
                                 char* domain, int domainSize)>;
bool ask(ProxyInfo& configuration, bool withDomain, const Asker& asker);

} // namespace ProxyCredentials
