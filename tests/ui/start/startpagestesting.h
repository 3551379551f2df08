#pragma once

#include "config/registrationdata.h"
#include "resources/resources.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/messageprompt.h"
#include "ui/start/startpanelshost.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

// A recording host of the start pages, installed for one test and removed after it.
struct RecordingHost {
    QString screenName = QStringLiteral("Ann");
    QString password;
    int state = 0;
    QStringList calls;
    QStringList downloads;
    QString partner = QStringLiteral("https://127.0.0.1:9");
    QString accountUser = QStringLiteral("ann@example.org");
    QString accountPassword;
    QString accountName = QStringLiteral("Ann Berg");
    bool scheduler = false;
    // The scheduled-session list asked of the web-service client at once, and the timed
    // refreshes.
    int schedulerListRequests = 0;
    int scheduledRefreshes = 0;
    int cancels = 0;
    QDateTime now;
    qint64 monotonic = 1000;
    // The free account is in use while the account is empty, as the controller decides.
    bool freeAccountOverride = false;
    bool hiddenByPermission = false;
    bool hiddenByPresenter = false;
    QList<RegistrationData> registrations;
    int exits = 0;

    RecordingHost() {
        Resources::init();
        StartPanelsHost host;
        host.screenName = [this] { return screenName; };
        host.sessionPassword = [this] { return password; };
        host.applicationState = [this] { return state; };
        host.leaveSession = [this] { calls << QStringLiteral("leave"); };
        host.clearConnectionFailure = [this] { calls << QStringLiteral("clearFailure"); };
        host.requestTelcoList = [this] { calls << QStringLiteral("telco"); };
        host.requestDownload = [this](const QString& url, int kind) {
            downloads << QStringLiteral("%1 %2").arg(kind).arg(url);
        };
        host.partnerBaseAddress = [this] { return partner; };
        host.centerWidget = [this](QWidget*, bool h, bool v) {
            calls << QStringLiteral("center %1 %2").arg(h).arg(v);
        };
        host.accountUserName = [this] { return accountUser; };
        host.accountPassword = [this] { return accountPassword; };
        host.accountDisplayName = [this] { return accountName; };
        host.setAccount = [this](const QString& user, const QString& password,
                                 const QString& name) {
            accountUser = user;
            accountPassword = password;
            accountName = name;
        };
        // As the controller does: the settings' key and password, the account's name.
        host.sessionArguments = [this](QString& key, QString& password, QString& name) {
            calls << QStringLiteral("arguments %1 %2 %3").arg(key, password, name);
            name = accountName;
        };
        host.cancelCreateSession = [this] { ++cancels; };
        host.hasScheduler = [this] { return scheduler; };
        host.requestSchedulerList = [this] { ++schedulerListRequests; };
        host.requestScheduledSessions = [this] { ++scheduledRefreshes; };
        host.now = [this] { return now.isValid() ? now : QDateTime::currentDateTime(); };
        host.monotonicSeconds = [this] { return monotonic; };
        host.usesFreeAccount = [this] {
            return freeAccountOverride || (accountUser.isEmpty() && accountPassword.isEmpty());
        };
        host.registrationHiddenByPermission = [this] { return hiddenByPermission; };
        host.registrationHiddenByPresenter = [this] { return hiddenByPresenter; };
        host.requestRegisterUser = [this](RegistrationData& data) { registrations << data; };
        host.exitProgram = [this] { ++exits; };
        StartPanelsHost::set(host);
    }
    ~RecordingHost() {
        StartPanelsHost::set(StartPanelsHost());
        MessagePrompt::setAnswerer({});
        MessagePrompt::setDialogHook({});
        DPITools::setScaleFactors(1.0, 1.0);
    }
};

// A language that marks every text of one context it translates with a leading "~", installed
// for its lifetime, so a text left in the language before shows unmarked.
class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(const char* context) : context(context) {
        QCoreApplication::installTranslator(this);
    }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    bool isEmpty() const override { return false; }
    QString translate(const char* asked, const char* sourceText, const char*, int) const override {
        if (qstrcmp(asked, context) != 0)
            return {};
        return QStringLiteral("~") + QString::fromUtf8(sourceText);
    }

private:
    const char* context;
};
