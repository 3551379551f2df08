/*
 * Builds a queued request from an XML request, an address, or both, keeping the XML as generated
 * text in the body buffer. The copy constructor duplicates every field, the body and the answer
 * included, but gives the copy no parent.
 */
#include "net/http/sessionrequest.h"

#include "runtime/xmlitem.h"

SessionRequest::SessionRequest(int kind, const XMLItem& request, unsigned long long value,
                               bool flag, QObject* parent)
    : QObject(parent), kind(kind), value(value), flag(flag) {
    setBody(request);
}

SessionRequest::SessionRequest(int kind, const QString& url, unsigned long long value, bool flag,
                               QObject* parent)
    : QObject(parent), url(url), kind(kind), value(value), flag(flag) {}

SessionRequest::SessionRequest(int kind, const QString& url, const XMLItem& request,
                               unsigned long long value, bool flag, QObject* parent)
    : QObject(parent), url(url), kind(kind), value(value), flag(flag) {
    setBody(request);
}

SessionRequest::SessionRequest(const SessionRequest& other)
    : QObject(nullptr), url(other.url), kind(other.kind), value(other.value), flag(other.flag),
      body(other.body), response(other.response) {}

void SessionRequest::setBody(const XMLItem& request) {
    String text = request.generate(0, true);
    body.clear();
    // The buffer is cleared first and the text copied from position 0, so a second call replaces
    // the body instead of appending to it.
    body.copy(0, reinterpret_cast<const unsigned char*>(text.data), text.length);
}
