/*
 * Builds and maintains the participant list form. On top are session rows (ID, password, login);
 * below them are two combos for switching presenter and handing out remote control, a six-column
 * participant list, an invitation strip with a countdown, and a hidden license strip.
 * updateParticipantList is the main path. It re-lays the session rows, collapses the list, matches
 * its rows to ParticipantsManager by id, then sizes the list and the form through
 * resizeAfterUpdateParticipantList and resizeGUIHeight. Each resize keeps originalHeight and
 * currentHeight in step, and viewSessionPassword places the list below whichever session rows
 * show. The combos copy the tray's switch-presenter and remote-control menus; a chosen item is
 * matched back to its tray action and triggered.
 */
#include "ui/session/panels/sessioninformationwidget.h"

#include "config/configurationmanager.h"
#include "config/sessionsettings.h"
#include "config/userfeatures.h"
#include "model/participantsmanager.h"
#include "presenter/colormanager.h"
#include "ui/session/panels/infodialog.h"
#include "ui/session/sessionpanelshost.h"
#include "ui/shell/balloontooltip.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/formscale.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/panel.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/qcustomcombobox.h"
#include "ui/shell/tools.h"
#include "ui/shell/traymanager.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidgetItem>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

// Kept untranslated. It is translated when used, and formatBalloonText turns [newline] into line
// breaks and [icon1] into an image tag.
const char* const SessionInformationWidget::BALLOON_TEXT_SESSION_INFO = QT_TR_NOOP(
    "Tell your guests to go to the login URL and enter the 9-digit session ID or click on the "
    "following icon to invite participants:[newline][icon1].[newline][newline]To switch "
    "presenters, click on the drop-down menu and select the new presenter. To allow remote "
    "control, click on the drop-down menu and select the participant who will be able to control "
    "your keyboard and mouse.[newline][newline]The session control bar allows you to pause, "
    "record  and lock the session.[newline][newline]The main menu bar allows you to use "
    "additional features such as whiteboard, chat and file transfer.[newline]");

namespace {

// Moods 1 to 9: picture and caption.
const struct {
    const char* picture;
    const char* caption;
} kMoods[] = {
    {":/images/moods/agree.png", QT_TRANSLATE_NOOP("SessionInformationWidget", "I agree")},
    {":/images/moods/disagree.png",
     QT_TRANSLATE_NOOP("SessionInformationWidget", "I do not agree")},
    {":/images/moods/faster.png", QT_TRANSLATE_NOOP("SessionInformationWidget", "Faster please")},
    {":/images/moods/slower.png", QT_TRANSLATE_NOOP("SessionInformationWidget", "Slower please")},
    {":/images/moods/satisfied.png",
     QT_TRANSLATE_NOOP("SessionInformationWidget", "I am satisfied")},
    {":/images/moods/unsatisfied.png",
     QT_TRANSLATE_NOOP("SessionInformationWidget", "I am unsatisfied")},
    {":/images/moods/question.png",
     QT_TRANSLATE_NOOP("SessionInformationWidget", "I have a question")},
    {":/images/moods/want_to_talk.png",
     QT_TRANSLATE_NOOP("SessionInformationWidget", "I would like to say something")},
    {":/images/moods/away.png", QT_TRANSLATE_NOOP("SessionInformationWidget", "Absent")},
};

// Audio states 1 to 4: picture and caption.
const struct {
    // Indexed by state minus one: state 4 gives the force-muted picture and "Force-mute".
    const char* picture;
    const char* caption;
} kAudio[] = {
    {":/images/decoration/unmuted_connection.png",
     QT_TRANSLATE_NOOP("SessionInformationWidget", "Unmuted")},
    {":/images/decoration/muted_connection.png",
     QT_TRANSLATE_NOOP("SessionInformationWidget", "Muted")},
    {":/images/decoration/speaking.png", QT_TRANSLATE_NOOP("SessionInformationWidget", "Speaking")},
    {":/images/decoration/force_muted_audio.png",
     QT_TRANSLATE_NOOP("SessionInformationWidget", "Force-mute")},
};

// The balloon's twelve pictures; the text names the first and the last.
const char* const kBalloonPictures[] = {
    ":/images/scheduler/invitation.png",     ":/images/decoration/presenter.png",
    ":/images/decoration/remote_control.png", ":/images/session_toolbar/pause_on.png",
    ":/images/session_toolbar/recorder_off.png", ":/images/session_toolbar/lock_off.png",
    ":/images/panels/participants.png",      ":/images/panels/whiteboard.png",
    ":/images/panels/chat.png",              ":/images/panels/app_selection.png",
    ":/images/panels/file_transfer.png",     ":/images/panels/settings.png",
};

const char kRemoteControlPicture[] = ":/images/decoration/remote_control.png";
const char kRemoteControlActivePicture[] = ":/images/decoration/remote_control_active.png";
const char kPresenterPicture[] = ":/images/decoration/presenter.png";
const char kBlankPicture[] = ":/images/decoration/blank.png";
const char kDividerPicture[] = ":/images/decoration/divider.png";
const char kComboButtonPicture[] = ":/images/decoration/combobox_button.png";
const char kInformationPicture[] = ":/images/decoration/information.png";
const char kInvitationPicture[] = ":/images/scheduler/invitation.png";

// The tray's actions that stand for no participant, matched by their names.
const char kCancelSwitchAction[] = "m_actionCancelSwitchPresenter";
// These actions carry no participant id, so actionFor can match them only by object name.
const char kDisableControlAction[] = "m_actionDisableRemoteControl";

// Where a combo item keeps what its action stands for: the participant id, or the action's name.
constexpr int kItemPositionRole = Qt::UserRole;
// Set only when the action carries data; actionFor uses its presence to decide how to match.
constexpr int kItemParticipantRole = Qt::UserRole + 1;
// Stored for every item, including those with a participant id.
constexpr int kItemActionNameRole = Qt::UserRole + 2;

// Every row icon is forced to 18 x 18, ignoring aspect ratio, to match the list's icon size set in
// buildForm.
QIcon rowIcon(const char* picture) {
    QIcon icon;
    icon.addPixmap(QPixmap(QString::fromLatin1(picture))
                       .scaled(18, 18, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                   QIcon::Normal, QIcon::Off);
    return icon;
}

QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QFrame* makeFrame(QWidget* parent, const char* name, QFrame::Shape shape) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(shape);
    return frame;
}

void setStyleClass(QWidget* widget, const char* words) {
    widget->setProperty("class", QString::fromLatin1(words));
}

QFont withPointSize(QFont font, int points, bool bold) {
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// "id;value": the id before the first ";", the value the whole rest; without ";" both the
// whole text. A part that is no number reads 0.
void splitStatus(const QString& text, int& id, int& value) {
    // "12;3" gives id 12 and value 3. "7" gives 7 for both. "12;3;4" gives id 12 and value 0,
    // because "3;4" is no number.
    const int cut = text.indexOf(QLatin1Char(';'));
    const QString idPart = cut < 0 ? text : text.left(cut);
    const QString valuePart = cut < 0 ? text : text.mid(cut + 1);
    id = idPart.toInt();
    value = valuePart.toInt();
}

} // namespace

// ---- The delegate ----

ParticipantsListCustomDelegate::ParticipantsListCustomDelegate(QObject* parent)
    : QStyledItemDelegate(parent) {}

// The default item is painted first; thin grey lines are drawn over it.
void ParticipantsListCustomDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, nullptr);
    const int column = index.column();
    // Columns outside 0 to 5 get only the default painting.
    if (column < 0 || column > 5)
        return;
    painter->save();
    painter->setPen(QColor(230, 230, 230, 255));
    const QRect r = option.rect;
    // Left edge on the first column, right edge on the last, and a bottom line on each cell
    // together outline every row as one box.
    if (column == 0)
        painter->drawLine(r.topLeft(), r.bottomLeft());
    if (column == 5)
        painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
}

