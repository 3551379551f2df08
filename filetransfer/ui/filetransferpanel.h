#pragma once

#include "filetransfer/ui/filetransferwidget.h"
#include "ui/shell/panel.h"

#include <QPointer>
#include <atomic>

// The file-transfer entry of the main window: offered while a session runs whose features allow
// file transfer. Its widget is made the first time the panel hears of a participant during a
// session, so an offer that comes before the user ever opens the panel has its receiver.
class FileTransferPanel : public Panel {
    Q_OBJECT
public:
    FileTransferPanel();
    PanelID getID() override { return PanelID::FileTransfer; }
    QString getToolbarTooltip() override;
    QString getStyleName() override { return QStringLiteral("file_transfer"); }
    bool canShowInMainWindow() override;
    bool canShowInTrayMenu() override { return canShowInMainWindow(); }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override;
    void onUpdateParticipantList() override;
    void onParticipantAdded(QSharedPointer<ParticipantInfo> participant) override;
    void onParticipantRemoved(QSharedPointer<ParticipantInfo> participant) override;
    void getActiveIcon(QPixmap& picture) override;
    void getInactiveIcon(QPixmap& picture) override;

    FileTransferWidget* fileTransferWidget() const { return widget.data(); }

    // The rule: a session runs (state 1 or 2), the account has the feature, and the features of
    // the way this client entered the session (created: the presenters', joined: the viewers')
    // allow it.
    static bool isOffered(int applicationState, bool accountFeature, bool createdSession,
                          bool presentersAllow, bool viewersAllow);
    // The rule with the values a services record gives (GUI thread: the session settings have no
    // lock of their own).
    static bool isOffered(const FileTransferServices& services);
    // The rule with the controller's current values.
    static bool isOfferedNow();

protected:
    // Tells the main window that the shown panel's widget went from one height to another.
    virtual void reportHeightChange(int before, int after);

private:
    void followParticipant(QSharedPointer<ParticipantInfo> participant, bool added);
    FileTransferWidget* makeWidgetInWindow();

    QPointer<FileTransferWidget> widget;
};
