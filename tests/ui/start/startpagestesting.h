#pragma once

#include "resources/resources.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/messageprompt.h"
#include "ui/start/startpanelshost.h"

#include <QStringList>
#include <QWidget>

// A recording host of the start pages, installed for one test and removed after it.
struct RecordingHost {
    QString screenName = QStringLiteral("Ann");
    QString password;
    int state = 0;
    QStringList calls;
    QStringList downloads;
    QString partner = QStringLiteral("https://127.0.0.1:9");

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
        StartPanelsHost::set(host);
    }
    ~RecordingHost() {
        StartPanelsHost::set(StartPanelsHost());
        MessagePrompt::setAnswerer({});
        MessagePrompt::setDialogHook({});
        DPITools::setScaleFactors(1.0, 1.0);
    }
};
