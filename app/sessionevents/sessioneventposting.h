#pragma once

// What the presenter's and the viewer's listeners do alike with a session event: copy what the
// event carries (texts, payloads and the participant's record live only during the call) and
// post one event to the controller, which handles it on the GUI thread in posting order. Without
// a controller (a participant tool) the event is dropped. Failures store their reason first, so
// the handler finds it.

#include "net/proxy/proxyinfo.h"
#include "session/isession.h"

#include <QString>

class CustomEvent;
class QObject;

namespace sessionevents {

// Any thread: hands the event to the controller, or deletes it when there is none.
void post(CustomEvent* event);
// Test seam: the events go to this object instead of the controller (null: the controller).
void setReceiverForTests(QObject* receiver);
void post(int code, quint64 value1 = 0, quint64 value2 = 0);
// The reason of a failure, stored in the controller before its event is posted.
void storeReason(int code, const QString& reason);

void created(const QString& key, int maxTime, int maxIdleTime);
void createFailed(int code, const QString& reason);
void joinSucceeded();
void joinFailed(int code, const QString& reason);
void joinCancelled();
// The session lookup refused the session (an unknown key, any error code): the create or join
// under way has given up already, so its failure is posted as a failed create or join; which
// one it was, None when neither was under way (or there is no controller).
enum class Attempt { None, Create, Join };
Attempt lookupRefused(int code);
void serverUnreachable();
void unableToCommunicate();
void passwordWanted();
void waitingOrganizer(const char* sessionXml);
void connectionLost();
void reconnected();
void reconnectFailed(int code, const QString& reason);
void disconnectedByPresenter();
void left();
void ended();
// A participant's record built as the join notice gives it: id, name, rights and connected.
void partyJoined(const QString& name, int id, bool flag, const char* features);
void partyLeft(const QString& name, int id, bool flag);
void partyDisconnected(const QString& name, int id, bool flag);
void partyReconnected(const QString& name, int id, bool flag, const char* features);
void organizerInfo(int id, bool flag);
void presenterInfo(int id, bool flag);
void expireInfo(ISession::SessionExpireType type, int seconds);
void becameOrganizer();
void askBecomePresenter(int id, const QString& name, bool remoteControl);
void presenterSwitch(int code);
void becomePresenterDenied(int code, const QString& description);

// The calling thread waits for the user's answer through the controller's credential hand-over;
// without a controller the buffers are left empty (a declined question).
void askProxyCredentials(const QString& host, unsigned short port, ProxyInfo::ProxyType type,
                         char* user, int userSize, char* password, int passwordSize,
                         char* domain = nullptr, int domainSize = 0);
void proxyCredentialsRefused();
// Events that only leave a line in the log.
void logOnly(const QString& line);

} // namespace sessionevents
