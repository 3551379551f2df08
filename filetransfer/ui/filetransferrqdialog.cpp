/*
 * Builds a fixed-layout dialog in units of a 362 by 260 form, scales every child's geometry by the
 * screen's DPI factors, and lists an offer's files with their sizes and total. The constructor
 * must run `setupForm` before the scaling step, which reads the geometries it set, and ends with
 * `retranslate`, which sets the texts. `initialise` stores the sender and the offer; `retranslate`
 * runs it again on a language change with the stored files. On Accept the folder field is read
 * back, a missing folder is created, and an existing one is checked for name clashes before the
 * dialog closes with its result.
 */
#include "filetransfer/ui/filetransferrqdialog.h"

#include "model/participantsmanager.h"
#include "session/sessioncommunicator.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/messageprompt.h"
#include "ui/shell/tools.h"

#include <QCheckBox>
#include <QCompleter>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

FileTransferRqDialog::FileTransferRqDialog(QWidget* parent, const FileTransferServices& services)
    : QDialog(parent), services(services) {
    setupForm();
    setupObjectsWithScaleFactorDPI();
    // The context-help button is removed and the dialog kept above other windows, keeping all
    // other flags.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) |
                   Qt::WindowStaysOnTopHint);
    // A missing `userFilesDir` entry leaves the folder and the field empty.
    setDir(services.userFilesDir ? services.userFilesDir() : QString());
    // The folder completion reads the file system on a thread of the model's own: it starts when
    // the user first types a folder, not for every offer answered without typing.
    connect(m_editLocation, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The completer is made on the first edit only; later edits find it set and return.
        if (m_editLocation->completer())
            return;
        auto* model = new QFileSystemModel(this);
        model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
        // An empty root path lets the model list from the top of the file system, with drives
        // included by the filter.
        model->setRootPath(QString());
        auto* completer = new QCompleter(model, this);
        m_editLocation->setCompleter(completer);
        // The completer was attached after this edit, so it is given the text typed so far and
        // opened at once instead of waiting for the next keystroke.
        completer->setCompletionPrefix(text);
        completer->complete();
    });
    const double w = DPITools::getWScaleFactorDPI();
    // Column widths scale with the width factor only: at 1.5 they become 375 and 75.
    m_treeFiles->setColumnWidth(0, int(250 * w));
    m_treeFiles->setColumnWidth(1, int(50 * w));
    connect(m_btnBrowse, &QPushButton::clicked, this, &FileTransferRqDialog::onBtnBrowse);
    connect(m_btnAccept, &QPushButton::clicked, this, &FileTransferRqDialog::onAccept);
    connect(m_btnDecline, &QPushButton::clicked, this, &FileTransferRqDialog::onReject);
    retranslate();
}