// ---- Construction ----

SessionInformationWidget::SessionInformationWidget(QSharedPointer<Panel> panel, QWidget* parent)
    : IPanelWidget(parent), m_panel(std::move(panel)) {
    setObjectName(QStringLiteral("SessionInformationWidget"));
    // Order matters: buildForm creates the children and setupObjectsWithScaleFactorDPI places
    // them. Only then are the positions below read.
    buildForm();
    setupObjectsWithScaleFactorDPI();
    m_frTitle->setTitle(QObject::tr("Participant List"));

    const double h = DPITools::getHScaleFactorDPI();
    m_listTopFull = m_frameParticipantList->y();
    // For example, with the list frame at 102, a factor of 1 and a 20-high login label, full is
    // 102, one row is 64 and two rows is 84.
    m_listTopOneRow = m_listTopFull - int(38.0 * h);
    m_listTopTwoRows = m_listTopOneRow + m_lblLoginTxt->height();
    m_listTop = m_listTopFull;
    m_listTopAutoCreated = m_listTopOneRow;
    m_sessionFrameY = m_frameSessionInformation->y();
    m_row2Y = m_lblPasswordTxt->y();
    m_row3Y = m_lblLoginTxt->y();
    m_row1Y = m_lblSession->y();
    // The starting height is taken after placement, before any participant rows exist.
    setOriginalHeight(height());
    labelHeight = m_frTitle->height();

    m_listDelegate = new ParticipantsListCustomDelegate(this);
    m_lstParticipants->setItemDelegate(m_listDelegate);

    // initControls runs after placement, so the info button's own picture replaces the invitation
    // picture given to it during placement.
    initControls();
    initParticipantsListControls();
    // The info dialog has no parent and starts hidden.
    m_infoDialog = QSharedPointer<InfoDialog>::create(nullptr);
    m_infoDialog->hide();

    QString balloonText = tr(BALLOON_TEXT_SESSION_INFO);
    formatBalloonText(balloonText);
    setBalloon(new BalloonTooltip(balloonText, this, this));

    m_lblTimeLeft->setText(QString());
    m_lblTimeLeft->hide();
    m_lblSplitter->setPixmap(QPixmap(QString::fromLatin1(kDividerPicture)));
    m_lblSplitterLicense->setPixmap(QPixmap(QString::fromLatin1(kDividerPicture)));

    m_colorDialog = QSharedPointer<QColorDialog>::create();
    m_colorDialog->setWindowOpacity(0.9999);
    connect(m_colorDialog.data(), &QColorDialog::colorSelected, this,
            &SessionInformationWidget::onColorSelected);

    m_frLicense->hide();
    m_lblLicensee->setText(QString());
    retranslate();

    // The countdown is connected only when the host offers a tray getter and that getter returns a
    // tray.
    if (const SessionPanelsHost& host = SessionPanelsHost::current(); host.trayIcon)
        if (VESKTray* tray = host.trayIcon())
            connect(tray, &VESKTray::checkExpiredTime, this,
                    &SessionInformationWidget::onCheckExpiredTime);
}

SessionInformationWidget::~SessionInformationWidget() = default;

void SessionInformationWidget::buildForm() {
    setMinimumSize(FORM_WIDTH, FORM_HEIGHT);
    resize(FORM_WIDTH, FORM_HEIGHT);

    // Created in the form's order, which is also the stacking order.
    m_frameParticipantList = makeFrame(this, "m_frameParticipantList", QFrame::NoFrame);
    // Six columns: colour dot, name, three icon columns, and a narrow last one. The header labels
    // are never shown.
    m_lstParticipants = new QTreeWidget(m_frameParticipantList);
    m_lstParticipants->setObjectName(QStringLiteral("m_lstParticipants"));
    m_lstParticipants->setColumnCount(6);
    m_lstParticipants->setHeaderLabels({QStringLiteral("1"), QStringLiteral("2"),
                                        QStringLiteral("3"), QStringLiteral("4"),
                                        QStringLiteral("5"), QStringLiteral("6")});
    m_lstParticipants->setHeaderHidden(true);
    m_lstParticipants->setRootIsDecorated(false);
    m_lstParticipants->setSelectionMode(QAbstractItemView::NoSelection);
    m_lstParticipants->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_lstParticipants->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lstParticipants->setFrameShape(QFrame::StyledPanel);
    m_lstParticipants->setIconSize(QSize(18, 18));
    m_lblPresenter = makeLabel(m_frameParticipantList, "m_lblPresenter");
    m_lblImgRemoteCtrl = makeLabel(m_frameParticipantList, "m_lblImgRemoteCtrl");
    m_lblImgRemoteCtrl->setPixmap(QPixmap(QString::fromLatin1(kRemoteControlPicture)));
    m_lblImgRemoteCtrl->setScaledContents(true);
    m_lblControl = makeLabel(m_frameParticipantList, "m_lblControl");
    m_lblImgPresenter = makeLabel(m_frameParticipantList, "m_lblImgPresenter");
    m_lblImgPresenter->setPixmap(QPixmap(QString::fromLatin1(kPresenterPicture)));
    m_lblImgPresenter->setScaledContents(true);
    m_comboSwitchPresenter = new QCustomComboBox(m_frameParticipantList);
    m_comboSwitchPresenter->setObjectName(QStringLiteral("m_comboSwitchPresenter"));
    m_comboRemoteControl = new QCustomComboBox(m_frameParticipantList);
    m_comboRemoteControl->setObjectName(QStringLiteral("m_comboRemoteControl"));
    m_lblSplitter = makeLabel(m_frameParticipantList, "m_lblSplitter");
    m_lblSplitter->setAlignment(Qt::AlignCenter);

    m_frameSessionInformation = makeFrame(this, "m_frameSessionInformation", QFrame::NoFrame);
    m_lblSession = makeLabel(m_frameSessionInformation, "m_lblSession");
    m_lblPasswordTxt = makeLabel(m_frameSessionInformation, "m_lblPasswordTxt");
    m_lblLoginTxt = makeLabel(m_frameSessionInformation, "m_lblLoginTxt");
    m_lblSessionID = makeLabel(m_frameSessionInformation, "m_lblSessionID");
    m_lblPassword = makeLabel(m_frameSessionInformation, "m_lblPassword");
    m_lblLogin = makeLabel(m_frameSessionInformation, "m_lblLogin");
    // The three value labels use a bold 9-point font.
    for (QLabel* value : {m_lblSessionID, m_lblPassword, m_lblLogin})
        value->setFont(withPointSize(value->font(), 9, true));
    m_lblLogin->setOpenExternalLinks(true);
    m_btnInfo = new QToolButton(m_frameSessionInformation);
    m_btnInfo->setObjectName(QStringLiteral("m_btnInfo"));

    m_frameInvite = makeFrame(this, "m_frameInvite", QFrame::NoFrame);
    m_btnInvitation = new QToolButton(m_frameInvite);
    m_btnInvitation->setObjectName(QStringLiteral("m_btnInvitation"));
    m_btnInvitation->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_lblTimeLeft = makeLabel(m_frameInvite, "m_lblTimeLeft");
    m_lblTimeLeft->setFont(withPointSize(m_lblTimeLeft->font(), 8, false));
    m_lblTimeLeft->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frTitle->setFrameShape(QFrame::StyledPanel);

    m_frLicense = makeFrame(this, "m_frLicense", QFrame::StyledPanel);
    m_lblSplitterLicense = makeLabel(m_frLicense, "m_lblSplitterLicense");
    m_lblSplitterLicense->setAlignment(Qt::AlignCenter);
    m_lblAccountHolderTxt = makeLabel(m_frLicense, "m_lblAccountHolderTxt");
    m_lblLicensee = makeLabel(m_frLicense, "m_lblLicensee");
    for (QLabel* label : {m_lblAccountHolderTxt, m_lblLicensee}) {
        label->setFont(withPointSize(label->font(), 8, false));
        label->setWordWrap(true);
    }
    m_lblLicensee->setOpenExternalLinks(true);
    // Sets the fixed captions. The value labels are filled later by setSessionID,
    // setSessionPassword and updateParticipantList.
    retranslateForm();
}

