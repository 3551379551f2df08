/*
 * Shared base of the two in-session settings pages. It builds the title bar, tab widget, language
 * group, configuration rows and version line at fixed positions, and wires them to the panel, the
 * language menu and the stored preferences. It also redraws their texts on a language change.
 * addRow needs m_grpConfiguration, which this code does not create. connectPreferences,
 * loadSharedPreferences and retranslate need the rows and the version label to exist already.
 * scaleForm then fits the form to the screen's DPI.
 */
#include "ui/settings/insessionsettingswidget.h"

#include "config/configurationmanager.h"
#include "config/configurationpreferences.h"
#include "ui/settings/settingswidget.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/panel.h"
#include "ui/shell/paneltitle.h"
#include "ui/shell/qcustomcombobox.h"
#include "ui/shell/righttoleftmirror.h"
#include "ui/shell/tools.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidgetItem>
#include <QTabWidget>

using namespace settingsform;

namespace {

// The texts both in-session pages share, each looked up in the context of the page that shows it
// (text()); named here under both contexts so the update script collects them where they are
// looked up.
[[maybe_unused]] const char* const kPresenterPageTexts[] = {
    QT_TRANSLATE_NOOP("SessionSettingsWidget", "Preferences"),
    QT_TRANSLATE_NOOP("SessionSettingsWidget", "Language"),
    QT_TRANSLATE_NOOP("SessionSettingsWidget", "Configuration"),
    QT_TRANSLATE_NOOP("SessionSettingsWidget", "Show panel always on top"),
    QT_TRANSLATE_NOOP("SessionSettingsWidget", "Show balloon help tips"),
    QT_TRANSLATE_NOOP("SessionSettingsWidget", "Create connection log"),
    QT_TRANSLATE_NOOP("SessionSettingsWidget", "[app_name] version [version]"),
    QT_TRANSLATE_NOOP("SessionSettingsWidget", "Settings"),
};
[[maybe_unused]] const char* const kViewerPageTexts[] = {
    QT_TRANSLATE_NOOP("SessionSettingsViewerWidget", "Preferences"),
    QT_TRANSLATE_NOOP("SessionSettingsViewerWidget", "Language"),
    QT_TRANSLATE_NOOP("SessionSettingsViewerWidget", "Configuration"),
    QT_TRANSLATE_NOOP("SessionSettingsViewerWidget", "Show panel always on top"),
    QT_TRANSLATE_NOOP("SessionSettingsViewerWidget", "Show balloon help tips"),
    QT_TRANSLATE_NOOP("SessionSettingsViewerWidget", "Create connection log"),
    QT_TRANSLATE_NOOP("SessionSettingsViewerWidget", "[app_name] version [version]"),
    QT_TRANSLATE_NOOP("SessionSettingsViewerWidget", "Settings"),
};

} // namespace

// A null panel leaves rolling unconnected and makes closing do nothing.
InSessionSettingsWidget::InSessionSettingsWidget(QSharedPointer<Panel> owner, QWidget* parent)
    : IPanelWidget(parent), panel(owner) {}

InSessionSettingsWidget::~InSessionSettingsWidget() {
    panel.clear();
}

void InSessionSettingsWidget::buildFrame(const char* name, int formWidth, int formHeight,
                                         const QRect& tabs) {
    setObjectName(QLatin1String(name));
    setWindowTitle(QString());
    // The unscaled form size; scaleForm later fixes the DPI-scaled one.
    setMinimumSize(formWidth, formHeight);
    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);
    m_frTitle->setGeometry(0, 0, formWidth, TITLE_HEIGHT);

    m_tabWidget =
        place<QTabWidget>(this, "m_tabWidget", tabs.x(), tabs.y(), tabs.width(), tabs.height());
    m_tabPreferences = new QWidget;
    m_tabPreferences->setObjectName(QStringLiteral("m_tabPreferences"));
    // The tab text is left empty here and set by retranslate.
    m_tabWidget->addTab(m_tabPreferences, QString());
    m_grpLanguage = place<QGroupBox>(m_tabPreferences, "m_grpLanguage", 10, 8, 210, 50);
    m_comboLanguage = place<QCustomComboBox>(m_grpLanguage, "m_comboLanguage", 10, 20, 191, 22);
    m_comboLanguage->setMaxVisibleItems(20);
}

void InSessionSettingsWidget::addRow(const char* box, const char* label, int y, QCheckBox*& check,
                                     QLabel*& text) {
    // Each row is a 16-pixel-wide check box at x 10 and a wrapped label at x 30, both 25 high at
    // the given y inside the configuration group.
    check = place<QCheckBox>(m_grpConfiguration, box, 10, y, 16, 25);
    text = wrappedLabel(m_grpConfiguration, label, 30, y, 175, 25);
}

void InSessionSettingsWidget::addVersion(int x, int y, int width, int height) {
    m_lblVersion = place<QLabel>(this, "m_lblVersion", x, y, width, height);
    m_lblVersion->setTextFormat(Qt::PlainText);
    // The program's name leads the line in every language: in a mirrored form the line still
    // starts at the right, as the others do.
    RightToLeftMirror::startAtFormEdge(m_lblVersion);
}

void InSessionSettingsWidget::connectFrame() {
    // language is assigned before any click can reach onMenuLanguage, which hands the chosen index
    // to it.
    language = InSessionLanguage(m_comboLanguage);
    createLanguageMenu();
    connect(m_comboLanguage, &QCustomComboBox::itemClicked, this,
            &InSessionSettingsWidget::onComboLanguageItemClicked, Qt::UniqueConnection);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &InSessionSettingsWidget::onBtnClose);
    if (panel)
        connect(m_frTitle, &PanelTitle::btnRollPanel, panel.data(), &Panel::onBtnRollPanel);
}

