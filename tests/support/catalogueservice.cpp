/*
 * Scripts a catalogue web service on a FakeWebService for tests. It answers the reservations,
 * PROFILES, audio and telco XML commands and a sign-up GET, and serves an update file on request.
 * Every answered request is recorded as a Request holding its command, sub-command and all fields,
 * which tests read back through requests and count. Reservations, profiles, granted features,
 * picture paths, voice credentials and known e-mails sit behind one mutex shared by the test's
 * setters and the handlers. The constructor installs the handlers and the destructor removes them,
 * so the service must stay alive for as long as requests should be answered.
 */
#include "tests/support/catalogueservice.h"

#include "config/permissions.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"
#include "tests/support/fakewebservice.h"
#include "tests/support/loopback.h"

#include <chrono>
#include <thread>

namespace {

void add(XMLItem& parent, const char* name, const QByteArray& value) {
    parent.subItems.append(new XMLItem(name, value.constData()));
}

// Returns the new child so that callers can nest rows and lists under it.
XMLItem* addElement(XMLItem& parent, const char* name) {
    auto* child = new XMLItem(name, "");
    parent.subItems.append(child);
    return child;
}

// A missing item gives an empty string, so to the handlers an absent field and an empty one look
// the same.
std::string valueOf(const XMLItem& request, const char* name) {
    const int index = request.getSubItemIndex(name);
    if (index < 0)
        return std::string();
    const String& value = request.subItems[index]->value;
    return std::string(value.c_str(), value.length);
}

QByteArray bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<int>(text.size()));
}

// The options of a profile that names its viewing direction only.
QByteArray directionOptions(int direction) {
    // Used by answerProfiles for profiles whose options are empty.
    XMLItem options("options");
    add(options, "initial_viewing_direction", QByteArray::number(direction));
    const String text = options.generate(0, true);
    return QByteArray(text.c_str(), text.length);
}

// The commands the catalogue answers.
const char* const kCommands[] = {"reservations", "PROFILES", "audio", "telco"};

// Request items and the reply items of a kept reservation that carry them.
const std::pair<const char*, const char*> kReservationItems[] = {
    {"session_key", "key"},
    {"session_password", "pass"},
    {"start_local_time", "start_local_time"},
    {"start_time", "start_time"},
    {"topic", "topic"},
    {"organizer", "organizer"},
    {"duration", "duration"},
    {"recurrence", "recurrence"},
    {"profile", "profile"},
    {"include_call_info", "include_call_info"},
    {"use_external_call_info", "use_external_call_info"},
    {"call_info", "call_info"},
    {"remind_me", "remind_me"},
    {"remind_email", "remind_email"},
};

// The one dial-in list of every telephone request: abbreviation, country and number.
const char* const kDialIn[][3] = {
    {"DE", "Germany", "+49 30 56795800"},
    {"US", "United States", "+1 646 5588656"},
    {"GB", "United Kingdom", "+44 20 36956600"},
};

} // namespace

// Registered as a GET path in the constructor and recorded as the sub of each sign-up request.
const char* const CatalogueService::SIGN_UP_PATH = "/account/en/register_with_client.php";
const char* const CatalogueService::UPDATE_PATH = "/autoupdate/5_3_0/version_mac.xml";
const char* const CatalogueService::PROGRAM_VERSION = "5.3.0";

// With duplicate names the first match wins; a missing name gives an empty string.
std::string CatalogueService::Request::field(const std::string& name) const {
    for (const auto& f : fields)
        if (f.first == name)
            return f.second;
    return std::string();
}

std::vector<std::string> CatalogueService::Request::names() const {
    std::vector<std::string> result;
    for (const auto& f : fields)
        result.push_back(f.first);
    return result;
}

