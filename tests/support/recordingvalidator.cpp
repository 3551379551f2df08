#include "tests/support/recordingvalidator.h"

#include <QMutexLocker>
#include <QThread>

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
    Call call;
    for (const QSharedPointer<ProxyInfo>& c : candidates)
        call.candidates.append(c ? QSharedPointer<ProxyInfo>::create(*c) : c);
    call.checkChannel = checkChannel;
    call.webServiceAddress = getWebServiceAddress();
    call.mirrorAddress = getMirrorAddress();
    call.serverHost = getSessionServerHost();
    call.serverPort = getSessionServerPort();
    call.tunnelUrl = getTunnelUrl();
    call.accountUser = getAccountUser();
    call.thread = QThread::currentThreadId();
    {
        QMutexLocker hold(&mutex);
        recorded.append(call);
    }
    if (during)
        during();
    if (!testRequest || !result)
        return false;
    infoListRemoveDuplicates(candidates);
    for (const QSharedPointer<ProxyInfo>& candidate : qAsConst(candidates)) {
        if (!candidate)
            return false;
        {
            QMutexLocker hold(&mutex);
            triedCandidates.append(describe(*candidate));
        }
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
    QMutexLocker hold(&mutex);
    return recorded;
}

QStringList RecordingValidator::tried() const {
    QMutexLocker hold(&mutex);
    return triedCandidates;
}

void RecordingValidator::clear() {
    QMutexLocker hold(&mutex);
    recorded.clear();
    triedCandidates.clear();
}
