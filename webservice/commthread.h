#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <mutex>

class ConfigurationManager;
class SessionRequest;
class XMLItem;

// The web-service client. Its request operations build one request each and queue it; the
// web-service thread takes the requests one at a time and sends them, and each outcome comes
// back on the GUI thread through onGUIEvent, which hands the reply, or the error, to the part
// that asked. Requests may be queued from any thread.
class CommThread : public QObject {
    Q_OBJECT
public:
    // Request codes.
    enum { LOAD_PROFILES = 10, SAVE_PROFILE = 11, DELETE_PROFILE = 12 };
    // Outcomes of a request.
    enum { SUCCESS = 0, NO_CONNECTION = 1, BAD_RESPONSE = 2, OTHER_FAILURE = 3 };

    // The controller's settings store: the account, the profiles and their replies.
    explicit CommThread(ConfigurationManager& configuration, QObject* parent = nullptr);
    ~CommThread() override;

    // The account's profiles and features.
    void requestLoadProfiles();
    // The listed profile of that id; nothing is sent when the list has none.
    void requestSaveProfile(int id);
    void requestDeleteProfile(int id);

    // Queues an XML request at the tail; the context comes back with the outcome.
    void sendRequest(int code, const XMLItem& body, void* context, bool showProgress);
    // Takes the head of the queue, or null when it is empty.
    QSharedPointer<SessionRequest> takeNextRequest();

    // The outcome of a request, on the GUI thread: the reply (whatever arrived, parsed) goes to
    // the part that asked, with the error when the request failed.
    void onGUIEvent(const QSharedPointer<SessionRequest>& request, int errorCode);

private:
    // An unnamed request body with the command items and the account's "uid".
    XMLItem profileRequest(const char* command) const;

    ConfigurationManager& configuration;
    std::mutex queueMutex;
    QList<QSharedPointer<SessionRequest>> requestQueue;
};
