#pragma once

#include "filetransfer/filetransferlisteners.h"
#include "filetransfer/ui/filetransferservices.h"
#include "ui/shell/ipanelwidget.h"

#include <QHash>
#include <mutex>
#include <QPointer>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

class FileTransferWidget;
class Panel;
class ParticipantInfo;
class PanelTitle;
class QLabel;
class QPushButton;

// Paints a transfer row's four bars: sending (current file, all files) in green at the top,
// receiving in red at the bottom, from the percents the row keeps.
class TreeTransferItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The filled length of a bar `width` pixels long at `percent`.
    static int filledLength(int width, int percent);
};

// The files list: takes regular files dropped on it.
class TransferTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit TransferTreeWidget(FileTransferWidget* owner);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    FileTransferWidget* owner;
};

// The file-transfer panel's content: the files to send, the recipients, Send and Cancel, and a
// row of progress bars per participant with transfers. It answers offers through the request
// dialog, or at once into a folder remembered for that sender. GUI thread.
class FileTransferWidget : public IPanelWidget {
    Q_OBJECT
public:
    // Item data roles of the lists' rows.
    enum Role : int {
        ParticipantRole = Qt::UserRole,  // 32, the participant; the path in the files list
        IdRole = 33,
        SendCurrentRole = 34,
        SendTotalRole = 35,
        ReceiveCurrentRole = 36,
        ReceiveTotalRole = 37,
        ReceivingRole = 38,
        SendingRole = 39,
        ReceiveFileRole = 40,
        SendFileRole = 41,
    };
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 240;
    static constexpr int ROW_HEIGHT = 30;

    FileTransferWidget(Panel* panel, QWidget* parent,
                       const FileTransferServices& services = FileTransferServices::current());
    ~FileTransferWidget() override;

    void updateParticipantList();
    void onParticipantAdded(QSharedPointer<ParticipantInfo> participant);
    void onParticipantRemoved(QSharedPointer<ParticipantInfo> participant);
    void addFilesToSend(const QStringList& paths);

    PanelTitle* getWidgetTitle() override;
    QString getBalloonConfigItem() override;
    QString getTranslatedText() override;
    static QString formatBalloonText(QString& text);

    // Operations without a caller in the program, kept for the panel's future use.
    void initControls();
    void updateTreeTransfersHeader();
    bool haveReceiving(int userID) const;
    bool haveSending(int userID) const;
    QList<int> getSelectedTransfersIDs() const;

    // ---- Read by tests and the driver ----
    QTreeWidget* filesList() const { return m_treeFiles; }
    QTreeWidget* recipientsList() const { return m_treeRecipients; }
    QTreeWidget* transfersList() const { return m_treeTransfers; }
    QPushButton* addButton() const { return m_btnAdd; }
    QPushButton* removeButton() const { return m_btnRemove; }
    QPushButton* sendButton() const { return m_btnSend; }
    QPushButton* cancelButton() const { return m_btnCancel; }
    int repaintRequests() const { return m_repaints; }

public slots:
    // -1: everybody's.
    void cancelFileTransfer(int userID);
    void renameParticipant(const QString& oldName, const QString& newName);
    void onUpdateProgressTooltips();

private slots:
    void onBtnAddFiles();
    void onBtnRemoveFiles();
    void onBtnSendFiles();
    void onBtnCancel();
    void onFilesSelectionChanged();
    void onTransfersSelectionChanged();
    void onRecipItemChanged(QTreeWidgetItem* item, int column);
    void onBtnClose();
    void onFileRequest(int senderID, FileOffer files);
    void onReceiveTransferStarted(int userID);
    void onReceivefilesCanceledForUser(int userID);
    void onReceiveTransferCompleted(int userID);
    void onReceiveTotalProgressUpdate(int userID, int filesCount, QString currentFilename,
                                      int activeTransfersCount, int totalProgressPercent,
                                      int currentProgressPercent);
    void onSendFileDeclined(QString screenName);
    void onSendTransferStarted(int userID);
    void onSendFilesCanceledForUser(int userID);
    void onSendTransferCompleted(int userID);
    void onSendTotalProgressUpdate(int userID, int filesCount, QString currentFilename,
                                   int activeTransfersCount, int totalProgressPercent,
                                   int currentProgressPercent);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupForm();
    void setupObjectsWithScaleFactorDPI();
    void retranslate();
    void retranslateBalloon();
    void enableDisableControls();
    QStringList getUniqueFileList(const QStringList& paths);
    bool isTreeViewContainFile(const QString& path);
    void addUserToTransferList(int userID, int kind);
    void removeUserFromTransferList(int userID, int kind);
    QList<QSharedPointer<ParticipantInfo>> getSelectedRecipients() const;
    void progressUpdate(int userID, const QString& file, int current, int total, int fileRole,
                        int currentRole, int totalRole);
    // The panel is shown, not sliding and not rolled up: height changes reach the main window.
    bool panelSettled() const;
    void reportHeight(int oldHeight, int newHeight);
    void notify(const QString& text);

    QPointer<Panel> m_panel;
    FileTransferServices services;
    PanelTitle* m_frTitle = nullptr;
    TransferTreeWidget* m_treeFiles = nullptr;
    QLabel* m_lblFiles = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QPushButton* m_btnRemove = nullptr;
    QLabel* m_lblRecipients = nullptr;
    QTreeWidget* m_treeRecipients = nullptr;
    QPushButton* m_btnSend = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QTreeWidget* m_treeTransfers = nullptr;

    QString m_addFilesFolder;
    QString m_receiveFolder;
    QTimer m_tooltipTimer;
    bool m_shown = false;
    QHash<int, QTreeWidgetItem*> m_transferRows;
    mutable std::mutex m_transferRowsMutex;
    QHash<int, QString> m_alwaysApplyFolders;
    // Participants whose refusal was told since the last Send.
    QSet<QString> m_declinedNotified;
    int m_repaints = 0;
};
