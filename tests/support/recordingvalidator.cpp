/*
 * Implements the recording validator: each validateConnection call first stores a snapshot of its
 * candidates and of the validator's settings, then walks the candidates with duplicates dropped
 * and asks the test's `works` predicate about each. The records and the tried descriptions share
 * one mutex, because validations may run on other threads while the test reads them through
 * calls() and tried(), which return copies.
 */
#include "tests/support/recordingvalidator.h"

#include "net/proxy/unshared.h"

#include <QThread>

// Type values 0 to 6 index the kinds table, and any other value becomes "type" plus the number:
// type 1 with host "p" and port 8080 gives "https p:8080", and type 9 gives "type9 p:8080".
QString RecordingValidator::describe(const ProxyInfo& p) {
    static const char* const kinds[] = {"direct", "https",  "socks4", "socks5",
                                        "web",    "tunnel", "auto"};
    const int type = static_cast<int>(p.type);
    const QString kind =
        type >= 0 && type <= 6 ? QLatin1String(kinds[type]) : QStringLiteral("type%1").arg(type);
    return QStringLiteral("%1 %2:%3").arg(kind, p.host).arg(p.port);
}

bool RecordingValidator::validateConnection(QList<QSharedPointer<ProxyInfo>> candidates,
                                            QSharedPointer<ProxyInfo> result,
                                            QSharedPointer<SessionRequest> testRequest,
                                            int& errorCode, bool checkChannel) {
    // The call is recorded before any check, so a validation without a request or result still
    // appears in calls(). Candidates are stored as handed over, before duplicates are dropped.
    Call call;
    for (const QSharedPointer<ProxyInfo>& c : candidates)
        call.candidates.append(c ? unsharedCopy(*c) : c);
    call.checkChannel = checkChannel;
    call.webServiceAddress = unshared(getWebServiceAddress());
    call.mirrorAddress = unshared(getMirrorAddress());
    call.serverHost = unshared(getSessionServerHost());
    call.serverPort = getSessionServerPort();
    call.tunnelUrl = unshared(getTunnelUrl());
    call.accountUser = unshared(getAccountUser());
    call.accountPassword = unshared(getAccountPassword());
    call.thread = QThread::currentThreadId();
    {
        std::lock_guard<std::mutex> hold(mutex);
        recorded.append(call);
    }
    if (during)
        during();
    if (!testRequest || !result)
        return false;
    infoListRemoveDuplicates(candidates);
    // An empty candidate list also ends in false and leaves errorCode as the caller set it.
    for (const QSharedPointer<ProxyInfo>& candidate : qAsConst(candidates)) {
        if (!candidate)
            return false;
        {
            std::lock_guard<std::mutex> hold(mutex);
            triedCandidates.append(describe(*candidate));
        }
        // The address is written before the check, so after a failed run `result` holds the last
        // candidate tried.
        result->type = candidate->type;
        result->host = candidate->host;
        result->port = candidate->port;
        if (works && works(*candidate)) {
            result->copyInfo(*candidate);
            errorCode = 0;
            return true;
        }
        errorCode = 1;
    }
    return false;
}

QList<RecordingValidator::Call> RecordingValidator::calls() const {
    std::lock_guard<std::mutex> hold(mutex);
    return recorded;
}

QStringList RecordingValidator::tried() const {
    std::lock_guard<std::mutex> hold(mutex);
    return triedCandidates;
}

void RecordingValidator::clear() {
    std::lock_guard<std::mutex> hold(mutex);
    recorded.clear();
    triedCandidates.clear();
}
