/*
 * Provides a Qt panel for sending files to other participants, following the transfers that run,
 * and answering offers of incoming files. The user adds files with the Add button or by dropping
 * them on the files list, ticks recipients and presses Send, which hands the recipients' ids and
 * the files' absolute paths to the sendFilesTo service and empties the list. The send and receive
 * engines report back through queued signals, which keep one row per user in the transfers list.
 * Each row's progress percentages live in item data roles that TreeTransferItemDelegate paints as
 * four bars. Every added or removed row grows or shrinks the widget and reports the new height to
 * the main window's panel. The userID-to-row map is read and written only under
 * m_transferRowsMutex, and the constructor must build the form before it scales it.
 */
#include "filetransfer/ui/filetransferwidget.h"

#include "config/configurationmanager.h"
#include "filetransfer/ui/filetransferpanel.h"
#include "filetransfer/ui/filetransferrqdialog.h"
#include "model/participantsmanager.h"
#include "runtime/log.h"
#include "ui/shell/balloontooltip.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/panel.h"
#include "ui/shell/paneltitle.h"

#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <mutex>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

namespace {

// The form is laid out for a column of 250 pixels and fills the main window's column, so its
// horizontal measures follow the window's width.
double formWidthFactor() {
    // Horizontal DPI factor times the window's width over the form's width: with a factor of 1.5,
    // a window 300 wide and a form 250 wide, the result is 1.5 × 300 / 250 = 1.8.
    return DPITools::getWScaleFactorDPI() * MainWindow::WINDOW_WIDTH / FileTransferWidget::FORM_WIDTH;
}

// Only marks the text for translation under the "FileTransferWidget" context; getTranslatedText
// translates it with tr at run time, and formatBalloonText turns each [newline] marker into a line
// break.
const char* const BALLOON_TEXT_FILETRANSFER = QT_TRANSLATE_NOOP(
    "FileTransferWidget",
    "To transfer files to participants, click the \"Add\" button, select the file(s) you wish to "
    "transfer, select the recipient(s) and then click \"Send\".[newline][newline]");

// Reads the ParticipantInfo pointer stored in column 0 of a recipients or transfers row. A null
// row gives a null pointer, and so does a row whose data under that role holds something else,
// such as the path string of a files-list row.
QSharedPointer<ParticipantInfo> participantOf(const QTreeWidgetItem* row) {
    return row ? row->data(0, FileTransferWidget::ParticipantRole)
                     .value<QSharedPointer<ParticipantInfo>>()
               : QSharedPointer<ParticipantInfo>();
}

} // namespace

// ---- The bars ----

int TreeTransferItemDelegate::filledLength(int width, int percent) {
    // Zero or negative input draws nothing. Any positive percent draws at least one pixel, and
    // values over 100 are clamped to the full width: width 200 and 37% give 7400 / 100 = 74; width
    // 50 and 1% give 50, under 100, so 1; width 200 and 150% give 300, clamped to 200.
    if (percent <= 0 || width <= 0)
        return 0;
    // The product is taken in long long so that a large width times a large percent cannot
    // overflow int.
    const long long product = static_cast<long long>(width) * percent;
    if (product < 100)
        return 1;
    return static_cast<int>(std::min<long long>(product / 100, width));
}

// Lets the default delegate draw the cell first, then draws four thin bars over it from the
// progress roles of the row's column 1: current send, total send, current receive and total
// receive, from top to bottom.
void TreeTransferItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const int p34 = index.data(FileTransferWidget::SendCurrentRole).toInt();
    const int p35 = index.data(FileTransferWidget::SendTotalRole).toInt();
    const int p36 = index.data(FileTransferWidget::ReceiveCurrentRole).toInt();
    const int p37 = index.data(FileTransferWidget::ReceiveTotalRole).toInt();
    // The cell is inset by one pixel on each side. The 8 pixels taken from the height are the gaps
    // around the bars, and the rest is split into four bar heights q.
    const QRect r = option.rect.adjusted(1, 1, -1, -1);
    const int q = (r.height() - 8) / 4;
    const int w = r.width() - 4;
    // A cell too small to hold a bar of at least one pixel gets no bars at all.
    if (q <= 0 || w <= 0)
        return;
    const int left = r.left() + 2;
    // The two send bars are placed down from the top and the two receive bars up from the bottom.
    // For a 40-pixel inset rect at top 0 (bottom 39), q is 8 and the tops are 2, 11, 21 and 30.
    const int tops[4] = {r.top() + 2, r.top() + q + 3, r.bottom() - 2 * q - 2, r.bottom() - q - 1};
    const int percents[4] = {p34, p35, p36, p37};
    const bool sending[4] = {true, true, false, false};
    // Saves and restores the painter state so that the pen and opacity changes do not carry over
    // into other items this painter draws.
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setOpacity(1.0);
    for (int bar = 0; bar < 4; ++bar) {
        const int filled = filledLength(w, percents[bar]);
        // A light grey track behind the unfilled part shows only once that direction's total
        // percent is above zero. A direction not yet started therefore leaves its two bars blank.
        const bool grey = sending[bar] ? p35 > 0 : p37 > 0;
        if (grey && filled < w)
            painter->fillRect(QRect(left + filled, tops[bar], w - filled, q),
                              QColor(240, 240, 240));
        // Send bars fill green and receive bars red, from the left edge up to filledLength.
        if (filled > 0)
            painter->fillRect(QRect(left, tops[bar], filled, q),
                              sending[bar] ? QColor(0, 180, 0) : QColor(220, 0, 0));
    }
    painter->restore();
}

// ---- The files list ----