// Starts with one standard profile, id 1 and named Standard, whose options are built from its
// viewing direction when listed.
CatalogueService::CatalogueService(FakeWebService& web) : web(web) {
    listed.push_back(Profile{1, QStringLiteral("Standard"), true, 0, QByteArray()});
    voiceAddress = QStringLiteral("127.0.0.1");
    voicePassword = QStringLiteral("voice");
    voicePort = closedLoopbackPort().getPort();
    voiceMaximum = 10;
    web.setHandler(QStringLiteral("reservations"), [this](const XMLItem& request, XMLItem& reply) {
        answerReservations(request, reply);
    });
    web.setHandler(QStringLiteral("PROFILES"), [this](const XMLItem& request, XMLItem& reply) {
        answerProfiles(request, reply);
    });
    web.setHandler(QStringLiteral("audio"), [this](const XMLItem& request, XMLItem& reply) {
        answerAudio(request, reply);
    });
    web.setHandler(QStringLiteral("telco"), [this](const XMLItem& request, XMLItem& reply) {
        answerTelco(request, reply);
    });
    web.setGetHandler(QString::fromLatin1(SIGN_UP_PATH),
                      [this](const FakeWebService::Query& query) { return answerSignUp(query); });
}

// Passing empty handlers unregisters all four commands and the sign-up GET, so no request reaches
// this object after it is gone.
CatalogueService::~CatalogueService() {
    for (const char* cmd : kCommands)
        web.setHandler(QString::fromLatin1(cmd), FakeWebService::Handler());
    web.setGetHandler(QString::fromLatin1(SIGN_UP_PATH), FakeWebService::GetHandler());
}

// The version is HTML-escaped before it is placed inside the XML element.
void CatalogueService::serveUpdateFile(const QString& version) {
    web.setGetAnswer(QString::fromLatin1(UPDATE_PATH),
                     "<update><version>" + version.toHtmlEscaped().toUtf8() +
                         "</version></update>\n");
}

void CatalogueService::setProfiles(const std::vector<Profile>& profiles) {
    std::lock_guard<std::mutex> guard(lock);
    listed = profiles;
}

std::vector<CatalogueService::Profile> CatalogueService::profiles() const {
    std::lock_guard<std::mutex> guard(lock);
    return listed;
}

void CatalogueService::setFeatures(const std::vector<std::pair<QString, QString>>& granted) {
    std::lock_guard<std::mutex> guard(lock);
    // Stops answering with every feature, so addFeaturesLocked sends only the granted pairs from
    // now on.
    allFeatures = false;
    features = granted;
}

void CatalogueService::setPicturePaths(const QString& waitingLounge, const QString& welcomeScreen,
                                       const QString& companyLogo) {
    std::lock_guard<std::mutex> guard(lock);
    // The indices match the order of the pictures array in addFeaturesLocked.
    picturePaths[0] = waitingLounge;
    picturePaths[1] = welcomeScreen;
    picturePaths[2] = companyLogo;
}

void CatalogueService::setVoiceCredentials(const QString& address, const QString& password,
                                           int port, int maximum) {
    std::lock_guard<std::mutex> guard(lock);
    voiceAddress = address;
    voicePassword = password;
    voicePort = port;
    voiceMaximum = maximum;
}

void CatalogueService::addKnownEmail(const QString& email) {
    std::lock_guard<std::mutex> guard(lock);
    knownEmails.push_back(email.toStdString());
}

std::vector<std::map<std::string, std::string>> CatalogueService::reservations() const {
    std::lock_guard<std::mutex> guard(lock);
    return kept;
}

std::vector<CatalogueService::Request> CatalogueService::requests() const {
    std::lock_guard<std::mutex> guard(lock);
    return received;
}

// An empty sub counts every request with that command, whatever its sub-command.
int CatalogueService::count(const std::string& cmd, const std::string& sub) const {
    std::lock_guard<std::mutex> guard(lock);
    int n = 0;
    for (const Request& r : received)
        if (r.cmd == cmd && (sub.empty() || r.sub == sub))
            ++n;
    return n;
}

// Reads the fields before taking the lock and locks only to append. subName names the item that
// holds the sub-command, rcmd or pcmd.
void CatalogueService::record(const XMLItem& request, const char* subName) {
    Request r;
    r.cmd = valueOf(request, "cmd");
    r.sub = valueOf(request, subName);
    for (const XMLItem* item : request.subItems)
        r.fields.emplace_back(std::string(item->name.c_str(), item->name.length),
                              std::string(item->value.c_str(), item->value.length));
    std::lock_guard<std::mutex> guard(lock);
    received.push_back(std::move(r));
}

