#pragma once

// A controller stand-in and a web-service client whose transport attempts follow a script, for
// the tests of the request queue and of request execution.

#include "config/configurationmanager.h"
#include "net/http/httpclient.h"
#include "net/http/sessionrequest.h"
#include "net/proxy/proxyauthorization.h"
#include "net/proxy/proxyclient.h"
#include "net/proxy/proxycredentials.h"
#include "net/proxy/proxymanager.h"
#include "runtime/exception.h"
#include "runtime/xmlitem.h"
#include "tests/support/serveevents.h"
#include "webservice/commthread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <mutex>

namespace wstest {

inline bool serveUntil(const std::function<bool()>& done, int limitMs = 10000) {
    return serveEventsUntil(done, limitMs);
}

// The controller as the web-service client sees it, on the thread that runs the test: posted
// outcomes come here and are recorded in order.
class WsHost : public QObject, public ICommThreadHost {
public:
    struct Outcome {
        QSharedPointer<SessionRequest> request;
        int code = -99;
    };

    // What each look-up does: fill the configuration (true), leave it unset (true) or fail.
    std::function<bool(QSharedPointer<ProxyInfo>, const QString&)> lookUp =
        [](QSharedPointer<ProxyInfo> p, const QString&) {
            p->set(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTO, QString(), 0, QString(), QString(),
                   QString(), QString());
            return true;
        };
    std::atomic<bool> exiting{false};
    QString user;
    QString password;
    // What the requests carry: the account in use, the free account, the screen name.
    QString account;
    std::atomic<bool> free{false};
    QString screenName;
    // The no-connection step: the main window's visibility and the dialog's answers (Cancel
    // once they are used up), each dialog counted.
    std::atomic<bool> windowVisible{false};
    QList<int> dialogAnswers;
    std::atomic<int> dialogs{0};
    // Runs inside the dialog, before it answers (a test's change of settings).
    std::function<void()> duringDialog;

    WsHost() { PolimorfEvent::setReceiver(this); }
    ~WsHost() override {
        if (PolimorfEvent::getReceiver() == this)
            PolimorfEvent::setReceiver(nullptr);
    }

    bool findConnection(QSharedPointer<ProxyInfo> configuration, const QString& url,
                        ConfigurationsPool::Walk&) override {
        {
            std::lock_guard<std::mutex> hold(mutex);
            lookUps.append(url);
        }
        return lookUp(configuration, url);
    }
    bool isExiting() const override { return exiting.load(); }
    void requestAccount(QString& u, QString& p) override {
        u = user;
        p = password;
    }
    void onCommThreadWebResponse(QSharedPointer<SessionRequest> request, int code) override {
        std::lock_guard<std::mutex> hold(mutex);
        outcomes.append(Outcome{request, code});
    }
    void customEvent(QEvent* event) override { PolimorfEvent::dispatch(event); }
    QString accountInUse() override { return account; }
    bool usesFreeAccount() override { return free.load(); }
    QString currentScreenName() override { return screenName; }
    bool isMainWindowVisible() override { return windowVisible.load(); }
    int showConnectionFailureDialog() override {
        ++dialogs;
        if (duringDialog)
            duringDialog();
        return dialogAnswers.isEmpty() ? 0 : dialogAnswers.takeFirst();
    }

    QList<Outcome> taken() {
        std::lock_guard<std::mutex> hold(mutex);
        return outcomes;
    }
    int outcomeCount() {
        std::lock_guard<std::mutex> hold(mutex);
        return outcomes.size();
    }
    QStringList lookedUp() {
        std::lock_guard<std::mutex> hold(mutex);
        return lookUps;
    }

private:
    std::mutex mutex;
    QList<Outcome> outcomes;
    QStringList lookUps;
};

// What one transport attempt does.
enum class Step {
    Works,
    UnknownHost,
    NoRoute,
    Refused,
    Timeout,
    BadResponse,
    ProxyBasic,
    ProxyNtlm,
    ProxyRefusedCredentials,
    ProxyRefusedNtlm,
    ProxyFails,
    OtherException,
    Foreign,
};

inline void play(Step step) {
    switch (step) {
    case Step::Works:
        return;
    case Step::UnknownHost:
        throw UnknownHostException();
    case Step::NoRoute:
        throw NoRouteToHostException();
    case Step::Refused:
        throw ConnectException();
    case Step::Timeout:
        throw TimeoutException();
    case Step::BadResponse:
        throw HttpClient::BadResponseException();
    case Step::ProxyBasic:
        throw ProxyClient::ProxyBasicAuthenticationRequiredException();
    case Step::ProxyNtlm:
        throw ProxyClient::ProxyNTLMAuthenticationRequiredException();
    case Step::ProxyRefusedCredentials:
        throw ProxyClient::ProxyAuthenticationFailedException();
    case Step::ProxyRefusedNtlm:
        throw ProxyClient::ProxyAuthenticationFailedException(ProxyAuthorization::NTLM,
                                                              QStringLiteral("refused"));
    case Step::ProxyFails:
        throw ProxyClient::ProxyException();
    case Step::OtherException:
        throw IOException();
    case Step::Foreign:
        throw 42;
    }
}

// A client whose attempts play the script, one step each (Works once the script is used up),
// and record the configuration and address choice they were given.
class ScriptedCommThread : public CommThread {
public:
    struct Attempt {
        ProxyInfo::ProxyType type;
        QString host;
        quint16 port;
        QString user;
        QString password;
        int useAlternate;
        Qt::HANDLE thread;
    };

    explicit ScriptedCommThread(ConfigurationManager& settings) : CommThread(settings) {}

    QList<Step> script;
    // Runs inside every attempt before its step (a test's delay or probe).
    std::function<void(const SessionRequest&)> during;

    QList<Attempt> attempts() {
        std::lock_guard<std::mutex> hold(mutex);
        return made;
    }

    using CommThread::postOutcome;

protected:
    void processUrl(QSharedPointer<ProxyInfo> configuration, QSharedPointer<SessionRequest> request,
                    int useAlternate) override {
        Step step = Step::Works;
        {
            std::lock_guard<std::mutex> hold(mutex);
            made.append(Attempt{configuration->type, configuration->host, configuration->port,
                                configuration->name, configuration->password, useAlternate,
                                QThread::currentThreadId()});
            if (!script.isEmpty())
                step = script.takeFirst();
        }
        if (during)
            during(*request);
        play(step);
        const QByteArray reply = QByteArrayLiteral("<xml><ok>1</ok></xml>");
        request->response.copy(0, reinterpret_cast<const unsigned char*>(reply.constData()),
                               reply.size());
    }

private:
    std::mutex mutex;
    QList<Attempt> made;
};

inline QList<Step> times(int count, Step step) {
    QList<Step> steps;
    for (int i = 0; i < count; ++i)
        steps.append(step);
    return steps;
}

inline QSharedPointer<SessionRequest> xmlRequest(int code, const char* command,
                                                 unsigned long long value = 0) {
    XMLItem body;
    body.setSubItem("cmd", command);
    return QSharedPointer<SessionRequest>::create(code, body, value, false);
}

inline QSharedPointer<ProxyInfo> proxy(ProxyInfo::ProxyType type, const QString& host,
                                       quint16 port) {
    return QSharedPointer<ProxyInfo>::create(type, ProxyInfo::PS_MANUAL, host, port, QString(),
                                             QString(), QString(), QString());
}

} // namespace wstest