TransferTreeWidget::TransferTreeWidget(FileTransferWidget* owner) : QTreeWidget(owner), owner(owner) {}

namespace {
// Any URL that does not map to an existing regular local file fails the test, so directories and
// non-file URLs are rejected. An empty URL list passes.
bool onlyRegularFiles(const QMimeData* data) {
    for (const QUrl& url : data->urls())
        if (!QFileInfo(url.toLocalFile()).isFile())
            return false;
    return true;
}
} // namespace

// A drag is accepted only if every dropped item is a regular file. Accepting here is what lets the
// move and drop events reach this list at all.
void TransferTreeWidget::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls() && onlyRegularFiles(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

// Qt sends move events only after dragEnterEvent has accepted the drag, so accepting each one
// unconditionally does not let anything else through.
void TransferTreeWidget::dragMoveEvent(QDragMoveEvent* event) {
    event->acceptProposedAction();
}

void TransferTreeWidget::dragLeaveEvent(QDragLeaveEvent* event) {
    event->accept();
}

// Filters the URLs again and silently skips any that are not regular files. The remaining paths
// are passed with native separators, and addFilesToSend drops the ones already listed.
void TransferTreeWidget::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        const QFileInfo file(url.toLocalFile());
        if (file.isFile())
            paths << QDir::toNativeSeparators(file.absoluteFilePath());
    }
    if (owner && !paths.isEmpty())
        owner->addFilesToSend(paths);
}

// ---- The widget ----

FileTransferWidget::FileTransferWidget(Panel* panel, QWidget* parent,
                                       const FileTransferServices& services)
    : IPanelWidget(parent), m_panel(panel), services(services) {
    // Registering these types is what lets them travel as arguments of the queued connections
    // below, whose slots run on this widget's thread.
    qRegisterMetaType<QSharedPointer<ParticipantInfo>>("QSharedPointer<ParticipantInfo>");
    qRegisterMetaType<FileOffer>("FileOffer");
    // Order matters: setupForm creates the child widgets, setupObjectsWithScaleFactorDPI rescales
    // their form-unit geometry, and initControls, updateParticipantList and retranslate all use
    // those children.
    setupForm();
    setupObjectsWithScaleFactorDPI();
    initControls();
    updateParticipantList();
    // Both the add-files folder and the receive folder start at the user's files folder, or empty
    // if there is no userFilesDir service.
    const QString files = services.userFilesDir ? services.userFilesDir() : QString();
    m_addFilesFolder = files;
    m_receiveFolder = files;
    // The one-second timer drives onUpdateProgressTooltips, so the tooltips trail the painted bars
    // by up to a second.
    m_tooltipTimer.setInterval(1000);
    m_tooltipTimer.start();
    retranslate();
    // The engines may emit from other threads. Queued connections make every slot below run on
    // this widget's thread, one after another.
    if (FileReceive* receive = services.fileReceive ? services.fileReceive() : nullptr) {
        connect(receive, &FileReceive::fileRequest, this, &FileTransferWidget::onFileRequest,
                Qt::QueuedConnection);
        connect(receive, &FileReceive::receiveTransferStarted, this,
                &FileTransferWidget::onReceiveTransferStarted, Qt::QueuedConnection);
        connect(receive, &FileReceive::receivefilesCanceledForUser, this,
                &FileTransferWidget::onReceivefilesCanceledForUser, Qt::QueuedConnection);
        connect(receive, &FileReceive::receiveTransferCompleted, this,
                &FileTransferWidget::onReceiveTransferCompleted, Qt::QueuedConnection);
        connect(receive, &FileReceive::receiveTotalProgressUpdate, this,
                &FileTransferWidget::onReceiveTotalProgressUpdate, Qt::QueuedConnection);
    }
    if (FileSend* send = services.fileSend ? services.fileSend() : nullptr) {
        connect(send, &FileSend::sendFileDeclined, this, &FileTransferWidget::onSendFileDeclined,
                Qt::QueuedConnection);
        connect(send, &FileSend::sendTransferStarted, this,
                &FileTransferWidget::onSendTransferStarted, Qt::QueuedConnection);
        connect(send, &FileSend::sendFilesCanceledForUser, this,
                &FileTransferWidget::onSendFilesCanceledForUser, Qt::QueuedConnection);
        connect(send, &FileSend::sendTransferCompleted, this,
                &FileTransferWidget::onSendTransferCompleted, Qt::QueuedConnection);
        connect(send, &FileSend::sendTotalProgressUpdate, this,
                &FileTransferWidget::onSendTotalProgressUpdate, Qt::QueuedConnection);
    }
    connect(m_btnAdd, &QPushButton::clicked, this, &FileTransferWidget::onBtnAddFiles);
    connect(m_btnRemove, &QPushButton::clicked, this, &FileTransferWidget::onBtnRemoveFiles);
    connect(m_btnSend, &QPushButton::clicked, this, &FileTransferWidget::onBtnSendFiles);
    connect(m_btnCancel, &QPushButton::clicked, this, &FileTransferWidget::onBtnCancel);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &FileTransferWidget::onBtnClose);
    // The roll button is wired only when there is a panel, since its slot belongs to the panel.
    if (panel)
        connect(m_frTitle, &PanelTitle::btnRollPanel, panel, &Panel::onBtnRollPanel);
    connect(m_treeFiles, &QTreeWidget::itemSelectionChanged, this,
            &FileTransferWidget::onFilesSelectionChanged);
    connect(m_treeTransfers, &QTreeWidget::itemSelectionChanged, this,
            &FileTransferWidget::onTransfersSelectionChanged);
    connect(m_treeRecipients, &QTreeWidget::itemChanged, this,
            &FileTransferWidget::onRecipItemChanged);
    connect(&m_tooltipTimer, &QTimer::timeout, this, &FileTransferWidget::onUpdateProgressTooltips);
    // The widgetMade callback runs last, once the widget is fully built and connected.
    if (services.widgetMade)
        services.widgetMade(*this);
}

