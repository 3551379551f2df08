/*
 * Answers the fake web service's session lookups. Each handler installed by the constructor takes
 * the one mutex, records the request, and then does one of three things: it uses up a scripted
 * failure, finds or makes a session, or reports the key as reserved or unknown. Sessions live in
 * `made` and are matched by key, skipping cleared ones. A create with no live match appends a new
 * session, registers it with the SessionServer and tells the observer. Successful replies name the
 * next server queued by pointNextAt, or the loopback SessionServer when the queue is empty. record
 * and serverLocked expect the mutex to be held already.
 */
#include "tests/support/lookupservice.h"

#include "runtime/convert.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "tests/support/fakewebservice.h"
#include "tests/support/sessionserver.h"

#include <QRandomGenerator>

namespace {

void add(XMLItem& parent, const char* name, const QByteArray& value) {
    parent.subItems.append(new XMLItem(name, value.constData()));
}

// The value is copied with its explicit length, so bytes after an embedded zero are kept.
QByteArray valueOf(const XMLItem& request, const char* name) {
    const String& value = request.getSubItem(name).value;
    return QByteArray(value.c_str(), value.length);
}

} // namespace

// Scans in order and returns at the first match, so with duplicate names the first wins. A missing
// name gives the same empty string as an empty value.
std::string LookupService::Request::field(const std::string& name) const {
    for (const auto& f : fields)
        if (f.first == name)
            return f.second;
    return std::string();
}

// Keeps the receive order and any duplicates.
std::vector<std::string> LookupService::Request::names() const {
    std::vector<std::string> result;
    for (const auto& f : fields)
        result.push_back(f.first);
    return result;
}

// The handlers capture `this`, so the service must outlive the web service's use of them.
LookupService::LookupService(FakeWebService& web, SessionServer& server) : server(server) {
    web.setHandler(
        QStringLiteral("CREATE_SESSION"),
        [this](const XMLItem& request, XMLItem& reply) { answer(request, reply, true); });
    web.setHandler(QStringLiteral("JOIN_SESSION"), [this](const XMLItem& request, XMLItem& reply) {
        answer(request, reply, false);
    });
    // A retry repeats the elements of the create or join it stands for; only a create has the
    // screen size.
    web.setHandler(QStringLiteral("GET_ANOTHER_SERVER"),
                   [this](const XMLItem& request, XMLItem& reply) {
                       // getSubItemIndex is negative when the element is absent, so a retry
                       // without screen_width is handled as a join.
                       answer(request, reply, request.getSubItemIndex("screen_width") >= 0);
                   });
    web.setHandler(QStringLiteral("CLEAR_SESSION"),
                   [this](const XMLItem& request, XMLItem& reply) { clear(request, reply); });
}

// A second reserve of the same key replaces its picture. A create of the key erases the entry (see
// answer).
void LookupService::reserve(const QString& key, const QString& pictureUrl) {
    std::lock_guard<std::mutex> guard(lock);
    reserved[key] = pictureUrl;
}

// Only create, join and retry answers consume these; clear never does. A count of zero or less
// queues nothing.
void LookupService::failNext(int errorCode, const QString& reason, int count) {
    std::lock_guard<std::mutex> guard(lock);
    for (int i = 0; i < count; ++i)
        failures.emplace_back(errorCode, reason);
}

// Consumed one per successful answer, first in first out.
void LookupService::pointNextAt(const QString& host, int port, int count) {
    std::lock_guard<std::mutex> guard(lock);
    for (int i = 0; i < count; ++i)
        servers.emplace_back(host, port);
}

// Returns a copy taken under the lock, so a test can read it while handlers keep appending.
std::vector<LookupService::Request> LookupService::requests() const {
    std::lock_guard<std::mutex> guard(lock);
    return received;
}

int LookupService::count(const std::string& cmd) const {
    std::lock_guard<std::mutex> guard(lock);
    int n = 0;
    for (const Request& r : received)
        n += r.cmd == cmd ? 1 : 0;
    return n;
}

std::vector<LookupService::Session> LookupService::sessions() const {
    std::lock_guard<std::mutex> guard(lock);
    return made;
}

// The caller holds the lock. The "cmd" element is kept in `fields` too, along with every other
// child, in order.
void LookupService::record(const XMLItem& request) {
    Request r;
    r.cmd = valueOf(request, "cmd").toStdString();
    for (int i = 0; i < request.subItems.getCount(); ++i) {
        const XMLItem* item = request.subItems[i];
        r.fields.emplace_back(std::string(item->name.c_str(), item->name.length),
                              std::string(item->value.c_str(), item->value.length));
    }
    received.push_back(std::move(r));
}