void SessionInformationWidget::retranslateForm() {
    m_lblPresenter->setText(tr("Presenter"));
    m_lblControl->setText(tr("Control"));
    m_lblSession->setText(tr("Session"));
    m_lblPasswordTxt->setText(tr("Password"));
    m_lblLoginTxt->setText(tr("Login"));
    m_lblAccountHolderTxt->setText(QObject::tr("Account Holder:"));
}

void SessionInformationWidget::setupObjectsWithScaleFactorDPI() {
    const FormScale scale;
    const double w = DPITools::getWScaleFactorDPI();
    // The form is fixed at its scaled design size; later height changes go through
    // resizeGUIHeight.
    setFixedSize(scale.x(FORM_WIDTH), scale.y(FORM_HEIGHT));
    m_frTitle->move(0, 0);
    scale.placeTitle(m_frTitle, 250, 23);
    const struct {
        QWidget* widget;
        int x, y, width, height;
    } form[] = {
        {m_frLicense, 0, 340, 250, 40},
        {m_lblAccountHolderTxt, 10, 0, 90, 40},
        {m_lblLicensee, 100, 0, 141, 40},
        {m_lblSplitterLicense, 0, 0, 250, 1},
        {m_frameParticipantList, 0, 102, 250, 211},
        {m_lblSplitter, 0, 3, 250, 1},
        {m_lblPresenter, 34, 11, 201, 16},
        {m_lblControl, 34, 61, 201, 16},
        {m_comboSwitchPresenter, 33, 30, 207, 22},
        {m_comboRemoteControl, 33, 80, 207, 22},
        {m_lstParticipants, 10, 120, 230, 81},
        {m_frameSessionInformation, 0, 27, 250, 75},
        {m_btnInfo, 219, 7, 22, 22},
        {m_lblSession, 10, 10, 90, 20},
        {m_lblSessionID, 110, 10, 110, 20},
        {m_lblPasswordTxt, 10, 30, 90, 20},
        {m_lblPassword, 110, 30, 140, 20},
        {m_lblLoginTxt, 10, 50, 90, 20},
        {m_lblLogin, 110, 50, 140, 20},
    };
    // Each entry is in design units relative to its own parent. For example, the license labels
    // are placed inside m_frLicense, and the list inside m_frameParticipantList.
    for (const auto& p : form)
        scale.place(p.widget, p.x, p.y, p.width, p.height);
    // These keep their proportions: their height follows the width factor.
    const struct {
        QWidget* widget;
        int x, y, width, height;
    } square[] = {
        {m_frameInvite, 0, 313, 250, 27},
        {m_lblTimeLeft, 45, 3, 194, 21},
        {m_lblImgPresenter, 7, 31, 20, 20},
        {m_lblImgRemoteCtrl, 8, 81, 20, 20},
        {m_btnInvitation, 9, 3, 22, 22},
    };
    // Height is the design height times the width factor. A 20-high icon at a width factor of 1.25
    // becomes 25 high.
    for (const auto& p : square)
        p.widget->setGeometry(scale.x(p.x), scale.y(p.y), scale.x(p.width), int(p.height * w));
    // Icon size equals the placed button size. Both buttons get the invitation picture here;
    // initControls gives the info button its own picture afterwards.
    for (QToolButton* button : {m_btnInvitation, m_btnInfo}) {
        button->setIconSize(button->size());
        button->setIcon(resizePixmap(QPixmap(QString::fromLatin1(kInvitationPicture))));
    }
}

