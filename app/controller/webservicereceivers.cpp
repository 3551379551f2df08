/*
 * Each web-service reply or error is forwarded to its receiver, which is looked up anew on every
 * call. The scheduler list, the today list, the start and join panels, the voice panel's widget,
 * the sign-up dialog and the waiting lounge are reached through panels or controller getters, and
 * the call is dropped when any step of the lookup comes back null. Configuration, download and
 * update-check results go straight to the controller's managers. Two queries report whether the
 * voice widget exists and whether it holds a server address.
 */
#include "app/controller/webservicereceivers.h"

#include "app/controller/vesk.h"
#include "app/controller/veskpanelaccess.h"
#include "scheduler/schedulersessionslist.h"
#include "ui/shell/mainwindow.h"
#include "ui/start/account/accountregistrationdialog.h"
#include "ui/start/join/joinsessionpanel.h"
#include "ui/start/startsession/startsessioninstantsessionswidget.h"
#include "ui/start/startsession/sstodaywidget.h"
#include "ui/start/join/waitingloungedialog.h"
#include "voice/ui/audiosessionpanel.h"

// The scheduler panel's list, when it is built.
void WebServiceReceivers::schedulerListResponse(int code, XMLItem& reply, ReservationData* record) {
    // A null result means the scheduler panel is missing or does not hold a SchedulerSessionsList,
    // so the reply is discarded and not kept for later.
    if (auto* list = veskpanels::widgetOf<SchedulerSessionsList>(Panel::PanelID::Scheduler))
        list->onCommThreadResponse(code, reply, record);
}

void WebServiceReceivers::schedulerListError(int code, XMLItem& reply, ReservationData* record,
                                             int error) {
    if (auto* list = veskpanels::widgetOf<SchedulerSessionsList>(Panel::PanelID::Scheduler))
        list->onCommThreadError(code, reply, record, error);
}

namespace {
// The today's list of the start panel's instant-sessions page, when all of it exists.
SSTodayWidget* todayList() {
    // Each step of the chain (panel, page, strip) may be null, and any null yields null, so the
    // caller drops the reply.
    auto start = veskpanels::panelOf<StartSessionPanel>(Panel::PanelID::StartSession);
    StartSessionInstantSessionsWidget* page = start ? start->instantSessionsPage() : nullptr;
    return page ? page->todayStrip() : nullptr;
}
} // namespace

void WebServiceReceivers::todayListResponse(int code, XMLItem& reply, ReservationData* record) {
    if (SSTodayWidget* list = todayList())
        list->onCommThreadResponse(code, reply, record);
}

void WebServiceReceivers::todayListError(int code, XMLItem& reply, ReservationData* record,
                                         int error) {
    if (SSTodayWidget* list = todayList())
        list->onCommThreadError(code, reply, record, error);
}

// Without a start panel, this does nothing.
void WebServiceReceivers::enableStartButton() {
    if (auto start = veskpanels::panelOf<StartSessionPanel>(Panel::PanelID::StartSession))
        start->enableStartButton();
}

void WebServiceReceivers::configurationResponse(int code, XMLItem& reply, int id) {
    controller.getConfigurationManager().onCommThreadResponse(code, reply, id);
}

void WebServiceReceivers::configurationError(int code, XMLItem& reply, int error) {
    controller.getConfigurationManager().onCommThreadError(code, reply, error);
}

void WebServiceReceivers::enableJoinButton() {
    // qobject_cast yields null both for an empty panel pointer and for a panel of another type,
    // and the call is then skipped.
    const QSharedPointer<Panel> panel = MainWindow::Instance()->getPanel(Panel::PanelID::JoinSession);
    if (auto* join = qobject_cast<JoinSessionPanel*>(panel.data()))
        join->enableJoinButton();
}

// The kind, data and length are passed on unchanged.
void WebServiceReceivers::downloadComplete(int kind, unsigned char* data, int length) {
    controller.getDownloadManager().onTaskComplete(kind, data, length);
}

void WebServiceReceivers::downloadError(int kind, unsigned char* data, int length, int extra) {
    controller.getDownloadManager().onTaskError(kind, data, length, extra);
}

void WebServiceReceivers::updateCheckResponse(XMLItem& reply) {
    controller.getAutoUpdate().onCommThreadResponse(reply);
}

void WebServiceReceivers::updateCheckError(int error) {
    controller.getAutoUpdate().onCommThreadError(error);
}

// A null dialog pointer drops the reply.
void WebServiceReceivers::registrationResponse(XMLItem& reply) {
    if (QSharedPointer<AccountRegistrationDialog> dialog = controller.getAccountRegistrationDialog())
        dialog->onCommThreadResponse(reply);
}

void WebServiceReceivers::registrationError(int error) {
    if (QSharedPointer<AccountRegistrationDialog> dialog = controller.getAccountRegistrationDialog())
        dialog->onCommThreadError(error);
}

// As with registration, a missing lounge dialog drops the reply or error.
void WebServiceReceivers::waitingLoungeResponse(int code, XMLItem& reply) {
    if (QSharedPointer<WaitingLoungeDialog> lounge = controller.getWaitingLoungeDialog())
        lounge->onCommThreadResponse(code, reply);
}

void WebServiceReceivers::waitingLoungeError(int error) {
    if (QSharedPointer<WaitingLoungeDialog> lounge = controller.getWaitingLoungeDialog())
        lounge->onCommThreadError(error);
}

namespace {

// The voice panel's join page, which takes the voice credentials and the dial-in list.
AudioSessionWidget* audioWidget() {
    // Checking exists first lets the caller ask for the widget while no main window is present and
    // simply get null.
    if (!MainWindow::exists())
        return nullptr;
    auto* voice = qobject_cast<AudioSessionPanel*>(
        MainWindow::Instance()->getPanel(Panel::PanelID::VoiceSession).data());
    return voice ? voice->getAudioSessionWidget() : nullptr;
}

} // namespace

void WebServiceReceivers::audioWidgetResponse(XMLItem& reply, int code) {
    if (AudioSessionWidget* widget = audioWidget())
        widget->onCommThreadResponse(reply, code);
}

void WebServiceReceivers::audioWidgetError(int error, int code) {
    if (AudioSessionWidget* widget = audioWidget())
        widget->onCommThreadError(error, code);
}

// This is true only when the main window exists, its voice panel is an AudioSessionPanel, and that
// panel returns a widget.
bool WebServiceReceivers::hasAudioWidget() {
    return audioWidget() != nullptr;
}

// An empty server address counts as no address, the same as a missing widget.
bool WebServiceReceivers::audioWidgetHasAddress() {
    AudioSessionWidget* widget = audioWidget();
    return widget && !widget->getServerAddress().isEmpty();
}
