#pragma once

#include <QObject>
#include <QSharedPointer>
#include <memory>

class IPanelWidget;
class ParticipantInfo;
class QPixmap;
class QPushButton;
class QWidget;

// A panel of the main window: a page of the panel stack with its toolbar button. Held as
// QSharedPointer<Panel>; the main window finds it by its id.
class Panel : public QObject {
    Q_OBJECT
public:
    enum class PanelID : int {
        SessionInformation = 0,
        AccountInformation = 2,
        JoinSession = 3,
        ProfileManager = 4,
        Settings = 5,
        StartSession = 6,
        FileTransfer = 9,
        Scheduler = 10,
        ApplicationSelection = 11,
        Chat = 12,
        RemoteKeyboard = 14,
        Whiteboard = 15,
        ViewerSettings = 16,
        SessionSettings = 17,
        SessionToolbar = 18,
        CompanyLogo = 19,
        ControlBar = 20,
        FreeVersionNotification = 22,
        VoiceSession = 23,
    };

    Panel();
    ~Panel() override;

    virtual PanelID getID() = 0;
    // The panel's current widget, null before it is built.
    virtual IPanelWidget* getWidget() = 0;
    // Builds the current widget under the parent and returns it.
    virtual IPanelWidget* createWidget(QWidget* parent) = 0;
    virtual void onProfileListChanged() {}
    // The participants list or the session state changed.
    virtual void onUpdateParticipantList() {}
    // A participant joined or left the session's list.
    virtual void onParticipantAdded(QSharedPointer<ParticipantInfo>) {}
    virtual void onParticipantRemoved(QSharedPointer<ParticipantInfo>) {}
    // The two pictures the toolbar button alternates between while it blinks.
    virtual void getActiveIcon(QPixmap&) {}
    virtual void getInactiveIcon(QPixmap&) {}
    // Checks the toolbar button and marks the panel shown, building its widget under the main
    // window's central widget when it has none yet.
    virtual void showPanel();
    // Unchecks the toolbar button and marks the panel hidden.
    virtual void hidePanel();
    virtual bool isVisible() const { return visible; }

    QPushButton* getToolbarButton() const { return toolbarButton.get(); }

private:
    std::unique_ptr<QPushButton> toolbarButton;
    bool visible = false;
};
