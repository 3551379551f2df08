// The participant menu of the session information widget and the audio states and commands of
// the participant list: what a row offers, and the moods, renames, disconnects, colours and
// microphone commands behind its items.

#include "config/sessionsettings.h"
#include "config/userfeatures.h"
#include "model/participantsmanager.h"
#include "platform/windowhelpers.h"
#include "presenter/colormanager.h"
#include "ui/session/panels/sessioninformationwidget.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/session/dialogs/urlpushdialogs.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/qcustomcombobox.h"

#include <QAction>
#include <QColorDialog>
#include <QCursor>
#include <QEvent>
#include <QInputDialog>
#include <QMenu>
#include <QSignalMapper>
#include <QTimer>
#include <QTreeWidget>

namespace {

// The longest screen name a rename keeps.
constexpr int kNameLength = 25;

// Read with the same MenuItem index as m_menuActions and kMenuNames, so entries must follow the
// enum's order. Mood n is entry ItemMood0 + n.
const char* const kMenuCaptions[SessionInformationWidget::ItemCount] = {
    QT_TRANSLATE_NOOP("SessionInformationWidget", "Unmute"),
    QT_TRANSLATE_NOOP("SessionInformationWidget", "Mute"),
    QT_TRANSLATE_NOOP("SessionInformationWidget", "Force-mute "),
    QT_TRANSLATE_NOOP("SessionInformationWidget", "Mute all except me"),
    QT_TRANSLATE_NOOP("SessionInformationWidget", "No emoticon"),
    QT_TRANSLATE_NOOP("SessionInformationWidget", "I agree"),
    QT_TRANSLATE_NOOP("SessionInformationWidget", "I do not agree"),
    QT_TRANSLATE_NOOP("SessionInformationWidget", "Faster please"),
    QT_TRANSLATE_NOOP("SessionInformationWidget", "Slower please"),
    QT_TRANSLATE_NOOP("SessionInformationWidget", "I am satisfied"),
    QT_TRANSLATE_NOOP("SessionInformationWidget", "I am unsatisfied"),
    QT_TRANSLATE_NOOP("SessionInformationWidget", "I have a question"),
    QT_TRANSLATE_NOOP("SessionInformationWidget", "I would like to say something"),
    QT_TRANSLATE_NOOP("SessionInformationWidget", "Absent"),
    QT_TRANSLATE_NOOP("SessionInformationWidget", "Rename"),
    QT_TRANSLATE_NOOP("SessionInformationWidget", "Disconnect"),
    QT_TRANSLATE_NOOP("SessionInformationWidget", "URL Push"),
    QT_TRANSLATE_NOOP("SessionInformationWidget", "Change color"),
};

const char* const kMenuNames[SessionInformationWidget::ItemCount] = {
    "m_actionUnmute",   "m_actionMute",   "m_actionForceMute", "m_actionMuteAll",
    "m_actionMood0",    "m_actionMood1",  "m_actionMood2",     "m_actionMood3",
    "m_actionMood4",    "m_actionMood5",  "m_actionMood6",     "m_actionMood7",
    "m_actionMood8",    "m_actionMood9",  "m_actionRename",    "m_actionDisconnect",
    "m_actionUrlPush",  "m_actionChangeColor",
};

} // namespace