// Only the lookup map is cleared, under its lock. The rows themselves belong to m_treeTransfers,
// which Qt deletes with this widget.
FileTransferWidget::~FileTransferWidget() {
    std::lock_guard<std::mutex> hold(m_transferRowsMutex);
    m_transferRows.clear();
}

// Every geometry here is in unscaled form units, which setupObjectsWithScaleFactorDPI later
// multiplies by the DPI factors. Rows of the files list keep each file's absolute path under
// ParticipantRole.
void FileTransferWidget::setupForm() {
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FileTransferWidget"));
    resize(FORM_WIDTH, FORM_HEIGHT);
    m_treeFiles = new TransferTreeWidget(this);
    m_treeFiles->setObjectName(QStringLiteral("m_treeFiles"));
    m_treeFiles->setGeometry(10, 48, 230, 70);
    m_treeFiles->setContextMenuPolicy(Qt::NoContextMenu);
    m_treeFiles->setAcceptDrops(true);
    m_treeFiles->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_treeFiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_treeFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeFiles->setDropIndicatorShown(false);
    m_treeFiles->setDragEnabled(true);
    m_treeFiles->setDragDropMode(QAbstractItemView::DropOnly);
    m_treeFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_treeFiles->setRootIsDecorated(false);
    m_treeFiles->setExpandsOnDoubleClick(false);
    m_treeFiles->setColumnCount(1);
    m_treeFiles->setHeaderLabels({QStringLiteral("1")});
    m_treeFiles->header()->setVisible(false);
    m_treeFiles->header()->setDefaultSectionSize(50);
    m_treeFiles->header()->setMinimumSectionSize(25);
    m_lblFiles = new QLabel(this);
    m_lblFiles->setObjectName(QStringLiteral("m_lblFiles"));
    m_lblFiles->setGeometry(10, 30, 230, 16);
    m_lblFiles->setTextFormat(Qt::PlainText);
    m_btnAdd = new QPushButton(this);
    m_btnAdd->setObjectName(QStringLiteral("m_btnAdd"));
    m_btnAdd->setGeometry(10, 120, 100, 24);
    m_btnRemove = new QPushButton(this);
    m_btnRemove->setObjectName(QStringLiteral("m_btnRemove"));
    m_btnRemove->setGeometry(140, 120, 100, 24);
    m_btnRemove->setEnabled(false);
    m_lblRecipients = new QLabel(this);
    m_lblRecipients->setObjectName(QStringLiteral("m_lblRecipients"));
    m_lblRecipients->setGeometry(10, 148, 230, 16);
    m_lblRecipients->setTextFormat(Qt::PlainText);
    m_treeRecipients = new QTreeWidget(this);
    m_treeRecipients->setObjectName(QStringLiteral("m_treeRecipients"));
    m_treeRecipients->setGeometry(10, 167, 230, 40);
    m_treeRecipients->setFocusPolicy(Qt::WheelFocus);
    m_treeRecipients->setContextMenuPolicy(Qt::NoContextMenu);
    m_treeRecipients->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_treeRecipients->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeRecipients->setDropIndicatorShown(false);
    // Recipients are chosen by their check boxes, not by selection, so row selection is turned
    // off.
    m_treeRecipients->setSelectionMode(QAbstractItemView::NoSelection);
    m_treeRecipients->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_treeRecipients->setRootIsDecorated(false);
    m_treeRecipients->setExpandsOnDoubleClick(false);
    m_treeRecipients->setColumnCount(1);
    m_treeRecipients->setHeaderLabels({QStringLiteral("1")});
    m_treeRecipients->header()->setVisible(false);
    m_btnSend = new QPushButton(this);
    m_btnSend->setObjectName(QStringLiteral("m_btnSend"));
    m_btnSend->setGeometry(10, 210, 100, 24);
    m_btnSend->setEnabled(false);
    m_btnCancel = new QPushButton(this);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnCancel->setGeometry(140, 210, 100, 24);
    m_btnCancel->setEnabled(false);
    m_treeTransfers = new QTreeWidget(this);
    m_treeTransfers->setObjectName(QStringLiteral("m_treeTransfers"));
    // The transfers list starts one unit high; initControls collapses it to zero, and it grows by
    // one row height per transfer.
    m_treeTransfers->setGeometry(10, 238, 230, 1);
    m_treeTransfers->setMouseTracking(true);
    m_treeTransfers->setFrameShape(QFrame::NoFrame);
    m_treeTransfers->setFrameShadow(QFrame::Plain);
    m_treeTransfers->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_treeTransfers->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_treeTransfers->setAutoScroll(false);
    m_treeTransfers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeTransfers->setDropIndicatorShown(false);
    m_treeTransfers->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_treeTransfers->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_treeTransfers->setRootIsDecorated(false);
    m_treeTransfers->setItemsExpandable(false);
    m_treeTransfers->setExpandsOnDoubleClick(false);
    m_treeTransfers->setColumnCount(2);
    m_treeTransfers->setHeaderLabels({QStringLiteral("1"), QStringLiteral("2")});
    m_treeTransfers->header()->setVisible(false);
    m_treeTransfers->header()->setCascadingSectionResizes(false);
    m_treeTransfers->header()->setDefaultSectionSize(100);
    m_treeTransfers->header()->setMinimumSectionSize(25);
    m_treeTransfers->header()->setStretchLastSection(true);
    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);
    m_frTitle->setGeometry(0, 0, FORM_WIDTH, 23);
}

