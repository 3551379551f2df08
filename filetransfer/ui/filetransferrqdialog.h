#pragma once

#include "filetransfer/ui/filetransferservices.h"

#include <QDialog>

class QCheckBox;
class QCustomLineEdit;
class QLabel;
class QPushButton;
class QTreeWidget;

// Asks whether to accept the files a participant offers, and into which folder; asks before
// files of the same names in that folder are replaced. Sends nothing: its creator answers the
// offer from the result, the folder and the "always apply" box.
class FileTransferRqDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 362;
    static constexpr int FORM_HEIGHT = 260;

    explicit FileTransferRqDialog(QWidget* parent,
                                  const FileTransferServices& services = FileTransferServices::current());

    // The offering participant and the offer: fills the list and the information text.
    void initialise(int userID, const Array<FileRequestInfo, int>* offer);
    void setDir(const QString& path);
    void retranslate();

    // The folder the dialog ends with.
    QString folder;
    Array<FileRequestInfo, int> files;

    QLabel* m_lblInfo = nullptr;
    QTreeWidget* m_treeFiles = nullptr;
    QCustomLineEdit* m_editLocation = nullptr;
    QPushButton* m_btnBrowse = nullptr;
    QCheckBox* m_chkAlwaysApply = nullptr;
    QLabel* m_lblAlwaysApply = nullptr;
    QPushButton* m_btnAccept = nullptr;
    QPushButton* m_btnDecline = nullptr;

    // Whether a file of the offer, under the name it will be saved as, exists in the folder.
    static bool offerClashes(const Array<FileRequestInfo, int>& offer, const QString& folder);

private slots:
    void onBtnBrowse();
    void onAccept();
    void onReject();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupForm();
    void setupObjectsWithScaleFactorDPI();

    FileTransferServices services;
    int offeringUser = 0;
};
