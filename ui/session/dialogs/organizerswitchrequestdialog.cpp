/*
 * Runs the organizer's leave question. The constructor builds the form in design pixels, scales
 * it, records the scaled height and the places of the six controls from the first choice down,
 * then lays the choices out from that record. retranslate lays them out again from the same record
 * once the texts change. The radio slots and the participant list write `chosen`; onBtnOk reads it
 * and calls the matching callback from Actions, each one only if it is set. A double click skips
 * OK and hands over at once.
 */
#include "ui/session/dialogs/organizerswitchrequestdialog.h"

#include "model/participantsmanager.h"
#include "ui/session/dialogs/fixedformscale.h"
#include "ui/shell/controlfit.h"
#include "ui/shell/tools.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int kOrganizerSwitchFormWidth = 302;
constexpr int kOrganizerSwitchFormHeight = 328;

} // namespace

OrganizerSwitchRequestDialog::OrganizerSwitchRequestDialog(Actions given, QWidget* parent)
    : QDialog(parent), actions(std::move(given)) {
    setupUi();
    setupObjectsWithScaleFactorDPI();
    // Recorded after scaling, so each placeChoices call adds the growth that
    // ControlFit::placeColumn returns to this same scaled height, never to a height an earlier
    // call already grew.
    designHeight = height();
    // The intro text and the question above the choices are not in the record, so they are never
    // moved.
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_radioButton1, m_radioButton2, m_radioButton3, m_listParticipants, m_btnOk,
             m_btnCancel})
        designs << qMakePair(control, control->geometry());
    placeChoices();
    setWindowIcon(QIcon(QStringLiteral(":/images/tray/vesk_icon.png")));
    connect(m_btnCancel, &QPushButton::clicked, this, &OrganizerSwitchRequestDialog::onBtnCancel);
    connect(m_btnOk, &QPushButton::clicked, this, &OrganizerSwitchRequestDialog::onBtnOk);
    connect(m_radioButton1, &QRadioButton::clicked, this, &OrganizerSwitchRequestDialog::onRadio1);
    connect(m_radioButton2, &QRadioButton::clicked, this, &OrganizerSwitchRequestDialog::onRadio2);
    connect(m_radioButton3, &QRadioButton::clicked, this, &OrganizerSwitchRequestDialog::onRadio3);
    connect(m_listParticipants, &QListWidget::currentItemChanged, this,
            &OrganizerSwitchRequestDialog::onCurrentItemChanged);
    connect(m_listParticipants, &QListWidget::itemSelectionChanged, this,
            &OrganizerSwitchRequestDialog::onItemSelectionChanged);
    connect(m_listParticipants, &QListWidget::itemDoubleClicked, this,
            &OrganizerSwitchRequestDialog::onItemDoubleClicked);
    // Centred and kept above the other windows, as every session question is.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    Tools::centerWidget(this, true, true);
    chosen = BackToSession;
    initParticipantList();
}

void OrganizerSwitchRequestDialog::setupUi() {
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OrganizerSwitchRequestDialog"));
    // The form's size in design pixels; setupObjectsWithScaleFactorDPI scales it and every child
    // placed below.
    resize(kOrganizerSwitchFormWidth, kOrganizerSwitchFormHeight);
    label = placeNew<QLabel>(this, "label", QRect(20, 10, 261, 51));
    label->setWordWrap(true);
    label_2 = placeNew<QLabel>(this, "label_2", QRect(20, 80, 251, 16));
    m_listParticipants = placeNew<QListWidget>(this, "m_listParticipants", QRect(30, 210, 241, 71));
    m_btnCancel = placeNew<QPushButton>(this, "m_btnCancel", QRect(190, 290, 75, 23));
    // Not auto-default, so Cancel never becomes the default button when it takes focus, and Enter
    // does not press it.
    m_btnCancel->setAutoDefault(false);
    m_btnOk = placeNew<QPushButton>(this, "m_btnOk", QRect(110, 290, 75, 23));
    m_radioButton3 = placeNew<QRadioButton>(this, "m_radioButton3", QRect(30, 164, 249, 25));
    m_radioButton1 = placeNew<QRadioButton>(this, "m_radioButton1", QRect(30, 96, 249, 25));
    m_radioButton1->setChecked(true);
    m_radioButton2 = placeNew<QRadioButton>(this, "m_radioButton2", QRect(30, 130, 249, 25));
    retranslateUi();
}

void OrganizerSwitchRequestDialog::retranslateUi() {
    setWindowTitle(tr("Organizer is quitting the session"));
    label->setText(tr("You are the session organizer. When you quit the session, you can end the "
                      "session for all participants or switch the organizer role to somebody "
                      "else."));
    label_2->setText(tr("What do you want to do?"));
    m_radioButton1->setText(tr("Return back to the session."));
    m_radioButton2->setText(tr("End the session for all."));
    m_radioButton3->setText(tr("Switch organizer role to"));
    m_btnOk->setText(tr("OK"));
    m_btnCancel->setText(tr("Cancel"));
}