// Must run exactly once, right after setupForm, because it multiplies the current geometry; a
// second call would scale everything again. With wf 1.2 and hf 1.5, m_btnRemove at (140, 120, 100,
// 24) becomes (168, 180, 120, 36).
void FileTransferWidget::setupObjectsWithScaleFactorDPI() {
    const double wf = formWidthFactor();
    const double hf = DPITools::getHScaleFactorDPI();
    // Height reports stay off until showEvent sets m_shown.
    m_shown = false;
    const int h = int(FORM_HEIGHT * hf);
    // originalHeight starts at the scaled form height and then tracks the widget's intended height
    // as transfer rows come and go.
    originalHeight = h;
    // Taken before the title's height is scaled below, so it holds the unscaled title height.
    labelHeight = m_frTitle->height();
    setFixedHeight(h);
    setFixedWidth(int(FORM_WIDTH * wf));
    m_frTitle->setFixedWidth(int(m_frTitle->width() * wf));
    m_frTitle->setFixedHeight(int(m_frTitle->height() * hf));
    for (QWidget* child : {static_cast<QWidget*>(m_btnAdd), static_cast<QWidget*>(m_btnCancel),
                           static_cast<QWidget*>(m_btnRemove), static_cast<QWidget*>(m_btnSend),
                           static_cast<QWidget*>(m_lblFiles), static_cast<QWidget*>(m_lblRecipients),
                           static_cast<QWidget*>(m_treeFiles),
                           static_cast<QWidget*>(m_treeRecipients),
                           static_cast<QWidget*>(m_treeTransfers)}) {
        const QRect r = child->geometry();
        child->setGeometry(int(r.x() * wf), int(r.y() * hf), int(r.width() * wf),
                           int(r.height() * hf));
    }
}

void FileTransferWidget::initControls() {
    // A zero height makes the empty transfers list take no room. The bar delegate covers column 1
    // only and is parented to this widget, which deletes it.
    m_treeTransfers->setFixedHeight(0);
    m_treeTransfers->setItemDelegateForColumn(1, new TreeTransferItemDelegate(this));
}

// Gives the name column 70% of the list width minus 2 pixels and the bars column the rest: a width
// of 230 splits into 159 and 71.
void FileTransferWidget::updateTreeTransfersHeader() {
    const int w = m_treeTransfers->width();
    const int first = w * 70 / 100 - 2;
    m_treeTransfers->setColumnWidth(0, first);
    m_treeTransfers->setColumnWidth(1, w - first);
}

PanelTitle* FileTransferWidget::getWidgetTitle() {
    return m_frTitle;
}

QString FileTransferWidget::getBalloonConfigItem() {
    return ConfigurationManager::BalloonTooltips::ITEM_SHOW_FILE_TRANSFER;
}

QString FileTransferWidget::getTranslatedText() {
    QString text = tr(BALLOON_TEXT_FILETRANSFER);
    return formatBalloonText(text);
}

// Changes the argument in place and also returns it.
QString FileTransferWidget::formatBalloonText(QString& text) {
    text.replace(QStringLiteral("[newline]"), QStringLiteral("<br/>"));
    return text;
}

// Runs from the constructor and on each language change. Each call replaces the balloon with a new
// BalloonTooltip built from the freshly translated text.
void FileTransferWidget::retranslate() {
    setWindowTitle(QString());
    m_lblFiles->setText(tr("Files"));
    m_btnAdd->setText(tr("Add"));
    m_btnRemove->setText(tr("Remove"));
    m_lblRecipients->setText(tr("Recipients"));
    m_btnSend->setText(tr("Send"));
    m_btnCancel->setText(tr("Cancel"));
    retranslateBalloon();
    m_frTitle->setTitle(tr("File Transfer"));
}

void FileTransferWidget::retranslateBalloon() {
    setBalloon(new BalloonTooltip(getTranslatedText(), this, this));
}

void FileTransferWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void FileTransferWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_shown = true;
}

void FileTransferWidget::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_shown = false;
}

// Does nothing when no notify service was given.
void FileTransferWidget::notify(const QString& text) {
    if (services.notify)
        services.notify(text);
}

// False when there is no panel, or while the panel is busy or rolled up. Callers resize the widget
// only when this holds or when there is no panel at all.
bool FileTransferWidget::panelSettled() const {
    return m_panel && !m_panel->isProcessing() && !m_panel->isRolledUp();
}

// Reports only while the widget is shown, it has a panel and the main window exists, and passes
// the main window's panel that has this panel's ID.
void FileTransferWidget::reportHeight(int oldHeight, int newHeight) {
    if (m_shown && m_panel && MainWindow::exists())
        reportHeightChange(MainWindow::Instance()->getPanel(m_panel->getID()), oldHeight,
                           newHeight);
}

// ---- Recipients ----

void FileTransferWidget::updateParticipantList() {
    // Rebuilds the list from scratch and leaves out the user's own id, which is 0 when there is no
    // ownId service.
    m_treeRecipients->clear();
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    const int own = services.ownId ? services.ownId() : 0;
    for (int i = 0; i < list.getParticipantsCount(); ++i) {
        const QSharedPointer<ParticipantInfo> participant = list.getParticipant(i);
        if (participant && participant->id != own)
            onParticipantAdded(participant);
    }
    // Recomputes all three buttons, so Send ends up depending on listed files and ticked
    // recipients.
    enableDisableControls();
}

