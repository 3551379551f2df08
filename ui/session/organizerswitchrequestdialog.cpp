/*
 * Shows the session organizer, on leaving, a choice between three answers. The organizer can end
 * the session for all, hand the role to a listed participant and leave, or go back. Each
 * candidate's id rides on its list item as user data, and the name is the item text. The dialog
 * does no session work itself: it calls the actions it was given, skipping any that are empty,
 * then accepts, while Back rejects.
 */
#include "ui/session/organizerswitchrequestdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

OrganizerSwitchRequestDialog::OrganizerSwitchRequestDialog(Actions given,
                                                           const QList<Candidate>& candidates,
                                                           QWidget* parent)
    : QDialog(parent), actions(std::move(given)), labelQuestion(new QLabel(this)),
      list(new QListWidget(this)), buttonEnd(new QPushButton(this)),
      buttonSwitch(new QPushButton(this)), buttonBack(new QPushButton(this)) {
    setObjectName(QStringLiteral("m_organizerSwitchRequestDialog"));
    setWindowTitle(tr("Leave session"));
    labelQuestion->setObjectName(QStringLiteral("m_lblQuestion"));
    labelQuestion->setWordWrap(true);
    labelQuestion->setText(tr("You are the organizer of this session. End the session for "
                              "everybody, or choose a participant to become the organizer and "
                              "leave."));
    list->setObjectName(QStringLiteral("m_listParticipants"));
    // Candidates appear in the order given; first is the id stored on the item, second the name
    // shown.
    for (const Candidate& candidate : candidates) {
        auto* item = new QListWidgetItem(candidate.second, list);
        item->setData(Qt::UserRole, candidate.first);
    }
    buttonEnd->setObjectName(QStringLiteral("m_btnEndSession"));
    buttonEnd->setText(tr("End session for all"));
    buttonSwitch->setObjectName(QStringLiteral("m_btnSwitchOrganizer"));
    buttonSwitch->setText(tr("Make organizer and leave"));
    // The switch button is enabled only while an item is selected, through the selection handler
    // connected below.
    buttonSwitch->setEnabled(false);
    buttonBack->setObjectName(QStringLiteral("m_btnBack"));
    buttonBack->setText(tr("Back"));
    // Back is the default, so Return neither ends the session nor hands over the role.
    buttonBack->setDefault(true);

    connect(buttonEnd, &QPushButton::clicked, this, &OrganizerSwitchRequestDialog::onEndSession);
    connect(buttonSwitch, &QPushButton::clicked, this,
            &OrganizerSwitchRequestDialog::onSwitchOrganizer);
    connect(buttonBack, &QPushButton::clicked, this, &QDialog::reject);
    connect(list, &QListWidget::itemSelectionChanged, this,
            [this] { buttonSwitch->setEnabled(!list->selectedItems().isEmpty()); });
    // A double click hands the role over directly, with the same steps as the switch button.
    connect(list, &QListWidget::itemDoubleClicked, this,
            &OrganizerSwitchRequestDialog::handOver);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelQuestion);
    layout->addWidget(list);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonEnd);
    buttons->addStretch();
    buttons->addWidget(buttonSwitch);
    buttons->addWidget(buttonBack);
    layout->addLayout(buttons);
    resize(460, 280);
}

int OrganizerSwitchRequestDialog::chosenId(QListWidgetItem* item) const {
    // 0 stands for no item, but handOver never passes one, since it returns early on null.
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void OrganizerSwitchRequestDialog::onEndSession() {
    if (actions.endSessionForAll)
        actions.endSessionForAll();
    accept();
}

void OrganizerSwitchRequestDialog::onSwitchOrganizer() {
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    if (!chosen.isEmpty())
        handOver(chosen.first());
}

void OrganizerSwitchRequestDialog::handOver(QListWidgetItem* item) {
    if (!item)
        return;
    // switchOrganizer gets the chosen id before leave is called, and the dialog accepts even when
    // either action is empty.
    if (actions.switchOrganizer)
        actions.switchOrganizer(chosenId(item));
    // The controller's whole leave would ask this organizer again, since the role passes only
    // when the server confirms it: a double click leaves as the button does.
    if (actions.leave)
        actions.leave();
    accept();
}
