// The controller's side of the scheduler panel: what its list asks of the controller, and the
// two slots that empty its lists when the account changes.
#include "app/controller/applicationstate.h"
#include "app/controller/sessionworkerthread.h"
#include "app/controller/vesk.h"
#include "app/controller/veskscheduler.h"
#include "app/controller/veskpanelaccess.h"
#include "config/permissions.h"
#include "scheduler/schedulerservices.h"
#include "scheduler/schedulersessionslist.h"
#include "ui/start/account/accountinformationwidget.h"
#include "ui/start/startsession/startsessioninstantsessionswidget.h"
#include "webservice/commthread.h"

namespace {

SchedulerSessionsList* schedulerList() {
    return veskpanels::widgetOf<SchedulerSessionsList>(Panel::PanelID::Scheduler);
}

} // namespace

// Each callback keeps the controller's address, so the controller has to outlive the installed
// services; the callbacks fetch the configuration, tray and web-service thread afresh on each
// call.
void installSchedulerServices(Vesk& controller) {
    Vesk* const self = &controller;
    SchedulerServices services;
    services.accountUserName = [self] { return self->getAccountUserName(); };
    services.hasAccountInformation = [self] { return self->hasAccountInformation(); };
    services.featureGranted = [self](int feature) {
        // Out-of-range features are refused before the array is read: -1 or FEATURE_COUNT gives
        // false and indexes nothing.
        return feature >= 0 && feature < Permissions::FEATURE_COUNT &&
               self->getConfigurationManager().getPermissions().granted[feature];
    };
    // The state is passed on as a plain int, so the scheduler side gets a number rather than the
    // state type.
    services.applicationState = [] { return int(ApplicationState::Instance()->getState()); };
    services.partnerBaseAddress = [self] {
        return self->getConfigurationManager().getAddressOfSignUp();
    };
    services.joinBaseAddress = [self] {
        return self->getConfigurationManager().getAddressOfJoin();
    };
    // The customised login address is the permission data stored under that key.
    services.sessionLoginAddress = [self] {
        return self->getConfigurationManager()
            .getPermissions()
            .data[Permissions::ALLOW_SESSION_LOGIN_URL_CUSTOMIZATION];
    };
    services.connectSessionWorker = [](SchedulerSessionsList& list) {
        SessionWorkerThread* worker = SessionWorkerThreadController::Instance()->getWorker();
        // Without a worker nothing is connected, so the list's start requests reach no one and it
        // is never told to close.
        if (!worker)
            return;
        // Both connections are queued: each slot runs later, in its receiver's thread, not in the
        // emitter's.
        QObject::connect(&list, &SchedulerSessionsList::startSessionScheduled, worker,
                         &SessionWorkerThread::onStartSessionScheduled, Qt::QueuedConnection);
        QObject::connect(worker, &SessionWorkerThread::closeSchedulerSessionsList, &list,
                         &SchedulerSessionsList::onClose, Qt::QueuedConnection);
    };
    services.notify = [self](const QString& text) { self->getTrayManager().showNotificator(text); };
    services.accountDisplayName = [self] {
        return self->getConfigurationManager().getAccountDisplayName();
    };
    services.schedulerRemindEmail = [self] {
        return self->getConfigurationManager().getSchedulerRemindEmail();
    };
    services.setSchedulerRemindEmail = [self](const QString& address) {
        self->getConfigurationManager().setSchedulerRemindEmail(address);
    };
    services.requestList = [self] { self->getCommThread()->requestSchedulerList(); };
    services.requestNew = [self](ReservationData* record) {
        self->getCommThread()->requestSchedulerNew(record);
    };
    services.requestUpdate = [self](ReservationData* record) {
        self->getCommThread()->requestSchedulerUpdate(record);
    };
    services.requestDelete = [self](ReservationData* record) {
        self->getCommThread()->requestSchedulerDelete(record);
    };
    services.requestTelcoListOffline = [self](int retry) {
        self->getCommThread()->requestTelcoListOffline(retry);
    };
    // The local is moved from and not used again.
    SchedulerServices::install(std::move(services));
}

void connectSchedulerClearing(Vesk& controller) {
    auto* account = veskpanels::widgetOf<AccountInformationWidget>(
        Panel::PanelID::AccountInformation);
    // Called before the account widget exists, this connects nothing, and clearing will not follow
    // account changes.
    if (!account)
        return;
    // The controller is the connections' context: they go with it.
    QObject::connect(account, &AccountInformationWidget::clearScheduledSessionsList, &controller,
                     &onClearScheduledSessionsList);
    QObject::connect(account, &AccountInformationWidget::clearSchedulerTelcoList, &controller,
                     &onClearSchedulerTelcoList);
}

void onClearScheduledSessionsList() {
    // Each step checks for its own panel or widget, so a panel that was never built is simply
    // skipped.
    if (SchedulerSessionsList* list = schedulerList())
        list->clearSessionsList();
    // Today's sessions of the start panel belonged to the account before, too.
    const QSharedPointer<StartSessionPanel> start =
        veskpanels::panelOf<StartSessionPanel>(Panel::PanelID::StartSession);
    if (!start)
        return;
    // The instant-sessions state is switched off before the page is looked up.
    start->setWidgetState(StartSessionPanel::InstantSessions, false);
    // Without a built widget there would be no page to clear, so one is created under the main
    // window; with no main window none is created and the page may stay empty of nothing to clear.
    if (!start->getWidget() && MainWindow::exists())
        start->createWidget(MainWindow::Instance()->centralWidget());
    if (StartSessionInstantSessionsWidget* page = start->instantSessionsPage())
        page->clearSessionsList();
}

void onClearSchedulerTelcoList() {
    // Only the dial-in list is emptied; the sessions list is left as it is.
    if (SchedulerSessionsList* list = schedulerList())
        list->clearTelcoList();
}