// Participants who can take files start ticked. The others are shown unticked and without the
// user-checkable flag, so they cannot be picked and never reach getSelectedRecipients.
void FileTransferWidget::onParticipantAdded(QSharedPointer<ParticipantInfo> participant) {
    const int own = services.ownId ? services.ownId() : 0;
    if (!participant || participant->id == own)
        return;
    auto* row = new QTreeWidgetItem;
    row->setText(0, participant->name);
    row->setData(0, ParticipantRole, QVariant::fromValue(participant));
    if (participant->canFileTransfer) {
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, Qt::Checked);
    } else {
        row->setFlags(row->flags() & ~Qt::ItemIsUserCheckable);
        row->setCheckState(0, Qt::Unchecked);
    }
    m_treeRecipients->addTopLevelItem(row);
    if (participant->canFileTransfer)
        m_btnSend->setEnabled(true);
}

void FileTransferWidget::onParticipantRemoved(QSharedPointer<ParticipantInfo> participant) {
    if (!participant)
        return;
    // Forgets any always-apply folder kept for this sender. Only the first recipients row with the
    // same id is removed, and transfer rows are left alone.
    m_alwaysApplyFolders.remove(participant->id);
    for (int i = 0; i < m_treeRecipients->topLevelItemCount(); ++i) {
        const QSharedPointer<ParticipantInfo> listed = participantOf(m_treeRecipients->topLevelItem(i));
        if (listed && listed->id == participant->id) {
            delete m_treeRecipients->takeTopLevelItem(i);
            break;
        }
    }
    enableDisableControls();
}

// Matches on the displayed name, not on the id, and renames only the first match in each list. In
// the transfers list column 0 holds the name.
void FileTransferWidget::renameParticipant(const QString& oldName, const QString& newName) {
    for (QTreeWidget* list : {m_treeRecipients, m_treeTransfers})
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == oldName) {
                list->topLevelItem(i)->setText(0, newName);
                break;
            }
}

// Returns the ticked recipients in list order. Rows without participant data are skipped.
QList<QSharedPointer<ParticipantInfo>> FileTransferWidget::getSelectedRecipients() const {
    QList<QSharedPointer<ParticipantInfo>> chosen;
    for (int i = 0; i < m_treeRecipients->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = m_treeRecipients->topLevelItem(i);
        const QSharedPointer<ParticipantInfo> participant = participantOf(row);
        if (participant && row->checkState(0) == Qt::Checked)
            chosen << participant;
    }
    return chosen;
}

// ---- Files ----

void FileTransferWidget::onBtnAddFiles() {
    // Opens in the folder of the last added file and uses Qt's own dialog rather than the
    // platform's.
    const QStringList chosen = MessagePrompt::chooseFiles(
        this, tr("Select files"), m_addFilesFolder, tr("All Files (*)"),
        QFileDialog::DontUseNativeDialog);
    if (!chosen.isEmpty())
        addFilesToSend(chosen);
}

// Each row shows the file name, carries the native-separator path as its tooltip and keeps the
// absolute path under ParticipantRole, which onBtnSendFiles and isTreeViewContainFile read back.
void FileTransferWidget::addFilesToSend(const QStringList& paths) {
    const QStringList unique = getUniqueFileList(paths);
    if (unique.isEmpty())
        return;
    for (const QString& path : unique) {
        const QFileInfo file(path);
        auto* row = new QTreeWidgetItem;
        row->setText(0, file.fileName());
        row->setToolTip(0, QDir::toNativeSeparators(file.absoluteFilePath()));
        row->setData(0, ParticipantRole, file.absoluteFilePath());
        m_treeFiles->addTopLevelItem(row);
    }
    m_btnRemove->setEnabled(true);
    // The next Add dialog opens in the folder of the last file added.
    m_addFilesFolder = QFileInfo(unique.last()).absolutePath();
    enableDisableControls();
}

// Compares only against rows already listed, so when the list is empty every path is returned
// unchanged, and a path repeated within paths itself is kept each time.
QStringList FileTransferWidget::getUniqueFileList(const QStringList& paths) {
    if (paths.isEmpty() || m_treeFiles->topLevelItemCount() == 0)
        return paths;
    QStringList unique;
    for (const QString& path : paths)
        if (!isTreeViewContainFile(path))
            unique << path;
    return unique;
}

// Exact, case-sensitive string comparison of absolute paths.
bool FileTransferWidget::isTreeViewContainFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    for (int i = 0; i < m_treeFiles->topLevelItemCount(); ++i)
        if (m_treeFiles->topLevelItem(i)->data(0, ParticipantRole).toString() == absolute)
            return true;
    return false;
}

void FileTransferWidget::onBtnRemoveFiles() {
    // Deleting a QTreeWidgetItem also removes it from its tree, so this drops the selected rows
    // from the list.
    qDeleteAll(m_treeFiles->selectedItems());
    enableDisableControls();
}

// ---- Enabling ----

void FileTransferWidget::enableDisableControls() {
    // Remove follows whether any file is listed, not the selection. onFilesSelectionChanged
    // applies the selection rule instead, so the two can disagree until the next call.
    m_btnRemove->setEnabled(m_treeFiles->topLevelItemCount() > 0);
    // Cancel needs a transfer row and a current index in that list.
    m_btnCancel->setEnabled(m_treeTransfers->topLevelItemCount() > 0 &&
                            m_treeTransfers->currentIndex().row() >= 0);
    m_btnSend->setEnabled(m_treeFiles->topLevelItemCount() > 0 &&
                          m_treeRecipients->topLevelItemCount() > 0 &&
                          !getSelectedRecipients().isEmpty());
}