void SessionInformationWidget::createStatusActions() {
    // The menu has no Qt parent; the unique_ptr owns it.
    m_statusMenu = std::make_unique<QMenu>();
    m_statusMenu->setObjectName(QStringLiteral("m_statusMenu"));
    m_statusMapper = new QSignalMapper(this);
    for (int i = 0; i < ItemCount; ++i) {
        // Placeholders until the retranslation at the end of the construction.
        auto* action = new QAction(QStringLiteral("* %1 *").arg(QLatin1String(kMenuCaptions[i])),
                                   m_statusMenu.get());
        action->setObjectName(QLatin1String(kMenuNames[i]));
        m_menuActions[i] = action;
    }
    // Moods 1 to 9 take m_moodIcons[0] to [8]; mood 0 gets no icon.
    for (int mood = 1; mood <= 9; ++mood)
        m_menuActions[ItemMood0 + mood]->setIcon(m_moodIcons[mood - 1]);

    // Layout: audio items, a separator, the ten moods, a second separator, then rename,
    // disconnect, URL push and colour. The second separator is kept so updateMenuItem can hide it
    // along with the moods.
    for (int i = ItemUnmute; i <= ItemMuteAll; ++i)
        m_statusMenu->addAction(m_menuActions[i]);
    m_statusMenu->addSeparator();
    for (int mood = 0; mood <= 9; ++mood) {
        QAction* action = m_menuActions[ItemMood0 + mood];
        m_statusMenu->addAction(action);
        connect(action, &QAction::triggered, m_statusMapper,
                static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
        // The mapper sends the mood number 0 to 9, not the MenuItem index, to onMenuStatusChange.
        m_statusMapper->setMapping(action, mood);
    }
    m_moodSeparator = m_statusMenu->addSeparator();
    for (int i = ItemRename; i <= ItemColor; ++i)
        m_statusMenu->addAction(m_menuActions[i]);
    connect(m_statusMapper, &QSignalMapper::mappedInt, this,
            &SessionInformationWidget::onMenuStatusChange);

    // Every non-mood item is wired straight to its own slot; only the moods go through the mapper.
    const struct {
        MenuItem item;
        void (SessionInformationWidget::*slot)();
    } itemSlots[] = {
        {ItemUnmute, &SessionInformationWidget::onAudioUnmute},
        {ItemMute, &SessionInformationWidget::onAudioMute},
        {ItemBan, &SessionInformationWidget::onAudioBan},
        {ItemMuteAll, &SessionInformationWidget::onAudioMuteAll},
        {ItemRename, &SessionInformationWidget::onRename},
        {ItemDisconnect, &SessionInformationWidget::onDisconnect},
        {ItemUrlPush, &SessionInformationWidget::onURLPush},
        {ItemColor, &SessionInformationWidget::onChangeColor},
    };
    for (const auto& s : itemSlots)
        connect(m_menuActions[s.item], &QAction::triggered, this, s.slot);

    // The menu is opened with show() rather than exec(), so it stays up as a frameless window
    // until eventFilter hides it on Leave.
    m_statusMenu->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    platform::set_mac_CollectionBehaviorActiveSpace(m_statusMenu->winId(), false);
    m_statusMenu->hide();
    m_statusMenu->setWindowOpacity(0.99);
    // Pairs with eventFilter, which hides this menu when the pointer leaves it.
    m_statusMenu->installEventFilter(this);
}

void SessionInformationWidget::retranslateMenu() {
    for (int i = 0; i < ItemCount; ++i)
        m_menuActions[i]->setText(tr(kMenuCaptions[i]));
}

bool SessionInformationWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_statusMenu.get() && event->type() == QEvent::Leave)
        m_statusMenu->hide();
    // Events are still passed to the base filter, hidden or not.
    return IPanelWidget::eventFilter(watched, event);
}