void InSessionSettingsWidget::connectPreferences() {
    // The user's clicks only: building or reloading the page leaves the per-panel balloons that
    // the user switched off as they are.
    connect(m_chkShowBalloons, &QCheckBox::clicked, this,
            &InSessionSettingsWidget::onChkShowBalloons, Qt::UniqueConnection);
    // toggled, unlike clicked, also fires when loadSharedPreferences changes the box's state, so
    // loading can save the preference and call createConnectionLog.
    connect(m_chkCreateConnLog, &QCheckBox::toggled, this,
            &InSessionSettingsWidget::onChkCreateConnLog, Qt::UniqueConnection);
}

void InSessionSettingsWidget::loadSharedPreferences() {
    const SettingsServices& services = SettingsWidget::services();
    if (services.currentLanguageIndex)
        updateLanguageIndex(services.currentLanguageIndex());
    m_grpLanguage->setEnabled(true);
    ConfigurationPreferences* kept = preferences();
    // Without stored preferences the two boxes that depend on them keep their states.
    if (kept)
        m_chkPanelAlwaysOnTop->setChecked(kept->isPanelAlwaysOnTop());
    ConfigurationManager* settings = MainWindow::settingsStore();
    // Balloon tips count as shown when there is no settings store; true is also the default passed
    // for the item.
    m_chkShowBalloons->setChecked(
        settings ? settings->getAppSettingBool(
                       ConfigurationManager::ApplicationSettings::ITEM_SHOWBALLOONHELP, true,
                       QString())
                 : true);
    if (kept)
        m_chkCreateConnLog->setChecked(kept->canCreateConnectionLog());
}

void InSessionSettingsWidget::scaleForm(int formWidth, int formHeight,
                                        const QList<QWidget*>& pages) {
    const double w = DPITools::getWScaleFactorDPI();
    const double h = DPITools::getHScaleFactorDPI();
    // The cast drops the fraction: a 401-pixel form at factor 1.25 becomes 501 high.
    originalHeight = static_cast<int>(formHeight * h);
    setFixedHeight(originalHeight);
    setFixedWidth(static_cast<int>(formWidth * w));
    scaleTitle(m_frTitle, formWidth, TITLE_HEIGHT);
    // Read after scaleTitle so labelHeight holds the title's scaled height.
    labelHeight = m_frTitle->height();
    scaleControls(this, m_frTitle, pages);
}

PanelTitle* InSessionSettingsWidget::getWidgetTitle() {
    return m_frTitle;
}

void InSessionSettingsWidget::initLanguage() {
    // Unlike connectFrame, this keeps the existing language helper.
    createLanguageMenu();
    connect(m_comboLanguage, &QCustomComboBox::itemClicked, this,
            &InSessionSettingsWidget::onComboLanguageItemClicked, Qt::UniqueConnection);
}

QString InSessionSettingsWidget::text(const char* source) const {
    // metaObject() reports the most-derived class declared with Q_OBJECT, so the context follows
    // the page actually shown.
    return QCoreApplication::translate(metaObject()->className(), source);
}

void InSessionSettingsWidget::retranslate() {
    m_tabWidget->setTabText(0, text("Preferences"));
    Tools::setGroupTitle(m_grpLanguage, text("Language"));
    Tools::setGroupTitle(m_grpConfiguration, text("Configuration"));
    m_lblPanelAlwaysOnTop->setText(text("Show panel always on top"));
    m_lblShowBalloons->setText(text("Show balloon help tips"));
    m_lblCreateConnLog->setText(text("Create connection log"));
    const SettingsServices& services = SettingsWidget::services();
    m_lblVersion->setText(
        withNameAndVersion(text("[app_name] version [version]"),
                           services.buildVersion ? services.buildVersion() : QString()));
    m_frTitle->setTitle(text("Settings"));
}

bool InSessionSettingsWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Returning false lets the language-change event still reach the watched object.
        return false;
    }
    return IPanelWidget::eventFilter(watched, event);
}

void InSessionSettingsWidget::applyPanelAlwaysOnTop(bool isOnTop) {
    // The stored preference and the main window's stacking are set independently; each is skipped
    // when absent.
    if (ConfigurationPreferences* kept = preferences())
        kept->setPanelAlwaysOnTop(isOnTop);
    if (MainWindow::exists())
        MainWindow::Instance()->setMainWndAlwaysOnTop(isOnTop);
}

void InSessionSettingsWidget::onBtnClose() {
    if (panel)
        panel->hidePanel();
}

void InSessionSettingsWidget::onChkShowBalloons(bool checked) {
    // Reached only by clicks; the store may be null and is passed on as it is.
    writeHelpBalloons(MainWindow::settingsStore(), checked);
}

void InSessionSettingsWidget::onChkCreateConnLog(bool doLog) {
    if (ConfigurationPreferences* kept = preferences())
        kept->setCreateConnectionLog(doLog);
    // The service is optional; the preference is still saved without it.
    if (SettingsWidget::services().createConnectionLog)
        SettingsWidget::services().createConnectionLog(doLog);
}

void InSessionSettingsWidget::onMenuLanguage(int index) {
    language.choose(index);
}

void InSessionSettingsWidget::onComboLanguageItemClicked(QListWidgetItem* item) {
    // The language index travels in the item's Qt::UserRole data; a null item is ignored.
    if (item)
        onMenuLanguage(item->data(Qt::UserRole).toInt());
}
