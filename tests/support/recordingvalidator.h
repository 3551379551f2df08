#pragma once

#include "net/proxy/proxyvalidate.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <mutex>

// A validator that records what the proxy manager asks of it instead of connecting: every
// validation with the settings it was given, and every candidate in the order it would be tried.
// Which candidates work is the test's choice. Test policy only; the order is the manager's.
class RecordingValidator : public ProxyValidate {
public:
    struct Call {
        QList<QSharedPointer<ProxyInfo>> candidates; // copies, as they were handed over
        bool checkChannel = false;
        QString webServiceAddress;
        QString mirrorAddress;
        QString serverHost;
        int serverPort = 0;
        QString tunnelUrl;
        QString accountUser;
        QString accountPassword;
        Qt::HANDLE thread = nullptr;
    };

    // A short text for a configuration: its kind, then host:port ("direct :0", "https p:8080").
    static QString describe(const ProxyInfo& p);

    // Whether a candidate works; none does unless the test says so.
    std::function<bool(const ProxyInfo&)> works;
    // Runs at the start of every validation, on the validating thread.
    std::function<void()> during;

    // Tries the candidates in order (duplicates dropped), each recorded; the first that works is
    // copied into `result` with error code 0. When none works the code becomes 1.
    bool validateConnection(QList<QSharedPointer<ProxyInfo>> candidates,
                            QSharedPointer<ProxyInfo> result,
                            QSharedPointer<SessionRequest> testRequest, int& errorCode,
                            bool checkChannel) override;

    QList<Call> calls() const;
    // Every candidate tried so far, described, in order.
    QStringList tried() const;
    void clear();

private:
    mutable std::mutex mutex;
    QList<Call> recorded;
    QStringList triedCandidates;
};