void FileTransferWidget::onFilesSelectionChanged() {
    m_btnRemove->setEnabled(!m_treeFiles->selectedItems().isEmpty());
}

void FileTransferWidget::onTransfersSelectionChanged() {
    m_btnCancel->setEnabled(!m_treeTransfers->selectedItems().isEmpty());
}

void FileTransferWidget::onRecipItemChanged(QTreeWidgetItem* item, int column) {
    if (item && column == 0)
        enableDisableControls();
}

// ---- Sending ----

void FileTransferWidget::onBtnSendFiles() {
    // Collects the ticked recipients' ids and the absolute paths of all listed files, whether or
    // not they are selected.
    Array<int, int> users;
    for (const QSharedPointer<ParticipantInfo>& participant : getSelectedRecipients())
        users.append(participant->id);
    Array<QString, int> files;
    for (int i = 0; i < m_treeFiles->topLevelItemCount(); ++i)
        files.append(m_treeFiles->topLevelItem(i)->data(0, ParticipantRole).toString());
    // The files list is emptied before the send service is called, so a new batch can be put
    // together at once.
    m_treeFiles->clear();
    m_btnRemove->setEnabled(false);
    enableDisableControls();
    // A new offer may be refused again, so earlier refusals are forgotten and will be notified
    // afresh.
    m_declinedNotified.clear();
    if (services.sendFilesTo)
        services.sendFilesTo(users, files);
}

// ---- Transfer rows ----

void FileTransferWidget::addUserToTransferList(int userID, int kind) {
    const QSharedPointer<ParticipantInfo> participant =
        ParticipantsManager::participantsManager.getParticipantById(userID);
    if (!participant)
        return;
    {
        std::lock_guard<std::mutex> hold(m_transferRowsMutex);
        // If the user already has a row, only the direction flag is set; its height and progress
        // stay as they are.
        if (QTreeWidgetItem* row = m_transferRows.value(userID)) {
            row->setData(0, kind, true);
            return;
        }
    }
    // Heights are read before the row is added so that both can grow by exactly the new row's
    // height.
    const int oldListHeight = m_treeTransfers->height();
    const int oldWidgetHeight = height();
    updateTreeTransfersHeader();
    auto* row = new QTreeWidgetItem;
    // A size hint without a width would be ignored as invalid, and the row would keep the
    // font's height.
    row->setSizeHint(0, QSize(std::max(0, row->sizeHint(0).width()), ROW_HEIGHT));
    row->setText(0, participant->name);
    row->setData(0, IdRole, userID);
    row->setData(0, ReceivingRole, kind == ReceivingRole);
    row->setData(0, SendingRole, kind == SendingRole);
    row->setData(0, ParticipantRole, QVariant::fromValue(participant));
    // Progress starts at zero, so the row shows no bars and no grey track until its first update.
    for (int role : {SendCurrentRole, SendTotalRole, ReceiveCurrentRole, ReceiveTotalRole})
        row->setData(1, role, 0);
    row->setBackground(0, Qt::white);
    row->setForeground(0, QBrush(Qt::black));
    row->setBackground(1, Qt::white);
    m_treeTransfers->addTopLevelItem(row);
    {
        std::lock_guard<std::mutex> hold(m_transferRowsMutex);
        // The map lets progressUpdate and removeUserFromTransferList find the row by user id.
        m_transferRows.insert(userID, row);
    }
    // The row's laid-out height is used where there is one; a list not yet laid out gives an empty
    // rect, and ROW_HEIGHT stands in.
    int h = m_treeTransfers->visualItemRect(row).height();
    if (h <= 0)
        h = ROW_HEIGHT;
    originalHeight += h;
    m_treeTransfers->setFixedHeight(oldListHeight + h);
    m_treeTransfers->show();
    // The widget itself is resized only while the panel is settled or when there is no panel; the
    // list and originalHeight grow either way.
    if (panelSettled() || !m_panel)
        setFixedSize(width(), oldWidgetHeight + h);
    // m_shown is forced on so that reportHeight sends the change even if showEvent has not come
    // yet.
    if (panelSettled() && m_panel->isVisible()) {
        m_shown = true;
        reportHeight(oldListHeight, oldListHeight + h);
    }
}

// Clears this direction's flag. The row stays while the other direction is still flagged: if a
// user is both sending and receiving, the first completion keeps the row and the second removes
// it. An unknown user is ignored.
void FileTransferWidget::removeUserFromTransferList(int userID, int kind) {
    const int oldListHeight = m_treeTransfers->height();
    QTreeWidgetItem* row = nullptr;
    {
        std::lock_guard<std::mutex> hold(m_transferRowsMutex);
        row = m_transferRows.value(userID);
        if (!row)
            return;
        row->setData(0, kind, false);
        // The other kind still runs: its progress keeps its row.
        const int other = kind == ReceivingRole ? SendingRole : ReceivingRole;
        if (row->data(0, other).toBool())
            return;
        m_transferRows.remove(userID);
    }
    // Measured before the row is deleted, with ROW_HEIGHT as fallback, so the shrink matches what
    // addUserToTransferList added.
    int h = m_treeTransfers->visualItemRect(row).height();
    if (h <= 0)
        h = ROW_HEIGHT;
    originalHeight -= h;
    delete m_treeTransfers->takeTopLevelItem(m_treeTransfers->indexOfTopLevelItem(row));
    // An empty list is hidden as well as collapsed to zero height.
    if (m_treeTransfers->topLevelItemCount() == 0)
        m_treeTransfers->hide();
    const int newListHeight = std::max(0, oldListHeight - h);
    m_treeTransfers->setFixedHeight(newListHeight);
    if (panelSettled() || !m_panel)
        setFixedSize(width(), originalHeight);
    reportHeight(oldListHeight, newListHeight);
    enableDisableControls();
}