void CatalogueService::answerReservations(const XMLItem& request, XMLItem& reply) {
    // Called before the lock is taken, since record locks the same std::mutex itself and a second
    // lock on the same thread would deadlock.
    record(request, "rcmd");
    const std::string command = valueOf(request, "rcmd");
    std::lock_guard<std::mutex> guard(lock);
    const std::string key = valueOf(request, "session_key");
    auto known = kept.end();
    // Keeps the last reservation whose key matches. An empty session_key never matches, so update
    // and delete without a key fail.
    for (auto it = kept.begin(); it != kept.end(); ++it)
        if (!key.empty() && (*it)["key"] == key)
            known = it;
    if (command == "list") {
        add(reply, "err_code", "-1");
        XMLItem* list = addElement(reply, "list");
        // at() cannot throw here, because every kept reservation received every item of
        // kReservationItems when it was made.
        for (const auto& reservation : kept) {
            XMLItem* row = addElement(*list, "reservation");
            add(*row, "active", "no");
            for (const auto& item : kReservationItems)
                add(*row, item.second, bytes(reservation.at(item.second)));
        }
    } else if (command == "new") {
        std::map<std::string, std::string> reservation;
        for (const auto& item : kReservationItems)
            reservation[item.second] = valueOf(request, item.first);
        // A reservation without a key gets a generated one counting up from 300000001. For
        // example, the first two unkeyed reservations get 300000001 and 300000002.
        if (reservation["key"].empty())
            reservation["key"] = std::to_string(300000001 + nextReservation++);
        kept.push_back(reservation);
        add(reply, "err_code", "-1");
        add(*addElement(reply, "session"), "key", bytes(reservation["key"]));
    } else if (command == "update" || command == "delete") {
        // A session the service does not keep is gone.
        if (known == kept.end()) {
            // Error codes: 3 for an unknown session, -1 for success, and 0 for an unknown rcmd.
            add(reply, "err_code", "3");
            return;
        }
        if (command == "update") {
            // Update overwrites every item, including the key, and items absent from the request
            // become empty.
            for (const auto& item : kReservationItems)
                (*known)[item.second] = valueOf(request, item.first);
        } else {
            kept.erase(known);
        }
        add(reply, "err_code", "-1");
    } else {
        add(reply, "err_code", "0");
    }
}

void CatalogueService::addFeaturesLocked(XMLItem& reply) const {
    XMLItem* element = addElement(reply, "features");
    // Names and data are sent as Latin-1.
    const auto addFeature = [&](const QString& name, const QString& data) {
        XMLItem* item = addElement(*element, "item");
        add(*item, "name", name.toLatin1());
        add(*item, "data", data.toLatin1());
    };
    // The three picture features, in the order of picturePaths.
    const char* const pictures[3] = {"allow_waiting_lounge_image",
                                      "allow_welcome_screen_customization",
                                      "allow_company_logo_customization"};
    // A picture feature whose path is set answers with web.address of that path instead of its
    // given data. Other features keep the data they were granted.
    const auto dataOf = [&](const QString& name, const QString& given) {
        for (int i = 0; i < 3; ++i)
            if (name == QLatin1String(pictures[i]) && !picturePaths[i].isEmpty())
                return web.address(picturePaths[i]);
        return given;
    };
    // When all features are allowed, every Permissions feature is listed with empty data, except
    // the picture features whose paths are set.
    if (allFeatures) {
        for (int i = 0; i < Permissions::FEATURE_COUNT; ++i) {
            const QString name = QString::fromLatin1(Permissions::featureNames[i]);
            addFeature(name, dataOf(name, QString()));
        }
        return;
    }
    for (const auto& feature : features)
        addFeature(feature.first, dataOf(feature.first, feature.second));
}