// Sets which shared actions are visible for one row, and that row's menu-column icon. All rows
// share m_menuActions, so the last row updated decides what the menu shows. Nothing changes
// without a row, a presenter or a participant for the row.
void SessionInformationWidget::updateMenuItem(QTreeWidgetItem* row) {
    ParticipantsManager& model = ParticipantsManager::participantsManager;
    const QSharedPointer<ParticipantInfo> presenter = model.getPresenter();
    const QSharedPointer<ParticipantInfo> p = participantOf(row);
    if (!row || !presenter || !p)
        return;
    const int me = SessionPanelsHost::own();
    const bool org = SessionPanelsHost::flag(&SessionPanelsHost::isOrganizer);
    const bool cre = SessionPanelsHost::flag(&SessionPanelsHost::isPresenterRole);
    const int n = m_lstParticipants->topLevelItemCount();
    const bool presenting = me == presenter->id;
    const bool mine = p->id == me;
    const int a = p->audioStatus;
    SessionSettings* settings = SessionPanelsHost::settings();
    // Without settings, both features count as off.
    const bool statusSignals = settings && settings->getUserFeatures()->isStatusSignalsEnabled();
    const bool url = settings && settings->getUserFeatures()->isURLPushEnabled();
    const bool plainOwn = mine && !p->presenter && !p->organizer;

    // Moods appear only with status signals on. An organizer gets them on organizer rows, a
    // presenting user on the presenter's row, and anyone else only on their own row when it is
    // neither presenter nor organizer.
    const bool moods =
        statusSignals && (org ? p->organizer : presenting ? p->presenter : plainOwn);
    // An organizer may rename any row. A presenting user may rename a presenter row that is not an
    // organizer's. Others may rename only their own plain row.
    const bool rename =
        org || (presenting ? p->presenter && !p->organizer : plainOwn);
    // Needs organizer or presenting rights, at least two rows, and a target that is neither
    // presenter nor organizer.
    const bool disconnect = (org || presenting) && n >= 2 && !p->presenter && !p->organizer;
    const bool push = cre && n > 1 && url;
    const bool ownOrCreator = cre || mine;
    // Example: a non-presenter's own row with status 2 shows Unmute, because 2 is not 1, 3 or 4.
    // It hides Mute, whose rule excludes 2.
    const bool shown[ItemCount] = {
        a != 0 && ownOrCreator && a != 1 && a != 3 && (cre || a != 4),
        a != 0 && ownOrCreator && a != 2 && (cre || a != 4),
        cre && a != 0 && a != 4 && !mine,
        cre && a != 0 && mine && n > 1,
        moods, moods, moods, moods, moods, moods, moods, moods, moods, moods,
        rename,
        disconnect,
        push,
        org || mine,
    };
    for (int i = 0; i < ItemCount; ++i) {
        m_menuActions[i]->setVisible(shown[i]);
        // The audio items are usable exactly when shown; URL push follows the right.
        if (i <= ItemMuteAll)
            m_menuActions[i]->setEnabled(shown[i]);
    }
    m_menuActions[ItemUrlPush]->setEnabled(url);
    m_moodSeparator->setVisible(moods);
    // The row icon reflects only moods, rename, disconnect and push; audio and colour items alone
    // leave the row without it.
    row->setIcon(ColMenu, moods || rename || disconnect || push ? m_comboButtonIcon : QIcon());
}

// Runs updateMenuItem on every row, then once more on the own row, so the shared menu is left set
// up for it.
void SessionInformationWidget::updateParticipantsIcon() {
    const int me = SessionPanelsHost::own();
    QTreeWidgetItem* own = nullptr;
    for (int i = 0; i < m_lstParticipants->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_lstParticipants->topLevelItem(i);
        updateMenuItem(row);
        if (const auto p = participantOf(row); p && p->id == me)
            own = row;
    }
    if (own)
        updateMenuItem(own);
}

void SessionInformationWidget::showParticipantMenu(QTreeWidgetItem* row) {
    m_lstParticipants->setCurrentItem(row);
    updateMenuItem(row);
    const QPoint pointer = QCursor::pos();
    // The menu's right edge meets the pointer, 10 pixels below it, with both coordinates clamped
    // to at least 1.
    const int x = pointer.x() - m_statusMenu->sizeHint().width();
    const int y = pointer.y() + 10;
    m_statusMenu->move(x < 1 ? 1 : x, y < 1 ? 1 : y);
    m_statusMenu->show();
    m_statusMenu->raise();
}

// Returns the current row's participant and hides the menu when there is one. row, when given,
// receives the current item even if that item carries no participant.
QSharedPointer<ParticipantInfo> SessionInformationWidget::currentParticipant(QTreeWidgetItem** row) {
    QTreeWidgetItem* current = m_lstParticipants->currentItem();
    if (row)
        *row = current;
    const QSharedPointer<ParticipantInfo> p = participantOf(current);
    if (p)
        m_statusMenu->hide();
    return p;
}

// ---- Moods, rename, disconnect, URL push, colour ----

void SessionInformationWidget::onMenuStatusChange(int mood) {
    QTreeWidgetItem* row = nullptr;
    const QSharedPointer<ParticipantInfo> p = currentParticipant(&row);
    const int me = SessionPanelsHost::own();
    // A mood can be set only on the user's own row.
    if (!p || p->id != me)
        return;
    // Order: model first, then the shared pointer is stored back into the row, then the row's icon
    // is set, then the other participants are told.
    ParticipantsManager::participantsManager.setEmotionStatusById(me, mood);
    row->setData(ColName, ParticipantRole, QVariant::fromValue(p));
    setEmotionStatus(row, mood);
    sendEmotionStatusToAll(mood);
}