void FileTransferRqDialog::setupForm() {
    setObjectName(QStringLiteral("FileTransferRqDialog"));
    resize(FORM_WIDTH, FORM_HEIGHT);
    setProperty("class", QStringLiteral("whiteBackground dialog"));
    m_lblInfo = new QLabel(this);
    m_lblInfo->setObjectName(QStringLiteral("m_lblInfo"));
    m_lblInfo->setGeometry(10, 10, 340, 31);
    // Plain text, so a participant's name holding markup is shown as typed.
    m_lblInfo->setTextFormat(Qt::PlainText);
    m_lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblInfo->setTextInteractionFlags(Qt::NoTextInteraction);
    m_treeFiles = new QTreeWidget(this);
    m_treeFiles->setObjectName(QStringLiteral("m_treeFiles"));
    m_treeFiles->setGeometry(10, 50, 340, 111);
    m_treeFiles->setColumnCount(2);
    // Placeholder labels for the two columns (name, size); the header is hidden right after.
    m_treeFiles->setHeaderLabels({QStringLiteral("1"), QStringLiteral("2")});
    m_treeFiles->header()->setVisible(false);
    m_treeFiles->header()->setCascadingSectionResizes(false);
    m_treeFiles->setSelectionMode(QAbstractItemView::NoSelection);
    m_treeFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeFiles->setContextMenuPolicy(Qt::NoContextMenu);
    m_treeFiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_treeFiles->setRootIsDecorated(false);
    m_treeFiles->setItemsExpandable(false);
    m_treeFiles->setExpandsOnDoubleClick(false);
    m_treeFiles->setDropIndicatorShown(false);
    m_editLocation = new QCustomLineEdit(this);
    m_editLocation->setObjectName(QStringLiteral("m_editLocation"));
    m_editLocation->setGeometry(12, 167, 314, 21);
    m_btnBrowse = new QPushButton(this);
    m_btnBrowse->setObjectName(QStringLiteral("m_btnBrowse"));
    m_btnBrowse->setGeometry(329, 165, 24, 24);
    m_btnBrowse->setIcon(QIcon(QStringLiteral(":/images/decoration/folder.png")));
    m_btnBrowse->setAutoDefault(false);
    m_chkAlwaysApply = new QCheckBox(this);
    m_chkAlwaysApply->setObjectName(QStringLiteral("m_chkAlwaysApply"));
    m_chkAlwaysApply->setGeometry(10, 194, 340, 31);
    m_lblAlwaysApply = new QLabel(this);
    m_lblAlwaysApply->setObjectName(QStringLiteral("label"));
    m_lblAlwaysApply->setGeometry(30, 194, 340, 31);
    m_lblAlwaysApply->setWordWrap(true);
    // The caption is a label of its own so it wraps; a click on it still toggles the box.
    m_lblAlwaysApply->setBuddy(m_chkAlwaysApply);
    m_btnAccept = new QPushButton(this);
    m_btnAccept->setObjectName(QStringLiteral("m_btnAccept"));
    m_btnAccept->setGeometry(10, 230, 90, 24);
    // Enter accepts; Browse and Decline have auto-default off so focusing them does not move the
    // Enter target.
    m_btnAccept->setDefault(true);
    m_btnDecline = new QPushButton(this);
    m_btnDecline->setObjectName(QStringLiteral("m_btnDecline"));
    m_btnDecline->setGeometry(260, 230, 90, 24);
    m_btnDecline->setAutoDefault(false);
}

void FileTransferRqDialog::setupObjectsWithScaleFactorDPI() {
    const double w = DPITools::getWScaleFactorDPI();
    const double h = DPITools::getHScaleFactorDPI();
    // The size is fixed because the children sit at absolute positions. At a factor of 1.25 the
    // width becomes 452, with the fraction of 452.5 cut off.
    setFixedHeight(int(FORM_HEIGHT * h));
    setFixedWidth(int(FORM_WIDTH * w));
    for (QWidget* child : {static_cast<QWidget*>(m_lblInfo), static_cast<QWidget*>(m_treeFiles),
                           static_cast<QWidget*>(m_editLocation), static_cast<QWidget*>(m_btnBrowse),
                           static_cast<QWidget*>(m_chkAlwaysApply),
                           static_cast<QWidget*>(m_lblAlwaysApply),
                           static_cast<QWidget*>(m_btnAccept), static_cast<QWidget*>(m_btnDecline)}) {
        const QRect r = child->geometry();
        // Each edge is multiplied and truncated: x 10 at 1.25 becomes 12.
        child->setGeometry(int(r.x() * w), int(r.y() * h), int(r.width() * w),
                           int(r.height() * h));
    }
}

void FileTransferRqDialog::retranslate() {
    setWindowTitle(tr("File Transfer"));
    m_btnAccept->setText(tr("Accept"));
    m_btnDecline->setText(tr("Decline"));
    m_lblAlwaysApply->setText(tr("Always apply to files transferred by this user"));
    // Only with an offer shown is the text rebuilt; the constructor's call, with no user and no
    // files, skips it. The null offer keeps the stored files.
    if (offeringUser != 0 || files.getCount() > 0)
        initialise(offeringUser, nullptr);
}

void FileTransferRqDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void FileTransferRqDialog::initialise(int userID, const Array<FileRequestInfo, int>* offer) {
    offeringUser = userID;
    const QSharedPointer<ParticipantInfo> participant =
        ParticipantsManager::participantsManager.getParticipantById(userID);
    // A sender that left before the dialog opened is still named, by its id.
    const QString sender = participant ? participant->name : QString::number(userID);
    // A null offer keeps the files already stored; the list is still rebuilt from them.
    if (offer)
        files = *offer;
    m_treeFiles->clear();
    unsigned long long total = 0;
    for (int i = 0; i < files.getCount(); ++i) {
        const FileRequestInfo& file = files.items[i];
        // A size of zero or below counts as 0: sizes 1000 and -5 show 1000 in total.
        const unsigned long long size = file.size > 0 ? static_cast<unsigned long long>(file.size) : 0;
        auto* row = new QTreeWidgetItem(m_treeFiles);
        row->setText(0, file.name);
        row->setText(1, Tools::bytes2MBytes(size, false));
        total += size;
    }
    m_lblInfo->setText(tr("%1 wants to transfer %2 file(s) to your computer.\nThe total size of "
                          "all files is %3")
                           .arg(sender)
                           .arg(files.getCount())
                           .arg(Tools::bytes2MBytes(total, false)));
    // Focus goes to Accept so Enter answers the offer at once.
    m_btnAccept->setFocus();
}

// `folder` keeps the path as given while the field shows native separators; `onAccept` converts
// the field back.
void FileTransferRqDialog::setDir(const QString& path) {
    folder = path;
    m_editLocation->setText(QDir::toNativeSeparators(path));
}

void FileTransferRqDialog::onBtnBrowse() {
    const QString chosen = MessagePrompt::chooseFolder(
        this, tr("Select directory"), folder,
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks |
            QFileDialog::DontUseNativeDialog);
    // An empty result means the chooser was cancelled; the folder stays.
    if (chosen.isEmpty())
        return;
    // The notice is shown only when the record has a `notify` entry.
    if (services.notify)
        services.notify(tr("Folder selected."));
    setDir(chosen);
}

bool FileTransferRqDialog::offerClashes(const Array<FileRequestInfo, int>& offer,
                                        const QString& folder) {
    const QDir target(folder);
    for (int i = 0; i < offer.getCount(); ++i) {
        const QString saved = SessionCommunicator::safeFileName(offer.items[i].name);
        // Names that turn into an empty saved name are not checked. Any existing entry of that
        // name, file or folder, counts as a clash.
        if (!saved.isEmpty() && QFileInfo::exists(target.filePath(saved)))
            return true;
    }
    return false;
}

void FileTransferRqDialog::onAccept() {
    // What the field holds is the folder: typed, completed or set by the chooser.
    const QString typed = m_editLocation->text().trimmed();
    // An emptied field keeps the previous folder rather than clearing it.
    if (!typed.isEmpty())
        folder = QDir::fromNativeSeparators(typed);
    if (!QFileInfo(folder).isDir()) {
        // A folder that cannot be created (for example, a path naming an existing file) warns and
        // leaves the dialog open for another choice.
        if (!QDir().mkpath(folder)) {
            MessagePrompt::ask(this, QString(), tr("The folder could not be created."),
                               QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
            return;
        }
        // A newly created folder holds no files, so no clash check is needed.
        done(QDialog::Accepted);
        return;
    }
    // An empty offer or a folder without clashes accepts without asking.
    if (files.getCount() == 0 || !offerClashes(files, folder)) {
        done(QDialog::Accepted);
        return;
    }
    const QMessageBox::StandardButton answer = MessagePrompt::ask(
        this, QString(),
        tr(" File(s) with the same filename already exist in this location. Do you wish to "
           "replace them?"),
        QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // Answering No closes the dialog as rejected, the same result as Decline, not a return to the
    // folder choice.
    done(answer == QMessageBox::Yes ? QDialog::Accepted : QDialog::Rejected);
}

void FileTransferRqDialog::onReject() {
    done(QDialog::Rejected);
}
