// Renders the file-transfer request dialog with an offer of three files to
// /tmp/pandello-file-transfer-dialog.png, and the file-transfer panel's widget with files to send,
// recipients and two transfer rows (one participant receiving from us and sending to us, one
// only receiving) to /tmp/pandello-file-transfer-panel.png.
#include "app/application/application.h"
#include "filetransfer/ui/filetransferrqdialog.h"
#include "filetransfer/ui/filetransferwidget.h"
#include "model/participantsmanager.h"
#include "resources/resources.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"

#include <QDir>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

using drivershell::runEventsFor;
using drivershell::save;

// Each participant goes into the shared ParticipantsManager list, which is cleared at the end of
// the step. Every id except 4 may transfer files.
QSharedPointer<ParticipantInfo> listed(int id, const QString& name) {
    auto participant = QSharedPointer<ParticipantInfo>::create(id, name);
    participant->canFileTransfer = id != 4;
    ParticipantsManager::participantsManager.addParticipant(participant);
    return participant;
}

// Calls the slot by name through Qt's meta-object system. The name and argument types must match
// the slot exactly, or invokeMethod returns false, and that result is not checked here.
void progress(FileTransferWidget& widget, const char* slot, int user, const char* file,
              int total, int current) {
    QMetaObject::invokeMethod(&widget, slot, Q_ARG(int, user), Q_ARG(int, 2),
                              Q_ARG(QString, QString::fromLatin1(file)), Q_ARG(int, 1),
                              Q_ARG(int, total), Q_ARG(int, current));
}

void run() {
    // Resources are loaded before the style sheet, which is read from the resource path
    // ":/app.qtcss".
    Resources::init();
    // The program's style and style sheet, so the pictures show what the program shows.
    Application::applyStyle();
    QFile sheet(QStringLiteral(":/app.qtcss"));
    sheet.open(QIODevice::ReadOnly);
    qApp->setStyleSheet(Application::buildStyleSheet(QString::fromLatin1(sheet.readAll())));
    // The temporary folder holds the files to send and the user files folder, and it is removed
    // when run returns.
    QTemporaryDir home;
    FileTransferServices services;
    // Own id 1 matches the participant listed as "Me".
    services.ownId = [] { return 1; };
    // Captures home by reference. home is declared before the dialog and the widget, so it
    // outlives them.
    services.userFilesDir = [&home] { return home.path() + QStringLiteral("/Files"); };
    listed(1, QStringLiteral("Me"));
    listed(2, QStringLiteral("Bea Lindqvist"));
    listed(3, QStringLiteral("Carlos"));
    listed(4, QStringLiteral("Dana (no file transfer)"));

    FileTransferRqDialog dialog(nullptr, services);
    Array<FileRequestInfo, int> offer;
    // Sizes are in bytes.
    for (const auto& file : {qMakePair(QStringLiteral("quarterly-report.pdf"), 1500000LL),
                             qMakePair(QStringLiteral("budget.xlsx"), 2000LL),
                             qMakePair(QStringLiteral("notes.txt"), 500LL)}) {
        FileRequestInfo info;
        info.name = file.first;
        info.size = file.second;
        offer.append(info);
    }
    // The dialog gets participant 2 and a pointer to the offer, which lives until the end of run.
    dialog.initialise(2, &offer);
    dialog.setDir(QStringLiteral("/home/me/Documents/Files"));
    dialog.show();
    runEventsFor(200);
    save(dialog, "/tmp/pandello-file-transfer-dialog.png");
    dialog.hide();

    FileTransferWidget widget(nullptr, nullptr, services);
    for (const char* name : {"slides.odp", "screenshot.png"}) {
        // Opening for writing creates an empty file, so every path handed to addFilesToSend
        // exists.
        QFile file(QDir(home.path()).filePath(QString::fromLatin1(name)));
        file.open(QIODevice::WriteOnly);
        widget.addFilesToSend({file.fileName()});
    }
    // The transfers are started before any progress arrives. Participant 2 ends with a send and a
    // receive, and participant 3 with only a receive.
    QMetaObject::invokeMethod(&widget, "onSendTransferStarted", Q_ARG(int, 2));
    QMetaObject::invokeMethod(&widget, "onReceiveTransferStarted", Q_ARG(int, 2));
    QMetaObject::invokeMethod(&widget, "onReceiveTransferStarted", Q_ARG(int, 3));
    progress(widget, "onSendTotalProgressUpdate", 2, "slides.odp", 35, 70);
    progress(widget, "onReceiveTotalProgressUpdate", 2, "photo.jpg", 60, 90);
    progress(widget, "onReceiveTotalProgressUpdate", 3, "minutes.txt", 20, 45);
    // Sets the panel to its original height before it is shown and saved.
    widget.setCurrentHeight(widget.getOriginalHeight());
    widget.show();
    runEventsFor(200);
    save(widget, "/tmp/pandello-file-transfer-panel.png");
    widget.hide();
    // Clears the shared participant list and the style sheet, so steps that run later start
    // without them.
    ParticipantsManager::participantsManager.clear();
    qApp->setStyleSheet(QString());
}

DriverStep step("94-file-transfer", run);

} // namespace
