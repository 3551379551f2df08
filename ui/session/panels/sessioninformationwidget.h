#pragma once

#include "ui/shell/ipanelwidget.h"

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QSharedPointer>
#include <QStyledItemDelegate>
#include <ctime>
#include <memory>

class InfoDialog;
class Panel;
class PanelTitle;
class ParticipantInfo;
class QAction;
class QColorDialog;
class QCustomComboBox;
class QFrame;
class QLabel;
class QListWidgetItem;
class QMenu;
class QSignalMapper;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// Draws the participant rows with light grey lines left, right and below, so every row reads as
// one framed line.
class ParticipantsListCustomDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ParticipantsListCustomDelegate(QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// The content of the session information panel: the session id and password, the participant
// block (presenter and remote-control combos above the participant list) and the expiry
// countdown. The list mirrors the participants model, one row per participant: colour dot, name,
// mood, remote-control mark, audio state and the menu mark. Built once by its panel and kept for
// the program's life. GUI thread.
class SessionInformationWidget : public IPanelWidget {
    Q_OBJECT
public:
    // The form's size before scaling.
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 380;
    // Columns of a participant row.
    enum Column : int { ColColor = 0, ColName = 1, ColMood = 2, ColRemote = 3, ColAudio = 4,
                        ColMenu = 5 };
    // Where a row keeps its participant, its mood and its audio state.
    static constexpr int ParticipantRole = Qt::UserRole;
    static constexpr int MoodRole = Qt::UserRole + 1;
    static constexpr int AudioRole = Qt::UserRole + 2;
    // The untranslated help balloon, with its markers.
    static const char* const BALLOON_TEXT_SESSION_INFO;

    SessionInformationWidget(QSharedPointer<Panel> panel, QWidget* parent);
    ~SessionInformationWidget() override;

    // ---- Session rows ----
    // Shows the id as ddd-ddd-ddd, bold.
    void setSessionID(const QString& id);
    void setSessionPassword(const QString& password);
    // Lays out the session rows for the role and the blocks under them.
    void viewSessionPassword();
    void updateFrameInvitePos();
    void setRemoteControlName(const QString& name);
    void retranslate();
    // The balloon's markers become rich text: line breaks and the pictures.
    void formatBalloonText(QString& text) const;
    static QPixmap resizePixmap(const QPixmap& picture);

    PanelTitle* getWidgetTitle() override;
    QString getBalloonConfigItem() override;
    QString getTranslatedText() override;
    // Only the presenter gets this panel's balloon.
    BalloonTooltip* getBalloon() override;

    // ---- Participant list ----
    // Rows follow the model: stale rows go, missing ones come, in the model's order; then the
    // placement, the heights and the combo texts.
    void updateParticipantList();
    void onParticipantAdded(QSharedPointer<ParticipantInfo> participant);
    void onParticipantRemoved(QSharedPointer<ParticipantInfo> participant);
    void clearParticipantsList();
    // "id;value" from another participant; the model already holds the value.
    void displayEmotionStatus(const QString& text);
    void displayAudioStatus(const QString& text);
    void setEmotionStatus(QTreeWidgetItem* row, int mood);
    void setAudioStatus(QTreeWidgetItem* row, int state);
    void displayRenamedParticipantName(int id, const QString& name);
    void updateParticipantColor(int id, const QColor& color);
    void setRemoteControlIcon(int id, bool active);
    bool isRemoteControlActive();
    QSharedPointer<ParticipantInfo> getPresenterFromParticipantsList() const;
    QSharedPointer<ParticipantInfo> getRCParticipantFromParticipantsList() const;
    QTreeWidgetItem* itemToRenameFound(int id) const;
    void resizeAfterUpdateParticipantList();
    void resizeGUIHeight(int width, int height);
    bool isViewInitialDirection() const;
    void updateGUI();
    void displayCallInfo() {}
    // The participant menu's items for a row (shown, enabled) and the row's menu mark.
    void updateMenuItem(QTreeWidgetItem* row);
    // Every row's menu mark; the menu's items are left in the own row's state.
    void updateParticipantsIcon();
    // A click on a row's audio icon: a command to that participant where one is allowed.
    void executeAudioIconClick(QTreeWidgetItem* row);
    void audioStatusChange(int id, int value);
    void sendAudioStatusToAll(int value);
    void sendAudioCommandToParticipant(int command, int id);
    void sendEmotionStatusToAll(int mood);
    void sendRenameToAll(int id, const QString& name);
    void updateAudioOptions();
    // The 10 x 10 dot of a participant's colour.
    static QPixmap colorDot(const QColor& color);

    // ---- Combos ----
    void updateComboSwitchPresenterItems();
    void updateComboRemoteControlItems();
    void updateComboStates();
    void clearFields();
    void updateSwitchPresenterName();

    // For tests and the driver.
    QTreeWidget* participantsView() const { return m_lstParticipants; }
    QCustomComboBox* presenterCombo() const { return m_comboSwitchPresenter; }
    QCustomComboBox* remoteControlCombo() const { return m_comboRemoteControl; }
    int remoteControlId() const { return m_remoteControlId; }
    int listTop() const { return m_listTop; }
    QLabel* timeLeftLabel() const { return m_lblTimeLeft; }
    QMenu* participantMenu() const { return m_statusMenu.get(); }

    // The participant menu's items, in the menu's order.
    enum MenuItem : int { ItemUnmute, ItemMute, ItemBan, ItemMuteAll, ItemMood0,
                          ItemRename = ItemMood0 + 10, ItemDisconnect, ItemUrlPush, ItemColor,
                          ItemCount };
    QAction* menuAction(MenuItem item) const { return m_menuActions[item]; }

    // ---- Invitations ----
    // The invitation text, built afresh from the controller's current session; `withNumbers`
    // adds the dial-in numbers to the call information.
    QString getEmailBody(bool withNumbers);
    // The invitation menu's plain operations, reached through onMenuInvitationChange.
    void onBtnEmailInvite();
    void onBtnCopySessionUrl();
    void onBtnCopySessionID();
    // For tests and the driver.
    QMenu* invitationMenu() const { return m_invitationMenu; }
    InfoDialog* infoDialog() const { return m_infoDialog.data(); }
    QToolButton* infoButton() const { return m_btnInfo; }
    QToolButton* invitationButton() const { return m_btnInvitation; }

signals:
    void audioMicrofoneMute();
    void audioMicrofoneUnmute();
    void audioMicrofoneBan();
    void audioForcedExit();
    void audioSessionRemoteStarted(bool isAudioSessionRemoteStarted);
    void joinAudioSessionModalWindow(bool showJoinAudioSessionModalWindow);
    void updateTelcoSessionForNewcomers();

public slots:
    // This participant's own audio state, as the voice conference reports it; the own row and
    // the model follow.
    void onAudioMicrofoneUnmuted();
    void onAudioMicrofoneMuted();
    void onAudioMicrofoneSpeaking();
    void onAudioMicrofoneNone();
    void onAudioMicrofoneBanned();
    void onAudioForceExitForAll();
    // A command received from the presenter: unmute, mute, force-mute or leave the conference.
    void onAudioMicrofoneCommand(int status);
    void onUpdateAudioOptions();
    void onAudioStatusResetforAll();
    // The tray's once-a-second check while presenting: the last 300 seconds count down.
    void onCheckExpiredTime(time_t seconds);

public slots:
    // The participant menu's items.
    void onMenuStatusChange(int mood);
    void onRename();
    void onDisconnect();
    void onURLPush();
    void onChangeColor();
    void onColorSelected(const QColor& colour);
    void onAudioMute();
    void onAudioUnmute();
    void onAudioBan();
    void onAudioMuteAll();

public slots:
    // The invitation button's menu, at the pointer, until it closes.
    void onBtnInvitation();
    // 0 e-mail, 1 copy the invitation, 2 copy the session id.
    void onMenuInvitationChange(int menuIndex);
    // The join-instructions popup, above and left of the info button.
    void onBtnInfo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

public slots:
    // A combo pressed: refilled from the tray's menu at that moment.
    void onComboSwitchPresenterClicked();
    void onComboRemoteControlClicked();

private slots:
    void onBtnClose();
    void onParticipantsListItemClicked(QTreeWidgetItem* item, int column);
    void onComboSwitchPresenterItemClicked(QListWidgetItem* item);
    void onComboRemoteControlItemClicked(QListWidgetItem* item);

private:
    // The Control row's mark: green while somebody holds control, grey otherwise.
    void showRemoteControlMark(bool held);
    void buildForm();
    void setupObjectsWithScaleFactorDPI();
    void initControls();
    void initParticipantsListControls();
    void retranslateBalloon();
    void retranslateForm();
    // Refills a combo from a fresh tray menu, which is deleted afterwards.
    void refillCombo(QCustomComboBox* combo, QMenu* menu, const QString& markPicture);
    // The fresh menu's action that a combo item stands for, or null.
    static QAction* actionFor(QMenu* menu, QListWidgetItem* item);
    void chooseFrom(QMenu* menu, QListWidgetItem* item);
    void createStatusActions();
    void createInvitationMenuActions();
    void retranslateInvitationMenu();
    void retranslateMenu();
    // Shows the participant menu for the row beside the mouse pointer.
    void showParticipantMenu(QTreeWidgetItem* row);
    // The list's current row's participant, with the menu hidden; null without one.
    QSharedPointer<ParticipantInfo> currentParticipant(QTreeWidgetItem** row = nullptr);
    QSharedPointer<ParticipantInfo> participantOf(QTreeWidgetItem* row) const;
    int rowHeight() const;

    QSharedPointer<Panel> m_panel;

    // The form.
    QFrame* m_frameParticipantList;
    QTreeWidget* m_lstParticipants;
    QLabel* m_lblPresenter;
    QLabel* m_lblImgRemoteCtrl;
    QLabel* m_lblControl;
    QLabel* m_lblImgPresenter;
    QCustomComboBox* m_comboSwitchPresenter;
    QCustomComboBox* m_comboRemoteControl;
    QLabel* m_lblSplitter;
    QFrame* m_frameSessionInformation;
    QLabel* m_lblSession;
    QLabel* m_lblPasswordTxt;
    QLabel* m_lblLoginTxt;
    QLabel* m_lblSessionID;
    QLabel* m_lblPassword;
    QLabel* m_lblLogin;
    QToolButton* m_btnInfo;
    QFrame* m_frameInvite;
    QToolButton* m_btnInvitation;
    QLabel* m_lblTimeLeft;
    PanelTitle* m_frTitle;
    QFrame* m_frLicense;
    QLabel* m_lblSplitterLicense;
    QLabel* m_lblAccountHolderTxt;
    QLabel* m_lblLicensee;

    QIcon m_remoteControlIcon;
    // Moods 1 to 9, in their order.
    QIcon m_moodIcons[9];
    QIcon m_comboButtonIcon;
    // Audio states 1 to 4: unmuted, muted, speaking, force-muted.
    QIcon m_audioIcons[4];

    int m_remoteControlId = 0;
    int m_listTopFull = 0;
    int m_listTopOneRow = 0;
    int m_listTopTwoRows = 0;
    int m_row2Y = 0;
    int m_row3Y = 0;
    int m_listTop = 0;
    int m_row1Y = 0;
    int m_listTopAutoCreated = 0;
    int m_sessionFrameY = 0;
    QString m_sessionPassword;
    QSharedPointer<QColorDialog> m_colorDialog;
    // Without parent, so that it floats over every window; it goes with the widget.
    std::unique_ptr<QMenu> m_statusMenu;
    QSignalMapper* m_statusMapper = nullptr;
    QAction* m_menuActions[ItemCount] = {};
    QAction* m_moodSeparator = nullptr;
    ParticipantsListCustomDelegate* m_listDelegate = nullptr;
    QMenu* m_invitationMenu = nullptr;
    QSignalMapper* m_invitationMapper = nullptr;
    QAction* m_actionEmailInvite = nullptr;
    QAction* m_actionCopySessionInfo = nullptr;
    QAction* m_actionCopySessionId = nullptr;
    // Without parent, so that it pops up over every window; hidden until asked for.
    QSharedPointer<InfoDialog> m_infoDialog;
};
