/*
 * Builds a modal question with one message and two buttons. The accept button is the default, so
 * Enter chooses the free account. The caller reads the choice from the dialog's result: Accepted
 * means start with the free account, Rejected means not.
 */
#include "ui/start/startfreeaccountsessiondialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StartFreeAccountSessionDialog::StartFreeAccountSessionDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("StartFreeAccountSessionDialog"));
    setWindowTitle(tr("Account authentication failed"));
    setModal(true);

    auto* message = new QLabel(tr("Your account could not be authenticated (incorrect user name "
                                  "or password).\n\nDo you want to start the session with the "
                                  "free account instead?"),
                               this);
    message->setObjectName(QStringLiteral("m_lblText"));
    message->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* start = buttons->addButton(tr("Start with the free account"),
                                            QDialogButtonBox::AcceptRole);
    start->setObjectName(QStringLiteral("m_btnOk"));
    start->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("m_btnCancel"));
    // With accepted and rejected tied to accept and reject, both the Cancel button and Escape end
    // the dialog as Rejected.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message);
    layout->addWidget(buttons);
    // Keeps the word-wrapped message from being squeezed into a narrow, tall block.
    setMinimumWidth(400);
}
