/*
 * Implements every web-service reply receiver by appending one "receiver.call(args)" line to
 * calls, so a test can compare a single list against the expected calls across all receivers in
 * order. Arguments are reduced to tokens: reply items by their children, reservation pointers
 * against record, and downloaded bytes against download. Calls to receivers named in absent leave
 * no line. The two query methods answer from the atomic widget and address flags, and each voice
 * call also notes whether the client's init info is still pending at that moment.
 */
#pragma once

// Receivers of the web-service replies that record every call as one line, for the routing and
// watchdog tests.

#include "runtime/xmlitem.h"
#include "webservice/commthread.h"
#include "webservice/commthreadreceivers.h"

#include <QSet>
#include <QStringList>

#include <atomic>
#include <cstdint>

namespace wstest {

class RecordingReceivers : public ICommThreadReceivers {
public:
    // Receivers by name ("schedulerList", "todayList", "configuration", "download",
    // "registration", "updateCheck", "audioWidget", "waitingLounge", "startButton",
    // "joinButton") that the program does not have: their calls are not recorded.
    QSet<QString> absent;
    // The record that requests 1 to 3 carry, written "record"; null is written "null".
    const void* record = nullptr;
    // The client whose watchdog flag the voice calls note.
    const CommThread* client = nullptr;
    // The raw bytes a download must hand over.
    QByteArray download;
    // The watchdog's view of the voice widget.
    std::atomic<bool> widget{true};
    // The watchdog's view of whether the voice widget has an address. It starts false and is read
    // through audioWidgetHasAddress.
    std::atomic<bool> address{false};
    // One entry per recorded call, in the order the calls arrive. The routing tests clear it
    // before each row.
    QStringList calls;

    void schedulerListResponse(int code, XMLItem& reply, ReservationData* r) override {
        add("schedulerList", QStringLiteral("response(%1,%2,%3)").arg(code).arg(of(reply)).arg(of(r)));
    }
    void schedulerListError(int code, XMLItem& reply, ReservationData* r, int error) override {
        add("schedulerList",
            QStringLiteral("error(%1,%2,%3,%4)").arg(code).arg(of(reply)).arg(of(r)).arg(error));
    }
    void todayListResponse(int code, XMLItem& reply, ReservationData* r) override {
        add("todayList", QStringLiteral("response(%1,%2,%3)").arg(code).arg(of(reply)).arg(of(r)));
    }
    void todayListError(int code, XMLItem& reply, ReservationData* r, int error) override {
        add("todayList",
            QStringLiteral("error(%1,%2,%3,%4)").arg(code).arg(of(reply)).arg(of(r)).arg(error));
    }
    void configurationResponse(int code, XMLItem& reply, int id) override {
        add("configuration", QStringLiteral("response(%1,%2,%3)").arg(code).arg(of(reply)).arg(id));
    }
    void configurationError(int code, XMLItem& reply, int error) override {
        add("configuration", QStringLiteral("error(%1,%2,%3)").arg(code).arg(of(reply)).arg(error));
    }
    void downloadComplete(int kind, unsigned char* data, int length) override {
        add("download", QStringLiteral("complete(%1,%2,%3)").arg(kind).arg(of(data, length)).arg(length));
    }
    void downloadError(int kind, unsigned char* data, int length, int extra) override {
        add("download", QStringLiteral("error(%1,%2,%3,%4)")
                            .arg(kind)
                            .arg(of(data, length))
                            .arg(length)
                            .arg(extra));
    }
    void registrationResponse(XMLItem& reply) override {
        add("registration", QStringLiteral("response(%1)").arg(of(reply)));
    }
    void registrationError(int error) override {
        add("registration", QStringLiteral("error(%1)").arg(error));
    }
    void updateCheckResponse(XMLItem& reply) override {
        add("updateCheck", QStringLiteral("response(%1)").arg(of(reply)));
    }
    void updateCheckError(int error) override {
        add("updateCheck", QStringLiteral("error(%1)").arg(error));
    }
    void audioWidgetResponse(XMLItem& reply, int code) override {
        add("audioWidget",
            QStringLiteral("response(%1,%2,pending=%3)").arg(of(reply)).arg(code).arg(pending()));
    }
    void audioWidgetError(int error, int code) override {
        add("audioWidget", QStringLiteral("error(%1,%2,pending=%3)").arg(error).arg(code).arg(pending()));
    }
    void waitingLoungeResponse(int code, XMLItem& reply) override {
        add("waitingLounge", QStringLiteral("response(%1,%2)").arg(code).arg(of(reply)));
    }
    void waitingLoungeError(int error) override {
        add("waitingLounge", QStringLiteral("error(%1)").arg(error));
    }
    void enableStartButton() override { add("startButton", QStringLiteral("enable")); }
    void enableJoinButton() override { add("joinButton", QStringLiteral("enable")); }
    bool hasAudioWidget() override { return widget.load(); }
    bool audioWidgetHasAddress() override { return address.load(); }

private:
    void add(const char* receiver, const QString& call) {
        const QString name = QString::fromLatin1(receiver);
        // The receiver's method still runs, only the line is dropped. With absent set to
        // {"schedulerList"}, a list reply leaves only its todayList line.
        if (!absent.contains(name))
            calls.append(name + QLatin1Char('.') + call);
    }
    // "reply" for the test's reply, "empty" for an item without children, "other" otherwise.
    static QString of(XMLItem& reply) {
        // Checked before the child look-up, so an item with no children reads "empty" rather than
        // "other".
        if (reply.subItems.isEmpty())
            return QStringLiteral("empty");
        return reply.getSubItemIndex("ok") >= 0 ? QStringLiteral("reply") : QStringLiteral("other");
    }
    QString of(ReservationData* r) const {
        if (!r)
            return QStringLiteral("null");
        // Only the pointer is compared; the record is never read. Any non-null pointer other than
        // record reads "other".
        return r == record ? QStringLiteral("record") : QStringLiteral("other");
    }
    QString of(unsigned char* data, int length) const {
        // Copies exactly length bytes before comparing, so a buffer of a different length never
        // reads "raw", even when the bytes it shares match.
        return QByteArray(reinterpret_cast<const char*>(data), length) == download
                   ? QStringLiteral("raw")
                   : QStringLiteral("other");
    }
    int pending() const { return client && client->isAudioInitInfoPending() ? 1 : 0; }
};

} // namespace wstest
