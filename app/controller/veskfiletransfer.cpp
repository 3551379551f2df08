// The controller's side of file transfer: the real managers in the session, the rule of which
// offers reach the user, and what the file-transfer views may ask of the controller.
#include "app/controller/applicationstate.h"
#include "app/sessionevents/eventlisteners.h"
#include "app/controller/vesk.h"
#include "app/controller/veskpanelaccess.h"
#include "config/presenterfeatures.h"
#include "config/userfeatures.h"
#include "config/viewerfeatures.h"
#include "filetransfer/filereceivemanager.h"
#include "filetransfer/filesendmanager.h"
#include "filetransfer/filetransferlisteners.h"
#include "filetransfer/ui/filetransferpanel.h"
#include "filetransfer/ui/filetransferservices.h"
#include "filetransfer/ui/filetransferwidget.h"
#include "model/participantsmanager.h"

void Vesk::installFileManagers() {
    sessionCommunicator.setFileManagers(std::make_unique<FileSendManager>(),
                                        std::make_unique<FileReceiveManager>());
    // Runs on the session thread: only atomic state and the participants list's locked reads.
    // The features, plain fields of the session settings, are applied by the widget on the GUI
    // thread when the offer reaches it.
    sessionCommunicator.getFileReceiveManager().setOfferPolicy(
        [this](int sender, const Array<FileRequestInfo, int>&) {
            return acceptsFileOfferFrom(sender);
        });
}

bool Vesk::acceptsFileOfferFrom(int sender) {
    const int state = int(ApplicationState::Instance()->getState());
    const bool inSession = state == ApplicationState::Presenting || state == ApplicationState::Viewing;
    return inSession && ParticipantsManager::participantsManager.hasFileTransferRight(sender);
}

void Vesk::installFileTransferServices() {
    FileTransferServices files;
    files.ownId = [this] { return sessionCommunicator.partyId.load(); };
    files.ownScreenName = [this] {
        const QString current = getCurrentScreenName();
        return current.isEmpty() ? getScreenName() : current;
    };
    files.userFilesDir = [this] { return configurationManager.getUserFilesDir(); };
    files.isSessionCreator = [this] { return isSessionCreator(); };
    files.applicationState = [] { return int(ApplicationState::Instance()->getState()); };
    files.sessionSettings = [this] { return &sessionSettings; };
    files.fileReceive = [this] { return fileReceive.data(); };
    files.fileSend = [this] { return fileSend.data(); };
    files.sendFilesTo = [this](const Array<int, int>& users, const Array<QString, int>& paths) {
        sessionCommunicator.sendFilesTo(users, paths);
    };
    files.acceptFileTransfer = [this](int sender, const QString& name, const QString& folder,
                                      Array<FileRequestInfo, int>& offer, bool accept) {
        sessionCommunicator.acceptFileTransfer(sender, name, folder, offer, accept);
    };
    files.cancelUserTransfers = [this](int user) { sessionCommunicator.cancelAllFileTransfers(user); };
    files.cancelAllTransfers = [this] { sessionCommunicator.cancelAllFileTransfers(); };
    files.notify = [this](const QString& text) { trayManager.showNotificator(text); };
    files.widgetMade = [](FileTransferWidget& widget) {
        // Files dropped on the viewer window: those kept before the widget existed, then the
        // later ones as they come.
        QObject::connect(&g_viewerEventListener, &ViewerEventListener::filesDropped, &widget,
                         &FileTransferWidget::addFilesToSend);
        const QStringList kept = g_viewerEventListener.takeDroppedFiles();
        if (!kept.isEmpty())
            widget.addFilesToSend(kept);
    };
    FileTransferServices::install(std::move(files));
}

void Vesk::cancelAllFileTransfers(int participantId) {
    if (auto* files = veskpanels::widgetOf<FileTransferWidget>(Panel::PanelID::FileTransfer))
        files->cancelFileTransfer(participantId);
}

void Vesk::renameInFileTransferParticipantsList(QString oldName, QString newName) {
    if (auto* files = veskpanels::widgetOf<FileTransferWidget>(Panel::PanelID::FileTransfer))
        files->renameParticipant(oldName, newName);
}