std::pair<QString, int> LookupService::serverLocked() {
    if (servers.empty())
        return {QStringLiteral("127.0.0.1"), server.port()};
    auto next = servers.front();
    servers.erase(servers.begin());
    return next;
}

// Not registered with the SessionServer and not removed from `reserved`. If keys repeat, answer
// picks the last uncleared entry.
void LookupService::adopt(const QString& key, int id, const QByteArray& passwordWire) {
    std::lock_guard<std::mutex> guard(lock);
    Session session;
    session.key = key;
    session.id = id;
    session.passwordWire = passwordWire;
    made.push_back(session);
}

void LookupService::answer(const XMLItem& request, XMLItem& reply, bool create) {
    std::lock_guard<std::mutex> guard(lock);
    // Recorded before any failure is applied, so failed lookups still show in requests() and
    // count().
    record(request);
    // A scripted failure takes precedence over everything else, and its reply carries only
    // err_code and reason.
    if (!failures.empty()) {
        const auto failure = failures.front();
        failures.erase(failures.begin());
        add(reply, "err_code", QByteArray::number(failure.first));
        add(reply, "reason", failure.second.toUtf8());
        return;
    }
    const QString asked = Text::decode(request.getSubItem("session_key").value);
    Session* session = nullptr;
    // The loop does not stop at a match, so the last uncleared session with the key is used.
    for (Session& s : made)
        if (s.key == asked && !s.cleared)
            session = &s;

    // A create whose key already has a live session joins that session: no new id, and the stored
    // password is kept.
    if (create && !session) {
        made.emplace_back();
        session = &made.back();
        session->key = asked;
        // bounded(900000000) yields 0..899999999, so a blank key becomes a nine-digit number from
        // 100000000 to 999999999.
        if (session->key.isEmpty())
            session->key =
                QString::number(100000000 + QRandomGenerator::global()->bounded(900000000));
        // Ids count up from 5001: 5001, 5002, and so on.
        session->id = nextId++;
        session->passwordWire = valueOf(request, "session_password");
        reserved.erase(session->key);
        // The observer gets a reference into `made` while the lock is held.
        server.setSession(session->key, session->id,
                          Text::decode(String(session->passwordWire.constData())));
        if (createObserver)
            createObserver(*session);
    }
    // No session: a reserved key gets err_code 4 with a description element; any other key gets
    // err_code 2.
    if (!session) {
        if (reserved.count(asked)) {
            add(reply, "err_code", "4");
            XMLItem* description = new XMLItem("session");
            auto item = [description](const char* name, const QByteArray& value) {
                description->subItems.append(new XMLItem(name, value.constData()));
            };
            item("title", "Reserved session");
            item("topic", Text::encode(QStringLiteral("Quarterly review")).toLatin1());
            item("organizer", Text::encode(QStringLiteral("Anna Berg")).toLatin1());
            item("duration", "90");
            item("start_time", "20261214143000");
            item("start_local_time", "20261214153000 (UTC+01:00)_Berlin+01:00");
            item("key", asked.toLatin1());
            item("include_call_info", "yes");
            item("use_external_call_info", "no");
            // Empty when reserve was called without a picture.
            item("wl_url", reserved[asked].toUtf8());
            reply.subItems.append(description);
            return;
        }
        add(reply, "err_code", "2");
        add(reply, "reason", "session not found");
        return;
    }

    // A server is taken only here, so failures and unknown keys leave the pointNextAt queue
    // untouched.
    const auto where = serverLocked();
    add(reply, "err_code", "-1");
    add(reply, "session_id", QByteArray::number(session->id));
    add(reply, "session_key", session->key.toLatin1());
    add(reply, "max_session_time", "7200");
    add(reply, "max_session_idle_time", "1800");
    add(reply, "max_reconnect_time", "60");
    add(reply, "session_establishment_timeout", "10");
    add(reply, "hasHtmlPanel", "no");
    XMLItem* info = new XMLItem("server_info");
    info->subItems.append(new XMLItem("host", where.first.toLatin1().constData()));
    info->subItems.append(new XMLItem("port", QByteArray::number(where.second).constData()));
    info->subItems.append(new XMLItem("tcp_http_url", ""));
    reply.subItems.append(info);
    // Only non-create answers say whether a password exists, judged by whether the stored wire
    // text is empty.
    if (!create)
        add(reply, "password_protected", session->passwordWire.isEmpty() ? "no" : "yes");
}

// Marks every session with that id, including adopted ones, and answers -1 even when none matched.
void LookupService::clear(const XMLItem& request, XMLItem& reply) {
    std::lock_guard<std::mutex> guard(lock);
    record(request);
    const int id = Convert::str2int(request.getSubItem("session_id").value);
    for (Session& s : made)
        if (s.id == id)
            s.cleared = true;
    add(reply, "err_code", "-1");
}