void OrganizerSwitchRequestDialog::retranslate() {
    retranslateUi();
    // Translated texts can be longer, so the choices are laid out again from the recorded design.
    placeChoices();
}

void OrganizerSwitchRequestDialog::placeChoices() {
    setFixedHeight(designHeight + ControlFit::placeColumn(designs));
}

void OrganizerSwitchRequestDialog::setupObjectsWithScaleFactorDPI() {
    scaleFixedForm(this, {label, label_2, m_btnCancel, m_btnOk, m_listParticipants,
                          m_radioButton1, m_radioButton2, m_radioButton3});
}

void OrganizerSwitchRequestDialog::initParticipantList() {
    ParticipantsManager& participants = ParticipantsManager::participantsManager;
    // May be null; offered turns away null entries and this participant's own id.
    const QSharedPointer<ParticipantInfo> presenter = participants.getPresenter();
    const auto offered = [this](const QSharedPointer<ParticipantInfo>& p) {
        return p && p->id != actions.ownId;
    };
    // The presenter comes first and is offered even without canOrganizer. The participant id goes
    // into Qt::UserRole, where switchOrganizer reads it back.
    if (offered(presenter)) {
        QString text = tr("<presenter_name> (Presenter)");
        // The placeholder is replaced after translation; for example, a presenter named A becomes
        // "A (Presenter)".
        text.replace(QLatin1String("<presenter_name>"), presenter->name);
        auto* item = new QListWidgetItem(text, m_listParticipants);
        item->setData(Qt::UserRole, presenter->id);
    }
    for (int i = 0; i < participants.getParticipantsCount(); ++i) {
        const QSharedPointer<ParticipantInfo> p = participants.getParticipant(i);
        // The presenter is skipped here by pointer identity, so it appears only once. For example,
        // with own id 5, presenter 7, id 9 unable to organize and id 11 able, the list holds 7
        // then 11.
        if (!offered(p) || p == presenter || !p->canOrganizer)
            continue;
        auto* item = new QListWidgetItem(p->name, m_listParticipants);
        item->setData(Qt::UserRole, p->id);
    }
}

void OrganizerSwitchRequestDialog::switchOrganizer() {
    QListWidgetItem* current = m_listParticipants->currentItem();
    // The id comes back from Qt::UserRole as initParticipantList stored it; a missing callback
    // also sends nothing.
    if (current && actions.switchOrganizer)
        actions.switchOrganizer(current->data(Qt::UserRole).toInt());
}

void OrganizerSwitchRequestDialog::chooseSwitch() {
    // Any activity in the list means a hand-over, so the third choice is checked to show it.
    chosen = SwitchAndLeave;
    m_radioButton1->setChecked(false);
    m_radioButton2->setChecked(false);
    m_radioButton3->setChecked(true);
}

void OrganizerSwitchRequestDialog::switchAndLeave() {
    switchOrganizer();
    // The controller's whole leave would ask this organizer again, since the role passes only
    // when the server confirms it: the session connection leaves directly.
    if (actions.leave)
        actions.leave();
    accept();
}

void OrganizerSwitchRequestDialog::onBtnOk() {
    switch (chosen) {
    case EndForAll:
        if (actions.endSessionForAll)
            actions.endSessionForAll();
        accept();
        return;
    case SwitchAndLeave:
        switchAndLeave();
        return;
    // Going back ends as a rejection, just as Cancel does, so the caller can tell the two apart
    // only by choice().
    default:
        reject();
    }
}

void OrganizerSwitchRequestDialog::onBtnCancel() {
    reject();
}

void OrganizerSwitchRequestDialog::onRadio1() {
    chosen = BackToSession;
}

void OrganizerSwitchRequestDialog::onRadio2() {
    chosen = EndForAll;
}

void OrganizerSwitchRequestDialog::onRadio3() {
    chosen = SwitchAndLeave;
    // Picks the first participant when none is current; the currentItemChanged this emits sets the
    // same choice again through chooseSwitch.
    if (!m_listParticipants->currentItem() && m_listParticipants->count() > 0)
        m_listParticipants->setCurrentRow(0);
}

void OrganizerSwitchRequestDialog::onCurrentItemChanged(QListWidgetItem* current,
                                                        QListWidgetItem*) {
    // A null current item leaves the choice as it was.
    if (!current)
        return;
    // Scrolled into view because the list is only a few rows high.
    m_listParticipants->scrollToItem(current, QAbstractItemView::EnsureVisible);
    chooseSwitch();
}

void OrganizerSwitchRequestDialog::onItemSelectionChanged() {
    // Any selection change, deselection included, counts as choosing the hand-over.
    chooseSwitch();
}

void OrganizerSwitchRequestDialog::onItemDoubleClicked(QListWidgetItem* item) {
    if (item)
        switchAndLeave();
}

void OrganizerSwitchRequestDialog::changeEvent(QEvent* event) {
    // Language changes are handled here and not passed on to QDialog; every other event goes to
    // it.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QDialog::changeEvent(event);
}
