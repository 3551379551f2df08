#include "ui/settings/settingspanel.h"

#include "ui/shell/paneltitle.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
SettingsServices& installedServices() {
    static SettingsServices services;
    return services;
}
} // namespace

void SettingsWidget::setServices(SettingsServices services) {
    installedServices() = std::move(services);
}

const SettingsServices& SettingsWidget::services() {
    return installedServices();
}

SettingsWidget::SettingsWidget(QWidget* parent)
    : IPanelWidget(parent), title(new PanelTitle(this)), labelLanguage(new QLabel(this)),
      menuLanguage(new QComboBox(this)), buttonCheckForUpdates(new QPushButton(this)) {
    setObjectName(QStringLiteral("m_settingsWidget"));
    title->titleLabel()->setObjectName(QStringLiteral("m_lblSettingsTitle"));
    menuLanguage->setObjectName(QStringLiteral("m_menuLanguage"));
    buttonCheckForUpdates->setObjectName(QStringLiteral("m_btnCheckForUpdates"));

    auto* form = new QFormLayout;
    form->addRow(labelLanguage, menuLanguage);
    form->setContentsMargins(8, 8, 8, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(title);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 0, 8, 0);
    buttons->addStretch();
    buttons->addWidget(buttonCheckForUpdates);
    layout->addLayout(buttons);

    fillLanguageMenu();
    retranslate();
    connect(buttonCheckForUpdates, &QPushButton::clicked, this, &SettingsWidget::onBtnCheckForUpdates);
    connect(menuLanguage, QOverload<int>::of(&QComboBox::activated), this,
            &SettingsWidget::onMenuLanguage);
    originalHeight = sizeHint().height();
    labelHeight = PanelTitle::HEIGHT;
}

void SettingsWidget::fillLanguageMenu() {
    const QSignalBlocker quiet(menuLanguage);
    menuLanguage->clear();
    if (services().languageNames)
        menuLanguage->addItems(services().languageNames());
    if (services().currentLanguageIndex)
        menuLanguage->setCurrentIndex(services().currentLanguageIndex());
}

void SettingsWidget::retranslate() {
    title->setTitle(tr("Settings"));
    labelLanguage->setText(tr("Language:"));
    buttonCheckForUpdates->setText(tr("Check for updates"));
}

void SettingsWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // A language applied elsewhere (an in-session page, the end of a session) shows here too.
        if (services().currentLanguageIndex) {
            const QSignalBlocker quiet(menuLanguage);
            menuLanguage->setCurrentIndex(services().currentLanguageIndex());
        }
    }
    IPanelWidget::changeEvent(event);
}

void SettingsWidget::enableCheckForUpdates() {
    buttonCheckForUpdates->setEnabled(true);
}

void SettingsWidget::onBtnCheckForUpdates() {
    // Stays disabled until the check answers.
    buttonCheckForUpdates->setEnabled(false);
    if (services().checkForUpdates)
        services().checkForUpdates();
}

void SettingsWidget::onMenuLanguage(int index) {
    if (services().setLanguage)
        services().setLanguage(index);
    if (services().storeLanguage)
        services().storeLanguage(index);
}

SettingsPanel::SettingsPanel() {
    getToolbarButton()->setObjectName(QStringLiteral("m_btnPanelSettings"));
    initializeToolbarButton();
}

IPanelWidget* SettingsPanel::createWidget(QWidget* parent) {
    if (!widget) {
        widget = new SettingsWidget(parent);
        connectTitle(widget->getWidgetTitle());
    }
    return widget.data();
}
