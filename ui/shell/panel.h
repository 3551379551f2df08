#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class BalloonTooltip;
class IPanelWidget;
class PanelTitle;
class ParticipantInfo;
#include <QAction>
class QPixmap;
#include <QPushButton>
class QWidget;

// A panel of the main window: a page of the panel stack with its toolbar button. Held as
// QSharedPointer<Panel>; the main window finds it by its id. GUI thread.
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

    // The toolbar button's side, before the scale factor.
    static constexpr int BUTTON_SIZE = 33;

    Panel();
    ~Panel() override;

    virtual PanelID getID() = 0;
    virtual QString getToolbarTooltip() = 0;
    // The panel's word in the style sheet: its button carries the class "<name> toolbutton".
    virtual QString getStyleName() = 0;
    virtual void action(bool) {}
    virtual bool canShowInMainWindow() = 0;
    virtual bool canShowInTrayMenu() = 0;
    // The panel's current widget, null before it is built.
    virtual IPanelWidget* getWidget() = 0;
    // Builds the current widget under the parent and returns it.
    virtual IPanelWidget* createWidget(QWidget* parent) = 0;
    virtual void setCallbackPanel(QSharedPointer<Panel>) {}
    // Kept by panels that switch widgets; nothing in the framework reads it back.
    virtual void setLastShowIndex(int) {}
    virtual int getLastShowIndex() { return -1; }
    // The participants list or the session state changed.
    virtual void onUpdateParticipantList() {}
    virtual void onProfileListChanged() {}
    // A participant joined or left the session's list.
    virtual void onParticipantAdded(QSharedPointer<ParticipantInfo>) {}
    virtual void onParticipantRemoved(QSharedPointer<ParticipantInfo>) {}
    // The two pictures the toolbar button alternates between while it blinks.
    virtual void getActiveIcon(QPixmap&) {}
    virtual void getInactiveIcon(QPixmap&) {}
    // Asked before a toolbar click shows the panel; false keeps it hidden.
    virtual bool preshow() { return true; }
    // canShowInMainWindow() or canShowInTrayMenu().
    virtual bool canShow();
    // Checks the button and, unless it is shown already, builds the widget when needed and puts
    // it into the main window's panel stack at its full height. Nothing unless canShow().
    virtual void showPanel();
    // Unchecks the button and takes a shown panel's widget out of the stack.
    virtual void hidePanel();
    // Shrink the shown widget to its title bar, or grow it back to its full height, in steps.
    virtual void rollUpPanel();
    virtual void rollDownPanel();
    virtual bool isVisible() const { return visible; }
    // Fixes the button's size, makes it checkable and gives it its tooltip and style class; a
    // subclass's constructor calls it once its own members are set.
    virtual void initializeToolbarButton();
    virtual void setButtonState(bool checked);
    virtual void retranslateToolbarTooltip();

    void setToolbarAction(QAction* toolbarAction) { toolbarActionOf = toolbarAction; }
    QAction* getToolbarAction() const { return toolbarActionOf; }
    QPushButton* getToolbarButton() const { return toolbarButton.data(); }
    // Whether the main window's toolbar carries the panel's button.
    virtual bool hasButton() const { return true; }
    void setFullSizeFlag(bool full) { fullSize = full; }
    bool getFullSizeFlag() const { return fullSize; }
    // Mirrored into the current widget.
    void setProcessing(bool busy);
    bool isProcessing() const { return processing; }
    bool isRolledUp() const { return rolledUp; }
    void setRolledUp(bool rolled);
    bool isLabelSized() const { return labelSized; }
    void setLabelSized(bool sized) { labelSized = sized; }
    // The current widget's title bar, null without widget.
    PanelTitle* getPanelTitle();
    bool hasBaloonTooltip();
    void hideBaloonTooltip();
    BalloonTooltip* getPanelBaloonTooltip();

public slots:
    // Rolls up while at full size, else down.
    void onBtnRollPanel();
    // The main window refreshed its buttons: an open panel that may no longer show closes.
    void closeWhenNoLongerOffered();

protected:
    // For a panel whose feature can be switched off during a session: from now on an open panel
    // closes with its button, so nobody goes on using a feature that was switched off.
    void closeWithItsButton();
    // For panels that put their widget into the window themselves.
    void setVisibleFlag(bool shown) { visible = shown; }

private:
    void setTitleRollState(bool rolledUp);
    void roll(bool up);

    QPointer<QPushButton> toolbarButton;
    QPointer<QAction> toolbarActionOf;
    bool fullSize = true;
    bool processing = false;
    bool rolledUp = false;
    bool labelSized = false;
    bool visible = false;
};
