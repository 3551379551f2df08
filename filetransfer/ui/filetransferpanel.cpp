/*
 * Decides whether the file-transfer panel is offered, and makes its widget lazily inside the main
 * window's central widget. The three-argument rule is the base: the services overload fills it
 * from the installed record and `isOfferedNow` from the current one. `createWidget` and
 * `makeWidgetInWindow` share the `QPointer`, so a destroyed widget reads as none and is made again
 * on next need. The participant handlers first ensure the widget exists, then pass changes on and
 * report height changes to the main window while the panel is shown.
 */
#include "filetransfer/ui/filetransferpanel.h"

#include "config/presenterfeatures.h"
#include "config/sessionsettings.h"
#include "config/userfeatures.h"
#include "config/viewerfeatures.h"
#include "ui/shell/mainwindow.h"

#include <QPixmap>
#include <QPushButton>

FileTransferPanel::FileTransferPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelFileTransfer"));
    initializeToolbarButton();
}

QString FileTransferPanel::getToolbarTooltip() {
    return QObject::tr("File Transfer");
}

bool FileTransferPanel::isOffered(int applicationState, bool accountFeature, bool createdSession,
                                  bool presentersAllow, bool viewersAllow) {
    // Any state but presenting (1) or viewing (2), including 0 without a session, hides the panel
    // whatever the features say.
    if (applicationState != 1 && applicationState != 2)
        return false;
    if (!accountFeature)
        return false;
    // Only the role side matching how the session was entered counts: joined (false) with
    // presenters allowing and viewers not gives false.
    return createdSession ? presentersAllow : viewersAllow;
}

bool FileTransferPanel::isOfferedNow() {
    return isOffered(FileTransferServices::current());
}

bool FileTransferPanel::isOffered(const FileTransferServices& services) {
    SessionSettings* settings = services.sessionSettings ? services.sessionSettings() : nullptr;
    // A missing `sessionSettings` entry, a null settings object or a missing `applicationState`
    // entry all answer no. A missing `isSessionCreator` entry counts as joined, so the viewers'
    // features decide.
    if (!settings || !services.applicationState)
        return false;
    return isOffered(services.applicationState(), settings->getUserFeatures()->isFileTransferEnabled(),
                     services.isSessionCreator && services.isSessionCreator(),
                     settings->getPresenterFeatures()->isFileTransferAllowed(),
                     settings->getViewerFeatures()->isFileTransferAllowed());
}

bool FileTransferPanel::canShowInMainWindow() {
    return isOfferedNow();
}

IPanelWidget* FileTransferPanel::createWidget(QWidget* parent) {
    // Made once while the pointer is alive; later calls return the same widget whatever parent
    // they pass.
    if (!widget) {
        widget = new FileTransferWidget(this, parent);
        // File transfer switched off for one's role takes the open panel away with its button:
        // left up, it would go on offering files the other side no longer takes.
        closeWithItsButton();
    }
    return widget.data();
}

FileTransferWidget* FileTransferPanel::makeWidgetInWindow() {
    if (widget)
        return widget.data();
    const FileTransferServices& services = FileTransferServices::current();
    const int state = services.applicationState ? services.applicationState() : 0;
    // Without a running session or a main window no widget is made and null is returned, so
    // callers must check the result.
    if ((state == 1 || state == 2) && MainWindow::exists())
        createWidget(MainWindow::Instance()->centralWidget());
    return widget.data();
}

void FileTransferPanel::onUpdateParticipantList() {
    // Read before the widget may be made, to tell a fresh widget from an existing one.
    const bool existed = widget;
    FileTransferWidget* files = makeWidgetInWindow();
    // A widget made just now listed the participants itself.
    if (!files || !existed)
        return;
    const int before = files->height();
    files->updateParticipantList();
    // Only an actual change of height is reported, and only while the panel is shown.
    if (files->height() != before && isVisible())
        reportHeightChange(before, files->height());
}

void FileTransferPanel::followParticipant(QSharedPointer<ParticipantInfo> participant, bool added) {
    const bool existed = widget;
    FileTransferWidget* files = makeWidgetInWindow();
    if (!files)
        return;
    // Only an addition is skipped for a widget made now; a removal is still passed on to it.
    if (!existed) {
        // Made now: it listed the participants itself, this one among them when added.
        if (added)
            return;
    }
    const int before = files->height();
    if (added)
        files->onParticipantAdded(participant);
    else
        files->onParticipantRemoved(participant);
    // Unlike the list update, this reports whenever the panel is shown, even when the height
    // stayed the same.
    if (isVisible())
        reportHeightChange(before, files->height());
}

void FileTransferPanel::reportHeightChange(int before, int after) {
    // Does nothing once the widget is gone or there is no main window; the window's panel for this
    // id is passed along with both heights.
    if (widget && MainWindow::exists())
        widget->reportHeightChange(MainWindow::Instance()->getPanel(getID()), before, after);
}

void FileTransferPanel::onParticipantAdded(QSharedPointer<ParticipantInfo> participant) {
    followParticipant(participant, true);
}

void FileTransferPanel::onParticipantRemoved(QSharedPointer<ParticipantInfo> participant) {
    followParticipant(participant, false);
}

void FileTransferPanel::getActiveIcon(QPixmap& picture) {
    picture = QPixmap(QStringLiteral(":/images/panels/file_transfer_active.png"));
}

void FileTransferPanel::getInactiveIcon(QPixmap& picture) {
    picture = QPixmap(QStringLiteral(":/images/panels/file_transfer.png"));
}