void CatalogueService::answerProfiles(const XMLItem& request, XMLItem& reply) {
    record(request, "pcmd");
    const std::string command = valueOf(request, "pcmd");
    // atoi turns a missing or non-numeric id into 0, and id 0 never matches when saving, so such a
    // save always adds a profile.
    const int id = std::atoi(valueOf(request, "id").c_str());
    // The delay comes before the lock, so other handlers and setters are not blocked while a load
    // waits.
    if (command == "load" && profileListDelayMs.load() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(profileListDelayMs.load()));
    std::lock_guard<std::mutex> guard(lock);
    if (command == "load") {
        add(reply, "err_code", "-1");
        addFeaturesLocked(reply);
        XMLItem* list = addElement(reply, "profiles_list");
        for (const Profile& profile : listed) {
            XMLItem* row = addElement(*list, "profile");
            add(*row, "id", QByteArray::number(profile.id));
            add(*row, "name", Text::encode(profile.name).toLatin1());
            add(*row, "standard", profile.standard ? "yes" : "no");
            // Profiles without options get ones generated from their viewing direction; otherwise
            // the stored options are sent as they are.
            add(*row, "options", profile.options.isEmpty()
                                     ? directionOptions(profile.viewingDirection)
                                     : profile.options);
        }
    } else if (command == "save") {
        Profile saved;
        saved.name = Text::decode(String(valueOf(request, "name").c_str()));
        saved.standard = valueOf(request, "standard") == "yes";
        saved.options = bytes(valueOf(request, "options"));
        auto known = listed.end();
        // The last profile with a matching id is replaced; if none matches, the saved profile is
        // appended under a new id from nextProfileId.
        for (auto it = listed.begin(); it != listed.end(); ++it)
            if (id != 0 && it->id == id)
                known = it;
        if (known == listed.end()) {
            saved.id = nextProfileId++;
            listed.push_back(saved);
        } else {
            saved.id = id;
            *known = saved;
        }
        add(reply, "err_code", "-1");
        add(*addElement(reply, "profile"), "id", QByteArray::number(saved.id));
    } else if (command == "delete") {
        // Deletes every profile with that id and succeeds even when none matched.
        for (auto it = listed.begin(); it != listed.end();)
            it = it->id == id ? listed.erase(it) : it + 1;
        add(reply, "err_code", "-1");
    } else {
        add(reply, "err_code", "0");
    }
}

// Always reports success with the current voice credentials, read under the lock.
void CatalogueService::answerAudio(const XMLItem& request, XMLItem& reply) {
    record(request, "rcmd");
    std::lock_guard<std::mutex> guard(lock);
    add(reply, "reason", "Success");
    add(reply, "address", voiceAddress.toUtf8());
    add(reply, "password", voicePassword.toUtf8());
    add(reply, "port", QByteArray::number(voicePort));
    add(reply, "maximum", QByteArray::number(voiceMaximum));
}

// No lock is needed for the dial-in rows, since kDialIn is constant; record locks on its own.
void CatalogueService::answerTelco(const XMLItem& request, XMLItem& reply) {
    record(request, "rcmd");
    add(reply, "reason", "Success");
    XMLItem* list = addElement(reply, "telco_list");
    for (const auto& row : kDialIn) {
        XMLItem* entry = addElement(*list, "entry");
        add(*entry, "abb", row[0]);
        add(*entry, "name", row[1]);
        add(*entry, "num", row[2]);
    }
}

// Records the GET with the sign-up path as its sub. An e-mail seen before gets status 2 and no
// password. A new one, even an empty one, is remembered and gets status 1 with the requested
// password echoed back, so a second sign-up with the same address gets status 2.
QByteArray CatalogueService::answerSignUp(
    const std::vector<std::pair<std::string, std::string>>& query) {
    Request r;
    r.cmd = "GET";
    r.sub = SIGN_UP_PATH;
    r.fields = query;
    std::lock_guard<std::mutex> guard(lock);
    received.push_back(r);
    const std::string email = r.field("email");
    bool known = false;
    for (const std::string& address : knownEmails)
        known |= address == email;
    XMLItem reply("xml");
    if (known) {
        add(reply, "status", "2");
    } else {
        knownEmails.push_back(email);
        add(reply, "status", "1");
        add(reply, "password", bytes(r.field("password")));
    }
    const String text = reply.generate(0, true);
    return QByteArray(text.c_str(), text.length);
}
