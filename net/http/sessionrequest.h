#pragma once

#include "runtime/array.h"

#include <QObject>
#include <QString>

class XMLItem;

// One queued request of the web-service thread: what to ask (an address to fetch, or an XML
// request to post), the requester's kind and value given back with the answer, and, once it has
// run, the answer body. Shared between the queue and the requester through QSharedPointer.
class SessionRequest : public QObject {
public:
    SessionRequest(int kind, const XMLItem& request, unsigned long long value, bool flag,
                   QObject* parent = nullptr);
    SessionRequest(int kind, const QString& url, unsigned long long value, bool flag,
                   QObject* parent = nullptr);
    SessionRequest(int kind, const QString& url, const XMLItem& request, unsigned long long value,
                   bool flag, QObject* parent = nullptr);
    // Copies every field, the answer included; the copy has no parent.
    SessionRequest(const SessionRequest& other);

    // Address to fetch; empty for an XML request.
    QString url;
    // Request code of the web-service client, carried unchanged.
    int kind;
    // The requester's value (a context pointer or a small parameter), carried unchanged.
    unsigned long long value;
    // When set, the web-service thread shows its progress on this request.
    bool flag;
    // The XML request as text, without a terminating zero.
    Array<unsigned char, int> body;
    // The answer body; empty until the request has run.
    Array<unsigned char, int> response;

private:
    void setBody(const XMLItem& request);
};