// Sends (target, own id, mood) to every participant except the user; this does nothing when the
// host provides no sender.
void SessionInformationWidget::sendEmotionStatusToAll(int mood) {
    const SessionPanelsHost& host = SessionPanelsHost::current();
    if (!host.sendEmotionStatus)
        return;
    const int me = SessionPanelsHost::own();
    ParticipantsManager& model = ParticipantsManager::participantsManager;
    for (int i = 0; i < model.getParticipantsCount(); ++i)
        if (const auto q = model.getParticipant(i); q && q->id != me)
            host.sendEmotionStatus(q->id, me, mood);
}

void SessionInformationWidget::onRename() {
    // The remote-control holder is read before the dialog opens.
    const int holder = SessionPanelsHost::number(&SessionPanelsHost::remoteControlHolderId);
    const int me = SessionPanelsHost::own();
    const QSharedPointer<ParticipantInfo> p = currentParticipant();
    if (!p)
        return;
    const QString oldName = p->name;
    // Only an organizer may rename someone else.
    if (!SessionPanelsHost::flag(&SessionPanelsHost::isOrganizer) && p->id != me)
        return;

    QInputDialog dialog(this);
    dialog.setWindowOpacity(0.99);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setWindowFlags(MessagePrompt::TITLE_ONLY_DIALOG);
    dialog.setWindowTitle(QObject::tr("Pandello+"));
    dialog.setLabelText(tr("Enter new name"));
    dialog.setTextValue(oldName);
    QString entered;
    // Cancel ends the rename; an empty entry reopens the dialog until text is given.
    do {
        if (MessagePrompt::run(dialog) != QDialog::Accepted)
            return;
        entered = dialog.textValue();
    } while (entered.isEmpty());
    // A 30-character entry keeps its first 25 characters.
    const QString name = entered.left(kNameLength);

    // The row is looked up by id after the dialog; if it is gone, nothing is changed.
    QTreeWidgetItem* row = itemToRenameFound(p->id);
    if (!row)
        return;
    if (holder == p->id)
        m_comboRemoteControl->setEditText(name);
    p->name = name;
    row->setText(ColName, name);
    row->setData(ColName, ParticipantRole, QVariant::fromValue(p));
    // For the presenter, the presenter combo follows, and so does the remote-control combo when
    // the holder id is 0.
    if (p->presenter) {
        m_comboSwitchPresenter->setEditText(name);
        if (holder == 0)
            m_comboRemoteControl->setEditText(name);
    }
    // oldName was kept from before the edit because the file-transfer and display-name hooks take
    // it alongside the new name.
    ParticipantsManager::participantsManager.setNameById(p->id, name);
    sendRenameToAll(p->id, name);
    const SessionPanelsHost& host = SessionPanelsHost::current();
    if (host.renameInChat)
        host.renameInChat(p->id, name);
    if (host.renameInFileTransfer)
        host.renameInFileTransfer(oldName, name);
    if (host.renameInWhiteboard)
        host.renameInWhiteboard(p);
    if (host.renameDisplayName)
        host.renameDisplayName(oldName, name);
    // The list is rebuilt last, after every other place has the new name.
    updateParticipantList();
}

void SessionInformationWidget::sendRenameToAll(int id, const QString& name) {
    const SessionPanelsHost& host = SessionPanelsHost::current();
    if (!host.sendRename)
        return;
    const int me = SessionPanelsHost::own();
    ParticipantsManager& model = ParticipantsManager::participantsManager;
    for (int i = 0; i < model.getParticipantsCount(); ++i)
        if (const auto q = model.getParticipant(i); q && q->id != me)
            host.sendRename(q->id, id, name);
}

void SessionInformationWidget::onDisconnect() {
    const QSharedPointer<ParticipantInfo> p = currentParticipant();
    // Presenter and organizer rows are not disconnected.
    if (!p || p->presenter || p->organizer)
        return;
    QString question = tr("Are you sure you want to disconnect \n <participant>?");
    question.replace(QLatin1String("<participant>"), p->name);
    // The question is parented to the main window when one exists.
    QWidget* parent = MainWindow::exists() ? MainWindow::Instance().data() : nullptr;
    if (MessagePrompt::ask(parent, QObject::tr("Pandello+"), question, QMessageBox::Question,
                           QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::Yes) != QMessageBox::Yes)
        return;
    if (const SessionPanelsHost& host = SessionPanelsHost::current(); host.disconnectViewer)
        host.disconnectViewer(p->id);
}

