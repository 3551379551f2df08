/*
 * Keeps one process-wide SessionPanelsHost record, which install replaces as a whole and current
 * reads. The static helpers look up one entry through a pointer to member and call it only when it
 * is set. Otherwise they fall back to 0, an empty string, false, null, black, or doing nothing.
 */
#include "ui/session/sessionpanelshost.h"

#include <QString>

namespace {
SessionPanelsHost& installed() {
    // A function-local static, built empty on first use, so helper calls before install already
    // get the defaults.
    static SessionPanelsHost host;
    return host;
}
} // namespace

void SessionPanelsHost::install(SessionPanelsHost host) {
    // Installing a default-built record empties every entry at once.
    installed() = std::move(host);
}

const SessionPanelsHost& SessionPanelsHost::current() {
    return installed();
}

int SessionPanelsHost::own() {
    return current().ownId ? current().ownId() : 0;
}

// For example, number(&SessionPanelsHost::viewingDirection) returns 0 while that entry is unset.
int SessionPanelsHost::number(const std::function<int()> SessionPanelsHost::*entry) {
    const std::function<int()>& read = current().*entry;
    return read ? read() : 0;
}

QString SessionPanelsHost::text(const std::function<QString()> SessionPanelsHost::*entry) {
    const std::function<QString()>& read = current().*entry;
    return read ? read() : QString();
}

bool SessionPanelsHost::flag(const std::function<bool()> SessionPanelsHost::*entry) {
    const std::function<bool()>& read = current().*entry;
    // Short-circuits, so an unset entry is never called and reads as false.
    return read && read();
}

SessionSettings* SessionPanelsHost::settings() {
    return current().sessionSettings ? current().sessionSettings() : nullptr;
}

QColor SessionPanelsHost::colourOf(int id) {
    // Black is the fallback when no colour source is installed.
    return current().participantColor ? current().participantColor(id) : QColor(Qt::black);
}

void SessionPanelsHost::send(unsigned char code, int recipient, const unsigned char* bytes,
                             int length) {
    if (current().sendModuleMessage)
        current().sendModuleMessage(code, recipient, bytes, length);
}

void SessionPanelsHost::run(const std::function<void()> SessionPanelsHost::*entry) {
    const std::function<void()>& operation = current().*entry;
    if (operation)
        operation();
}