// Both sides scale by the width factor: 22 x 22 at 1.5 becomes 33 x 33.
QPixmap SessionInformationWidget::resizePixmap(const QPixmap& picture) {
    const double w = DPITools::getWScaleFactorDPI();
    return picture.scaled(int(picture.width() * w), int(picture.height() * w),
                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void SessionInformationWidget::initControls() {
    m_btnInfo->setStyleSheet(QStringLiteral("border:none"));
    m_btnInfo->setIcon(QIcon(QString::fromLatin1(kInformationPicture)));
    m_btnInvitation->setStyleSheet(QStringLiteral("border:none"));
    // The login row and invitation button start disabled and hidden. viewSessionPassword still
    // moves the login row.
    for (QWidget* hidden : {static_cast<QWidget*>(m_lblLoginTxt), static_cast<QWidget*>(m_lblLogin),
                            static_cast<QWidget*>(m_btnInvitation)}) {
        hidden->setEnabled(false);
        hidden->hide();
    }
    // A "class" property that style sheets can select on.
    setStyleClass(m_lstParticipants, "participants participant_list");
    for (QLabel* value : {m_lblSessionID, m_lblPassword, m_lblLogin})
        setStyleClass(value, "mac label_big");
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &SessionInformationWidget::onBtnClose);
    if (m_panel)
        connect(m_frTitle, &PanelTitle::btnRollPanel, m_panel.data(), &Panel::onBtnRollPanel);
    connect(m_comboSwitchPresenter, &QCustomComboBox::itemClicked, this,
            &SessionInformationWidget::onComboSwitchPresenterItemClicked);
    connect(m_comboRemoteControl, &QCustomComboBox::itemClicked, this,
            &SessionInformationWidget::onComboRemoteControlItemClicked);
    connect(m_comboSwitchPresenter, &QCustomComboBox::Clicked, this,
            &SessionInformationWidget::onComboSwitchPresenterClicked);
    connect(m_comboRemoteControl, &QCustomComboBox::Clicked, this,
            &SessionInformationWidget::onComboRemoteControlClicked);
    connect(m_btnInfo, &QToolButton::clicked, this, &SessionInformationWidget::onBtnInfo);
    connect(m_btnInvitation, &QToolButton::clicked, this,
            &SessionInformationWidget::onBtnInvitation);
    createInvitationMenuActions();
    // Hidden from the start; updateGUI hides it again on every refresh.
    m_btnInfo->hide();
}

void SessionInformationWidget::initParticipantsListControls() {
    // Icons are built once here; setEmotionStatus and setAudioStatus only index them.
    m_remoteControlIcon = rowIcon(kRemoteControlPicture);
    for (int i = 0; i < 9; ++i)
        m_moodIcons[i] = rowIcon(kMoods[i].picture);
    for (int i = 0; i < 4; ++i)
        m_audioIcons[i] = rowIcon(kAudio[i].picture);
    m_comboButtonIcon.addPixmap(QPixmap(QString::fromLatin1(kComboButtonPicture)), QIcon::Normal,
                                QIcon::Off);
    connect(m_lstParticipants, &QTreeWidget::itemClicked, this,
            &SessionInformationWidget::onParticipantsListItemClicked);
    createStatusActions();
    m_lstParticipants->setFocusPolicy(Qt::NoFocus);
    const double w = DPITools::getWScaleFactorDPI();
    const QRect own = m_lstParticipants->rect();
    // For a list 230 wide at a factor of 1, the inner span is 229, so the name column gets 229 -
    // 65 - 27 - 16 = 121.
    const int nameWidth = (own.right() - own.left()) - 65 - int(27 * w) - int(16 * w);
    const int widths[] = {15, nameWidth, 21, 21, 21, 9};
    // The header is hidden, yet its least section width (about the font's) would still widen
    // the narrow columns.
    m_lstParticipants->header()->setMinimumSectionSize(1);
    for (int column = 0; column < 6; ++column)
        m_lstParticipants->setColumnWidth(column, widths[column]);
    m_lstParticipants->setFocusPolicy(Qt::NoFocus);
    // The first sync with the participant model runs during construction.
    updateParticipantList();
}

// ---- Session rows ----

void SessionInformationWidget::setSessionID(const QString& id) {
    // Dashes are removed and then placed after the third and sixth digits: "123456789" becomes
    // "123-456-789". The insertion at 6 comes first so that the insertion at 3 does not shift it.
    QString text = id;
    text.remove(QLatin1Char('-'));
    text.insert(6, QLatin1Char('-'));
    text.insert(3, QLatin1Char('-'));
    Tools::setBoldLabelText(m_lblSessionID, text.trimmed());
}

void SessionInformationWidget::setSessionPassword(const QString& password) {
    // Stored so that later layout passes can decide whether the password row shows.
    m_sessionPassword = password;
    viewSessionPassword();
}

void SessionInformationWidget::viewSessionPassword() {
    const bool viewer = SessionPanelsHost::flag(&SessionPanelsHost::isViewerRole);
    const bool autoCreated =
        SessionPanelsHost::flag(&SessionPanelsHost::startedAsAutoCreatedSession);
    auto moveLoginRow = [this](int y) {
        m_lblLoginTxt->move(m_lblLoginTxt->x(), y);
        m_lblLogin->move(m_lblLogin->x(), y);
    };
    // With a password, the password row shows to non-viewers and the login row sits third. Without
    // one, the login row moves up to the second place and the list rises by a row.
    if (!m_sessionPassword.isEmpty()) {
        Tools::setBoldLabelText(m_lblPassword, m_sessionPassword);
        m_lblPassword->setVisible(!viewer);
        m_lblPasswordTxt->setVisible(!viewer);
        moveLoginRow(m_row3Y);
        m_listTop = m_listTopFull;
    } else {
        m_lblPassword->clear();
        m_lblPassword->hide();
        m_lblPasswordTxt->hide();
        moveLoginRow(m_row2Y);
        m_listTop = m_listTopTwoRows;
    }
    // A viewer's list top ignores the password. In an auto-created session it moves up to the
    // session frame's top; otherwise it sits one row down. A non-viewer's auto-created session
    // puts the login row first.
    if (viewer) {
        m_listTop = autoCreated ? m_sessionFrameY : m_listTopOneRow;
    } else if (autoCreated) {
        moveLoginRow(m_row1Y);
        m_listTop = m_listTopAutoCreated;
    }
    // The list frame moves to the chosen top, the session frame's height is set to that top, and
    // the invitation strip follows the list.
    m_frameParticipantList->move(m_frameParticipantList->x(), m_listTop);
    m_frameSessionInformation->setFixedHeight(m_listTop);
    updateFrameInvitePos();
}

void SessionInformationWidget::updateFrameInvitePos() {
    // The list's bottom inside its frame becomes the frame's height, and the invitation strip
    // starts right below the frame.
    const int blockHeight = m_lstParticipants->y() + m_lstParticipants->height();
    m_frameParticipantList->setFixedHeight(blockHeight);
    m_frameInvite->move(m_frameInvite->x(), m_frameParticipantList->y() + blockHeight);
}

void SessionInformationWidget::setRemoteControlName(const QString& name) {
    m_comboRemoteControl->setEditText(name);
}

// ---- Countdown ----

void SessionInformationWidget::onCheckExpiredTime(time_t seconds) {
    const bool presenter = SessionPanelsHost::flag(&SessionPanelsHost::isPresenterRole);
    // Only a presenter with 1 to 300 seconds left sees the countdown.
    if (presenter && seconds >= 1 && seconds <= 300) {
        if (m_lblTimeLeft->isHidden())
            m_lblTimeLeft->show();
        // The seconds are read as a UTC time of day, so 125 formats as "00:02:05".
        m_lblTimeLeft->setText(QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC)
                                   .toString(QStringLiteral("hh:mm:ss")));
        return;
    }
    // With more than 300 seconds left, a presenter's label is left as it is.
    if (presenter && seconds > 300)
        return;
    // Viewers, and a presenter at zero or fewer seconds, get the label cleared and hidden.
    if (!m_lblTimeLeft->isHidden()) {
        m_lblTimeLeft->clear();
        m_lblTimeLeft->hide();
    }
}

// ---- Balloon and language ----

void SessionInformationWidget::formatBalloonText(QString& text) const {
    text.replace(QLatin1String("[newline]"), QLatin1String("<br/>"));
    // Image side in pixels follows the height factor: 22 at 1.5 gives 33.
    const int side = int(22.0 * DPITools::getHScaleFactorDPI());
    QStringList tags;
    for (const char* picture : kBalloonPictures)
        tags << QStringLiteral("<img src=\"%1\" height=\"%2\" width=\"%2\" />")
                    .arg(QString::fromLatin1(picture))
                    .arg(side);
    // Twelve tags are built, but only the [icon1] and [icon12] markers are replaced, with the
    // first and last pictures.
    text.replace(QLatin1String("[icon1]"), tags.first());
    text.replace(QLatin1String("[icon12]"), tags.last());
}

PanelTitle* SessionInformationWidget::getWidgetTitle() {
    return m_frTitle;
}

QString SessionInformationWidget::getBalloonConfigItem() {
    return ConfigurationManager::BalloonTooltips::ITEM_SHOW_SESSION_INFO;
}

QString SessionInformationWidget::getTranslatedText() {
    QString text = tr(BALLOON_TEXT_SESSION_INFO);
    formatBalloonText(text);
    return text;
}

BalloonTooltip* SessionInformationWidget::getBalloon() {
    // Viewers get no balloon; updateParticipantList also hides one shown earlier.
    return SessionPanelsHost::flag(&SessionPanelsHost::isPresenterRole) ? balloon.data() : nullptr;
}

void SessionInformationWidget::retranslateBalloon() {
    setBalloon(new BalloonTooltip(getTranslatedText(), this, this));
}