void SessionInformationWidget::onURLPush() {
    m_statusMenu->hide();
    // URL push needs at least two rows; an id of 0 counts as no participant.
    if (m_lstParticipants->topLevelItemCount() < 2)
        return;
    const QSharedPointer<ParticipantInfo> p = participantOf(m_lstParticipants->currentItem());
    const int id = p ? p->id : 0;
    if (id == 0)
        return;
    PushUrlDialog dialog(this);
    dialog.initialize(id);
    MessagePrompt::run(dialog);
}

void SessionInformationWidget::onChangeColor() {
    m_statusMenu->hide();
    if (!m_colorDialog)
        return;
    // The chooser starts at the participant's own colour, so Cancel and OK without a change
    // agree.
    if (const QSharedPointer<ParticipantInfo> p = currentParticipant(); p && p->color.isValid())
        m_colorDialog->setCurrentColor(p->color);
    MessagePrompt::run(*m_colorDialog);
}

// The colour goes to the colour manager, then the participant, then the list rows, then the host
// hook.
void SessionInformationWidget::onColorSelected(const QColor& colour) {
    const QSharedPointer<ParticipantInfo> p = currentParticipant();
    if (!p)
        return;
    if (const SessionPanelsHost& host = SessionPanelsHost::current(); host.colorManager)
        if (ColorManager* colours = host.colorManager())
            colours->setParticipantColor(p->id, colour);
    p->color = colour;
    updateParticipantColor(p->id, colour);
    if (const SessionPanelsHost& host = SessionPanelsHost::current(); host.updateParticipantColor)
        host.updateParticipantColor(colour, p->id);
}

// ---- Audio ----

void SessionInformationWidget::sendAudioCommandToParticipant(int command, int id) {
    const SessionPanelsHost& host = SessionPanelsHost::current();
    // Commands go only to ids the model knows, as (target, own id, command).
    if (!host.sendAudioCommand || !ParticipantsManager::participantsManager.getParticipantById(id))
        return;
    host.sendAudioCommand(id, SessionPanelsHost::own(), command);
}

// Only the own row, or any row for the presenter role, reacts. Status 1 or 3 sends 2. Status 2
// sends 1 for the own row and 4 for others. Status 4 sends 1 only for the presenter role.
void SessionInformationWidget::executeAudioIconClick(QTreeWidgetItem* row) {
    const QSharedPointer<ParticipantInfo> p = participantOf(row);
    if (!p)
        return;
    const bool cre = SessionPanelsHost::flag(&SessionPanelsHost::isPresenterRole);
    const bool mine = p->id == SessionPanelsHost::own();
    if (!mine && !cre)
        return;
    switch (p->audioStatus) {
    case 1:
    case 3:
        sendAudioCommandToParticipant(2, p->id);
        break;
    case 2:
        sendAudioCommandToParticipant(mine ? 1 : 4, p->id);
        break;
    case 4:
        if (cre)
            sendAudioCommandToParticipant(1, p->id);
        break;
    default:
        break;
    }
}

void SessionInformationWidget::onAudioMute() {
    const QSharedPointer<ParticipantInfo> p = currentParticipant();
    if (!p)
        return;
    // The own row is handled locally through a signal; other rows get command 2. Unmute and ban
    // follow the same pattern with 1 and 4.
    if (p->id == SessionPanelsHost::own())
        emit audioMicrofoneMute();
    else
        sendAudioCommandToParticipant(2, p->id);
}

void SessionInformationWidget::onAudioUnmute() {
    const QSharedPointer<ParticipantInfo> p = currentParticipant();
    if (!p)
        return;
    if (p->id == SessionPanelsHost::own())
        emit audioMicrofoneUnmute();
    else
        sendAudioCommandToParticipant(1, p->id);
}

void SessionInformationWidget::onAudioBan() {
    const QSharedPointer<ParticipantInfo> p = currentParticipant();
    if (!p)
        return;
    if (p->id == SessionPanelsHost::own())
        emit audioMicrofoneBan();
    else
        sendAudioCommandToParticipant(4, p->id);
}

