/*
 * Builds the profile strip over the instant-sessions page: a title bar and a combo filled from the
 * settings store held by MainWindow. updateComboProfiles refills the combo and sets the strip's
 * fixed height: full height with two or more profiles, title height otherwise. showEvent refills
 * the combo and selects the default profile again each time the strip appears. A pick in the combo
 * is written to the store as its selected profile. Every store lookup allows a null store and
 * falls back to the standard profile id.
 */
#include "ui/start/startsession/ssprofilewidget.h"

#include "config/configurationmanager.h"
#include "config/profile.h"
#include "ui/shell/formscale.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/qcustomcombobox.h"

#include <QEvent>

SSProfileWidget::SSProfileWidget(QSharedPointer<Panel> panel, QWidget* parent)
    : QWidget(parent), m_panel(std::move(panel)), m_comboProfile(new QCustomComboBox(this)),
      m_frTitle(new PanelTitle(this)) {
    setObjectName(QStringLiteral("SsProfileWidget"));
    m_comboProfile->setObjectName(QStringLiteral("m_comboProfile"));
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);
    // FormScale maps positions on a FORM_WIDTH by FORM_HEIGHT design to the screen; only the width
    // is fixed here, and updateComboProfiles sets the height.
    resize(FORM_WIDTH, FORM_HEIGHT);
    const FormScale scale;
    // The full height follows the width factor, as the form has it.
    m_fullHeight = scale.x(FORM_HEIGHT);
    setFixedWidth(scale.x(FORM_WIDTH));
    scale.placeTitle(m_frTitle, 250, 23);
    scale.place(m_comboProfile, 10, 36, 230, 22);
    retranslate();
    // The parent's slot is known only by its name, so the string form of connect is used; without
    // a parent the close button is not wired.
    if (parent)
        connect(m_frTitle, SIGNAL(btnClosePanel()), parent, SLOT(onBtnClose()));
    if (m_panel)
        connect(m_frTitle, &PanelTitle::btnRollPanel, m_panel.data(), &Panel::onBtnRollPanel);
    // activated fires only on a user's pick, not on setCurrentIndex, so the refills below never
    // write the selected profile back.
    connect(m_comboProfile, QOverload<int>::of(&QComboBox::activated), this,
            &SSProfileWidget::onComboSelectedItemChanged);
    // The first layout of the page already has the height of the loaded list.
    updateComboProfiles();
}

int SSProfileWidget::getLabelHeight() const {
    return m_frTitle->height();
}

void SSProfileWidget::retranslate() {
    setWindowTitle(QString());
    m_frTitle->setTitle(tr("Start Session"));
    // The standard profile goes by the program's own name, which follows the language; the
    // names of the others are the account's.
    ConfigurationManager* store = MainWindow::settingsStore();
    if (!store)
        return;
    for (const QSharedPointer<Profile>& profile : store->getProfileList()) {
        if (!profile || !profile->isStandard())
            continue;
        // The row is found by the id in its item data, because the shown text may still be the
        // standard name in the previous language.
        const int row = m_comboProfile->findData(profile->getID());
        if (row >= 0)
            m_comboProfile->setItemText(row, Profile::getStandardName());
    }
}

void SSProfileWidget::onProfileListChanged() {
    updateComboProfiles();
}

void SSProfileWidget::updateComboProfiles() {
    m_comboProfile->clear();
    ConfigurationManager* store = MainWindow::settingsStore();
    const int defaultId = store ? store->getDefaultProfileID() : Profile::getStandardID();
    QList<QSharedPointer<Profile>> profiles;
    if (store)
        profiles = store->getProfileList();
    // For example, three profiles expand the strip to m_fullHeight, while one profile collapses it
    // to the title's height.
    m_expanded = profiles.size() >= 2;
    setFixedHeight(m_expanded ? m_fullHeight : getLabelHeight());
    // With no store or no profiles the combo stays empty, so getCurrentProfileId answers the
    // standard id.
    if (profiles.isEmpty())
        return;
    Profile::sortProfiles(profiles, true);
    // Row 0 stays current when no profile carries the default id; after sorting, that row is the
    // standard profile.
    int current = 0;
    for (int row = 0; row < profiles.size(); ++row) {
        const Profile& profile = *profiles[row];
        m_comboProfile->addItem(profile.isStandard() ? Profile::getStandardName() : profile.getName(),
                                profile.getID());
        if (profile.getID() == defaultId)
            current = row;
    }
    m_comboProfile->setCurrentIndex(current);
}

void SSProfileWidget::updateComboIndex() {
    ConfigurationManager* store = MainWindow::settingsStore();
    const int defaultId = store ? store->getDefaultProfileID() : Profile::getStandardID();
    const int row = m_comboProfile->findData(defaultId);
    // findData answers -1 when no row holds the id, and row 0 is used then.
    m_comboProfile->setCurrentIndex(row < 0 ? 0 : row);
}

int SSProfileWidget::getCurrentProfileId() const {
    if (m_comboProfile->count() == 0)
        return Profile::getStandardID();
    return m_comboProfile->itemData(m_comboProfile->currentIndex()).toInt();
}

QString SSProfileWidget::getCurrentProfileName() const {
    const QString shown = m_comboProfile->currentText();
    // The text is empty only for an empty combo, which answers with the standard name.
    return shown.isEmpty() ? Profile::getStandardName() : shown;
}

void SSProfileWidget::onComboSelectedItemChanged(int index) {
    if (ConfigurationManager* store = MainWindow::settingsStore())
        store->setSelectedProfile(m_comboProfile->itemData(index).toInt());
}

void SSProfileWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateComboProfiles();
    updateComboIndex();
    // The combo shows only when there is a choice to make, which matches the collapsed height for
    // fewer than two profiles.
    m_comboProfile->setVisible(m_comboProfile->count() > 1);
}

void SSProfileWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
