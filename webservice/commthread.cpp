#include "webservice/commthread.h"

#include "config/configurationmanager.h"
#include "net/http/sessionrequest.h"
#include "runtime/convert.h"
#include "runtime/log.h"
#include "runtime/text.h"
#include "runtime/xmlitem.h"

#include <cstdint>

namespace {

XMLItem parsed(const Array<unsigned char, int>& bytes) {
    XMLItem item;
    const String text(reinterpret_cast<const char*>(bytes.begin()), bytes.getCount());
    item.parse(text.c_str());
    return item;
}

} // namespace

CommThread::CommThread(ConfigurationManager& configuration, QObject* parent)
    : QObject(parent), configuration(configuration) {}

CommThread::~CommThread() = default;

XMLItem CommThread::profileRequest(const char* command) const {
    XMLItem body;
    body.setSubItem("cmd", "PROFILES");
    body.setSubItem("pcmd", command);
    body.setSubItem("uid", Text::encodeBytes(configuration.getAccountUsername()));
    return body;
}

void CommThread::requestLoadProfiles() {
    sendRequest(LOAD_PROFILES, profileRequest("load"), nullptr, true);
}

void CommThread::requestSaveProfile(int id) {
    const QSharedPointer<Profile> profile = configuration.findProfile(id);
    if (!profile)
        return;
    XMLItem body = profile->asXmlItem();
    const XMLItem command = profileRequest("save");
    for (const XMLItem* item : command.subItems)
        body.setSubItem(item->name.c_str(), item->value);
    body.setSubItem("id", Convert::int2str(id, 10));
    sendRequest(SAVE_PROFILE, body, nullptr, true);
}

void CommThread::requestDeleteProfile(int id) {
    XMLItem body = profileRequest("delete");
    body.setSubItem("id", Convert::int2str(id, 10));
    sendRequest(DELETE_PROFILE, body, nullptr, true);
}

void CommThread::sendRequest(int code, const XMLItem& body, void* context, bool showProgress) {
    auto request = QSharedPointer<SessionRequest>::create(
        code, body, static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(context)),
        showProgress);
    std::lock_guard<std::mutex> hold(queueMutex);
    requestQueue.append(request);
}

QSharedPointer<SessionRequest> CommThread::takeNextRequest() {
    std::lock_guard<std::mutex> hold(queueMutex);
    return requestQueue.isEmpty() ? QSharedPointer<SessionRequest>() : requestQueue.takeFirst();
}

void CommThread::onGUIEvent(const QSharedPointer<SessionRequest>& request, int errorCode) {
    if (!request)
        return;
    XMLItem reply = parsed(request->response);
    switch (request->kind) {
    case LOAD_PROFILES:
    case SAVE_PROFILE:
    case DELETE_PROFILE:
        if (errorCode == SUCCESS) {
            // The reply names no profile: the request that it answers does.
            const int id = Convert::str2int(parsed(request->body).getSubItem("id").value);
            configuration.onCommThreadResponse(request->kind, reply, id);
        } else {
            configuration.onCommThreadError(request->kind, reply, errorCode);
        }
        break;
    default:
        logWarning(QStringLiteral("CommThread::onGUIEvent: no receiver for request %1")
                       .arg(request->kind));
        break;
    }
}
