#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class FakeWebService;
class XMLItem;

// The web service's request catalogue beside the session lookup: scheduled sessions
// ("reservations"), profiles ("PROFILES"), voice credentials ("audio"), telephone credentials and
// dial-in lists ("telco"), installed as handlers on a FakeWebService, and the sign-up page as one
// of its GET paths. Pictures and the update file are plain GET answers a test registers on the
// FakeWebService itself. Every request is kept with its items in order.
// README.md says which of it is protocol and which is test policy.
class CatalogueService {
public:
    // The path of the sign-up page and the one of the update file.
    static const char* const SIGN_UP_PATH;
    static const char* const UPDATE_PATH;
    // The version text the program gives itself, which that path carries too.
    static const char* const PROGRAM_VERSION;

    // One request as received: "cmd" and the second command item ("rcmd" or "pcmd"), or "GET"
    // and the path for the sign-up page; then the items (or query parameters) in order.
    struct Request {
        std::string cmd;
        std::string sub;
        std::vector<std::pair<std::string, std::string>> fields;
        // The value of the first item of that name ("" when missing).
        std::string field(const std::string& name) const;
        std::vector<std::string> names() const;
    };
    // One listed profile.
    struct Profile {
        int id = 0;
        QString name;
        bool standard = false;
        int viewingDirection = 0;
        // The options element as XML text; empty for the direction alone.
        QByteArray options;
    };

    explicit CatalogueService(FakeWebService& web);
    // Takes its handlers off the web service, which may outlive it and still be serving.
    ~CatalogueService();
    CatalogueService(const CatalogueService&) = delete;
    CatalogueService& operator=(const CatalogueService&) = delete;

    // The listed profiles, replacing the one standard profile (id 1, viewing direction 0).
    void setProfiles(const std::vector<Profile>& profiles);
    std::vector<Profile> profiles() const;
    // The profile list is answered this many milliseconds after it was asked for (a slow
    // service); 0, the default, answers at once.
    void setProfileListDelay(int ms) { profileListDelayMs = ms; }
    // The granted features with their data, replacing "every permission on".
    void setFeatures(const std::vector<std::pair<QString, QString>>& features);
    // The three picture addresses (waiting lounge, welcome screen, company logo) as GET paths of
    // the web service; an empty path leaves that feature without an address.
    void setPicturePaths(const QString& waitingLounge, const QString& welcomeScreen,
                         const QString& companyLogo);
    // The answer to request 50.
    void setVoiceCredentials(const QString& address, const QString& password, int port,
                             int maximum);
    // Serves the update file at UPDATE_PATH naming `version` as the newest.
    void serveUpdateFile(const QString& version);
    // The sign-up page answers "status" 2 for this address (as sent: its Text form).
    void addKnownEmail(const QString& email);
    // Scheduled sessions kept by the service, in the order they were made.
    std::vector<std::map<std::string, std::string>> reservations() const;

    std::vector<Request> requests() const;
    int count(const std::string& cmd, const std::string& sub = std::string()) const;

private:
    void record(const XMLItem& request, const char* subName);
    void answerReservations(const XMLItem& request, XMLItem& reply);
    void answerProfiles(const XMLItem& request, XMLItem& reply);
    void answerAudio(const XMLItem& request, XMLItem& reply);
    void answerTelco(const XMLItem& request, XMLItem& reply);
    QByteArray answerSignUp(const std::vector<std::pair<std::string, std::string>>& query);
    // The features element; the caller holds the lock.
    void addFeaturesLocked(XMLItem& reply) const;

    FakeWebService& web;
    mutable std::mutex lock;
    std::vector<Request> received;
    std::vector<Profile> listed;
    bool allFeatures = true;
    std::vector<std::pair<QString, QString>> features;
    QString picturePaths[3];
    QString voiceAddress;
    QString voicePassword;
    int voicePort = 0;
    int voiceMaximum = 0;
    std::vector<std::string> knownEmails;
    std::vector<std::map<std::string, std::string>> kept;
    std::atomic<int> profileListDelayMs{0};
    int nextProfileId = 100;
    int nextReservation = 0;
};
