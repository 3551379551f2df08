#include "ui/start/startpanelshost.h"

#include "ui/shell/tools.h"

#include <QLabel>

namespace {
StartPanelsHost& installed() {
    static StartPanelsHost host;
    return host;
}
} // namespace

void StartPanelsHost::set(StartPanelsHost host) {
    installed() = std::move(host);
}

const StartPanelsHost& StartPanelsHost::get() {
    return installed();
}

QString StartPanelsHost::currentScreenName() {
    return installed().screenName ? installed().screenName() : QString();
}

QString StartPanelsHost::currentSessionPassword() {
    return installed().sessionPassword ? installed().sessionPassword() : QString();
}

int StartPanelsHost::currentApplicationState() {
    return installed().applicationState ? installed().applicationState() : 0;
}

void StartPanelsHost::leave() {
    if (installed().leaveSession)
        installed().leaveSession();
}

void StartPanelsHost::clearFailureOnCancel() {
    if (installed().clearConnectionFailure)
        installed().clearConnectionFailure();
}

void StartPanelsHost::askTelcoList() {
    if (installed().requestTelcoList)
        installed().requestTelcoList();
}

void StartPanelsHost::download(const QString& url, int kind) {
    if (installed().requestDownload)
        installed().requestDownload(url, kind);
}

QString StartPanelsHost::partnerAddress() {
    return installed().partnerBaseAddress ? installed().partnerBaseAddress() : QString();
}

void StartPanelsHost::center(QWidget* widget, bool horizontal, bool vertical) {
    if (installed().centerWidget)
        installed().centerWidget(widget, horizontal, vertical);
}

void StartPanelsHost::setBoldLabelText(QLabel* label, const QString& text) {
    Tools::setBoldLabelText(label, text);
}