void SessionInformationWidget::retranslate() {
    // The current ID and password texts are kept across retranslateForm and set bold again
    // afterwards.
    const QString id = m_lblSessionID->text();
    const QString password = m_lblPassword->text();
    retranslateForm();
    Tools::setBoldLabelText(m_lblSessionID, id);
    Tools::setBoldLabelText(m_lblPassword, password);
    // Tooltips are rebuilt from the raw mood and audio values each row stores, so they follow the
    // new language.
    for (int i = 0; i < m_lstParticipants->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_lstParticipants->topLevelItem(i);
        setEmotionStatus(row, row->data(ColMood, MoodRole).toInt());
        setAudioStatus(row, row->data(ColAudio, AudioRole).toInt());
    }
    retranslateMenu();
    retranslateInvitationMenu();
    retranslateBalloon();
    m_frTitle->setTitle(QObject::tr("Participant List"));
    // retranslateForm left these captions plain; they are made bold again here.
    Tools::setBoldLabelText(m_lblPresenter, m_lblPresenter->text());
    Tools::setBoldLabelText(m_lblControl, m_lblControl->text());
}

void SessionInformationWidget::onBtnClose() {
    if (m_panel)
        m_panel->hidePanel();
}

void SessionInformationWidget::changeEvent(QEvent* event) {
    // The base class handles the event first; only a language change retranslates.
    IPanelWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void SessionInformationWidget::resizeEvent(QResizeEvent* event) {
    IPanelWidget::resizeEvent(event);
    // The colour dialog closes when the form resizes while the panel is at full size, and on any
    // hide below.
    if (m_colorDialog && m_panel && m_panel->getFullSizeFlag())
        m_colorDialog->close();
}

void SessionInformationWidget::hideEvent(QHideEvent* event) {
    IPanelWidget::hideEvent(event);
    if (m_colorDialog)
        m_colorDialog->close();
}

// ---- Participant rows ----

QSharedPointer<ParticipantInfo>
SessionInformationWidget::participantOf(QTreeWidgetItem* row) const {
    // A null row gives an empty pointer, so callers only test the result.
    if (!row)
        return {};
    return row->data(ColName, ParticipantRole).value<QSharedPointer<ParticipantInfo>>();
}

int SessionInformationWidget::rowHeight() const {
    const double h = DPITools::getHScaleFactorDPI();
    // Factor 1 gives 21 + 0 = 21. Factor 1.5 gives 31 + 4 = 35, so rows grow a little more than
    // the factor.
    return int(21 * h) + int(8 * (h - 1));
}

QPixmap SessionInformationWidget::colorDot(const QColor& color) {
    QPixmap dot(10, 10);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    painter.setPen(Tools::modifyColor(color, -60));
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    // The pen's outline reaches one pixel past the rectangle's right and bottom edges: a 6 x 6
    // rectangle covers pixels 2 to 8.
    painter.drawEllipse(QRect(2, 2, 6, 6));
    return dot;
}

// Role and user features decide the combos' rights. Only the presenter or the organizer may use
// either combo, and only with more than one row.
void SessionInformationWidget::updateParticipantList() {
    SessionSettings* settings = SessionPanelsHost::settings();
    const bool switchRight = settings && settings->getUserFeatures()->isSwitchPresenterEnabled();
    const bool controlRight = settings && settings->getUserFeatures()->isRemoteControlEnabled();
    const bool organizer = SessionPanelsHost::flag(&SessionPanelsHost::isOrganizer);
    const bool presenter = SessionPanelsHost::flag(&SessionPanelsHost::isPresenterRole);

    if (presenter) {
        m_listTop = m_sessionPassword.isEmpty() ? m_listTopTwoRows : m_listTopFull;
        QString login = SessionPanelsHost::text(&SessionPanelsHost::sessionLoginAddress);
        if (login.isEmpty())
            login = SessionPanelsHost::text(&SessionPanelsHost::partnerBaseAddress);
        if (login.startsWith(QLatin1String("http://")))
            login.remove(0, 7);
        Tools::setBoldLabelText(m_lblLogin, login);
    } else {
        // Other roles get two rows when the viewing direction is 1 or 2, and one row otherwise.
        m_listTop = isViewInitialDirection() ? m_listTopTwoRows : m_listTopOneRow;
    }
    m_frameParticipantList->move(m_frameParticipantList->x(), m_listTop);
    updateGUI();
    // Viewers never get this panel's balloon: one shown while presenting leaves with the role.
    if (!presenter)
        hideBalloon();

    // The row count is taken before the resync, so the combos' first enabled state reflects the
    // old list. updateComboStates may revise it when a row is added.
    const int rows = m_lstParticipants->topLevelItemCount();
    const bool entitled = presenter || organizer;
    m_comboRemoteControl->setEnabled(entitled && controlRight && rows > 1);
    m_comboSwitchPresenter->setEnabled(entitled && switchRight && rows > 1);
    // The remote control combo and holder id are reset; rows that hold control set them again.
    m_comboRemoteControl->clear();
    m_remoteControlId = 0;

    // The list is collapsed to zero so that full is the form height without list rows.
    // currentHeight moves by the same amount, so going from 400 to 340 lowers it by 60.
    m_lstParticipants->setFixedHeight(0);
    const int full = m_frameParticipantList->y() + m_lstParticipants->y() + m_frameInvite->height();
    currentHeight += full - originalHeight;
    originalHeight = full;
    // The new height is applied at once only at full size and while not processing.
    if (m_panel && m_panel->getFullSizeFlag() && !m_panel->isProcessing())
        setFixedHeight(full);

    // Rows follow the model by id: each model entry's row is moved to its place or added, and
    // whatever is left over afterwards belongs to nobody in the model any more.
    ParticipantsManager& model = ParticipantsManager::participantsManager;
    ColorManager* colors =
        SessionPanelsHost::current().colorManager ? SessionPanelsHost::current().colorManager()
                                                  : nullptr;
    // Example: rows [A, B, C] and model [B, D]. B is found at 1 and moved to 0, giving [B, A, C].
    // D is added at the end and moved to 1, giving [B, D, A, C]. place ends at 2, so A and C are
    // deleted.
    int place = 0;
    for (int i = 0; i < model.getParticipantsCount(); ++i) {
        const QSharedPointer<ParticipantInfo> p = model.getParticipant(i);
        if (!p)
            continue;
        if (colors)
            colors->setParticipantColor(p->id, p->color);
        int found = -1;
        // The search starts at place because rows before it already match the model.
        for (int r = place; r < m_lstParticipants->topLevelItemCount(); ++r) {
            const QSharedPointer<ParticipantInfo> held = participantOf(m_lstParticipants->topLevelItem(r));
            if (held && held->id == p->id) {
                found = r;
                break;
            }
        }
        // Another record of that id (a participant who came back): its row is made afresh.
        if (found >= 0 && participantOf(m_lstParticipants->topLevelItem(found)) != p) {
            delete m_lstParticipants->takeTopLevelItem(found);
            found = -1;
        }
        if (found < 0) {
            onParticipantAdded(p);
            // onParticipantAdded appends, so the new row is last until it is moved.
            found = m_lstParticipants->topLevelItemCount() - 1;
        } else if (QTreeWidgetItem* row = m_lstParticipants->topLevelItem(found);
                   row->text(ColName) != p->name) {
            // The record was filled in where it stands: a presenter listed by his first screen
            // gets his name with the notice that follows it.
            row->setText(ColName, p->name);
        }
        if (found != place)
            m_lstParticipants->insertTopLevelItem(place, m_lstParticipants->takeTopLevelItem(found));
        ++place;
    }
    while (m_lstParticipants->topLevelItemCount() > place)
        delete m_lstParticipants->takeTopLevelItem(place);

    // With a single row there is nobody to control, so its mark is cleared.
    if (m_lstParticipants->topLevelItemCount() == 1) {
        m_lstParticipants->topLevelItem(0)->setIcon(ColRemote, QIcon());
        m_remoteControlId = 0;
    }
    const QSharedPointer<ParticipantInfo> holder = model.getParticipantRemoteControl();
    // Both combos show the presenter; the remote control combo shows the holder instead when one
    // exists.
    if (const QSharedPointer<ParticipantInfo> shown = getPresenterFromParticipantsList()) {
        m_comboSwitchPresenter->setEditText(shown->name);
        m_comboRemoteControl->setEditText(holder ? holder->name : shown->name);
    }
    // A holder heard of before these rows were made (a newcomer told who holds control) is
    // marked as one heard of afterwards.
    showRemoteControlMark(holder && m_lstParticipants->topLevelItemCount() > 1);
    resizeAfterUpdateParticipantList();
    updateParticipantsIcon();
    // Audio options are refreshed half a second after the list settles.
    QTimer::singleShot(500, this, &SessionInformationWidget::onUpdateAudioOptions);
}

void SessionInformationWidget::onParticipantAdded(QSharedPointer<ParticipantInfo> participant) {
    if (!participant)
        return;
    // The row is appended to the end; updateParticipantList moves it to its place.
    auto* row = new QTreeWidgetItem(m_lstParticipants);
    row->setIcon(ColColor, QIcon(colorDot(participant->color)));
    row->setText(ColName, participant->name);
    row->setData(ColName, ParticipantRole, QVariant::fromValue(participant));
    row->setIcon(ColMenu, m_comboButtonIcon);
    setEmotionStatus(row, participant->emotionStatus);
    setAudioStatus(row, participant->audioStatus);
    row->setIcon(ColRemote, QIcon());
    // A participant who already holds control sets the combo text and the holder id.
    if (participant->remoteControlStatus) {
        row->setIcon(ColRemote, m_remoteControlIcon);
        m_comboRemoteControl->setEditText(participant->name);
        m_remoteControlId = participant->id;
    }
    // The row height follows the height factor; a factor of 1 gives 21.
    row->setSizeHint(ColColor, QSize(width(), int(21 * DPITools::getHScaleFactorDPI())));
    // Both combos are refilled from fresh tray menus, then their rights are applied.
    updateComboSwitchPresenterItems();
    updateComboRemoteControlItems();
    updateComboStates();
    updateMenuItem(row);
}

void SessionInformationWidget::onParticipantRemoved(QSharedPointer<ParticipantInfo> participant) {
    if (!participant)
        return;
    const double h = DPITools::getHScaleFactorDPI();
    const double w = DPITools::getWScaleFactorDPI();
    // The count includes the row about to go. At a factor of 1 with five rows, uncapped is 108 and
    // cap is 213.
    const int n = m_lstParticipants->topLevelItemCount();
    const int one = int(21 * h);
    const int uncapped = rowHeight() * n + int(3 * h);
    const int cap = one * 10 + int(3 * h);
    int target = originalHeight;
    // If no row has that id, the target stays the same, but resizeGUIHeight still re-lays the
    // session rows.
    QTreeWidgetItem* gone = itemToRenameFound(participant->id);
    if (gone) {
        delete m_lstParticipants->takeTopLevelItem(m_lstParticipants->indexOfTopLevelItem(gone));
        // The list shrinks only when the remaining rows fit under the ten-row cap. With five rows
        // at a factor of 1, the list becomes 87 high and the form loses 21.
        if (cap > uncapped - one) {
            target = cap < uncapped ? target - one + int(8 * (h - 1)) * (n - 1) : target - one;
            const int listHeight = uncapped - one;
            m_lstParticipants->setGeometry(int(10 * w), int(120 * h), int(230 * w), listHeight);
            m_lstParticipants->setFixedHeight(listHeight);
        }
    }
    resizeGUIHeight(width(), target);
    updateComboSwitchPresenterItems();
    updateComboRemoteControlItems();
    updateComboStates();
}

void SessionInformationWidget::clearParticipantsList() {
    // An already empty list keeps its height.
    if (m_lstParticipants->topLevelItemCount() == 0)
        return;
    m_lstParticipants->clear();
    m_lstParticipants->setFixedHeight(0);
}

void SessionInformationWidget::setEmotionStatus(QTreeWidgetItem* row, int mood) {
    if (!row)
        return;
    // The raw value is stored for retranslate. A mood outside 1 to 9 clears the icon and tooltip.
    row->setData(ColMood, MoodRole, mood);
    const bool known = mood >= 1 && mood <= 9;
    row->setIcon(ColMood, known ? m_moodIcons[mood - 1] : QIcon());
    row->setToolTip(ColMood, known ? tr(kMoods[mood - 1].caption) : QString());
}

void SessionInformationWidget::setAudioStatus(QTreeWidgetItem* row, int state) {
    if (!row)
        return;
    row->setData(ColAudio, AudioRole, state);
    // Same as moods, with states 1 to 4: state 2 shows the muted picture and "Muted".
    const bool known = state >= 1 && state <= 4;
    row->setIcon(ColAudio, known ? m_audioIcons[state - 1] : QIcon());
    row->setToolTip(ColAudio, known ? tr(kAudio[state - 1].caption) : QString());
}

void SessionInformationWidget::displayEmotionStatus(const QString& text) {
    int id = 0;
    int value = 0;
    // Every row carrying that id is updated, not just the first.
    splitStatus(text, id, value);
    for (int i = 0; i < m_lstParticipants->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_lstParticipants->topLevelItem(i);
        const QSharedPointer<ParticipantInfo> p = participantOf(row);
        if (p && p->id == id)
            setEmotionStatus(row, value);
    }
}

void SessionInformationWidget::displayAudioStatus(const QString& text) {
    int id = 0;
    int value = 0;
    splitStatus(text, id, value);
    for (int i = 0; i < m_lstParticipants->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_lstParticipants->topLevelItem(i);
        const QSharedPointer<ParticipantInfo> p = participantOf(row);
        if (p && p->id == id)
            setAudioStatus(row, value);
    }
}

void SessionInformationWidget::displayRenamedParticipantName(int id, const QString& name) {
    for (int i = 0; i < m_lstParticipants->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_lstParticipants->topLevelItem(i);
        const QSharedPointer<ParticipantInfo> p = participantOf(row);
        if (!p)
            continue;
        // Tested on each row that has a record; setting the same text again changes nothing.
        if (id == m_remoteControlId)
            m_comboRemoteControl->setEditText(name);
        if (p->id != id)
            continue;
        // The row shares the participant record through the shared pointer, so the new name is on
        // the record itself.
        p->name = name;
        if (p->presenter) {
            m_comboSwitchPresenter->setEditText(name);
            // A holder id of 0 means the remote control combo shows the presenter, as
            // updateComboRemoteControlItems does when nobody holds control.
            if (SessionPanelsHost::number(&SessionPanelsHost::remoteControlHolderId) == 0)
                m_comboRemoteControl->setEditText(name);
        }
        if (p->remoteControlStatus)
            m_comboRemoteControl->setEditText(name);
        row->setText(ColName, name);
    }
}

void SessionInformationWidget::updateParticipantColor(int id, const QColor& color) {
    for (int i = 0; i < m_lstParticipants->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_lstParticipants->topLevelItem(i);
        const QSharedPointer<ParticipantInfo> p = participantOf(row);
        if (!p || p->id != id)
            continue;
        if (SessionPanelsHost::current().colorManager)
            if (ColorManager* colors = SessionPanelsHost::current().colorManager())
                colors->setParticipantColor(id, color);
        // The colour manager, the shared record and the row's dot all get the new colour.
        p->color = color;
        row->setIcon(ColColor, QIcon(colorDot(color)));
    }
}

void SessionInformationWidget::setRemoteControlIcon(int id, bool active) {
    // Switching off shows the presenter in the combo; the holder id is left as it was.
    if (active) {
        m_remoteControlId = id;
    } else if (const QSharedPointer<ParticipantInfo> presenter = getPresenterFromParticipantsList()) {
        m_comboRemoteControl->setEditText(presenter->name);
    }
    ParticipantsManager& model = ParticipantsManager::participantsManager;
    for (int i = 0; i < m_lstParticipants->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_lstParticipants->topLevelItem(i);
        const QSharedPointer<ParticipantInfo> p = participantOf(row);
        if (!p)
            continue;
        row->setIcon(ColRemote, QIcon());
        // Every listed participant is cleared in the model first, so at most the given id ends up
        // holding control.
        model.setRemoteControlStatusById(p->id, false);
        if (p->id != id)
            continue;
        model.setRemoteControlStatusById(id, active);
        if (active) {
            row->setIcon(ColRemote, m_remoteControlIcon);
            m_comboRemoteControl->setEditText(p->name);
        }
    }
    showRemoteControlMark(active);
}

void SessionInformationWidget::showRemoteControlMark(bool held) {
    m_lblImgRemoteCtrl->setPixmap(QPixmap(
        QString::fromLatin1(held ? kRemoteControlActivePicture : kRemoteControlPicture)));
}

// Asks the model, not the rows.
bool SessionInformationWidget::isRemoteControlActive() {
    return ParticipantsManager::participantsManager.getParticipantRemoteControl() != nullptr;
}

QSharedPointer<ParticipantInfo> SessionInformationWidget::getPresenterFromParticipantsList() const {
    // If more than one row is marked presenter, the last one wins; the remote control lookup below
    // works the same way.
    QSharedPointer<ParticipantInfo> found;
    for (int i = 0; i < m_lstParticipants->topLevelItemCount(); ++i)
        if (const auto p = participantOf(m_lstParticipants->topLevelItem(i)); p && p->presenter)
            found = p;
    return found;
}

QSharedPointer<ParticipantInfo>
SessionInformationWidget::getRCParticipantFromParticipantsList() const {
    QSharedPointer<ParticipantInfo> found;
    for (int i = 0; i < m_lstParticipants->topLevelItemCount(); ++i)
        if (const auto p = participantOf(m_lstParticipants->topLevelItem(i));
            p && p->remoteControlStatus)
            found = p;
    return found;
}

// Returns the first row with that id, or null when none has it.
QTreeWidgetItem* SessionInformationWidget::itemToRenameFound(int id) const {
    for (int i = 0; i < m_lstParticipants->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_lstParticipants->topLevelItem(i);
        if (const auto p = participantOf(row); p && p->id == id)
            return row;
    }
    return nullptr;
}

void SessionInformationWidget::resizeAfterUpdateParticipantList() {
    const double h = DPITools::getHScaleFactorDPI();
    const double w = DPITools::getWScaleFactorDPI();
    const int n = m_lstParticipants->topLevelItemCount();
    // At a factor of 1, three rows need 66 and fit at 10 across. Eleven need 234, which is over
    // the cap of 213, so the list keeps 213, scrolls, and spans 1 to 249.
    const int needed = rowHeight() * n + int(3 * h);
    const int cap = int(21 * h) * 10 + int(3 * h);
    int listHeight = needed;
    if (needed > cap) {
        // More than ten rows: the list keeps ten and scrolls, over the block's whole width.
        m_lstParticipants->setGeometry(int(1 * w), int(120 * h), int(248 * w), cap);
        listHeight = cap;
    } else {
        m_lstParticipants->setGeometry(int(10 * w), int(120 * h), int(230 * w), needed);
    }
    // originalHeight is the height without list rows here, as updateParticipantList set it;
    // non-presenters get 20 times the width factor less.
    int target = originalHeight + listHeight;
    if (!SessionPanelsHost::flag(&SessionPanelsHost::isPresenterRole))
        target -= int(20 * w);
    m_lstParticipants->setFixedHeight(listHeight);
    resizeGUIHeight(width(), target);
}

void SessionInformationWidget::resizeGUIHeight(int width, int height) {
    // d is the change from the last recorded height; currentHeight moves by the same d.
    const int d = height - originalHeight;
    originalHeight = height;
    currentHeight += d;
    // While the panel is processing, only a shrink is passed on to the main window. The form is
    // not resized and the rows are not re-laid.
    if (m_panel && m_panel->isProcessing()) {
        if (d < 0 && MainWindow::exists())
            MainWindow::Instance()->correctHeight(d);
        return;
    }
    // A rolled-up panel not at full size keeps its size; the recorded heights still change.
    if (!m_panel || m_panel->getFullSizeFlag() || !m_panel->isRolledUp())
        setFixedSize(width, height);
    // The session rows and list top are placed again for the new height.
    viewSessionPassword();
}

bool SessionInformationWidget::isViewInitialDirection() const {
    const int direction = SessionPanelsHost::number(&SessionPanelsHost::viewingDirection);
    return direction == 1 || direction == 2;
}

void SessionInformationWidget::updateGUI() {
    // Only non-viewers see the password value. The session ID row hides in auto-created sessions,
    // and the license strip is always hidden.
    m_lblPassword->setVisible(!SessionPanelsHost::flag(&SessionPanelsHost::isViewerRole));
    m_btnInfo->hide();
    const bool autoCreated =
        SessionPanelsHost::flag(&SessionPanelsHost::startedAsAutoCreatedSession);
    m_lblSession->setVisible(!autoCreated);
    m_lblSessionID->setVisible(!autoCreated);
    m_frLicense->hide();
    m_lblLicensee->setText(QString());
}

void SessionInformationWidget::onParticipantsListItemClicked(QTreeWidgetItem* item, int column) {
    if (!item)
        return;
    // Only the audio and menu columns react to clicks.
    if (column == ColAudio)
        executeAudioIconClick(item);
    else if (column == ColMenu)
        showParticipantMenu(item);
}

// ---- Own audio state and received commands ----

void SessionInformationWidget::onAudioMicrofoneUnmuted() {
    // Own audio states use the codes of the audio table: 1 unmuted, 2 muted, 3 speaking, 4
    // force-muted. The none handler below passes 0.
    audioStatusChange(SessionPanelsHost::own(), 1);
}

void SessionInformationWidget::onAudioMicrofoneMuted() {
    audioStatusChange(SessionPanelsHost::own(), 2);
}

void SessionInformationWidget::onAudioMicrofoneSpeaking() {
    audioStatusChange(SessionPanelsHost::own(), 3);
}

void SessionInformationWidget::onAudioMicrofoneNone() {
    audioStatusChange(SessionPanelsHost::own(), 0);
}

void SessionInformationWidget::onAudioMicrofoneBanned() {
    audioStatusChange(SessionPanelsHost::own(), 4);
}

void SessionInformationWidget::onAudioMicrofoneCommand(int status) {
    // Commands 1, 2 and 4 are passed to the controller; 5 also resets everyone's audio state half
    // a second later. Any other value is ignored.
    switch (status) {
    case 1:
        emit audioMicrofoneUnmute();
        break;
    case 2:
        emit audioMicrofoneMute();
        break;
    case 4:
        emit audioMicrofoneBan();
        break;
    case 5:
        emit audioForcedExit();
        QTimer::singleShot(500, this, &SessionInformationWidget::onAudioStatusResetforAll);
        break;
    default:
        break;
    }
}

// ---- Combos ----

void SessionInformationWidget::refillCombo(QCustomComboBox* combo, QMenu* menu,
                                           const QString& markPicture) {
    // The combo is emptied even when no menu is given.
    combo->clear();
    if (!menu)
        return;
    // The tray's actions stay the tray's: only the fresh menu goes.
    const std::unique_ptr<QMenu> owned(menu);
    const QList<QAction*> actions = menu->actions();
    bool checked = false;
    // Once any action is checked, every item gets an icon: the mark for checked ones and a blank
    // for the rest, so the texts stay aligned.
    for (QAction* action : actions)
        checked = checked || (action && action->isChecked());
    for (int i = 0; i < actions.size(); ++i) {
        QAction* action = actions.at(i);
        if (!action || action->text().isEmpty())
            continue;
        auto* item = new QListWidgetItem(action->text());
        // The position is the action's index among all actions, counting the skipped empty ones.
        item->setData(kItemPositionRole, i);
        if (action->data().isValid())
            item->setData(kItemParticipantRole, action->data().toInt());
        item->setData(kItemActionNameRole, action->objectName());
        if (checked)
            item->setIcon(QIcon(action->isChecked() ? markPicture
                                                    : QString::fromLatin1(kBlankPicture)));
        combo->addItem(item);
        combo->setItemEnabled(item, action->isEnabled());
    }
    // Enabled for more than one action. Every caller then runs updateComboStates, which sets the
    // final state.
    combo->setEnabled(actions.size() > 1);
}

void SessionInformationWidget::updateComboSwitchPresenterItems() {
    const SessionPanelsHost& host = SessionPanelsHost::current();
    refillCombo(m_comboSwitchPresenter, host.switchPresenterMenu ? host.switchPresenterMenu() : nullptr,
                QString::fromLatin1(kPresenterPicture));
    // Refilling wipes the edit text, so the presenter's name is put back.
    if (const QSharedPointer<ParticipantInfo> presenter = getPresenterFromParticipantsList())
        m_comboSwitchPresenter->setEditText(presenter->name);
}

void SessionInformationWidget::updateComboRemoteControlItems() {
    const SessionPanelsHost& host = SessionPanelsHost::current();
    refillCombo(m_comboRemoteControl, host.remoteControlMenu ? host.remoteControlMenu() : nullptr,
                QString::fromLatin1(kRemoteControlPicture));
    // Shows the holder, else the presenter, else nothing.
    QSharedPointer<ParticipantInfo> shown = getRCParticipantFromParticipantsList();
    if (!shown)
        shown = getPresenterFromParticipantsList();
    m_comboRemoteControl->setEditText(shown ? shown->name : QString());
}

void SessionInformationWidget::updateComboStates() {
    SessionSettings* settings = SessionPanelsHost::settings();
    const bool switchRight = settings && settings->getUserFeatures()->isSwitchPresenterEnabled();
    const bool controlRight = settings && settings->getUserFeatures()->isRemoteControlEnabled();
    const bool entitled = SessionPanelsHost::flag(&SessionPanelsHost::isPresenterRole) ||
                          SessionPanelsHost::flag(&SessionPanelsHost::isOrganizer);
    // Counts the model's participants, unlike updateParticipantList, which counts rows.
    const int count = ParticipantsManager::participantsManager.getParticipantsCount();
    m_comboRemoteControl->setEnabled(entitled && controlRight && count > 1);
    m_comboSwitchPresenter->setEnabled(entitled && switchRight && count > 1);
}

void SessionInformationWidget::onComboSwitchPresenterClicked() {
    updateComboSwitchPresenterItems();
    updateComboStates();
}

void SessionInformationWidget::onComboRemoteControlClicked() {
    updateComboRemoteControlItems();
    updateComboStates();
}

// An item with a participant id matches the action with the same id. Otherwise only the two named
// tray actions can match. Anything else gives null.
QAction* SessionInformationWidget::actionFor(QMenu* menu, QListWidgetItem* item) {
    const QVariant participant = item->data(kItemParticipantRole);
    const QString name = item->data(kItemActionNameRole).toString();
    for (QAction* action : menu->actions()) {
        if (!action)
            continue;
        if (participant.isValid()) {
            if (action->data().isValid() && action->data().toInt() == participant.toInt())
                return action;
        } else if ((name == QLatin1String(kCancelSwitchAction) ||
                    name == QLatin1String(kDisableControlAction)) &&
                   action->objectName() == name) {
            return action;
        }
    }
    return nullptr;
}

void SessionInformationWidget::chooseFrom(QMenu* menu, QListWidgetItem* item) {
    if (!menu)
        return;
    // The fresh menu is deleted when this returns, whether or not an action fired. A disabled
    // action is not triggered.
    const std::unique_ptr<QMenu> owned(menu);
    // Matched by whom the item stands for, never by its place: the list may have changed since
    // the pop-up opened.
    if (QAction* action = actionFor(menu, item))
        if (action->isEnabled())
            action->activate(QAction::Trigger);
}

void SessionInformationWidget::onComboSwitchPresenterItemClicked(QListWidgetItem* item) {
    if (!item)
        return;
    const SessionPanelsHost& host = SessionPanelsHost::current();
    chooseFrom(host.switchPresenterMenu ? host.switchPresenterMenu() : nullptr, item);
}

void SessionInformationWidget::onComboRemoteControlItemClicked(QListWidgetItem* item) {
    if (!item)
        return;
    const SessionPanelsHost& host = SessionPanelsHost::current();
    chooseFrom(host.remoteControlMenu ? host.remoteControlMenu() : nullptr, item);
}

void SessionInformationWidget::clearFields() {
    // Both combo texts are emptied and the remote control mark goes back to its idle picture.
    m_comboSwitchPresenter->setEditText(QString());
    m_comboRemoteControl->setEditText(QString());
    showRemoteControlMark(false);
}

void SessionInformationWidget::updateSwitchPresenterName() {
    // Cleared first so that no stale name remains when no row is the presenter.
    m_comboSwitchPresenter->setEditText(QString());
    if (const QSharedPointer<ParticipantInfo> presenter = getPresenterFromParticipantsList())
        m_comboSwitchPresenter->setEditText(presenter->name);
}