void SessionInformationWidget::onAudioMuteAll() {
    // Command 2 goes to every other participant whose status is neither 0 nor 4.
    m_statusMenu->hide();
    const int me = SessionPanelsHost::own();
    ParticipantsManager& model = ParticipantsManager::participantsManager;
    for (int i = 0; i < model.getParticipantsCount(); ++i)
        if (const auto q = model.getParticipant(i);
            q && q->id != me && q->audioStatus != 0 && q->audioStatus != 4)
            sendAudioCommandToParticipant(2, q->id);
}

// Command 5 goes to every participant in the model; no id is skipped here, the own one included.
void SessionInformationWidget::onAudioForceExitForAll() {
    ParticipantsManager& model = ParticipantsManager::participantsManager;
    for (int i = 0; i < model.getParticipantsCount(); ++i)
        if (const auto q = model.getParticipant(i))
            sendAudioCommandToParticipant(5, q->id);
}

// The row is found by id. Without a participant for it, nothing is stored or sent.
void SessionInformationWidget::audioStatusChange(int id, int value) {
    QTreeWidgetItem* row = itemToRenameFound(id);
    const QSharedPointer<ParticipantInfo> p = participantOf(row);
    if (!p)
        return;
    ParticipantsManager::participantsManager.setAudioStatusById(id, value);
    row->setData(ColName, ParticipantRole, QVariant::fromValue(p));
    setAudioStatus(row, value);
    sendAudioStatusToAll(value);
}

void SessionInformationWidget::sendAudioStatusToAll(int value) {
    const SessionPanelsHost& host = SessionPanelsHost::current();
    if (!host.sendAudioStatus)
        return;
    const int me = SessionPanelsHost::own();
    ParticipantsManager& model = ParticipantsManager::participantsManager;
    for (int i = 0; i < model.getParticipantsCount(); ++i)
        if (const auto q = model.getParticipant(i); q && q->id != me)
            host.sendAudioStatus(q->id, me, value);
}

// The model statuses are reset first, then the rows. The own participant and own row keep their
// status in both passes.
void SessionInformationWidget::onAudioStatusResetforAll() {
    const int me = SessionPanelsHost::own();
    ParticipantsManager& model = ParticipantsManager::participantsManager;
    for (int i = 0; i < model.getParticipantsCount(); ++i)
        if (const auto q = model.getParticipant(i); q && q->id != me)
            model.setAudioStatusById(q->id, 0);
    for (int i = 0; i < m_lstParticipants->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_lstParticipants->topLevelItem(i);
        const QSharedPointer<ParticipantInfo> p = participantOf(row);
        if (!p || p->id == me)
            continue;
        row->setData(ColName, ParticipantRole, QVariant::fromValue(p));
        setAudioStatus(row, 0);
    }
}

// Refreshes every row's audio icon and counts rows with a nonzero status. With rows present: none
// nonzero emits audioSessionRemoteStarted(false). If the own row is zero while some but not all
// rows are nonzero, joinAudioSessionModalWindow(true) is emitted. Example: 3 rows, 2 nonzero, own
// row zero gives the join prompt.
void SessionInformationWidget::updateAudioOptions() {
    const int me = SessionPanelsHost::own();
    const int rows = m_lstParticipants->topLevelItemCount();
    int inConference = 0;
    bool own = false;
    for (int i = 0; i < rows; ++i) {
        QTreeWidgetItem* row = m_lstParticipants->topLevelItem(i);
        const QSharedPointer<ParticipantInfo> p = participantOf(row);
        if (!p)
            continue;
        setAudioStatus(row, p->audioStatus);
        if (p->audioStatus != 0) {
            ++inConference;
            own = own || p->id == me;
        }
    }
    if (rows == 0)
        return;
    if (inConference == 0)
        emit audioSessionRemoteStarted(false);
    else if (!own && inConference < rows)
        emit joinAudioSessionModalWindow(true);
}

// Options are refreshed before newcomers are brought into the telephone session.
void SessionInformationWidget::onUpdateAudioOptions() {
    updateAudioOptions();
    emit updateTelcoSessionForNewcomers();
}