// Looks at the first row with this id and returns its receiving flag. haveSending does the same
// for the sending flag. Both return false when the user has no row.
bool FileTransferWidget::haveReceiving(int userID) const {
    for (int i = 0; i < m_treeTransfers->topLevelItemCount(); ++i)
        if (m_treeTransfers->topLevelItem(i)->data(0, IdRole).toInt() == userID)
            return m_treeTransfers->topLevelItem(i)->data(0, ReceivingRole).toBool();
    return false;
}

bool FileTransferWidget::haveSending(int userID) const {
    for (int i = 0; i < m_treeTransfers->topLevelItemCount(); ++i)
        if (m_treeTransfers->topLevelItem(i)->data(0, IdRole).toInt() == userID)
            return m_treeTransfers->topLevelItem(i)->data(0, SendingRole).toBool();
    return false;
}

// Ids of the selected rows, in selection order.
QList<int> FileTransferWidget::getSelectedTransfersIDs() const {
    QList<int> ids;
    for (const QTreeWidgetItem* row : m_treeTransfers->selectedItems())
        ids << row->data(0, IdRole).toInt();
    return ids;
}

void FileTransferWidget::onReceiveTransferStarted(int userID) {
    addUserToTransferList(userID, ReceivingRole);
}

void FileTransferWidget::onSendTransferStarted(int userID) {
    addUserToTransferList(userID, SendingRole);
}

void FileTransferWidget::onReceiveTransferCompleted(int userID) {
    removeUserFromTransferList(userID, ReceivingRole);
    notify(tr("Receiving files completed."));
}

void FileTransferWidget::onReceivefilesCanceledForUser(int userID) {
    removeUserFromTransferList(userID, ReceivingRole);
    notify(tr("Receiving files canceled."));
}

void FileTransferWidget::onSendTransferCompleted(int userID) {
    removeUserFromTransferList(userID, SendingRole);
    notify(tr("Sending files completed."));
}

void FileTransferWidget::onSendFilesCanceledForUser(int userID) {
    removeUserFromTransferList(userID, SendingRole);
    notify(tr("Sending files canceled."));
}

void FileTransferWidget::onSendFileDeclined(QString screenName) {
    // A refusal comes once per file of the offer: the user hears of it once.
    if (m_declinedNotified.contains(screenName))
        return;
    // The set is keyed by screen name and emptied each time Send is pressed.
    m_declinedNotified.insert(screenName);
    notify(tr("%1 declined the files.").arg(screenName));
}

// Stores the file name and the two percents in column 1 under the given roles, where the delegate
// and the tooltip timer read them. An unknown user is ignored, and an update equal to what is
// stored changes nothing and asks for no repaint.
void FileTransferWidget::progressUpdate(int userID, const QString& file, int current, int total,
                                        int fileRole, int currentRole, int totalRole) {
    std::lock_guard<std::mutex> hold(m_transferRowsMutex);
    QTreeWidgetItem* row = m_transferRows.value(userID);
    if (!row)
        return;
    if (row->data(1, currentRole).toInt() == current && row->data(1, fileRole).toString() == file &&
        row->data(1, totalRole).toInt() == total)
        return;
    row->setData(1, fileRole, file);
    row->setData(1, currentRole, current);
    row->setData(1, totalRole, total);
    ++m_repaints;
    // Schedules a repaint of the whole viewport so that the delegate redraws the bars from the new
    // values.
    m_treeTransfers->viewport()->update();
}

// Of the engine's figures, only the current file name and the current and total percents are used;
// the unnamed ints are dropped.
void FileTransferWidget::onReceiveTotalProgressUpdate(int userID, int, QString currentFilename,
                                                      int, int totalProgressPercent,
                                                      int currentProgressPercent) {
    progressUpdate(userID, currentFilename, currentProgressPercent, totalProgressPercent,
                   ReceiveFileRole, ReceiveCurrentRole, ReceiveTotalRole);
}

void FileTransferWidget::onSendTotalProgressUpdate(int userID, int, QString currentFilename, int,
                                                   int totalProgressPercent,
                                                   int currentProgressPercent) {
    progressUpdate(userID, currentFilename, currentProgressPercent, totalProgressPercent,
                   SendFileRole, SendCurrentRole, SendTotalRole);
}

// Runs every second and rebuilds each row's tooltip for both columns. Sending "a.txt" at 40% of
// the file and 10% overall gives "Sending file: a.txt  40%\nTotal progress: 10%"; a receive part
// follows after a blank line. A row with no file names yet gets an empty tooltip.
void FileTransferWidget::onUpdateProgressTooltips() {
    for (int i = 0; i < m_treeTransfers->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_treeTransfers->topLevelItem(i);
        const QString sending = row->data(1, SendFileRole).toString();
        const QString receiving = row->data(1, ReceiveFileRole).toString();
        QString text;
        if (!sending.isEmpty())
            text = tr("Sending file: %1  %2%\nTotal progress: %3%")
                       .arg(sending)
                       .arg(row->data(1, SendCurrentRole).toInt())
                       .arg(row->data(1, SendTotalRole).toInt());
        if (!receiving.isEmpty()) {
            if (!sending.isEmpty())
                text += QStringLiteral("\n\n");
            text += tr("Receiving file: %1 %2%\nTotal progress: %3%")
                        .arg(receiving)
                        .arg(row->data(1, ReceiveCurrentRole).toInt())
                        .arg(row->data(1, ReceiveTotalRole).toInt());
        }
        row->setToolTip(0, text);
        row->setToolTip(1, text);
    }
}

// ---- Cancelling ----

void FileTransferWidget::onBtnCancel() {
    // With no current row the call cancels every transfer, through the -1 case of
    // cancelFileTransfer.
    QTreeWidgetItem* current = m_treeTransfers->currentItem();
    if (!current) {
        cancelFileTransfer(-1);
        return;
    }
    // A current row without participant data cancels nothing.
    if (const QSharedPointer<ParticipantInfo> participant = participantOf(current))
        cancelFileTransfer(participant->id);
}

void FileTransferWidget::cancelFileTransfer(int userID) {
    // -1 means every transfer. For one user, the service is told first, then both directions are
    // cleared, which removes the row whichever flags were set.
    if (userID != -1) {
        if (services.cancelUserTransfers)
            services.cancelUserTransfers(userID);
        removeUserFromTransferList(userID, SendingRole);
        removeUserFromTransferList(userID, ReceivingRole);
        enableDisableControls();
        return;
    }
    // Cancelling everything removes every row, adding up their heights (with ROW_HEIGHT as
    // fallback) so that the list and originalHeight shrink by the total: three rows of 20 in a
    // 60-pixel list leave 0.
    const int oldListHeight = m_treeTransfers->height();
    if (services.cancelAllTransfers)
        services.cancelAllTransfers();
    int listHeight = oldListHeight;
    while (m_treeTransfers->topLevelItemCount() > 0) {
        QTreeWidgetItem* row = m_treeTransfers->topLevelItem(0);
        int h = m_treeTransfers->visualItemRect(row).height();
        if (h <= 0)
            h = ROW_HEIGHT;
        originalHeight -= h;
        listHeight = std::max(0, listHeight - h);
        {
            std::lock_guard<std::mutex> hold(m_transferRowsMutex);
            m_transferRows.remove(row->data(0, IdRole).toInt());
        }
        delete m_treeTransfers->takeTopLevelItem(0);
    }
    {
        std::lock_guard<std::mutex> hold(m_transferRowsMutex);
        // Any map entries not matched by a row are dropped too.
        m_transferRows.clear();
    }
    m_treeTransfers->hide();
    m_treeTransfers->setFixedHeight(listHeight);
    if (panelSettled() || !m_panel)
        setFixedSize(width(), originalHeight);
    reportHeight(oldListHeight, listHeight);
    // Cancelling everything also discards the files waiting to be sent.
    m_treeFiles->clear();
    enableDisableControls();
}

// ---- Offers ----

void FileTransferWidget::onFileRequest(int senderID, FileOffer files) {
    // A null offer is ignored.
    if (!files)
        return;
    // The session thread passed the offer on the sender's right alone; the features are the
    // session settings', which only this thread reads.
    if (!FileTransferPanel::isOffered(services)) {
        logInfo(QStringLiteral("FileTransferWidget: offer of %1 files from %2 not shown: file "
                               "transfer is not offered")
                    .arg(files->getCount())
                    .arg(senderID));
        return;
    }
    const QString own = services.ownScreenName ? services.ownScreenName() : QString();
    // m_alwaysApplyFolders holds a folder per sender id, chosen through the dialog's always-apply
    // box.
    const auto remembered = m_alwaysApplyFolders.constFind(senderID);
    // A remembered folder answers at once, unless the offer would replace files there: then the
    // user is asked, with that folder proposed.
    const bool clash = remembered != m_alwaysApplyFolders.constEnd() &&
                       FileTransferRqDialog::offerClashes(*files, *remembered);
    if (remembered != m_alwaysApplyFolders.constEnd() && !clash) {
        if (services.acceptFileTransfer)
            services.acceptFileTransfer(senderID, own, *remembered, *files, true);
        return;
    }
    // The dialog sits over the main window's central widget when there is one, otherwise over this
    // widget, and runs modally through MessagePrompt.
    QWidget* parent = MainWindow::exists() ? MainWindow::Instance()->centralWidget() : this;
    FileTransferRqDialog dialog(parent, services);
    dialog.initialise(senderID, files.data());
    // With a clash the remembered folder is proposed and always-apply comes pre-ticked; otherwise
    // the last receive folder is proposed.
    dialog.setDir(clash ? *remembered : m_receiveFolder);
    if (clash)
        dialog.m_chkAlwaysApply->setChecked(true);
    const int result = MessagePrompt::run(dialog);
    // The chosen folder gets native separators, and a '/' is appended unless the text already ends
    // with one.
    QString folder = QDir::toNativeSeparators(dialog.folder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // Kept as the next proposed folder even when the offer is declined.
    m_receiveFolder = folder;
    if (result == QDialog::Accepted) {
        // Ticking always-apply remembers the folder for this sender; unticking forgets any folder
        // kept for them.
        if (dialog.m_chkAlwaysApply->isChecked())
            m_alwaysApplyFolders.insert(senderID, folder);
        else
            m_alwaysApplyFolders.remove(senderID);
        if (services.acceptFileTransfer)
            services.acceptFileTransfer(senderID, own, folder, *files, true);
        return;
    }
    // The offering side forgets the offer and tells its user.
    if (services.acceptFileTransfer)
        services.acceptFileTransfer(senderID, own, folder, *files, false);
}

void FileTransferWidget::onBtnClose() {
    // Only hides the panel; transfers and listed files are left as they are.
    if (m_panel)
        m_panel->hidePanel();
}
